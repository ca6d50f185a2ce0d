// The animation player over driven ticks: normalising, chaining, looping, bouncing, mixing and
// cross-fading.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"

#include "ModelosPrueba.h"

#include <gtest/gtest.h>

namespace {

// Animations: A of 10 frames, B of 4, WALK of 20, RUN of 40, C of 12.
demo::ModeloLDMB Modelo()
{
    demo::ModeloLDMB m = prueba::ModeloSimple({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    demo::PistaLDMB pista;
    for (uint8_t t : {0, 10}) {
        demo::ClaveLDMB c;
        c.tiempo = t;
        c.posicion = {int16_t(t * 256), 0, 0};
        pista.claves.push_back(c);
    }
    m.pistas.push_back(pista);
    m.animaciones.push_back({"A", 10, 0, {0, 0, 0}, {{0, 0}}});
    m.animaciones.push_back({"B", 4, 0, {0, 0, 0}, {}});
    m.animaciones.push_back({"WALK", 20, 0, {0, 0, 0}, {}});
    m.animaciones.push_back({"RUN", 40, 0, {0, 0, 0}, {{0, 0}}});
    m.animaciones.push_back({"C", 12, 2, {0, 0, 0}, {}});
    return m;
}

class Jugador : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(prueba::Carga(datos, Modelo(), 1060), 0);
        ASSERT_NE(jugador.SetDatos(&datos), nullptr);
    }
    GEDatosAnimacion3d datos;
    GEAnimacion3d jugador;
};

}  // namespace

TEST_F(Jugador, BucleParadaYRebote)
{
    datos.SetBucle(0, true);
    ASSERT_EQ(jugador.SetAnimacion(0, 0.0f, true), 0);
    jugador.Avanza(23.5f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 3.5f);
    EXPECT_EQ(jugador.GetPose().bucles & 1u, 1u);
    EXPECT_FLOAT_EQ(jugador.GetPose().tiempoA, 3.5f);

    datos.SetBucle(0, false);
    ASSERT_EQ(jugador.SetAnimacion(0, 0.0f, true), 0);
    jugador.Avanza(23.5f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 9.0f);
    ASSERT_EQ(jugador.SetAnimacion(0, 5.0f, false), 0);
    jugador.Avanza(-2.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 0.0f);

    // C bounces (flags bit 1 from the file).
    ASSERT_EQ(jugador.SetAnimacion(4, 0.0f, true), 0);
    jugador.Avanza(14.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 9.0f);
    EXPECT_FALSE(jugador.GetCursorA().IsAdelante());
    jugador.Avanza(-3.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 3.0f);
    EXPECT_TRUE(jugador.GetCursorA().IsAdelante());
}

TEST_F(Jugador, ReboteDeDiezFrames)
{
    demo::ModeloLDMB m = Modelo();
    m.animaciones[0].flags = 2;
    GEDatosAnimacion3d d;
    ASSERT_EQ(prueba::Carga(d, m, 1060), 0);
    GEAnimacion3d j;
    j.SetDatos(&d);
    j.SetAnimacion(0, 0.0f, true);
    j.Avanza(12.0f);
    EXPECT_FLOAT_EQ(j.GetCursorA().tiempo, 7.0f);
    EXPECT_FALSE(j.GetCursorA().IsAdelante());
    j.Avanza(-3.0f);
    EXPECT_FLOAT_EQ(j.GetCursorA().tiempo, 3.0f);
    EXPECT_TRUE(j.GetCursorA().IsAdelante());
}

