// The pedestrian motor object on a soldier of the test figure: configuration keys, defaults and
// refusals, placement in the world (capabilities from the animation set, posture, bubble timer),
// the animation request record, the queries on the current row, the state changes and the entry
// and exit of states.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "sound/GestorSndFis.h"

namespace {

// An animator that records what it is asked to play.
class AnimadorAnotado : public Animador {
public:
    void PideAnimacion(int32_t a, float, float) override { pedidas.push_back("una " + std::to_string(a)); }
    int32_t QuitaAnimacion() override
    {
        pedidas.push_back("quita");
        return 0;
    }
    void PideGiro(int32_t c, uint32_t) override { pedidas.push_back("giro " + std::to_string(c)); }
    void PideAvance(int32_t c) override { pedidas.push_back("capa3 " + std::to_string(c)); }
    void PideQuieto(int32_t c) override { pedidas.push_back("capa4 " + std::to_string(c)); }
    std::vector<std::string> pedidas;
};

using Lista = std::vector<std::string>;

// A soldier of the test figure, whose animation set holds the animations named, each played from
// the figure's 11-frame idle sequence.
class PeatonTest : public prueba::ConAnimador {
protected:
    void TearDown() override
    {
        for (auto& b : bichos) b->SetAnimador(nullptr);
        prueba::ConAnimador::TearDown();
    }
    Bicho& Soldado(const std::vector<std::string>& animaciones, const char* nombre = "Soldado",
                   Vector3D posicion = {100, 200, 0})
    {
        std::string bloques = "[ .SEC QUIETO ]";
        for (const std::string& a : animaciones) bloques += " [ .SEC " + a + " .USAR QUIETO ]";
        const std::string fichero = "F" + std::to_string(bichos.size()) + ".ANI";
        Figura(bloques, fichero.c_str());
        auto* animador = new AnimadorAnotado;
        EXPECT_EQ(animador->ConfiguraPorNombre(0, fichero.c_str(), 10, 40, false), 0);
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.SetNombre(nombre);
        b.SetCargado(1);
        b.PonPosicion(posicion);
        b.SetAnimador(animador);
        return b;
    }
    // A motor configured from the keys on the bicho; its result in `resultado`.
    MotorPeaton& Motor(Bicho* b, const std::string& claves = "")
    {
        ficheros.push_back(std::make_unique<FicheroDatosTexto>());
        EXPECT_EQ(ficheros.back()->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        motores.push_back(std::make_unique<MotorPeaton>());
        resultado = motores.back()->Configura(ficheros.back()->GetRaiz(), b);
        return *motores.back();
    }
    static Lista Pedidas(Bicho& b) { return static_cast<AnimadorAnotado*>(b.GetAnimador())->pedidas; }
    static void Olvida(Bicho& b) { static_cast<AnimadorAnotado*>(b.GetAnimador())->pedidas.clear(); }

    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
    std::vector<std::unique_ptr<MotorPeaton>> motores;
    int32_t resultado = -1;
};

// ---- Configuration ---------------------------------------------------------------------------

TEST_F(PeatonTest, ANodeWithoutKeysTakesTheDefaultsAndRests)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    ASSERT_EQ(resultado, 0);
    EXPECT_TRUE(m.IsConfigurado());
    EXPECT_EQ(m.GetVelAngularMax(), 178956970u);
    EXPECT_EQ(m.GetAceleracionAngular(), 59652323u);
    EXPECT_FLOAT_EQ(m.GetVelocidadMax(), 5.0f);
    EXPECT_FLOAT_EQ(m.GetAceleracion(), 0.1f);
    EXPECT_FALSE(m.IsComienzaAgachado());
    EXPECT_TRUE(m.IsEncaraEscalas());
    EXPECT_EQ(m.GetFlags() & PEATON_ATRAVIESA_ALAMBRADAS, 0u);
    EXPECT_EQ(m.GetTipoTorsion(), TORSION_NINGUNA);
    // At rest, with no handler, no speed and no body-against-body collisions.
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetFlags() & PEATON_CON_PASO, 0u);
    EXPECT_FLOAT_EQ(m.GetVelocidad(), 0.0f);
    EXPECT_EQ(m.GetColisionActiva(), MOTOR_SIN_COLISION);
    EXPECT_TRUE(m.GetPeticion().IsVinculada());
}

TEST_F(PeatonTest, KeysCountOnlyTheirExactValues)
{
    struct Caso {
        const char* claves;
        bool agachado;
        bool alambradas;
        bool escalas;
        int32_t torsion;
        uint32_t velAngular;
        float velMax;
    };
    const Caso casos[] = {
        {".COMIENZAAGACHADO 1", true, false, true, TORSION_NINGUNA, 178956970u, 5.0f},
        {".COMIENZAAGACHADO 2", false, false, true, TORSION_NINGUNA, 178956970u, 5.0f},
        {".ATRAVIESAALAMBRADAS 1", false, true, true, TORSION_NINGUNA, 178956970u, 5.0f},
        {".ATRAVIESAALAMBRADAS 2", false, false, true, TORSION_NINGUNA, 178956970u, 5.0f},
        {".ENCARAESCALAS 0", false, false, false, TORSION_NINGUNA, 178956970u, 5.0f},
        {".VELANGULARMAX 1 .VELMAX 3.5", false, false, true, TORSION_NINGUNA, 11930464u, 3.5f},
        {".VELANGULARMAX 0 .VELMAX 0", false, false, true, TORSION_NINGUNA, 0u, 0.0f},
        {".ANIMALES_TORSIONABLES [ .TIPO MORSA ]", false, false, true, TORSION_MORSA, 178956970u, 5.0f},
        {".ANIMALES_TORSIONABLES [ .TIPO COCODRILO ]", false, false, true, TORSION_COCODRILO, 178956970u, 5.0f},
    };
    Bicho& b = Soldado({});
    for (const Caso& c : casos) {
        MotorPeaton& m = Motor(&b, c.claves);
        ASSERT_EQ(resultado, 0) << c.claves;
        EXPECT_EQ(m.IsComienzaAgachado(), c.agachado) << c.claves;
        EXPECT_EQ((m.GetFlags() & PEATON_ATRAVIESA_ALAMBRADAS) != 0, c.alambradas) << c.claves;
        EXPECT_EQ(m.IsEncaraEscalas(), c.escalas) << c.claves;
        EXPECT_EQ(m.GetTipoTorsion(), c.torsion) << c.claves;
        EXPECT_EQ(m.GetVelAngularMax(), c.velAngular) << c.claves;
        EXPECT_FLOAT_EQ(m.GetVelocidadMax(), c.velMax) << c.claves;
    }
}

