#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

uint8_t VerRecortes = 0;

namespace {

constexpr size_t kPixelesGlobales = size_t(GEDestinoMalla::kAnchoMaximo) * GEDestinoMalla::kAltoMaximo;

struct BuffersMalla {
    std::unique_ptr<uint16_t[]> colores;
    std::unique_ptr<uint32_t[]> entradas;
    int32_t calienteX = 0, calienteY = 0;
};

BuffersMalla& Buffers()
{
    static BuffersMalla b;
    return b;
}

// The run data of one conversion. Kept from one conversion to the next so that the usual sizes
// cost no allocation; a row is only encoded once room for its worst case is there.
struct ScratchConversion {
    std::vector<uint8_t> datos = std::vector<uint8_t>(57792);
    std::vector<uint32_t> filas = std::vector<uint32_t>(256);
    std::vector<uint8_t> clases;
    std::vector<uint16_t> pixeles;
    std::vector<uint8_t> columnas;
    std::vector<uint8_t> dibujados[3];  // drawn flags of the rows above, at and below the current
};

ScratchConversion& Scratch()
{
    static ScratchConversion s;
    return s;
}

// Run kind of a drawn pixel by the count of drawn pixels in its 3 x 3 neighbourhood (itself
// included): 0 transparent, 1 soft edge, 2 opaque. A pixel not drawn counts 0 (and is transparent).
constexpr uint8_t kCategoriaVecinos[10] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2};

// Whether each pixel of a row is drawn: an entry with a depth, or a colour that is not empty.
template <bool Profundidad>
void Dibujados(const uint16_t* colores, const uint32_t* entradas, size_t i0, int32_t w, uint8_t* d)
{
    for (int32_t x = 0; x < w; ++x) {
        if constexpr (Profundidad)
            d[x] = (entradas[i0 + size_t(x)] & 0xFFFFu) != 0xFFFFu;
        else
            d[x] = colores[i0 + size_t(x)] != GEDestinoMalla::kColorVacio;
    }
}

// The run kinds and pixels of the inside of target row y (columns 1 to w - 2), from the drawn
// flags of the rows around it.
template <bool Profundidad>
void ClasificaFila(const uint16_t* colores, const uint32_t* entradas, int32_t y, int32_t w, const uint8_t* arriba,
                   const uint8_t* actual, const uint8_t* abajo, int32_t umbral, uint16_t colorSombra, uint8_t* columnas,
                   uint8_t* categorias, uint16_t* pixeles)
{
    for (int32_t x = 0; x < w; ++x) columnas[x] = uint8_t(arriba[x] + actual[x] + abajo[x]);
    const size_t fila = size_t(y) * size_t(w);
    for (int32_t x = 1; x + 1 < w; ++x) {
        const size_t i = fila + size_t(x);
        uint16_t pixel = colores[i];
        // Written as selects: whether a pixel is drawn follows the model's outline, which a
        // branch mispredicts all along the row.
        const uint8_t vecinos = kCategoriaVecinos[columnas[x - 1] + columnas[x] + columnas[x + 1]];
        uint8_t categoria;
        if constexpr (Profundidad) {
            categoria = int32_t((entradas[i] >> 23) & 0xFFu) <= umbral ? 1 : vecinos;
        } else {
            const bool sombra = pixel == GEDestinoMalla::kColorSombra && actual[x];
            categoria = sombra ? 1 : vecinos;
            pixel = sombra ? colorSombra : pixel;
        }
        categorias[x - 1] = static_cast<uint8_t>(categoria & -actual[x]);
        pixeles[x - 1] = pixel;
    }
}

// Encodes one row of classes (categories) and pixels as quadruples of runs (transparent, soft,
// opaque, soft), each at most 255 pixels, ending after a complete quadruple. `salida` must hold
// 6 bytes per pixel: a quadruple costs 4 count bytes and covers at least one pixel of at most 2.
// How many of the first `maximo` bytes at p equal `valor`, eight bytes compared at a time.
int32_t LargoIgual(const uint8_t* p, int32_t maximo, uint8_t valor)
{
    const uint64_t patron = 0x0101010101010101ull * valor;
    int32_t largo = 0;
    for (; largo + 8 <= maximo; largo += 8) {
        uint64_t palabra;
        std::memcpy(&palabra, p + largo, 8);
        const uint64_t distintos = palabra ^ patron;
        if (distintos != 0) {
            const int32_t bits =
                std::endian::native == std::endian::little ? std::countr_zero(distintos) : std::countl_zero(distintos);
            return largo + bits / 8;
        }
    }
    while (largo < maximo && p[largo] == valor) ++largo;
    return largo;
}

size_t CodificaFila(const uint8_t* categoria, const uint16_t* pixeles, int32_t n, uint8_t* salida)
{
    static constexpr uint8_t kCategoriaTipo[4] = {0, 1, 2, 1};
    size_t o = 0;
    int32_t pos = 0;
    do {
        for (int32_t tipo = 0; tipo < 4; ++tipo) {
            const int32_t largo = LargoIgual(categoria + pos, std::min(n - pos, 255), kCategoriaTipo[tipo]);
            salida[o++] = static_cast<uint8_t>(largo);
            if (tipo != 0) {
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(salida + o, pixeles + pos, size_t(largo) * 2);
                    o += size_t(largo) * 2;
                } else {
                    for (int32_t i = 0; i < largo; ++i) {
                        const uint16_t p = pixeles[pos + i];
                        salida[o++] = static_cast<uint8_t>(p & 0xFF);
                        salida[o++] = static_cast<uint8_t>(p >> 8);
                    }
                }
            }
            pos += largo;
        }
    } while (pos < n);
    return o;
}

}  // namespace

