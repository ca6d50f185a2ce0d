// The searchlight in a small world of one named scene with a floor, with the game's lights: what
// it reads, its route ordered into a chain, the spot's run with its speed profile and its turns,
// the chase of a target and the way back, its events, and a save taken in the middle of a chase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "../Mundo/EscenasNombradas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/LucesJuego.h"
#include "Juego/Percepcion/MundoVista.h"
#include "data/FicheroDatos.h"

namespace {

// Three nodes on a line at the floor's height, the second edge written from its far end so that
// the chain turns it round.
const char* const kRutaRecta = R"(
    .KEYS [ .ESCENARIO TORRE .ARISTA_INICIAL 11 .LAMBDA_INICIAL 0.75
            .NODOS ( [ .ID 1 .POS ( 0 0 5 ) ] [ .ID 2 .POS ( 100 0 5 ) ] [ .ID 3 .POS ( 200 0 5 ) ] )
            .ARISTAS ( [ .ID 10 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ]
                       [ .ID 11 .NODO0 3 .NODO1 2 .R1 ( -100 0 ) .R4 ( -100 0 ) ] ) ])";

class Foco : public ::testing::Test {
protected:
    Foco() : escenas({{"TORRE", std::vector<float>{-500.0f, -500.0f, 500.0f, 500.0f, 5.0f}}})
    {
        PonCaraLuces(&cara);
        bicho.SetNombre("Foco");
        bicho.SetEscenario(0);
        bicho.PonPosicion({100.0f, -100.0f, 5.0f});
        bicho.SetBandoActual(BANDO_ALEMAN);
        espia.SetNombre("Espia");
        espia.SetEscenario(0);
    }
    ~Foco() override
    {
        bicho.PonCompor(nullptr);
        PonConsultaInvisibles(nullptr);
        PonCaraLuces(nullptr);
    }
    // A searchlight of that node text, bound and started; its result.
    int32_t Crea(const std::string& texto)
    {
        compor = new ComporBombillaMovil;
        bicho.PonCompor(compor);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(("[ " + texto + " ]").c_str(), nullptr) != 0) return -1;
        if (compor->Inicializa(fichero.GetRaiz()) != 0) return 1;
        if (compor->SetDueno(&bicho) != 0) return 2;
        compor->avanceIrA = 2.0f;
        compor->avanceSiguiendo = 1.5f;
        compor->avanceVolviendo = 1.0f;
        compor->PostActualiza();
        return 0;
    }
    // One world tick: the light's lists emptied, the spy lit when the spot is on him, the behaviour.
    void Tick()
    {
        Luz* luz = compor->luz;
        luz->VaciaListas();
        const Vector3D& m = luz->GetPuntoMira();
        if (std::hypot(m.x - espia.GetPosicion().x, m.y - espia.GetPosicion().y) < 10.0f) luz->AnadeIluminado(&espia);
        compor->Actualiza();
    }
    const Vector3D& Mira() const { return compor->luz->GetPuntoMira(); }

    prueba_mundo::EscenasNombradas escenas;
    CaraLucesJuego cara;
    Bicho bicho, espia;
    ComporBombillaMovil* compor = nullptr;
};

