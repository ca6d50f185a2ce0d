// The hand grenade: thrown through a passage (54) or at a point (52) as the molotov is, or loaded
// into a laid trip-wire trap that nobody else is loading (160); 53 shows that it cannot be thrown.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorLanzaGranada : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 25;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
