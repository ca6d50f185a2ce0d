#include "Juego/Ordenes/AccionCursorApuntaPorTransfer.h"

#include "Juego/Bichos/Interacciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

int32_t AccionCursorApuntaPorTransfer::InicializaFila(const int32_t* parametros)
{
    cursorNoValido = cursorValido = ordenPunto = ordenBicho = ordenClicDerecho = 0;
    AccionCursor::Inicializa();
    cursorNoValido = parametros[0];
    cursorValido = parametros[1];
    ordenPunto = parametros[2];
    ordenBicho = parametros[3];
    ordenClicDerecho = parametros[4];
    return 0;
}

// Aiming through a window is the window use test without its reach geometry.
bool AccionCursorApuntaPorTransfer::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    return bicho != nullptr && PuedeUsarVentana(bicho, seleccionado, false);
}

int32_t AccionCursorApuntaPorTransfer::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return IsValidoSobreBicho(punto.BichoCursor, seleccionado) ? cursorValido : cursorNoValido;
}

void AccionCursorApuntaPorTransfer::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(ordenClicDerecho);
    } else if (IsClic(evento, orden)) {
        if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) {
            PonOrdenBicho(orden, ordenBicho, punto.BichoCursor);
        } else if (ordenPunto != 0 && punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, ordenPunto, punto);
        }
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorApuntaPorTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorNoValido = cursorValido = ordenPunto = ordenBicho = ordenClicDerecho = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorNoValido, cursorValido, ordenPunto, ordenBicho,
                           ordenClicDerecho);
}

bool AccionCursorApuntaPorTransfer::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
