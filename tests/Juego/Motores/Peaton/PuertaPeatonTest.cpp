// Door passages and polygon steps through the real motor, on a scene of two rooms side by side:
// room A from x = 0 to 200 and room B from 200 to 400, 100 deep, sharing the edge x = 200 (in A it
// runs from (200, 0) to (200, 100)). The soldier stands in A; the door stands at (200, 50) facing
// -x, so that passing it faces +x, and its passage point is (250, 50) in B facing +x. With
// BRDL_SEMILLAS_MOTOR_PEATON=<dir> a passage saved mid-turn is written there as a seed of the
// saved-motor fuzz target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t GRADO = 11930464;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t TIPO_PUERTA_SECTOR = 52;

class PuertaPeaton : public prueba::PeatonEnSala, public ServiciosInteraccion {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        prueba::Caja(malla, 200, 0, 400, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("PUERTA", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        otra = &prueba::Poligono(*lista->GetGeometria(0), 1);
        PonServiciosColocacion(&colocacion);
        PonServiciosInteraccion(this);
        Prepara({}, 150.0f);
        yo.SetMotor(&motor);

        datos.salidaDada = 1;
        datos.posicionSalida = Vector3D{250.0f, 50.0f, 0.0f};
        datos.poligonoSalida = otra;
        datos.anguloSalida = 0;
        puerta.SetNombre("Puerta");
        puerta.PonTipoCompor(TIPO_COMPOR_PUERTA);
        puerta.SetDatosTipo(&datos);
        puerta.SetAngulo(MEDIA_VUELTA);
        puerta.SetPoligono(sala);
        puerta.PonPosicion({200.0f, 50.0f, 0.0f});

        puertaSector.SetNombre("PuertaSector");
        puertaSector.PonTipoCompor(TIPO_PUERTA_SECTOR);
    }
    void TearDown() override
    {
        PonServiciosInteraccion(nullptr);
        PonServiciosColocacion(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        return b == &puertaSector ? &sector : nullptr;
    }
    bool GetAccesosPuertaSector(const Bicho* b, Vector3D& delante, Vector3D& detras) override
    {
        if (b != &puertaSector) return false;
        delante = Vector3D{190.0f, 90.0f, 0.0f};
        detras = Vector3D{210.0f, 90.0f, 0.0f};
        return true;
    }
    // Ticks while the motor is moving, at most `maximo`; the states seen, in order.
    std::vector<int32_t> Anda(int32_t maximo = 100)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }

    PoligonoMapa* otra = nullptr;
    ServiciosColocacionJuego colocacion;
    DatosPuerta datos;
    Bicho puerta;
    DatosPuertaSector sector;
    Bicho puertaSector;
};

// Facing the door within one degree (inclusive) goes through at once; further off, the character
// turns first. Either way it ends on the passage point, on its feet and at rest, the move done.
TEST_F(PuertaPeaton, FacingWithinOneDegreeSkipsTheTurnAndThePassageEndsOnThePassagePoint)
{
    struct Caso {
        uint32_t rumbo;
        std::vector<int32_t> estados;
    } const casos[] = {
        {0, {EP_PUERTA_ENTRANDO, EP_PUERTA_CRUZANDO, EP_NORMAL}},
        {GRADO, {EP_PUERTA_ENTRANDO, EP_PUERTA_CRUZANDO, EP_NORMAL}},
        {0u - GRADO, {EP_PUERTA_ENTRANDO, EP_PUERTA_CRUZANDO, EP_NORMAL}},
        {GRADO + 1, {EP_PUERTA_GIRANDO, EP_PUERTA_ENTRANDO, EP_PUERTA_CRUZANDO, EP_NORMAL}},
        {90 * GRADO, {EP_PUERTA_GIRANDO, EP_PUERTA_ENTRANDO, EP_PUERTA_CRUZANDO, EP_NORMAL}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rumbo);
        Prepara({}, 150.0f);
        yo.SetAngulo(c.rumbo);
        motor.CruzaPuerta(&puerta);
        ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.GetPuertaEnUso(), &puerta);
        EXPECT_EQ(Anda(), c.estados);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(yo.GetPoligono(), otra);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 250.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
        EXPECT_EQ(yo.GetAngulo(), 0u);
        EXPECT_EQ(motor.GetPuertaEnUso(), nullptr);
    }
}

// The crossing state, entered with its count spent, ends on its first tick: the character does
// not stay off the floor.
TEST_F(PuertaPeaton, TheCrossingEndsOnItsFirstTick)
{
    motor.CruzaPuerta(&puerta);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_ENTRANDO);
    EXPECT_EQ(motor.GetActividad(), ACT_AIRE);
    motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_CRUZANDO);
    EXPECT_EQ(motor.GetCuentaAnimacion(), 0);
    EXPECT_EQ(motor.GetActividad(), ACT_AIRE);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
}

// The turn goes at the motor's top turn rate, toward the door's heading reversed.
TEST_F(PuertaPeaton, TheTurnGoesAtTheTopTurnRate)
{
    yo.SetAngulo(90 * GRADO);
    motor.CruzaPuerta(&puerta);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_GIRANDO);
    motor.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), 90 * GRADO - motor.GetVelAngularMax());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_GIRANDO);
}

