// Script group members: names resolved against the running world, the members' script states,
// the counts and zone questions, walks that add members, the saved form; the icon over a
// soldier's head and the prediction of a target's place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/ListaMiembros.h"
#include "Juego/Script/MiembroScriptCabeza.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Script/DefScript.h"

namespace {

// A bicho that answers the group's events as a scripted soldier would: its script state with
// event 93, and the query of event 95 when the argument is its own name.
class BichoScript : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_ESTADO_MIEMBRO && conEstado) {
            *static_cast<EstadoMiembroScript**>(parametro) = &estado;
            return;
        }
        if (codigo == EVENTO_CONSULTA_MIEMBRO) {
            auto* c = static_cast<ConsultaMiembroScript*>(parametro);
            if (std::strcmp(static_cast<const char*>(c->argumento), GetNombre()) == 0) c->afirmativo = true;
            return;
        }
        Bicho::RecibeEvento(codigo, parametro);
    }
    EstadoMiembroScript estado;
    bool conEstado = true;
};

class MiembrosDelMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }
    void TearDown() override
    {
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    BichoScript* Nuevo(const char* nombre, Vector3D p = {})
    {
        auto* b = new BichoScript;
        EXPECT_EQ(b->Crea(nombre, "ALEMAN", "", nullptr), 0);
        b->PonPosicion(p);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        return b;
    }
    void Lee(ListaMiembros& l, const char* texto)
    {
        ASSERT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(l.Lee(f.GetRaiz()), 0);
    }
    static std::vector<std::string> Nombres(const ListaMiembros& l)
    {
        std::vector<std::string> v;
        for (int32_t i = 0; i < l.GetCuenta(); ++i) v.emplace_back(l.Get(i)->GetNombre());
        return v;
    }
    Mundo mundo;
    Mundo* anterior = nullptr;
    FicheroDatosTexto f;
};

TEST_F(MiembrosDelMundo, NamesThatAreNoBichoOfTheMissionAreSkipped)
{
    Nuevo("Guardia1");
    Nuevo("Guardia2");
    struct Caso {
        const char* texto;
        std::vector<std::string> nombres;
    } casos[] = {
        {"( Guardia1 Nadie Guardia2 )", {"Guardia1", "Guardia2"}},
        {"( Nadie )", {}},
        {"( )", {}},
        {"( guardia1 )", {"guardia1"}},  // the world finds bichos whatever their case
    };
    for (const Caso& c : casos) {
        ListaMiembros l;
        Lee(l, c.texto);
        EXPECT_TRUE(l.IsValido());
        EXPECT_EQ(Nombres(l), c.nombres) << c.texto;
        for (int32_t i = 0; i < l.GetCuenta(); ++i) EXPECT_FALSE(l.Get(i)->IsResuelto()) << "read unresolved";
    }
}

TEST_F(MiembrosDelMundo, AnEmptyListHasEveryMemberDeadAndNoneAlive)
{
    ListaMiembros l;
    l.Vacia();
    EXPECT_TRUE(l.IsTodosMuertos());
    EXPECT_EQ(l.CuentaVivos(), 0);
    EXPECT_EQ(l.PrimeroDisponible(), nullptr);
    EXPECT_EQ(l.MasCercanoAPos({}), nullptr);
    EXPECT_TRUE(l.OrdenPorDistancia({}).empty());
}

TEST_F(MiembrosDelMundo, ResolvingFindsBichosThenEntesAndThenOnlyTheSameKind)
{
    Bicho* guardia = Nuevo("Guardia1");
    auto* patrulla = new Ente;
    patrulla->SetNombre("Patrulla");
    ASSERT_TRUE(mundo.AnadeEnte(patrulla));

    MiembroScript m;
    struct Caso {
        const char* nombre;
        int32_t resultado, tipo;
        const EntidadReferenciable* entidad;
    } casos[] = {
        {"Guardia1", 0, MiembroScript::TIPO_BICHO, guardia},
        {"Patrulla", 0, MiembroScript::TIPO_ENTE, patrulla},
        {"Nadie", 1, MiembroScript::SIN_RESOLVER, nullptr},
        {"", 1, MiembroScript::SIN_RESOLVER, nullptr},
    };
    for (const Caso& c : casos) {
        m.SetNombre(c.nombre);
        EXPECT_EQ(m.Resuelve(), c.resultado) << c.nombre;
        EXPECT_EQ(m.GetTipo(), c.tipo) << c.nombre;
        EXPECT_EQ(m.GetEntidad(), c.entidad) << c.nombre;
    }
    // Once a bicho, the name is looked up among bichos only.
    m.SetBicho(guardia);
    m.SetNombre("Guardia1");
    ASSERT_EQ(m.Resuelve(), 0);
    EXPECT_EQ(m.GetTipo(), MiembroScript::TIPO_BICHO);
    MiembroScript e;
    e.SetEnte(patrulla);
    EXPECT_EQ(e.Resuelve(), 0);
    EXPECT_TRUE(e.IsOperativo());
    EXPECT_FALSE(e.IsMuerto());
    EXPECT_EQ(e.GetNumEscenario(), 0);
    EXPECT_EQ(e.GetPos(), PosMundo{});
}

