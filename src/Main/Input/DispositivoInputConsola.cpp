#include "Main/Input/DispositivoInputConsola.h"

#include <algorithm>

#include "Main/Input/Joystick.h"
#include "Main/Input/ReceptorEntrada.h"

namespace {

// The pads' calibration and "at 0" / "at max" tests are in 0..65535; the platform's axes are
// signed, so they are moved up by half the range first.
int32_t Eje16(int32_t crudo) { return crudo + 32768; }
constexpr int32_t kMaximo16 = 65535;

constexpr uint32_t kCentrado = 0xFFFFFFFFu;

struct Direcciones {
    bool arriba = false, abajo = false, izquierda = false, derecha = false;
};

// Kind 1: eight sectors of 45 degrees, each touching its neighbours' directions.
Direcciones PovSectores(uint32_t valor)
{
    Direcciones d;
    if (valor == kCentrado) return d;
    const uint32_t sector = valor / 4500u;
    d.arriba = sector == 0 || sector == 1 || sector == 7;
    d.derecha = sector == 1 || sector == 2 || sector == 3;
    d.abajo = sector == 3 || sector == 4 || sector == 5;
    d.izquierda = sector == 5 || sector == 6 || sector == 7;
    return d;
}

// Kind 3: by exact value only.
Direcciones PovExacto(uint32_t v)
{
    Direcciones d;
    d.arriba = v == 0 || v == 4500 || v == 31500;
    d.abajo = v == 13500 || v == 18000 || v == 22500;
    d.izquierda = v == 22500 || v == 27000 || v == 31500;
    d.derecha = v == 4500 || v == 9000 || v == 13500;
    return d;
}

// The digital pads: with the modifier held the directions are keys 4..7 and the pair stays at
// rest; otherwise they move the pair, doubled by the doubling button.
void Digital(const Direcciones& d, bool modificador, bool doble, EstadoJoystick& e, int32_t& x, int32_t& y)
{
    x = y = 0;
    if (modificador) {
        e.teclas[4] = d.arriba;
        e.teclas[5] = d.abajo;
        e.teclas[6] = d.izquierda;
        e.teclas[7] = d.derecha;
        return;
    }
    if (d.arriba) y = -64;
    if (d.abajo) y += 64;
    if (d.izquierda) x = -64;
    if (d.derecha) x += 64;
    if (doble) {
        x *= 2;
        y *= 2;
    }
}

void Botones(EstadoJoystick& e, const uint8_t* b, int b0, int b1, int b2, int b3)
{
    e.teclas[0] = b[b0] != 0;
    e.teclas[1] = b[b1] != 0;
    e.teclas[2] = b[b2] != 0;
    e.teclas[3] = b[b3] != 0;
}

}  // namespace

int32_t DispositivoInputConsola::CalibraEje(int32_t minimo, int32_t centro, int32_t maximo, int32_t valor)
{
    float resultado = 0.0f;
    if (valor < centro && centro > minimo)
        resultado = static_cast<float>(valor - centro) * (127.0f / static_cast<float>(centro - minimo));
    else if (valor > centro && maximo > centro)
        resultado = static_cast<float>(valor - centro) * (128.0f / static_cast<float>(maximo - centro));
    int32_t r = static_cast<int32_t>(resultado);
    if (r < -127) r = -127;
    if (r > 128) r = 128;
    return r;
}

