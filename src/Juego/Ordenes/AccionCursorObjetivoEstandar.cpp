#include "Juego/Ordenes/AccionCursorObjetivoEstandar.h"

#include "Juego/Ordenes/ConvencionesAccionCursor.h"

int32_t AccionCursorObjetivoEstandar::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

int32_t AccionCursorObjetivoEstandar::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return GetCursorEstandar(*this, punto, seleccionado, cursorValido, cursorInvalido);
}

void AccionCursorObjetivoEstandar::EnviaOrdenClic(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_DOBLE_CLIC) orden.correr = 1;
    Bicho* bicho = evento.punto.BichoCursor;
    if (bicho != nullptr && IsValidoSobreBicho(bicho, seleccionado)) {
        PonOrdenBicho(orden, GetOrdenObjetivo(bicho), bicho);
    } else if (evento.punto.PoligonoSuelo != nullptr) {
        PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

void AccionCursorObjetivoEstandar::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        EnviaOrdenClic(evento, seleccionado);
    } else if (evento.tipo == RATON_SUELTA_DERECHO && (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO)) {
        Orden orden;
        orden.SetTipo(V_DEJA_DE_IR);
        EnviaOrden(orden, 0);
    }
}

bool AccionCursorObjetivoEstandar::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return cancelaEstricto ? IsCancelableEstricto(seleccionado) : IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorObjetivoEstandar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}
