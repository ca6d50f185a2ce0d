// The pistol: a click shoots at the bicho, the dummy or the point under the pointer when the
// character may fire there; while aiming, moving the pointer turns the aim; a right click with Ctrl
// on the floor watches that zone.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDisparaPistola : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 6;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Whether the character's current weapon is loaded (the pistol's test decides by default).
    static bool TieneArmaCargada(const Bicho* personaje);

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    // Parameters: cursor, valid cursor, target mask, point order, interaction kind.
    int32_t InicializaFila(const int32_t* parametros);

private:
    // Which of the three targets a click would shoot: 1 the bicho, 2 the dummy, 3 the point, 0 none.
    int32_t GetBlanco(const PuntoCursor& punto, Bicho* seleccionado) const;

    int32_t cursor = 0;
    int32_t cursorValido = 0;
    int32_t mascaraObjetivo = 0;
    int32_t tipoInteraccion = 1;
    int32_t ordenPunto = 0;
};
