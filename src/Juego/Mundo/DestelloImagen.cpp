#include "Juego/Mundo/DestelloImagen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

uint16_t ColorDestello = 0xFFFF;

namespace {

constexpr int32_t kColoresPaleta = 256;

// Bytes of a row of the copy: a length byte per run, and two bytes per pixel of the runs that
// are not transparent, until the runs cover the width. The picture was checked, so its runs
// stay inside its data.
uint32_t TamanoFila(const uint8_t* fila, int32_t ancho)
{
    uint32_t bytes = 0, tipo = 0;
    for (int64_t cubierto = 0; cubierto < ancho; tipo = (tipo + 1) & 3) {
        const uint32_t largo = *fila++;
        ++bytes;
        if (tipo != 0) {
            fila += largo;
            bytes += 2 * largo;
        }
        cubierto += largo;
    }
    return bytes;
}

// A colour times f / 32 per channel.
uint16_t Escala(uint16_t color, int32_t f) { return static_cast<uint16_t>(MezclaColor565Con(0, color, uint32_t(f))); }

}  // namespace

DestelloImagen::DestelloImagen() = default;

DestelloImagen::~DestelloImagen() = default;

int32_t DestelloImagen::Inicializa()
{
    if (configurado) copia.reset();
    return Reinicia();
}

int32_t DestelloImagen::Reinicia()
{
    estado = BARRIDO;
    banda = 0;
    pesoFundido = PESO_MAXIMO;
    configurado = 1;
    return 0;
}

void DestelloImagen::Libera()
{
    if (!configurado) return;
    copia.reset();
    configurado = 0;
}

void DestelloImagen::LiberaCopia() { copia.reset(); }

int32_t DestelloImagen::Avanza(const GEImagen* imagen)
{
    if (estado == BARRIDO) {
        copia.reset();
        copia = CreaCopiaTenida(imagen, banda, ColorDestello, PESO_BANDA);
        banda += PASO_BANDA;
        if (banda >= (imagen != nullptr ? imagen->GetAlto() : 0) + MARGEN_BANDA) estado = FUNDIDO;
    } else if (estado == FUNDIDO) {
        copia.reset();
        copia = CreaCopiaTenida(imagen, banda, 0, std::max(pesoFundido, 0));
        pesoFundido -= PASO_FUNDIDO;
        if (pesoFundido <= -PASO_FUNDIDO) estado = TERMINADO;
    }
    return estado;
}

int32_t DestelloImagen::Pinta(GELienzo& lienzo, const GEImagen* imagen, int32_t x, int32_t y) const
{
    if (estado == TERMINADO || !copia) return 0;
    if (estado == BARRIDO && imagen != nullptr && banda < copia->GetAlto() - MARGEN_IMAGEN)
        lienzo.PintaImagen(x, y, imagen, 0, imagen->paleta, 1, PESO_MAXIMO);
    lienzo.PintaImagen(x, y, copia.get(), 0, nullptr, 5, PESO_MAXIMO);
    return 0;
}

uint32_t DestelloImagen::TineFila(uint8_t* salida, const uint8_t* fila, const uint16_t* paleta, int32_t ancho,
                                  uint16_t color, uint16_t mitad, uint32_t tamanoSalida, int32_t peso)
{
    const auto w = static_cast<uint32_t>(std::clamp(peso, 0, PESO_MAXIMO));
    uint32_t escritos = 0, tipo = 0;
    for (int64_t cubierto = 0; cubierto < ancho; tipo = (tipo + 1) & 3) {
        const uint32_t largo = *fila++;
        const uint32_t bytes = 1 + (tipo != 0 ? 2 * largo : 0);
        if (uint64_t{escritos} + bytes > tamanoSalida) return 0;
        salida[escritos++] = static_cast<uint8_t>(largo);
        if (tipo != 0) {
            const uint32_t tinte = tipo == 2 ? color : mitad;
            for (uint32_t i = 0; i < largo; ++i) {
                const uint32_t p = MezclaColor565Con(tinte, paleta[*fila++], w);
                salida[escritos++] = static_cast<uint8_t>(p);
                salida[escritos++] = static_cast<uint8_t>(p >> 8);
            }
        }
        cubierto += largo;
    }
    return escritos;
}

std::unique_ptr<GEImagenRLE16> DestelloImagen::CreaCopiaTenida(const GEImagen* imagen, int32_t filaBanda,
                                                               uint16_t color, int32_t peso)
{
    if (imagen == nullptr || imagen->GetTipo() != GEImagen::TIPO_RLE ||
        (imagen->GetFlags() & (GEImagen::FLAG_16BITS | GEImagen::FLAG_32BITS)) || !imagen->IsValidada() ||
        imagen->paleta == nullptr)
        return nullptr;
    const uint16_t* nivel = imagen->paleta->ActualizaNivel(0);
    if (nivel == nullptr) return nullptr;
    // Indices past a short palette read black.
    uint16_t paleta[kColoresPaleta] = {};
    std::memcpy(paleta, nivel,
                sizeof(uint16_t) * size_t(std::clamp(imagen->paleta->GetNumColores(), 0, kColoresPaleta)));

    const int32_t ancho = imagen->GetAncho(), alto = imagen->GetAlto();
    std::vector<uint32_t> tamanos(static_cast<size_t>(alto));
    uint64_t total = 0;
    for (int32_t r = 0; r < alto; ++r) total += tamanos[size_t(r)] = TamanoFila(imagen->Fila(r), ancho);
    if (total > uint64_t{INT32_MAX} - 4 * uint64_t(alto)) return nullptr;
    auto tenida = std::make_unique<GEImagenRLE16>();
    if (tenida->CreaRLE(ancho, alto, static_cast<int32_t>(total)) != 0) return nullptr;
    uint32_t desplazamiento = 0;
    for (int32_t r = 0; r < alto; ++r) {
        int32_t w = peso;
        uint16_t tinte = color, mitad = color;
        if (peso == PESO_BANDA) {
            const int32_t d = filaBanda - r;
            w = d >= 0 && d <= PESO_MAXIMO ? d : PESO_MAXIMO;
            tinte = Escala(color, PESO_MAXIMO - w);
            mitad = static_cast<uint16_t>((tinte >> 1) & 0x7BEF);
        }
        tenida->GetTablaFilas()[r] = desplazamiento;
        desplazamiento += TineFila(tenida->GetDatos() + desplazamiento, imagen->Fila(r), paleta, ancho, tinte, mitad,
                                   tamanos[size_t(r)], w);
    }
    tenida->hotX = imagen->hotX;
    tenida->hotY = imagen->hotY;
    if (tenida->ValidaRLE() != 0) return nullptr;
    return tenida;
}
