// The menu music of the menu screens: "M_Menu" looped at the options' music volume while the
// options' MUSICAJUEGO is on. Every operation does nothing when the music facade does not exist.
#pragma once

#include <cstdint>

class MusicaMenu {
public:
    static constexpr const char* NOMBRE = "M_Menu";

    // Starts the music when MUSICAJUEGO is on and none plays; stops it when MUSICAJUEGO is off.
    void Actualiza();
    void Para();
    // While the music plays.
    void SetVolumen(float volumen);
    uint32_t GetManejador() const { return manejador; }

private:
    uint32_t manejador = 0;
};
