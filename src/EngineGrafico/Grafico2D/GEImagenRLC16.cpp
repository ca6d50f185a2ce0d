#include "EngineGrafico/Grafico2D/GEImagenRLC16.h"

#include "EngineGrafico/Grafico2D/GEFilaRLE.h"

#include "data/Fichero.h"

#include <cstring>

namespace {
constexpr int32_t kLadoMaximo = 16384;
constexpr uint32_t kDatosMaximos = 1u << 29;

uint32_t LeeU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

bool GEImagenRLC16::IsTransparente(int32_t x, int32_t fila) const
{
    if (IsFuera(x, fila) || !validada) return true;
    return TipoEnColumna(Fila(fila), static_cast<uint32_t>(x), 2, true) == 0;
}

GEBlitter GEImagenRLC16::SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const
{
    if (ancho == 0 || !validada || flags != FLAGS) return nullptr;
    const uint32_t m = modo & 15;
    if (m < 1 || m > 5) return nullptr;
    return TablaPintoresRLC16[IndiceBlitter(m, escalado, enmascarado)];
}

int32_t GEImagenRLC16::Crea(int32_t w, int32_t h, int32_t n) { return PreparaRLE(w, h, n, FLAGS, false); }

int32_t GEImagenRLC16::Carga(Fichero* flujo)
{
    Libera();
    hotX = hotY = 0;
    paleta = nullptr;
    flags = FLAGS;
    if (flujo == nullptr) return 1;
    uint8_t cabecera[20];
    if (flujo->Lee(cabecera, 20) != 20 || std::memcmp(cabecera, "rlc ", 4) != 0) return 1;
    const uint32_t w = LeeU32(cabecera + 4), h = LeeU32(cabecera + 8), d = LeeU32(cabecera + 16);
    if (w == 0 || h == 0 || w > kLadoMaximo || h > kLadoMaximo || d > kDatosMaximos || d < 4 * h) return 1;
    // A size the stream cannot hold is refused before anything is allocated for it.
    const int32_t tam = flujo->Tamano(), pos = flujo->Posicion();
    if (tam >= 0 && pos >= 0 && int64_t(d) > int64_t(tam) - pos) return 1;
    // The chunk's data is the row offset table and the runs; the block has room for the table
    // again after them, so the runs start 4 * height bytes in.
    if (PreparaRLE(int32_t(w), int32_t(h), int32_t(d), FLAGS, false) != 0) return 1;
    if (flujo->Lee(bloque, int32_t(d)) != int32_t(d)) {
        Libera();
        return 1;
    }
    tamDatos = int32_t(d - 4 * h);
    return ValidaRLE();
}
