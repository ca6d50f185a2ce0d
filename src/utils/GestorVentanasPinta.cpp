// Drawing of the window tree and of the tooltip box.
#include <algorithm>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/Configuracion.h"
#include "utils/FuenteVentana.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"
#include "utils/V_Ventana.h"

namespace {

// Screens whose own drawing leaves no room for tooltips.
bool PantallaSinAyuda(int32_t tipo) { return tipo == 10 || tipo == 11; }

GERect Agranda(const GERect& r, int32_t margen)
{
    return {r.x - margen, r.y - margen, r.ancho + 2 * margen, r.alto + 2 * margen};
}

}  // namespace

void GestorVentanas::Pinta(GELienzo& lienzo)
{
    if (raiz) raiz->Pinta(lienzo);
    if (hayAyuda && !(g_ServiciosVentanas && g_ServiciosVentanas->IsReproduciendo())) PintaAyuda(lienzo);
}

void GestorVentanas::PintaAyuda(GELienzo& lienzo)
{
    int32_t mx = 0, my = 0;
    if (!servicios_ventanas::GetPosicionRaton(mx, my)) return;
    if (!g_Configuracion || !g_Configuracion->tooltip) return;
    if (PantallaSinAyuda(g_ServiciosVentanas->GetTipoPantalla())) return;
    const FuenteVentana* fuente = g_ServiciosVentanas->GetFuenteAyuda();
    if (!fuente) return;
    const char* texto = textoAyuda.c_str();

    int32_t tx = mx, ty = my + 66;
    GERect caja = Agranda(fuente->GetRectTexto(tx, ty, texto), 4);
    const int32_t arriba = std::max(caja.y, 0), abajo = std::min(caja.y + caja.alto, lienzo.alto);
    if (abajo - arriba < caja.alto) {
        // It would leave the bottom: above the pointer instead.
        ty = my - 12;
        caja = Agranda(fuente->GetRectTexto(tx, ty, texto), 4);
    }
    const int32_t izquierda = std::max(caja.x, 0), derecha = std::min(caja.x + caja.ancho, lienzo.ancho);
    const int32_t visible = derecha - izquierda;
    if (visible < caja.ancho) {
        if (visible > 0) {
            const int32_t fuera = caja.ancho - visible;
            caja.x -= fuera;
            tx -= fuera;
        } else {
            const int32_t desplazamiento = tx - caja.x;
            caja.x = lienzo.ancho - caja.ancho;
            tx = caja.x + desplazamiento;
        }
    }
    lienzo.RellenaRect(caja, 0, 3);
    lienzo.PintaMarco(caja, lienzo.GetColor(64, 64, 64), 1);
    fuente->PintaTexto(lienzo, tx, ty, texto, 0xFFFF, 1);
}
