// The moves at an object and along a wall through the real motor: facing the object, moving into
// it and back out to its place, and the move along a wall with the back against it, round a corner
// and, in the demo world, onto an automatic transfer. With BRDL_SEMILLAS_MOTOR_PEATON=<dir> a move
// along a wall saved half-way is written there as a seed of the saved-motor fuzz target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "PeatonEnSala.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t GRADO = 11930464;
// The wall goes on along the next edge of the same polygon.
constexpr uint32_t PARED_CONTINUA = 0x100000u;

// The save hook of the scene that also finds edges again, by their polygon and place in its ring.
class MundoGrabaCargaTramos : public MundoGrabaCargaBichos {
public:
    using MundoGrabaCargaBichos::MundoGrabaCargaBichos;
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
    {
        indice = static_cast<int32_t>(t - t->poligono->tramos);
        return t->poligono;
    }
    TramoPoligono* GetTramo(PoligonoMapa* p, int32_t i) override
    {
        return p != nullptr && i >= 0 && i < p->numTramos ? &p->tramos[i] : nullptr;
    }
};

class ObjetoPeaton : public prueba::PeatonEnSala {
protected:
    // Ticks while the motor stays in the state it is in, at most `maximo`; how many.
    static int32_t Anda(MotorPeaton& m, int32_t maximo = 300)
    {
        const int32_t estado = m.GetEstadoPeaton();
        int32_t ticks = 0;
        while (ticks < maximo && m.GetEstadoPeaton() == estado) {
            m.InicioTick();
            ++ticks;
        }
        return ticks;
    }
    int32_t Anda() { return Anda(motor); }
};

// Facing the object: the heading turns at the turn rate, and within a degree the character stands
// at the object with its animation, in physical state 28, the move done.
TEST_F(ObjetoPeaton, FacingAnObjectEndsStandingAtIt)
{
    Prepara({});
    motor.SetObjetoApostado(Vector3D{100, 50, 0}, sala, ANIM_QUIETO, ANIM_QUIETO);
    motor.SetAnguloDestino(100 * GRADO);
    motor.SetEstado(EP_APOSTANDOSE);
    motor.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), motor.GetVelocidadGiro());
    EXPECT_GT(Anda(), 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetAngulo(), 100 * GRADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_APOSTADO_ESQUINA);
    EXPECT_EQ(motor.GetActividad(), ACT_APOSTADO);
}

// Moving into an object and back out: a fixed step and turn a tick while the count lasts; going
// out ends on the object's place, going in stays where the moves left it.
TEST_F(ObjetoPeaton, MovesIntoAndOutOfAnObjectLastTheirCount)
{
    struct Caso {
        const char* que;
        int32_t estado;
        int32_t final;
        float xFinal;
    } const casos[] = {
        {"into the object", EP_APOSTADO_SALIENDO, EP_APOSTADO_FUERA, 108.0f},
        {"out to its place", EP_APOSTADO_VOLVIENDO, EP_APOSTADO, 90.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        motor.SetObjetoApostado(Vector3D{90, 40, 0}, sala, ANIM_QUIETO, ANIM_QUIETO);
        motor.SetMovimientoObjeto(Punto2D{2, 0}, 10 * GRADO);
        motor.SetEstado(c.estado);
        motor.PonAnimacionMotor(ANIM_QUIETO, 5);
        motor.InicioTick();
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 102.0f);
        EXPECT_EQ(yo.GetAngulo(), 10 * GRADO);
        EXPECT_EQ(Anda(), 4);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.final);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, c.xFinal);
        EXPECT_EQ(yo.GetAngulo(), 40 * GRADO);
    }
    // A count that was never set ends the move on its first tick.
    Prepara({});
    motor.SetEstado(EP_APOSTADO_SALIENDO);
    EXPECT_EQ(Anda(), 1);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_APOSTADO_FUERA);
}

