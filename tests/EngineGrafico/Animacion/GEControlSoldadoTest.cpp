#include "EngineGrafico/Animacion/GEControlSoldado.h"

#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ControlSoldado, LimitesIniciales)
{
    GEControlSoldado c;
    EXPECT_EQ(c.GetActivo(), 1);
    EXPECT_EQ(c.articulaciones[0].flags, GEArticulacion::kUsaY | GEArticulacion::kGuiaY);
    EXPECT_FLOAT_EQ(c.articulaciones[0].maximo[1], 2.3561945f);
    EXPECT_FLOAT_EQ(c.articulaciones[5].minimo[2], -1.0471976f);
    EXPECT_FLOAT_EQ(c.articulaciones[5].maximo[2], 2.792527f);
    EXPECT_FLOAT_EQ(c.articulaciones[7].maximo[0], 6.2831855f);
    EXPECT_EQ(c.articulaciones[7].flags, 0u);
    const int32_t nodos[8] = {0, 1, 3, 5, 7, 11, 14, 17};
    for (int32_t j = 0; j < 8; ++j) EXPECT_EQ(GEControlSoldado::ArticulacionDeNodo(uint32_t(nodos[j])), j);
    EXPECT_EQ(GEControlSoldado::ArticulacionDeNodo(2), -1);
    EXPECT_EQ(GEControlSoldado::ArticulacionDeNodo(20), -1);
}

TEST(ControlSoldado, ElAnguloGuiaEstrechaLosDemas)
{
    GEArticulacion a;
    a.flags = GEArticulacion::kUsaX | GEArticulacion::kUsaY | GEArticulacion::kGuiaX;
    for (int e = 0; e < 3; ++e) {
        a.maximo[e] = 1.0f;
        a.minimo[e] = -2.0f;
    }
    a.angulo[0] = 5.0f;  // past its maximum: clamped to 1, d = 1
    a.angulo[1] = -3.0f;
    GEControlSoldado::LimitaAngulos(a);
    EXPECT_FLOAT_EQ(a.angulo[0], 1.0f);
    EXPECT_FLOAT_EQ(a.angulo[1], -2.0f * 0.7f) << "70 % of its range";
    a.angulo[0] = -1.0f;  // halfway to its minimum: d = 0.5
    a.angulo[1] = 3.0f;
    a.angulo[2] = 9.0f;  // z unused: untouched
    GEControlSoldado::LimitaAngulos(a);
    EXPECT_FLOAT_EQ(a.angulo[1], 1.0f * 0.85f);
    EXPECT_FLOAT_EQ(a.angulo[2], 9.0f);
    // Without a leading angle each used one keeps its own limits.
    a.flags = GEArticulacion::kUsaZ;
    a.angulo[2] = 9.0f;
    a.angulo[1] = 9.0f;
    GEControlSoldado::LimitaAngulos(a);
    EXPECT_FLOAT_EQ(a.angulo[2], 1.0f);
    EXPECT_FLOAT_EQ(a.angulo[1], 9.0f);
}

TEST(ControlSoldado, NodosControlados)
{
    GEControlSoldado c;
    EXPECT_FALSE(c.IsNodoControlado(1));
    c.mascara = (1u << 1) | (1u << 2) | (1u << 20);
    EXPECT_TRUE(c.IsNodoControlado(1));
    EXPECT_FALSE(c.IsNodoControlado(2)) << "no joint";
    EXPECT_FALSE(c.IsNodoControlado(20));
    c.articulaciones[7].neutra = 1;
    EXPECT_TRUE(c.IsNodoControlado(17));
}

