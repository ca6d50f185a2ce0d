#include "EngineGrafico/Raster/GECapaFondo.h"

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// |scale x ratio|, 0 when beyond the depth range (or not a number).
float Pendiente(float escala, float ratio)
{
    const float p = std::fabs(escala * ratio);
    return p <= GECapaFondo::RANGO_PROFUNDIDAD ? p : 0.0f;
}

int32_t Redondea(float v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

void GECapaFondo::Libera()
{
    if (!creada) return;
    for (auto& im : imagenes) im.reset();
    mascara.reset();
    creada = 0;
    ancho = alto = 0;
}

int32_t GECapaFondo::Crea(const float rotacionVista[9], const GERect& rect, bool conSegunda, float cercaCapa,
                          float lejosCapa, float ratio, float inversaRatio, float factor)
{
    Libera();
    if (rect.ancho <= 0 || rect.alto <= 0 || int64_t(rect.ancho) * rect.alto > MAX_PIXELES) return 1;
    const float f[4] = {float(rect.x) * factor, float(rect.y) * factor, float(rect.ancho) * factor,
                        float(rect.alto) * factor};
    for (float v : f)
        if (!(std::fabs(v) < 2147483520.0f)) return 1;
    rectCapa = {int32_t(f[0]), int32_t(f[1]), int32_t(f[2]), int32_t(f[3])};
    alturaMinima = cercaCapa;
    lejos = lejosCapa;
    // An empty range would divide by zero: it counts as one unit.
    const float rango = std::max(std::ceil(lejosCapa) - std::floor(cercaCapa), 1.0f);
    escalaProfundidad = RANGO_PROFUNDIDAD / rango;
    pendientes[0] = Pendiente(escalaProfundidad, ratio);
    pendientes[1] = Pendiente(escalaProfundidad, inversaRatio);
    factorCapa = factor;
    for (int i = 0; i < 9; ++i) rotacion[i] = rotacionVista[i];
    mascara.reset(new (std::nothrow) GEMascaraProfundidad());
    bool bien = mascara != nullptr;
    for (int32_t i = 0; bien && i < NUM_IMAGENES; ++i) {
        if (i == IMAGEN_FILTRADA && !conSegunda) continue;
        imagenes[i].reset(new (std::nothrow) GEImagenBitmap());
        bien = imagenes[i] != nullptr && imagenes[i]->Crea(rect.ancho, rect.alto, 16) == 0;
    }
    creada = 1;
    if (!bien) {
        Libera();
        return 1;
    }
    ancho = rect.ancho;
    alto = rect.alto;
    return 0;
}

uint16_t* GECapaFondo::GetPixeles(int32_t imagen) const
{
    if (!creada || imagen < 0 || imagen >= NUM_IMAGENES || !imagenes[imagen]) return nullptr;
    return reinterpret_cast<uint16_t*>(imagenes[imagen]->GetDatos());
}

GEMascaraProfundidad* GECapaFondo::GetOclusor(const GERect& rectObjeto, int32_t desplazamientoVertical,
                                              int32_t profundidadObjeto)
{
    if (!creada || !mascara || !imagenes[IMAGEN_PROFUNDIDAD]) return nullptr;
    if (mascara->Crea(imagenes[IMAGEN_PROFUNDIDAD].get(), Redondea(puntoCaliente[0]), Redondea(puntoCaliente[1]),
                      profundidadObjeto, factorCapa, desplazamientoVertical, Redondea(pendientes[0]),
                      Redondea(pendientes[1])) != 0 ||
        mascara->Prepara(rectObjeto) != 0)
        return nullptr;
    mascara->escalaProfundidad = escalaProfundidad;
    mascara->alturaMinima = alturaMinima;
    return mascara.get();
}
