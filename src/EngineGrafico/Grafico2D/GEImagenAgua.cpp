#include "EngineGrafico/Grafico2D/GEImagenAgua.h"

#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GEPasosEscalados.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What a mode does with each kind of water: copy the surfaces' pixels, blend them 50%, or pass.
enum Trato { PASA, COPIA, MEZCLA };

template <int M>
constexpr Trato TratoDe(int8_t tipo)
{
    if (tipo != 1 && tipo != 2) return PASA;
    const bool uno = tipo == 1;
    if constexpr (M == 1)
        return uno ? COPIA : MEZCLA;
    else if constexpr (M == 2)
        return uno ? PASA : COPIA;
    else if constexpr (M == 3 || M == 4)
        return MEZCLA;
    else
        return uno ? COPIA : PASA;
}

// Offers a stretch of water to the surfaces, in array order, round after round until a whole
// round handles nothing more; `ofrece` lets one surface handle what it covers.
template <class Ofrece>
void OfreceASuperficies(const GEImagenAgua& im, int32_t& cuenta, Ofrece ofrece)
{
    bool avanza = true;
    while (cuenta > 0 && avanza) {
        avanza = false;
        for (uint32_t i = 0; i < im.GetNumSuperficies() && cuenta > 0; ++i) {
            GESuperficieAgua* s = im.GetSuperficie(i);
            if (s == nullptr || !s->activa) continue;
            const int32_t antes = cuenta;
            ofrece(*s);
            if (cuenta < antes) avanza = true;
        }
    }
}

template <int M>
void FilaAgua(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t, const uint16_t*,
              const uint8_t*, uint32_t)
{
    const auto& im = static_cast<const GEImagenAgua&>(imagen);
    if (cuenta <= 0 || static_cast<uint32_t>(fila) >= static_cast<uint32_t>(im.GetAlto())) return;
    if (x < 0 || x >= im.GetAncho()) return;
    const int32_t total = static_cast<int32_t>(std::min<int64_t>(cuenta, int64_t(im.GetAncho()) - x));
    const uint8_t* p = im.Fila(fila);
    int32_t largo = p[1];
    int32_t salto = x;
    while (salto >= largo) {
        salto -= largo;
        p += 2;
        largo = p[1];
    }
    largo -= salto;
    int32_t hechos = 0;
    for (;;) {
        const int32_t n = std::min(largo, total - hechos);
        int32_t queda = n;
        const Trato t = TratoDe<M>(static_cast<int8_t>(p[0]));
        if (t != PASA) {
            int32_t columna = x + hechos;
            OfreceASuperficies(im, queda, [&](GESuperficieAgua& s) {
                const int32_t antes = queda;
                s.PintaTramo(t == MEZCLA, fila, columna, queda, d);
                queda = std::clamp(queda, 0, antes);
                columna += antes - queda;
            });
        }
        d += queda;  // what no surface covered is passed over
        hechos += n;
        if (hechos >= total) return;
        p += 2;
        largo = p[1];
    }
}

template <int M>
void FilaAguaEscalada(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t paso,
                      const uint16_t*, const uint8_t*, uint32_t)
{
    const auto& im = static_cast<const GEImagenAgua&>(imagen);
    if (cuenta <= 0 || static_cast<uint32_t>(fila) >= static_cast<uint32_t>(im.GetAlto())) return;
    const uint64_t du = static_cast<uint32_t>(paso);
    const uint64_t ancho = static_cast<uint32_t>(im.GetAncho());
    uint64_t u = static_cast<uint32_t>(x);
    if ((u >> 16) >= ancho || du == 0) return;
    const GEPasosEscalados pasos(du);
    // Pixels whose sample lies inside the image.
    int64_t resto = std::min<int64_t>(cuenta, static_cast<int64_t>(pasos.Hasta(ancho << 16, u)));
    const uint8_t* p = im.Fila(fila);
    uint64_t inicio = 0;  // first column of the current run
    for (;;) {
        const uint64_t largo = p[1];
        const uint64_t fin = (inicio + largo) << 16;
        if (u < fin) {
            // The pixels whose sample lies in this run, at once for what the surfaces leave.
            int64_t n = std::min<int64_t>(resto, static_cast<int64_t>(pasos.Hasta(fin, u)));
            resto -= n;
            const Trato t = TratoDe<M>(static_cast<int8_t>(p[0]));
            if (t != PASA && n > 0) {
                int32_t c = static_cast<int32_t>(n);
                uint32_t pos = static_cast<uint32_t>(u);
                OfreceASuperficies(im, c, [&](GESuperficieAgua& s) {
                    const int32_t antes = c;
                    s.PintaTramoEscalado(t == MEZCLA, fila, static_cast<uint32_t>(du), static_cast<int32_t>(inicio),
                                         static_cast<int32_t>(largo), c, pos, d);
                    c = std::clamp(c, 0, antes);
                });
                const int64_t hechos = n - c;
                n = c;
                u += uint64_t(hechos) * du;
            }
            d += n;
            u += uint64_t(n) * du;
            if (resto <= 0) return;
        }
        inicio += largo;
        p += 2;
    }
}

