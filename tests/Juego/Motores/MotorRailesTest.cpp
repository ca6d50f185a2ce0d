// The rail motor on a small track laid over the demo world's outside floor: placing, runs along an
// edge and onto the next one, the refusals, rolling off the rails when immobilised, pausing, and
// its save block, which a load continues from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/MotorRailes.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// Edge 1 runs east 300 units from node 1 to node 2, edge 2 north 300 from node 2 to node 3, edge 3
// from node 4 to node 1.
const char* const kVia = "( [ .ESCENARIO EXTERIOR"
                         "  .NODOS ( [ .ID 1 .POS ( 1500 1900 0 ) ] [ .ID 2 .POS ( 1800 1900 0 ) ]"
                         "           [ .ID 3 .POS ( 1800 2200 0 ) ] [ .ID 4 .POS ( 1500 2200 0 ) ] )"
                         "  .ARISTAS ( [ .TIPO NORMAL .ID 1 .NODO0 1 .NODO1 2 .R1 ( 300 0 ) .R4 ( 300 0 ) ]"
                         "             [ .TIPO NORMAL .ID 2 .NODO0 2 .NODO1 3 .R1 ( 0 300 ) .R4 ( 0 300 ) ]"
                         "             [ .TIPO NORMAL .ID 3 .NODO0 4 .NODO1 1 .R1 ( 0 -300 ) .R4 ( 0 -300 ) ] ) ] )";

class MotorRailesTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        auto& propio = s_escena->GetMundo().Gestores().GetGrafosManiobra();
        auto* banco = new BancoGrafosManiobra;
        banco->Inicializa();
        PonPropio(propio, banco);
        ASSERT_EQ(via.LeeTexto(kVia, nullptr), 0);
        ASSERT_EQ(LeeGrafosManiobra(via.GetRaiz(), *banco), 0);
        grafo = banco->GetGrafoPorIndice(0);
        ASSERT_NE(grafo, nullptr);
        yo.SetCargado(1);
        ASSERT_EQ(Configura(motor, yo), 0);
    }
    void TearDown() override { s_escena->GetMundo().Gestores().GetGrafosManiobra().reset(); }
    int32_t Configura(MotorRailes& m, Bicho& b, const char* texto = "[ .VELANGULARMAX 1 ]")
    {
        definicion = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(definicion->LeeTexto(texto, nullptr), 0);
        return m.Configura(definicion->GetRaiz(), &b);
    }
    AristaManiobras* Arista(int32_t id) { return grafo->BuscaArista(id); }
    // Ticks while the motor runs (bounded); how many.
    int32_t Corre(MotorRailes& m)
    {
        int32_t ticks = 0;
        while (ticks < 1000 && m.GetEstadoMovimiento() == MOV_EN_CURSO) {
            m.InicioTick();
            ++ticks;
        }
        return ticks;
    }

    FicheroDatosTexto via;
    std::unique_ptr<FicheroDatosTexto> definicion;
    GrafoManiobras* grafo = nullptr;
    Bicho yo;
    MotorRailes motor;
};

TEST_F(MotorRailesTest, TheRegistryMakesItAndConfigurationSetsItsKind)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorRailes"));
    ASSERT_NE(dynamic_cast<MotorRailes*>(m.get()), nullptr);
    EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_RAILES);
    EXPECT_EQ(motor.GetTolerancia1(), 15.0f);
    EXPECT_EQ(motor.GetTolerancia2(), 20.0f);
    EXPECT_EQ(motor.GetIdSiguiente(), -1);
    EXPECT_EQ(motor.GetGiroMaximo(), 11930464u);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_PARADO);
    MotorRailes otro;
    EXPECT_EQ(Configura(otro, yo, "[ .VELANGULARMAX 3 .ATROPELLA_SIEMPRE 1 ]"), 0);
    EXPECT_EQ(otro.GetGiroMaximo(), 35791394u);
    EXPECT_TRUE(otro.IsAtropellaSiempre());
    EXPECT_EQ(otro.Configura(nullptr, &yo), 1);
    EXPECT_EQ(otro.Configura(definicion->GetRaiz(), nullptr), 1);
    EXPECT_FALSE(otro.IsConfigurado());
}

