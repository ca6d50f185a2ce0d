// The facade route follower and the facade request's own steps: the orders handed to the climber's
// motor (a change of facade per step, then the end point), chained while the motor finishes them
// at once; arrival, blocking and stopping; the request's refusals and the end action it runs on
// arrival until the motor reports its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Motores/SeguidorFachada.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/RutaFachada.h"

namespace {

// A motor that records its facade orders; the first `inmediatas` orders finish at once (state 2),
// the others leave it moving.
class MotorFachadaPrueba : public Motor {
public:
    std::vector<std::string> ordenes;
    int32_t inmediatas = 0, paradas = 0;
    void PonEstado(int32_t valor) { estado = valor; }
    void PonFlags(uint32_t valor) { flags = valor; }
    void FachadaCambiaDeFachada(const Vector3D* cruce, DescripcionFachada* f, const Vector3D*, int32_t lado) override
    {
        ordenes.push_back("fachada " + std::to_string(f != nullptr ? f->id : -1) + " lado " + std::to_string(lado) +
                          " x " + std::to_string(int(cruce->x)));
        Termina();
    }
    void FachadaIrA(const Vector3D* p) override
    {
        ordenes.push_back("fin x " + std::to_string(int(p->x)));
        Termina();
    }
    bool FachadaSalPorArriba() override
    {
        ordenes.push_back("sal por arriba");
        estado = MOV_EN_CURSO;
        return true;
    }
    void Para() override { ++paradas; }
    int32_t InicioTick() override { return 0; }
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }

private:
    void Termina() { estado = inmediatas-- > 0 ? MOV_TERMINADO : MOV_EN_CURSO; }
};

class SeguidorFachadaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        escalador.SetMotor(&motor);
        for (int32_t i = 0; i < 2; ++i) fachadas[i].id = 7 + i;
        ruta.Reinicia();
        ruta.fin[0] = 500.0f;
        for (int32_t i = 0; i < 2; ++i) {
            PasoFachada p;
            p.fachada = &fachadas[i];
            p.lado = uint8_t(i);
            p.cruce[0] = 100.0f * float(i + 1);
            ruta.pasos.push_back(p);
        }
    }
    void TearDown() override { escalador.SetMotor(nullptr); }

    MotorFachadaPrueba motor;
    Bicho escalador;
    DescripcionFachada fachadas[2];
    RutaFachada ruta;
};

TEST_F(SeguidorFachadaTest, OrdersChainWhileTheMotorFinishesThemAtOnce)
{
    struct Caso {
        int32_t inmediatas;
        std::vector<std::string> ordenes;
        int32_t estado;
    };
    const std::vector<std::string> todas = {"fachada 7 lado 0 x 100", "fachada 8 lado 1 x 200", "fin x 500"};
    const Caso casos[] = {
        {0, {todas[0]}, SeguidorFachada::MOVIENDO},
        {1, {todas[0], todas[1]}, SeguidorFachada::MOVIENDO},
        {2, todas, SeguidorFachada::MOVIENDO},
        {3, todas, SeguidorFachada::LLEGADO},  // the end point is the last order, even when done at once
    };
    for (const Caso& c : casos) {
        motor.ordenes.clear();
        motor.inmediatas = c.inmediatas;
        SeguidorFachada s;
        ASSERT_EQ(s.SetBicho(&escalador), 0);
        s.SetRuta(&ruta);
        ASSERT_EQ(s.Inicia(), 0);
        EXPECT_EQ(motor.ordenes, c.ordenes) << c.inmediatas;
        EXPECT_EQ(s.GetEstado(), c.estado) << c.inmediatas;
        EXPECT_TRUE(s.IsSiguiendo()) << c.inmediatas;
    }
    // A motor busy with what it must not be taken from, a missing route or climber: refused.
    SeguidorFachada s;
    EXPECT_NE(s.Inicia(), 0);
    EXPECT_NE(s.SetBicho(nullptr), 0);
    ASSERT_EQ(s.SetBicho(&escalador), 0);
    EXPECT_NE(s.Inicia(), 0);
    s.SetRuta(&ruta);
    motor.PonFlags(0x2);
    EXPECT_NE(s.Inicia(), 0);
    EXPECT_FALSE(s.IsSiguiendo());
}

