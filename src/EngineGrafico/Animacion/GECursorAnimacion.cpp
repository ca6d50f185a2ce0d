#include "EngineGrafico/Animacion/GECursorAnimacion.h"

#include <cmath>

namespace {

// A chain of animations shorter than a frame each could keep a huge time going round for long:
// past this many steps the time is taken modulo the animation instead.
constexpr int kMaxPasos = 4096;

float Modulo(float t, float n)
{
    const float r = std::fmod(t, n);
    return r < 0.0f ? (r + n < n ? r + n : 0.0f) : r;
}

}  // namespace

void GECursorAnimacion::Inicializa(const GECabeceraAnimaciones& dir, uint32_t i, float t, bool adelante)
{
    directorio = dir;
    animacion = dir.Get(i);
    tiempo = t;
    flags = adelante ? 0 : kAtras;
}

bool GECursorAnimacion::EnRango(float t) const
{
    const uint32_t n = GetNumFrames();
    const uint32_t entero = static_cast<uint32_t>(TruncaEntero(t));
    return entero < n || (n == 0 && entero == 0);
}

float GECursorAnimacion::PasaFinal(float t)
{
    const float n = static_cast<float>(GetNumFrames());
    if (animacion->siguiente != -1) {
        GERegistroAnimacion* siguiente = directorio.Get(static_cast<uint32_t>(animacion->siguiente));
        animacion = siguiente != nullptr ? siguiente : directorio.registros;
        flags |= kCambiada;
        return t - n;
    }
    if (animacion->flags & GERegistroAnimacion::kBucle) return Modulo(t, n);
    if (animacion->flags & GERegistroAnimacion::kRebote) {
        flags |= kAtras;
        return (n - 1.0f) - Modulo(t, n);
    }
    return n - 1.0f;
}

float GECursorAnimacion::PasaInicio(float t)
{
    const float n = static_cast<float>(GetNumFrames());
    if (animacion->flags & GERegistroAnimacion::kBucle) {
        const float r = t + n;
        return r >= 0.0f ? r : Modulo(t, n);  // many turns back at once
    }
    if (animacion->flags & GERegistroAnimacion::kRebote) {
        flags &= ~kAtras;
        return -t;
    }
    return 0.0f;
}

void GECursorAnimacion::Normaliza()
{
    flags &= ~kCambiada;
    if (!std::isfinite(tiempo)) tiempo = 0.0f;
    for (int paso = 0; animacion != nullptr && !EnRango(tiempo); ++paso) {
        const float n = static_cast<float>(GetNumFrames());
        if (n == 0.0f) {
            tiempo = 0.0f;
        } else if (paso >= kMaxPasos) {
            tiempo = Modulo(tiempo, n);
        } else if (IsAdelante() && tiempo >= n) {
            tiempo = PasaFinal(tiempo);
        } else if (!IsAdelante() && tiempo < 0.0f) {
            tiempo = PasaInicio(tiempo);
        } else {
            // Past the end it is not heading to (forwards below 0, backwards past the end):
            // the nearest end, or round again when the animation loops.
            const bool bucle = (animacion->flags & GERegistroAnimacion::kBucle) != 0;
            tiempo = bucle ? Modulo(tiempo, n) : (tiempo < 0.0f ? 0.0f : n - 1.0f);
        }
    }
}
