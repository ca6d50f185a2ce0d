#include "formatos/EscritorFCDE.h"

#include "formatos/EscritorBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace demo {

TablaYUV TablaYUVDemo()
{
    TablaYUV t{};
    for (int32_t y = 0; y < 16; ++y) t[size_t(y)] = uint8_t(y * 17);
    for (int32_t s = 1; s <= 8; ++s)
        for (int32_t y = 0; y < 16; ++y) t[size_t(s * 16 + y)] = uint8_t((s - 1) * 30 + y * 3);
    for (int32_t s = 9; s <= 15; ++s)
        for (int32_t y = 0; y < 16; ++y) t[size_t(s * 16 + y)] = uint8_t((s - 9) * 25 + y * 7);
    for (int32_t i = 0; i < 32; ++i) {
        const uint8_t c = uint8_t(std::clamp(128 + (i - 16) * 8, 0, 255));
        t[size_t(256 + i)] = c;
        t[size_t(288 + i)] = c;
    }
    return t;
}

namespace {

uint8_t Cercano(const uint8_t* niveles, int32_t cuenta, int32_t valor)
{
    int32_t mejor = 0, distancia = 1 << 30;
    for (int32_t i = 0; i < cuenta; ++i) {
        const int32_t d = std::abs(int32_t(niveles[i]) - valor);
        if (d < distancia) {
            distancia = d;
            mejor = i;
        }
    }
    return uint8_t(mejor);
}

int32_t Redondea(float v) { return std::clamp(int32_t(std::lround(v)), 0, 255); }

}  // namespace

CodificadorCeldas::CodificadorCeldas(const TablaYUV& tabla)
{
    for (int32_t v = 0; v < 256; ++v) {
        cercanoCb[size_t(v)] = Cercano(tabla.data() + 256, 32, v);
        cercanoCr[size_t(v)] = Cercano(tabla.data() + 288, 32, v);
        for (int32_t s = 0; s < 16; ++s) cercanoY[size_t(s)][size_t(v)] = Cercano(tabla.data() + s * 16, 16, v);
    }
    for (int32_t s = 0; s < 16; ++s) {
        const auto [lo, hi] = std::minmax_element(tabla.begin() + s * 16, tabla.begin() + s * 16 + 16);
        minimo[size_t(s)] = *lo;
        maximo[size_t(s)] = *hi;
    }
}

void CodificadorCeldas::Codifica(const uint8_t rgb[64 * 3], uint8_t celda[56]) const
{
    int32_t Y[64], Cb[64], Cr[64];
    for (int32_t i = 0; i < 64; ++i) {
        const float r = rgb[i * 3], g = rgb[i * 3 + 1], b = rgb[i * 3 + 2];
        Y[i] = Redondea(0.299f * r + 0.587f * g + 0.114f * b);
        Cb[i] = Redondea(128.0f - 0.168736f * r - 0.331264f * g + 0.5f * b);
        Cr[i] = Redondea(128.0f + 0.5f * r - 0.418688f * g - 0.081312f * b);
    }
    // The set of each quadrant: the narrowest one that covers its luminance range (or leaves the
    // least of it uncovered).
    uint32_t conjuntos = 0;
    int32_t conjuntoDe[4];
    for (int32_t q = 0; q < 4; ++q) {
        int32_t lo = 255, hi = 0;
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t c = 0; c < 4; ++c) {
                const int32_t v = Y[((q >> 1) * 4 + r) * 8 + (q & 1) * 4 + c];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        int32_t mejor = 0, fuera = 1 << 30, ancho = 1 << 30;
        for (int32_t s = 0; s < 16; ++s) {
            const int32_t f = std::max(0, minimo[size_t(s)] - lo) + std::max(0, hi - maximo[size_t(s)]);
            const int32_t a = maximo[size_t(s)] - minimo[size_t(s)];
            if (f < fuera || (f == fuera && a < ancho)) {
                mejor = s;
                fuera = f;
                ancho = a;
            }
        }
        conjuntoDe[q] = mejor;
        conjuntos |= uint32_t(mejor) << (12 - 4 * q);
    }
    uint32_t w[14] = {conjuntos};
    // Chroma codes, 10 bits each from the top of w1.
    for (int32_t k = 0; k < 16; ++k) {
        const int32_t fila = (k >> 2) * 2, col = (k & 3) * 2;
        int32_t sumaCb = 0, sumaCr = 0;
        for (int32_t i : {fila * 8 + col, fila * 8 + col + 1, (fila + 1) * 8 + col, (fila + 1) * 8 + col + 1}) {
            sumaCb += Cb[i];
            sumaCr += Cr[i];
        }
        const uint32_t codigo =
            uint32_t(cercanoCb[size_t((sumaCb + 2) / 4)]) * 32 + cercanoCr[size_t((sumaCr + 2) / 4)];
        for (int32_t b = 0; b < 10; ++b) {
            const int32_t bit = k * 10 + b;
            if (codigo & (0x200u >> b)) w[1 + bit / 32] |= 0x80000000u >> (bit % 32);
        }
    }
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t c = 0; c < 8; ++c) {
            const int32_t q = (r >> 2) * 2 + (c >> 2);
            w[6 + r] |= uint32_t(cercanoY[size_t(conjuntoDe[q])][size_t(Y[r * 8 + c])]) << (28 - 4 * c);
        }
    for (int32_t i = 0; i < 14; ++i)
        for (int32_t b = 0; b < 4; ++b) celda[i * 4 + b] = uint8_t(w[i] >> (8 * b));
}

