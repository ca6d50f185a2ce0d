// The door rules of the cursor actions, written once for every action that points at doors: the
// cursor a door (behaviour kind 2) or a sector door (kind 52) shows to a character, and the order a
// click on it gives. Each rule takes what it decides on as arguments (whether the character may open
// the door, whether it may force locks, whether it holds the padlock ability), so that each action
// family passes its own reading of the character; the `...Bicho` forms read the door's published
// record and the opening tests themselves.
//
// A door without its record shows the closed-door cursor (61) and gives no order; a sector door
// without its record shows 60 and gives no order unless an invulnerability switch is on.
#pragma once

#include <cstdint>

class Bicho;
struct DatosPuerta;
struct DatosPuertaSector;

// Door types ("TIPO_PUERTA").
enum TipoPuertaCursor : int32_t {
    PUERTA_NORMAL = 0,
    PUERTA_TRAMPILLA_SUBMARINA = 1,
    PUERTA_PASO_ENTRE_INTERIORES = 2,
    PUERTA_AGUJERO = 3,
    PUERTA_AVION = 4,
    PUERTA_SUBMARINA_AGACHADO = 5,
    PUERTA_TIPO_ACUATICA = 6,
    PUERTA_ESCALA = 7,
};

// The behaviour kind of a sector door.
constexpr int32_t TIPO_COMPOR_PUERTA_SECTOR = 52;

// The cursor of a door. `abre`: the character may open it; `puedeForzar`: it may pick the lock;
// `conPuertaEscala`: type 7 shows the ladder cursor (71) instead of the plain door (60).
int32_t GetCursorPuerta(const DatosPuerta* datos, bool abre, bool puedeForzar, bool conPuertaEscala);
// The cursor of a sector door, with the same meaning of `abre` and `puedeForzar`.
int32_t GetCursorPuertaSector(const DatosPuertaSector* datos, bool abre, bool puedeForzar);

// The published records; null for another kind or a door that publishes none.
const DatosPuerta* GetDatosPuertaDe(const Bicho* puerta);
const DatosPuertaSector* GetDatosPuertaSectorDe(const Bicho* puerta);

// The same cursors for a door bicho and a character: `abre` from `PuedeAbrirPuerta` or
// `PuedeAbrirPuertaSector`.
int32_t GetCursorPuertaBicho(Bicho* puerta, Bicho* personaje, bool puedeForzar, bool conPuertaEscala);
int32_t GetCursorPuertaSectorBicho(Bicho* puerta, Bicho* personaje, bool puedeForzar);

// The order a click on a door gives when the door is the target of a walking character: a
// padlocked door opens with the key (190) only with the padlock ability; any other door is passed
// (43) only when the character may open its lock (`abreCerradura`). 0 for no order.
int32_t GetOrdenPuerta(const DatosPuerta* datos, bool abreCandados, bool abreCerradura);
// The order a click on a sector door gives (218 to open or close it, 188 to force it): with an
// invulnerability switch on, always 218. 0 for no order.
int32_t GetOrdenPuertaSector(const DatosPuertaSector* datos, bool invulnerable, bool puedeForzar, bool abreCandados);
