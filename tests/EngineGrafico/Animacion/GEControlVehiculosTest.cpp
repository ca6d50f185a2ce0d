// Vehicle pose controllers: the jeep's steering, spin, suspension and pivot; the tank's drive
// wheels and belt scroll over driven ticks; the lift's doors.
#include "EngineGrafico/Animacion/GEControlAscensor.h"
#include "EngineGrafico/Animacion/GEControlBlindado.h"
#include "EngineGrafico/Animacion/GEControlCamionJapones.h"
#include "EngineGrafico/Animacion/GEControlTanque.h"
#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void EsperaCuaternion(const GECuaternion& a, const GECuaternion& b)
{
    // q and -q are the same rotation.
    const float s = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(a.x, s * b.x, 1e-5f);
    EXPECT_NEAR(a.y, s * b.y, 1e-5f);
    EXPECT_NEAR(a.z, s * b.z, 1e-5f);
    EXPECT_NEAR(a.w, s * b.w, 1e-5f);
}

GECuaternion Q(float ex, float ey, float ez, float a) { return GECuaternion::RotacionEje(ex, ey, ez, a); }

// A parent pose turned about z, as the jeep's root would be.
GENodoPose PadreGirado()
{
    GENodoPose p;
    p.rotacionLocal = p.rotacionMundo = Q(0, 0, 1, 0.7f);
    p.rotacionMundo.AMatriz(p.matriz);
    return p;
}

}  // namespace

TEST(GEControlWillisTest, AparcadoNoControlaNingunNodo)
{
    GEControlWillis jeep;
    for (uint32_t nodo = 0; nodo < 8; ++nodo) EXPECT_FALSE(jeep.IsNodoControlado(nodo)) << nodo;
    GEControlCamion camion;
    camion.cabeceo = 0.1f;
    EXPECT_TRUE(camion.IsNodoControlado(0));
    EXPECT_FALSE(camion.IsNodoControlado(1));
}

TEST(GEControlWillisTest, DireccionGiraSoloLasDelanterasYElGiroLasCuatro)
{
    GEControlWillis jeep;
    jeep.direccion = 0.4f;
    const bool esperado[5] = {false, false, false, true, true};  // body, wheels 0..3
    for (uint32_t nodo = 0; nodo < 5; ++nodo) EXPECT_EQ(jeep.IsNodoControlado(nodo), esperado[nodo]) << nodo;

    // Driven ticks: each wheel spins by its own run; the rotation set is absolute, whatever the parent.
    const GENodoPose padre = PadreGirado();
    GENodoEsqueleto registroPadre, registro;
    for (int32_t tick = 1; tick <= 5; ++tick) {
        for (int32_t i = 0; i < 4; ++i) jeep.ruedas[i].giroRueda = 0.3f * static_cast<float>(tick * (i + 1));
        for (int32_t i = 0; i < 4; ++i) {
            const uint32_t nodo = static_cast<uint32_t>(jeep.nodoRueda[i]);
            EXPECT_TRUE(jeep.IsNodoControlado(nodo));
            GENodoPose pose;
            pose.rotacionLocal = Q(1, 0, 0, 1.0f);  // what the animation gave: replaced
            ASSERT_TRUE(jeep.CalculaNodo(nodo, pose, &padre, &registroPadre, registro));
            GECuaternion q = Q(0, 1, 0, -jeep.ruedas[i].giroRueda);
            if (i >= 2) q = GECuaternion::Multiplica(q, Q(0, 0, 1, -jeep.direccion));
            EsperaCuaternion(pose.rotacionMundo, q);
        }
    }
}

