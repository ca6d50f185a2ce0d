#include "EngineGrafico/Efectos/GEOndas.h"

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const GEImagen* Frame(const GELibreriaGrafica& lib, int32_t k)
{
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "ONDA_%02dD", k);
    return lib.BuscaImagen(nombre);
}

uint16_t* Pixeles16(GEImagen& im) { return reinterpret_cast<uint16_t*>(im.GetDatos()); }

}  // namespace

int32_t GEOndas::Crea(GEConjuntoLibrerias& librerias) { return Crea(librerias.AnadeLibreria(FICHERO)); }

int32_t GEOndas::Crea(GELibreriaGrafica* lib)
{
    Libera();
    if (lib == nullptr) return 1;
    const GEImagen* primero = Frame(*lib, 0);
    if (primero == nullptr || primero->GetAncho() <= 0 || primero->GetAlto() <= 0) return 1;
    const uint32_t w = uint32_t(primero->GetAncho()), h = uint32_t(primero->GetAlto());
    if (uint64_t(4) * w * h > 65536) return 1;
    for (int32_t k = 1; k < NUM_FRAMES; ++k) {
        const GEImagen* f = Frame(*lib, k);
        if (f == nullptr || uint32_t(f->GetAncho()) != w || uint32_t(f->GetAlto()) != h) return 1;
    }
    auto imagen = std::make_unique<GEImagenBitmap>();
    if (imagen->Crea(int32_t(2 * w), int32_t(2 * h), 16) != 0) return 1;
    imagen->hotX = int32_t(w);
    imagen->hotY = int32_t(h);
    trabajo = std::move(imagen);
    ancho = w;
    alto = h;
    filas.resize(h);
    for (uint32_t r = 0; r < h; ++r) filas[r] = uint16_t(r * w);
    for (auto& f : frames) f.assign(size_t(w) * h, 0);
    for (auto& c : cuadrantes) c.assign(size_t(w) * h, 0);
    libreria = lib;
    creada = 1;
    return 0;
}

void GEOndas::Libera()
{
    if (!creada) return;
    for (auto& f : frames) f = {};
    for (auto& c : cuadrantes) c = {};
    filas = {};
    trabajo.reset();
    libreria = nullptr;
    creada = 0;
}

void GEOndas::PreparaTablas()
{
    if (!creada) return;
    const uint32_t w = ancho, h = alto;
    std::vector<uint8_t> fila(w);
    for (int32_t k = 0; k < NUM_FRAMES; ++k) {
        const GEImagen* f = Frame(*libreria, k);
        if (f == nullptr) continue;
        for (uint32_t r = 0; r < h; ++r) {
            f->LeeFila(fila.data(), int32_t(r), 0, int32_t(w));
            for (uint32_t j = 0; j < w; ++j) {
                const uint8_t e = fila[j];
                uint16_t& entrada = frames[k][filas[r] + j];
                if (e == 0) {
                    entrada = 0;
                    continue;
                }
                const float dx = std::floor(float(int32_t(j) - int32_t(w - 1)) / float(9 * w) * float(e));
                const float dy = std::floor(float(e) * float(int32_t(r) - int32_t(h - 1)) / float(9 * h));
                const int32_t x = std::clamp(int32_t(j) + int32_t(dx), 0, int32_t(w - 1));
                const int32_t y = std::clamp(int32_t(r) + int32_t(dy), 0, int32_t(h - 1));
                entrada = uint16_t(uint32_t(x) + uint32_t(y) * w);
            }
        }
    }
    for (uint32_t r = 0; r < h; ++r)
        for (uint32_t j = 0; j < w; ++j) {
            const uint32_t i = j + r * w;
            cuadrantes[ARRIBA_IZQ][i] = uint16_t(j + r * 2 * w);
            cuadrantes[ARRIBA_DER][i] = uint16_t((r + 1) * 2 * w - 1 - j);
            cuadrantes[ABAJO_IZQ][i] = uint16_t(j + (2 * h - 1 - r) * 2 * w);
            cuadrantes[ABAJO_DER][i] = uint16_t((2 * h - r) * 2 * w - 1 - j);
        }
    for (auto& c : cuadrantes) c[0] = 0;
}

void GEOndas::LimpiaCaptura(GEImagen& captura, int32_t visX, int32_t visY, int32_t visAncho, int32_t visAlto)
{
    const int32_t D = captura.GetAncho(), E = captura.GetAlto();
    uint16_t* p = Pixeles16(captura);
    if (visX == 0 && visY == 0 && visAncho == D && visAlto == E) return;
    if (visAncho <= 3) {
        std::fill(p, p + size_t(D) * E, uint16_t(0));
        return;
    }
    // A part cut on the left or the right also loses its first two visible columns.
    const int32_t margen = visAncho < D ? 2 : 0;
    for (int32_t y = 0; y < E; ++y) {
        uint16_t* fila = p + size_t(y) * D;
        if (y < visY || y >= visY + visAlto) {
            std::fill(fila, fila + D, uint16_t(0));
            continue;
        }
        std::fill(fila, fila + std::min(D, visX + margen), uint16_t(0));
        std::fill(fila + std::min(D, visX + visAncho), fila + D, uint16_t(0));
    }
}

