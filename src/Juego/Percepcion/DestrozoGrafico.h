// One entry of the world's table of graphic destructions: the blocks of one scenario's graphics
// to activate and to deactivate when the destruction of the entry's four-character key takes
// place. The table owns its entries; each entry owns its names (32-byte buffers, at most 31
// characters and a terminating zero).
#pragma once

#include <cstdint>

#include "base/CLista.h"

class FlujoGrabaCarga;

constexpr uint32_t TAM_NOMBRE_BLOQUE = 32;

class DestrozoGrafico {
public:
    DestrozoGrafico() = default;
    ~DestrozoGrafico() { VaciaListas(); }
    DestrozoGrafico(const DestrozoGrafico&) = delete;
    DestrozoGrafico& operator=(const DestrozoGrafico&) = delete;

    // Both lists emptied, their names freed; the key and the scenario stay.
    void VaciaListas();
    // Appends a copy of the name (cut to 31 characters) to a list; false when the list refuses it
    // (an iteration is open, or no node can be had), and the name is not kept.
    bool AnadeActivable(const char* nombre) { return Anade(bloquesActivables, nombre); }
    bool AnadeDesactivable(const char* nombre) { return Anade(bloquesDesactivables, nombre); }

    // The two lists of the entry's save (the table transfers the key and the scenario before):
    // each a count and the names, first to last. A load empties the lists first; a count below 1
    // is no names. 0, or 1 from the first count or name that fails (a short read, or a count the
    // bytes left cannot hold): nothing more is transferred and the second list stays empty.
    int32_t GrabaCargaListas(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<char*>& GetBloquesActivables() { return bloquesActivables; }
    CLista<char*>& GetBloquesDesactivables() { return bloquesDesactivables; }

    uint32_t fli = 0;  // the key: four characters, the first in the most significant byte
    int32_t numEscenario = -1;  // the scenario's index in the world's list; -1 none

private:
    static bool Anade(CLista<char*>& lista, const char* nombre);
    static void Vacia(CLista<char*>& lista);
    static int32_t GrabaCargaLista(int32_t direccion, CLista<char*>& lista, FlujoGrabaCarga* flujo);

    CLista<char*> bloquesActivables;
    CLista<char*> bloquesDesactivables;
};