TEST_F(MiembrosDelMundo, StateBitsDecideAliveOperativeAndSpecial)
{
    BichoScript* b = Nuevo("Guardia1");
    MiembroScript m;
    m.SetBicho(b);
    struct Caso {
        uint32_t entidad, criatura;
        bool muerto, operativo, especial;
    } casos[] = {
        {0, 0, false, true, false},         {0x1, 0, true, false, false},  // dead
        {0x20, 0, true, false, false},  // out of action
        {0x20000, 0, false, false, false},  {0x40000, 0, false, false, false},
        {0, 0x8000000, false, false, true}, {0x1000, 0, false, true, false},  // another bit keeps it acting
    };
    for (const Caso& c : casos) {
        b->SetEstado(PALABRA_ENTIDAD, c.entidad);
        b->SetEstado(PALABRA_CRIATURA, c.criatura);
        SCOPED_TRACE(testing::Message() << std::hex << c.entidad << " " << c.criatura);
        EXPECT_EQ(m.IsMuerto(), c.muerto);
        EXPECT_EQ(m.IsOperativo(), c.operativo);
        EXPECT_EQ(m.IsFlagEspecial(), c.especial);
    }
    MiembroScript sinResolver;
    sinResolver.SetNombre("Guardia1");
    EXPECT_FALSE(sinResolver.IsMuerto());
    EXPECT_FALSE(sinResolver.IsOperativo());
}

TEST_F(MiembrosDelMundo, LivingCountsAndAvailabilityFollowTheMembers)
{
    BichoScript* a = Nuevo("A");
    BichoScript* b = Nuevo("B");
    BichoScript* c = Nuevo("C");
    ListaMiembros l;
    l.Vacia();
    for (Bicho* x : {static_cast<Bicho*>(a), static_cast<Bicho*>(b), static_cast<Bicho*>(c)}) l.AnadeBicho(x);
    a->estado.disponible = b->estado.disponible = c->estado.disponible = true;
    b->SetEstado(PALABRA_ENTIDAD, 0x1);
    c->SetEstado(PALABRA_CRIATURA, MiembroScript::FLAG_ESPECIAL);
    EXPECT_EQ(l.CuentaVivos(), 2);
    EXPECT_EQ(l.CuentaVivosSinFlagEspecial(), 1);
    EXPECT_FALSE(l.IsTodosMuertos());

    // A member that runs a script is not available; the second available one is then C.
    DefScript corriendo;
    a->estado.programaActual = &corriendo;
    EXPECT_EQ(l.PrimeroDisponible(), l.Get(1));
    EXPECT_EQ(l.NesimoDisponible(2), l.Get(2));
    EXPECT_EQ(l.NesimoDisponible(3), nullptr);
    EXPECT_FALSE(l.IsDisponible(0));
    EXPECT_TRUE(l.IsActivo(0)) << "active: takes scripts and can act, whether or not it runs one";
    EXPECT_FALSE(l.IsActivo(1)) << "dead";
    EXPECT_EQ(l.BuscaActivoConScript(" "), l.Get(0)) << "the running script's name, blank while unnamed";
    EXPECT_EQ(l.BuscaPorEvento("C"), l.Get(2));
    EXPECT_EQ(l.BuscaPorEvento("Z"), nullptr);

    // A member without a behaviour that answers has no state and is never available.
    a->conEstado = false;
    l.ReconectaEstados();
    EXPECT_EQ(l.Get(0)->estado, nullptr);
    EXPECT_FALSE(l.IsActivo(0));
}