TEST_F(PeatonTest, ValuesOutOfRangeFailNamingTheKeyAndTheEntity)
{
    const std::string largo(200, 'M');
    const std::string casos[] = {
        ".VELANGULARMAX -1",
        ".VELANGULARMAX 360",
        ".ACELANGULAR 1000",
        ".ACELANGULAR -0.5",
        ".VELMAX -2",
        ".ACEL -0.1",
        ".ANIMALES_TORSIONABLES [ .TIPO FOCA ]",
        ".ANIMALES_TORSIONABLES [ .TIPO morsa ]",
        ".ANIMALES_TORSIONABLES [ ]",
        ".ANIMALES_TORSIONABLES [ .TIPO MORSA" + largo + " ]",
    };
    Bicho& b = Soldado({}, "Cabo");
    for (const std::string& c : casos) {
        MotorPeaton& m = Motor(&b, c);
        EXPECT_EQ(resultado, 1) << c;
        EXPECT_FALSE(m.IsConfigurado()) << c;
        const std::string error = GetErrorMotorPeaton();
        const std::string clave = c.substr(1, c.find(' ') - 1);
        EXPECT_NE(error.find(clave), std::string::npos) << error;
        EXPECT_NE(error.find("Cabo"), std::string::npos) << error;
    }
    MotorPeaton& sinDueno = Motor(nullptr);
    EXPECT_EQ(resultado, 1);
    EXPECT_FALSE(sinDueno.IsConfigurado());
}

TEST_F(PeatonTest, AWorldWithASoundManagerGetsTheMotorsSoundsPreloaded)
{
    Mundo mundo;
    PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
    Mundo* antes = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    CaraSonidoFisicoJuego cara;
    PonCaraSonidoFisico(&cara);
    Bicho& b = Soldado({});
    Motor(&b);
    EXPECT_EQ(resultado, 0);
    for (const char* sonido : {"ZAMB", "SAHI", "NDR4", "BUZ1", "BUZ3"}) {
        EXPECT_TRUE(mundo.Gestores().GetGestorSndFis()->IsPrecargado(CodigoCuatroLetras(sonido))) << sonido;
    }
    PonCaraSonidoFisico(nullptr);
    InstalacionJuego::PublicaMundo(antes);
}

// ---- Placement ---------------------------------------------------------------------------------

TEST_F(PeatonTest, CapabilitiesNeedEveryAnimationNamedForThem)
{
    struct Caso {
        std::vector<std::string> animaciones;
        uint32_t capacidades;
        bool giroCarrera;
        uint32_t velAngular;  // "VELANGULARMAX" 20 after placement
        uint32_t acelAngular;
    };
    const uint32_t veinte = 238609294u;
    const Caso casos[] = {
        {{}, 0, false, veinte, 59652323u},
        {{"COMIENZA_ANDAR_GIRO_180_IZQ", "COMIENZA_ANDAR_GIRO_90_IZQ", "COMIENZA_ANDAR_GIRO_180_DRH"},
         0,
         false,
         veinte,
         59652323u},
        {{"COMIENZA_ANDAR_GIRO_180_IZQ", "COMIENZA_ANDAR_GIRO_90_IZQ", "COMIENZA_ANDAR_GIRO_180_DRH",
          "COMIENZA_ANDAR_GIRO_90_DRH"},
         CAP_COMIENZA_ANDAR_GIRO,
         false,
         83513252u,
         11930464u},
        {{"CORRER_GIRO_IZQ"}, 0, false, veinte, 59652323u},
        {{"CORRER_GIRO_IZQ", "CORRER_GIRO_DRH"}, CAP_CORRER_GIRO, true, veinte, 59652323u},
        {{"SUBIR_ESCALA", "BAJAR_ESCALA", "CORRER_FRENADA", "FACHADA_SALIR_POR_ARRIBA"},
         CAP_ESCALA | CAP_CORRER_FRENADA | CAP_FACHADA_SALIR_POR_ARRIBA,
         false,
         veinte,
         59652323u},
        {{"INC_MURO_DESDE_ABAJO", "INC_MURO_DESDE_ARRIBA", "SAL_MURO_POR_ABAJO", "SAL_MURO_POR_ARRIBA",
          "SAL_MURO_POR_VALLA", "SUBIR_MURO"},
         0,
         false,
         veinte,
         59652323u},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado(c.animaciones);
        MotorPeaton& m = Motor(&b, ".VELANGULARMAX 20");
        ASSERT_EQ(resultado, 0);
        m.Recoloca();
        EXPECT_EQ(m.GetCapacidades(), c.capacidades) << c.animaciones.size();
        EXPECT_EQ(m.IsConGiroCarrera(), c.giroCarrera) << c.animaciones.size();
        EXPECT_EQ(m.GetVelAngularMax(), c.velAngular) << c.animaciones.size();
        EXPECT_EQ(m.GetAceleracionAngular(), c.acelAngular) << c.animaciones.size();
    }
}

