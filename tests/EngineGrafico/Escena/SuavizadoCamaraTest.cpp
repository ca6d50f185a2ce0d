// Eased camera values: the speed from the frame budget, the acceleration limit, the slow-down and
// stop near the target, the wrap of angles across 180 degrees, and the eased view centre.
#include "EngineGrafico/Escena/SuavizadoCamara.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <gtest/gtest.h>

namespace {

ValorSuavizado Valor(bool angular, float inicial, float objetivo, int32_t duracion, float velocidadMin)
{
    ValorSuavizado v;
    v.Angular = angular ? 1 : 0;
    v.Valor = inicial;
    v.Objetivo = objetivo;
    v.Terminado = 0;
    v.Cuenta = 0;
    v.Duracion = duracion;
    v.VelocidadMin = velocidadMin;
    return v;
}

TEST(SuavizadoValor, PrimerosPasosAceleranUnTercioDeLaVelocidad)
{
    ValorSuavizado v = Valor(false, 0.0f, 100.0f, 10, 0.0f);
    const float esperados[] = {3.3333335f, 10.0f, 20.0f, 30.0f};
    for (float e : esperados) {
        v.Actualiza(v.Valor);
        EXPECT_NEAR(v.Valor, e, 1e-4f);
    }
    EXPECT_FLOAT_EQ(v.VelocidadMax, 10.0f);
    EXPECT_NEAR(v.DistanciaFrenado, 16.666667f, 1e-4f);
    EXPECT_FLOAT_EQ(v.DistanciaParada, 1.0f);
    EXPECT_EQ(v.Cuenta, 4);
}

TEST(SuavizadoValor, LlegaSinPasarseNiSaltarseLaAceleracion)
{
    struct Caso {
        bool angular;
        float inicial, objetivo;
        int32_t duracion;
        float velocidadMin;
    };
    const Caso casos[] = {
        {false, 0.0f, 100.0f, 10, 0.0f}, {false, 5.0f, -40.0f, 30, 0.0f}, {true, -170.0f, 170.0f, 10, 1.0f},
        {true, 90.0f, -60.0f, 20, 1.0f}, {false, 1.0f, 2.5f, 10, 0.006f},
    };
    for (const Caso& c : casos) {
        ValorSuavizado v = Valor(c.angular, c.inicial, c.objetivo, c.duracion, c.velocidadMin);
        float distancia = std::fabs(c.objetivo - c.inicial);
        if (c.angular && distancia > 180.0f) distancia = 360.0f - distancia;
        float anteriorPaso = 0.0f;
        int pasos = 0;
        while (!v.Terminado && pasos < 200) {
            const float antes = v.Valor;
            v.Actualiza(v.Valor);
            float restante = v.Objetivo - v.Valor;
            float paso = v.Valor - antes;
            if (c.angular) {
                restante = std::remainder(restante, 360.0f);
                paso = std::remainder(paso, 360.0f);
                EXPECT_GT(v.Valor, -180.0f);
                EXPECT_LE(v.Valor, 180.0f);
                // The short way round: the value never crosses the far side.
                EXPECT_LE(std::fabs(std::remainder(v.Valor - c.inicial, 360.0f)), distancia + 1e-3f);
            }
            EXPECT_LE(std::fabs(paso - anteriorPaso), v.AceleracionMax + 1e-3f) << pasos;
            EXPECT_LE(std::fabs(restante), distancia + 1e-3f);
            anteriorPaso = paso;
            ++pasos;
        }
        EXPECT_EQ(v.Terminado, 1) << c.inicial << " -> " << c.objetivo;
        EXPECT_LE(std::fabs(std::remainder(v.Objetivo - v.Valor, 360.0f)), distancia * 0.01f + 1e-4f);
        EXPECT_GE(pasos, c.duracion / 2) << "arrived too soon";
    }
}

TEST(SuavizadoValor, UnaDistanciaMenorQueLaVelocidadMinimaSeAlcanzaDeUnPaso)
{
    ValorSuavizado v = Valor(false, 1.0f, 1.003f, 10, 0.006f);
    v.Actualiza(1.0f);
    EXPECT_FLOAT_EQ(v.VelocidadMax, 0.006f);
    EXPECT_FLOAT_EQ(v.Valor, 1.003f);
    EXPECT_EQ(v.Terminado, 0);
    v.Actualiza(v.Valor);
    EXPECT_EQ(v.Terminado, 1);
    EXPECT_EQ(v.Cuenta, 2);
}

TEST(SuavizadoPosicion, ElCentroLlegaAlObjetivoProyectadoEnElPlazo)
{
    GETransformacion t;
    PosicionSuavizada p;
    p.Objetivo[0] = 300.0f;
    p.Objetivo[1] = -400.0f;
    p.Terminado = 0;
    p.Duracion = 10;
    float destino[2];
    t.Proyecta(destino, p.Objetivo);
    float centro[2] = {0.0f, 0.0f};
    float velocidadAnterior[2] = {0.0f, 0.0f};
    int pasos = 0;
    while (!p.Terminado && pasos < 100) {
        p.Actualiza(centro, t);
        const float cambio = std::hypot(p.Velocidad[0] - velocidadAnterior[0], p.Velocidad[1] - velocidadAnterior[1]);
        EXPECT_LE(cambio, p.AceleracionMax + 1e-3f) << pasos;
        velocidadAnterior[0] = p.Velocidad[0];
        velocidadAnterior[1] = p.Velocidad[1];
        centro[0] = p.Actual[0];
        centro[1] = p.Actual[1];
        ++pasos;
    }
    EXPECT_EQ(p.Terminado, 1);
    EXPECT_LT(std::hypot(destino[0] - centro[0], destino[1] - centro[1]), 1.0f);
    EXPECT_LE(pasos, 20);
    EXPECT_EQ(p.Cuenta, pasos);
    // The first step accelerates toward the target by a third of the speed: 500 / 10 / 3.
    PosicionSuavizada q;
    q.Objetivo[0] = 300.0f;
    q.Objetivo[1] = -400.0f;
    q.Duracion = 10;
    const float origen[2] = {0.0f, 0.0f};
    q.Actualiza(origen, t);
    EXPECT_NEAR(std::hypot(q.Actual[0], q.Actual[1]), 50.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(q.Actual[0] / q.Actual[1], destino[0] / destino[1], 1e-4f);
}

}  // namespace
