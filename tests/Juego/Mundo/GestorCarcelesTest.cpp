// The mission's jails: read from "GESTOR_CARCELES", their names found in the bank of positions,
// the first free cell, the patrol position, bad sections refused with a message, and the saved
// block; then the demo world's cellar jail as the game loads it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/ServiciosScript.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

struct Datos {
    FicheroDatosTexto fichero;
    int32_t leido = 0;
    explicit Datos(const std::string& texto) { leido = fichero.LeeTexto(texto.c_str(), nullptr); }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// A bank of the named positions and the save's look-up of them by name.
class Banco : public MundoGrabaCargaVacio {
public:
    explicit Banco(const std::vector<std::string>& nombres)
    {
        for (const std::string& n : nombres) {
            auto* p = new PosicionNombrada;
            EXPECT_EQ(p->SetNombre(n.c_str()), 0);
            banco.GetPosiciones().Anade(p);
        }
        PonMundoGrabaCarga(this);
    }
    ~Banco() override { PonMundoGrabaCarga(nullptr); }
    PosicionNombrada* Pos(const char* nombre) { return static_cast<PosicionNombrada*>(banco.BuscaPosicion(nombre)); }
    const char* NombrePosicion(const PosicionNombrada* p) override { return p != nullptr ? p->nombre : nullptr; }
    PosicionNombrada* BuscaPosicion(const char* n) override { return Pos(n); }
    BancoPosiciones banco;
};

std::string TextoCarcel(const std::string& nombre, const std::string& patrulla, const std::string& celdas)
{
    return "[ .NOMBRE " + nombre + " .POSICION_PATRULLA " + patrulla + " .POSICIONES_CARCEL ( " + celdas + " ) ]";
}

std::string Gestor(const std::string& carceles) { return "[ .CARCELES ( " + carceles + " ) ]"; }

const std::vector<std::string> kNombres = {"P1", "C1", "C2", "C3", "P2", "D1"};

TEST(GestorCarceles, JailsAreReadAndTheirNamesFoundInTheBank)
{
    Banco b(kNombres);
    Datos d(Gestor(TextoCarcel("Sotano", "P1", "C1 NoExiste C2") + TextoCarcel("Torre", "P2", "D1")));
    ASSERT_EQ(d.leido, 0);
    GestorCarceles g;
    ASSERT_EQ(g.Lee(d.Raiz()), 0);
    EXPECT_TRUE(g.IsInicializado());
    ASSERT_EQ(g.GetNumCarceles(), 2);
    g.Resuelve(b.banco);
    EXPECT_EQ(g.BuscaCarcel("sotano"), 0) << "letter case ignored";
    EXPECT_EQ(g.BuscaCarcel("TORRE"), 1);
    EXPECT_EQ(g.BuscaCarcel("Patio"), -1);
    EXPECT_EQ(g.GetPosPatrulla(0), b.Pos("P1"));
    EXPECT_EQ(g.GetPosPatrulla(1), b.Pos("P2"));
    const Carcel* c = g.GetCarcel(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetPosicion(0), b.Pos("C1"));
    EXPECT_EQ(c->GetPosicion(1), nullptr) << "a name the bank does not know stays null";
    EXPECT_EQ(c->GetPosicion(2), b.Pos("C2"));
    EXPECT_EQ(g.GetPosLibre(5), nullptr);
    EXPECT_EQ(g.GetPosLibre(-1), nullptr);
    EXPECT_EQ(g.GetPosPatrulla(2), nullptr);
}

TEST(GestorCarceles, TheFirstFreeCellIsTakenAndAFullJailHasNone)
{
    Banco b(kNombres);
    Datos d(Gestor(TextoCarcel("Sotano", "P1", "NoExiste C1 C2 C3")));
    GestorCarceles g;
    ASSERT_EQ(g.Lee(d.Raiz()), 0);
    g.Resuelve(b.banco);
    Bicho presos[3];
    const char* const celdas[] = {"C1", "C2", "C3"};
    for (int32_t i = 0; i < 3; ++i) {
        PosicionNombrada* libre = g.GetPosLibre(0);
        ASSERT_EQ(libre, b.Pos(celdas[i])) << "the unknown cell is skipped, the taken ones too";
        libre->ocupante = &presos[i];
    }
    EXPECT_EQ(g.GetPosLibre(0), nullptr) << "every cell is occupied";
    b.Pos("C2")->ocupante = nullptr;
    EXPECT_EQ(g.GetPosLibre(0), b.Pos("C2"));
}

TEST(GestorCarceles, BadSectionsAreRefusedWithAMessage)
{
    const std::string largo(32, 'N');
    struct Caso {
        const char* que;
        std::string texto;
        const char* mensaje;  // part of the message, or null
    } const casos[] = {
        {"no patrol position", Gestor("[ .NOMBRE Sotano .POSICIONES_CARCEL ( C1 ) ]"), "POSICION_PATRULLA"},
        {"nine cells", Gestor(TextoCarcel("Sotano", "P1", "C1 C2 C3 C4 C5 C6 C7 C8 C9")), "at most 8"},
        {"a jail name too long", Gestor(TextoCarcel(largo, "P1", "C1")), "longer than 31"},
        {"a patrol name too long", Gestor(TextoCarcel("Sotano", largo, "C1")), "longer than 31"},
        {"a cell name too long", Gestor(TextoCarcel("Sotano", "P1", "C1 " + largo)), "longer than 31"},
        {"no jails", "[ .CARCELES ( ) ]", "no jails"},
        {"no list", "[ .OTRA 1 ]", "no jails"},
        {"the second jail fails", Gestor(TextoCarcel("A", "P1", "C1") + "[ .NOMBRE B ]"), "POSICION_PATRULLA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Datos d(c.texto);
        ASSERT_EQ(d.leido, 0);
        GestorCarceles g;
        DiagnosticoScript("%s", "");
        EXPECT_EQ(g.Lee(d.Raiz()), 1);
        EXPECT_EQ(g.GetNumCarceles(), 0) << "every jail read so far is freed";
        EXPECT_FALSE(g.IsInicializado());
        EXPECT_NE(std::string(GetUltimoDiagnosticoScript()).find(c.mensaje), std::string::npos)
            << GetUltimoDiagnosticoScript();
    }
    GestorCarceles g;
    EXPECT_EQ(g.Lee(nullptr), 1);
    // Eight cells and 31 characters are still taken.
    Datos d(Gestor(TextoCarcel(std::string(31, 'N'), "P1", "C1 C2 C3 C4 C5 C6 C7 C8")));
    EXPECT_EQ(g.Lee(d.Raiz()), 0);
    EXPECT_EQ(g.GetCarcel(0)->GetNombrePosicion(7), std::string("C8"));
}

TEST(GestorCarceles, TheSavedBlockFindsItsPositionsAgain)
{
    Banco b(kNombres);
    Datos d(Gestor(TextoCarcel("Sotano", "P1", "C1 C2") + TextoCarcel("Torre", "P2", "D1")));
    GestorCarceles g;
    ASSERT_EQ(g.Lee(d.Raiz()), 0);
    g.Resuelve(b.banco);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return g.GrabaCarga(dir, f); });
    GestorCarceles leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return leido.GrabaCarga(dir, f); }, bytes, &todo),
              0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(leido.IsInicializado());
    ASSERT_EQ(leido.GetNumCarceles(), 2);
    EXPECT_EQ(leido.BuscaCarcel("torre"), 1);
    EXPECT_EQ(leido.GetPosPatrulla(0), b.Pos("P1"));
    EXPECT_EQ(leido.GetPosLibre(0), b.Pos("C1"));
    EXPECT_EQ(leido.GetCarcel(0)->GetPosicion(1), b.Pos("C2"));
    EXPECT_EQ(leido.GetCarcel(0)->GetNombrePosicion(1), std::string("C2"));
    EXPECT_EQ(leido.GetCarcel(1)->GetPosicion(0), b.Pos("D1"));

    // A count the bytes cannot hold, a negative one and a block cut short are refused and leave
    // the list empty.
    std::vector<uint8_t> enorme = bytes;
    enorme[1] = 0xFF;
    enorme[2] = 0xFF;
    enorme[3] = 0xFF;
    enorme[4] = 0x7F;
    std::vector<uint8_t> negativo = bytes;
    negativo[4] = 0x80;
    const std::vector<std::vector<uint8_t>> malos = {enorme, negativo,
                                                     std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)};
    for (const std::vector<uint8_t>& m : malos) {
        GestorCarceles x;
        EXPECT_EQ(CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return x.GrabaCarga(dir, f); }, m), 1);
        EXPECT_EQ(x.GetNumCarceles(), 0);
    }
}

TEST(GestorCarceles, TheDemoCellarIsAJailOfTwoCellsWithAPatrolPosition)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    GestorCarceles* g = escena.GetMundo().Gestores().GetGestorCarceles().get();
    ASSERT_NE(g, nullptr);
    const int32_t sotano = g->BuscaCarcel("SOTANO");
    ASSERT_EQ(sotano, 0);
    ASSERT_NE(g->GetPosPatrulla(sotano), nullptr);
    EXPECT_STREQ(g->GetPosPatrulla(sotano)->nombre, "GUARDIA_SOTANO");
    const Carcel* c = g->GetCarcel(sotano);
    ASSERT_NE(c->GetPosicion(0), nullptr);
    ASSERT_NE(c->GetPosicion(1), nullptr);
    EXPECT_EQ(c->GetPosicion(2), nullptr);
    EXPECT_EQ(g->GetPosLibre(sotano), c->GetPosicion(0));
    // Every position lies on the building's floor.
    for (PosicionNombrada* p : {c->GetPosicion(0), c->GetPosicion(1), g->GetPosPatrulla(sotano)})
        EXPECT_NE(p->GetPosicion().poligono, nullptr) << p->nombre;
}

}  // namespace
