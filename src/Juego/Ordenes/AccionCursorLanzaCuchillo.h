// The throwing knife: a click throws it at a bicho or a dummy it can reach (cursor 9), or at a
// reachable point of dry floor (cursor 8); 7 shows that nothing can be hit. From a window only
// what lies in the scene beyond the window counts.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorLanzaCuchillo : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 83;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;

    // When not yet initialised: `Reinicia` and the base initialisation; the value `inicializada`
    // had before.
    int32_t InicializaFila(const int32_t* parametros);

private:
    bool PuedeSobreBicho(Bicho* bicho, Bicho* seleccionado) const;
    bool PuedeSobreDummy(const PuntoCursor& punto, Bicho* seleccionado) const;
    bool PuedeSobrePunto(const PuntoCursor& punto, Bicho* seleccionado) const;
};
