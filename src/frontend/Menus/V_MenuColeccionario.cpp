#include "frontend/Menus/V_MenuColeccionario.h"

#include "Juego/Interfaz/Coleccionario.h"
#include "Juego/Mision/Mision.h"

namespace {

// The running mission's collection book when it has pages.
Coleccionario* LibroConPaginas()
{
    Coleccionario* libro = g_Mision ? g_Mision->GetColeccionario() : nullptr;
    return libro && libro->IsConPaginas() ? libro : nullptr;
}

}  // namespace

void V_MenuColeccionario::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (Coleccionario* libro = LibroConPaginas()) libro->Pinta(lienzo);
}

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
    if (Coleccionario* libro = LibroConPaginas())
        libro->CargaGraficos();
    else
        Avanza();
}

void V_MenuColeccionario::Oculta()
{
    if (Coleccionario* libro = LibroConPaginas()) libro->LiberaGraficos();
}

void V_MenuColeccionario::Avanza()
{
    if (pantalla) pantalla->Selecciona(PantallaLista::SIGUIENTE_PUNTUACION, pantalla->GetEstadisticasMision());
}