int32_t GEDestinoMalla::CreaGlobales()
{
    LiberaGlobales();
    BuffersMalla& b = Buffers();
    b.colores.reset(new (std::nothrow) uint16_t[kPixelesGlobales]);
    b.entradas.reset(new (std::nothrow) uint32_t[kPixelesGlobales]);
    if (b.colores == nullptr || b.entradas == nullptr) {
        LiberaGlobales();
        return 1;
    }
    std::fill_n(b.colores.get(), kPixelesGlobales, kColorVacio);
    std::fill_n(b.entradas.get(), kPixelesGlobales, kEntradaVacia);
    return 0;
}

void GEDestinoMalla::LiberaGlobales()
{
    Buffers().colores.reset();
    Buffers().entradas.reset();
}

bool GEDestinoMalla::HayGlobales() { return Buffers().colores != nullptr && Buffers().entradas != nullptr; }
uint16_t* GEDestinoMalla::GetColores() { return Buffers().colores.get(); }
uint32_t* GEDestinoMalla::GetEntradas() { return Buffers().entradas.get(); }

void GEDestinoMalla::GetPuntoCaliente(int32_t& x, int32_t& y)
{
    x = Buffers().calienteX;
    y = Buffers().calienteY;
}

void GEDestinoMalla::SetPuntoCaliente(int32_t x, int32_t y)
{
    Buffers().calienteX = x;
    Buffers().calienteY = y;
}

int32_t GEDestinoMalla::Crea(uint32_t anchoDestino, uint32_t altoDestino, bool profundidad)
{
    if (anchoDestino > kAnchoMaximo || altoDestino > kAltoMaximo) {
        activo = 0;
        return 1;
    }
    ancho = anchoDestino;
    alto = altoDestino;
    conProfundidad = profundidad ? 1 : 0;
    activo = 1;
    return 0;
}

void GEDestinoMalla::Limpia() const
{
    // Every used pixel, the last one of an odd count included.
    const size_t n = size_t(ancho) * alto;
    std::fill_n(GetColores(), n, kColorVacio);
    if (conProfundidad) std::fill_n(GetEntradas(), n, kEntradaVacia);
}

int32_t GEDestinoMalla::CopiaAImagen(GEImagen* imagen, int32_t umbral)
{
    if (!activo || !HayGlobales()) return 0;
    if (imagen == nullptr || ancho < 3 || alto < 3) {
        if (imagen != nullptr) imagen->Libera();
        Limpia();
        return 0;
    }
    const int32_t w = int32_t(ancho), h = int32_t(alto), n = w - 2, filas = h - 2;
    const uint16_t* colores = GetColores();
    const uint32_t* entradas = GetEntradas();
    ScratchConversion& s = Scratch();
    try {
        if (s.filas.size() < size_t(filas)) s.filas.resize(size_t(filas));
        if (s.clases.size() < size_t(w)) {
            s.clases.resize(size_t(w));
            s.pixeles.resize(size_t(w));
            s.columnas.resize(size_t(w));
            for (auto& d : s.dibujados) d.resize(size_t(w));
        }
    } catch (const std::bad_alloc&) {
        Limpia();
        return 0;
    }
    uint8_t* filasDibujadas[3] = {s.dibujados[0].data(), s.dibujados[1].data(), s.dibujados[2].data()};
    auto dibujados = [&](int32_t y, uint8_t* d) {
        if (conProfundidad)
            Dibujados<true>(colores, entradas, size_t(y) * size_t(w), w, d);
        else
            Dibujados<false>(colores, entradas, size_t(y) * size_t(w), w, d);
    };
    dibujados(0, filasDibujadas[1]);
    dibujados(1, filasDibujadas[2]);
    size_t usados = 0;
    for (int32_t y = 1; y <= filas; ++y) {
        std::swap(filasDibujadas[0], filasDibujadas[1]);
        std::swap(filasDibujadas[1], filasDibujadas[2]);
        dibujados(y + 1, filasDibujadas[2]);
        if (conProfundidad)
            ClasificaFila<true>(colores, entradas, y, w, filasDibujadas[0], filasDibujadas[1], filasDibujadas[2],
                                umbral, colorSombra, s.columnas.data(), s.clases.data(), s.pixeles.data());
        else
            ClasificaFila<false>(colores, entradas, y, w, filasDibujadas[0], filasDibujadas[1], filasDibujadas[2],
                                 umbral, colorSombra, s.columnas.data(), s.clases.data(), s.pixeles.data());
        const size_t peor = 6 * size_t(n);
        if (s.datos.size() < usados + peor) {
            try {
                s.datos.resize(std::max(usados + peor, 2 * s.datos.size()));
            } catch (const std::bad_alloc&) {
                Limpia();
                return 0;
            }
        }
        s.filas[size_t(y - 1)] = uint32_t(usados);
        usados += CodificaFila(s.clases.data(), s.pixeles.data(), n, s.datos.data() + usados);
    }
    Limpia();
    if (usados > size_t(INT32_MAX) / 2) return 0;
    const int32_t bytes = int32_t(usados);
    // A block is kept only from an image of the same kind.
    const bool mismoTipo = imagen->GetFlags() == (GEImagen::TIPO_RLE | GEImagen::FLAG_16BITS);
    if ((!mismoTipo || imagen->ReutilizaRLE(n, filas, bytes) != 0) && imagen->CreaRLEReserva(n, filas, bytes) != 0 &&
        imagen->CreaRLE(n, filas, bytes) != 0)
        return 0;
    std::memcpy(imagen->GetTablaFilas(), s.filas.data(), size_t(filas) * 4);
    std::memcpy(imagen->GetDatos(), s.datos.data(), usados);
    imagen->hotX = origenX - 1;
    imagen->hotY = origenY - 1;
    return imagen->ValidaRLE() == 0 ? 1 : 0;
}
