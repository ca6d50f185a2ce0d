// The balloon motor over the demo world: the ramped turn of 5, 10, 15, 20, 25 degrees and then the
// rest at once, a turn within a degree done at once, the bodies that block its turn (any motor that
// takes part in collisions, never one that does not), the floors it accepts, its height over a
// special floor, and its save block.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorGlobo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// Degrees as the motor keeps them: truncated binary units.
uint32_t G(double grados) { return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0)); }

// Open grass by the building.
const Vector3D kCesped{1980.0f, 1620.0f, 0.0f};

class MotorGloboTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
        yo.SetVolumenColision(new VolumenColision);
        ASSERT_EQ(yo.GetVolumenColision()->SetCilindro(60.0f, 25.0f), 0);
        yo.SetTipoColision(1);
    }
    void Configura(const Vector3D& donde, uint32_t rumbo = 0)
    {
        yo.SetPosicion(donde, GetPoligonoBajoPuntoMundo(exterior, Vector3D{donde.x, donde.y, 0.0f}), rumbo);
        ASSERT_EQ(motor.Configura(nullptr, &yo), 0);
        motor.Recoloca();
    }
    // The heading after each tick until the turn ends (bounded).
    std::vector<uint32_t> Gira(uint32_t rumbo)
    {
        motor.GiraHacia(rumbo);
        std::vector<uint32_t> rumbos;
        for (int32_t i = 0; i < 50 && motor.GetEstadoObjeto() == OBJETO_GIRANDO; ++i) {
            motor.InicioTick();
            rumbos.push_back(yo.GetAngulo());
        }
        return rumbos;
    }

    int32_t exterior = -1;
    Bicho yo;
    MotorGlobo motor;
};

TEST_F(MotorGloboTest, TheRegistryMakesItAndConfigurationSetsItsKind)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorGlobo"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorGlobo*>(m.get()), nullptr);
    yo.SetEstadoFisico(FST_NADANDO);
    Configura(kCesped);
    EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_GLOBO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    uint32_t ritmo = 0;
    EXPECT_EQ(*motor.GetVelocidadAngular(&ritmo), G(45));
    EXPECT_EQ(motor.GetAceleracionAngular(), G(5));
}

TEST_F(MotorGloboTest, ARightAngleTakesSixTicksOfFiveTenFifteenTwentyTwentyFiveAndTheLastFifteen)
{
    struct Caso {
        const char* que;
        uint32_t desde;
        int32_t lado;
    };
    for (const Caso& c : {Caso{"to the left", G(10), 1}, Caso{"to the right", G(100), -1}}) {
        SCOPED_TRACE(c.que);
        Configura(kCesped, c.desde);
        const uint32_t destino = c.desde + static_cast<uint32_t>(c.lado * static_cast<int64_t>(G(90)));
        const std::vector<uint32_t> rumbos = Gira(destino);
        ASSERT_EQ(rumbos.size(), 6u);
        uint32_t esperado = c.desde;
        for (size_t i = 0; i < 5; ++i) {
            esperado += static_cast<uint32_t>(c.lado * static_cast<int64_t>(G(5)) * static_cast<int64_t>(i + 1));
            EXPECT_EQ(rumbos[i], esperado) << "tick " << i;
        }
        EXPECT_EQ(rumbos[5], destino);
        EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_HECHO);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_FALSE(motor.IsMoviendose());
    }
}

TEST_F(MotorGloboTest, ATurnWithinOneDegreeIsDoneAtOnce)
{
    struct Caso {
        double grados;
        int32_t estado;
    };
    for (const Caso& c : {Caso{0.0, OBJETO_HECHO}, Caso{0.9, OBJETO_HECHO}, Caso{-0.9, OBJETO_HECHO},
                          Caso{1.5, OBJETO_GIRANDO}, Caso{-1.5, OBJETO_GIRANDO}}) {
        SCOPED_TRACE(c.grados);
        Configura(kCesped, G(100));
        motor.GiraHacia(G(100) + static_cast<uint32_t>(static_cast<int64_t>(c.grados * 4294967296.0 / 360.0)));
        EXPECT_EQ(motor.GetEstadoObjeto(), c.estado);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.estado == OBJETO_HECHO ? MOV_TERMINADO : MOV_EN_CURSO);
    }
}

