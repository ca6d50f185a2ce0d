// Row blitters of the camera views' background pictures: modes 1 (solid), 3 (per-channel average)
// and 4 (half of each), plain and scaled, drawn straight from the runs. Pixel pairs go as one
// 32-bit word once the destination is aligned; water runs are offered to the view's surfaces.
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include <algorithm>
#include <cstring>

namespace {

inline uint32_t Largo(const uint8_t* p) { return uint32_t(p[1]) | (uint32_t(p[2]) << 8); }
inline const uint8_t* Siguiente(const uint8_t* p) { return p + 3 + ((p[0] & 0x80) ? 0 : Largo(p)); }

// One pixel, and a pair packed low pixel first.
template <int M>
inline uint16_t Opera(uint16_t d, uint16_t c)
{
    if constexpr (M == 1) {
        return c;
    } else if constexpr (M == 3) {
        const uint32_t rb = ((uint32_t(d & 0xF81F) + (c & 0xF81F)) >> 1) & 0xF81F;
        const uint32_t g = ((uint32_t(d & 0x07E0) + (c & 0x07E0)) >> 1) & 0x07E0;
        return uint16_t(rb | g);
    } else {
        return uint16_t(((d & 0xF7DE) + (c & 0xF7DE)) >> 1);
    }
}

template <int M>
inline uint32_t OperaPar(uint32_t d, uint32_t c)
{
    if constexpr (M == 1) {
        return c;
    } else if constexpr (M == 3) {
        constexpr uint32_t m1 = 0x07E0F81F, m2 = 0xF81F07E0;
        const uint64_t a = (uint64_t(d & m1) + (c & m1)) >> 1, b = (uint64_t(d & m2) + (c & m2)) >> 1;
        return (uint32_t(a) & m1) | (uint32_t(b) & m2);
    } else {
        return ((d & 0xF7DEF7DE) >> 1) + ((c & 0xF7DEF7DE) >> 1);
    }
}

template <int M>
void PintaPixeles(uint16_t* d, const uint8_t* s, int32_t n, const uint16_t* t)
{
    int32_t k = 0;
    if ((reinterpret_cast<uintptr_t>(d) & 2) && n > 0) {
        d[0] = Opera<M>(d[0], t[s[0]]);
        k = 1;
    }
    if constexpr (M == 1) {
        for (; k + 4 <= n; k += 4) {
            const uint64_t w = uint64_t(t[s[k]]) | (uint64_t(t[s[k + 1]]) << 16) | (uint64_t(t[s[k + 2]]) << 32) |
                               (uint64_t(t[s[k + 3]]) << 48);
            std::memcpy(d + k, &w, 8);
        }
    }
    for (; k + 2 <= n; k += 2) {
        uint32_t w;
        std::memcpy(&w, d + k, 4);
        w = OperaPar<M>(w, uint32_t(t[s[k]]) | (uint32_t(t[s[k + 1]]) << 16));
        std::memcpy(d + k, &w, 4);
    }
    if (k < n) d[k] = Opera<M>(d[k], t[s[k]]);
}

template <int M>
void PintaPixelesEscalados(uint16_t* d, const uint8_t* s, int32_t n, uint64_t u, uint64_t du, const uint16_t* t)
{
    for (int32_t k = 0; k < n; ++k, u += du) d[k] = Opera<M>(d[k], t[s[u >> 16]]);
}

bool Activa(const GESuperficieAgua* s) { return s != nullptr && s->activa; }

// The first column from `columna` on that any active surface covers on the row.
int32_t SiguienteCubierta(const GEImagenFondo& im, int32_t fila, int32_t columna)
{
    int32_t siguiente = INT32_MAX;
    for (uint32_t i = 0; i < im.GetNumAgua(); ++i)
        if (const GESuperficieAgua* s = im.GetAgua(i); Activa(s))
            siguiente = std::min(siguiente, s->ColumnaSiguiente(fila, columna));
    return siguiente;
}

// Offers n pixels of water from picture column `columna` to the surfaces in order, round after
// round; a pixel no surface takes is passed over.
void OfreceAgua(const GEImagenFondo& im, bool sobreImagen, int32_t fila, int32_t columna, int32_t n, uint16_t* d)
{
    const uint32_t total = im.GetNumAgua();
    while (n > 0) {
        bool avanza = false;
        for (uint32_t i = 0; i < total && n > 0; ++i) {
            GESuperficieAgua* s = im.GetAgua(i);
            if (!Activa(s)) continue;
            const int32_t antes = n;
            s->PintaTramo(sobreImagen, fila, columna, n, d);
            n = std::clamp(n, 0, antes);
            columna += antes - n;
            avanza = avanza || n < antes;
        }
        if (!avanza && n > 0) {
            // Passed over up to the next column any surface covers.
            const int32_t salto = std::clamp(SiguienteCubierta(im, fila, columna) - columna, 1, n);
            d += salto;
            columna += salto;
            n -= salto;
        }
    }
}

void OfreceAguaEscalada(const GEImagenFondo& im, bool sobreImagen, int32_t fila, uint32_t du, int32_t inicio,
                        int32_t largo, int32_t n, uint32_t u, uint16_t* d)
{
    const uint32_t total = im.GetNumAgua();
    while (n > 0) {
        bool avanza = false;
        for (uint32_t i = 0; i < total && n > 0; ++i) {
            GESuperficieAgua* s = im.GetAgua(i);
            if (!Activa(s)) continue;
            const int32_t antes = n;
            s->PintaTramoEscalado(sobreImagen, fila, du, inicio, largo, n, u, d);
            n = std::clamp(n, 0, antes);
            avanza = avanza || n < antes;
        }
        if (!avanza && n > 0) {
            const int64_t siguiente = SiguienteCubierta(im, fila, int32_t(u >> 16));
            const int64_t pasos = ((siguiente << 16) - int64_t(u) + du - 1) / du;
            const int32_t salto = int32_t(std::clamp<int64_t>(pasos, 1, n));
            d += salto;
            u += uint32_t(salto) * du;
            n -= salto;
        }
    }
}

template <int M>
void FilaFondo(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t, const uint16_t* t,
               const uint8_t*)
{
    const auto& im = static_cast<const GEImagenFondo&>(imagen);
    if (cuenta <= 0 || uint32_t(fila) >= uint32_t(im.GetAlto()) || x < 0 || x >= im.GetAncho()) return;
    cuenta = std::min(cuenta, im.GetAncho() - x);
    const uint8_t* p = im.Fila(fila);
    int32_t dentro = x;
    while (uint32_t(dentro) >= Largo(p)) {
        dentro -= int32_t(Largo(p));
        p = Siguiente(p);
    }
    int32_t columna = x;
    for (;;) {
        const int32_t n = std::min(int32_t(Largo(p)) - dentro, cuenta);
        switch (p[0]) {
        case GEImagenFondo::RUN_IMAGEN: PintaPixeles<M>(d, p + 3 + dentro, n, t); break;
        case GEImagenFondo::RUN_IMAGEN_AGUA:
            PintaPixeles<M>(d, p + 3 + dentro, n, t);
            OfreceAgua(im, true, fila, columna, n, d);
            break;
        case GEImagenFondo::RUN_AGUA: OfreceAgua(im, false, fila, columna, n, d); break;
        default: break;
        }
        d += n;
        columna += n;
        cuenta -= n;
        if (cuenta <= 0) return;
        dentro = 0;
        p = Siguiente(p);
    }
}

template <int M>
void FilaEscalada(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t paso,
                  const uint16_t* t, const uint8_t*)
{
    const auto& im = static_cast<const GEImagenFondo&>(imagen);
    if (cuenta <= 0 || uint32_t(fila) >= uint32_t(im.GetAlto())) return;
    const uint64_t du = uint32_t(paso), ancho = uint32_t(im.GetAncho());
    uint64_t u = uint32_t(x);
    if (du == 0 || (u >> 16) >= ancho) return;
    // Pixels whose sample lies inside the picture.
    int64_t resto = std::min<int64_t>(cuenta, int64_t(((ancho << 16) - u + du - 1) / du));
    const uint8_t* p = im.Fila(fila);
    uint64_t inicio = 0;  // first column of the current run
    while (resto > 0) {
        const uint64_t largo = Largo(p);
        const uint64_t fin = (inicio + largo) << 16;
        if (u < fin) {
            const int32_t n = int32_t(std::min<int64_t>(resto, int64_t((fin - u + du - 1) / du)));
            const uint64_t enRun = u - (inicio << 16);  // the position inside the run
            switch (p[0]) {
            case GEImagenFondo::RUN_IMAGEN: PintaPixelesEscalados<M>(d, p + 3, n, enRun, du, t); break;
            case GEImagenFondo::RUN_IMAGEN_AGUA:
                PintaPixelesEscalados<M>(d, p + 3, n, enRun, du, t);
                OfreceAguaEscalada(im, true, fila, uint32_t(du), int32_t(inicio), int32_t(largo), n, uint32_t(u), d);
                break;
            case GEImagenFondo::RUN_AGUA:
                OfreceAguaEscalada(im, false, fila, uint32_t(du), int32_t(inicio), int32_t(largo), n, uint32_t(u), d);
                break;
            default: break;
            }
            d += n;
            u += uint64_t(n) * du;
            resto -= n;
        }
        inicio += largo;
        p = Siguiente(p);
    }
}

}  // namespace

GEBlitter GEImagenFondo::GetBlitter(uint32_t modo, bool escalado) const
{
    if (ancho == 0 || !validada) return nullptr;
    switch (modo & 15) {
    case 1: return escalado ? &FilaEscalada<1> : &FilaFondo<1>;
    case 3: return escalado ? &FilaEscalada<3> : &FilaFondo<3>;
    case 4: return escalado ? &FilaEscalada<4> : &FilaFondo<4>;
    default: return nullptr;
    }
}
