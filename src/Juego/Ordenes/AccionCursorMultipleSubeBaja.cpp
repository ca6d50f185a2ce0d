#include "Juego/Ordenes/AccionCursorMultipleSubeBaja.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/CamposAccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"

namespace {
ServiciosAccionesCursor& Sv() { return GetServiciosAccionesCursor(); }

bool IsAscensor(const Bicho* vehiculo)
{
    HabitaculoCursor h;
    return vehiculo && Sv().GetHabitaculo(vehiculo, h) && h.tipo == HABITACULO_ASCENSOR;
}

// Whether the pointer is at or above the lift's place on screen.
bool IsPunteroSobreAscensor(const Bicho* ascensor, const PuntoCursor& punto)
{
    if (!punto.Transformacion) return false;
    const Vector3D& p = ascensor->GetPosicion();
    const float posicion[3] = {p.x, p.y, p.z};
    float pantalla[2] = {};
    punto.Transformacion->Proyecta(pantalla, posicion);
    return pantalla[1] >= punto.PuntoPlano[1];
}
}  // namespace

Bicho* AccionCursorMultipleSubeBaja::GetAscensor(const SeleccionBichos& seleccion)
{
    for (Bicho* b : seleccion)
        if (b && IsAscensor(b->GetVehiculo())) return b->GetVehiculo();
    return nullptr;
}

int32_t AccionCursorMultipleSubeBaja::InicializaFila(const int32_t*)
{
    Inicializa();
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleSubeBaja::GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion)
{
    Bicho* ascensor = GetAscensor(seleccion);
    EstadoAscensorCursor e;
    if (!ascensor || !Sv().GetEstadoAscensor(ascensor, e) || e.enMovimiento || !punto.PoligonoSuelo) return 0;
    if (!e.enParadaSuperior) return 110;
    if (!e.enParadaInferior) return 111;
    return IsPunteroSobreAscensor(ascensor, punto) ? 110 : 111;
}

void AccionCursorMultipleSubeBaja::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        Orden orden;
        orden.SetTipo(V_PAUSA_ESCALADA);
        EnviaATodos(orden);
        return;
    }
    if (evento.tipo != RATON_CLIC) return;
    Bicho* ascensor = GetAscensor(seleccion);
    EstadoAscensorCursor e;
    if (ascensor) Sv().GetEstadoAscensor(ascensor, e);
    const bool forzadoArriba = e.enParadaInferior && !e.enParadaSuperior;
    const bool forzadoAbajo = e.enParadaSuperior && !e.enParadaInferior;
    const bool sube = (ascensor && IsPunteroSobreAscensor(ascensor, evento.punto) && !forzadoAbajo) || forzadoArriba;
    for (Bicho* b : seleccion) {
        if (!b) continue;
        const int32_t modo = b->GetEstadoFisico();
        int32_t tipo = V_NULO;
        if (modo != 2 && modo != 7 && modo != 20 && modo != 30) continue;
        if (IsAscensor(b->GetVehiculo()))
            tipo = sube ? V_SUBE_ASCENSOR : V_BAJA_ASCENSOR;
        else if (modo == 2)
            tipo = sube ? V_SUBE_ESCALA : V_BAJA_ESCALA;
        else if (modo == 20)
            tipo = sube ? V_SUBE_POSTE : V_BAJA_POSTE;
        else if (modo == 30)
            tipo = sube ? V_SUBE_MURO : V_BAJA_MURO;
        Orden orden;
        if (tipo == V_NULO || !orden.SetTipo(tipo)) continue;
        EnviaABicho(orden, b);
    }
}

// ---- Entry 7 ----

int32_t AccionCursorMultipleArtillero::InicializaFila(const int32_t*)
{
    cursor = 0;
    cancelable = 0;
    Inicializa();
    cursor = 23;
    cancelable = 1;
    return inicializada ? 0 : 1;
}

int32_t AccionCursorMultipleArtillero::GetCursor(const PuntoCursor&, const SeleccionBichos& seleccion)
{
    if (seleccion.empty() || !seleccion[0] || !seleccion[0]->GetVehiculo()) return 1;
    const Bicho* vehiculo = seleccion[0]->GetVehiculo();
    bool artillero = false;
    for (const Bicho* b : seleccion) {
        if (!b || b->GetVehiculo() != vehiculo) return 1;
        artillero = artillero || GetServiciosContextual().GetArtillero(b) != 0;
    }
    return artillero ? cursor : 1;
}

void AccionCursorMultipleArtillero::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    const PuntoCursor& punto = evento.punto;
    const bool derecho = evento.tipo == RATON_SUELTA_DERECHO;
    if (!derecho && evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC) return;
    const Vector3D p{punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2]};
    for (Bicho* b : seleccion) {
        if (!b) continue;
        const bool artillero = GetServiciosContextual().GetArtillero(b) != 0;
        Bicho* vehiculo = b->GetVehiculo();
        Orden orden;
        if (derecho) {
            if (artillero)
                orden.SetTipo(V_SAL_DE_ASIENTO_ARTILLERO);
            else if (Sv().GetConduciendo(b))
                orden.SetTipo(V_DEJA_DE_CONDUCIR);
            else
                continue;
            EnviaABicho(orden, b);
            continue;
        }
        IsClic(evento, orden);
        const int32_t parametro = GetParamAccionAliado(GetIdentidadBicho(b));
        if (punto.BichoCursor) {
            if (artillero && vehiculo && PuedeAccion4SobreBicho(vehiculo, punto.BichoCursor, parametro, 0, 1.0f))
                PonOrdenBicho(orden, V_VEHICULO_DISPARA_BICHO, punto.BichoCursor);
            else if (!vehiculo && PuedeAccion2SobreBicho(b, punto.BichoCursor, parametro, 0, 1.0f))
                PonOrdenBicho(orden, V_DISPARA_PISTOLA_A_BICHO, punto.BichoCursor);
            else
                continue;
        } else if (punto.PoligonoSuelo) {
            if (artillero && vehiculo && PuedeAccion40SobrePunto(vehiculo, &p, parametro, 0, 1.0f))
                PonOrdenPunto(orden, V_VEHICULO_DISPARA_POSICION, punto);
            else if (!vehiculo && PuedeAccion32SobrePunto(b, &p, parametro, 0, 1.0f))
                PonOrdenPunto(orden, V_DISPARA_PISTOLA_A_POSICION, punto);
            else
                continue;
        } else {
            continue;
        }
        EnviaABicho(orden, b);
    }
}

int32_t AccionCursorMultipleArtillero::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = 0;
        cancelable = 0;
    }
    const int32_t resultado = SerializaAccion(direccion, flujo, inicializada, cursor, cancelable);
    if (direccion) return resultado;
    if (resultado == 0 && (!inicializada || (IsCursorCargable(cursor) && IsFlagCargable(cancelable)))) return 0;
    // A damaged save leaves the action uninitialised.
    inicializada = 0;
    cursor = 0;
    cancelable = 0;
    return 1;
}