TEST_F(MiembrosDelMundo, NearestMemberSkipsTheDeadAndKeepsTheFirstOnTies)
{
    Nuevo("A", {10, 0, 0});
    BichoScript* b = Nuevo("B", {5, 0, 0});
    Nuevo("C", {-5, 0, 0});
    Nuevo("D", {20, 0, 0});
    ListaMiembros l;
    Lee(l, "( A B C D )");
    ASSERT_EQ(l.Resuelve(), 0);
    EXPECT_STREQ(l.MasCercanoAPos({})->GetNombre(), "B") << "B and C tie: the first wins";
    b->SetEstado(PALABRA_ENTIDAD, 0x20);
    EXPECT_STREQ(l.MasCercanoAPos({})->GetNombre(), "C");
    EXPECT_EQ(l.OrdenPorDistancia({}), (std::vector<int32_t>{1, 2, 0, 3}));
}

TEST_F(MiembrosDelMundo, AMemberAddedDuringAWalkJoinsWhenTheWalkEnds)
{
    Nuevo("A");
    Bicho* b = Nuevo("B");
    Bicho* c = Nuevo("C");
    ListaMiembros l;
    Lee(l, "( A )");
    ASSERT_EQ(l.Resuelve(), 0);
    {
        RecorridoMiembros fuera(l);
        {
            RecorridoMiembros dentro(l);
            l.AnadeBicho(b);
            EXPECT_EQ(l.GetCuenta(), 1) << "the walk does not see it";
        }
        l.AnadeBicho(c);
        EXPECT_EQ(l.GetPendientes(), 2) << "still walked by the outer walk";
    }
    EXPECT_EQ(l.GetPendientes(), 0);
    EXPECT_EQ(Nombres(l), (std::vector<std::string>{"A", "B", "C"}));
    l.QuitaBicho(b);
    l.Quita("A");
    EXPECT_EQ(Nombres(l), (std::vector<std::string>{"C"}));
}

