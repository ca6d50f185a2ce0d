// The order queue of one squad character: while the character's backpack panel records, the
// orders the player gives are appended here instead of being sent; once the player plays the
// queue back, the interface's tick sends them to the world one at a time, each when the character
// has finished what it was doing.
//
// The interface object makes one queue per backpack panel from the panel's "TOKEN" (`Vincula`),
// ticks every queue outside the console mode (`Actualiza`), saves them and frees them. A name that
// is no roster character leaves the queue bound with identity 0 and no character: it never sends.
//
// Appending: a new order replaces the order queued last when `IsOrdenSustituible` (last, new)
// holds (the same kind of order repeated); otherwise it goes at the end.
//
// Saved form: bound (1 byte), and when it is set: the name (32 bytes), the identity (4), the
// character (by name), running (1), the number of queued orders (4), then every order oldest first
// in its own save form (`GrabaCargaOrden`: its type, then its block). Loading rebuilds the queue
// with the appending rule. A load fails, leaving an empty unbound queue, at an identity outside
// 0-11, a count the bytes left cannot hold, an order type outside 0-347 or any field that fails.
#pragma once

#include <cstdint>
#include <deque>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Ordenes/Orden.h"
#include "base/EnlaceLista.h"

class FlujoGrabaCarga;

class ColaOrdenesPersonaje {
public:
    static constexpr int32_t LARGO_NOMBRE = 32;
    // Fewer bytes than any saved order takes: its type and its run flag.
    static constexpr uint32_t BYTES_MINIMOS_ORDEN = 8;

    ColaOrdenesPersonaje() = default;
    ~ColaOrdenesPersonaje() { Libera(); }
    ColaOrdenesPersonaje(const ColaOrdenesPersonaje&) = delete;
    ColaOrdenesPersonaje& operator=(const ColaOrdenesPersonaje&) = delete;

    // Frees the queued orders, clears the record, takes up to 32 characters of the name, looks up
    // its identity and roster character, and marks the record bound; 0.
    int32_t Vincula(const char* token);
    // Clears name, identity, character and running; the queued orders stay.
    void Limpia();
    void VaciaOrdenes() { ordenes.clear(); }
    // Frees the queued orders and clears the bound flag.
    void Libera();

    void Activa() { enCurso = 1; }
    void Desactiva() { enCurso = 0; }
    bool IsEnCurso() const { return enCurso != 0; }

    // Appends a copy of the order (or replaces the last one with it, see above).
    void Encola(const Orden& orden);
    // Once a tick: while running, sends the oldest order when the character is free (alive, no
    // current action, not walking); clears running when the queue is empty and the character
    // idle.
    void Actualiza();
    // 1 saves, 0 loads; 0 or non-zero on failure (see above).
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsVinculada() const { return vinculada != 0; }
    const char* GetNombre() const { return nombre; }
    int32_t GetIdentidad() const { return identidad; }
    Bicho* GetBicho() const { return bicho.Get(); }
    const std::deque<Orden>& GetOrdenes() const { return ordenes; }

private:
    // Whether the character's user behaviour has a current action, and its movement state.
    static bool IsOcupado(Bicho* personaje);

    uint8_t vinculada = 0;
    char nombre[LARGO_NOMBRE + 1] = {};
    int32_t identidad = 0;
    Enlace<Bicho> bicho;
    std::deque<Orden> ordenes;
    uint8_t enCurso = 0;
};
