// The record a door publishes as its kind data (behaviour kind 2): where its exit is, how it may be
// passed, the door of the other side of the same opening, and the states in which the door
// counts as open. The two sides of an opening open and close together: the operations below act
// on this side's record and on the other side's, reached through the other door's kind data.
//
// Four bytes count as "open" for the opening operations: blocked (`bloqueada`, which `Abre`
// sets), needs blowtorch, padlocked and disabled. The door behaviour fills the record from its
// configuration and from the mission's door list.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

// The behaviour kind a door publishes.
constexpr int32_t TIPO_COMPOR_PUERTA = 2;

// Resets the route search's statistics counters; handed over by the route search (null: none).
using ReiniciaContadoresBuscador = void (*)();
void PonReiniciaContadoresBuscador(ReiniciaContadoresBuscador funcion);
// Resets them through the function handed over (nothing without one).
void ReiniciaContadoresBuscadorPuerta();

struct DatosPuerta {
    uint8_t salidaDada = 0;  // "POS" was given
    uint16_t flagsPuerta = 0;  // bit 0 inverts the opening angle
    PoligonoMapa* poligonoSalida = nullptr;
    Vector3D posicionSalida;
    int32_t escenarioSalida = -1;
    uint32_t anguloSalida = 0;  // binary angle
    uint8_t bloqueada = 0;
    uint8_t abribleConSoplete = 0;
    uint8_t candada = 0;
    uint8_t cerrada = 1;
    uint8_t cerradaConLlave = 0;
    uint8_t forzable = 0;
    uint8_t soloAgachado = 0;
    uint8_t soloCanijos = 0;
    uint8_t inutilizada = 1;  // until the door enters the world
    int32_t modoAlEntrar = 0;
    int32_t tipoPuerta = 0;
    int32_t animAntesEntrar = 2;
    int32_t animDespuesEntrar = 1;
    uint8_t mejorAnguloDado = 0;
    uint8_t transparente = 0;  // one may look through it
    uint8_t derribada = 0;
    uint8_t derribable = 1;
    uint8_t ocultaAlBuscador = 0;
    uint8_t alarmaAlForzar = 0;
    uint8_t mejorAnguloForzado = 0;
    uint32_t mejorAngulo = 0;
    EnlaceLista otroLado;  // the door bicho of the other side
    Bicho* propio = nullptr;  // this door's own bicho
    CLista<Bicho*> pasando;  // characters that recently headed for the door
    PosicionObjetivo accesoDelante;
    PosicionObjetivo accesoDetras;

    // Whether this side has any of the four bytes that count as open.
    bool TieneFlag() const { return bloqueada != 0 || abribleConSoplete != 0 || candada != 0 || inutilizada != 0; }
    // The other side's record, through its kind data; null without a linked door of kind 2.
    DatosPuerta* GetOtroLado() const;

    void Abre();
    void Cierra();
    void AbreSinComprobar();
    // False when this side is not held; else both holds are released.
    bool LiberaRetencion();
    bool IsAbierta() const;
    bool IsRetenida() const;
    void CompruebaCerrada() const;
};
