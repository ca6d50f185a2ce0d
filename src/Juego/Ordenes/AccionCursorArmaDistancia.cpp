#include "Juego/Ordenes/AccionCursorArmaDistancia.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

AccionCursorArmaDistancia::AccionCursorArmaDistancia(Arma arma, int32_t tipoInteraccion, int32_t ordenBicho,
                                                     int32_t ordenDummy, int32_t ordenPunto)
    : arma(arma), tipoInteraccion(tipoInteraccion), ordenBicho(ordenBicho), ordenDummy(ordenDummy),
      ordenPunto(ordenPunto)
{}

int32_t AccionCursorArmaDistancia::InicializaFila(const int32_t*)
{
    const int32_t antes = inicializada;
    if (!inicializada) {
        Reinicia();
        AccionCursor::Inicializa();
    }
    return antes;
}

bool AccionCursorArmaDistancia::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) != 0;
}

bool AccionCursorArmaDistancia::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorArmaDistancia::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido()) return CURSOR_NO_VALIDO;
    // The short rifle always tests the reach for its cursor; the others skip it in free mode.
    const bool alcance = arma == Arma::RIFLE_CORTO || !IsOrdenLibreCursor();
    PuntoObjeto dummy;
    const bool b = PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, tipoInteraccion, alcance);
    const bool d = GetPuntoDummy(punto.DummyCursor, dummy) &&
                   PuedeInteractuarConObjetivo(&dummy, seleccionado, tipoInteraccion, alcance);
    const bool sinBlanco = punto.BichoCursor == nullptr && punto.DummyCursor == nullptr;
    // The harpoon takes a point even over a bicho or a dummy.
    const bool p =
        (sinBlanco || arma == Arma::ARPON) &&
        PuedeInteractuarConPuntoXYZ(GetPuntoMundo(punto), punto.PoligonoSuelo, seleccionado, tipoInteraccion, alcance);
    return b || d || p ? CURSOR_VALIDO : CURSOR_NO_VALIDO;
}

void AccionCursorArmaDistancia::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (arma == Arma::METRALLETA || arma == Arma::RIFLE_CORTO) {
            PonOrdenVigilaZona(evento, seleccionado, GetEscenaVentanaEnUso(seleccionado), orden);
        }
    } else if (IsClic(evento, orden)) {
        const bool libre = IsOrdenLibreCursor();
        // The short rifle tests the reach on bichos and dummies even in free mode.
        const bool alcanceBlanco = arma == Arma::RIFLE_CORTO || !libre;
        PuntoObjeto dummy;
        if (punto.BichoCursor != nullptr &&
            (arma != Arma::ARPON || IsValidoSobreBicho(punto.BichoCursor, seleccionado)) &&
            PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, tipoInteraccion, alcanceBlanco)) {
            PonOrdenBicho(orden, ordenBicho, punto.BichoCursor);
        } else if (GetPuntoDummy(punto.DummyCursor, dummy) &&
                   PuedeInteractuarConObjetivo(&dummy, seleccionado, tipoInteraccion, alcanceBlanco)) {
            PonOrdenDummy(orden, ordenDummy, punto.DummyCursor);
        } else {
            const bool puede = arma == Arma::ARPON ? punto.PoligonoSuelo != nullptr
                                                   : punto.BichoCursor == nullptr && punto.DummyCursor == nullptr;
            if (puede && PuedeInteractuarConPuntoXYZ(GetPuntoMundo(punto), punto.PoligonoSuelo, seleccionado,
                                                     tipoInteraccion, !libre)) {
                PonOrdenPunto(orden, ordenPunto, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

void AccionCursorArmaDistancia::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    if (seleccionado == nullptr || punto.PoligonoSuelo == nullptr ||
        (GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO) == 0) {
        return;
    }
    if (arma == Arma::TIRACHINAS) {
        // The slingshot turns only on its own ground, never from a window.
        if (seleccionado->GetVentanaEnUso() != nullptr || !IsEnEscenaDe(punto, seleccionado)) return;
    } else if (GetCursor(punto, seleccionado) == CURSOR_NO_VALIDO) {
        return;
    }
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorArmaDistancia::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_DIBUJANDO) == 0;
}