TEST_F(PeatonTest, TheKnockDownVariantIsTheHighestExplosionTheOwnerHas)
{
    struct Caso {
        std::vector<std::string> animaciones;
        int32_t variantes;
    };
    const Caso casos[] = {
        {{}, 0},
        {{"EXPLOSION_0"}, 0},
        {{"EXPLOSION_0", "EXPLOSION_1"}, 1},
        {{"EXPLOSION_2"}, 2},
        {{"EXPLOSION_1", "EXPLOSION_3"}, 3},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado(c.animaciones);
        MotorPeaton& m = Motor(&b);
        m.Recoloca();
        EXPECT_EQ(m.GetVariantesMuerte(), c.variantes) << c.animaciones.size();
    }
}

TEST_F(PeatonTest, PlacementChoosesTheStartingPostureAndSeedsTheBubbleTimer)
{
    Bicho& de = Soldado({});
    MotorPeaton& dePie = Motor(&de);
    dePie.Recoloca();
    EXPECT_EQ(dePie.GetIndicePostura(), 0);
    EXPECT_FLOAT_EQ(dePie.GetAlturaPostura(), 12.0f);
    EXPECT_FLOAT_EQ(dePie.GetDesplazamientoPostura(), 0.0f);
    EXPECT_EQ(dePie.GetActividad(), ACT_SIN_CAMBIO);
    // Riding on the outside of a carrier's cabin, the character is mounted.
    de.SetEstadoFisico(FST_EN_EXTERIOR_HABITACULO);
    dePie.Recoloca();
    EXPECT_EQ(dePie.GetActividad(), ACT_MONTADO);
    de.SetEstadoFisico(FST_ANDANDO);
    MotorPeaton& agachado = Motor(&de, ".COMIENZAAGACHADO 1");
    agachado.Recoloca();
    EXPECT_EQ(agachado.GetIndicePostura(), 11);
    EXPECT_FLOAT_EQ(agachado.GetAlturaPostura(), 15.0f);
    EXPECT_FLOAT_EQ(agachado.GetDesplazamientoPostura(), -2.0f);

    // floor(19 z + 13 y + 3 x + 0.5) plus the first letter times n (n - 1) / 2, modulo 76.
    struct Caso {
        const char* nombre;
        Vector3D posicion;
        uint32_t temporizador;
    };
    const Caso casos[] = {
        {"", {0, 0, 0}, 0},
        {"", {1, 0, 0}, 3},
        {"Ab", {0, 0, 0}, 65},  // 'A' x 1
        {"Ab", {0, 1, 0}, 78 % 76},
        {"Ab", {1.0f / 3.0f, 0, 0}, 66},
        {"Abc", {0, 0, 0}, 195 % 76},  // 'A' x 3
        {"", {-1, 0, 0}, uint32_t(-3) % 76u},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado({}, c.nombre, c.posicion);
        MotorPeaton& m = Motor(&b);
        m.Recoloca();
        EXPECT_EQ(m.GetTemporizadorBurbujas(), c.temporizador) << c.nombre << " " << c.posicion.x;
    }
}

// ---- The animation request record ----------------------------------------------------------------

TEST_F(PeatonTest, TheRequestRecordSendsOnlyWhatChanged)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    PeticionAnimacion& p = m.GetPeticion();
    p.Aplica();
    Olvida(b);
    p.PonBase(7);
    p.PonCapa2(3);
    p.Aplica();
    p.Aplica();  // the same codes again in the tick
    EXPECT_EQ(Pedidas(b), (Lista{"capa3 3", "capa4 7"}));
    Olvida(b);
    p.PonBase(0);  // 0 goes out only as a clear request, once
    p.Aplica();
    p.Aplica();
    EXPECT_EQ(Pedidas(b), (Lista{"capa4 0"}));
    Olvida(b);
    p.PideUnaVez(ANIM_EXPLOSION_0);
    p.PonGiro(5, 100);
    p.Aplica();
    p.Aplica();  // the one-shot went; the turn is sent while it is asked for
    EXPECT_EQ(Pedidas(b), (Lista{"una " + std::to_string(ANIM_EXPLOSION_0), "giro 5", "giro 5"}));
    Olvida(b);
    p.CancelaUnaVez();
    p.PonGiro(0, 0);
    p.Aplica();
    EXPECT_EQ(Pedidas(b), (Lista{"giro 0", "quita"}));
    EXPECT_EQ(p.GetUltimaUnaVez(), -1);
    // A cancel in the same tick as a new one-shot loses to it.
    Olvida(b);
    p.CancelaUnaVez();
    p.PideUnaVez(ANIM_MUERTO);
    p.Aplica();
    EXPECT_EQ(Pedidas(b), (Lista{"una " + std::to_string(ANIM_MUERTO)}));
}

TEST_F(PeatonTest, TheActiveDummyGetsEveryRequestItsOwnerGets)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    PeticionAnimacion& p = m.GetPeticion();
    AnimadorAnotado animadorDummy;
    Dummy dummy;
    dummy.animador = &animadorDummy;
    b.SetDummy(&dummy);
    p.Aplica();
    Olvida(b);
    // Inactive: only the owner's animator hears of it.
    p.PonBase(4);
    p.PonGiro(2, 90);
    p.Aplica();
    EXPECT_EQ(Pedidas(b), (Lista{"giro 2", "capa4 4"}));
    EXPECT_TRUE(animadorDummy.pedidas.empty());
    Olvida(b);
    dummy.flags = FL_DUMMY_ACTIVO;
    p.PonCapa2(6);
    p.PideUnaVez(ANIM_MUERTO);
    p.Aplica();
    const Lista esperadas{"una " + std::to_string(ANIM_MUERTO), "giro 2", "capa3 6"};
    EXPECT_EQ(Pedidas(b), esperadas);
    EXPECT_EQ(animadorDummy.pedidas, esperadas);
    Olvida(b);
    animadorDummy.pedidas.clear();
    p.CancelaUnaVez();
    p.PonGiro(0, 0);
    p.PonCapa2(0);
    p.Aplica();
    const Lista quitadas{"giro 0", "capa3 0", "quita"};
    EXPECT_EQ(Pedidas(b), quitadas);
    EXPECT_EQ(animadorDummy.pedidas, quitadas);
    b.SetDummy(nullptr);
    dummy.animador = nullptr;
}

