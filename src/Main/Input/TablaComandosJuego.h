// The game commands that keys can be bound to: 207 names, each polled while its keys are held
// (direct) or triggered once by the event that completes one of its combinations.
#pragma once

#include <cstdint>

struct ComandoJuego {
    const char* nombre;
    uint8_t directo;  // 1: polled with `MapeadorInput::IsComandoActivo`; 0: triggered by events
};

constexpr int32_t NUM_COMANDOS_JUEGO = 207;
// "No command".
constexpr int32_t COMANDO_NINGUNO = 255;

extern const ComandoJuego TablaComandosJuego[NUM_COMANDOS_JUEGO];

// The index of a command name, ignoring case; COMANDO_NINGUNO when it is not a command.
int32_t BuscaIndiceNombre(const char* nombre);
