// The cursor actions of a character on a wall: climbing a wall (up or down by where the pointer is
// on the screen), moving on a building facade (to a point, in through a window, off it at an exit)
// and standing pressed against a wall (moving along it or leaving it).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class DescripcionFachada;

class AccionCursorSubePorPared : public AccionCursor {
public:
    static constexpr int32_t INDICE = 60;
    static constexpr int32_t CURSOR_ARRIBA = 110;
    static constexpr int32_t CURSOR_ABAJO = 111;

    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // Only with a status record, while no movement command runs.
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t InicializaFila(const int32_t*);
};

class AccionCursorMuevetePorPared : public AccionCursor {
public:
    static constexpr int32_t INDICE = 61;
    static constexpr int32_t CURSOR_VENTANA = 74;
    static constexpr int32_t CURSOR_SALIDA = 155;

    // A window reachable from where the character is, on its facade.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // A facade the character may climb.
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // Unless a movement command runs (true without a status record).
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t InicializaFila(const int32_t*);

    // The description of the character's facade family that offers an exit under the pointer, and
    // the exit point; null when none (or when the character is on no facade).
    static DescripcionFachada* BuscaSalida(Bicho* personaje, const PuntoCursor& punto, float salida[3]);
};

class AccionCursorVesSobrePared : public AccionCursor {
public:
    static constexpr int32_t INDICE = 67;
    // Wall edges a character pressed against a wall may move along.
    static constexpr uint32_t TRAMO_RECORRIBLE = 0x1000000u;

    void Reinicia() override {}
    bool IsValidoSobreBicho(Bicho*, Bicho*) override { return false; }
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor&, Bicho*) override { return 1; }
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return false; }
    int32_t InicializaFila(const int32_t*);
};