std::vector<uint8_t> CodificaBloque(const ImagenRGB& imagen, uint32_t bx, uint32_t by, const CodificadorCeldas& cod)
{
    std::vector<uint8_t> bloque(3592, 0);
    uint8_t rgb[64 * 3];
    for (uint32_t cy = 0; cy < 8; ++cy)
        for (uint32_t cx = 0; cx < 8; ++cx) {
            const uint32_t x0 = bx * 64 + cx * 8, y0 = by * 64 + cy * 8;
            if (x0 >= imagen.ancho || y0 >= imagen.alto) continue;
            for (uint32_t r = 0; r < 8; ++r)
                for (uint32_t c = 0; c < 8; ++c) {
                    const uint8_t* p =
                        imagen.Pixel(std::min(x0 + c, imagen.ancho - 1), std::min(y0 + r, imagen.alto - 1));
                    std::copy(p, p + 3, rgb + (r * 8 + c) * 3);
                }
            bloque[cy] |= uint8_t(0x80 >> cx);
            cod.Codifica(rgb, bloque.data() + 8 + (cy * 8 + cx) * 56);
        }
    return bloque;
}

EntradaFCDE EntradaDeImagen(const ImagenRGB& imagen, uint32_t nivel, const CodificadorCeldas& cod)
{
    EntradaFCDE e;
    e.nivel = nivel;
    e.ancho = imagen.ancho;
    e.alto = imagen.alto;
    const uint32_t columnas = (imagen.ancho + 63) / 64, filas = (imagen.alto + 63) / 64;
    for (uint32_t by = 0; by < filas; ++by)
        for (uint32_t bx = 0; bx < columnas; ++bx) {
            e.rejilla.push_back(uint16_t(e.bloques.size()));
            e.bloques.push_back(CodificaBloque(imagen, bx, by, cod));
        }
    return e;
}

std::vector<uint8_t> EscribeFCDE(const FicheroFCDE& f)
{
    std::vector<uint8_t> b;
    AnadeNombre(b, "FCDE", 4);
    AnadeU32(b, f.version);
    AnadeU32(b, f.tercera);
    b.insert(b.end(), f.cabecera.begin(), f.cabecera.end());
    const size_t posOffsetTabla = b.size();
    AnadeU32(b, 0);
    b.insert(b.end(), f.yuv.begin(), f.yuv.end());

    const uint32_t vistas = uint32_t(f.vistas.size());
    const uint32_t niveles = vistas > 0 ? uint32_t(f.vistas[0].size()) : 0;
    PonU32En(b, posOffsetTabla, uint32_t(b.size()));
    AnadeU32(b, vistas);
    AnadeU32(b, niveles);
    const size_t posOffsets = b.size();
    for (uint32_t i = 0; i < vistas * niveles; ++i) AnadeU32(b, 0);
    for (uint32_t vf = 0; vf < vistas; ++vf) {
        const uint32_t v = vistas == 5 ? (vf == 0 ? 4 : vf - 1) : vf;
        for (uint32_t n = 0; n < niveles && n < f.vistas[v].size(); ++n) {
            const EntradaFCDE& e = f.vistas[v][n];
            PonU32En(b, posOffsets + (size_t(vf) * niveles + n) * 4, uint32_t(b.size()));
            AnadeU32(b, e.nivel);
            AnadeU32(b, e.ancho);
            AnadeU32(b, e.alto);
            AnadeU32(b, e.guardado);
            if (f.version == 0x20000) AnadeU32(b, uint32_t(e.cambios.size()));
            for (uint16_t n16 : e.rejilla) AnadeU16(b, n16);
            if (f.version == 0x20000)
                for (const CambioFCDE& c : e.cambios) {
                    AnadeU32(b, c.clave);
                    AnadeU32(b, c.columna);
                    AnadeU32(b, c.fila);
                    AnadeU32(b, c.bloque);
                }
            for (const auto& bloque : e.bloques) b.insert(b.end(), bloque.begin(), bloque.end());
        }
    }
    return b;
}

float EscalaNivelFCDE(uint32_t nivel)
{
    static constexpr float kEscalas[6] = {1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.17f};
    return nivel < 6 ? kEscalas[nivel] : -1.0f;
}

}  // namespace demo
