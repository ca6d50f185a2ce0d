// What a Molotov cocktail and a gas bomb leave where they land: a burning area and a gas cloud,
// each an entity of its own made from a data block built here (a fresh token, the point and the
// scene's name; a crossable cylinder as its collision volume and its selection zone), so that no
// name can change its shape.
//
// The fire (kind 119) burns for "TICKS_EXPLOSION_MOLOTOV_VOLUMEN" ticks and shows its flames for
// "TICKS_EXPLOSION_MOLOTOV_ANIMACION"; it hurts whoever touches it (event 5, impact template 13)
// while its burning ticks last, is perceptible (bit 0x100 of the second perception word) until
// both have run out, and then deletes itself.
//
// The gas cloud (kind 110) shows the "HUMO_GAS" effect, is harmless for its first 12 ticks, then
// gasses whoever touches it (event 257) for "TICKS_EXPLOSION_GAS" ticks and deletes itself.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"
#include "base/Vectores.h"

class NodoDatos;
class ReservaNodosTexto;

class ComporExplosionMolotov : public ComporConGrabacion {
public:
    static constexpr int32_t TIPO = 119;
    static constexpr uint32_t PERCEPCION_B_FUEGO = 0x100;
    static constexpr int32_t TAMANO_EFECTO = 9;
    static constexpr int32_t PLANTILLA_IMPACTO_FUEGO = 13;

    ~ComporExplosionMolotov() override { DestruyeBase(); }
    // The two global parameters (0 when absent).
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Kind 119, the perception bit and the fire's pictures at the owner's place.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    // 38: the toucher is hurt while the burning ticks last.
    void RecibeEvento(int32_t codigo, void* parametro) override;

    int32_t ticksFuego = 0;  // "TICKS_EXPLOSION_MOLOTOV_VOLUMEN"
    int32_t ticksAnimacion = 0;  // "TICKS_EXPLOSION_MOLOTOV_ANIMACION"

protected:
    void LimpiaCampos() override { ticksFuego = ticksAnimacion = 0; }
    // Both counts; a negative count fails the load.
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO; }
    bool PublicaAlEnlazar() const override { return true; }
};

class ComporExplosionGas : public ComporConGrabacion {
public:
    static constexpr int32_t TIPO = 110;
    static constexpr int32_t RETARDO = 12;
    static constexpr int32_t EVENTO_GASEADO = 257;
    // The "HUMO_GAS" effect's start: puffs, darkness, the divisor of the puffs and its duration.
    static constexpr int32_t BOCANADAS_HUMO = 30, OSCURO_HUMO = 0, DIVISOR_HUMO = 25, DURACION_HUMO = 25;

    ~ComporExplosionGas() override { DestruyeBase(); }
    // "TICKS_EXPLOSION_GAS" (0 when absent) and the delay.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Kind 110, the weapon bit, and the gas effect at the owner's place.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void Actualiza() override;
    // 38: the toucher is gassed once the delay is over, while the gas ticks last.
    void RecibeEvento(int32_t codigo, void* parametro) override;

    int32_t ticksGas = 0;  // "TICKS_EXPLOSION_GAS"
    int32_t retardo = RETARDO;

protected:
    void LimpiaCampos() override { ticksGas = retardo = 0; }
    // Both counts; a negative count, or a delay above 12, fails the load.
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO; }
    bool PublicaAlEnlazar() const override { return true; }
};

// The data block of a fire (or, with `gas`, of a gas cloud) named `token` at the point of the
// named scene, built in the store.
const NodoDatos* NodoExplosionLanzable(ReservaNodosTexto& reserva, bool gas, const char* token, const Vector3D& punto,
                                       const char* escenario);
// A fire or a gas cloud at the point of the world's scene `escenario`, taken into the world and
// its lists (execution and collision; the fire also visible). Null, with a message, when the
// scene is not one of the world's or the entity cannot be made.
Bicho* CreaExplosionMolotov(const Vector3D& punto, int32_t escenario);
Bicho* CreaExplosionGas(const Vector3D& punto, int32_t escenario);
