// Selection criteria ("CRISELBI"): reading their words, and applying them to a group's members
// (eligibility, the kinds, the count, the inverted test and the fill-up with idle members).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/ListaMiembros.h"
#include "data/FicheroDatos.h"

namespace {

using C = CriterioSeleccion;

struct Leido {
    explicit Leido(const char* texto, bool directo = true)
    {
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        resultado = C::Lee(f.GetRaiz(), directo, criterio, "prueba", "grupo");
    }
    FicheroDatosTexto f;
    std::unique_ptr<C> criterio;
    int32_t resultado = -1;
};

TEST(CriterioLectura, WordsCountAndFlagsAsATable)
{
    const struct {
        const char* texto;
        int32_t resultado;
        int32_t tipo;  // -2: no criterion handed back
        uint32_t flags;
        int32_t cantidad;
    } kCasos[] = {
        {"( CUALQUIERA )", 0, C::TIPO_CUALQUIERA, 4, 1},
        {"CUALQUIERA", 0, C::TIPO_CUALQUIERA, 4, 1},
        {"( cualquiera CANT TODOS FLAGS ( DISPONIBLES SINSCRIPT ) )", 0, C::TIPO_CUALQUIERA, 7, -1},
        {"( CUALQUIERA CANT 3 FLAGS ( INVERTIR o_sinscript ) )", 0, C::TIPO_CUALQUIERA, 0xC0000004, 3},
        {"( CUALQUIERA FLAGS SINSCRIPT )", 0, C::TIPO_CUALQUIERA, 6, 1},
        {"( CUALQUIERA FLAGS ( DISPONIBLES CLEAR_DISPONIBLES SINSCRIPT CLEAR_SINSCRIPT ) )", 0, C::TIPO_CUALQUIERA, 4,
         1},
        {"( MAS_CERCANO_A_MI CANT 2 )", 0, C::TIPO_MAS_CERCANO_A_MI, 4, 2},
        {"( CON_SCRIPT )", 0, C::TIPO_CON_SCRIPT, 5, 1},
        {"( CON_SCRIPT FLAGS ( CLEAR_DISPONIBLES ) )", 0, C::TIPO_CON_SCRIPT, 4, 1},
        {"( CON_SCRIPT Ronda CANT TODOS )", 0, C::TIPO_CON_SCRIPT, 5, -1},
        {"( CON_ACTITUD 3 CANT 2 )", 0, C::TIPO_CON_ACTITUD, 4, 2},
        {"( BICHO Guardia1 CANT 2 FLAGS ( SINSCRIPT ) )", 0, C::TIPO_BICHO, 6, 2},
        {"( MIEMBRO Guardia1 )", 0, C::TIPO_MIEMBRO, 4, 1},
        // Failures: no kind, an unknown kind, a count or flags without their item, an unknown
        // flag word (the others still apply), a missing or unreadable data item.
        {"( )", 1, -2, 0, 0},
        {"( NINGUNO )", 1, -2, 0, 0},
        {"( CUALQUIERA CANT )", 1, C::TIPO_CUALQUIERA, 4, 1},
        {"( CUALQUIERA CANT 2 FLAGS )", 1, C::TIPO_CUALQUIERA, 4, 2},
        {"( CUALQUIERA FLAGS ( DISPONIBLES RARO SINSCRIPT ) )", 1, C::TIPO_CUALQUIERA, 7, 1},
        {"( BICHO )", 1, C::TIPO_BICHO, 4, 1},
        {"( BICHO_MAS_CERCANO_A_POS ( 1 2 ) CANT 2 )", 1, C::TIPO_BICHO_MAS_CERCANO_A_POS, 4, 2},
        {"( OCUPA_POSPREDEF NINGUNA )", 1, C::TIPO_OCUPA_POSPREDEF, 4, 1},
    };
    for (const auto& c : kCasos) {
        Leido l(c.texto);
        EXPECT_EQ(l.resultado, c.resultado) << c.texto;
        if (c.tipo == -2) {
            EXPECT_EQ(l.criterio, nullptr) << c.texto;
            continue;
        }
        ASSERT_NE(l.criterio, nullptr) << c.texto;
        EXPECT_EQ(l.criterio->Tipo, c.tipo) << c.texto;
        EXPECT_EQ(l.criterio->Flags, c.flags) << c.texto;
        EXPECT_EQ(l.criterio->Cantidad, c.cantidad) << c.texto;
    }
    // The data items.
    Leido script("( CON_SCRIPT ronda )");
    EXPECT_STREQ(static_cast<CriterioConScript&>(*script.criterio).script, "ronda");
    Leido actitud("( CON_ACTITUD 12 )");
    EXPECT_EQ(static_cast<CriterioConActitud&>(*actitud.criterio).actitud, 12);
    Leido bicho("( BICHO UnNombreDeBichoMuchoMasLargoQueSuCampo )");
    EXPECT_STREQ(static_cast<CriterioBicho&>(*bicho.criterio).nombre, "UnNombreDeBichoMuchoMasLargoQue");
    EXPECT_EQ(bicho.criterio->Resuelve(), 1) << "no world: the creature is not found";
}

TEST(CriterioLectura, AScriptDefinitionReadsItsCriterionFromItsChild)
{
    Leido ninguno("[ .NOMBRE x ]", false);
    EXPECT_EQ(ninguno.resultado, 0);
    EXPECT_EQ(ninguno.criterio, nullptr);
    Leido hijo("[ .CRISELBI ( CUALQUIERA CANT TODOS ) ]", false);
    EXPECT_EQ(hijo.resultado, 0);
    ASSERT_NE(hijo.criterio, nullptr);
    EXPECT_EQ(hijo.criterio->Cantidad, -1);

    const struct {
        const char* texto;
        int32_t resultado;
        bool conCriterio;
    } kScripts[] = {
        {"[ .NOMBRE S1 .CRISELBI ( CUALQUIERA CANT TODOS ) .ORDENES ( ! ESPERAR_INFINITO ) ]", 0, true},
        {"[ .NOMBRE S2 .CRISELBI MAS_CERCANO_A_MI .ORDENES ( ! ESPERAR_INFINITO ) ]", 0, true},
        {"[ .NOMBRE S3 .ORDENES ( ! ESPERAR_INFINITO ) ]", 0, false},
        {"[ .NOMBRE S4 .CRISELBI ( TODOS ) .ORDENES ( ! ESPERAR_INFINITO ) ]", 1, false},
        {"[ .NOMBRE S5 .CRISELBI ( CUALQUIERA FLAGS ( NADA ) ) .ORDENES ( ! ESPERAR_INFINITO ) ]", 1, true},
    };
    for (const auto& s : kScripts) {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(s.texto, nullptr), 0);
        DefScript def;
        EXPECT_EQ(def.Lee(GrupoDeScript{"G", 0, nullptr}, f.GetRaiz(), 0), s.resultado) << s.texto;
        EXPECT_EQ(def.IsCompilado(), s.resultado == 0) << s.texto;
        EXPECT_EQ(def.GetCriterio() != nullptr, s.conCriterio) << s.texto;
        if (s.resultado != 0) EXPECT_NE(def.GetError().find("bad CRISELBI"), std::string::npos) << def.GetError();
    }
}

