// A member of a script group named in the mission: a bicho (kind 0) or an ente of the world (kind
// 1), found by name when asked to resolve. It is also what a script value of the member kind
// holds. An ente has no body: its position is the origin, it has no floor and no scenario.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/BloquesScript.h"

class Bicho;
class EntidadReferenciable;
class Ente;
class FlujoGrabaCarga;
class PosicionNombrada;

class MiembroScript {
public:
    static constexpr int32_t SIN_RESOLVER = -1, TIPO_BICHO = 0, TIPO_ENTE = 1;

    // Bicho state bits the member tests: dead or out of action in the entity word, and the two
    // further bits that keep a bicho from acting; the creature word's out-of-combat bit.
    static constexpr uint32_t MUERTO_O_ABATIDO = 0x21, NO_OPERATIVO = 0x21 | 0x20000 | 0x40000;
    static constexpr uint32_t FLAG_ESPECIAL = 0x8000000;

    // Copies at most 31 characters of the name; the reference is left unresolved.
    void SetNombre(const char* texto);
    const char* GetNombre() const { return nombre; }
    // Clears everything: no name, unresolved.
    void Limpia();
    // Holds the bicho (kind 0) or the ente (kind 1) and takes its name.
    void SetBicho(Bicho* b);
    void SetEnte(Ente* e);

    // 0 when found. Unresolved: a bicho of the name, else an ente (kind set by what was found).
    // Resolved: the name is looked up again in its kind only. An empty name, a name found nowhere
    // or any other kind fails (the kind is kept, the pointers are cleared).
    int32_t Resuelve();
    // The name of the bicho or ente held.
    void CopiaNombre();
    // The bicho or ente held, by kind; null when unresolved.
    EntidadReferenciable* GetEntidad() const;
    bool IsEntidad(const EntidadReferenciable* e) const;
    Bicho* GetBicho() const { return tipo == TIPO_BICHO ? bicho : nullptr; }
    Ente* GetEnte() const { return tipo == TIPO_ENTE ? ente : nullptr; }
    int32_t GetTipo() const { return tipo; }
    bool IsResuelto() const { return GetEntidad() != nullptr; }

    bool IsMuerto() const;
    bool IsOperativo() const;
    bool IsFlagEspecial() const;
    // The bicho's place and floor; the origin with no floor otherwise.
    PosMundo GetPos() const;
    PoligonoMapa* GetSector() const;
    // The bicho's scenario index; 0 otherwise.
    int32_t GetNumEscenario() const;
    PosicionNombrada* GetPosPredefReservada() const;
    // The bicho's heading; 0 for anything else.
    uint32_t GetAngulo() const;
    // Whether the bicho stands in the mission map zone of that row; false for an ente.
    bool IsEnZonaMapa(int32_t zona) const;

    // The name (32 bytes) and the kind; a load leaves the reference unresolved. 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    bool operator==(const MiembroScript& otro) const;

private:
    Bicho* bicho = nullptr;
    Ente* ente = nullptr;
    char nombre[TAM_NOMBRE_SCRIPT] = {};
    int32_t tipo = SIN_RESOLVER;
};