TEST_F(Foco, WhatItNeedsToStart)
{
    struct Caso {
        const char* nombre;
        std::string texto;
        int32_t resultado;
        bool conRuta;
    };
    const std::string velocidades = ".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 ";
    const Caso casos[] = {
        {"the whole route", velocidades + kRutaRecta, 0, true},
        {"no speed", std::string(".VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 ") + kRutaRecta, 1, false},
        {"no vertical speed", std::string(".VELOCIDAD 4 .NUM_TICKS_FRENADA 10 ") + kRutaRecta, 1, false},
        {"no braking ticks", std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 ") + kRutaRecta, 1, false},
        {"no route node", velocidades, 1, false},
        {"an edge naming a missing node",
         velocidades + ".KEYS [ .ESCENARIO TORRE .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] ) "
                       ".ARISTAS ( [ .ID 1 .NODO0 1 .NODO1 9 ] ) ]",
         1, false},
        // These succeed without a route: the spot stays where the light points.
        {"an unknown scene", velocidades + ".KEYS [ .ESCENARIO NINGUNA .NODOS ( [ .ID 1 ] ) .ARISTAS ( ) ]", 0, false},
        {"braking ticks of 0", std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 0 ") + kRutaRecta, 0,
         false},
        {"a closed loop",
         velocidades + ".KEYS [ .ESCENARIO TORRE .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 9 0 0 ) ] ) "
                       ".ARISTAS ( [ .ID 1 .NODO0 1 .NODO1 2 ] [ .ID 2 .NODO0 2 .NODO1 1 ] ) ]",
         0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(Crea(c.texto), c.resultado);
        EXPECT_EQ(compor->IsInicializado(), c.resultado == 0);
        if (c.resultado != 0) continue;
        EXPECT_EQ(compor->estado, c.conRuta ? ComporBombillaMovil::EN_RUTA : ComporBombillaMovil::SIN_EMPEZAR);
        EXPECT_EQ(compor->cadena.empty(), !c.conRuta);
        compor->Actualiza();
        EXPECT_EQ(compor->estado, c.conRuta ? ComporBombillaMovil::EN_RUTA : ComporBombillaMovil::SIN_EMPEZAR);
    }
}

TEST_F(Foco, TheChainTurnsEdgesRoundAndStartsOnTheStartingEdge)
{
    ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 .RADIO_LUZ 40 ") + kRutaRecta), 0);
    ASSERT_EQ(compor->cadena.size(), 2u);
    const AristaBombillaMovil& b = compor->cadena[1];
    EXPECT_EQ(b.id, 11);
    EXPECT_EQ(b.idNodos[0], 2);
    EXPECT_EQ(b.idNodos[1], 3);
    EXPECT_FLOAT_EQ(b.r1[0], 100.0f);
    EXPECT_FLOAT_EQ(b.r4[0], 100.0f);
    // The starting edge was turned round: its position and direction turn with it.
    EXPECT_FLOAT_EQ(compor->lambdaInicial, 0.25f);
    EXPECT_EQ(compor->sentidoInicial, 0);
    EXPECT_EQ(compor->tramo, 1);
    EXPECT_EQ(compor->adelante, 0);
    EXPECT_FLOAT_EQ(compor->parametro, 0.75f);
    EXPECT_NEAR(compor->puntoRuta.x, 125.0f, 0.01f);
    EXPECT_FLOAT_EQ(compor->puntoRuta.z, 5.0f) << "the floor under the point";
    EXPECT_NEAR(compor->longitudRuta, 200.0f, 0.01f);
    // Braking distance 4 * 11 / 2 = 22 from either end.
    EXPECT_EQ(compor->marcas[0].arista, 10);
    EXPECT_NEAR(compor->marcas[0].posicion, 0.22f, 0.002f);
    EXPECT_EQ(compor->marcas[1].arista, 11);
    EXPECT_NEAR(compor->marcas[1].posicion, 0.78f, 0.002f);
    EXPECT_TRUE(compor->luz->IsEncendida());
    EXPECT_FLOAT_EQ(compor->luz->GetRadio(), 40.0f);
    EXPECT_NE(bicho.GetEstado(PALABRA_COMPOR_1) & 0x2u, 0u);
    // The head turns to the spot.
    compor->Actualiza();
    EXPECT_NEAR(double(int32_t(bicho.GetAngulo())) * 180.0 / 2147483648.0,
                std::atan2(100.0, Mira().x - 100.0) * 180.0 / 3.14159265358979323846, 0.01);
}

// Along the chain and back: with ping-pong the spot turns at each end; without it, it jumps from
// the last point to the first. Each run speeds up after an end, cruises and brakes before the next.
TEST_F(Foco, TwoEdgesWithAndWithoutPingPong)
{
    for (const char* pingPong : {"", ".PINGPONG 0 "}) {
        SCOPED_TRACE(pingPong);
        const bool ida = pingPong[0] == '\0';
        ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 .KEYS [ .ESCENARIO TORRE "
                                   ".NODOS ( [ .ID 1 .POS ( 0 0 5 ) ] [ .ID 2 .POS ( 100 0 5 ) ] "
                                   "[ .ID 3 .POS ( 200 0 5 ) ] ) .ARISTAS ( [ .ID 10 .NODO0 1 .NODO1 2 "
                                   ".R1 ( 100 0 ) .R4 ( 100 0 ) ] [ .ID 11 .NODO0 2 .NODO1 3 .R1 ( 100 0 ) "
                                   ".R4 ( 100 0 ) ] ) ] ") +
                       pingPong),
                  0);
        EXPECT_EQ(compor->modoVelocidad, ComporBombillaMovil::ACELERANDO);
        std::vector<int32_t> modos{compor->modoVelocidad};
        int32_t vueltas = 0, saltos = 0;
        float antes = compor->puntoRuta.x, paso = 0.0f;
        for (int32_t t = 0; t < 400; ++t) {
            compor->Actualiza();
            const float x = compor->puntoRuta.x;
            ASSERT_GE(x, -0.01f);
            ASSERT_LE(x, 200.01f);
            if (x - antes > 100.0f || antes - x > 100.0f) {
                ++saltos;
            } else if (t > 0 && (x - antes) * paso < 0.0f) {
                ++vueltas;
            }
            if (std::fabs(x - antes) < 100.0f && x != antes) paso = x - antes;
            antes = x;
            if (modos.back() != compor->modoVelocidad) modos.push_back(compor->modoVelocidad);
            ASSERT_LE(compor->velocidad, 4.0f);
            ASSERT_GE(compor->velocidad, 1.0f);
        }
        EXPECT_EQ(saltos > 0, !ida);
        EXPECT_EQ(vueltas > 0, ida);
        ASSERT_GE(modos.size(), 4u);
        EXPECT_EQ(std::vector<int32_t>(modos.begin(), modos.begin() + 4),
                  (std::vector<int32_t>{ComporBombillaMovil::ACELERANDO, ComporBombillaMovil::CRUCERO,
                                        ComporBombillaMovil::FRENANDO, ComporBombillaMovil::ACELERANDO}));
    }
}