// A sector door faces the midpoint of its two access points, waits one tick and ends, leaving the
// character where it stood; one whose leading byte is not 0 is refused, like an ordinary door
// without a passage point, anything that is no door, and a character out of free movement.
TEST_F(PuertaPeaton, ASectorDoorWithALeadingByteNot0IsRefused)
{
    struct Caso {
        const char* que;
        uint8_t bloqueada;
        uint8_t salidaDada;
        bool sector;
        bool ocupado;
        int32_t esperado;
    } const casos[] = {
        {"sector door", 0, 1, true, false, MOV_TERMINADO},
        {"sector door, leading byte 1", 1, 1, true, false, MOV_BLOQUEADO},
        {"sector door, leading byte 2", 2, 1, true, false, MOV_BLOQUEADO},
        {"door without passage point", 0, 0, false, false, MOV_BLOQUEADO},
        {"out of free movement", 0, 1, false, true, MOV_BLOQUEADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({}, 150.0f);
        yo.PonPosicion({150.0f, 40.0f, 0.0f});
        sector.bloqueada = c.bloqueada;
        datos.salidaDada = c.salidaDada;
        if (c.ocupado) motor.SetEstado(EP_PEGADO_PARED);
        motor.CruzaPuerta(c.sector ? &puertaSector : &puerta);
        if (c.esperado == MOV_BLOQUEADO) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
            EXPECT_EQ(motor.GetPuertaEnUso(), nullptr);
            continue;
        }
        // The midpoint (200, 90) lies 45 degrees to the left of the soldier.
        EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_PUERTA_GIRANDO, EP_PUERTA_SECTOR, EP_NORMAL}));
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_NEAR(static_cast<double>(static_cast<int32_t>(yo.GetAngulo())), 45.0 * GRADO, 2.0 * GRADO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
        EXPECT_EQ(yo.GetPoligono(), sala);
    }
    Bicho nada;
    motor.CruzaPuerta(&nada);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    motor.CruzaPuerta(nullptr);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// The sector door's wait: entered facing, it ends on the second tick.
TEST_F(PuertaPeaton, ASectorDoorWaitsOneTick)
{
    yo.PonPosicion({200.0f, 40.0f, 0.0f});
    yo.SetAngulo(90 * GRADO);
    motor.CruzaPuerta(&puertaSector);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_SECTOR);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_SECTOR);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
}

// A door passage saved half-way through the turn ends alike after loading.
TEST_F(PuertaPeaton, APassageSavedMidTurnEndsAlike)
{
    MundoGrabaCargaBichos mundo({&yo, &puerta}, lista->GetGeometria(0));
    yo.SetAngulo(90 * GRADO);
    motor.CruzaPuerta(&puerta);
    motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_PUERTA_GIRANDO);
    const std::vector<uint8_t> antes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_puerta", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), antes);
    EXPECT_EQ(cargado.GetPuertaEnUso(), &puerta);
    yo.SetMotor(&cargado);
    for (int32_t i = 0; i < 20 && cargado.GetEstadoMotor() == MOV_EN_CURSO; ++i) cargado.InicioTick();
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(yo.GetPoligono(), otra);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 250.0f);
    yo.SetMotor(&motor);
}

// The polygon step: from the character's projection on the shared edge (an end when it falls
// beyond one) 0.2 on toward the other polygon's centre (300, 50); the movement then ends with
// state word 3 whatever came of it.
TEST_F(PuertaPeaton, APolygonStepGoesFromTheProjectionAndEndsRefused)
{
    const float r5 = std::sqrt(5.0f);
    struct Caso {
        const char* que;
        float y;
        float x;
        float yEsperada;
    } const casos[] = {
        {"across the edge", 50.0f, 200.2f, 50.0f},
        {"before the first end", -30.0f, 200.0f + 0.4f / r5, 0.2f / r5},
        {"at the first end", 0.0f, 200.0f + 0.4f / r5, 0.2f / r5},
        {"beyond the far end", 130.0f, 200.0f + 0.4f / r5, 100.0f - 0.2f / r5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({}, 190.0f);
        yo.PonPosicion({190.0f, c.y, 0.0f});
        yo.SetAngulo(30 * GRADO);
        motor.PasaAPoligono(otra);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_EQ(yo.GetPoligono(), otra);
        EXPECT_NEAR(yo.GetPosicion().x, c.x, 1e-4f);
        EXPECT_NEAR(yo.GetPosicion().y, c.yEsperada, 1e-4f);
        EXPECT_EQ(yo.GetAngulo(), 30 * GRADO);
    }
    // Through the motor's interface slot, too.
    Prepara({}, 190.0f);
    EXPECT_TRUE(static_cast<Motor&>(motor).AplicaPoligonoEspecial(otra));
    EXPECT_EQ(yo.GetPoligono(), otra);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// A polygon that shares no edge with the floor moves nothing and refuses; an immobilised
// character is left alone.
TEST_F(PuertaPeaton, APolygonStepNeedsASharedEdgeAndAFreeCharacter)
{
    motor.PasaAPoligono(sala);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetPoligono(), sala);
    motor.PasaAPoligono(nullptr);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);

    Prepara({}, 190.0f);
    motor.SetInmovilizado(true);
    const int32_t antes = motor.GetEstadoMotor();
    motor.PasaAPoligono(otra);
    EXPECT_EQ(yo.GetPoligono(), sala);
    EXPECT_EQ(motor.GetEstadoMotor(), antes);
}

}  // namespace