template <size_t... I>
constexpr GETablaBlitters HazTablaAgua(std::index_sequence<I...>)
{
    constexpr GEBlitter plano[7] = {nullptr,      &FilaAgua<1>, &FilaAgua<2>, &FilaAgua<3>,
                                    &FilaAgua<3>, &FilaAgua<5>, nullptr};
    constexpr GEBlitter escalado[7] = {nullptr,
                                       &FilaAguaEscalada<1>,
                                       &FilaAguaEscalada<2>,
                                       &FilaAguaEscalada<3>,
                                       &FilaAguaEscalada<3>,
                                       &FilaAguaEscalada<5>,
                                       nullptr};
    // The masked groups repeat the plain and scaled ones: water takes no mask.
    return {{((I / 7) & 1 ? escalado[I % 7] : plano[I % 7])...}};
}

constexpr GETablaBlitters TablaAgua = HazTablaAgua(std::make_index_sequence<28>());

}  // namespace

GEImagenAgua::~GEImagenAgua() { Libera(); }

void GEImagenAgua::Libera()
{
    if (ancho != 0 && paletaPropia) {
        delete paleta;
        paleta = nullptr;
        paletaPropia = false;
    }
    GEImagen::Libera();
}

GEBlitter GEImagenAgua::SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const
{
    if (ancho == 0 || !validada || numSuperficies == 0 || superficies == nullptr) return nullptr;
    const uint32_t m = modo & 15;
    if (m < 1 || m > 5) return nullptr;
    return TablaAgua[IndiceBlitter(m, escalado, enmascarado)];
}

int32_t GEImagenAgua::Crea(int32_t w, int32_t h, int32_t n)
{
    Libera();
    numSuperficies = 0;
    superficies = nullptr;
    return PreparaRLE(w, h, n, TIPO_RLE, false);
}

int32_t GEImagenAgua::Valida()
{
    validada = false;
    if (ancho == 0 || bloque == nullptr) {
        Libera();
        return 1;
    }
    const uint32_t* tabla = GetTablaFilas();
    for (int32_t f = 0; f < alto; ++f) {
        int64_t p = tabla[f], cubierto = 0;
        while (cubierto < ancho) {
            if (p + 2 > tamDatos) {
                Libera();
                return 1;
            }
            cubierto += datos[p + 1];
            p += 2;
        }
    }
    validada = true;
    return 0;
}

void GEImagenAgua::SetPaletaPropia(GEPaleta* p)
{
    if (paletaPropia && paleta != p) delete paleta;
    paleta = p;
    paletaPropia = p != nullptr;
}

int32_t GEImagenAgua::SetSuperficies(uint32_t cuenta, GESuperficieAgua* const* s)
{
    if (cuenta == 0 || s == nullptr) {
        numSuperficies = 0;
        superficies = nullptr;
        return 1;
    }
    numSuperficies = cuenta;
    superficies = s;
    return 0;
}

bool GEImagenAgua::TocaRect(float x, float y, float w, float h) const
{
    if (ancho == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return false;
    auto entero = [](double v) { return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); };
    const int32_t izq = entero(std::floor(x)), arr = entero(std::floor(y));
    const int32_t an = entero(std::ceil(double(x + w)) - izq), al = entero(std::ceil(double(y + h)) - arr);
    bool toca = false;
    for (uint32_t i = 0; i < numSuperficies; ++i)
        if (superficies[i] != nullptr && superficies[i]->activa && superficies[i]->TocaRect(izq, arr, an, al))
            toca = true;
    return toca;
}

void GEImagenAgua::AvanzaAnimacion(bool noche, int32_t filaColor)
{
    if (ancho == 0) return;
    for (uint32_t i = 0; i < numSuperficies; ++i)
        if (superficies[i] != nullptr) superficies[i]->PreparaFrame(noche, filaColor);
}

void GEImagenAgua::AvanzaSuperficies()
{
    if (ancho == 0) return;
    for (uint32_t i = 0; i < numSuperficies; ++i)
        if (superficies[i] != nullptr && superficies[i]->activa) superficies[i]->ActualizaOlas();
}
