#include "Juego/Bichos/SecuenciaTeclas.h"

SecuenciaTeclas::SecuenciaTeclas(const char* texto)
{
    if (texto == nullptr) {
        return;
    }
    for (int32_t i = 0; i < LARGO_MAXIMO && texto[i] != '\0'; ++i) {
        esperado[i] = texto[i];
    }
}

bool SecuenciaTeclas::Tecla(char c)
{
    // A completed match has nothing left to compare: the next character starts again.
    if (esperado[coincidentes] != '\0' && c == esperado[coincidentes]) {
        ++coincidentes;
    } else {
        coincidentes = (esperado[0] != '\0' && c == esperado[0]) ? 1 : 0;
    }
    return esperado[coincidentes] == '\0';
}

namespace {

constexpr uint8_t COLORES[9][3] = {
    {0, 0, 0},     {128, 0, 0},  {0, 128, 0},  {0, 0, 128},     {128, 128, 0},
    {0, 128, 128}, {64, 0, 128}, {128, 64, 0}, {128, 128, 128},
};

}  // namespace

void GetColorIndice(int32_t indice, uint8_t* rojo, uint8_t* verde, uint8_t* azul)
{
    const uint8_t* c = (indice >= 0 && indice < 9) ? COLORES[indice] : COLORES[0];
    if (rojo != nullptr) {
        *rojo = c[0];
    }
    if (verde != nullptr) {
        *verde = c[1];
    }
    if (azul != nullptr) {
        *azul = c[2];
    }
}