void GEOndas::EscalaCaptura(const GEImagen& captura, float o)
{
    const int32_t D = captura.GetAncho(), E = captura.GetAlto();
    const uint32_t paso = uint32_t(int64_t(o * 65536.0f));
    const uint16_t* origen = reinterpret_cast<const uint16_t*>(captura.GetDatos());
    uint16_t* destino = Pixeles16(*trabajo);
    const uint32_t w2 = 2 * ancho;
    for (uint32_t r = 0; r < 2 * alto; ++r) {
        const int32_t fila = int32_t(std::min<uint64_t>((uint64_t(r) * paso) >> 16, uint64_t(E - 1)));
        for (uint32_t q = 0; q < w2; ++q) {
            // Columns past the capture (the scaled width rounds down) read its last one.
            const int32_t col = int32_t(std::min<uint64_t>((uint64_t(q) * paso) >> 16, uint64_t(D - 1)));
            destino[r * w2 + q] = origen[size_t(fila) * D + col];
        }
    }
    destino[0] = 0;
}

void GEOndas::Pinta(GEImagen& salida, GELienzo& lienzo, int32_t x, int32_t y, int32_t k, float c, float d)
{
    if (!creada || k < 0 || k >= NUM_FRAMES || !(d > 0.0f)) return;
    const float o = c * d;
    const int32_t D = static_cast<int32_t>(float(2 * ancho) * o), E = static_cast<int32_t>(float(2 * alto) * o);
    if (D <= 0 || E <= 0) return;
    GERect rect{x - int32_t(uint32_t(D) / 2), y - int32_t(uint32_t(E) / 2), D, E};
    GERect visible;
    int32_t cortadoX = 0, cortadoY = 0;
    if (!lienzo.Recorta(visible, cortadoX, cortadoY, rect)) return;
    GEImagenBitmap captura;
    if (captura.Crea(D, E, 16) != 0) return;
    lienzo.CapturaRect(&captura, rect);
    if (captura.GetAncho() != D) return;
    LimpiaCaptura(captura, cortadoX, cortadoY, visible.ancho, visible.alto);
    EscalaCaptura(captura, o);
    Codifica(salida, k, d);
}

void GEOndas::Codifica(GEImagen& salida, int32_t k, float d)
{
    const int32_t N = salida.GetAncho(), M = salida.GetAlto();
    if (N <= 0 || M <= 0) return;
    const uint32_t O = uint32_t(int64_t(65536.0f / d));
    const uint16_t* trabajoPx = Pixeles16(*trabajo);
    const std::vector<uint16_t>& frame = frames[k];
    std::vector<uint32_t> tabla(static_cast<size_t>(M));
    runs.clear();
    std::vector<uint16_t> fila(static_cast<size_t>(N));
    const int32_t mitadN = N / 2, mitadM = M / 2;
    for (int32_t fy = 0; fy < M; ++fy) {
        const bool abajo = fy >= mitadM;
        const uint32_t v = abajo ? uint32_t(M - 1 - fy) * O : uint32_t(fy) * O;
        for (int32_t fx = 0; fx < N; ++fx) {
            const bool derecha = fx >= mitadN;
            const uint32_t u = derecha ? uint32_t(N - 1 - fx) * O : uint32_t(fx) * O;
            const uint32_t qx = u >> 16, qy = v >> 16;
            uint16_t px = 0;
            if (qx < ancho && qy < alto) {
                const int32_t c = abajo ? (derecha ? ABAJO_DER : ABAJO_IZQ) : (derecha ? ARRIBA_DER : ARRIBA_IZQ);
                px = trabajoPx[cuadrantes[c][frame[qx + qy * ancho]]];
            }
            fila[size_t(fx)] = px;
        }
        tabla[size_t(fy)] = uint32_t(runs.size());
        // Runs of kinds 0, 1, 2, 3 in turn: transparent, (empty), opaque, (empty).
        int32_t x = 0;
        while (x < N) {
            uint32_t n = 0;
            while (x + int32_t(n) < N && n < 255 && fila[size_t(x) + n] == 0) ++n;
            runs.push_back(uint8_t(n));
            x += int32_t(n);
            if (x >= N) break;
            runs.push_back(0);
            n = 0;
            const size_t cuenta = runs.size();
            runs.push_back(0);
            while (x < N && n < 255 && fila[size_t(x)] != 0) {
                runs.push_back(uint8_t(fila[size_t(x)]));
                runs.push_back(uint8_t(fila[size_t(x)] >> 8));
                ++n;
                ++x;
            }
            runs[cuenta] = uint8_t(n);
            if (x >= N) break;
            runs.push_back(0);
        }
    }
    const int32_t hotX = salida.hotX, hotY = salida.hotY;
    GEPaleta* paleta = salida.paleta;
    const int32_t bytes = int32_t(runs.size());
    if (salida.ReutilizaRLE(N, M, bytes) != 0 && salida.CreaRLE(N, M, bytes) != 0) return;
    std::memcpy(salida.GetBloque(), tabla.data(), tabla.size() * 4);
    std::memcpy(salida.GetBloque() + tabla.size() * 4, runs.data(), runs.size());
    salida.hotX = hotX;
    salida.hotY = hotY;
    salida.paleta = paleta;
    salida.ValidaRLE();
}
