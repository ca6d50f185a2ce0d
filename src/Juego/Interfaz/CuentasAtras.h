// The countdown elements of the in-game interface: extra elements of the main terminal (element
// group 7) that a mission event shows and another hides, read from the mission's interface
// section under "SUPRAINTERFAZ" / "ELEMENTOS". One is the clock ("CONTADOR"), which starts the
// mission's countdown when it is shown and stops it when it is hidden; the others are buttons that
// raise a mission event when pressed, or install a cursor action (the parachute radio's).
//
// Each entry of "ELEMENTOS":
//   ELEM                  the element's name ("CONTADOR", "RADIO_PARACAIDAS"...)
//   EVENTO_INICIALIZA     the event that shows it (only once)
//   EVENTO_LANZA          the clock: the event raised when the time runs out; a button: the event
//                         its press raises
//   EVENTO_FINALIZA       the event that hides it
//   CONDICION_DESBLOQUEO  a mission-logic condition: the element stays locked (greyed) until it holds
//   TIEMPO_NIVEL_FACIL / TIEMPO_NIVEL_NORMAL / TIEMPO_NIVEL_DIFICIL / TIEMPO  seconds
//   XYZ, ESC              a point and the scenario it lies in (the view goes there on a press)
// Event codes are the first four characters of the text, the first in the most significant byte.
//
// Saved form of one element (field by field): element, the three event codes, condition (4 bytes
// each); initiated, visible, locked, with-minutes (1 each); minutes, seconds, tenths (4 each);
// then the point and its floor polygon as a world position.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;

struct ElementoCuentaAtras {
    int32_t elemento = 0;
    uint32_t eventoInicializa = 0;
    uint32_t eventoLanza = 0;
    uint32_t eventoFinaliza = 0;
    int32_t condicion = 0;
    uint8_t iniciado = 0;
    uint8_t visible = 0;
    uint8_t bloqueado = 0;
    uint8_t conMinutos = 0;
    int32_t minutos = 0;
    int32_t segundos = 0;
    int32_t decimas = 0;
    Vector3D posicion{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligono = nullptr;
};

// The fewest bytes one saved element takes (its fixed fields and a world position).
constexpr uint64_t BYTES_MINIMOS_CUENTA_ATRAS = 36;

// The element that shows the mission's clock.
constexpr const char* ELEMENTO_RELOJ = "CONTADOR";
// The elements that install a cursor action when pressed, and the action: "RADIO_PARACAIDAS"
// installs action 84. 0 for an element without one.
int32_t GetAccionCuentaAtras(int32_t elemento);

// The four-character code of a text (0 for an empty or absent text).
uint32_t CodigoEvento(const char* texto);

// The time of an entry for the difficulty (0 easy, 1 normal, 2 hard), in seconds: the level's key
// when present and non-zero, else "TIEMPO"; 0 when absent everywhere.
int32_t GetSegundosCuentaAtras(const NodoDatos& entrada, int32_t dificultad);

// Saves (non-zero) or loads (0) one element; 0, or 1 when the stream fails.
int32_t GrabaCargaCuentaAtras(int32_t direccion, ElementoCuentaAtras& elemento, FlujoGrabaCarga* flujo);
