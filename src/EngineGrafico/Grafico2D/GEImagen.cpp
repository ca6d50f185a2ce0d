#include "EngineGrafico/Grafico2D/GEImagen.h"

#include "EngineGrafico/Grafico2D/GEReservaBloques.h"

#include <cstring>
#include <new>
#include <utility>

namespace {
constexpr int32_t kLadoMaximo = 16384;
constexpr int64_t kBloqueMaximo = int64_t(1) << 30;
}  // namespace

GEImagen::~GEImagen() { LiberaBloque(); }

void GEImagen::LiberaBloque()
{
    if (bloque != nullptr) {
        if (tamBloque < 0) {
            if (g_ReservaBloques != nullptr) g_ReservaBloques->Devuelve(bloque);
        } else {
            delete[] bloque;
        }
    }
    bloque = nullptr;
    datos = nullptr;
    tamBloque = 0;
    tamDatos = 0;
    validada = false;
}

void GEImagen::Libera()
{
    LiberaBloque();
    Vacia();
}

void GEImagen::Intercambia(GEImagen& otra)
{
    std::swap(ancho, otra.ancho);
    std::swap(alto, otra.alto);
    std::swap(flags, otra.flags);
    std::swap(bloque, otra.bloque);
    std::swap(tamBloque, otra.tamBloque);
    std::swap(datos, otra.datos);
    std::swap(tamDatos, otra.tamDatos);
    std::swap(validada, otra.validada);
    std::swap(hotX, otra.hotX);
    std::swap(hotY, otra.hotY);
    std::swap(paleta, otra.paleta);
}

bool GEImagen::IsTransparente(int32_t x, int32_t fila) const { return IsFuera(x, fila); }

void GEImagen::LeeFila(uint8_t* salida, int32_t, int32_t, int32_t cuenta) const
{
    if (salida != nullptr && cuenta > 0) std::memset(salida, 0, size_t(cuenta) * BytesPixel());
}

int32_t GEImagen::Crea(int32_t w, int32_t h, int32_t bits)
{
    Libera();
    hotX = hotY = 0;
    paleta = nullptr;
    if (w <= 0 || h <= 0 || w > kLadoMaximo || h > kLadoMaximo) return 1;
    int64_t tam;
    uint32_t f;
    int32_t bpp;
    switch (bits) {
    case 8: tam = 8 + int64_t(h) * (w + 4), f = 0, bpp = 1; break;
    case 16: tam = 8 + 2 * int64_t(h) * (w + 2), f = FLAG_16BITS, bpp = 2; break;
    case 32: tam = 8 + 4 * int64_t(h) * (w + 1), f = FLAG_32BITS, bpp = 4; break;
    default: return 1;
    }
    bloque = new (std::nothrow) uint8_t[static_cast<size_t>(tam)];
    if (bloque == nullptr) return 1;
    // Cleared, so that pixels the caller leaves unwritten draw the same on every run.
    std::memset(bloque, 0, static_cast<size_t>(tam));
    tamBloque = static_cast<int32_t>(tam);
    datos = bloque + 4 * int64_t(h);
    uint32_t* tabla = GetTablaFilas();
    for (int32_t i = 0; i < h; ++i) tabla[i] = static_cast<uint32_t>(int64_t(i) * w * bpp);
    ancho = w;
    alto = h;
    flags = f;
    validada = true;
    return 0;
}

int32_t GEImagen::PreparaRLE(int32_t w, int32_t h, int32_t n, uint32_t f, bool deReserva)
{
    Libera();
    hotX = hotY = 0;
    paleta = nullptr;
    if (w <= 0 || h <= 0 || w > kLadoMaximo || h > kLadoMaximo || n < 0) return 1;
    const int64_t tam = int64_t(n) + 4 * int64_t(h);
    if (tam > kBloqueMaximo) return 1;
    if (deReserva) {
        void* b = g_ReservaBloques != nullptr ? g_ReservaBloques->TomaPara(tam) : nullptr;
        if (b == nullptr) return 1;
        bloque = static_cast<uint8_t*>(b);
        tamBloque = -static_cast<int32_t>(tam);
    } else {
        bloque = new (std::nothrow) uint8_t[static_cast<size_t>(tam)];
        if (bloque == nullptr) return 1;
        tamBloque = static_cast<int32_t>(tam);
    }
    // Cleared: the caller fills it, and a row it forgets reads as empty runs, which validation refuses.
    std::memset(bloque, 0, static_cast<size_t>(tam));
    datos = bloque + 4 * int64_t(h);
    tamDatos = n;
    ancho = w;
    alto = h;
    flags = f;
    return 0;
}

int32_t GEImagen::CreaRLEDirectorio(int32_t w, int32_t h, int32_t n) { return PreparaRLE(w, h, n, TIPO_RLE, false); }

int32_t GEImagen::CreaRLE(int32_t w, int32_t h, int32_t n)
{
    return PreparaRLE(w, h, n, TIPO_RLE | FLAG_16BITS, false);
}

int32_t GEImagen::CreaRLEReserva(int32_t w, int32_t h, int32_t n)
{
    return PreparaRLE(w, h, n, TIPO_RLE | FLAG_16BITS, true);
}

int32_t GEImagen::ReutilizaRLE(int32_t w, int32_t h, int32_t n)
{
    const int64_t necesario = int64_t(n) + 4 * int64_t(h);
    const int64_t disponible = tamBloque < 0 ? -int64_t(tamBloque) : tamBloque;
    if (ancho == 0 || bloque == nullptr || w <= 0 || h <= 0 || w > kLadoMaximo || h > kLadoMaximo || n < 0 ||
        disponible <= necesario) {
        Libera();
        return 1;
    }
    ancho = w;
    alto = h;
    datos = bloque + 4 * int64_t(h);
    tamDatos = n;
    validada = false;
    return 0;
}

int32_t GEImagen::ValidaRLE()
{
    validada = false;
    const bool dosTipos = GetTipo() == TIPO_RLC && (flags & FLAG_16BITS);
    if (ancho == 0 || bloque == nullptr || (GetTipo() != TIPO_RLE && !dosTipos) || (flags & FLAG_32BITS)) {
        Libera();
        return 1;
    }
    const bool de16 = (flags & FLAG_16BITS) != 0;
    const int64_t bpp = de16 ? 2 : 1;
    const int64_t n = tamDatos;
    const uint32_t* tabla = GetTablaFilas();
    for (int32_t f = 0; f < alto; ++f) {
        int64_t p = tabla[f];
        int64_t cubierto = 0;
        uint32_t tipo = 0;
        while (cubierto < ancho) {
            if (p >= n) {
                Libera();
                return 1;
            }
            const int64_t largo = datos[p++];
            if (tipo != 0) {
                if (largo * bpp > n - p) {
                    Libera();
                    return 1;
                }
                p += largo * bpp;
            }
            cubierto += largo;
            tipo = dosTipos ? tipo ^ 2 : (tipo + 1) & 3;
        }
        if (!de16 && cubierto != ancho) {
            Libera();
            return 1;
        }
    }
    validada = true;
    return 0;
}
