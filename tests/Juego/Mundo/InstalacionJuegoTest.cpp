// The installation of the game's parts: what it hands over and takes back, the animator classes
// it makes by name, and the scenery dummies' answers.
#include <gtest/gtest.h>

#include <memory>

#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Vistas/EntornoVisorMundo.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/CursorMundo.h"
#include "Juego/Vistas/V_Visor.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "comun/PublicaRetira.h"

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
        EXPECT_EQ(bool(mundo.Gestores().GetGrafosManiobra()), c.grafos >= 0);
        if (c.grafos >= 0) {
            EXPECT_TRUE(mundo.Gestores().GetGrafosManiobra()->IsActivo());
            EXPECT_EQ(mundo.Gestores().GetGrafosManiobra()->GetNumGrafos(), c.grafos);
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

// The watchers' pairings go with the game's parts: a record left at shutdown would outlive the
// memory its list nodes come from.
TEST(InstalacionJuego, LasParejasDeVigilanciaSeVanConLasPartes)
{
    InstalacionJuego instalacion;
    ASSERT_EQ(instalacion.Instala(), 0);
    Bicho vigilante, vigilado;
    ASSERT_TRUE(GetRelacionesBichos().Anade(&vigilante, &vigilado, 1, true));
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), 1);
    instalacion.Retira();
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), 0);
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
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Animador> a(RegistroAnimador::CreaPorNombre(c.clase));
        EXPECT_EQ(a != nullptr, c.hecho);
        // The registry's own class, which a save names, unconfigured.
        if (a) {
            EXPECT_STREQ(RegistroAnimador::GetNombreDeObjeto(a.get()), c.clase);
            EXPECT_FALSE(a->IsConfigurado());
        }
    }
    EXPECT_EQ(RegistroAnimador::CreaPorNombre(nullptr), nullptr);
}

// A scenery dummy has a position only once placed; its angle adds its offset.
// The running mission's objects go out through the installer: each is published, and taking back
// one that is not the published object (an old mission's, freed after a new one started) leaves the
// published one alone.
TEST(InstalacionJuego, PublicaLosObjetosDeLaMisionYSoloRetiraElPublicado)
{
    const prueba::CasoPublicaRetira casos[] = {
        {"mission", [](void* p) { InstalacionJuego::PublicaMision(static_cast<Mision*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraMision(static_cast<const Mision*>(p)); },
         []() -> const void* { return g_Mision; }},
        {"world", [](void* p) { InstalacionJuego::PublicaMundo(static_cast<Mundo*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraMundo(static_cast<const Mundo*>(p)); },
         []() -> const void* { return g_Mundo; }},
        {"mission texts", [](void* p) { InstalacionJuego::PublicaTextosMision(static_cast<TablaTextos*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraTextosMision(static_cast<const TablaTextos*>(p)); },
         []() -> const void* { return g_TablaTextosMision; }},
        {"main view", [](void* p) { InstalacionJuego::PublicaVistaPrincipal(static_cast<CaraVistaPrincipal*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraVistaPrincipal(static_cast<const CaraVistaPrincipal*>(p)); },
         []() -> const void* { return g_VistaPrincipal; }},
        {"mission clock", [](void* p) { InstalacionJuego::PublicaRelojMision(static_cast<GERelojMision*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraRelojMision(static_cast<const GERelojMision*>(p)); },
         []() -> const void* { return GetRelojMision(); }},
        {"mission ripples", [](void* p) { InstalacionJuego::PublicaOndasMision(static_cast<GEOndas*>(p)); },
         [](const void* p) { InstalacionJuego::RetiraOndasMision(static_cast<const GEOndas*>(p)); },
         []() -> const void* { return GEParteEfecto::ondasMision; }},
    };
    prueba::CompruebaPublicaRetira(casos);
    // The load screen's progress receiver, a function.
    void (*const receptor)(int32_t) = [](int32_t) {};
    void (*const otro)(int32_t) = [](int32_t) {};
    InstalacionJuego::PublicaReceptorProgresoCarga(receptor);
    InstalacionJuego::RetiraReceptorProgresoCarga(otro);
    EXPECT_EQ(g_ReceptorProgresoCarga, receptor);
    InstalacionJuego::RetiraReceptorProgresoCarga(receptor);
    EXPECT_EQ(g_ReceptorProgresoCarga, nullptr);
    // The application cursor's test of a hidden world marker, a function too.
    bool (*const oculta)() = [] { return true; };
    bool (*const otra)() = [] { return false; };
    InstalacionJuego::PublicaCursorOculta(oculta);
    InstalacionJuego::RetiraCursorOculta(otra);
    EXPECT_EQ(CursorMundo::CursorOculta, oculta);
    InstalacionJuego::RetiraCursorOculta(oculta);
    EXPECT_EQ(CursorMundo::CursorOculta, nullptr);
}

// The viewers' environment has one owner: the installation's own over the running world, or the
// program's once handed over; none outside the installation. The scene geometry's face and the
// animation definitions' registry come and go with it.
TEST(InstalacionJuego, UnSoloDuenoDelEntornoDeLosVisores)
{
    InstalacionJuego instalacion;
    EntornoVisorMundo programa;
    instalacion.SetEntornoVisor(&programa);
    EXPECT_EQ(g_EntornoVisor, nullptr) << "nothing before the installation";
    ASSERT_EQ(instalacion.Instala(), 0);
    EXPECT_EQ(g_EntornoVisor, &programa);
    EXPECT_EQ(g_InterfazGeometriaEscenario, &GetCaraGeometriaEscenario());
    ASSERT_NE(g_RegistroDefAnimacion, nullptr);
    EXPECT_TRUE(g_RegistroDefAnimacion->IsActivo());
    instalacion.SetEntornoVisor(nullptr);
    ASSERT_NE(g_EntornoVisor, nullptr);
    EXPECT_NE(g_EntornoVisor, &programa) << "its own back";
    EXPECT_NE(dynamic_cast<EntornoVisorMundo*>(g_EntornoVisor), nullptr);
    instalacion.SetEntornoVisor(&programa);
    EXPECT_EQ(g_EntornoVisor, &programa);
    instalacion.Retira();
    EXPECT_EQ(g_EntornoVisor, nullptr);
    EXPECT_EQ(g_InterfazGeometriaEscenario, nullptr);
    EXPECT_EQ(g_RegistroDefAnimacion, nullptr);
    instalacion.SetEntornoVisor(nullptr);
}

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