TEST_F(Jugador, EncadenaConLaSiguiente)
{
    datos.SetBucle(1, true);
    ASSERT_TRUE(datos.SetSiguiente(0, 1));
    for (float t : {12.0f, 16.0f}) {
        ASSERT_EQ(jugador.SetAnimacion(0, 0.0f, true), 0);
        jugador.Avanza(t);
        EXPECT_EQ(jugador.GetAnimacionActual(), 1) << t;
        EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 2.0f) << t;
        EXPECT_TRUE(jugador.GetCursorA().IsCambiada());
        EXPECT_FLOAT_EQ(jugador.GetPose().periodoA, 4.0f);
        EXPECT_EQ(jugador.GetPose().tablaA.GetPista(0), nullptr) << "B's node table is fetched";
    }
    jugador.Avanza(3.0f);
    EXPECT_FALSE(jugador.GetCursorA().IsCambiada());

    // A chain crossed tick by tick: A, then B looping for ever.
    ASSERT_EQ(jugador.SetAnimacion(0, 0.0f, true), 0);
    float t = 0.0f;
    std::vector<int32_t> animaciones;
    for (int tick = 0; tick < 8; ++tick) {
        t = jugador.GetCursorA().tiempo + 3.0f;
        jugador.Avanza(t);
        animaciones.push_back(jugador.GetAnimacionActual());
    }
    EXPECT_EQ(animaciones, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_LT(jugador.GetCursorA().tiempo, 4.0f);

    // A following index out of range goes to the first animation; a huge time does not hang.
    datos.SetBucle(1, false);
    ASSERT_TRUE(datos.SetSiguiente(1, 0));
    ASSERT_EQ(jugador.SetAnimacion(0, 0.0f, true), 0);
    jugador.Avanza(1e9f);
    EXPECT_TRUE(jugador.GetCursorA().EnRango(jugador.GetCursorA().tiempo));
    jugador.Avanza(std::nanf(""));
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 0.0f);
}

TEST_F(Jugador, ArranquesYNombres)
{
    ASSERT_EQ(jugador.SetAnimacion(4, -1.0f, false), 0);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 11.0f);
    EXPECT_EQ(jugador.SetAnimacion(7, 0.0f, true), 1);
    EXPECT_EQ(jugador.SetAnimacionPorNombre("walk", 2.0f, true), 0);
    EXPECT_EQ(jugador.GetAnimacionActual(), 2);
    EXPECT_EQ(jugador.SetAnimacionPorNombre("NADA", 2.0f, true), 0);
    EXPECT_EQ(jugador.GetAnimacionActual(), 0);
    jugador.Avanza(4.5f);
    EXPECT_FLOAT_EQ(jugador.GetFraccion(), 0.5f);
    jugador.SetTiempoNormalizado(1.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 9.0f);
    GEAnimacion3d suelto;
    EXPECT_EQ(suelto.SetAnimacion(0, 0.0f, true), 1);
    EXPECT_EQ(suelto.GetAnimacionActual(), -1);
}

TEST_F(Jugador, Mezcla)
{
    EXPECT_EQ(jugador.SetAnimacionesMezcla(0, -1, 0.3f, 0.0f, true), 1);
    EXPECT_EQ(jugador.GetModo(), 0u);
    ASSERT_EQ(jugador.SetAnimacionesMezcla(0, 3, 0.25f, 4.0f, true), 0);
    EXPECT_EQ(jugador.GetModo(), GEAnimacion3d::kMezcla);
    EXPECT_EQ(jugador.GetAnimacionSiguiente(), 3);
    EXPECT_FLOAT_EQ(jugador.GetPose().peso, 0.25f);
    jugador.SetPeso(0.9f);
    jugador.Avanza(5.0f);
    EXPECT_FLOAT_EQ(jugador.GetPose().peso, 0.25f) << "the mix weight is restored";
    jugador.SetTiempoNormalizado(0.5f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 4.5f);
    EXPECT_FLOAT_EQ(jugador.GetCursorB().tiempo, 19.5f);
    ASSERT_EQ(jugador.SetAnimacionesMezclaTiempo(0, 3, 0.5f, 1.0f, 30.0f, true), 0);
    EXPECT_FLOAT_EQ(jugador.GetPose().tiempoB, 30.0f);
    // Both tracks move node 0 along x: a quarter of A at 1 (1.0) and three quarters of RUN at 30
    // (its keys end at 10: 10.0) with weight 0.5.
    GEPoseMalla pose;
    ASSERT_EQ(jugador.GetModelo().malla->CalculaPose(jugador.GetModelo().pose, pose, nullptr, 0, nullptr), 0);
    EXPECT_FLOAT_EQ(pose.nodos[0].traslacionLocal[0], 5.5f);
}