TEST_F(MotorGloboTest, OnlyBodiesWhoseMotorsTakePartInCollisionsBlockTheTurn)
{
    Mundo& mundo = s_escena->GetMundo();
    struct Caso {
        const char* quien;
        int32_t estado;
    };
    // The jeep's wheeled motor collides, whatever the ranks; the commando's walking motor never does.
    for (const Caso& c : {Caso{"Jeep", OBJETO_BLOQUEADO}, Caso{"Comando", OBJETO_HECHO}}) {
        SCOPED_TRACE(c.quien);
        Bicho* otro = mundo.BuscaBicho(c.quien);
        ASSERT_NE(otro, nullptr);
        ASSERT_NE(otro->GetMotor(), nullptr);
        ASSERT_NE(otro->GetVolumenColision(), nullptr);
        EXPECT_EQ(otro->GetMotor()->GetColisionActiva() == MOTOR_SIN_COLISION, c.estado == OBJETO_HECHO);
        const Vector3D donde = otro->GetPosicion();
        Configura(donde);
        ASSERT_TRUE(motor.SituaEnPosicion(yo.GetPoligono(), &donde, 0, true));
        motor.GiraHacia(6u * G(5));
        for (int32_t i = 0; i < 10 && motor.GetEstadoObjeto() == OBJETO_GIRANDO; ++i) motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoObjeto(), c.estado);
        EXPECT_EQ(yo.GetAngulo(), c.estado == OBJETO_HECHO ? 6u * G(5) : 0u);
    }
}

TEST_F(MotorGloboTest, ItAcceptsWalkableFloorsAndIsOverASpecialFloorOnlyWhileLow)
{
    Configura(kCesped);
    PoligonoMapa* suelo = yo.GetPoligono();
    ASSERT_NE(suelo, nullptr);
    const uint32_t antes = suelo->flags;
    struct Caso {
        const char* que;
        uint32_t quita, pone;
        bool valido;
    };
    for (const Caso& c : {Caso{"grass", 0, 0, true}, Caso{"not walkable", POLIGONO_TRANSITABLE, 0, false},
                          Caso{"no vehicles", 0, POLIGONO_INTRANSITABLE_VEHICULOS, false},
                          Caso{"next to an unwalkable one", 0, POLIGONO_PROX_INTRANSITABLE, false}}) {
        SCOPED_TRACE(c.que);
        suelo->flags = (antes & ~c.quita) | c.pone;
        Desplazamiento paso;
        paso.poligono = suelo;
        EXPECT_EQ(motor.IsDestinoValido(&paso), c.valido);
    }
    struct Altura {
        uint32_t flag;
        float z;
        bool especial;
    };
    for (const Altura& a : {Altura{0, 0.0f, false}, Altura{POLIGONO_SOMBRA, 199.0f, true},
                            Altura{POLIGONO_FUERA_MAPA, 199.0f, true}, Altura{POLIGONO_SOMBRA, 200.0f, false}}) {
        SCOPED_TRACE(a.z);
        suelo->flags = (antes & ~(POLIGONO_SOMBRA | POLIGONO_FUERA_MAPA)) | a.flag;
        yo.SetPosicion(Vector3D{kCesped.x, kCesped.y, a.z}, suelo, 0);
        EXPECT_EQ(motor.IsSobrePoligonoEspecial(), a.especial);
    }
    suelo->flags = antes;
}

TEST_F(MotorGloboTest, TheSaveLoadsBackAndRefusesBadStatesAndCutBlocks)
{
    Configura(kCesped);
    motor.GiraHacia(G(120));
    motor.InicioTick();
    motor.InicioTick();
    auto rutina = [](MotorGlobo& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorGlobo copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetEstadoObjeto(), OBJETO_GIRANDO);
    EXPECT_EQ(copia.GetPasoGiro(), 2u * G(5));
    EXPECT_EQ(copia.GetFiltroPoligono(), nullptr);
    EXPECT_EQ(GrabaEnMemoria(rutina(copia)), bytes);

    const std::vector<uint8_t> paso = GrabaEnMemoria(
        [&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaDesplazamiento(d, motor.GetDesplazamiento(), f); });
    const size_t estado = bytes.size() - 20 - 2 * paso.size() - 8;
    for (const int32_t valor : {3, 7, -1}) {
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[estado + size_t(i)] = uint8_t(uint32_t(valor) >> (8 * i));
        MotorGlobo m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0) << valor;
        EXPECT_FALSE(m.IsConfigurado());
    }
    for (size_t corte : {size_t(1), bytes.size() - estado}) {
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorGlobo m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0) << corte;
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
