#include "Juego/Ordenes/AccionCursorDisparaRifle.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_VENTANA = 59;
constexpr int32_t CURSOR_VALIDO = 28;
constexpr int32_t CURSOR_NO_VALIDO = 29;
}  // namespace

int32_t AccionCursorDisparaRifle::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorDisparaRifle::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr) return false;
    if (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) return true;
    return bicho->GetTipoCompor() == TIPO_CURSOR_VENTANA && PuedeUsarVentana(bicho, seleccionado, false);
}

int32_t AccionCursorDisparaRifle::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (PuedeUsarVentana(punto.BichoCursor, seleccionado, false)) return CURSOR_VENTANA;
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

void AccionCursorDisparaRifle::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (evento.modificadores == TECLAS_SOLO_CTRL) return;
        const ParametrosPersonaje* p = seleccionado->GetParametrosPersonaje();
        orden.SetTipo(p != nullptr && p->ventanaMira != nullptr ? V_SACA_MIRA_DE_VENTANA : V_ENFUNDA_ARMA);
    } else if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        PuntoObjeto dummy;
        if (PuedeUsarVentana(punto.BichoCursor, seleccionado, false)) {
            PonOrdenBicho(orden, V_METE_MIRA_EN_VENTANA, punto.BichoCursor);
        } else if (PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
            PonOrdenBicho(orden, V_DISPARA_RIFLE_A_BICHO, punto.BichoCursor);
        } else if (GetPuntoDummy(punto.DummyCursor, dummy) &&
                   PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
            PonOrdenDummy(orden, V_DISPARA_RIFLE_A_DUMMY, punto.DummyCursor);
        } else if (punto.BichoCursor == nullptr && punto.DummyCursor == nullptr) {
            PosicionInteraccion posicion;
            posicion.punto = GetPuntoMundo(punto);
            posicion.poligono = punto.PoligonoSuelo;
            if (PuedeInteractuarConPunto(&posicion, seleccionado, INTERACCION_FRANCOTIRADOR, true)) {
                PonOrdenPunto(orden, V_DISPARA_RIFLE_A_POSICION, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

void AccionCursorDisparaRifle::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (!IsEnEscenaDe(evento.punto, seleccionado) || (GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO) == 0) {
        return;
    }
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, evento.punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorDisparaRifle::IsCancelablePorClicDerecho(Bicho*) { return true; }
