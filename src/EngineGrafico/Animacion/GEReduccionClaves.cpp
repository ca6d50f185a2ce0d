#include "EngineGrafico/Animacion/GEReduccionClaves.h"

#include <cmath>

namespace {

using ReduccionClaves::CuantizaPosicion;
using ReduccionClaves::CuantizaRotacion;

bool ReproducePosicion(const GEClaveCruda& s, const GEClaveCruda& e, const GEClaveCruda& j)
{
    const float f = (j.tiempo - s.tiempo) / (e.tiempo - s.tiempo);
    for (int i = 0; i < 3; ++i) {
        const float a = CuantizaPosicion(s.posicion[i]), b = CuantizaPosicion(e.posicion[i]);
        const float v = (1.0f - f) * a + f * b;
        if (std::fabs(v - j.posicion[i]) >= ReduccionClaves::kToleranciaPosicion) return false;
    }
    return true;
}

GECuaternion Cuantiza(const GECuaternion& q)
{
    return {CuantizaRotacion(q.x), CuantizaRotacion(q.y), CuantizaRotacion(q.z), CuantizaRotacion(q.w)};
}

bool ReproduceRotacion(const GEClaveCruda& s, const GEClaveCruda& e, const GEClaveCruda& j)
{
    const float f = (j.tiempo - s.tiempo) / (e.tiempo - s.tiempo);
    const GECuaternion q = GECuaternion::Slerp(Cuantiza(s.rotacion), Cuantiza(e.rotacion), f);
    const GECuaternion& r = j.rotacion;
    const float suma = std::fabs(q.x - r.x) + std::fabs(q.y - r.y) + std::fabs(q.z - r.z) + std::fabs(q.w - r.w);
    if (suma < 0.0007f) return true;
    // Far apart component by component: still the same rotation when the difference rotation is
    // close to the identity (either sign).
    GECuaternion d = GECuaternion::Multiplica(q, r.Inversa());
    const float n = d.Norma2();
    if (n != 1.0f && n > 0.0f) {
        const float l = std::sqrt(n);
        d = {d.x / l, d.y / l, d.z / l, d.w / l};
    }
    const float t = ReduccionClaves::kToleranciaRotacion;
    const bool todasPequenas = std::fabs(d.x) < t && std::fabs(d.y) < t && std::fabs(d.z) < t && std::fabs(d.w) < t;
    return !todasPequenas;
}

template <class Reproduce>
std::vector<uint32_t> Reduce(const std::vector<GEClaveCruda>& claves, bool comprime, Reproduce reproduce)
{
    const uint32_t c = static_cast<uint32_t>(claves.size());
    std::vector<uint32_t> kept;
    if (c == 0) return kept;
    if (!comprime) {
        for (uint32_t i = 0; i < c; ++i) kept.push_back(i);
        return kept;
    }
    kept.push_back(0);
    uint32_t s = 0;
    for (uint32_t e = 2; e < c; ++e) {
        bool todas = true;
        for (uint32_t j = s + 1; j < e && todas; ++j) todas = reproduce(claves[s], claves[e], claves[j]);
        if (!todas) {
            kept.push_back(e - 1);
            s = e - 1;
        }
    }
    if (kept.back() != c - 1) kept.push_back(c - 1);
    return kept;
}

}  // namespace

namespace ReduccionClaves {

std::vector<uint32_t> Posiciones(const std::vector<GEClaveCruda>& claves, bool comprime)
{
    return Reduce(claves, comprime, ReproducePosicion);
}

std::vector<uint32_t> Rotaciones(const std::vector<GEClaveCruda>& claves, bool comprime)
{
    return Reduce(claves, comprime, ReproduceRotacion);
}

}  // namespace ReduccionClaves