TEST_F(Jugador, FundidoConducidoPorTicks)
{
    // Walking at frame 5 of 20, then running (40 frames) cross-faded over 4 ticks at the same phase.
    ASSERT_EQ(jugador.SetAnimacion(2, 5.0f, true), 0);
    ASSERT_EQ(jugador.ArrancaTramo(3, 4, 2, 0.0f, true), 0);
    EXPECT_EQ(jugador.GetModo(), GEAnimacion3d::kFundido);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 10.0f);
    EXPECT_EQ(jugador.GetAnimacionSiguiente(), 2);
    EXPECT_FLOAT_EQ(jugador.GetCursorB().tiempo, 5.0f);
    EXPECT_TRUE(jugador.IsAvanzaB());
    EXPECT_TRUE(jugador.IsSincronizaFase());
    EXPECT_FLOAT_EQ(jugador.GetPose().peso, 0.0f);

    // The owner's loop: A and B advance by the same step, the weight rises, the fade ends.
    std::vector<float> pesos;
    for (int tick = 0; tick < 6; ++tick) {
        jugador.Avanza(jugador.GetCursorA().tiempo + 2.0f);
        if (jugador.GetModo() & GEAnimacion3d::kFundido) {
            if (jugador.IsAvanzaB()) jugador.SetTiempoB(jugador.GetCursorB().tiempo + 2.0f);
            const int32_t pasos = jugador.GetPasosFundido() + 1;
            jugador.SetPasosFundido(pasos);
            if (pasos < jugador.GetDuracionFundido())
                jugador.SetPeso(float(pasos - 1) / float(jugador.GetDuracionFundido()));
            else
                jugador.TerminaFundido();
        }
        pesos.push_back(jugador.GetPose().peso);
    }
    EXPECT_EQ(pesos, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(jugador.GetModo(), 0u);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 22.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorB().tiempo, 13.0f) << "B ran four steps";
    EXPECT_FALSE(jugador.GetPose().tablaB.IsPresente());

    // Phase 1: the old animation holds.
    ASSERT_EQ(jugador.ArrancaTramo(2, 3, 1, 0.0f, true), 0);
    EXPECT_FALSE(jugador.IsAvanzaB());
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 0.0f);
    jugador.Avanza(3.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorB().tiempo, 22.0f);
    // Without a duration: straight to the new one.
    ASSERT_EQ(jugador.ArrancaTramo(0, 0, 0, 1.0f, true), 0);
    EXPECT_EQ(jugador.GetModo(), 0u);
    EXPECT_EQ(jugador.ArrancaTramo(-1, 3, 0, 0.0f, true), 1);
}

TEST_F(Jugador, PoseSinTocarLosCursores)
{
    ASSERT_EQ(jugador.SetAnimacion(0, 2.0f, true), 0);
    GEPoseMalla pose;
    const uint32_t mascara[2] = {1, 0};
    ASSERT_TRUE(jugador.CalculaPoseAnimacion(3, 5.0f, 0, mascara, pose, nullptr, 0.0f));
    EXPECT_FLOAT_EQ(pose.nodos[0].traslacionLocal[0], 5.0f);
    EXPECT_FLOAT_EQ(jugador.GetCursorA().tiempo, 2.0f);
    jugador.Desvincula();
    EXPECT_FALSE(jugador.CalculaPoseAnimacion(3, 5.0f, 0, mascara, pose, nullptr, 0.0f));
}