TEST_F(Foco, AShortRouteBrakesFromTheMiddle)
{
    ASSERT_EQ(Crea(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 .KEYS [ .ESCENARIO TORRE "
                   ".NODOS ( [ .ID 1 .POS ( 0 0 5 ) ] [ .ID 2 .POS ( 30 0 5 ) ] ) "
                   ".ARISTAS ( [ .ID 4 .NODO0 1 .NODO1 2 .R1 ( 30 0 ) .R4 ( 30 0 ) ] ) ]"),
              0);
    // 22 is more than half of 30: the braking distance is 14, both marks near the middle.
    EXPECT_NEAR(compor->marcas[0].posicion, 14.0f / 30.0f, 0.002f);
    EXPECT_NEAR(compor->marcas[1].posicion, 16.0f / 30.0f, 0.002f);
    float frenaEn = -1.0f;
    for (int32_t t = 0; t < 30 && frenaEn < 0.0f; ++t) {
        compor->Actualiza();
        if (compor->modoVelocidad == ComporBombillaMovil::FRENANDO) frenaEn = compor->puntoRuta.x;
    }
    EXPECT_GE(frenaEn, 15.0f);
    EXPECT_LE(frenaEn, 22.0f);
}

// The soldier's target: the spot goes to it, follows it, drops it beyond 64, waits 50 ticks and
// comes back to the route, which it then runs on from where it left it.
TEST_F(Foco, ATargetBeyond64IsDroppedAndAfter50TicksTheSpotReturns)
{
    ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 ") + kRutaRecta), 0);
    espia.PonPosicion({125.0f, 40.0f, 5.0f});
    ReferenciaObjetivo r;
    r.SetBicho(&espia);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    Tick();
    EXPECT_EQ(compor->estado, ComporBombillaMovil::HACIA_OBJETIVO);
    const Vector3D ruta = compor->puntoRuta;
    int32_t t = 0;
    for (; t < 100 && compor->estado == ComporBombillaMovil::HACIA_OBJETIVO; ++t) Tick();
    EXPECT_EQ(compor->estado, ComporBombillaMovil::SIGUIENDO);
    EXPECT_GT(t, 10) << "two units a tick";
    // The spy walks off a little: followed.
    espia.PonPosicion({135.0f, 40.0f, 5.0f});
    for (int32_t k = 0; k < 10; ++k) Tick();
    EXPECT_EQ(compor->estado, ComporBombillaMovil::SIGUIENDO);
    EXPECT_FALSE(compor->objetivo.IsVacia());
    // He runs: beyond 64 he is dropped, the spot waits 50 ticks, then returns at one unit a tick.
    espia.PonPosicion({135.0f, 140.0f, 5.0f});
    Tick();
    EXPECT_TRUE(compor->objetivo.IsVacia());
    int32_t esperando = 0;
    for (int32_t k = 0; k < 60; ++k) {
        Tick();
        esperando += compor->estado == ComporBombillaMovil::ESPERANDO;
    }
    EXPECT_EQ(esperando, 50);
    EXPECT_EQ(compor->estado, ComporBombillaMovil::VOLVIENDO);
    for (t = 0; t < 200 && compor->estado == ComporBombillaMovil::VOLVIENDO; ++t) Tick();
    EXPECT_EQ(compor->estado, ComporBombillaMovil::EN_RUTA);
    EXPECT_NEAR(Mira().x, ruta.x, 0.01f) << "back where it left the route";
    EXPECT_NEAR(Mira().y, ruta.y, 0.01f);
    Tick();
    EXPECT_NE(compor->puntoRuta.x, ruta.x) << "and on along it";
}

TEST_F(Foco, TargetsAreRefusedWhileTheSquadIsHiddenAndTakenBackBy218)
{
    ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 ") + kRutaRecta), 0);
    ReferenciaObjetivo r;
    r.SetBicho(&espia);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    EXPECT_FALSE(compor->objetivo.IsVacia());
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_SIN_OBJETIVO, nullptr);
    EXPECT_TRUE(compor->objetivo.IsVacia());
    ReferenciaObjetivo vacia;
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &vacia);
    EXPECT_TRUE(compor->objetivo.IsVacia()) << "an empty record clears it";
    PonConsultaInvisibles([] { return true; });
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    EXPECT_TRUE(compor->objetivo.IsVacia());
    // An allied searchlight still takes it.
    bicho.SetBandoActual(BANDO_ALIADO);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    EXPECT_FALSE(compor->objetivo.IsVacia());
}