// ---- Queries -----------------------------------------------------------------------------------

TEST_F(PeatonTest, OrientedMeansWithin30DegreesOfTheTarget)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    m.SetAnguloDestino(0x40000000u);
    struct Caso {
        uint32_t rumbo;
        bool orientado;
    };
    const Caso casos[] = {
        {0x40000000u, true},
        {0x40000000u + 29 * GRADO_BINARIO, true},
        {0x40000000u - 29 * GRADO_BINARIO, true},
        {0x40000000u + 30 * GRADO_BINARIO, false},
        {0xC0000000u, false},  // exactly opposite
    };
    for (const Caso& c : casos) {
        b.SetAngulo(c.rumbo);
        EXPECT_EQ(m.IsOrientado(), c.orientado) << c.rumbo;
    }
    m.SetBloqueo(true);
    EXPECT_TRUE(m.IsBloqueado());
    m.SetBloqueo(false);
    EXPECT_FALSE(m.IsBloqueado());
}

TEST_F(PeatonTest, TheRowQueriesReadTheCurrentState)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    const std::set<int32_t> quietos = {0,  1,   11,  14,  17,  20,  24,  25,  52,  72,  85,
                                       86, 101, 108, 131, 140, 141, 142, 143, 149, 171, 181};
    const std::set<int32_t> avanzando = {37, 38, 44, 45};
    const std::set<int32_t> fachada = {153, 154, 155, 167};
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e) {
        ASSERT_TRUE(m.SetEstado(e));
        EXPECT_EQ(m.IsMoviendose(), quietos.count(e) == 0) << e;
        EXPECT_EQ(m.IsAvanzando(), avanzando.count(e) != 0) << e;
        EXPECT_EQ(m.IsPegandoseAFachada(), fachada.count(e) != 0) << e;
        EXPECT_EQ(m.IsSinSuelo(), (TablaEstadosPeaton[e].flags & 0x008) != 0) << e;
        EXPECT_EQ(m.IsInterrumpible(), (TablaEstadosPeaton[e].flags & 0x100) == 0) << e;
        EXPECT_EQ(m.IsPuedeSerInterrumpido(), (TablaEstadosPeaton[e].flags & 0x040) != 0) << e;
        // A state without handler clears the handler bit, one with a handler sets it.
        EXPECT_EQ((m.GetFlags() & PEATON_CON_PASO) != 0, TablaEstadosPeaton[e].tieneManejador) << e;
    }
    EXPECT_FALSE(m.SetEstado(182));
    EXPECT_EQ(m.GetEstadoPeaton(), NUM_ESTADOS_PEATON - 1);
    // Flag 0x004 answers free whatever the animator plays.
    m.SetEstado(EP_GIRANDO_HACIA_PUNTO);
    EXPECT_TRUE(m.IsAnimacionLibre());
    b.GetAnimador()->SetAnimacionActual(-1);
    m.SetEstado(EP_NORMAL);
    EXPECT_TRUE(m.IsAnimacionLibre());
    b.GetAnimador()->SetAnimacionActual(ANIM_MUERTO);
    EXPECT_FALSE(m.IsAnimacionLibre());
}

TEST_F(PeatonTest, EnteringARowKeepsTheActivityOnlyWhereTheRowSaysSo)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    for (const int32_t mantiene : {EP_NORMAL, EP_GIRANDO, EP_FINALIZANDO, EP_PAUSADO, EP_INTERRUMPIDO}) {
        m.SetEstado(EP_FACHADA_QUIETO);
        m.SetEstado(mantiene);
        EXPECT_EQ(m.GetActividad(), ACT_FACHADA) << mantiene;
    }
    m.SetEstado(EP_BUCEANDO);
    EXPECT_EQ(m.GetActividad(), ACT_BUCEO);
    EXPECT_TRUE(m.IsNoEnElAire());
    m.SetEstado(EP_CAYENDO);
    EXPECT_FALSE(m.IsNoEnElAire());
}

// ---- Ends of a movement ------------------------------------------------------------------------

TEST_F(PeatonTest, AStopInAFallThatMustNotBeCutOnlyRaisesThePendingEnd)
{
    Bicho& b = Soldado({});
    const std::set<int32_t> diferidos = {99, 100, 109, 133, 134, 135, 136, 138};
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e) {
        MotorPeaton& otro = Motor(&b);
        otro.SetEstado(e);
        otro.FinalizaMovimientoSiPuede();
        if (diferidos.count(e)) {
            EXPECT_TRUE(otro.IsFinPendiente()) << e;
            EXPECT_EQ(otro.GetEstadoPeaton(), e);
            EXPECT_EQ(otro.GetEstadoMotor(), MOV_PARADO) << e;
        } else {
            EXPECT_FALSE(otro.IsFinPendiente()) << e;
            EXPECT_EQ(otro.GetEstadoMotor(), MOV_BLOQUEADO) << e;
        }
    }
}