TEST_F(MotorRailesTest, PlacingPutsTheVehicleOnTheCurveOrRefuses)
{
    AristaManiobras sinNodos;
    struct Caso {
        const char* nombre;
        AristaManiobras* arista;
        float t;
        int32_t estado;
    };
    for (const Caso& c :
         {Caso{"middle", Arista(1), 0.5f, MOV_TERMINADO}, Caso{"beyond the end", Arista(1), 1.5f, MOV_BLOQUEADO},
          Caso{"before the start", Arista(1), -0.1f, MOV_BLOQUEADO}, Caso{"no nodes", &sinNodos, 0.5f, MOV_BLOQUEADO},
          Caso{"no edge", nullptr, 0.5f, MOV_BLOQUEADO}}) {
        SCOPED_TRACE(c.nombre);
        yo.SetPosicion(Vector3D{0, 0, 0}, nullptr, 0);
        motor.SituaEnArista(c.arista, c.t, 1);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.estado);
    }
    motor.SituaEnArista(Arista(1), 0.5f, 0);
    EXPECT_NEAR(yo.GetPosicion().x, 1650.0f, 1e-3f);
    EXPECT_NEAR(yo.GetPosicion().y, 1900.0f, 1e-3f);
    EXPECT_NE(yo.GetPoligono(), nullptr);
    // Facing against the edge: half a turn from its direction (east).
    EXPECT_EQ(yo.GetAngulo(), 0x80000000u);
    EXPECT_EQ(yo.GetPosicionRail().arista, Arista(1));
    EXPECT_EQ(yo.GetPosicionRail().parametro, 0.5f);
    EXPECT_EQ(yo.GetPosicionRail().sentido, 0);

    // On the graph: the nearest edge, the sense from the heading.
    const Vector3D cerca{1790, 2000, 0};
    motor.SituaEnGrafo(&cerca, GetPoligonoBajoPuntoMundo(GetNumEscenarioMundo("EXTERIOR"), cerca), 0x40000000u);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetPosicionRail().arista, Arista(2));
    EXPECT_EQ(motor.GetPosicionRail().sentido, 1);
    motor.SituaEnGrafo(&cerca, nullptr, 0);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
}

TEST_F(MotorRailesTest, ARunToAParameterEndsThereOrIsRefused)
{
    struct Caso {
        const char* nombre;
        float objetivo;
        int32_t estado;
    };
    // 13 units is 0.0433 of the edge: within that the run is done at once.
    for (const Caso& c : {Caso{"within 13 units", 0.54f, MOV_TERMINADO}, Caso{"beyond the end", 1.5f, MOV_BLOQUEADO},
                          Caso{"negative", -0.5f, MOV_BLOQUEADO}, Caso{"forwards", 0.9f, MOV_EN_CURSO},
                          Caso{"backwards", 0.1f, MOV_EN_CURSO}}) {
        SCOPED_TRACE(c.nombre);
        motor.SituaEnArista(Arista(1), 0.5f, 1);
        motor.IrAParametroArista(c.objetivo, 5);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.estado);
        if (c.estado != MOV_EN_CURSO) continue;
        EXPECT_EQ(motor.GetVelocidad(), 5.0f);
        const int32_t ticks = Corre(motor);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
        // 120 units at 5 a tick.
        EXPECT_NEAR(ticks, 24, 1);
        EXPECT_EQ(motor.GetPosicionRail().parametro, c.objetivo);
        EXPECT_EQ(yo.GetPosicionRail().parametro, c.objetivo);
        EXPECT_NEAR(yo.GetPosicion().x, 1500.0f + 300.0f * c.objetivo, 1e-2f);
        EXPECT_EQ(motor.GetVelocidad(), 0.0f);
    }
}

