// The cursor actions of close combat and tools: stunning a soldier or knocking on a wall
// (`AccionCursorGolpea`), the syringe (`AccionCursorUsaJeringuilla`), breaking a neck
// (`AccionCursorRompeCuello`), forcing a lock or opening a padlock with the key
// (`AccionCursorFuerzaCerradura`, one class for two table entries), the blowtorch
// (`AccionCursorAbreConSoplete`), the wire cutters (`AccionCursorCortaAlambrada`) and repairing a
// vehicle (`AccionCursorReparaVehiculo`).
//
// They have the standard shape of a target action (`AccionCursorObjetivoEstandar`); the knock and
// the repair add their own clicks.
#pragma once

#include <cstdint>

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AccionCursorObjetivoEstandar.h"

// Stunning an enemy soldier, or knocking on a wall that can be knocked on (loud on a double
// click, from the wall when the character stands against that same wall).
class AccionCursorGolpea : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 57;
    AccionCursorGolpea() : AccionCursorObjetivoEstandar(118, 119, V_ATONTA, false) {}
    // A living soldier (or scripted ally on the enemy side), for an armed character that is not
    // the spy and has not lost its blow.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
};

// A living enemy soldier; the character is not looked at.
class AccionCursorUsaJeringuilla : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 55;
    AccionCursorUsaJeringuilla() : AccionCursorObjetivoEstandar(108, 109, V_USA_JERINGUILLA, false) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // The pointer over one of the player's own characters keeps the syringe.
    bool IsValidoSobreAliados() override { return true; }
};

class AccionCursorRompeCuello : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 54;
    AccionCursorRompeCuello() : AccionCursorObjetivoEstandar(106, 107, V_ROMPE_CUELLO, false) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// Mode 0 picks locks: a key-locked door that can be forced, a blocked or latched sector door, a
// safe not yet opened, a locked box. Mode 1 opens a padlocked door with the key.
class AccionCursorFuerzaCerradura : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE_FORZAR = 52;
    static constexpr int32_t INDICE_CANDADO = 53;
    static constexpr int32_t MODO_FORZAR = 0;
    static constexpr int32_t MODO_CANDADO = 1;

    explicit AccionCursorFuerzaCerradura(int32_t modo);
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetModo() const { return modoCerradura; }

protected:
    int32_t GetOrdenObjetivo(Bicho* bicho) override;

private:
    int32_t modoCerradura;  // fixed by the table row; saved
};

// The makers of the two table rows of the lock action.
template <int32_t MODO>
AccionCursor* CreaAccionCursorCerradura(const int32_t* parametros, int32_t& resultado)
{
    auto* accion = new AccionCursorFuerzaCerradura(MODO);
    resultado = accion->InicializaFila(parametros);
    return accion;
}

// A window or door that the blowtorch opens, or a living soldier while the carried blowtorch has
// a use left for him.
class AccionCursorAbreConSoplete : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 42;
    AccionCursorAbreConSoplete() : AccionCursorObjetivoEstandar(81, 82, V_ABRE_CON_SOPLETE, true) {}
    // Also records whether the bicho tested was a soldier to burn.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Clears `sopleteaBicho`, sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);

protected:
    int32_t GetOrdenObjetivo(Bicho*) override;

private:
    uint8_t sopleteaBicho = 0;  // the last test was on a soldier; saved
};

// A wire fence or electrifiable fence neither cut nor being cut, or a rudder.
class AccionCursorCortaAlambrada : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 41;
    AccionCursorCortaAlambrada() : AccionCursorObjetivoEstandar(78, 79, V_CORTA_ALAMBRADA, true) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// A vehicle whose cabin kind is a true vehicle (not a gun nest, a seat or a bed). Its cursors and
// orders are the table row's parameters.
class AccionCursorReparaVehiculo : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 24;
    AccionCursorReparaVehiculo() : AccionCursorObjetivoEstandar(0, 0, V_NULO, false) {}
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    // A right click gives `ordenClicDerecho` while walking; a click on a valid bicho `ordenBicho`,
    // elsewhere `ordenPunto` (when not 0) with the pick's point, with or without a floor polygon.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Parameters: invalid cursor, valid cursor, point order, bicho order, right-click order.
    virtual int32_t Inicializa(int32_t noValido, int32_t valido, int32_t punto, int32_t bicho, int32_t derecho);
    int32_t InicializaFila(const int32_t* parametros);

private:
    // The bicho order is the base's target order.
    int32_t ordenPunto = 0;
    int32_t ordenClicDerecho = 0;
};