TEST_F(PeatonTest, AnAbortOnACableLeavesTheCharacterHangingElsewhereInterrupted)
{
    Bicho& b = Soldado({});
    const std::set<int32_t> cable = {99, 100, 174, 175};
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e) {
        MotorPeaton& m = Motor(&b);
        m.SetEstado(e);
        m.FinalizaMovimiento();
        EXPECT_EQ(m.GetEstadoPeaton(), cable.count(e) ? EP_BARRA_QUIETO : EP_INTERRUMPIDO) << e;
        EXPECT_EQ(m.GetEstadoMotor(), MOV_BLOQUEADO) << e;
        if (cable.count(e)) EXPECT_EQ(m.GetActividad(), ACT_BARRA) << e;
        EXPECT_EQ(m.GetFlags() & PEATON_CON_PASO, 0u) << e;
    }
    // The refusal cancels the one-shot unless the character is helpless.
    MotorPeaton& m = Motor(&b);
    m.GetPeticion().PideUnaVez(ANIM_MUERTO);
    m.FinalizaMovimiento();
    EXPECT_TRUE(m.GetPeticion().IsCancelaUnaVez());
    MotorPeaton& indefenso = Motor(&b);
    indefenso.SetInmovilizado(true);
    indefenso.GetPeticion().PideUnaVez(ANIM_MUERTO);
    indefenso.FinalizaMovimiento();
    EXPECT_FALSE(indefenso.GetPeticion().IsCancelaUnaVez());
    EXPECT_TRUE(indefenso.GetPeticion().IsUnaVezPendiente());
}

// ---- Entries -----------------------------------------------------------------------------------

TEST_F(PeatonTest, TheMotorsAnimationRequestSetsTheCountAsAsked)
{
    Bicho& b = Soldado({"MUERTO"});
    struct Caso {
        int32_t cuenta;
        bool conAnimador;
        bool inmovilizado;
        int32_t esperada;
        bool pedida;
    };
    const Caso casos[] = {
        {5, true, false, 5, true},   {0, true, false, 7, true}, {-1, true, false, 11, true},
        {-1, false, false, 1, true}, {5, true, true, 5, false},
    };
    for (const Caso& c : casos) {
        Bicho& sinAnimador = *bichos.emplace_back(std::make_unique<Bicho>());
        MotorPeaton& m = Motor(c.conAnimador ? &b : &sinAnimador);
        m.PonAnimacionMotor(ANIM_MUERTO, 7);
        m.GetPeticion().Limpia();
        m.SetInmovilizado(c.inmovilizado);
        m.PonAnimacionMotor(ANIM_MUERTO, c.cuenta);
        EXPECT_EQ(m.GetCuentaAnimacion(), c.esperada) << c.cuenta;
        EXPECT_EQ(m.GetPeticion().GetUnaVez() == ANIM_MUERTO, c.pedida) << c.cuenta;
    }
}

TEST_F(PeatonTest, TheExplosionDeathDependsOnlyOnThePositionAndTheName)
{
    struct Caso {
        const char* nombre;
        Vector3D posicion;
        std::vector<std::string> animaciones;
        int32_t muerte;
    };
    const std::vector<std::string> cuatro = {"EXPLOSION_0", "EXPLOSION_1", "EXPLOSION_2", "EXPLOSION_3"};
    // n = floor(19 z + 13 y + 3 x + 0.5) plus the first letter times 0 + 1 + ... + (length - 1).
    const Caso casos[] = {
        {"A", {0, 0, 0}, cuatro, ANIM_EXPLOSION_0},
        {"A", {1, 0, 0}, cuatro, ANIM_EXPLOSION_3},
        {"A", {2, 0, 0}, cuatro, ANIM_EXPLOSION_2},
        {"A", {3, 0, 0}, cuatro, ANIM_EXPLOSION_1},
        {"Ab", {0, 0, 0}, cuatro, ANIM_EXPLOSION_1},  // 65
        {"Ax", {0, 0, 0}, cuatro, ANIM_EXPLOSION_1},  // the same first letter and length
        {"A", {1, 0, 0}, {"EXPLOSION_0"}, ANIM_EXPLOSION_0},
        {"A", {1, 0, 0}, {"EXPLOSION_0", "EXPLOSION_1"}, ANIM_EXPLOSION_1},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado(c.animaciones, c.nombre, c.posicion);
        MotorPeaton& m = Motor(&b);
        m.Recoloca();
        m.PonMuereExplosion();
        EXPECT_EQ(m.GetAnimacionMuerte(), c.muerte) << c.nombre << " " << c.posicion.x;
        EXPECT_EQ(m.GetEstadoPeaton(), EP_MUERE_EXPLOSION);
        EXPECT_EQ(m.GetCuentaAnimacion(), 12);  // its frames and one
        EXPECT_EQ(m.GetPeticion().GetUnaVez(), c.muerte);
        EXPECT_TRUE(m.IsInmovilizado());
        EXPECT_NE(m.GetFlags() & PEATON_CAIDO, 0u);
        EXPECT_FALSE(m.IsMovimientoLibre());
    }
}

TEST_F(PeatonTest, APrecipiceJumpLastsAtLeastTenTicks)
{
    struct Caso {
        std::vector<std::string> animaciones;
        int32_t terreno;
        int32_t cuenta;
        int32_t animacion;
    };
    const Caso casos[] = {
        {{}, TERRENO_TIERRA, 10, ANIM_SALTAR_PRECIPICIO_TIERRA},
        {{"SALTAR_PRECIPICIO_AGUA"}, TERRENO_AGUA, 11, ANIM_SALTAR_PRECIPICIO_AGUA},
        {{"SALTAR_PRECIPICIO_AGUA"}, TERRENO_TIERRA, 10, ANIM_SALTAR_PRECIPICIO_TIERRA},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado(c.animaciones, "Salta", {0, 0, 50});
        MotorPeaton& m = Motor(&b);
        PoligonoMapa abajo;
        abajo.tipoTerreno = static_cast<uint8_t>(c.terreno);
        m.SetAterrizajeSalto({60, 0, 0}, &abajo);
        m.PonSaltandoPrecipicio();
        EXPECT_EQ(m.GetEstadoPeaton(), EP_SALTANDO_PRECIPICIO);
        EXPECT_EQ(b.GetEstadoFisico(), FST_CAYENDO);
        EXPECT_EQ(m.GetCuentaAnimacion(), c.cuenta);
        EXPECT_EQ(m.GetCuentaSalto(), c.cuenta);
        EXPECT_EQ(m.GetPeticion().GetUnaVez(), c.animacion);
        // Heading 0: the 60 units are covered in count + 1 steps along x.
        EXPECT_NEAR(m.GetPasoSalto().x, 60.0f / float(c.cuenta + 1), 1e-4f);
        EXPECT_NEAR(m.GetPasoSalto().y, 0.0f, 1e-4f);
    }
}

