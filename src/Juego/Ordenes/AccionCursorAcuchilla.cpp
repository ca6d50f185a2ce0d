#include "Juego/Ordenes/AccionCursorAcuchilla.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

int32_t AccionCursorAcuchilla::InicializaFila(const int32_t* parametros)
{
    mascaraObjetivo = cursor = cursorValido = ordenIr = ordenAccion = ordenParar = 0;
    aliados = 0;
    AccionCursor::Inicializa();
    cursor = parametros[0];
    cursorValido = parametros[1];
    mascaraObjetivo = parametros[2];
    ordenIr = parametros[3];
    ordenAccion = parametros[4];
    ordenParar = parametros[5];
    aliados = static_cast<uint8_t>(parametros[6]);
    return 0;
}

bool AccionCursorAcuchilla::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & uint32_t(mascaraObjetivo));
}

bool AccionCursorAcuchilla::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

bool AccionCursorAcuchilla::IsValidoSobreAliados() { return aliados != 0; }

int32_t AccionCursorAcuchilla::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const bool valido = (punto.BichoCursor != nullptr && IsValidoSobreBicho(punto.BichoCursor, seleccionado)) ||
                        (punto.AreaCursor != nullptr && IsValidoSobreObjeto(punto.AreaCursor, seleccionado));
    return valido ? cursorValido : cursor;
}

void AccionCursorAcuchilla::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(ordenParar);
    } else if (IsClic(evento, orden)) {
        if (punto.BichoCursor != nullptr && IsValidoSobreBicho(punto.BichoCursor, seleccionado)) {
            PonOrdenBicho(orden, ordenAccion, punto.BichoCursor);
        } else if (punto.PoligonoSuelo != nullptr) {
            PonOrdenPunto(orden, ordenIr, punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorAcuchilla::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) == 0;
}

int32_t AccionCursorAcuchilla::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        mascaraObjetivo = cursor = cursorValido = ordenIr = ordenAccion = ordenParar = 0;
        aliados = 0;
    }
    return SerializaAccion(direccion, flujo, inicializada, mascaraObjetivo, cursor, cursorValido, ordenIr, ordenAccion,
                           ordenParar, aliados);
}
