#include "Main/Input/TablaTeclasMapeado.h"

#include <cstring>

const PrefijoDispositivo PrefijosDispositivo[3] = {{"TECLADO", "KEY_"}, {"JOY", "JOY_"}, {"MOUSE", "MOU_"}};

namespace {

struct Relleno {
    TeclaMapeado* tabla;
    int32_t n = 0;

    void Anade(const std::string& nombre, int32_t tipo, int32_t codigo, bool sinDisparo, bool soloEvento)
    {
        TeclaMapeado& t = tabla[n];
        t = TeclaMapeado{};
        t.codigo = codigo;
        t.nombre = nombre;
        t.sinDisparo = sinDisparo ? 1 : 0;
        t.soloEvento = soloEvento ? 1 : 0;
        t.tipo = tipo;
        t.indice = n;
        ++n;
    }
};

}  // namespace

void RellenaTablaTeclas(TeclaMapeado tabla[NUM_TECLAS_MAPEADO])
{
    Relleno r{tabla};
    // 0..5
    r.Anade("TAB", TECLA_TECLADO, 9, true, false);
    r.Anade("ESC", TECLA_TECLADO, 27, false, false);
    r.Anade("SUPER_O", TECLA_TECLADO, 220, false, true);
    r.Anade("SPACE", TECLA_TECLADO, 32, false, false);
    r.Anade("PAUSE", TECLA_TECLADO, 19, false, true);
    r.Anade("EGNE", TECLA_TECLADO, 192, false, true);
    // 6..17: F10 and F11 are among the sampled keys; the others exist only as events.
    for (int32_t f = 1; f <= 12; ++f)
        r.Anade("F" + std::to_string(f), TECLA_TECLADO, 111 + f, false, f != 10 && f != 11);
    // 18..24
    const char* modificadores[] = {"SHIFT", "CONTROL", "ALT", "ADD", "SUB", "MULTIPLY", "DIVIDE"};
    const int32_t codigosModificadores[] = {16, 17, 18, 107, 109, 106, 111};
    for (int32_t i = 0; i < 7; ++i) r.Anade(modificadores[i], TECLA_TECLADO, codigosModificadores[i], i < 5, false);
    // 25..33
    const char* movimiento[] = {"UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "ENTER", "PAGEUP", "PAGEDOWN"};
    const int32_t codigosMovimiento[] = {38, 40, 37, 39, 36, 35, 13, 33, 34};
    for (int32_t i = 0; i < 9; ++i)
        r.Anade(movimiento[i], TECLA_TECLADO, codigosMovimiento[i], i == 4 || i == 5, i >= 7);
    // 34..69
    for (char c = 'A'; c <= 'Z'; ++c) r.Anade(std::string(1, c), TECLA_TECLADO, c, false, true);
    for (char c = '0'; c <= '9'; ++c) r.Anade(std::string(1, c), TECLA_TECLADO, c, false, true);
    // 70..78
    r.Anade("BMIDDLE", TECLA_RATON, 1, false, false);
    r.Anade("BLEFT", TECLA_RATON, 0, false, false);
    r.Anade("DOBLE_BLEFT", TECLA_RATON, 3, false, true);
    r.Anade("BRIGHT", TECLA_RATON, 2, false, false);
    r.Anade("DOBLE_BRIGHT", TECLA_RATON, 4, false, true);
    for (const char* n : {"RUP", "RDOWN", "UBRIGHT", "UBLEFT"}) r.Anade(n, TECLA_RATON, 0, false, true);
    // 79..138, in device code order
    for (int32_t i = 0; i < 32; ++i)
        r.Anade("BOTON_" + std::to_string(i), TECLA_DISPOSITIVO, 0x10000 + i, false, false);
    const char* direccionesPov[] = {"UP", "DOWN", "RIGHT", "LEFT"};
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t d = 0; d < 4; ++d)
            r.Anade("POV_" + std::to_string(k) + "_" + direccionesPov[d], TECLA_DISPOSITIVO, 0x10020 + 4 * k + d, false,
                    false);
    for (int32_t j = 0; j < 4; ++j) {
        r.Anade("EJE_" + std::to_string(j) + "_UP", TECLA_DISPOSITIVO, 0x10030 + 2 * j, false, false);
        r.Anade("EJE_" + std::to_string(j) + "_DOWN", TECLA_DISPOSITIVO, 0x10031 + 2 * j, false, false);
    }
    for (int32_t s = 0; s < 2; ++s) {
        r.Anade("SLIDER_" + std::to_string(s) + "_UP", TECLA_DISPOSITIVO, 0x10038 + 2 * s, false, false);
        r.Anade("SLIDER_" + std::to_string(s) + "_DOWN", TECLA_DISPOSITIVO, 0x10039 + 2 * s, false, false);
    }
}
