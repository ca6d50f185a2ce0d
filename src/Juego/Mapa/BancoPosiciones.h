// The mission's bank of named positions ("BANCOPOSICIONES"): guard posts and places that scripts,
// soldiers and the mission logic name. The bank owns its positions, in reading order, and names
// the unnamed ones after the last named one before them.
//
// A position is read and used by the part of the game that builds named positions; the bank sees
// only the face below, and makes positions through the function that part hands over
// (`PonCreaPosicion`). While none is given, a bank with entries cannot be read (1).
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"

class FlujoGrabaCarga;
class NodoDatos;

constexpr int32_t TAM_NOMBRE_POSICION = 32;

class Posicion {
public:
    virtual ~Posicion() = default;
    // Reads the position from a bank entry: 0, or the first error.
    virtual int32_t Lee(const NodoDatos* nodo) = 0;
    // After the mission is loaded: the bicho names it holds are looked up.
    virtual void ResuelveReferencias() {}
    // A position that follows a window bicho takes its current place.
    virtual void ActualizaPosicion() {}
    // Saves (non-zero) or loads (0) the position's record: 0, or 1 when it cannot (a position
    // that keeps no record of its own cannot be saved).
    virtual int32_t GrabaCarga(int32_t, FlujoGrabaCarga*) { return 1; }

    uint8_t nombrada = 0;
    char nombre[TAM_NOMBRE_POSICION] = {};
    PosMundo posicion;
};

using CreaPosicion = Posicion* (*)();
void PonCreaPosicion(CreaPosicion funcion);

class BancoPosiciones {
public:
    BancoPosiciones() = default;
    ~BancoPosiciones() { Libera(); }
    BancoPosiciones(const BancoPosiciones&) = delete;
    BancoPosiciones& operator=(const BancoPosiciones&) = delete;

    // Replaces the bank by the node's children (none for a null node): 0, or 1 when a position
    // could not be made or read (what was read stays, the bank is not marked loaded).
    int32_t Lee(const NodoDatos* nodo);
    // The first position with that name, letter case ignored; null when none.
    Posicion* BuscaPosicion(const char* nombre);
    void ResuelveReferencias();
    void ActualizaPosiciones();
    void Libera();
    // Saves (non-zero) or loads (0) the bank: its loaded byte, then, when set, the count and every
    // position's record. A load starts from an empty bank and makes its positions as `Lee` does;
    // a failed load leaves it empty and not loaded, a failed save leaves it as it was. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsCargado() const { return cargado != 0; }
    CLista<Posicion*>& GetPosiciones() { return posiciones; }

private:
    // Names the unnamed positions "%s_%2d" after the last named one before them.
    void NombraPosiciones();

    uint8_t cargado = 0;
    CLista<Posicion*> posiciones;
};