// ---- Applying criteria ----

class BichoScript : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_ESTADO_MIEMBRO && conEstado) {
            *static_cast<EstadoMiembroScript**>(parametro) = &estado;
            return;
        }
        Bicho::RecibeEvento(codigo, parametro);
    }
    EstadoMiembroScript estado;
    bool conEstado = true;
};

// Six members along the x axis: A (x 0), B (10), C (20, dead), D (30, running "Ronda"), E (40,
// not taking scripts), F (50, without a script state); and a creature outside the group.
class SeleccionEnElMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        const char* nombres[] = {"A", "B", "C", "D", "E", "F"};
        for (int32_t i = 0; i < 6; ++i) bichos.push_back(Nuevo(nombres[i], {10.0f * i, 0, 0}));
        fuera = Nuevo("Fuera", {5, 5, 0});
        bichos[2]->SetEstado(PALABRA_ENTIDAD, MiembroScript::MUERTO_O_ABATIDO);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto("[ .NOMBRE Ronda .ORDENES ( ! ESPERAR_INFINITO ) ]", nullptr), 0);
        ASSERT_EQ(ronda.Lee(GrupoDeScript{"G", 0, nullptr}, f.GetRaiz(), 0), 0);
        bichos[3]->estado.programaActual = &ronda;
        bichos[3]->estado.idTerminado = 7;
        bichos[1]->estado.idTerminado = 7;
        bichos[4]->estado.disponible = false;
        bichos[5]->conEstado = false;
        lista.Vacia();
        for (BichoScript* b : bichos) lista.AnadeBicho(b);
    }
    void TearDown() override
    {
        lista.Libera();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    BichoScript* Nuevo(const char* nombre, Vector3D p)
    {
        auto* b = new BichoScript;
        EXPECT_EQ(b->Crea(nombre, "ALEMAN", "", nullptr), 0);
        b->PonPosicion(p);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        b->estado.disponible = true;
        return b;
    }
    std::string Elegidos(const C& criterio, const MiembroScript* solicitante = nullptr)
    {
        SeleccionMiembros s;
        const bool alguno = lista.Selecciona(criterio, s, solicitante);
        EXPECT_EQ(alguno, !s.elegidos.empty());
        std::string nombres;
        for (const RegistroMiembro* r : s.elegidos) nombres += r->GetNombre();
        return nombres;
    }
    Mundo mundo;
    Mundo* anterior = nullptr;
    std::vector<BichoScript*> bichos;
    BichoScript* fuera = nullptr;
    DefScript ronda;
    ListaMiembros lista;
};