TEST_F(MiembrosDelMundo, TheSavedListComesBackUnresolvedAndAShortSaveIsRefused)
{
    Nuevo("A");
    Nuevo("B");
    ListaMiembros l;
    Lee(l, "( A B )");
    ASSERT_EQ(l.Resuelve(), 0);
    std::strcpy(l.Get(1)->grupoScript, "Puerta");
    l.Get(1)->indiceScript = 2;
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(l.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    EXPECT_EQ(bytes.size(), 2u * 72u);

    ListaMiembros leida;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(leida.Serializa(CARGA, &lectura, 2), 0);
    EXPECT_EQ(Nombres(leida), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(leida.Get(0)->IsResuelto());
    EXPECT_EQ(leida.Get(0)->GetTipo(), MiembroScript::TIPO_BICHO);
    EXPECT_STREQ(leida.Get(1)->grupoScript, "Puerta");
    EXPECT_EQ(leida.Get(1)->indiceScript, 2);
    EXPECT_EQ(leida.Resuelve(), 0);

    for (int32_t cuenta : {3, -1, 1 << 30}) {
        ListaMiembros corta;
        Lee(corta, "( A )");
        FlujoLecturaMemoria otra;
        otra.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
        EXPECT_NE(corta.Serializa(CARGA, &otra, cuenta), 0) << cuenta;
        EXPECT_EQ(Nombres(corta), (std::vector<std::string>{"A"})) << "a refused load changes nothing";
    }
}

// ---- The icon over the head ----

class IconoTest : public MiembrosDelMundo {};

TEST_F(IconoTest, EachKindShowsItsIconForItsTime)
{
    const int32_t esperados[][2] = {{21, 10}, {23, 10}, {22, 10}, {21, 10}, {24, 20000}, {25, 10}};
    for (int32_t k = 0; k < IconoCabeza::NUM_TIPOS; ++k) {
        EXPECT_EQ(IconoCabeza::GetIcono(k), esperados[k][0]) << k;
        EXPECT_EQ(IconoCabeza::GetDuracion(k), esperados[k][1]) << k;
    }
    EXPECT_EQ(IconoCabeza::GetIcono(6), 0);
}

TEST_F(IconoTest, AnIconOfKindFourStaysUntilItsBichoDies)
{
    BichoScript* b = Nuevo("A");
    IconoCabeza icono;
    icono.Inicializa();
    icono.SetBicho(b);
    icono.Muestra(4);
    EXPECT_FALSE(icono.IsVisible()) << "a bicho without a behaviour shows no icon";
    b->PonCompor(new Compor);
    b->SetAnimador(new Animador);
    icono.Muestra(4);
    ASSERT_TRUE(icono.IsVisible());
    EXPECT_EQ(b->GetAnimador()->GetTipoIcono(), 24) << "the kind's icon number goes to the bicho's animator";
    for (int32_t t = 0; t < 19999; ++t) icono.Actualiza();
    EXPECT_TRUE(icono.IsVisible());
    EXPECT_EQ(icono.GetTicks(), 1);
    b->SetEstado(PALABRA_ENTIDAD, 0x1);
    icono.Actualiza();
    EXPECT_FALSE(icono.IsVisible()) << "its bicho died";
    EXPECT_EQ(b->GetAnimador()->GetTipoIcono(), 0);

    b->SetEstado(PALABRA_ENTIDAD, 0);
    icono.Muestra(0);
    for (int32_t t = 0; t < 10; ++t) icono.Actualiza();
    EXPECT_TRUE(icono.IsVisible());
    icono.Actualiza();
    EXPECT_FALSE(icono.IsVisible()) << "kind 0 lasts 10 ticks";
}

// ---- The predicted place of a target ----

// A row of floor boxes 10 wide from x 0; a box 100 high is a wall the walk cannot climb.
class PrevisionTest : public MiembrosDelMundo {
protected:
    void SetUp() override
    {
        MiembrosDelMundo::SetUp();
        antes = g_ServiciosMovilidad;
        g_ServiciosMovilidad.limitesClase = [](int32_t, float& subida, float& bajada) {
            subida = bajada = 10.0f;
            return true;
        };
        g_ServiciosMovilidad.aptoMovilidad = [](int32_t, const PoligonoMapa*, const FlagsMovimiento*) { return true; };
        PonServiciosAnimador(&reloj);
    }
    void TearDown() override
    {
        PonServiciosAnimador(nullptr);
        g_ServiciosMovilidad = antes;
        MiembrosDelMundo::TearDown();
    }
    void Escena(const std::vector<float>& alturas)
    {
        demo::MallaSector malla;
        float x = 0.0f;
        for (float h : alturas) {
            prueba::Caja(malla, x, 0, x + 10, 10, h, POLIGONO_TRANSITABLE);
            x += 10.0f;
        }
        escenas.push_back(prueba::CargaEscena(malla.Termina("FILA", {"Z"})));
        ASSERT_TRUE(escenas.back());
    }
    // Puts the target at x (y 5) on the floor under it.
    void Pon(Bicho* b, float x)
    {
        GeometriaEscenario* g = escenas.back()->GetGeometria(0);
        b->PonPosicion({x, 5, 0});
        b->SetPoligono(g->GetPoligonoBajoPunto(x, 5, 0));
    }
    struct Reloj : ServiciosAnimador {
        int32_t GetTickMision() override { return tick; }
        int32_t tick = 0;
    } reloj;
    ServiciosMovilidad antes;
    // Kept until the world goes: its bichos stand on their floors.
    std::vector<std::unique_ptr<ListaGeometriasEscenario>> escenas;
};

TEST_F(PrevisionTest, ATargetMovingHalfAUnitATickIsExpectedTenUnitsAheadUnlessAWallStopsIt)
{
    struct Caso {
        std::vector<float> alturas;
        float esperadoX;
    } casos[] = {
        {{0, 0, 0, 0}, 22.0f},  // from 12, twenty ticks of half a unit
        {{0, 0, 100, 0}, 20.0f},  // the wall at x 20 stops the walk there
    };
    int32_t n = 0;
    for (const Caso& c : casos) {
        Escena(c.alturas);
        Bicho* b = Nuevo(n++ == 0 ? "Objetivo1" : "Objetivo2");
        MiembroScript m;
        m.SetBicho(b);
        SeguimientoObjetivo s;
        reloj.tick = 5;
        Pon(b, 11.5f);
        s.Actualiza(m);
        reloj.tick = 6;
        Pon(b, 12.0f);
        s.Actualiza(m);
        const PosMundo p = s.GetPosPrevista();
        EXPECT_NEAR(p.x, c.esperadoX, 0.5f);
        EXPECT_NE(p.poligono, nullptr);
        // Asked again in the same tick, the previous point is the current one: no motion.
        s.Actualiza(m);
        EXPECT_FLOAT_EQ(s.GetPosPrevista().x, 12.0f);
    }
}

}  // namespace