TEST_F(PeatonTest, ADiveWithAnOddCountLastsOneTickMore)
{
    struct Caso {
        std::vector<std::string> animaciones;
        int32_t modoSuelo;
        int32_t estado;
        int32_t cuenta;
    };
    const Caso casos[] = {
        {{"DE_CABEZA"}, SUELO_TIERRA, EP_AGUA_ZAMBULLIDA, 12},  // 11 frames made even
        {{"DE_CABEZA"}, SUELO_TIERRA, EP_AGUA_ZAMBULLIDA_2, 12},
        {{"DE_CABEZA"}, SUELO_TIERRA, EP_AGUA_ZAMBULLIDA_3, 2},  // the plain drop plays no dive
        {{}, SUELO_TIERRA, EP_AGUA_ZAMBULLIDA, 2},
        {{"DE_CABEZA"}, SUELO_AGACHADO, EP_AGUA_ZAMBULLIDA, 60},
        {{}, SUELO_AGACHADO, EP_AGUA_ZAMBULLIDA_3, 20},
    };
    for (const Caso& c : casos) {
        Bicho& b = Soldado(c.animaciones);
        MotorPeaton& m = Motor(&b);
        m.SetModoSuelo(c.modoSuelo);
        if (c.estado == EP_AGUA_ZAMBULLIDA) m.PonZambullida();
        if (c.estado == EP_AGUA_ZAMBULLIDA_2) m.PonZambullida2();
        if (c.estado == EP_AGUA_ZAMBULLIDA_3) m.PonZambullida3();
        EXPECT_EQ(m.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(m.GetCuentaAnimacion(), c.cuenta) << c.estado << " " << c.modoSuelo;
        EXPECT_EQ(m.GetTicksDeslizamiento(), c.cuenta / 2);
        EXPECT_EQ(m.GetModoSuelo(), SUELO_AGUA);
        EXPECT_EQ(b.GetEstadoFisico(), FST_NADANDO);
    }
}

TEST_F(PeatonTest, FallingHelplessDependsOnTheActivity)
{
    struct Caso {
        int32_t estadoPrevio;
        int32_t modoSuelo;
        int32_t dificultad;
        int32_t estado;
        int32_t estadoMotor;
    };
    const Caso casos[] = {
        {EP_CAYENDO, SUELO_TIERRA, 1, EP_MUERTO, MOV_TERMINADO},  // in the air
        {EP_MUERE_SITIO, SUELO_TIERRA, 1, EP_MUERTO, MOV_TERMINADO},  // already falling wounded
        {EP_ANDANDO_A_PUNTO, SUELO_TIERRA, 1, EP_CADAVER_CAYENDO, MOV_PARADO},
        {EP_ANDANDO_A_PUNTO, SUELO_AGUA, 1, EP_MUERTO_AGUA, MOV_PARADO},
        {EP_ANDANDO_A_PUNTO, SUELO_AGUA, 0, EP_CADAVER_CAYENDO, MOV_PARADO},  // the easiest level
        {EP_PEGADO_PARED, SUELO_TIERRA, 1, EP_CADAVER_CAYENDO, MOV_PARADO},
    };
    for (const Caso& c : casos) {
        PonFuncionDificultad(nullptr);
        static int32_t s_dificultad;
        s_dificultad = c.dificultad;
        PonFuncionDificultad([] { return s_dificultad; });
        Bicho& b = Soldado({});
        MotorPeaton& m = Motor(&b);
        m.SetEstado(c.estadoPrevio);
        m.SetModoSuelo(c.modoSuelo);
        m.CaeIndefenso();
        EXPECT_EQ(m.GetEstadoPeaton(), c.estado) << c.estadoPrevio;
        EXPECT_EQ(m.GetEstadoMotor(), c.estadoMotor) << c.estadoPrevio;
        EXPECT_TRUE(m.IsInmovilizado()) << c.estadoPrevio;
        EXPECT_FALSE(m.IsMovimientoLibre()) << c.estadoPrevio;
    }
    PonFuncionDificultad(nullptr);
}

// ---- The death services' answers -------------------------------------------------------------

TEST_F(PeatonTest, TheDeathServicesAskThePedestrianMotor)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    ServiciosMuerteJuego muerte;
    EXPECT_FALSE(muerte.MotorAdmiteAnimacionHerido(&b)) << "no motor";
    b.SetMotor(&m);
    // A wound animation plays over a state that leaves the body's animation free (no 0x100).
    m.SetEstado(EP_ANDANDO_A_PUNTO);
    EXPECT_TRUE(muerte.MotorAdmiteAnimacionHerido(&b));
    m.SetEstado(EP_SALTANDO_BARANDA);
    EXPECT_FALSE(muerte.MotorAdmiteAnimacionHerido(&b));
    // A revived character rests again.
    m.PonMuereSitio();
    muerte.RestauraEstadoFisico(&b);
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetFlags() & PEATON_CON_PASO, 0u);
    b.SetMotor(nullptr);
}

// ---- Step mechanics ------------------------------------------------------------------------------

