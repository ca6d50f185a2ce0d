// Key track evaluation, the spherical interpolation and the quantised key reduction.
#include "EngineGrafico/Animacion/GEPista.h"
#include "EngineGrafico/Animacion/GEReduccionClaves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A track over keys built in the test, positions in 8.8 and rotations x 32767.
struct PistaPrueba {
    std::vector<uint8_t> tiempos;
    std::vector<int16_t> posiciones, rotaciones;
    GEPista pista;
    const GEPista* tabla[1] = {&pista};

    void Clave(uint8_t t, float x, GECuaternion q = GECuaternion::Identidad())
    {
        tiempos.push_back(t);
        posiciones.insert(posiciones.end(), {int16_t(x * 256), 0, 0});
        rotaciones.insert(rotaciones.end(),
                          {int16_t(q.x * 32767), int16_t(q.y * 32767), int16_t(q.z * 32767), int16_t(q.w * 32767)});
    }
    GETablaPistas Tabla()
    {
        pista.numPos = pista.numRot = uint16_t(tiempos.size());
        pista.tiemposPos = pista.tiemposRot = tiempos.data();
        pista.clavesPos = posiciones.data();
        pista.clavesRot = rotaciones.data();
        return {1, tabla};
    }
};

float X(const GETablaPistas& t, float tiempo, float periodo, bool bucle)
{
    float p[3];
    t.EvaluaPosicion(p, 0, tiempo, periodo, bucle);
    return p[0];
}

}  // namespace

TEST(PistaClaves, InterpolacionEntreClaves)
{
    PistaPrueba p;
    p.Clave(0, 0.0f);
    p.Clave(10, 4.0f);
    p.Clave(20, 0.0f);  // the loop's closing key repeats the first
    const GETablaPistas t = p.Tabla();
    EXPECT_FLOAT_EQ(X(t, 5, 20, false), 2.0f);
    EXPECT_FLOAT_EQ(X(t, 10, 20, false), 4.0f);
    // Looping at t = 15: halfway from the key at 10 to the first key taken at 20.
    EXPECT_FLOAT_EQ(X(t, 15, 20, true), 2.0f);
    // Not looping, outside the keys: the first or the last key.
    EXPECT_FLOAT_EQ(X(t, -5, 20, false), 0.0f);
    EXPECT_FLOAT_EQ(X(t, 99, 20, false), 0.0f);
    EXPECT_FLOAT_EQ(X(t, 15, 20, false), 2.0f);
}

TEST(PistaClaves, BucleAntesDeLaPrimeraClave)
{
    PistaPrueba p;
    p.Clave(4, 8.0f);
    p.Clave(8, 0.0f);
    p.Clave(12, 8.0f);  // closing key
    const GETablaPistas t = p.Tabla();
    // Period 12: before the key at 4, from the key at 8 taken at 8 - 12 = -4: t = 0 is halfway.
    EXPECT_FLOAT_EQ(X(t, 0, 12, true), 4.0f);
    EXPECT_FLOAT_EQ(X(t, 0, 12, false), 8.0f);
}

TEST(PistaClaves, SinClavesOUnaSolaEnBucle)
{
    PistaPrueba p;
    p.Clave(0, 3.0f, GECuaternion::RotacionEje(0, 0, 1, 1.0f));
    const GETablaPistas t = p.Tabla();
    // Its only key is skipped as the loop's closing key.
    const GECuaternion q = t.EvaluaRotacion(0, 3, 10, true);
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(X(t, 3, 10, true), 0.0f);
    EXPECT_NEAR(X(t, 3, 10, false), 3.0f, 1e-6f);
    // A node without a track, or past the table, is at rest.
    const GECuaternion r = t.EvaluaRotacion(5, 3, 10, false);
    EXPECT_EQ(r.w, 1.0f);
    GETablaPistas vacia;
    EXPECT_EQ(X(vacia, 1, 1, false), 0.0f);
}