// A move out of an object saved half-way ends alike after loading, on the object's place.
TEST_F(ObjetoPeaton, AMoveOutOfAnObjectSavedHalfWayEndsAlike)
{
    MundoGrabaCargaTramos mundo({&yo}, lista->GetGeometria(0));
    Prepara({});
    motor.SetObjetoApostado(Vector3D{90, 40, 0}, sala, ANIM_QUIETO, ANIM_QUIETO);
    motor.SetMovimientoObjeto(Punto2D{2, 0}, 10 * GRADO);
    motor.SetEstado(EP_APOSTADO_VOLVIENDO);
    motor.PonAnimacionMotor(ANIM_QUIETO, 5);
    motor.InicioTick();
    motor.InicioTick();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    const Vector3D posicion = yo.GetPosicion();
    const uint32_t rumbo = yo.GetAngulo();
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), bytes);
    const int32_t ticks = Anda();
    const Vector3D fin = yo.GetPosicion();
    const uint32_t rumboFin = yo.GetAngulo();
    yo.PonPosicion(posicion);
    yo.SetAngulo(rumbo);
    EXPECT_EQ(Anda(cargado), ticks);
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_APOSTADO);
    EXPECT_EQ(yo.GetPosicion(), fin);
    EXPECT_EQ(yo.GetAngulo(), rumboFin);
    EXPECT_FLOAT_EQ(fin.x, 90.0f);
}

// The move along the bottom wall of the room (y = 0, from (0, 0) to (200, 0)) with the back to it:
// one unit a tick, 0.1 out from the wall, ending within 2 units of the target; past the wall's end
// it goes on up the right wall, turned to face away from it.
class ParedPeaton : public ObjetoPeaton {
protected:
    void Arranca(const Vector3D& objetivo)
    {
        Prepara({});
        yo.PonPosicion({100.0f, 0.1f, 0.0f});
        yo.SetAngulo(90 * GRADO);
        abajo = &prueba::Tramo(*sala, 0, 0, 200, 0);
        derecha = &prueba::Tramo(*sala, 200, 0, 200, 100);
        abajo->flags |= PARED_CONTINUA;
        derecha->flags |= PARED_CONTINUA;
        motor.SetMovimientoPared(abajo, objetivo);
        motor.SetEstado(EP_PARED_MOVIENDO);
    }
    TramoPoligono* abajo = nullptr;
    TramoPoligono* derecha = nullptr;
};

TEST_F(ParedPeaton, TheMoveAlongAWallStopsNearItsTargetAndFollowsTheCorner)
{
    Arranca(Vector3D{120.0f, 0.0f, 0.0f});
    EXPECT_TRUE(motor.IsLadoPared());
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 101.0f, 1e-4f);
    EXPECT_NEAR(yo.GetPosicion().y, 0.1f, 1e-4f);
    Anda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PEGADO_PARED);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_PEGADO_PARED);
    EXPECT_NEAR(yo.GetPosicion().x, 118.0f, 1e-3f);

    Arranca(Vector3D{200.0f, 60.0f, 0.0f});
    Anda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PEGADO_PARED);
    EXPECT_EQ(motor.GetTramoPared(), derecha);
    EXPECT_NEAR(yo.GetPosicion().x, 199.9f, 1e-3f);
    // The last step that left the wall point 2 units or more from the target.
    EXPECT_GE(60.0f - yo.GetPosicion().y, 2.0f);
    EXPECT_LT(60.0f - yo.GetPosicion().y, 3.0f);
    // Facing away from the right wall: -x.
    EXPECT_NEAR(static_cast<double>(yo.GetAngulo()), 2147483648.0, 2.0);
}