TEST_F(PeatonTest, StartWalkTurnsPickTheColumnByTheSizeOfTheTurn)
{
    Bicho& b = Soldado({"COMIENZA_ANDAR_GIRO_180_IZQ", "COMIENZA_ANDAR_GIRO_90_IZQ", "COMIENZA_ANDAR_GIRO_180_DRH",
                        "COMIENZA_ANDAR_GIRO_90_DRH"});
    b.SetEstadoFisico(FST_ANDANDO);
    MotorPeaton& m = Motor(&b);
    m.Recoloca();
    m.IniciaCambioPostura(FST_ANDANDO);
    ASSERT_TRUE(m.GetCapacidades() & CAP_COMIENZA_ANDAR_GIRO);
    struct Caso {
        uint32_t variacion;
        uint32_t giro;
        int32_t codigoGiro;  // 0: no turn animation
        int32_t capa3;
        int32_t base;  // the idle asked for instead, 0 when none
    };
    const uint32_t g110 = 1312351118;
    const Caso casos[] = {
        {0, 0x80000000u, 6, 0, 0},  // exactly opposite counts as the largest turn
        {0, g110 + 1, 6, 0, 0},
        {0, g110, 5, 0, 0},  // exactly 110 degrees is the smaller turn
        {0, 0x20000001u, 5, 0, 0},
        {0, 0x20000000u, 0, 0, 1},  // exactly 45 degrees: no turn at all, the idle
        {0, uint32_t(-int32_t(g110 + 1)), 6, 0, 0},  // to the other side
        {2, g110 + 1, 8, 0, 0},
        // A variation without turn animations turns with its walk.
        {4, g110 + 1, 0, 61, 0},
    };
    for (const Caso& c : casos) {
        b.SetAngulo(0x10000000u);
        m.SetTipoMarcha(c.variacion);
        m.GetPeticion().Limpia();
        m.PideGiroAlAndar(0x10000000u + c.giro);
        EXPECT_EQ(m.GetPeticion().GetGiro(), c.codigoGiro) << c.variacion << " " << c.giro;
        EXPECT_EQ(m.GetPeticion().GetCapa2(), c.capa3) << c.variacion << " " << c.giro;
        EXPECT_EQ(m.GetPeticion().GetBase(), c.base) << c.variacion << " " << c.giro;
        EXPECT_EQ(m.IsGiroAnimado(), c.base == 0) << c.variacion << " " << c.giro;
    }
    // Without the animations the character only stands.
    Bicho& otro = Soldado({});
    MotorPeaton& sin = Motor(&otro);
    sin.Recoloca();
    sin.SetModoSuelo(SUELO_TIERRA);
    sin.GetPeticion().Limpia();
    sin.PideGiroAlAndar(0x80000000u);
    EXPECT_EQ(sin.GetPeticion().GetGiro(), 0);
    EXPECT_EQ(sin.GetPeticion().GetBase(), 1);
}

TEST_F(PeatonTest, TheHeadingStepsAtTheTurnRateAndStopsOnTheTarget)
{
    Bicho& b = Soldado({});
    MotorPeaton& m = Motor(&b);
    m.SetVelocidadAngular(15 * GRADO_BINARIO);
    struct Caso {
        uint32_t objetivo;
        uint32_t angulo;
        int32_t paso;
    };
    const Caso casos[] = {
        {0, 0, 0},
        {10 * GRADO_BINARIO, 10 * GRADO_BINARIO, int32_t(10 * GRADO_BINARIO)},
        {40 * GRADO_BINARIO, 15 * GRADO_BINARIO, int32_t(15 * GRADO_BINARIO)},
        {uint32_t(-int32_t(40 * GRADO_BINARIO)), uint32_t(-int32_t(15 * GRADO_BINARIO)), -int32_t(15 * GRADO_BINARIO)},
        {uint32_t(-int32_t(GRADO_BINARIO)), uint32_t(-int32_t(GRADO_BINARIO)), -int32_t(GRADO_BINARIO)},
    };
    for (const Caso& c : casos) {
        b.SetAngulo(0);
        Desplazamiento paso;
        m.CalculaPasoGiro(c.objetivo, paso);
        EXPECT_EQ(paso.angulo, c.angulo) << c.objetivo;
        EXPECT_EQ(paso.pasoAngulo, c.paso) << c.objetivo;
    }
}

TEST_F(PeatonTest, ARefusedStepCommitsNothing)
{
    Bicho& b = Soldado({});
    b.SetEstadoFisico(FST_ANDANDO);
    PoligonoMapa seco;
    seco.flags = POLIGONO_TRANSITABLE;
    PoligonoMapa agua;
    agua.flags = POLIGONO_TRANSITABLE;
    agua.tipoTerreno = TERRENO_AGUA;
    b.SetPoligono(&seco);
    MotorPeaton& m = Motor(&b);
    m.Recoloca();
    m.IniciaCambioPostura(FST_ANDANDO);
    b.SetAngulo(0);
    Desplazamiento paso;
    paso.destino = {110, 200, 0};
    paso.poligono = &agua;
    paso.dx = 10;
    m.CalculaPasoGiro(40 * GRADO_BINARIO, paso);
    EXPECT_FALSE(m.DaPaso(paso));
    EXPECT_EQ(b.GetPosicion().x, 100.0f);
    EXPECT_EQ(b.GetPoligono(), &seco);
    EXPECT_EQ(b.GetAngulo(), 0u);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_BLOQUEADO);
    // On dry floor the heading and the step are both committed.
    paso.poligono = &seco;
    b.PonPosicion({100, 200, 3});
    EXPECT_TRUE(m.DaPaso(paso));
    EXPECT_EQ(b.GetPosicion().x, 110.0f);
    EXPECT_EQ(b.GetPoligono(), &seco);
    EXPECT_EQ(b.GetAngulo(), m.GetVelocidadGiro());
    EXPECT_FLOAT_EQ(m.GetVectorVelocidad()->x, 10.0f);
    EXPECT_FLOAT_EQ(m.GetAlturaPrevia(), 3.0f);
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
}

}  // namespace

// ---- The body's look each tick -------------------------------------------------------------------

