#include "Juego/Ordenes/AccionCursorDisparaPistolaABicho.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

int32_t AccionCursorDisparaPistolaABicho::InicializaFila(const int32_t* parametros)
{
    cursorValido = cursorNoValido = mascaraObjetivo = 0;
    AccionCursor::Inicializa();
    cursorValido = parametros[0];
    cursorNoValido = parametros[1];
    mascaraObjetivo = parametros[2];
    return 0;
}

bool AccionCursorDisparaPistolaABicho::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & uint32_t(mascaraObjetivo));
}

int32_t AccionCursorDisparaPistolaABicho::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!punto.IsValido() || seleccionado == nullptr) return cursorNoValido;
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    // A pointed bicho decides alone: the ground behind it does not count.
    if (punto.BichoCursor != nullptr) {
        return PuedeAccion2SobreBicho(seleccionado, punto.BichoCursor, parametro, 0, 1.0f) ? cursorValido
                                                                                           : cursorNoValido;
    }
    const Vector3D destino = GetPuntoMundo(punto);
    return PuedeAccion32SobrePunto(seleccionado, &destino, parametro, 0, 1.0f) ? cursorValido : cursorNoValido;
}

void AccionCursorDisparaPistolaABicho::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr || (evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC)) return;
    const PuntoCursor& punto = evento.punto;
    const int32_t parametro = GetParamAccionPersonaje(seleccionado);
    const Vector3D destino = GetPuntoMundo(punto);
    Orden orden;
    if (punto.BichoCursor != nullptr && PuedeAccion2SobreBicho(seleccionado, punto.BichoCursor, parametro, 0, 1.0f)) {
        PonOrdenBicho(orden, V_DISPARA_PISTOLA_A_BICHO, punto.BichoCursor);
    } else if (PuedeAccion32SobrePunto(seleccionado, &destino, parametro, 0, 1.0f)) {
        PonOrdenPunto(orden, V_DISPARA_PISTOLA_A_POSICION, punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorDisparaPistolaABicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorValido = cursorNoValido = mascaraObjetivo = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorValido, cursorNoValido, mascaraObjetivo);
}
