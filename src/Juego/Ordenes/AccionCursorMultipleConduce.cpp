#include "Juego/Ordenes/AccionCursorMultipleConduce.h"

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

namespace {
constexpr int32_t TIPO_COMPOR_VEHICULO = 23;
}  // namespace

// ---- Entry 4 ----

int32_t AccionCursorMultipleConduce::InicializaFila(const int32_t* parametros)
{
    cursor = ordenConducir = ordenDejar = mascaraObjetivo = 0;
    cancelable = 0;
    Inicializa();
    cursor = parametros[0];
    ordenConducir = parametros[1];
    ordenDejar = parametros[2];
    mascaraObjetivo = parametros[3];
    cancelable = static_cast<uint8_t>(parametros[4] != 0);
    return inicializada ? 0 : 1;
}

bool AccionCursorMultipleConduce::IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos&)
{
    return bicho && (GetClasesObjetivo(bicho) & 0x2u & uint32_t(mascaraObjetivo)) != 0;
}

bool AccionCursorMultipleConduce::IsValidoSobreObjeto(Area*, const SeleccionBichos&)
{
    // The solid's flag word is not published yet: no solid is a target.
    return false;
}

int32_t AccionCursorMultipleConduce::GetCursor(const PuntoCursor&, const SeleccionBichos& seleccion)
{
    if (seleccion.empty()) return 1;
    for (const Bicho* b : seleccion) {
        const Bicho* vehiculo = b ? b->GetVehiculo() : nullptr;
        HabitaculoCursor habitaculo;
        if (!vehiculo || !GetServiciosAccionesCursor().GetHabitaculo(vehiculo, habitaculo) || (habitaculo.flags & 0x1))
            return 1;
    }
    return cursor;
}

void AccionCursorMultipleConduce::ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion)
{
    const bool derecho = evento.tipo == RATON_SUELTA_DERECHO;
    if (!derecho && (!evento.punto.PoligonoSuelo || (evento.tipo != RATON_CLIC && evento.tipo != RATON_DOBLE_CLIC)))
        return;
    for (Bicho* b : seleccion) {
        if (!b || !EsMiembroComando(b)) continue;
        Orden orden;
        const Bicho* vehiculo = b->GetVehiculo();
        if (derecho) {
            orden.SetTipo(vehiculo ? V_DEJA_DE_CONDUCIR : V_DEJA_DE_IR);
        } else {
            IsClic(evento, orden);
            int32_t tipo = V_NULO;
            if (!vehiculo)
                tipo = V_VETE_A_PUNTO;
            else if (vehiculo->GetTipoCompor() == TIPO_COMPOR_VEHICULO)
                tipo = V_CONDUCE_A_PUNTO;
            if (tipo == V_NULO) continue;
            PonOrdenPunto(orden, tipo, evento.punto);
        }
        EnviaABicho(orden, b);
    }
}

int32_t AccionCursorMultipleConduce::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        cursor = ordenConducir = ordenDejar = mascaraObjetivo = 0;
        cancelable = 0;
    }
    const int32_t resultado =
        SerializaAccion(direccion, flujo, inicializada, cursor, ordenConducir, ordenDejar, mascaraObjetivo, cancelable);
    if (direccion) return resultado;
    if (resultado == 0 && (!inicializada || (IsCursorCargable(cursor) && IsTipoOrdenCargable(ordenConducir) &&
                                             IsTipoOrdenCargable(ordenDejar) && IsFlagCargable(cancelable))))
        return 0;
    // A damaged save leaves the action uninitialised.
    inicializada = 0;
    cursor = ordenConducir = ordenDejar = mascaraObjetivo = 0;
    cancelable = 0;
    return 1;
}