TEST_F(SeleccionEnElMundo, EachKindWithItsCountAndFlags)
{
    MiembroScript yo;
    yo.SetBicho(bichos[4]);  // E, at x 40
    const struct {
        const char* texto;
        const char* elegidos;
    } kCasos[] = {
        {"( CUALQUIERA )", "A"},
        {"( CUALQUIERA CANT TODOS )", "ABDE"},  // the dead and the member without a state are out
        {"( CUALQUIERA CANT TODOS FLAGS ( DISPONIBLES SINSCRIPT ) )", "AB"},
        {"( CUALQUIERA CANT TODOS FLAGS ( SINSCRIPT ) )", "ABE"},
        {"( CUALQUIERA CANT 0 )", ""},
        // Inverted: the members that are not eligible, the dead among them.
        {"( CUALQUIERA CANT TODOS FLAGS ( INVERTIR ) )", "CF"},
        {"( CUALQUIERA CANT TODOS FLAGS ( DISPONIBLES INVERTIR ) )", "CEF"},
        {"( MAS_CERCANO_A_MI CANT 2 )", "ED"},
        {"( MAS_CERCANO_A_MI CANT 3 FLAGS ( SINSCRIPT ) )", "EBA"},
        {"( CON_ACTITUD 7 CANT TODOS )", "BD"},
        {"( CON_ACTITUD 7 CANT TODOS FLAGS ( INVERTIR ) )", "ACEF"},
        {"( CON_SCRIPT RONDA CANT TODOS )", "D"},
        {"( CON_SCRIPT Otro CANT TODOS )", ""},
        {"( BICHO D )", "D"},
        {"( BICHO C )", ""},  // dead
        {"( BICHO Fuera )", ""},  // no member
        {"( BICHO D FLAGS ( SINSCRIPT ) )", ""},
        {"( MIEMBRO B )", "B"},
        // Filled up with members that take scripts and run none, in list order; the fill-up asks
        // nothing else, so the dead C comes too (its behaviour refuses the script).
        {"( BICHO D CANT 3 FLAGS ( O_SINSCRIPT ) )", "DAB"},
        {"( CON_SCRIPT Ronda CANT TODOS FLAGS ( O_SINSCRIPT ) )", "DABC"},
        {"( CUALQUIERA CANT 2 FLAGS ( SINSCRIPT O_SINSCRIPT ) )", "AB"},
    };
    for (const auto& c : kCasos) {
        Leido l(c.texto);
        ASSERT_EQ(l.resultado, 0) << c.texto;
        l.criterio->Resuelve();
        EXPECT_EQ(Elegidos(*l.criterio, &yo), c.elegidos) << c.texto;
    }
    // Nearest to the asker needs an asker.
    Leido cercano("( MAS_CERCANO_A_MI CANT 2 )");
    EXPECT_EQ(Elegidos(*cercano.criterio), "");
}

TEST_F(SeleccionEnElMundo, NearestToAPointAndTheOccupantOfPredefinedPositions)
{
    CriterioCercanoAPos punto;
    punto.posicion = PosMundo{26, 0, 0, nullptr};
    punto.Cantidad = 3;
    EXPECT_EQ(Elegidos(punto), "DEB");  // C, at 20, is dead

    // Free positions are skipped; the first occupant that passes gives the one member chosen.
    PosicionNombrada libre, deMuerto, deB, deFuera;
    deMuerto.ocupante = bichos[2];
    deB.ocupante = bichos[1];
    deFuera.ocupante = fuera;
    CriterioPosPredef posiciones;
    posiciones.posiciones = {&libre, &deMuerto, &deB, &deFuera};
    posiciones.Cantidad = CriterioSeleccion::CANTIDAD_TODOS;
    EXPECT_EQ(Elegidos(posiciones), "B");
    // Inverted: the dead occupant's position is the first that passes.
    posiciones.Flags |= CriterioSeleccion::FLAG_INVERTIR;
    EXPECT_EQ(Elegidos(posiciones), "C");
    // An occupant who is no member passes an inverted test and gets a record of its own.
    posiciones.posiciones = {&libre, &deB, &deFuera};
    SeleccionMiembros s;
    EXPECT_TRUE(lista.Selecciona(posiciones, s, nullptr));
    ASSERT_EQ(s.elegidos.size(), 1u);
    EXPECT_STREQ(s.elegidos[0]->GetNombre(), "Fuera");
    ASSERT_EQ(s.propios.size(), 1u);
    EXPECT_EQ(s.propios[0].get(), s.elegidos[0]);
    EXPECT_EQ(lista.GetCuenta(), 6) << "the list itself is not changed";
}

}  // namespace
