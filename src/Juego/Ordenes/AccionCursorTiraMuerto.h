// The cursor action of a character carrying a body: a click on a window or a ladder access throws
// the body there, on a hiding pit or anything that takes a thrown body drops it in, on water throws
// it into the water; a click on a door or an interior door goes through or opens it with the body;
// any other click walks there with it, and a right click stops.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorTiraMuerto : public AccionCursor {
public:
    static constexpr int32_t INDICE = 89;

    // Whether the bicho counts as a body: dead, or gagged.
    static bool IsCuerpo(const Bicho* bicho);
    // Whether the character drags (or carries) at least one body.
    static bool ArrastraCuerpo(const Bicho* personaje);

    // Never the character itself; a window or ladder access with a body held, a door it may use,
    // an interior door it may open, or what takes a thrown body while it carries one.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return false; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

private:
    // The kind rules, also used by the cursor as they stand (the character itself included).
    bool IsValidoPorTipo(Bicho* bicho, Bicho* seleccionado);
};
