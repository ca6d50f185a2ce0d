#include "Juego/Ordenes/AccionCursorConduceAPunto.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr uint8_t HABITACULO_CONDUCIDO_FUERA = 0x20;
}  // namespace

int32_t AccionCursorConduceAPunto::InicializaFila(const int32_t* parametros)
{
    cursor = ordenConducir = ordenDejar = mascaraObjetivo = 0;
    cancelable = 0;
    AccionCursor::Inicializa();
    cursor = parametros[0];
    ordenConducir = parametros[1];
    ordenDejar = parametros[2];
    mascaraObjetivo = parametros[3];
    cancelable = static_cast<uint8_t>(parametros[4]);
    return 0;
}

bool AccionCursorConduceAPunto::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && (GetClasesObjetivo(bicho) & uint32_t(mascaraObjetivo));
}

bool AccionCursorConduceAPunto::IsValidoSobreObjeto(Area* solido, Bicho*)
{
    return solido != nullptr && (uint32_t(solido->flags) & uint32_t(mascaraObjetivo)) != 0;
}

int32_t AccionCursorConduceAPunto::GetCursor(const PuntoCursor&, Bicho* seleccionado)
{
    HabitaculoCursor habitaculo;
    Bicho* vehiculo = seleccionado != nullptr ? seleccionado->GetVehiculo() : nullptr;
    if (vehiculo != nullptr && GetServiciosAccionesCursor().GetHabitaculo(vehiculo, habitaculo) &&
        ((habitaculo.flags & HABITACULO_CONDUCIDO_FUERA) || habitaculo.tipo == HABITACULO_GLOBO)) {
        return 65;
    }
    return cursor;
}

bool AccionCursorConduceAPunto::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return cancelable != 0 || GetServiciosAccionesCursor().GetConduciendo(seleccionado) == 0;
}

void AccionCursorConduceAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_CONDUCIR);
    } else if (IsClic(evento, orden) && evento.punto.PoligonoSuelo != nullptr) {
        PonOrdenPunto(orden, V_CONDUCE_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorConduceAPunto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = ordenConducir = ordenDejar = mascaraObjetivo = 0;
        cancelable = 0;
    }
    return SerializaAccion(direccion, flujo, inicializada, cursor, ordenConducir, ordenDejar, mascaraObjetivo,
                           cancelable);
}
