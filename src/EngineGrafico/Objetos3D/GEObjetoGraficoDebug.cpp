// The debug display of a graphic object: a cross at its drawing position, its reference's upright
// and facing, and the shape of its sorting reference in the colour of its view state.
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <cmath>

namespace {

int32_t Trunca(float f)
{
    if (!(f > -2147483648.0f)) return INT32_MIN;
    if (!(f < 2147483648.0f)) return INT32_MAX;
    return int32_t(f);
}

}  // namespace

void GEObjetoGrafico::PintaMarcaDebug(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto,
                                      const OrigenVista& o)
{
    if (contexto.transformacion == nullptr || !IsVistaValida(vista)) return;
    const GETransformacion& t = *contexto.transformacion;
    const float s = o.zoom;
    auto pantalla = [&](const float p[3], int32_t& x, int32_t& y) {
        float q[2];
        t.Proyecta(q, p);
        x = Trunca((q[0] - o.x) * s);
        y = Trunca((q[1] - o.y) * s);
    };

    int32_t x, y;
    pantalla(posicionDibujo, x, y);
    const int32_t m = Trunca(5.0f * s);
    lienzo.PintaLinea(x - m, y - m, x + m, y + m, colorMarca, 1);
    lienzo.PintaLinea(x - m, y + m, x + m, y - m, colorMarca, 1);

    const uint32_t gris = lienzo.GetColor(127, 127, 127), blanco = lienzo.GetColor(255, 255, 255);
    pantalla(posicionReferencia, x, y);
    lienzo.PintaLineaV(x, y, Trunca(-(s * posicionReferencia[2] * t.m8)), gris, 1);
    const double giro =
        double(int32_t(uint32_t(contexto.rotacion) - uint32_t(angulo))) * double(3.14159265f) / 2147483648.0;
    const float largo = 20.0f * s;
    lienzo.PintaLinea(x, y, Trunca(float(x) + float(std::cos(giro)) * largo),
                      Trunca(float(y) - float(std::sin(giro)) * t.m5 * largo), blanco, 1);

    uint32_t estado = colorMarca;
    if (estadoVista[vista] == VISTA_IGUAL && cacheCompartida)
        estado = lienzo.GetColor(0, 0, 255);
    else if (estadoVista[vista] == VISTA_CAMBIADA || estadoVista[vista] == VISTA_CAMBIADA_PREPARADA)
        estado = lienzo.GetColor(255, 0, 0);
    referencia.PintaDebug(lienzo, posicionReferencia, angulo, vistas[vista].get(), contexto, o, gris & estado,
                          blanco & estado);
}
