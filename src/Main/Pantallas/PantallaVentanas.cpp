#include "Main/Pantallas/PantallaVentanas.h"

#include "Main/Aplicacion/FuentesGlobales.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

uint8_t PantallaVentanas::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (evento.tipo & EVT_GRUPO_TECLADO) return gestor.ProcesaTecla(contexto, evento) ? 1 : 0;
    if (evento.tipo & EVT_GRUPO_RATON)
        gestor.ProcesaRaton(contexto, evento);
    else
        gestor.EnviaMensaje(contexto, evento);
    return 0;
}

void PantallaVentanas::SaleRaton() { gestor.SalRaton(); }
void PantallaVentanas::PierdeCaptura() { gestor.CancelaCaptura(); }

int32_t PantallaVentanas::GetCursor()
{
    V_Ventana* raiz = gestor.GetRaiz();
    return raiz ? raiz->GetCursor() : 0;
}

GEFuente* PantallaVentanas::GetFuenteMenu(int32_t cual)
{
    switch (cual) {
    case PantallaOpciones::FUENTE_8_LIBRETA: return Fuente8Libreta;
    case PantallaOpciones::FUENTE_12_COLOR: return Fuente12Color;
    case PantallaOpciones::FUENTE_19_COLOR: return Fuente19Color;
    case PantallaOpciones::FUENTE_26: return Fuente26;
    case PantallaOpciones::FUENTE_6: return Fuente6;
    case PantallaOpciones::FUENTE_CHAT: return FuenteChat;
    default: return Fuente14;
    }
}
