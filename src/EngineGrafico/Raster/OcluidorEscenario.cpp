#include "EngineGrafico/Raster/OcluidorEscenario.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <new>

namespace {

int32_t Trunca(float f)
{
    if (!(f > -2147483648.0f)) return INT32_MIN;
    if (!(f < 2147483648.0f)) return INT32_MAX;
    return int32_t(f);
}

}  // namespace

int32_t OcluidorEscenario::CreaVista(const ContextoVista& contexto, int32_t vista)
{
    if (!IsVistaValida(vista)) return 1;
    LiberaVista(vista);
    vistas[vista] = new (std::nothrow) GEVistaObjeto;
    if (vistas[vista] == nullptr) return 1;
    return referencia.Proyecta(*vistas[vista], posicion, 0, contexto, nullptr, nullptr);
}

void OcluidorEscenario::CreaVistaSiFalta(int32_t vista, const ContextoVista& contexto)
{
    if (IsVistaValida(vista) && vistas[vista] == nullptr) CreaVista(contexto, vista);
}

void OcluidorEscenario::LiberaVista(int32_t vista)
{
    if (!IsVistaValida(vista)) return;
    delete vistas[vista];
    vistas[vista] = nullptr;
}

void OcluidorEscenario::LiberaVistas()
{
    for (int32_t i = 0; i < NUM_VISTAS_OBJETO; ++i) LiberaVista(i);
}

void OcluidorEscenario::VaciaVistas()
{
    for (GEVistaObjeto*& v : vistas) v = nullptr;
}

void OcluidorEscenario::PintaDebug(GELienzo& lienzo, const GEVistaObjeto* registro, const ContextoVista& contexto,
                                   const OrigenVista& o) const
{
    if (contexto.transformacion == nullptr) return;
    const GETransformacion& t = *contexto.transformacion;
    float q[2];
    t.Proyecta(q, posicion);
    const int32_t x = Trunca(o.zoom * (q[0] - o.x)), y = Trunca(o.zoom * (q[1] - o.y));
    const uint32_t gris = lienzo.GetColor(127, 127, 127);
    const uint32_t grisMascara = gris & mascaraColor, blanco = lienzo.GetColor(255, 255, 255) & mascaraColor;
    lienzo.PintaLineaV(x, y, Trunca(-(t.m8 * posicion[2]) * o.zoom), gris, 1);
    referencia.PintaDebug(lienzo, posicion, 0, registro, contexto, o, grisMascara, blanco);
}
