// The one-line transient status text shown at the bottom of the screen for a fixed number of
// application updates (the file system puts there the name of every file it opens).
#pragma once

#include <cstdint>

class MensajeEstado {
public:
    // Updates a new text stays visible.
    static constexpr int32_t kActualizaciones = 75;
    static constexpr int kLongitudMaxima = 255;

    MensajeEstado() = default;

    int Inicializa();
    void Libera();

    // Copies at most 255 characters and restarts the count.
    void Pon(const char* texto);
    // Called once per application update.
    void Cuenta();
    // The text while it is still shown, else null.
    const char* Get() const;

    bool IsInicializado() const { return inicializado; }

private:
    bool inicializado = false;
    char texto[kLongitudMaxima + 1] = {};
    int32_t restantes = 0;
};

// Created and initialised early in start-up, deleted near the end of shutdown.
extern MensajeEstado* g_MensajeEstado;

// Formats a text and shows it as the status text when the status text exists.
void AvisoEstado(const char* formato, ...) __attribute__((format(printf, 1, 2)));