// With the target behind, the move goes toward the edge's start. A border wall that does not go
// on along the next edge has no way on: the move is blocked.
TEST_F(ParedPeaton, TheMoveGoesTowardTheTargetAndIsBlockedWithNoWayOn)
{
    Arranca(Vector3D{80.0f, 0.0f, 0.0f});
    EXPECT_FALSE(motor.IsLadoPared());
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x, 99.0f, 1e-4f);
    // A border edge without the going-on flag has no twin to go on along: blocked.
    Arranca(Vector3D{0.0f, 0.0f, 0.0f});
    abajo->flags &= ~PARED_CONTINUA;
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// A move along a wall saved half-way ends alike after loading.
TEST_F(ParedPeaton, AMoveAlongAWallSavedHalfWayEndsAlike)
{
    MundoGrabaCargaTramos mundo({&yo}, lista->GetGeometria(0));
    Arranca(Vector3D{150.0f, 0.0f, 0.0f});
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_pared", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const Vector3D posicion = yo.GetPosicion();
    const uint32_t rumbo = yo.GetAngulo();
    const int32_t ticks = Anda();
    const Vector3D fin = yo.GetPosicion();
    yo.PonPosicion(posicion);
    yo.SetAngulo(rumbo);
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), bytes);
    EXPECT_EQ(cargado.GetTramoPared(), abajo);
    EXPECT_EQ(Anda(cargado), ticks);
    EXPECT_EQ(yo.GetPosicion(), fin);
}

// In the demo world: a move along a wall that steps onto an automatic transfer's origin carries
// the character through it, unless it comes from another transfer polygon.
class ParedDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        lista = escena.GetMundo().Gestores().GetListaTransfers().get();
        ASSERT_NE(lista, nullptr);
        CIteradorLista<Transfer*> it;
        it.Inicia(&lista->lista, true);
        transfer = it.Actual();
        it.Termina();
        ASSERT_NE(transfer, nullptr);
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(guardia, nullptr);
        motor = dynamic_cast<MotorPeaton*>(guardia->GetMotor());
        ASSERT_NE(motor, nullptr);
        // An edge of the origin polygon with a walkable neighbour.
        PoligonoMapa* origen = transfer->poligonoOrigen;
        for (uint16_t i = 0; i < origen->numTramos && pared == nullptr; ++i) {
            TramoPoligono& t = origen->tramos[i];
            if (t.vecino != nullptr && t.vecino->IsTransitable() && t.GetLongitud() > 8.0f) pared = &t;
        }
        ASSERT_NE(pared, nullptr);
        pared->flags |= PARED_CONTINUA;
    }
    // The guard just outside the edge's middle, in the neighbour, moving along it to its end.
    void Arranca()
    {
        const Punto2D a = *pared->origen;
        const float longitud = pared->GetLongitud();
        const Punto2D fuera{pared->dy / longitud * 0.5f, -pared->dx / longitud * 0.5f};
        const Vector3D punto{a.x + pared->dx * 0.5f + fuera.x, a.y + pared->dy * 0.5f + fuera.y, 0.0f};
        guardia->SetPosicion({punto.x, punto.y, pared->vecino->GetAlturaEn(punto.x, punto.y)}, pared->vecino,
                             guardia->GetAngulo());
        motor->SetMovimientoPared(pared, Vector3D{a.x + pared->dx, a.y + pared->dy, 0.0f});
        motor->SetEstado(EP_PARED_MOVIENDO);
        motor->InicioTick();
    }
    escena_demo::EscenaDemo escena;
    ListaTransfers* lista = nullptr;
    const Transfer* transfer = nullptr;
    Bicho* guardia = nullptr;
    MotorPeaton* motor = nullptr;
    TramoPoligono* pared = nullptr;
};

TEST_F(ParedDemo, NoSecondTransferFromATransferPolygon)
{
    Arranca();
    EXPECT_EQ(guardia->GetPoligono(), transfer->poligonoDestino);
    EXPECT_EQ(guardia->GetEscenario(), transfer->escenarioDestino);
    EXPECT_TRUE(motor->IsCambioEscenario());

    // The neighbour made a transfer polygon of its own: the step onto the first one stays there.
    PoligonoMapa* vecino = pared->vecino;
    vecino->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    auto* otro = new Transfer(*transfer);
    otro->poligonoOrigen = vecino;
    ASSERT_TRUE(lista->lista.Anade(otro));
    Arranca();
    EXPECT_EQ(guardia->GetPoligono(), transfer->poligonoOrigen);
}

}  // namespace