void DispositivoInputConsola::MapeaPad(int32_t tipo, const EstadoJoystickCrudo& c, EstadoJoystick& e, int32_t& x,
                                       int32_t& y)
{
    e.Inicializa();
    x = y = 0;
    const uint8_t* b = c.botones;
    const int32_t ejeX = Eje16(c.ejes[0]), ejeY = Eje16(c.ejes[1]);
    switch (tipo) {
    case 0: {
        Botones(e, b, 2, 1, 0, 3);
        Direcciones d;
        d.arriba = ejeY == 0;
        d.abajo = ejeY == kMaximo16;
        d.izquierda = ejeX == 0;
        d.derecha = ejeX == kMaximo16;
        Digital(d, b[5] != 0, b[7] != 0, e, x, y);
        e.teclas[8] = b[8] != 0 || b[9] != 0;
        e.teclas[9] = b[4] != 0;
        e.teclas[10] = b[6] != 0;
        break;
    }
    case 1:
        Botones(e, b, 0, 3, 1, 2);
        Digital(PovSectores(c.puntosVista[0]), b[7] != 0, b[6] != 0, e, x, y);
        e.teclas[8] = b[8] != 0 || b[9] != 0;
        e.teclas[9] = b[5] != 0;
        e.teclas[10] = b[4] != 0;
        break;
    case 2: {
        Botones(e, b, 3, 1, 0, 2);
        const int32_t rx = Eje16(c.ejes[3]), s0 = Eje16(c.deslizadores[0]);
        e.teclas[4] = rx == 0;
        e.teclas[5] = rx == kMaximo16;
        e.teclas[6] = s0 == 0;
        e.teclas[7] = s0 == kMaximo16;
        e.teclas[8] = b[8] != 0 || b[9] != 0;
        e.teclas[9] = b[5] != 0;
        e.teclas[10] = b[4] != 0;
        x = CalibraEje(3200, 32511, 55000, ejeX);
        y = CalibraEje(6900, 32511, 60000, ejeY);
        break;
    }
    case 3: {
        Botones(e, b, 3, 0, 2, 1);
        const Direcciones d = PovExacto(c.puntosVista[0]);
        e.teclas[4] = d.arriba;
        e.teclas[5] = d.abajo;
        e.teclas[6] = d.izquierda;
        e.teclas[7] = d.derecha;
        e.teclas[8] = b[8] != 0;
        e.teclas[9] = b[5] != 0;
        e.teclas[10] = b[4] != 0;
        x = CalibraEje(33300, 49280, 65000, ejeX);
        y = CalibraEje(33100, 50000, 65000, ejeY);
        break;
    }
    default: break;  // any other joystick leaves the pad at rest
    }
    e.analogicoX = x;
    e.analogicoY = y;
}

int32_t DispositivoInputConsola::Inicializa()
{
    actual.Inicializa();
    ultimoX = ultimoY = 0;
    anteriorValido = false;
    preparado = true;
    return 0;
}

// A pad that stops answering reads as at rest, so the keys that were down are reported released.
// During a playback the recorded pad stands: the player hands it over line by line.
void DispositivoInputConsola::Actualiza()
{
    if (receptor != nullptr && receptor->GetModo() == ReceptorEntrada::kModoReproduccion) return;
    EstadoJoystick nuevo;
    EstadoJoystickCrudo crudo;
    if (joystick != nullptr && joystick->HayJoystick() && joystick->LeeJoystick(crudo) == 0)
        MapeaPad(joystick->GetTipo(), crudo, nuevo, ultimoX, ultimoY);
    else
        ultimoX = ultimoY = 0;
    if (anteriorValido) {
        for (int32_t tecla = 0; tecla < EstadoJoystick::NUM_TECLAS; ++tecla) {
            if (nuevo.teclas[tecla] && !actual.teclas[tecla])
                Pulsa(tecla);
            else if (!nuevo.teclas[tecla] && actual.teclas[tecla])
                Suelta(tecla);
        }
    }
    actual = nuevo;
    anteriorValido = true;
}

EstadoJoystick DispositivoInputConsola::EstadoDeBits(uint32_t bits, int32_t x, int32_t y)
{
    EstadoJoystick e;
    for (int32_t tecla = 0; tecla < EstadoJoystick::NUM_TECLAS; ++tecla) e.teclas[tecla] = (bits >> tecla) & 1u;
    e.analogicoX = std::clamp(x, -127, 128);
    e.analogicoY = std::clamp(y, -127, 128);
    return e;
}

uint32_t DispositivoInputConsola::BitsTeclas(const EstadoJoystick& estado)
{
    uint32_t bits = 0;
    for (int32_t tecla = 0; tecla < EstadoJoystick::NUM_TECLAS; ++tecla)
        if (estado.teclas[tecla] != 0) bits |= 1u << tecla;
    return bits;
}

void DispositivoInputConsola::Reproduce(const EstadoJoystick& grabado, uint32_t& pulsadas, uint32_t& soltadas)
{
    const uint32_t antes = BitsTeclas(actual), despues = BitsTeclas(grabado);
    pulsadas = despues & ~antes;
    soltadas = antes & ~despues;
    actual = EstadoDeBits(despues, grabado.analogicoX, grabado.analogicoY);
    ultimoX = actual.analogicoX;
    ultimoY = actual.analogicoY;
    anteriorValido = true;
}
