#include "Juego/Ordenes/AccionCursorSenueloMuneco.h"

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

bool IsSueloParaSenuelo(const PoligonoMapa* poligono, bool transitable)
{
    if (poligono == nullptr) return false;
    if (poligono->tipoTerreno == TERRENO_CURSOR_AGUA || poligono->tipoTerreno == TERRENO_CURSOR_BAJO_AGUA) return false;
    if ((poligono->flags & POLIGONO_FUERA_MAPA) != 0) return false;
    return !transitable || (poligono->flags & POLIGONO_TRANSITABLE) != 0;
}

// ---- The decoy ----

int32_t AccionCursorPonSenuelo::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorPonSenuelo::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsSueloParaSenuelo(punto.PoligonoSuelo, false) ? CURSOR_VALIDO : CURSOR_INVALIDO;
}

void AccionCursorPonSenuelo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && GetCursor(evento.punto, seleccionado) == CURSOR_VALIDO) {
        PonOrdenPunto(orden, V_PON_SENUELO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorPonSenuelo::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorPonSenuelo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- The doll ----

int32_t AccionCursorUsaMuneco::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorUsaMuneco::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsSueloParaSenuelo(punto.PoligonoSuelo, true) ? CURSOR_VALIDO : CURSOR_INVALIDO;
}

void AccionCursorUsaMuneco::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    // Only a single click places the doll: a double click is no second placement.
    if (evento.tipo == RATON_CLIC && GetCursor(evento.punto, seleccionado) == CURSOR_VALIDO)
        PonOrdenPunto(orden, V_USA_MUNECO, evento.punto);
    EnviaOrden(orden, 0);
}

int32_t AccionCursorUsaMuneco::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}
