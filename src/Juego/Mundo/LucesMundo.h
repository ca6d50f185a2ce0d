// The world's lights and street lamps, and the ambient light mode read from the mission.
#pragma once

#include <cstdint>

#include "Juego/Mundo/CListaPropia.h"

class Farola;
class Luz;

class LucesMundo {
public:
    CListaPropia<Luz>& GetLuces() { return luces; }
    const CListaPropia<Luz>& GetLuces() const { return luces; }
    CListaPropia<Farola>& GetFarolas() { return farolas; }
    const CListaPropia<Farola>& GetFarolas() const { return farolas; }
    int32_t GetModoLuz() const { return modoLuz; }
    void SetModoLuz(int32_t valor) { modoLuz = valor; }
    uint8_t* GetColorize() { return colorize; }
    const uint8_t* GetColorize() const { return colorize; }

private:
    CListaPropia<Luz> luces;
    CListaPropia<Farola> farolas;
    int32_t modoLuz = 0;  // 0 normal, 1 night, 2 sepia, 3 tint
    uint8_t colorize[3] = {};
};
