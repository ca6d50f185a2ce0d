// The installation of the game's parts: what it hands over and takes back, the animator classes
// it makes by name, and the scenery dummies' answers.
#include <gtest/gtest.h>

#include <memory>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorEncadenado.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

namespace {

// The world's steps of sound, noise, lights, explosions and manoeuvre graphs that the installation
// hands over with the rest.
constexpr PasoMundo kPasosSonidoYEfectos[] = {PASO_RUIDOS,           PASO_LUZ_AMBIENTE,         PASO_SONIDO_FISICO,
                                              PASO_SONIDOS_AMBIENTE, PASO_DETECTORES_EXPLOSION, PASO_FAROLAS,
                                              PASO_CHUMINADAS,       PASO_AVISOS_ZONA,          PASO_RAILES};
constexpr PasoTick kTicksSonidoYEfectos[] = {TICK_RUIDOS,           TICK_LUCES,       TICK_SONIDO_FISICO,
                                             TICK_SONIDOS_AMBIENTE, TICK_AVISOS_ZONA, TICK_EXPLOSIONES,
                                             TICK_OBJETOS_EFECTO};

TEST(InstalacionJuego, EntregaYRetiraSonidoRuidoYEfectos)
{
    ServiciosEfectosMundo& sinPartes = GetServiciosEfectosMundo();
    InstalacionJuego instalacion;
    ASSERT_EQ(instalacion.Instala(), 0);
    for (PasoMundo paso : kPasosSonidoYEfectos) EXPECT_NE(GetLectorSeccionMundo(paso), nullptr) << paso;
    for (PasoTick paso : kTicksSonidoYEfectos) EXPECT_NE(GetActorTickMundo(paso), nullptr) << paso;
    EXPECT_NE(GetCaraSonidoFisico(), nullptr);
    EXPECT_NE(&GetServiciosEfectosMundo(), &sinPartes);
    instalacion.Retira();
    for (PasoMundo paso : kPasosSonidoYEfectos) EXPECT_EQ(GetLectorSeccionMundo(paso), nullptr) << paso;
    for (PasoTick paso : kTicksSonidoYEfectos) EXPECT_EQ(GetActorTickMundo(paso), nullptr) << paso;
    EXPECT_EQ(GetCaraSonidoFisico(), nullptr);
    EXPECT_EQ(&GetServiciosEfectosMundo(), &sinPartes);
}

TEST(InstalacionJuego, LosRailesLlenanElBancoDelMundo)
{
    InstalacionJuego instalacion;
    ASSERT_EQ(instalacion.Instala(), 0);
    LectorSeccionMundo* lector = GetLectorSeccionMundo(PASO_RAILES);
    ASSERT_NE(lector, nullptr);
    const struct {
        const char* texto;  // null: no section
        int32_t resultado;
        int32_t grafos;  // -1: no bank made
    } casos[] = {
        {nullptr, 0, -1},
        {"( )", 0, -1},
        {"( [ .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 50 0 0 ) ] )"
         "    .ARISTAS ( [ .TIPO NORMAL .ID 3 .NODO0 1 .NODO1 2 .R1 ( 50 0 ) .R4 ( 50 0 ) ] ) ]"
         "  [ .NODOS ( [ .ID 4 .POS ( 0 0 0 ) ] ) .ARISTAS ( [ .TIPO NORMAL .ID 5 .NODO0 4 .NODO1 4 ] ) ] )",
         0, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "(none)");
        FicheroDatosTexto fichero;
        if (c.texto) {
            ASSERT_EQ(fichero.LeeTexto(c.texto, nullptr), 0);
        }
        Mundo mundo;
        EXPECT_EQ(lector->Lee(mundo, c.texto ? fichero.GetRaiz() : nullptr), c.resultado);
        EXPECT_EQ(bool(mundo.grafosManiobra), c.grafos >= 0);
        if (c.grafos >= 0) {
            EXPECT_TRUE(mundo.grafosManiobra->IsActivo());
            EXPECT_EQ(mundo.grafosManiobra->GetNumGrafos(), c.grafos);
        }
    }
    instalacion.Retira();
}

TEST(InstalacionJuego, EntregaYRetiraSusCaras)
{
    InstalacionJuego instalacion;
    ASSERT_EQ(instalacion.Instala(), 0);
    EXPECT_TRUE(instalacion.IsInstalada());
    EXPECT_EQ(&GetServiciosAnimador(), &instalacion.GetServiciosAnimador());
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        EXPECT_NE(GetLectorSeccionMundo(paso), nullptr) << paso;
    EXPECT_NE(GetActorTickMundo(TICK_TRAMOS_PARED), nullptr);
    // A second installation changes nothing.
    EXPECT_EQ(instalacion.Instala(), 0);
    instalacion.Retira();
    EXPECT_FALSE(instalacion.IsInstalada());
    EXPECT_NE(&GetServiciosAnimador(), &instalacion.GetServiciosAnimador());
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        EXPECT_EQ(GetLectorSeccionMundo(paso), nullptr) << paso;
    EXPECT_EQ(GetActorTickMundo(TICK_TRAMOS_PARED), nullptr);
    // A face replaced before installing is the one handed over.
    ServiciosAnimadorMundo propia;
    instalacion.SetServiciosAnimador(&propia);
    ASSERT_EQ(instalacion.Instala(), 0);
    EXPECT_EQ(&GetServiciosAnimador(), &propia);
    instalacion.Retira();
    instalacion.SetServiciosAnimador(nullptr);
}

// The animators stamp placed objects with the running mission's tick, 0 outside a mission.
TEST(InstalacionJuego, ElTickDeLaMisionParaLosAnimadores)
{
    struct Reloj : GERelojMision {
        uint32_t ticks = 0;
        uint32_t GetTicks() const override { return ticks; }
    } reloj;
    ServiciosAnimadorMundo servicios;
    EXPECT_EQ(servicios.GetTickMision(), 0);
    PonRelojMision(&reloj);
    for (uint32_t t : {0u, 1u, 41u, 100000u}) {
        reloj.ticks = t;
        EXPECT_EQ(servicios.GetTickMision(), int32_t(t));
    }
    PonRelojMision(nullptr);
    EXPECT_EQ(servicios.GetTickMision(), 0);
}

TEST(InstalacionJuego, LasClasesDeAnimadorPorNombre)
{
    const struct {
        const char* clase;
        bool hecho;
    } casos[] = {
        {"AnimadorHumano", true},  {"AnimadorAnimal", true}, {"AnimadorVehiculoWillis", true}, {"AnimadorSimple", true},
        {"animadorhumano", false}, {"Animador2d", false},    {"NoEsUnAnimador", false},        {"", false},
    };
    for (bool cadena : {false, true}) {
        PonCadenaSinMotor(cadena);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.clase);
            std::unique_ptr<Animador> a(CreaAnimadorPorNombre(c.clase));
            EXPECT_EQ(a != nullptr, c.hecho);
            // The registry's own class, or with the chain on the chained base animator; either
            // comes unconfigured.
            if (a) {
                EXPECT_EQ(dynamic_cast<AnimadorEncadenado*>(a.get()) != nullptr, cadena);
                if (!cadena) {
                    EXPECT_STREQ(RegistroAnimador::GetNombreDeObjeto(a.get()), c.clase);
                }
                EXPECT_FALSE(a->IsConfigurado());
            }
        }
    }
    PonCadenaSinMotor(false);
    EXPECT_EQ(CreaAnimadorPorNombre(nullptr), nullptr);
}