TEST_F(MotorRailesTest, ARunOntoTheNextEdgeEndsOnItOrIsRefused)
{
    AristaManiobras ajena;
    ajena.id = 99;
    struct Caso {
        const char* nombre;
        int32_t nodo;
        AristaManiobras* siguiente;
    };
    // The current edge again, a node that is not one of its ends, an edge the node does not hold.
    for (const Caso& c : {Caso{"same edge", 2, Arista(1)}, Caso{"far node", 3, Arista(2)},
                          Caso{"foreign edge", 2, &ajena}, Caso{"no edge", 2, nullptr}}) {
        SCOPED_TRACE(c.nombre);
        motor.SituaEnArista(Arista(1), 0.8f, 1);
        motor.CambiaDeArista(grafo->BuscaNodo(c.nodo), c.siguiente, 5);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    }
    motor.SituaEnArista(Arista(1), 0.8f, 1);
    motor.CambiaDeArista(grafo->BuscaNodo(2), Arista(2), 5);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    EXPECT_EQ(motor.GetIdSiguiente(), 2);
    Corre(motor);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPosicionRail().arista, Arista(2));
    EXPECT_EQ(yo.GetPosicionRail().sentido, 1);
    EXPECT_LT(yo.GetPosicionRail().parametro, 0.1f);
    // Now facing north.
    EXPECT_NEAR(double(int32_t(yo.GetAngulo() - 0x40000000u)), 0.0, 2e7);

    // Backwards at node 1 onto edge 3, which ends there: against that edge.
    motor.SituaEnArista(Arista(1), 0.1f, 0);
    motor.CambiaDeArista(grafo->BuscaNodo(1), Arista(3), 5);
    Corre(motor);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetPosicionRail().arista, Arista(3));
    EXPECT_EQ(motor.GetPosicionRail().sentido, 0);
}

TEST_F(MotorRailesTest, ImmobilisedItRollsOffTheRailsAndStops)
{
    motor.SituaEnArista(Arista(1), 0.1f, 1);
    motor.IrAParametroArista(1.0f, 5);
    for (int32_t i = 0; i < 5; ++i) motor.InicioTick();
    EXPECT_NEAR(motor.GetModuloVelocidad(), 5.0f, 0.05f);
    const Vector3D antes = yo.GetPosicion();
    motor.Inmoviliza();
    EXPECT_TRUE(motor.IsInmovilizado());
    EXPECT_EQ(motor.GetEstadoRailes(), RAILES_RODANDO);
    // Orders are ignored from now on.
    motor.Para();
    motor.IrAParametroArista(0.0f, 5);
    EXPECT_EQ(motor.GetEstadoRailes(), RAILES_RODANDO);
    const int32_t ticks = Corre(motor);
    EXPECT_EQ(motor.GetEstadoRailes(), RAILES_DETENIDO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    // 5 units a tick, 0.4 less each tick: about 12 ticks and 30 units.
    EXPECT_NEAR(ticks, 12, 1);
    EXPECT_NEAR(yo.GetPosicion().x - antes.x, 30.0f, 3.0f);
    EXPECT_NEAR(yo.GetPosicion().y, antes.y, 1e-3f);
}

TEST_F(MotorRailesTest, APausedMotorSkipsItsWholeTick)
{
    motor.SituaEnArista(Arista(1), 0.1f, 1);
    motor.IrAParametroArista(0.9f, 5);
    motor.InicioTick();
    motor.Pausa();
    EXPECT_EQ(motor.GetEstadoRailes(), RAILES_PAUSADO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    const Vector3D quieto = yo.GetPosicion();
    const Vector3D baseAntes = motor.GetPosActual();
    yo.SetPosicion(Vector3D{quieto.x, quieto.y + 1, quieto.z}, yo.GetPoligono(), yo.GetAngulo());
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, quieto.x);
    EXPECT_EQ(motor.GetPosActual().y, baseAntes.y);
    motor.Reanuda();
    EXPECT_EQ(motor.GetEstadoRailes(), RAILES_A_PARAMETRO);
    motor.InicioTick();
    EXPECT_GT(yo.GetPosicion().x, quieto.x);
}

TEST_F(MotorRailesTest, ALoadContinuesOntoTheSameEdge)
{
    // The world's save hook names the owner and the floor polygons.
    GanchoGrabaMundo gancho(s_escena->GetMundo());
    GanchoGrabaMundo::Instalado instalado(gancho);
    Bicho* jeep = s_escena->GetMundo().BuscaBicho("Jeep");
    ASSERT_NE(jeep, nullptr);
    MotorRailes original;
    ASSERT_EQ(Configura(original, *jeep), 0);
    original.SituaEnArista(Arista(1), 0.7f, 1);
    original.CambiaDeArista(grafo->BuscaNodo(2), Arista(2), 5);
    original.InicioTick();
    auto rutina = [](MotorRailes& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(original));
    MotorRailes copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria(rutina(copia)), bytes);
    EXPECT_EQ(copia.GetEstadoRailes(), RAILES_A_SIGUIENTE);
    EXPECT_EQ(copia.GetPosicionRail().arista, Arista(1));
    Corre(original);
    const Vector3D fin = jeep->GetPosicion();
    EXPECT_EQ(original.GetPosicionRail().arista, Arista(2));
    // The loaded copy runs the same way from where the save left it.
    original.SituaEnArista(Arista(1), 0.7f, 1);
    original.CambiaDeArista(grafo->BuscaNodo(2), Arista(2), 5);
    original.InicioTick();
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes), 0);
    Corre(copia);
    EXPECT_EQ(copia.GetPosicionRail().arista, Arista(2));
    EXPECT_EQ(jeep->GetPosicionRail().arista, Arista(2));
    EXPECT_EQ(jeep->GetPosicion().x, fin.x);
    EXPECT_EQ(jeep->GetPosicion().y, fin.y);
    jeep->GetPosicionRail() = PosicionRail();
}

