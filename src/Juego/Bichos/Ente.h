// A named entity of the world: no body, no position, no parts; something scripts and behaviours
// refer to by name, which may run a per-tick logic of its own. The world reads entes from a
// mission's "ENTES" section, creating each by class name through `RegistroEnte`, ticks the active
// ones and saves them; tracked references to an ente read null once it is destroyed.
#pragma once

#include <cstdint>

#include "Juego/Comun/EntidadReferenciable.h"

class FlujoGrabaCarga;
class NodoDatos;

// Bit 0 of an ente's flags: the world ticks it.
constexpr int32_t ENTE_ACTIVO = 0x1;

class Ente : public EntidadReferenciable {
public:
    // Type 0, not initialised, extra value 0, flags 0.
    Ente() = default;
    Ente(const Ente&) = delete;
    Ente& operator=(const Ente&) = delete;
    // Clears initialised; the base unlinks every tracked reference.
    ~Ente() override;

    void RecibeEvento(int32_t codigo, void* parametro) override;
    // Releases, sets the active bit, then reads "TOKEN" (the name) and "TIPO" (the type, 0 when
    // absent) and sets initialised: 0. Without "TOKEN" the name becomes "DESCONOCIDO", the type is
    // left as it was and the answer is 1 (initialised stays clear).
    virtual int32_t Lee(const NodoDatos* nodo);
    // Clears initialised; answers its old value.
    virtual uint8_t Libera();
    // Every tick while active.
    virtual void Actualiza() {}
    // Once after the mission's world was read, and once after a saved game was loaded.
    virtual void PreparaEnMundo() {}
    // Saves (direccion non-zero) or loads (0): the initialised byte and, when set, the type,
    // flags, name and extra value between two "ENTE" markers. 0, or 1 when the stream fails.
    virtual int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    // The empty steps a derived save calls where the base would release its parts.
    void NadaA() {}
    void NadaB() {}

    bool IsInicializado() const { return inicializado != 0; }
    bool IsActivo() const { return (flags & ENTE_ACTIVO) != 0; }

    int32_t tipo = 0;
    uint8_t inicializado = 0;
    int16_t valorExtra = 0;
    int32_t flags = 0;
    // Kept by the world: bit 0 while the ente is in the world's list.
    uint8_t marcaMundo = 0;
};