TEST_F(PeatonTest, TheLookKeepsTheMovingLayerOfTheGaitAndTheRunningEffect)
{
    Bicho& b = Soldado({});
    b.SetEstadoFisico(FST_ANDANDO);
    MotorPeaton& m = Motor(&b);
    m.Recoloca();
    m.IniciaCambioPostura(FST_ANDANDO);
    struct Caso {
        uint32_t variacion;
        bool corriendo;
        int32_t capa3;
    };
    for (const Caso c : {Caso{0, false, 1}, Caso{0, true, 22}, Caso{1, false, 3}, Caso{1, true, 23}}) {
        SCOPED_TRACE(testing::Message() << c.variacion << (c.corriendo ? " running" : " walking"));
        m.SetTipoMarcha(c.variacion);
        m.SetCorriendo(c.corriendo);
        m.GetPeticion().Limpia();
        m.ActualizaVisualModo();
        EXPECT_EQ(m.GetPeticion().GetCapa2(), 0) << "nothing moving, nothing asked";
        m.GetPeticion().PonCapa2(99);
        m.ActualizaVisualModo();
        EXPECT_EQ(m.GetPeticion().GetCapa2(), c.capa3);
        EXPECT_EQ(b.GetAnimador()->IsEfectoCarrera(), c.corriendo);
    }
}

TEST_F(PeatonTest, ARunningTurnNearTheTargetLeansTheBody)
{
    Bicho& b = Soldado({"CORRER_GIRO_IZQ", "CORRER_GIRO_DRH"});
    b.SetEstadoFisico(FST_ANDANDO);
    MotorPeaton& m = Motor(&b);
    m.Recoloca();
    m.IniciaCambioPostura(FST_ANDANDO);
    ASSERT_TRUE(m.IsConGiroCarrera());
    ASSERT_TRUE(m.GetCapacidades() & CAP_CORRER_GIRO);
    ASSERT_TRUE(m.SetEstado(EP_ANDANDO_POR_PASO));
    m.SetCorriendo(true);
    m.SetVelocidad(5.0f);
    m.SetFlagRuta(1);
    // 40 units away at 5 a tick: more than 7 ticks, no turn yet.
    m.SetPuntoObjetivo({140, 200, 0});
    m.PideAnimacionCorrer();
    EXPECT_FALSE(m.IsGiroCercano());
    EXPECT_EQ(m.GetPeticion().GetCapa2(), 22);
    // 30 away: within 7 ticks, the lean starts toward the turn's side.
    m.SetPuntoObjetivo({130, 200, 0});
    m.PideAnimacionCorrer();
    EXPECT_TRUE(m.IsGiroCercano());
    m.ActualizaVisualModo();
    EXPECT_FLOAT_EQ(m.GetInclinacion(), -0.2f);
    EXPECT_EQ(m.GetPeticion().GetCapa2(), 26);
    EXPECT_FLOAT_EQ(b.GetAnimador()->GetPesoInclinacion(), 0.8f);
    // Without a route turn the lean goes back to 0.
    m.SetFlagRuta(0);
    m.ActualizaVisualModo();
    EXPECT_FLOAT_EQ(m.GetInclinacion(), -0.4f) << "the target drops to 0 after this tick's step";
    m.ActualizaVisualModo();
    EXPECT_FLOAT_EQ(m.GetInclinacion(), -0.2f);
    EXPECT_EQ(m.GetPeticion().GetCapa2(), 26);
    m.ActualizaVisualModo();
    EXPECT_EQ(m.GetInclinacion(), 0.0f) << "snapped, not left a hair off 0";
}

TEST_F(PeatonTest, AStillDiverWithEquipmentFloatsOnItsIdle)
{
    Bicho& b = Soldado({});
    b.SetEstadoFisico(FST_ANDANDO);
    MotorPeaton& m = Motor(&b);
    m.Recoloca();
    for (const int32_t equipo : {0, 1}) {
        SCOPED_TRACE(equipo);
        m.SetTipoBuceo(equipo);
        ASSERT_TRUE(m.SetEstado(EP_BUCEANDO));
        ASSERT_EQ(m.GetActividad(), ACT_BUCEO);
        m.GetPeticion().Limpia();
        m.ActualizaVisualModo();
        EXPECT_EQ(m.GetPeticion().GetBase(), equipo == 1 ? 9 : 0);
        EXPECT_EQ(m.GetPeticion().GetCapa2(), 0);
        EXPECT_FALSE(b.GetAnimador()->IsEfectoCarrera());
    }
}

TEST_F(PeatonTest, AStoppedSwimmerFloatsOnlyWithTheSwimmingIdlePair)
{
    struct Caso {
        std::vector<std::string> animaciones;
        int32_t capa3;  // the swimming code last applied
        bool flota;
    };
    const Caso casos[] = {
        {{"QUIETO_NADAR", "NADAR_A_QUIETO_NADAR"}, 42, true},
        {{"QUIETO_NADAR", "NADAR_A_QUIETO_NADAR"}, 41, true},
        {{"QUIETO_NADAR", "NADAR_A_QUIETO_NADAR"}, 22, false},  // running, not swimming
        {{"QUIETO_NADAR"}, 42, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.animaciones.size() << " " << c.capa3);
        Bicho& b = Soldado(c.animaciones);
        b.SetEstadoFisico(FST_ANDANDO);
        MotorPeaton& m = Motor(&b);
        m.Recoloca();
        m.IniciaCambioPostura(FST_ANDANDO);
        m.GetPeticion().PonCapa2(c.capa3);
        m.GetPeticion().Aplica();
        m.GetPeticion().Limpia();
        EXPECT_TRUE(m.TerminaActividad());
        EXPECT_EQ(m.GetPeticion().GetUnaVez() == ANIM_NADAR_A_QUIETO_NADAR, c.flota);
    }
}
