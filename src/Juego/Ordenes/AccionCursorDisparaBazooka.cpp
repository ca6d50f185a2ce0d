#include "Juego/Ordenes/AccionCursorDisparaBazooka.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_VALIDO = 164;
constexpr int32_t CURSOR_NO_VALIDO = 165;
}  // namespace

int32_t AccionCursorDisparaBazooka::InicializaFila(const int32_t*)
{
    if (inicializada) return 1;
    Reinicia();
    return AccionCursor::Inicializa();
}

bool AccionCursorDisparaBazooka::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) != 0;
}

int32_t AccionCursorDisparaBazooka::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido()) return CURSOR_NO_VALIDO;
    const bool alcance = !IsOrdenLibreCursor();
    PuntoObjeto dummy;
    // The point counts whatever bicho is pointed, as long as no dummy is.
    if (PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, INTERACCION_BAZOOKA, alcance) ||
        (GetPuntoDummy(punto.DummyCursor, dummy) &&
         PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_BAZOOKA, alcance)) ||
        (punto.DummyCursor == nullptr && PuedeInteractuarConPuntoXYZ(GetPuntoMundo(punto), punto.PoligonoSuelo,
                                                                     seleccionado, INTERACCION_BAZOOKA, alcance))) {
        return CURSOR_VALIDO;
    }
    return CURSOR_NO_VALIDO;
}

void AccionCursorDisparaBazooka::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        PonOrdenVigilaZona(evento, seleccionado, GetEscenaDummy(seleccionado), orden);
    } else if (IsClic(evento, orden)) {
        const bool libre = IsOrdenLibreCursor();
        PuntoObjeto dummy;
        if (punto.BichoCursor != nullptr &&
            PuedeInteractuarConBicho(punto.BichoCursor, seleccionado, INTERACCION_BAZOOKA, !libre)) {
            PonOrdenBicho(orden, V_DISPARA_BAZOOKA_A_BICHO, punto.BichoCursor);
        } else if (GetPuntoDummy(punto.DummyCursor, dummy) &&
                   PuedeInteractuarConObjetivo(&dummy, seleccionado, INTERACCION_BAZOOKA, !libre)) {
            PonOrdenDummy(orden, V_DISPARA_BAZOOKA_A_DUMMY, punto.DummyCursor);
        } else if (punto.DummyCursor == nullptr && !libre &&
                   PuedeInteractuarConPuntoXYZ(GetPuntoMundo(punto), punto.PoligonoSuelo, seleccionado,
                                               INTERACCION_BAZOOKA, true)) {
            // In free mode a point is never fired at, though its cursor shows it can be.
            PonOrdenPunto(orden, V_DISPARA_BAZOOKA_A_POSICION, punto);
        }
    }
    EnviaOrden(orden, 0);
}

void AccionCursorDisparaBazooka::MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr || evento.punto.PoligonoSuelo == nullptr ||
        (GetEstadoPersonaje(seleccionado) & ESTADO_APUNTANDO) == 0 ||
        GetCursor(evento.punto, seleccionado) == CURSOR_NO_VALIDO) {
        return;
    }
    Orden orden;
    PonOrdenPunto(orden, V_APUNTA_A_DIRECCION, evento.punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorDisparaBazooka::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return (GetEstadoPersonaje(seleccionado) & ESTADO_DIBUJANDO) == 0;
}
