// Laying an explosive: a remote bomb, a time bomb, a mine or an anti-tank mine (one object for each,
// at table indices 48 to 51). A click on dry floor inside the map lays it there (bombs never
// within their distance of a child, unless in free mode); a click on a trip-wire trap loads it.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorPonExplosivo : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 48;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the field, sets `inicializada` and stores the row's explosive: 1 remote bomb, 2 time
    // bomb, 3 mine, 4 anti-tank mine; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    // The carried item kind of the explosive; 0 for none.
    int32_t GetTipoObjeto() const;
    // Whether the explosive may be laid at the pick's floor point.
    bool PuedePoner(const PuntoCursor& punto, Bicho* seleccionado) const;

    int32_t tipoExplosivo = 0;
};
