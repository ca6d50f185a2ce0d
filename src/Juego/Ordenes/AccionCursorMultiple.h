// The cursor actions of the multiple-selection panel: the nine entries of `GetAccionAuxiliar`.
// Every operation receives the whole selection (the selected characters in selection order)
// instead of one character, chooses the cursor for the group, and sends one order to each
// character through the panel's send-to-one operation (`PanelMultipleOrdenes`), each with a record
// of its own. A squad member is a selected character of ally identity 1 to 10.
//
// Saved form: `inicializada` (1 byte) and, when it is set, the class's fields in order.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Vistas/PuntoCursor.h"

class Area;
class Bicho;
class FlujoGrabaCarga;
struct Orden;

using SeleccionBichos = std::vector<Bicho*>;

class AccionCursorMultiple {
public:
    AccionCursorMultiple() = default;
    // Clears `inicializada` through the base `Reinicia` when it is set.
    virtual ~AccionCursorMultiple();
    AccionCursorMultiple(const AccionCursorMultiple&) = delete;
    AccionCursorMultiple& operator=(const AccionCursorMultiple&) = delete;

    virtual void Reinicia();
    virtual bool IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos& seleccion);
    virtual bool IsValidoSobreObjeto(Area* solido, const SeleccionBichos& seleccion);
    virtual int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion);
    virtual void MueveRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion);
    virtual void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion);
    virtual bool IsValidoSobreAliados();
    // Asked after a right-button message was handled: true ends the panel's item selection.
    virtual bool IsCancelable();
    // Saves (1) or loads (0) `inicializada`; 0, or 1 when the stream fails.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // Sets `inicializada`; 0.
    int32_t Inicializa();
    bool IsInicializada() const { return inicializada != 0; }

    // Sends the order to one character through the active multiple-selection panel; nothing for
    // type 0 or without a panel. The record stays the caller's.
    static void EnviaABicho(Orden& orden, Bicho* bicho);
    // Sends the order for every selected character through the panel.
    static void EnviaATodos(Orden& orden);

protected:
    uint8_t inicializada = 0;
};

// The maker of a row of the group table, as `CreaAccionCursor` for the single table.
template <class C>
AccionCursorMultiple* CreaAccionCursorMultiple(const int32_t* parametros, int32_t& resultado)
{
    C* accion = new C;
    resultado = accion->InicializaFila(parametros);
    return accion;
}
inline void DestruyeAccionCursorMultiple(AccionCursorMultiple* accion) { delete accion; }

// The group's characters that are squad members; the dog only when its owner is selected too.
bool IsDestinatarioGrupo(const Bicho* bicho, const SeleccionBichos& seleccion);
// The dog's owner (the dog's status record names it); null for another character.
Bicho* GetDuenoPerro(const Bicho* perro);

// Sends the group to the pick's point in formation: each character's order from `tipoPara`
// (which gives 0 for a character that gets nothing). False when the move was refused.
using TipoOrdenFormacion = int32_t (*)(const Bicho* bicho, const PosMundo& destino, int32_t ordenIr,
                                       const SeleccionBichos& seleccion);
bool EnviaGrupoAPunto(const EventoRatonMundo& evento, const SeleccionBichos& seleccion, int32_t ordenIr,
                      TipoOrdenFormacion tipoPara);
