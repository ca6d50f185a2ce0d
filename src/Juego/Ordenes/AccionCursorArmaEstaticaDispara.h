// A mounted gun the character mans: a click fires it at the bicho or the floor point when the gun's
// kind reaches that point; a right click stops.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorArmaEstaticaDispara : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 21;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the reserved fields and sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    // Whether the gun's kind reaches the pick's floor point.
    bool Alcanza(const PuntoCursor& punto, Bicho* seleccionado) const;

    // Reserved: saved and loaded, read by no operation.
    int32_t reservado1 = 0;
    int32_t reservado2 = 0;
    int32_t reservado3 = 0;
    int32_t reservado4 = 0;
};
