// The rules the weapon, throwing and placing cursor actions share: the free-order flag, the pick as
// a point, a dummy as a target point, the ally action parameter, the scene a character looks out
// on from a window, the watch-zone weapon test and the Ctrl-right-click zone watch, the exit of a
// passage, the throw test of the grenade and the molotov, and the reach rule of the lures.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class PoligonoMapa;
struct Orden;
struct PuntoObjeto;

// Behaviour kinds of the passages and of the trip-wire trap.
constexpr int32_t TIPO_CURSOR_VENTANA = 1;
constexpr int32_t TIPO_CURSOR_PUERTA = 2;
constexpr int32_t TIPO_CURSOR_ESCALA = 3;
constexpr int32_t TIPO_CURSOR_ACCESO_ESCALA = 54;
constexpr int32_t TIPO_CURSOR_TRAMPA_CABLE = 77;
// The behaviour kind of a scripted ally.
constexpr int32_t TIPO_CURSOR_CHUSMA = 28;
// The modifier keys of a zone watch: Ctrl alone.
constexpr int32_t TECLAS_SOLO_CTRL = 2;
// Bit 0x2 of `clasesObjetivo`: it may be shot at.
constexpr uint32_t CLASE_DISPARABLE = 0x2;
// Polygon flag: outside the map.
constexpr uint32_t POLIGONO_CURSOR_FUERA_MAPA = 0x20000;

// The current panel's free-order flag: while it is set the reach tests are skipped.
bool IsOrdenLibreCursor();
// The pick's world point.
Vector3D GetPuntoMundo(const PuntoCursor& punto);
// The dummy as a target point (owner, position, polygon); false without a dummy or a place.
bool GetPuntoDummy(const Dummy* dummy, PuntoObjeto& punto);
// The action class of the character's ally identity, as the action-geometry tests take it.
int32_t GetParamAccionPersonaje(const Bicho* personaje);
// The scene of the exit of the window the character uses; -1 when it uses none.
int32_t GetEscenaVentanaEnUso(const Bicho* personaje);
// The scene of the character's dummy polygon; -1 without a dummy.
int32_t GetEscenaDummy(const Bicho* personaje);

// Whether the character may watch a zone with the weapon in hand: a scripted ally always; else an
// armed character whose current weapon (pistol, short rifle, machine gun, bazooka) it has the
// capability and the ammunition for.
bool PuedeVigilarConArma(const Bicho* personaje);
// The zone watch of a right click (518) with Ctrl alone on a floor polygon that lies in the
// character's scene, or in `escenaVentana` while the character uses a window: order 142 with the
// pick's position when the character passes `PuedeVigilarConArma`. False, the order untouched,
// otherwise.
bool PonOrdenVigilaZona(const EventoRatonMundo& evento, Bicho* personaje, int32_t escenaVentana, Orden& orden);

// The exit polygon of a passage: a window's, a door's, a ladder's or the ladder's of a ladder
// access; null for any other bicho or a passage without an exit.
PoligonoMapa* GetPoligonoSalidaPaso(const Bicho* paso);
// Whether the door publishes its record and is locked with a key.
bool IsPuertaCerradaConLlave(const Bicho* puerta);
// The throw test of an item of kind `tipoObjeto` (the grenade, the molotov, the gas bomb): through
// the pointed passage into the place beyond, or at the pointed point of the character's scene, or
// of the scene beyond the window in use while the character throws from a passage: the window it
// leans out of, or (`conPasoEnUso`) any passage object it uses.
bool PuedeLanzarObjeto(int32_t tipoObjeto, const PuntoCursor& punto, Bicho* personaje, bool conPasoEnUso = false);
// The reach rule of a lure of kind `tipoObjeto`; `soloVentana`: only a window counts as the
// passage the character throws from (the cigarettes).
bool PuedeLanzarSenuelo(int32_t tipoObjeto, const PuntoCursor& punto, Bicho* personaje, bool soloVentana);
// The order of that type with the dummy in word 0.
void PonOrdenDummy(Orden& orden, int32_t tipo, Dummy* dummy);
