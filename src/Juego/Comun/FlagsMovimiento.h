// A set of requirements on polygon flags that decides which floor polygons a mover may enter:
// each named bit is required (the polygon must have it), forbidden (must not) or free. A value
// record, copied freely; the route requests and the passability rules take one.
#pragma once

#include <cstdint>

enum ModoRequisito : int32_t {
    REQUISITO_OBLIGATORIO = 0,
    REQUISITO_PROHIBIDO = 1,
    REQUISITO_LIBRE = 2,
};

class FlagsMovimiento {
public:
    // Names the bits required (mode 0), forbidden (1) or free (2); any other mode changes nothing.
    void Activa(uint32_t bits, int32_t modo);
    // The mode of the bits: free when none is constrained, required when one is required, else
    // forbidden. A bit never named is free.
    int32_t GetModo(uint32_t bits) const;
    // Whether a bit has been named (in any mode).
    bool IsNombrado(uint32_t bits) const { return (palabras[0] & bits) != 0; }

    // A walk over the named bits, lowest first; nothing to walk when no change was made.
    void EmpiezaRecorrido();
    uint32_t GetBitActual() const { return mascaraActual; }
    int32_t GetModoActual() const { return GetModo(mascaraActual); }
    void Avanza();
    bool IsFinRecorrido() const { return mascaraActual == 0; }
    void TerminaRecorrido();

    // Word 0: every bit named; 1: the required bits; 2: the constrained bits (required or
    // forbidden); 3: the number of changes made.
    uint32_t palabras[4] = {};
    // The walk: the current bit's index, the steps taken, its mask, and whether a walk is on.
    int32_t bitActual = 0;
    int32_t pasos = 0;
    uint32_t mascaraActual = 0;
    uint8_t recorriendo = 0;

private:
    void BuscaDesde(int32_t indice);
};
