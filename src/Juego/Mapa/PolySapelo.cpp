#include "Juego/Mapa/PolySapelo.h"

#include <cmath>
#include <new>

#include "Juego/Mapa/VolumenColision.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t POLIGONO_CONTORNO = 2;

}  // namespace

uint8_t PolySapelo::Libera()
{
    poligonos.reset();
    numPoligonos = 0;
    return FormaVolumen::Libera();
}

int32_t PolySapelo::Lee(const NodoDatos* nodo)
{
    Libera();
    ReiniciaComunes();
    centroX = centroY = 0;
    absoluto = 0;
    if (nodo == nullptr) return 1;
    absoluto = nodo->GetInt("ABSOLUTO", 1) == 1 ? 1 : 0;
    const NodoDatos* lista = nodo->GetHijo("POLIGONOS");
    if (lista == nullptr) return 1;
    const int32_t n = lista->GetNumHijos();
    if (n > 0) {
        poligonos.reset(new (std::nothrow) ArrayPuntos[n]);
        if (!poligonos) return 1;
        numPoligonos = n;
        for (int32_t i = 0; i < n; ++i)
            if (const NodoDatos* elemento = lista->GetHijoIndice(i)) elemento->GetPoligono(poligonos[i]);
    }
    CalculaCentroYRadio();
    inicializada = 1;
    return 0;
}

void PolySapelo::CalculaCentroYRadio()
{
    double cx = 0.0, cy = 0.0;
    if (absoluto && numPoligonos > 0) {
        const ArrayPuntos& ultimo = poligonos[numPoligonos - 1];
        for (uint32_t k = 0; k < ultimo.cuenta; ++k) {
            cx += ultimo.puntos[k].x;
            cy += ultimo.puntos[k].y;
        }
        if (ultimo.cuenta > 0) {
            cx /= ultimo.cuenta;
            cy /= ultimo.cuenta;
        }
    }
    int32_t mayor = 0;
    for (int32_t i = 0; i < numPoligonos; ++i) {
        for (uint32_t k = 0; k < poligonos[i].cuenta; ++k) {
            const double dx = poligonos[i].puntos[k].x - cx, dy = poligonos[i].puntos[k].y - cy;
            const int32_t d = EnteroPantalla(std::sqrt(dx * dx + dy * dy));
            if (d > mayor) mayor = d;
        }
    }
    radio = mayor;
    centroX = EnteroPantalla(cx);
    centroY = EnteroPantalla(cy);
}

void PolySapelo::SetPosicion(float x, float y, float z, float nuevaAlturaDueno)
{
    if (!absoluto) FormaVolumen::SetPosicion(x, y, z, nuevaAlturaDueno);
}

PuntoPantalla PolySapelo::GetPuntoPantallaCentro(const GETransformacion& vista)
{
    if (absoluto) return {centroX, centroY};
    return FormaVolumen::GetPuntoPantallaCentro(vista);
}

void PolySapelo::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (numPoligonos <= POLIGONO_CONTORNO) {
        contorno.Redimensiona(0);
        return;
    }
    const ArrayPuntos& fuente = poligonos[POLIGONO_CONTORNO];
    if (contorno.Redimensiona(fuente.cuenta) != 0) return;
    const PuntoPantalla c = absoluto ? PuntoPantalla{} : GetPuntoPantallaCentro(vista);
    for (uint32_t k = 0; k < fuente.cuenta; ++k)
        contorno.puntos[k] = {fuente.puntos[k].x + static_cast<float>(c.x),
                              fuente.puntos[k].y + static_cast<float>(c.y)};
}

int32_t PolySapelo::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    int32_t n = numPoligonos;
    if (GrabaCargaValor(guardando, &n, flujo)) return 1;
    if (!guardando) {
        // Every polygon takes at least its count.
        if (n < 0 || uint64_t(n) * 4 > flujo->GetRestantes()) return 1;
        if (n > 0) {
            poligonos.reset(new (std::nothrow) ArrayPuntos[n]);
            if (!poligonos) return 1;
        }
        numPoligonos = n;
    }
    for (int32_t i = 0; i < numPoligonos; ++i)
        if (GrabaCargaContorno(guardando, &poligonos[i], flujo)) return 1;
    return GrabaCargaValor(guardando, &centroX, flujo) || GrabaCargaValor(guardando, &centroY, flujo) ||
                   GrabaCargaValor(guardando, &absoluto, flujo)
               ? 1
               : 0;
}