TEST_F(SeguidorFachadaTest, EachArrivalGivesTheNextOrderUntilTheEndPointOrABlock)
{
    SeguidorFachada s;
    ASSERT_EQ(s.SetBicho(&escalador), 0);
    s.SetRuta(&ruta);
    ASSERT_EQ(s.Inicia(), 0);
    s.Actualiza();  // still moving: nothing new
    EXPECT_EQ(motor.ordenes.size(), 1u);
    for (size_t n = 2; n <= 3; ++n) {
        motor.PonEstado(MOV_TERMINADO);
        s.Actualiza();
        EXPECT_EQ(motor.ordenes.size(), n);
        EXPECT_EQ(s.GetEstado(), SeguidorFachada::MOVIENDO);
    }
    motor.PonEstado(MOV_TERMINADO);
    s.Actualiza();
    EXPECT_EQ(s.GetEstado(), SeguidorFachada::LLEGADO);
    EXPECT_FALSE(s.IsSiguiendo());
    EXPECT_EQ(motor.ordenes.size(), 3u);

    // Blocked half-way: following ends, blocked; stopping a follower that no longer follows does
    // not touch the motor, stopping one that follows does.
    ASSERT_EQ(s.Inicia(), 0);
    motor.PonEstado(MOV_BLOQUEADO);
    s.Actualiza();
    EXPECT_EQ(s.GetEstado(), SeguidorFachada::BLOQUEADO);
    EXPECT_FALSE(s.IsSiguiendo());
    s.Detiene();
    EXPECT_EQ(motor.paradas, 0);
    ASSERT_EQ(s.Inicia(), 0);
    s.Detiene();
    EXPECT_EQ(motor.paradas, 1);
    EXPECT_EQ(s.GetEstado(), SeguidorFachada::PARADO);
}

TEST_F(SeguidorFachadaTest, ARequestRefusesWhatItCannotServeAndRunsItsEndActionOnArrival)
{
    PeticionCamino p;
    ASSERT_EQ(p.Inicializa(), 0);
    const float punto[3] = {1.0f, 2.0f, 0.0f};
    // Unbound, or bound to a climber off a facade or without a current facade: refused.
    EXPECT_NE(p.CalculaEnFachada(punto, &fachadas[0], 2.0f), 0);
    ASSERT_EQ(p.SetBicho(&escalador), 0);
    for (int32_t tipo : {int32_t(FST_ANDANDO), int32_t(FST_CAMBIANDO_DE_FACHADA), int32_t(FST_ENFACHADA)}) {
        escalador.SetEstadoFisico(tipo);
        EXPECT_NE(p.CalculaEnFachada(punto, &fachadas[0], 2.0f), 0) << tipo;
        EXPECT_NE(p.CalculaEnFachadaActual(punto, 2.0f), 0) << tipo;
        EXPECT_NE(p.Calcula(punto, &fachadas[0], 2.0f, 0), 0) << tipo;
        EXPECT_EQ(p.estado, SeguidorFachada::BLOQUEADO) << tipo;
    }

    // On arrival the end action runs, and the request waits for the motor to end it.
    motor.inmediatas = 10;
    p.GetSeguidor().SetRuta(&ruta);
    ASSERT_EQ(p.GetSeguidor().Inicia(), 0);
    p.accionFinal = PeticionCamino::ACCION_SALIDA;
    p.Actualiza();
    ASSERT_EQ(p.estado, SeguidorFachada::LLEGADO);
    EXPECT_EQ(motor.ordenes.back(), "sal por arriba");
    EXPECT_EQ(p.accionEnCurso, 1);
    p.Actualiza();  // the motor climbs out
    EXPECT_EQ(p.accionEnCurso, 1);
    motor.PonEstado(MOV_TERMINADO);
    p.Actualiza();
    EXPECT_EQ(p.accionEnCurso, 0);
    EXPECT_EQ(p.estado, SeguidorFachada::LLEGADO);
    p.Actualiza();
    EXPECT_EQ(std::count(motor.ordenes.begin(), motor.ordenes.end(), "sal por arriba"), 1);
}

}  // namespace