TEST_F(MotorRailesTest, ABadSaveIsRefusedAndLeavesTheMotorReleased)
{
    // The world's save hook names the owner and the floor polygons.
    GanchoGrabaMundo gancho(s_escena->GetMundo());
    GanchoGrabaMundo::Instalado instalado(gancho);
    Bicho* jeep = s_escena->GetMundo().BuscaBicho("Jeep");
    ASSERT_NE(jeep, nullptr);
    MotorRailes original;
    ASSERT_EQ(Configura(original, *jeep), 0);
    original.SituaEnArista(Arista(1), 0.7f, 1);
    original.CambiaDeArista(grafo->BuscaNodo(2), Arista(2), 5);
    auto rutina = [](MotorRailes& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(original));
    // Counted from the end: 15 bytes of the last group, 35 of the one before (the next edge's
    // identifier 6 bytes before its end), the previous displacement (40), the step length, the
    // displacement (40) and the two rail positions (13 each: edge 8, parameter, sense).
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    std::vector<uint8_t> sinSiguiente = bytes;
    sinSiguiente[bytes.size() - 15 - 6] = 77;
    std::vector<uint8_t> fueraDeArista = bytes;
    const size_t parametro = bytes.size() - 15 - 35 - 40 - 4 - 40 - 26 + 8;
    float t = 0.0f;
    std::memcpy(&t, &bytes[parametro], 4);
    ASSERT_EQ(t, 0.7f);
    t = 1.5f;
    std::memcpy(&fueraDeArista[parametro], &t, 4);
    std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - 5);
    for (const Caso& c : {Caso{"unknown next edge", sinSiguiente}, Caso{"parameter beyond the edge", fueraDeArista},
                          Caso{"cut", cortado}}) {
        SCOPED_TRACE(c.nombre);
        MotorRailes m;
        EXPECT_NE(CargaDeMemoria(rutina(m), c.datos), 0);
        EXPECT_FALSE(m.IsConfigurado());
    }
    jeep->GetPosicionRail() = PosicionRail();

    // The fuzz target's seeds: a motor on the rails (its edges unknown without a world), one
    // configured and never placed, an unconfigured one and the bad blocks above.
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_RAILES"); dir != nullptr && *dir != '\0') {
        const std::filesystem::path carpeta(dir);
        std::filesystem::create_directories(carpeta);
        auto escribe = [&carpeta](const char* nombre, const std::vector<uint8_t>& v) {
            std::ofstream(carpeta / nombre, std::ios::binary)
                .write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
        };
        MotorRailes sinColocar, sinConfigurar;
        ASSERT_EQ(Configura(sinColocar, yo), 0);
        escribe("en_railes.bin", bytes);
        escribe("sin_colocar.bin", GrabaEnMemoria(rutina(sinColocar)));
        escribe("sin_configurar.bin", GrabaEnMemoria(rutina(sinConfigurar)));
        escribe("siguiente_desconocida.bin", sinSiguiente);
        escribe("parametro_fuera.bin", fueraDeArista);
    }
}

}  // namespace