TEST(PistaClaves, InterpolacionEsferica)
{
    // A quarter turn about z, halfway: an eighth of a turn (about 0.3827, 0.9239).
    PistaPrueba p;
    p.Clave(0, 0, GECuaternion::Identidad());
    p.Clave(10, 0, GECuaternion::RotacionEje(0, 0, 1, 1.5707964f));
    const GETablaPistas t = p.Tabla();
    const GECuaternion q = t.EvaluaRotacion(0, 5, 10, false);
    EXPECT_NEAR(q.z, 0.38268343f, 1e-4f);
    EXPECT_NEAR(q.w, 0.92387953f, 1e-4f);
    EXPECT_NEAR(q.Norma2(), 1.0f, 1e-4f);
    // Opposite hemispheres: the first rotation is turned over, the path stays short.
    const GECuaternion a{0, 0, 0, 1}, b{0, 0, -0.38268343f, -0.92387953f};
    const GECuaternion m = GECuaternion::Slerp(a, b, 0.5f);
    EXPECT_NEAR(m.w, -0.98078528f, 1e-5f);
    EXPECT_NEAR(m.z, -0.19509032f, 1e-5f);
    // Close rotations blend linearly, not normalised.
    const GECuaternion c{0.1f, 0, 0, 0.99f}, d{0.12f, 0, 0, 0.99f};
    EXPECT_FLOAT_EQ(GECuaternion::Slerp(c, d, 0.5f).x, 0.11f);
}

TEST(PistaClaves, Cuantizacion)
{
    EXPECT_FLOAT_EQ(ReduccionClaves::CuantizaPosicion(1.003f), 1.0f);
    EXPECT_FLOAT_EQ(ReduccionClaves::CuantizaPosicion(-1.003f), -1.0f);
    EXPECT_FLOAT_EQ(ReduccionClaves::CuantizaPosicion(0.5f + 1.0f / 512), 0.5f);
    EXPECT_FLOAT_EQ(ReduccionClaves::CuantizaRotacion(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ReduccionClaves::CuantizaRotacion(0.70710677f), 23169.0f / 32767.0f);
    EXPECT_EQ(TruncaI16(-0.7f * 32767.0f), -22936);
    EXPECT_EQ(TruncaU8(257.9f), 1);
    EXPECT_EQ(TruncaEntero(std::nanf("")), INT32_MIN);
    EXPECT_EQ(TruncaEntero(3e9f), INT32_MIN);
}

namespace {

std::vector<GEClaveCruda> Claves(std::initializer_list<std::pair<float, float>> tiempoYx)
{
    std::vector<GEClaveCruda> c;
    for (auto [t, x] : tiempoYx) {
        GEClaveCruda k;
        k.tiempo = t;
        k.posicion[0] = x;
        k.rotacion = GECuaternion::RotacionEje(0, 0, 1, x * 0.1f);
        c.push_back(k);
    }
    return c;
}

}  // namespace

TEST(ReduccionClaves, UnaRectaGuardaSoloLosExtremos)
{
    const auto recta = Claves({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    EXPECT_EQ(ReduccionClaves::Posiciones(recta, true), (std::vector<uint32_t>{0, 5}));
    EXPECT_EQ(ReduccionClaves::Posiciones(recta, false), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    // Rotations at a constant speed about one axis lie on the slerp path.
    EXPECT_EQ(ReduccionClaves::Rotaciones(recta, true), (std::vector<uint32_t>{0, 5}));
}

TEST(ReduccionClaves, UnCodoSeGuarda)
{
    // Up to key 3, then back down: key 3 cannot be reproduced from 0 and 5.
    const auto codo = Claves({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}});
    EXPECT_EQ(ReduccionClaves::Posiciones(codo, true), (std::vector<uint32_t>{0, 3, 5}));
    // Within the tolerance (under 1/16): dropped.
    const auto casi = Claves({{0, 0}, {1, 1.05f}, {2, 2}});
    EXPECT_EQ(ReduccionClaves::Posiciones(casi, true), (std::vector<uint32_t>{0, 2}));
    const auto fuera = Claves({{0, 0}, {1, 1.07f}, {2, 2}});
    EXPECT_EQ(ReduccionClaves::Posiciones(fuera, true), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(ReduccionClaves::Posiciones(Claves({{3, 1}}), true), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(ReduccionClaves::Posiciones({}, true).empty());
}

TEST(ReduccionClaves, LaMismaRotacionConOtroSignoSeReproduce)
{
    auto c = Claves({{0, 0}, {1, 1}, {2, 2}});
    c[1].rotacion.Niega();  // the same rotation, far apart component by component
    EXPECT_EQ(ReduccionClaves::Rotaciones(c, true), (std::vector<uint32_t>{0, 2}));
    c[1].rotacion = GECuaternion::RotacionEje(1, 0, 0, 2.0f);  // a different rotation
    EXPECT_EQ(ReduccionClaves::Rotaciones(c, true), (std::vector<uint32_t>{0, 1, 2}));
}
