#include "EngineGrafico/Objetos3D/GEMascaraProfundidad.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

int32_t Satura(int64_t v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int32_t(v); }

bool IsImagenProfundidad(const GEImagen* im)
{
    return im != nullptr && im->GetAncho() > 0 && im->GetAlto() > 0 && im->GetTipo() == GEImagen::TIPO_BITMAP &&
           im->BytesPixel() == 2 && im->GetDatos() != nullptr;
}

}  // namespace

int32_t GEMascaraProfundidad::Crea(const GEImagen* im, int32_t ox, int32_t oy, int32_t base, float s, int32_t pivote,
                                   int32_t arriba, int32_t abajo)
{
    Inicia();
    imagen = im;
    origenX = ox;
    origenY = oy;
    profundidadBase = base;
    escala = s;
    inversaEscala = 1.0f / s;
    filaPivote = pivote;
    pendienteArriba = arriba;
    pendienteAbajo = abajo;
    return 0;
}

void GEMascaraProfundidad::Libera()
{
    if (creada) GEMascaraOclusion::Libera();
}

int32_t GEMascaraProfundidad::Prepara(const GERect& r)
{
    rect = {Satura(int64_t(origenX) + r.x), Satura(int64_t(origenY) + r.y), r.ancho, r.alto};
    rectBase = rect;
    return 0;
}

int64_t GEMascaraProfundidad::Distancia(int64_t a) const
{
    if (a < filaPivote) return (int64_t(rectBase.alto) + rectBase.y - rect.y) - a;
    return a - filaPivote;
}

int32_t GEMascaraProfundidad::Consulta(int32_t fila) { return Satura(Distancia(fila)); }

int64_t GEMascaraProfundidad::Umbral(int64_t a) const
{
    const int64_t pendiente = a < filaPivote ? pendienteArriba : pendienteAbajo;
    return int64_t(profundidadBase) - pendiente * Distancia(a);
}

const uint16_t* GEMascaraProfundidad::FilaImagen(int64_t fila) const
{
    if (!IsImagenProfundidad(imagen)) return nullptr;
    fila = std::clamp<int64_t>(fila, 0, imagen->GetAlto() - 1);
    return reinterpret_cast<const uint16_t*>(imagen->Fila(int32_t(fila)));
}

bool GEMascaraProfundidad::Oculta(const uint16_t* fila, int64_t c, int64_t t) const
{
    return c >= 0 && c < imagen->GetAncho() && int64_t(fila[c]) < t;
}

void GEMascaraProfundidad::Vacia(uint8_t* bytes, int32_t n, int32_t s)
{
    // The whole shifted span is cleared, as the canvas sizes its buffer for it; a span that
    // could not fit a row buffer is cleared only as far as the bytes the canvas reads.
    const int64_t m = RunDemasiadoLargo(n, s) ? n : int64_t(n) << s;
    if (m > 0) std::memset(bytes, 0, size_t(m));
}

int32_t GEMascaraProfundidad::RellenaFila(int32_t a, int32_t x, int32_t n, uint8_t* bytes, int32_t nivel)
{
    if (n <= 0) return 0;
    const int32_t s = int32_t(uint32_t(nivel - nivelBase) & 31);
    const int64_t c = int64_t(x) + rect.x;
    const int64_t y = int64_t(a) + rect.y;
    const int64_t largo = int64_t(n) << s;
    const uint16_t* fila = FilaImagen(int64_t(rect.y) + int64_t(a) * (int64_t(1) << s));
    if (fila == nullptr || y < 0 || y >= imagen->GetAlto() || c + largo <= 0 || c > imagen->GetAncho()) {
        Vacia(bytes, n, s);
        return 0;
    }
    const int64_t t = Umbral(int64_t(a) * (int64_t(1) << s));
    for (int32_t k = 0; k < n; ++k) bytes[k] = Oculta(fila, c + (int64_t(k) << s), t) ? 2 : 0;
    return 0;
}

int32_t GEMascaraProfundidad::RellenaFilaEscalada(int32_t a, int32_t x, int32_t n, uint8_t* bytes, float f)
{
    if (n <= 0) return 0;
    const int64_t c = int64_t(x) + rect.x;
    const int64_t y = int64_t(a) + rect.y;
    const uint16_t* fila = FilaImagen(y);
    if (fila == nullptr || y < 0 || y >= imagen->GetAlto() || c + n <= 0 || c > imagen->GetAncho()) {
        Vacia(bytes, n, 0);
        return 0;
    }
    const float pasoF = f * 65536.0f;
    const int64_t paso = pasoF > -9.0e18f && pasoF < 9.0e18f ? int64_t(pasoF) : 0;
    const int64_t t = Umbral(a);
    for (int32_t k = 0; k < n; ++k) bytes[k] = Oculta(fila, c + ((int64_t(k) * paso) >> 16), t) ? 2 : 0;
    return 0;
}

GEMascaraOclusion* GEMascaraProfundidad::CreaSubMascara(const GERect& r, int32_t base)
{
    GEMascaraProfundidad* m = new (std::nothrow) GEMascaraProfundidad;
    if (m == nullptr) return nullptr;
    const int64_t pivote = int64_t(filaPivote) + rect.y - origenY - r.y;
    m->Crea(imagen, origenX, origenY, base != 0 ? base : profundidadBase, escala, Satura(pivote), pendienteArriba,
            pendienteAbajo);
    m->nivelBase = nivelBase;
    m->Prepara(r);
    m->rectBase = rectBase;
    m->escalaProfundidad = escalaProfundidad;
    m->alturaMinima = alturaMinima;
    return m;
}
