#include "utils/V_VentanaMovil.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "utils/GestorVentanas.h"

int32_t V_VentanaMovil::Crea(const char* texto, const GERect* r)
{
    const int32_t resultado = V_Ventana::Crea(0, texto, r);
    arrastrando = false;
    return resultado;
}

void V_VentanaMovil::Destruye()
{
    if (creada) V_Ventana::Destruye();
}

void V_VentanaMovil::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    lienzo.RellenaRect(rect, 0xFFFF, 1);
}

void V_VentanaMovil::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (!arrastrando && evento.tipo == EVT_IZQUIERDO_PULSADO && padre) {
        if (gestor) gestor->CapturaRaton(this);
        inicioX = rect.x;
        inicioY = rect.y;
        agarreX = evento.param1 - rect.x;
        agarreY = evento.param2 - rect.y;
        arrastrando = true;
    } else if (arrastrando && evento.tipo == EVT_RATON_MOVIDO) {
        SetRect({evento.param1 - agarreX, evento.param2 - agarreY, rect.ancho, rect.alto});
    } else if (arrastrando && evento.tipo == EVT_IZQUIERDO_SOLTADO) {
        arrastrando = false;
        if (gestor) gestor->LiberaRaton(this);
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_VentanaMovil::PierdeCaptura()
{
    if (!arrastrando) return;
    SetRect({inicioX, inicioY, rect.ancho, rect.alto});
    arrastrando = false;
}
