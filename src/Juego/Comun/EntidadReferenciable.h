// The root of the world's entities (`Bicho` and `Ente`): a name of at most 31 characters and the
// ring of tracked references (`EnlaceLista`) pointing at the entity, every one of which reads null
// once the entity is destroyed. Entities receive events through `RecibeEvento`, which each kind of
// entity supplies.
#pragma once

#include <cstdint>

#include "base/EnlaceLista.h"

constexpr int32_t TAM_NOMBRE_ENTIDAD = 32;

class EntidadReferenciable : public Referenciable {
public:
    // Empty name, empty reference ring.
    EntidadReferenciable() = default;
    // The base destructor unlinks every reference to the entity.
    ~EntidadReferenciable() override = default;

    // An event (code 0 to 347) with its parameter.
    virtual void RecibeEvento(int32_t codigo, void* parametro) = 0;

    const char* GetNombre() const { return nombre; }
    // Copies at most 31 characters of the text (null gives the empty name).
    void SetNombre(const char* texto);

    // 31 characters and the terminating zero.
    char nombre[TAM_NOMBRE_ENTIDAD] = {};
};
