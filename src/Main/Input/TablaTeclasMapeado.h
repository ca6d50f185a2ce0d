// The 139 keys that bindings can name, on three devices: the keyboard (by virtual-key code), the
// input device (by device key code) and the mouse (buttons by bit of the button set, and the
// wheel and button releases as keys that exist only as events).
#pragma once

#include <cstdint>
#include <string>

enum TipoTeclaMapeado : int32_t { TECLA_TECLADO = 0, TECLA_DISPOSITIVO = 1, TECLA_RATON = 2 };

struct TeclaMapeado {
    static constexpr int32_t MAX_DISPAROS = 20;

    int32_t codigo = 0;
    std::string nombre;
    uint8_t sinDisparo = 0;  // never fires a command from its own event; only counts as held
    uint8_t soloEvento = 0;  // has no held state
    int32_t tipo = TECLA_TECLADO;
    int32_t indice = 0;
    int32_t numDisparos = 0;
    int32_t disparos[MAX_DISPAROS] = {};  // commands that have the key in one of their combinations
};

constexpr int32_t NUM_TECLAS_MAPEADO = 139;
// Index of the first input-device key; the entry of device code c is c - 0x10000 + this.
constexpr int32_t PRIMERA_TECLA_DISPOSITIVO = 79;

// Fills the table in index order, trigger lists empty.
void RellenaTablaTeclas(TeclaMapeado tabla[NUM_TECLAS_MAPEADO]);

// Prefix of key names in the mapping file, by device.
struct PrefijoDispositivo {
    const char* dispositivo;
    const char* prefijo;
};
extern const PrefijoDispositivo PrefijosDispositivo[3];
