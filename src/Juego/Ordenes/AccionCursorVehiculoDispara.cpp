#include "Juego/Ordenes/AccionCursorVehiculoDispara.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"

namespace {
constexpr int32_t CURSOR_VALIDO = 23;
constexpr int32_t CURSOR_NO_VALIDO = 24;
// Flag of a solid the vehicle's gun may shoot at.
constexpr uint32_t SOLIDO_DISPARABLE = 0x2;

bool IsArtillero(const Bicho* personaje) { return GetServiciosContextual().GetArtillero(personaje) != 0; }
}  // namespace

int32_t AccionCursorVehiculoDispara::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorVehiculoDispara::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & CLASE_DISPARABLE) != 0;
}

bool AccionCursorVehiculoDispara::IsValidoSobreObjeto(Area* solido, Bicho*)
{
    return solido != nullptr && (uint32_t(solido->flags) & SOLIDO_DISPARABLE) != 0;
}

// The gun is the vehicle's: the one the character rides (its gunner seat's, or its carrier).
int32_t AccionCursorVehiculoDispara::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    Bicho* vehiculo = seleccionado != nullptr ? seleccionado->GetVehiculo() : nullptr;
    if (vehiculo == nullptr) return CURSOR_NO_VALIDO;
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    if (IsValidoSobreBicho(punto.BichoCursor, seleccionado) &&
        PuedeAccion4SobreBicho(vehiculo, punto.BichoCursor, parametro, 0, 1.0f)) {
        return CURSOR_VALIDO;
    }
    const Vector3D destino = GetPuntoMundo(punto);
    if (punto.PoligonoSuelo != nullptr && PuedeAccion40SobrePunto(vehiculo, &destino, parametro, 0, 1.0f)) {
        return CURSOR_VALIDO;
    }
    return CURSOR_NO_VALIDO;
}

void AccionCursorVehiculoDispara::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (IsArtillero(seleccionado)) orden.SetTipo(V_SAL_DE_ASIENTO_ARTILLERO);
    } else if (evento.tipo == RATON_CLIC || evento.tipo == RATON_DOBLE_CLIC) {
        Bicho* vehiculo = seleccionado->GetVehiculo();
        const int32_t parametro = GetParamAccionPersonaje(seleccionado);
        const Vector3D destino = GetPuntoMundo(punto);
        if (vehiculo != nullptr && IsValidoSobreBicho(punto.BichoCursor, seleccionado)) {
            // A bicho that may be shot at but is out of reach gives nothing, not the point behind.
            if (PuedeAccion4SobreBicho(vehiculo, punto.BichoCursor, parametro, 0, 1.0f)) {
                PonOrdenBicho(orden, V_VEHICULO_DISPARA_BICHO, punto.BichoCursor);
            }
        } else if (vehiculo != nullptr && PuedeAccion40SobrePunto(vehiculo, &destino, parametro, 0, 1.0f)) {
            PonOrdenPunto(orden, V_VEHICULO_DISPARA_POSICION, punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorVehiculoDispara::IsCancelablePorClicDerecho(Bicho* seleccionado) { return IsArtillero(seleccionado); }
