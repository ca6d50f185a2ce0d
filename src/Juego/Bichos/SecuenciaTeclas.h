// Two small shared routines: the typed-sequence matcher that recognises a code typed key by key,
// and the table of nine fixed colours read by index.
#pragma once

#include <cstdint>

class SecuenciaTeclas {
public:
    static constexpr int32_t LARGO_MAXIMO = 51;

    // Copies the expected text (at most 51 characters are kept); nothing matched yet.
    explicit SecuenciaTeclas(const char* esperado);

    // Feeds one typed character: the expected character at the matched position advances the
    // match; any other character restarts it (at 1 when it is the first expected character, else
    // at 0). True when the whole text is now matched.
    bool Tecla(char c);

    int32_t GetCoincidentes() const { return coincidentes; }

private:
    char esperado[LARGO_MAXIMO + 1] = {};
    int32_t coincidentes = 0;
};

// Writes the red, green and blue of colour 0 to 8; any other index writes black.
void GetColorIndice(int32_t indice, uint8_t* rojo, uint8_t* verde, uint8_t* azul);
