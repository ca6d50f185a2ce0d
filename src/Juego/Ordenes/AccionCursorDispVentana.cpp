#include "Juego/Ordenes/AccionCursorDispVentana.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"

namespace {
constexpr int32_t CURSOR_VENTANA = 59;
constexpr int32_t CURSOR_VALIDO = 28;
constexpr int32_t CURSOR_NO_VALIDO = 29;

bool ApuntaPorVentana(const Bicho* personaje)
{
    const ParametrosPersonaje* p = personaje != nullptr ? personaje->GetParametrosPersonaje() : nullptr;
    return p != nullptr && p->ventanaApuntada != nullptr;
}
}  // namespace

int32_t AccionCursorDispVentana::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorDispVentana::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr) return false;
    PuntoObjeto dummy;
    return (GetPuntoDummy(bicho->GetDummy(), dummy) &&
            PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_FRANCOTIRADOR, true)) ||
           PuedeInteractuarConBicho(bicho, seleccionado, INTERACCION_FRANCOTIRADOR, true) ||
           PuedeUsarVentana(bicho, seleccionado, true);
}

int32_t AccionCursorDispVentana::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (PuedeUsarVentana(punto.BichoCursor, seleccionado, true)) return CURSOR_VENTANA;
    PuntoObjeto dummy;
    if (PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, INTERACCION_FRANCOTIRADOR, true) ||
        (GetPuntoDummy(punto.DummyCursor, dummy) &&
         PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_FRANCOTIRADOR, true)) ||
        (punto.BichoCursor == nullptr && punto.DummyCursor == nullptr &&
         PuedeInteractuarConPuntoXYZ(GetPuntoMundo(punto), punto.PoligonoSuelo, seleccionado, INTERACCION_FRANCOTIRADOR,
                                     true))) {
        return CURSOR_VALIDO;
    }
    return CURSOR_NO_VALIDO;
}

void AccionCursorDispVentana::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(ApuntaPorVentana(seleccionado) ? V_SACA_MIRA_DE_VENTANA : V_DEJA_DE_APUNTAR_POR_TRANSFER);
    } else if (evento.tipo == RATON_CLIC) {
        PuntoObjeto dummy;
        if (PuedeUsarVentana(punto.BichoCursor, seleccionado, true)) {
            PonOrdenBicho(orden, V_METE_MIRA_EN_VENTANA, punto.BichoCursor);
        } else if (PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
            PonOrdenBicho(orden, V_DISPVENTANA_A_BICHO, punto.BichoCursor);
        } else if (GetPuntoDummy(punto.DummyCursor, dummy) &&
                   PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
            PonOrdenDummy(orden, V_DISPVENTANA_A_DUMMY, punto.DummyCursor);
        } else if (punto.BichoCursor == nullptr && punto.DummyCursor == nullptr) {
            PosicionInteraccion posicion;
            posicion.punto = GetPuntoMundo(punto);
            posicion.poligono = punto.PoligonoSuelo;
            if (PuedeInteractuarConPunto(&posicion, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
                PonOrdenPunto(orden, V_DISPVENTANA_A_POSICION, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorDispVentana::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return !((GetEstadoPersonaje(seleccionado) & ESTADO_DIBUJANDO) && ApuntaPorVentana(seleccionado));
}
