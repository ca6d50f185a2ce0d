#include "EngineGrafico/Animacion/GEPista.h"

#include <algorithm>

namespace {

template <class T>
uint32_t Reserva(std::vector<T>& v, size_t porClave, uint32_t n)
{
    const size_t usados = v.size() / porClave;
    if (v.capacity() < (usados + n) * porClave)
        v.reserve((usados + std::max<size_t>(n, GEAlmacenClaves::kCrecimiento)) * porClave);
    v.resize((usados + n) * porClave);
    return static_cast<uint32_t>(usados);
}

// Where t falls among a track's key times: the two keys to interpolate and the parameter.
struct Tramo {
    int32_t a = -1, b = -1;
    float f = 0.0f;
};

Tramo BuscaTramo(const uint8_t* tiempos, uint32_t n, float t, float periodo, bool bucle)
{
    const uint32_t escaneadas = bucle ? n - 1 : n;  // a looping track's last key closes the loop
    int32_t antes = -1, despues = -1;
    for (uint32_t i = 0; i < escaneadas && (antes < 0 || despues < 0); ++i) {
        if (float(tiempos[i]) <= t)
            antes = static_cast<int32_t>(i);
        else if (despues < 0)
            despues = static_cast<int32_t>(i);
    }
    Tramo r;
    if (escaneadas == 0) return r;
    const int32_t primera = 0;
    const int32_t ultima = static_cast<int32_t>(escaneadas - 1);
    if (antes >= 0 && despues >= 0) {
        r = {antes, despues, (t - float(tiempos[antes])) / (float(tiempos[despues]) - float(tiempos[antes]))};
    } else if (despues >= 0) {
        if (bucle) {
            const float k0 = float(tiempos[ultima]) - periodo;
            r = {ultima, despues, (t - k0) / (float(tiempos[despues]) - k0)};
        } else {
            r = {despues, despues, 0.0f};
        }
    } else {
        if (bucle) {
            const float k1 = periodo + float(tiempos[primera]);
            r = {antes, primera, (t - float(tiempos[antes])) / (k1 - float(tiempos[antes]))};
        } else {
            r = {antes, antes, 0.0f};
        }
    }
    return r;
}

}  // namespace

void GEAlmacenClaves::Crea()
{
    Libera();
    tiemposPos.reserve(kInicial);
    tiemposRot.reserve(kInicial);
    clavesPos.reserve(3 * kInicial);
    clavesRot.reserve(4 * kInicial);
}

void GEAlmacenClaves::Libera()
{
    std::vector<uint8_t>().swap(tiemposPos);
    std::vector<uint8_t>().swap(tiemposRot);
    std::vector<int16_t>().swap(clavesPos);
    std::vector<int16_t>().swap(clavesRot);
}

uint32_t GEAlmacenClaves::ReservaPos(uint32_t n)
{
    Reserva(clavesPos, 3, n);
    return Reserva(tiemposPos, 1, n);
}

uint32_t GEAlmacenClaves::ReservaRot(uint32_t n)
{
    Reserva(clavesRot, 4, n);
    return Reserva(tiemposRot, 1, n);
}

void GEAlmacenClaves::Fija(std::vector<GEPista>& pistas)
{
    tiemposPos.shrink_to_fit();
    tiemposRot.shrink_to_fit();
    clavesPos.shrink_to_fit();
    clavesRot.shrink_to_fit();
    for (GEPista& p : pistas) {
        p.tiemposPos = tiemposPos.data() + p.inicioPos;
        p.clavesPos = clavesPos.data() + 3 * size_t(p.inicioPos);
        p.tiemposRot = tiemposRot.data() + p.inicioRot;
        p.clavesRot = clavesRot.data() + 4 * size_t(p.inicioRot);
    }
}

GECuaternion GETablaPistas::EvaluaRotacion(uint32_t nodo, float t, float periodo, bool bucle) const
{
    const GEPista* pista = GetPista(nodo);
    if (pista == nullptr || pista->numRot == 0) return GECuaternion::Identidad();
    const Tramo tramo = BuscaTramo(pista->tiemposRot, pista->numRot, t, periodo, bucle);
    if (tramo.a < 0) return GECuaternion::Identidad();
    auto clave = [&](int32_t i) {
        const int16_t* c = pista->clavesRot + 4 * size_t(i);
        constexpr float k = 3.0518509e-5f;  // 1 / 32767
        return GECuaternion{float(c[0]) * k, float(c[1]) * k, float(c[2]) * k, float(c[3]) * k};
    };
    if (tramo.a == tramo.b) return clave(tramo.a);
    return GECuaternion::Slerp(clave(tramo.a), clave(tramo.b), tramo.f);
}

void GETablaPistas::EvaluaPosicion(float salida[3], uint32_t nodo, float t, float periodo, bool bucle) const
{
    salida[0] = salida[1] = salida[2] = 0.0f;
    const GEPista* pista = GetPista(nodo);
    if (pista == nullptr || pista->numPos == 0) return;
    const Tramo tramo = BuscaTramo(pista->tiemposPos, pista->numPos, t, periodo, bucle);
    if (tramo.a < 0) return;
    const int16_t* a = pista->clavesPos + 3 * size_t(tramo.a);
    const int16_t* b = pista->clavesPos + 3 * size_t(tramo.b);
    for (int e = 0; e < 3; ++e) {
        const float va = float(a[e]) / 256.0f, vb = float(b[e]) / 256.0f;
        salida[e] = tramo.a == tramo.b ? va : (1.0f - tramo.f) * va + tramo.f * vb;
    }
}