TEST(ControlSoldado, ArticulacionNeutraYAngulos)
{
    GEControlSoldado c;
    GENodoEsqueleto raiz, hijo;
    hijo.posicion[2] = 2.0f;
    hijo.padre = 0;
    GENodoPose padre;
    padre.rotacionMundo = GECuaternion::RotacionEje(0, 0, 1, 0.5f);
    padre.rotacionMundo.AMatriz(padre.matriz);
    GENodoPose pose;
    pose.rotacionLocal = GECuaternion::RotacionEje(1, 0, 0, 1.0f);

    // A neutral joint is straight whatever its angles.
    c.articulaciones[1].neutra = 1;
    c.articulaciones[1].angulo[0] = 1.2f;
    ASSERT_TRUE(c.CalculaNodo(1, pose, &padre, &raiz, hijo));
    EXPECT_EQ(pose.rotacionLocal.w, 1.0f);
    EXPECT_FLOAT_EQ(pose.rotacionMundo.z, padre.rotacionMundo.z);

    // Joint 1 uses x, y and z absolutely: the node ends with exactly that rotation in the model.
    c.articulaciones[1].neutra = 0;
    c.articulaciones[1].angulo[1] = 0.3f;
    c.articulaciones[1].angulo[2] = -0.2f;
    ASSERT_TRUE(c.CalculaNodo(1, pose, &padre, &raiz, hijo));
    GECuaternion q = GECuaternion::RotacionEje(0, 1, 0, 0.3f);
    q = GECuaternion::Multiplica(GECuaternion::RotacionEje(1, 0, 0, 1.2f), q);
    q = GECuaternion::Multiplica(GECuaternion::RotacionEje(0, 0, 1, -0.2f), q);
    EXPECT_NEAR(pose.rotacionMundo.x, q.x, 1e-6f);
    EXPECT_NEAR(pose.rotacionMundo.y, q.y, 1e-6f);
    EXPECT_NEAR(pose.rotacionMundo.z, q.z, 1e-6f);
    EXPECT_NEAR(pose.rotacionMundo.w, q.w, 1e-6f);
    // Added to the animation's rotation instead.
    c.articulaciones[1].flags |= GEArticulacion::kSuma;
    const GECuaternion animada = GECuaternion::RotacionEje(1, 0, 0, 0.4f);
    pose.rotacionLocal = animada;
    ASSERT_TRUE(c.CalculaNodo(1, pose, &padre, &raiz, hijo));
    const GECuaternion esperada = GECuaternion::Multiplica(q, animada);
    EXPECT_NEAR(pose.rotacionLocal.x, esperada.x, 1e-6f);
    EXPECT_NEAR(pose.rotacionLocal.w, esperada.w, 1e-6f);
}

TEST(ControlSoldado, RaizInactivaConservaSuPose)
{
    GEControlSoldado c;
    GENodoEsqueleto raiz;
    raiz.posicion[2] = 10.0f;
    GENodoPose pose;
    pose.posicionMundo[0] = 42.0f;
    c.SetActivo(0);
    EXPECT_FALSE(c.GEControlModelo::CalculaNodo(0, pose, nullptr, nullptr, raiz));
    EXPECT_EQ(pose.posicionMundo[0], 42.0f);
    c.SetActivo(1);
    EXPECT_TRUE(c.GEControlModelo::CalculaNodo(0, pose, nullptr, nullptr, raiz));
    EXPECT_EQ(pose.posicionMundo[0], 0.0f);
    EXPECT_EQ(pose.posicionMundo[2], 10.0f);
}

TEST(ControlSoldado, ModoReferencia)
{
    GEControlSoldado c;
    GEReferenciaControl ref;
    ref.origen[2] = 10.0f;
    ref.destino[0] = 5.0f;
    ref.destino[2] = 1.0f;
    c.referencia = &ref;
    GEArticulacion& a = c.articulaciones[0];
    a.flags = GEArticulacion::kReferencia;
    a.conPivote = 1;
    a.angulo[2] = 1.5707964f;  // a quarter turn about the pivot at the origin
    GENodoEsqueleto raiz;
    raiz.posicion[2] = 12.0f;
    GENodoPose pose;
    ASSERT_TRUE(c.CalculaNodo(0, pose, nullptr, nullptr, raiz));
    // The target turned to (0, 5), the node 2 above it, turned back to (5, 0).
    EXPECT_NEAR(pose.posicionMundo[0], 5.0f, 1e-5f);
    EXPECT_NEAR(pose.posicionMundo[1], 0.0f, 1e-5f);
    EXPECT_NEAR(pose.posicionMundo[2], 3.0f, 1e-5f);
    EXPECT_NEAR(pose.rotacionMundo.z, std::sin(0.7853982f), 1e-6f);
    EXPECT_EQ(c.GetActivo(), 1);
}
