#include "frontend/Menus/V_MenuColeccionario.h"

void V_MenuColeccionario::Pinta(GELienzo& lienzo) { V_Ventana::Pinta(lienzo); }

bool V_MenuColeccionario::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA || (evento.param1 != TECLA_ENTER && evento.param1 != TECLA_ESCAPE))
        return false;
    Avanza();
    return true;
}

void V_MenuColeccionario::ProcesaRaton(int32_t, const EventoInput& evento)
{
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_DERECHO_PULSADO) Avanza();
}

void V_MenuColeccionario::Muestra()
{
    SetRect(GetRectPantalla());
    Avanza();
}

void V_MenuColeccionario::Avanza()
{
    if (pantalla) pantalla->Selecciona(PantallaLista::SIGUIENTE_PUNTUACION, pantalla->GetEstadisticasMision());
}