TEST_F(Foco, SwitchedOffAndOnWithoutActingAndBrokenForGood)
{
    ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 .ROMPIBLE 1 ") + kRutaRecta), 0);
    uint8_t aceptado = 0;
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_APAGA, &aceptado);
    EXPECT_FALSE(compor->luz->IsEncendida());
    EXPECT_EQ(compor->encendida, 0);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_ENCIENDE, &aceptado);
    EXPECT_TRUE(compor->luz->IsEncendida());
    EXPECT_EQ(aceptado, 0) << "a switch is never told a searchlight acted";
    compor->Actualiza();
    EXPECT_EQ(compor->estado, ComporBombillaMovil::EN_RUTA) << "turning it off and on keeps its state";
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_ROMPE, nullptr);
    EXPECT_EQ(compor->rota, 1);
    EXPECT_FALSE(compor->luz->IsEncendida());
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_ENCIENDE, &aceptado);
    EXPECT_FALSE(compor->luz->IsEncendida()) << "broken for good";
    const float x = compor->puntoRuta.x;
    compor->Actualiza();
    EXPECT_NE(compor->puntoRuta.x, x) << "a broken searchlight still runs its route";
}

// The save hook of this world: the searchlight, the spy and the searchlight's light by name.
class GrabaFoco : public MundoGrabaCargaVacio {
public:
    GrabaFoco(Bicho& foco, Bicho& espia) : foco(foco), espia(espia) { PonMundoGrabaCarga(this); }
    ~GrabaFoco() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b == &foco ? "Foco" : b == &espia ? "Espia" : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        const std::string s = n;
        return s == "Foco" ? &foco : s == "Espia" ? &espia : nullptr;
    }
    const char* NombreLuz(const Luz* l) override { return l == luz ? "Foco" : nullptr; }
    Luz* BuscaLuz(const char* n) override { return std::string(n) == "Foco" ? luz : nullptr; }
    Bicho& foco;
    Bicho& espia;
    Luz* luz = nullptr;
};

// A save taken in the middle of a chase, loaded back over the same light as the world restores
// it, goes on exactly as the searchlight that was saved.
TEST_F(Foco, ASaveTakenWhileChasingGoesOnTheSame)
{
    GrabaFoco graba(bicho, espia);
    ASSERT_EQ(Crea(std::string(".VELOCIDAD 4 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 ") + kRutaRecta), 0);
    for (int32_t t = 0; t < 7; ++t) Tick();
    espia.PonPosicion({150.0f, 30.0f, 5.0f});
    ReferenciaObjetivo r;
    r.SetBicho(&espia);
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_OBJETIVO, &r);
    for (int32_t t = 0; t < 5; ++t) Tick();
    ASSERT_EQ(compor->estado, ComporBombillaMovil::HACIA_OBJETIVO);
    graba.luz = compor->luz;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); });
    const Vector3D miraGuardada = Mira();
    std::vector<std::string> original;
    auto anota = [&](std::vector<std::string>& lineas) {
        for (int32_t t = 0; t < 120; ++t) {
            if (t == 60) espia.PonPosicion({150.0f, 130.0f, 5.0f});
            Tick();
            char linea[128];
            std::snprintf(linea, sizeof linea, "%d %d %.3f %.3f %.3f %.3f", compor->estado, compor->modoVelocidad,
                          Mira().x, Mira().y, compor->puntoRuta.x, compor->velocidad);
            lineas.push_back(linea);
        }
    };
    anota(original);
    // The world puts the light back as it was saved; the behaviour loads over it.
    cara.SetDireccion(compor->luz, miraGuardada);
    espia.PonPosicion({150.0f, 30.0f, 5.0f});
    bicho.RecibeEvento(ComporBombillaMovil::EVENTO_SIN_OBJETIVO, nullptr);
    auto* leido = new ComporBombillaMovil;
    compor->luz = nullptr;  // the light is the world's: the new behaviour takes it over
    bicho.PonCompor(leido);
    compor = leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(compor->GetDueno(), &bicho);
    EXPECT_EQ(compor->luz, graba.luz);
    EXPECT_EQ(compor->objetivo.GetBicho(), &espia);
    std::vector<std::string> leidas;
    anota(leidas);
    EXPECT_EQ(leidas, original);
}

}  // namespace
