// What the cursor actions share: building an order from the pick, the standard mouse handling and
// cursor of an action with a target order, the standard answers to a right click, the scene test,
// the angle out of a hiding place, the save of an action's own fields and the maker the creation
// table calls.
//
// Mouse events: 514 a click, 520 a double click (its order carries `correr` 1), 518 a right click.
// Any other event posts nothing.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "data/GrabaCarga.h"

constexpr int32_t RATON_MUEVE = 513;
constexpr int32_t RATON_CLIC = 514;
constexpr int32_t RATON_SUELTA_DERECHO = 518;
constexpr int32_t RATON_DOBLE_CLIC = 520;

// Bits of a character's `estado`.
constexpr uint32_t ESTADO_YENDO_A_PUNTO = 0x80;
constexpr uint32_t ESTADO_APUNTANDO_POR_TRANSFER = 0x1000;
constexpr uint32_t ESTADO_DIBUJANDO = 0x8000;
constexpr uint32_t ESTADO_APUNTANDO = 0x20000;
constexpr uint32_t ESTADO_ESCONDIDO = 0x40000;
constexpr uint32_t ESTADO_EN_HOYO = 0x80000;
constexpr uint32_t ESTADO_ASOMADO = 0x80000F00;
// Bits of a character's `habilidades`.
constexpr uint32_t HABILIDAD_ARMADO = 0x1;
constexpr uint32_t HABILIDAD_NADAR = 0x4;

// Terrain kinds of a floor polygon.
constexpr uint8_t TERRENO_CURSOR_AGUA = 2;
constexpr uint8_t TERRENO_CURSOR_BAJO_AGUA = 4;

// Words of a character's capability set that the actions read whole.
constexpr int32_t PALABRA_ARMAS = 0;
constexpr int32_t PALABRA_ARMAS2 = 1;
constexpr int32_t PALABRA_HABILIDADES_USO = 2;
constexpr int32_t PALABRA_HABILIDADES_COGER = 3;
constexpr int32_t PALABRA_HABILIDADES_VEHICULO = 4;
constexpr int32_t PALABRA_ESTADO = 9;
constexpr int32_t PALABRA_HABILIDADES = 11;
// Capabilities the actions test.
constexpr int32_t CAPACIDAD_FORZAR_CERRADURAS = 30;
constexpr int32_t CAPACIDAD_CANDADOS = 48;

// Whether the character has a status record.
bool TieneParametros(const Bicho* bicho);
// A word of the character's capability set; 0 without a record.
uint32_t GetPalabraPersonaje(const Bicho* bicho, int32_t palabra);
// Capability n of the character; false without a record.
bool TieneCapacidad(const Bicho* bicho, int32_t capacidad);
// The record's `estado`, 0 without one.
uint32_t GetEstadoPersonaje(const Bicho* bicho);
// The hiding place the character is in, the body it carries, the dog's owner; null for none.
Bicho* GetEsconditePersonaje(const Bicho* bicho);
Bicho* GetCuerpoCargado(const Bicho* bicho);
Bicho* GetDuenoPersonaje(const Bicho* bicho);
// Whether the bicho is in the character's list of objects it may act on.
bool IsConocido(const Bicho* personaje, const Bicho* bicho);
bool IsEscondido(const Bicho* bicho);
// The character can swim (`habilidades` bit 0x4).
bool PuedeNadar(const Bicho* bicho);
// The pick's floor polygon is water (or, with `bajoAgua`, water or underwater).
bool IsAgua(const PuntoCursor& punto, bool bajoAgua);

// The position of the pick: its world point and floor polygon.
PosMundo GetPosMundo(const PuntoCursor& punto);
// The order of that type with the pick's position (a point kind), or with the bicho (a bicho kind).
void PonOrdenPunto(Orden& orden, int32_t tipo, const PuntoCursor& punto);
void PonOrdenBicho(Orden& orden, int32_t tipo, Bicho* bicho);
// Whether the event is a click (514) or a double click (520); a double click sets `correr`.
bool IsClic(const EventoRatonMundo& evento, Orden& orden);

// The standard handling of an action with a target order (`ordenObjetivo`): a right click stops a
// walking character; a click on a bicho the action accepts gives the target order with it; else a
// click on the floor walks there.
void ProcesaRatonEstandar(AccionCursor& accion, const EventoRatonMundo& evento, Bicho* seleccionado,
                          int32_t ordenObjetivo);
// The standard cursor: `valido` over a bicho the action accepts, else `invalido`.
int32_t GetCursorEstandar(AccionCursor& accion, const PuntoCursor& punto, Bicho* seleccionado, int32_t valido,
                          int32_t invalido);
// The standard answer to a right click: true without a record or while not walking to a point;
// the strict one needs the record.
bool IsCancelableEstandar(const Bicho* seleccionado);
bool IsCancelableEstricto(const Bicho* seleccionado);

// The scene index of a polygon (-1 without one), and whether the pick lies in the character's scene.
int32_t GetEscenaPoligonoCursor(const PoligonoMapa* poligono);
bool IsEnEscenaDe(const PuntoCursor& punto, const Bicho* personaje);

// The binary angle from a hiding place to a point: atan2 of the difference, times 2^31 / pi,
// truncated toward zero.
int32_t GetAnguloDesdeEscondite(const Bicho* escondite, float x, float y);
// The point where the pointer's view ray crosses the height z (through the pick's view
// transform); false when the pick has none or the ray runs level.
bool GetPuntoRayoAAltura(const PuntoCursor& punto, float z, float& x, float& y);

// Saves or loads the base's `inicializada` and, when it is set, the fields in their order (4 bytes
// for a 32-bit field, 1 for a byte). 0, or 1 when the stream fails.
template <class... T>
int32_t SerializaAccion(int32_t direccion, FlujoGrabaCarga* flujo, uint8_t& inicializada, T&... campos)
{
    if (GrabaCargaValor(direccion, &inicializada, flujo)) return 1;
    if (!inicializada) return 0;
    int32_t fallo = 0;
    ((fallo = fallo != 0 ? fallo : GrabaCargaValor(direccion, &campos, flujo)), ...);
    return fallo != 0 ? 1 : 0;
}

// The maker of a row of the creation table: a new action of the class, initialised with the row's
// parameters (`InicializaFila`).
template <class C>
AccionCursor* CreaAccionCursor(const int32_t* parametros, int32_t& resultado)
{
    C* accion = new C;
    resultado = accion->InicializaFila(parametros);
    return accion;
}
inline void DestruyeAccionCursor(AccionCursor* accion) { delete accion; }