TEST(GEControlWillisTest, CarroceriaSuspensionYPivote)
{
    GEControlWillis jeep;
    jeep.cabeceo = 0.2f;
    jeep.alabeo = -0.1f;
    jeep.alturaCarroceria = 1.5f;
    GENodoEsqueleto registro;
    registro.posicion[0] = 15.0f;
    registro.posicion[2] = 2.0f;
    GENodoPose pose;
    pose.traslacionLocal[0] = 0.25f;  // the animation's x stays without a pivot
    ASSERT_TRUE(jeep.CalculaNodo(0, pose, nullptr, nullptr, registro));
    EsperaCuaternion(pose.rotacionMundo, GECuaternion::Multiplica(Q(0, 1, 0, 0.2f), Q(1, 0, 0, -0.1f)));
    EXPECT_FLOAT_EQ(pose.posicionMundo[0], 15.25f);
    EXPECT_FLOAT_EQ(pose.posicionMundo[2], 3.5f);

    // Swung a quarter turn about (10, 0): the rest point (15, 0) goes to (10, -5).
    jeep.cabeceo = jeep.alabeo = 0.0f;
    jeep.conPivote = 1;
    jeep.pivote[0] = 10.0f;
    jeep.anguloPivote = static_cast<float>(M_PI / 2);
    GENodoPose girada;
    ASSERT_TRUE(jeep.CalculaNodo(0, girada, nullptr, nullptr, registro));
    EXPECT_NEAR(girada.posicionMundo[0], 10.0f, 1e-4f);
    EXPECT_NEAR(girada.posicionMundo[1], -5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(girada.posicionMundo[2], 3.5f);
    EsperaCuaternion(girada.rotacionMundo, Q(0, 0, 1, jeep.anguloPivote));
    // The pivot angle alone makes every wheel a controlled node.
    jeep.alturaCarroceria = 0.0f;
    for (uint32_t nodo = 0; nodo < 5; ++nodo) EXPECT_TRUE(jeep.IsNodoControlado(nodo));
}

TEST(GEControlTanqueTest, OrugasDistintasGiranYDesplazanDistinto)
{
    GEControlTanque tanque;
    tanque.tractoraIzq1 = 7;
    tanque.tractoraDer1 = 8;
    tanque.tractoraIzq2 = 9;
    tanque.tractoraDer2 = 10;
    tanque.materialOrugaIzq = 2;
    tanque.materialOrugaDer = 3;
    EXPECT_TRUE(tanque.TieneDesplazamientos());
    EXPECT_FALSE(tanque.IsMaterialConDesplazamiento(2));
    EXPECT_FALSE(tanque.IsNodoControlado(7));
    GENodoEsqueleto registro;
    for (int32_t tick = 1; tick <= 10; ++tick) {
        tanque.distanciaIzq += 1.5f;  // turning right: the left track runs three times as far
        tanque.distanciaDer += 0.5f;
        const float izq = 1.5f * static_cast<float>(tick), der = 0.5f * static_cast<float>(tick);
        for (auto [nodo, distancia] : {std::pair{7u, izq}, {9u, izq}, {8u, der}, {10u, der}}) {
            EXPECT_TRUE(tanque.IsNodoControlado(nodo));
            GENodoPose pose;
            pose.rotacionLocal = Q(1, 0, 0, 0.5f);
            tanque.CalculaNodo(nodo, pose, nullptr, nullptr, registro);
            EsperaCuaternion(pose.rotacionLocal, Q(0, 1, 0, -0.08027565f * distancia));
        }
        float du = 1.0f, dv = 0.0f;
        tanque.GetDesplazamientoMaterial(2, du, dv);
        EXPECT_EQ(du, 0.0f);
        EXPECT_NEAR(dv, izq * 0.043f * 4096.0f, 1e-2f);
        tanque.GetDesplazamientoMaterial(3, du, dv);
        EXPECT_NEAR(dv, der * 0.043f * 4096.0f, 1e-2f);
    }
    EXPECT_TRUE(tanque.IsMaterialConDesplazamiento(2));
    EXPECT_TRUE(tanque.IsMaterialConDesplazamiento(3));
    EXPECT_FALSE(tanque.IsMaterialConDesplazamiento(4));
    tanque.distanciaDer = 0.0f;
    EXPECT_FALSE(tanque.IsMaterialConDesplazamiento(3));
}

TEST(GEControlTanqueTest, TorretaCanonTrampillasYRuedas)
{
    GEControlTanque t;
    t.raiz = 0;
    t.carroceria = 1;
    t.torreta = 2;
    t.canonBase = 3;
    t.canonTubo = 4;
    t.trampillaIzq = 5;
    t.trampillaDer = 6;
    t.ruedas[3] = 11;
    for (uint32_t nodo = 0; nodo < 12; ++nodo) EXPECT_FALSE(t.IsNodoControlado(nodo)) << nodo;
    t.giroTorreta = 0.5f;
    t.elevacionCanon = 0.1f;
    t.retrocesoCanon = -2.0f;
    t.aperturaTrampilla = 0.5f;
    t.alturaRueda[3] = 0.75f;
    const float pi = static_cast<float>(M_PI);
    struct Caso {
        uint32_t nodo;
        GECuaternion q;
        float traslacion[3];
    };
    const GECuaternion animacion = Q(1, 0, 0, 0.3f);
    const Caso casos[] = {
        {2, Q(0, 0, 1, -0.5f), {0, 0, 0}},     {3, Q(0, 1, 0, 0.1f), {0, 0, 0}},
        {4, animacion, {-2.0f, 0, 0}},         {5, Q(1, 0, 0, -pi * 0.5f), {0, 0, 0}},
        {6, Q(1, 0, 0, pi * 0.5f), {0, 0, 0}}, {11, GECuaternion::Identidad(), {0, 0, 0.75f}},
    };
    GENodoEsqueleto registro;
    for (const Caso& c : casos) {
        EXPECT_TRUE(t.IsNodoControlado(c.nodo)) << c.nodo;
        GENodoPose pose;
        pose.rotacionLocal = animacion;
        t.CalculaNodo(c.nodo, pose, nullptr, nullptr, registro);
        EsperaCuaternion(pose.rotacionLocal, c.q);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(pose.traslacionLocal[k], c.traslacion[k]) << c.nodo;
    }
}

TEST(GEControlAscensorTest, LasPuertasSeAbrenEnSentidosOpuestos)
{
    GEControlAscensor ascensor;
    for (uint32_t nodo = 0; nodo < 3; ++nodo) EXPECT_FALSE(ascensor.IsNodoControlado(nodo));
    ascensor.apertura = 3.0f;
    EXPECT_FALSE(ascensor.IsNodoControlado(0));  // the cabin is never posed
    GENodoEsqueleto registro;
    for (auto [nodo, y] : {std::pair{1u, 3.0f}, {2u, -3.0f}}) {
        EXPECT_TRUE(ascensor.IsNodoControlado(nodo));
        GENodoPose pose;
        pose.rotacionLocal = Q(0, 0, 1, 0.2f);
        ascensor.CalculaNodo(nodo, pose, nullptr, nullptr, registro);
        EXPECT_FLOAT_EQ(pose.traslacionLocal[1], y);
        EXPECT_FLOAT_EQ(pose.posicionMundo[1], y);
        EsperaCuaternion(pose.rotacionLocal, Q(0, 0, 1, 0.2f));
    }
}

TEST(GEControlCamionJaponesTest, UnGiroParaTodasYDireccionEnLasRuedasCeroYTres)
{
    GEControlCamionJapones camion;
    for (uint32_t nodo = 0; nodo < 7; ++nodo) EXPECT_FALSE(camion.IsNodoControlado(nodo));
    camion.direccion = 0.3f;
    const bool directriz[6] = {true, false, false, true, false, false};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(camion.IsNodoControlado(uint32_t(i + 1)), directriz[i]) << i;
    camion.giro = 1.1f;
    const GENodoPose padre = PadreGirado();
    GENodoEsqueleto registroPadre, registro;
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(camion.IsNodoControlado(uint32_t(i + 1)));
        GENodoPose pose;
        camion.CalculaNodo(uint32_t(i + 1), pose, &padre, &registroPadre, registro);
        GECuaternion q = Q(0, 1, 0, -1.1f);
        if (directriz[i]) q = GECuaternion::Multiplica(q, Q(0, 0, 1, -0.3f));
        EsperaCuaternion(pose.rotacionMundo, q);
    }
}

