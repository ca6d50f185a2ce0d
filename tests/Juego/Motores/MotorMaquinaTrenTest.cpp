// The locomotive motor over the demo world's ground: placements checked and unchecked and the
// velocity they leave, the bodies that count as in its way by their contact rank and height, and
// its save block with the bad input it must refuse.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorMaquinaTren.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// The east-west road by the rail track, and the bridge pier: stone nobody walks on.
const Vector3D kVia{2200.0f, 430.0f, 0.0f};
const Vector3D kPilar{1512.0f, 1052.0f, -5.0f};

class MotorMaquinaTrenTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
        yo.SetVolumenColision(new VolumenColision);
        ASSERT_EQ(yo.GetVolumenColision()->SetCilindro(40.0f, 30.0f), 0);
        yo.SetTipoColision(3);
        yo.SetPosicion(kVia, Suelo(kVia), 0);
        ASSERT_EQ(motor.Configura(nullptr, &yo), 0);
        motor.Recoloca();
    }
    PoligonoMapa* Suelo(const Vector3D& p) { return GetPoligonoBajoPuntoMundo(exterior, p); }

    int32_t exterior = -1;
    Bicho yo;
    MotorMaquinaTren motor;
};

TEST_F(MotorMaquinaTrenTest, TheRegistryMakesItAndConfigurationSetsItsKind)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorMaquinaTren"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorMaquinaTren*>(m.get()), nullptr);
    EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_MAQUINA_TREN);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor.GetSubestado(), MAQUINA_TREN_LIBRE);
    EXPECT_EQ(motor.GetVelocidad(), 0.0f);
}

TEST_F(MotorMaquinaTrenTest, PlacementsAreCheckedOnlyWhenAskedAndLeaveTheirVelocity)
{
    ASSERT_EQ(Suelo(kPilar)->flags & POLIGONO_TRANSITABLE, 0u);
    struct Caso {
        const char* que;
        Vector3D donde;
        bool comprueba, aceptada;
    };
    for (const Caso& c : {
             Caso{"checked on the road", Vector3D{2206.0f, 438.0f, 0.0f}, true, true},
             Caso{"unchecked on the road", Vector3D{2206.0f, 438.0f, 0.0f}, false, true},
             Caso{"checked onto the pier", kPilar, true, false},
             Caso{"unchecked onto the pier", kPilar, false, true},
         }) {
        SCOPED_TRACE(c.que);
        yo.SetPosicion(kVia, Suelo(kVia), 0);
        motor.Recoloca();
        ASSERT_TRUE(motor.SituaEnPosicion(Suelo(kVia), &kVia, 0, true));
        EXPECT_EQ(motor.SituaEnPosicion(Suelo(c.donde), &c.donde, 0x40000000u, c.comprueba), c.aceptada);
        // The velocity is the difference of the two placements, accepted or not.
        EXPECT_FLOAT_EQ(motor.GetVectorVelocidad()->x, c.donde.x - kVia.x);
        EXPECT_FLOAT_EQ(motor.GetVectorVelocidad()->y, c.donde.y - kVia.y);
        EXPECT_EQ(motor.GetDesplazamiento()->destino.x, c.donde.x);
        if (c.aceptada) {
            EXPECT_EQ(yo.GetPosicion().x, c.donde.x);
            EXPECT_EQ(yo.GetAngulo(), 0x40000000u);
            EXPECT_EQ(motor.GetSubestado(), MAQUINA_TREN_LIBRE);
        } else {
            EXPECT_EQ(yo.GetPosicion().x, kVia.x);
            EXPECT_EQ(motor.GetSubestado(), MAQUINA_TREN_RECHAZADA);
            EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
        }
    }
}

TEST_F(MotorMaquinaTrenTest, OnlyABodyOfALowerContactRankWithinReachIsInTheWay)
{
    Desplazamiento paso;
    paso.destino = Vector3D{2240.0f, 430.0f, 0.0f};
    paso.poligono = Suelo(paso.destino);
    struct Caso {
        const char* que;
        int32_t rango;
        Vector3D donde;
        bool choca;
    };
    for (const Caso& c : {
             Caso{"lower rank on the step's end", 2, Vector3D{2245.0f, 432.0f, 0.0f}, true},
             Caso{"the same rank", 3, Vector3D{2245.0f, 432.0f, 0.0f}, false},
             Caso{"a higher rank", 4, Vector3D{2245.0f, 432.0f, 0.0f}, false},
             Caso{"lower rank, clear of the step's end", 2, Vector3D{2270.0f, 432.0f, 0.0f}, false},
             Caso{"lower rank, above the locomotive", 2, Vector3D{2245.0f, 432.0f, 41.0f}, false},
             Caso{"lower rank, standing lower but reaching the step", 2, Vector3D{2245.0f, 432.0f, -15.0f}, true},
         }) {
        SCOPED_TRACE(c.que);
        Bicho otro;
        otro.SetCargado(1);
        otro.SetVolumenColision(new VolumenColision);
        ASSERT_EQ(otro.GetVolumenColision()->SetCilindro(20.0f, 10.0f), 0);
        otro.SetTipoColision(c.rango);
        otro.SetPosicion(c.donde, Suelo(Vector3D{c.donde.x, c.donde.y, 0.0f}), 0);
        EXPECT_EQ(motor.ColisionaConBicho(&paso, &otro), c.choca);
    }
}

TEST_F(MotorMaquinaTrenTest, TheSaveLoadsBackAndRefusesBadValuesAndCutBlocks)
{
    const Vector3D otra{2210.0f, 430.0f, 0.0f};
    ASSERT_TRUE(motor.SituaEnPosicion(Suelo(otra), &otra, 0, true));
    EXPECT_FALSE(motor.SituaEnPosicion(Suelo(kPilar), &kPilar, 0, true));
    auto rutina = [](MotorMaquinaTren& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorMaquinaTren copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetSubestado(), MAQUINA_TREN_RECHAZADA);
    EXPECT_EQ(copia.GetVectorVelocidad()->x, kPilar.x - otra.x);
    EXPECT_EQ(GrabaEnMemoria(rutina(copia)), bytes);

    const std::vector<uint8_t> paso = GrabaEnMemoria(
        [&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaDesplazamiento(d, motor.GetDesplazamiento(), f); });
    const size_t propio = bytes.size() - 2 * paso.size() - 16;
    struct Caso {
        const char* que;
        size_t donde;
        uint32_t valor;
    };
    for (const Caso& c : {Caso{"sub-state 1", propio, 1u}, Caso{"sub-state 3", propio, 3u},
                          Caso{"velocity not a number", propio + 8, 0x7FC00000u},
                          Caso{"velocity infinite", propio + 12, 0xFF800000u}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[c.donde + size_t(i)] = uint8_t(c.valor >> (8 * i));
        MotorMaquinaTren m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0);
        EXPECT_FALSE(m.IsConfigurado());
        EXPECT_EQ(m.GetSubestado(), MAQUINA_TREN_LIBRE);
    }
    for (size_t corte : {size_t(1), size_t(30), bytes.size() - propio}) {
        SCOPED_TRACE(corte);
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorMaquinaTren m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0);
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
