#include "Main/Pantallas/PantallaVentanas.h"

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
