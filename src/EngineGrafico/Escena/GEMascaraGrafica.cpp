#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"

#include <cstring>
#include <new>

namespace {

constexpr int32_t kLadoMaximo = 16384;
// The code of run i: the cycle not covered, edge, covered, edge.
constexpr uint8_t kCodigoRun[4] = {0, 1, 2, 1};
// An edge run over a code already in the buffer.
constexpr uint8_t kBordeSobre[4] = {1, 1, 2, 0};

}  // namespace

GEMascaraGrafica::~GEMascaraGrafica() { Libera(); }

void GEMascaraGrafica::Libera()
{
    bloque.reset();
    tamDatos = 0;
    validada = false;
}

int32_t GEMascaraGrafica::Crea(const GERect& r, int32_t n)
{
    Activa();
    if (r.ancho <= 0 || r.alto <= 0 || r.ancho > kLadoMaximo || r.alto > kLadoMaximo || n < 0) return 1;
    const size_t tam = 4 * size_t(r.alto) + size_t(n);
    bloque.reset(new (std::nothrow) uint8_t[tam]());
    if (!bloque) return 1;
    rect = r;
    tamDatos = n;
    RecortaRect(rect);
    return 0;
}

int32_t GEMascaraGrafica::Valida()
{
    validada = false;
    if (!bloque) return 1;
    const uint8_t* datos = GetDatos();
    for (int32_t f = 0; f < rect.alto; ++f) {
        int64_t p = LeeU32(bloque.get() + 4 * size_t(f)), cubierto = 0;
        while (cubierto < rect.ancho) {
            if (p >= tamDatos) {
                Libera();
                return 1;
            }
            cubierto += datos[p++];
        }
    }
    validada = true;
    return 0;
}

int32_t GEMascaraGrafica::Prepara(int32_t, const GERect& dibujo) { return RecortaRect(dibujo); }

void GEMascaraGrafica::CodigosFila(int32_t fila, int32_t columna, int32_t cuenta, uint8_t* d, bool combina) const
{
    const uint8_t* p = bloque.get() + 4 * size_t(rect.alto) + LeeU32(bloque.get() + 4 * size_t(fila));
    int32_t run = 0, inicio = 0;
    // The run that holds the first column.
    while (inicio + p[run] <= columna) inicio += p[run++];
    const int32_t fin = columna + cuenta;
    int32_t c = columna;
    while (c < fin) {
        const int32_t hasta = inicio + p[run] < fin ? inicio + p[run] : fin;
        const uint8_t codigo = kCodigoRun[run & 3];
        if (!combina) {
            std::memset(d + (c - columna), codigo, size_t(hasta - c));
        } else if (codigo == 2) {
            std::memset(d + (c - columna), 2, size_t(hasta - c));
        } else if (codigo == 1) {
            for (int32_t k = c; k < hasta; ++k) {
                uint8_t& b = d[k - columna];
                b = b < 4 ? kBordeSobre[b] : b;
            }
        }
        c = hasta;
        inicio += p[run++];
    }
}

int32_t GEMascaraGrafica::GeneraFila(int32_t, int32_t fila, int32_t x, int32_t n, uint8_t* bytes)
{
    if (n <= 0) return 0;
    std::memset(bytes, 0, size_t(n));
    int32_t mf, mc, desde, cuenta;
    if (validada && TramoVisible(fila, x, n, mf, mc, desde, cuenta)) CodigosFila(mf, mc, cuenta, bytes + desde, false);
    return 0;
}

int32_t GEMascaraGrafica::AplicaFila(int32_t, int32_t fila, int32_t x, int32_t n, uint8_t* bytes)
{
    int32_t mf, mc, desde, cuenta;
    if (validada && TramoVisible(fila, x, n, mf, mc, desde, cuenta)) CodigosFila(mf, mc, cuenta, bytes + desde, true);
    return 0;
}
