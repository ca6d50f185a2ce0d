#include "Juego/Ordenes/AccionCursorMultipleConduceVehiculo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/CamposAccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/FormacionGrupo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "data/GrabaCarga.h"

// ---- Entry 6 ----

int32_t AccionCursorMultipleConduceVehiculo::InicializaFila(const int32_t*)
{
    Inicializa();
    cursor = 13;
    ordenConducir = V_CONDUCE_A_PUNTO;
    ordenDejar = V_DEJA_DE_CONDUCIR;
    cancelable = 1;
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleConduceVehiculo::GetCursor(const PuntoCursor&, const SeleccionBichos& seleccion)
{
    if (seleccion.empty() || !seleccion[0]) return 1;
    const Bicho* vehiculo = seleccion[0]->GetVehiculo();
    if (!vehiculo) return 1;
    bool conductor = false;
    for (const Bicho* b : seleccion) {
        if (!b || b->GetVehiculo() != vehiculo) return 1;
        conductor = conductor || GetServiciosAccionesCursor().GetConduciendo(b) != 0;
    }
    return conductor ? cursor : 1;
}

void AccionCursorMultipleConduceVehiculo::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    const bool derecho = evento.tipo == RATON_SUELTA_DERECHO;
    if (!derecho && (!evento.punto.PoligonoSuelo || (evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC)))
        return;
    for (Bicho* b : seleccion) {
        if (!b) continue;
        const bool conduce = GetServiciosAccionesCursor().GetConduciendo(b) != 0;
        if (!conduce && b->GetVehiculo()) continue;  // only sits
        Orden orden;
        if (derecho) {
            orden.SetTipo(conduce ? ordenDejar : V_DEJA_DE_IR);
        } else {
            IsClic(evento, orden);
            PonOrdenPunto(orden, conduce ? ordenConducir : V_VETE_A_PUNTO, evento.punto);
        }
        EnviaABicho(orden, b);
    }
}

int32_t AccionCursorMultipleConduceVehiculo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = ordenConducir = ordenDejar = 0;
        cancelable = 0;
    }
    const int32_t resultado =
        SerializaAccion(direccion, flujo, inicializada, cursor, ordenConducir, ordenDejar, cancelable);
    if (direccion) return resultado;
    if (resultado == 0 && (!inicializada || (IsCursorCargable(cursor) && IsTipoOrdenCargable(ordenConducir) &&
                                             IsTipoOrdenCargable(ordenDejar) && IsFlagCargable(cancelable))))
        return 0;
    // A damaged save leaves the action uninitialised.
    inicializada = 0;
    cursor = ordenConducir = ordenDejar = 0;
    cancelable = 0;
    return 1;
}