TEST(InstalacionJuego, LaCadenaEmpiezaDondeLaFaseCae)
{
    // The chain's links and their lengths; a phase beyond the whole chain wraps.
    int32_t total = 0;
    for (const auto& e : AnimadorEncadenado::kCadena) total += e.ticks;
    EXPECT_EQ(total, 160);
    AnimadorEncadenado a;
    EXPECT_EQ(a.GetEslabon(), -1);
    // Without a representation nothing can be played: the chain does not start.
    a.SetFase(total + 35);
    a.ActualizaEstado();
    EXPECT_EQ(a.GetEslabon(), -1);
}

// A scenery dummy has a position only once placed; its angle adds its offset.
TEST(DummyColocado, SuPosicionYSuAngulo)
{
    Dummy dummy;
    PoligonoMapa* suelo = reinterpret_cast<PoligonoMapa*>(uintptr_t{128});
    dummy.posicion = {10.0f, 20.0f, 3.0f};
    dummy.angulo = 0x40000000u;
    dummy.desfaseAngulo = 0x10000000u;
    Vector3D p{};
    PoligonoMapa* poligono = nullptr;
    // Not placed yet: no position, whatever it holds.
    dummy.sector = suelo;
    EXPECT_FALSE(dummy.GetPosicion(p, poligono));
    dummy.inicializado = 1;
    dummy.sector = nullptr;
    EXPECT_FALSE(dummy.GetPosicion(p, poligono));
    dummy.sector = suelo;
    ASSERT_TRUE(dummy.GetPosicion(p, poligono));
    EXPECT_EQ(poligono, suelo);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_EQ(dummy.AnguloTotal(), 0x50000000u);
    // Its fields were set by hand: nothing of it may be released.
    dummy.inicializado = 0;
    dummy.sector = nullptr;
}

}  // namespace