TEST(GEControlBlindadoTest, DireccionDelanteraYTraseraEscotillas)
{
    GEControlBlindado sdk;
    for (uint32_t nodo = 0; nodo < 13; ++nodo) EXPECT_FALSE(sdk.IsNodoControlado(nodo));
    sdk.direccionDelante = 0.25f;
    sdk.direccionDetras = -0.1f;
    sdk.aperturaEscotillaTorreta = 0.5f;
    sdk.aperturaEscotillasTraseras = 0.25f;
    const float pi = static_cast<float>(M_PI);
    GENodoEsqueleto registro;
    const float direcciones[8] = {0.25f, 0.25f, -0.1f, -0.1f, 0.25f, 0.25f, -0.1f, -0.1f};
    for (int32_t i = 0; i < 8; ++i) {
        const uint32_t nodo = uint32_t(sdk.nodoRueda[i]);
        EXPECT_TRUE(sdk.IsNodoControlado(nodo));
        GENodoPose pose;
        sdk.CalculaNodo(nodo, pose, nullptr, nullptr, registro);
        EsperaCuaternion(pose.rotacionLocal, Q(0, 0, 1, -direcciones[i]));
    }
    for (auto [nodo, q] :
         {std::pair{2u, Q(0, 1, 0, -pi * 0.5f)}, {3u, Q(1, 0, 0, pi * 0.25f)}, {4u, Q(1, 0, 0, -pi * 0.25f)}}) {
        EXPECT_TRUE(sdk.IsNodoControlado(nodo));
        GENodoPose pose;
        sdk.CalculaNodo(nodo, pose, nullptr, nullptr, registro);
        EsperaCuaternion(pose.rotacionLocal, q);
    }
}
