// The font configuration: whether the language is an ideographic one (the application chooses
// its fonts and text entry its input method by it) and the two spacings of ideographic text.
#pragma once

#include <cstdint>

class NodoDatos;

// Keys of "DATA\FONTS\FONT.CFG": "IDIOMAORIENTAL", "ESPACIOIDEOGRAFICOHIGHT", "ESPACIOIDEOGRAFICOLOW".
class ConfigFuentes {
public:
    static constexpr const char* kRuta = "DATA\\FONTS\\FONT.CFG";

    // Clears the values and reads the file when there is one. Always 0.
    int Carga();
    // The values of a loaded tree, missing keys reading 0.
    void LeeDe(const NodoDatos& raiz);
    void Libera() { cargado = false; }
    bool IsCargado() const { return cargado; }

    uint8_t idiomaOriental = 0;
    uint8_t espacioIdeograficoHigh = 0;
    uint8_t espacioIdeograficoLow = 0;

private:
    bool cargado = false;
};

extern ConfigFuentes* g_ConfigFuentes;
