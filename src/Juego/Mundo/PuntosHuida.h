// The escape points of a mission: named positions of the bank inside the map where fleeing
// soldiers go ("GESTOR_PUNTOS_HUIDA_DENTRO_DEL_MAPA"), and plain points where a soldier pretends
// to flee ("PUNTOS_HUIDA_DISIMULO").
#pragma once

#include <cstdint>

#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"

class FlujoGrabaCarga;
class Mundo;
class NodoDatos;

class GestorPuntosHuida {
public:
    GestorPuntosHuida() = default;
    ~GestorPuntosHuida() { Libera(); }
    GestorPuntosHuida(const GestorPuntosHuida&) = delete;
    GestorPuntosHuida& operator=(const GestorPuntosHuida&) = delete;

    // Stores the names of the child "POSICIONES": 0, or 1 without the node or the child, or when
    // a name cannot be stored.
    int32_t Lee(const NodoDatos* nodo);
    // Turns the names into the bank's positions (names not in the bank are dropped), then frees
    // the names.
    void Resuelve(BancoPosiciones& banco);
    Posicion* BuscaPosicion(const char* nombre);
    CLista<Posicion*>& GetResueltos() { return resueltos; }
    void VaciaResueltos() { resueltos.Vacia(); }
    void Libera();
    // Saves (non-zero) or loads (0) the loaded byte and, when set, the resolved positions by
    // their names; on load each name is looked up in the bank (one that is not there is left
    // out). Nothing is emptied before a load; a failed load empties the resolved list and clears
    // the byte, a failed save leaves everything as it was. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, BancoPosiciones* banco);

    uint8_t cargado = 0;

private:
    void LiberaNombres();

    CLista<char*> nombres;
    CLista<Posicion*> resueltos;  // owned by the bank
};

struct PuntoHuida {
    PosMundo posicion;
};

class PuntosHuidaDisimulo {
public:
    PuntosHuidaDisimulo() = default;
    ~PuntosHuidaDisimulo() { Libera(); }
    PuntosHuidaDisimulo(const PuntosHuidaDisimulo&) = delete;
    PuntosHuidaDisimulo& operator=(const PuntosHuidaDisimulo&) = delete;

    // Every child's "XYZ", on the floor under it in the scenario "ESC" names (no polygon without
    // one, or for an unknown scenario): 0, or 1 without a node.
    int32_t Lee(const NodoDatos* nodo);
    void Libera();
    CLista<PuntoHuida*>& GetPuntos() { return puntos; }

    uint8_t cargado = 0;

private:
    CLista<PuntoHuida*> puntos;
};

// The floor under a point of the named scenario of the running world; null when there is none.
PoligonoMapa* PoligonoBajoPuntoEscenario(const char* escenario, const float xyz[3]);
