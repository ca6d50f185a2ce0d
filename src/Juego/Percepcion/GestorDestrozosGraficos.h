// The world's table of graphic destructions ("DESTROZOS_GRAFICOS"): steps named by a
// four-character code, each switching named background blocks of one scenario on and off so that
// its picture shows a ruin. A step is applied at most once (an explosion detector, a destruction
// script or a bomb asks for it by its code) and leaves the table; the steps not yet applied travel
// in a saved game.
#pragma once

#include <cstdint>

#include "Juego/Percepcion/DestrozoGrafico.h"
#include "base/CLista.h"

class FlujoGrabaCarga;
class ListaEscenarios;
class NodoDatos;

class GestorDestrozosGraficos {
public:
    GestorDestrozosGraficos() = default;
    ~GestorDestrozosGraficos() { Vacia(); }
    GestorDestrozosGraficos(const GestorDestrozosGraficos&) = delete;
    GestorDestrozosGraficos& operator=(const GestorDestrozosGraficos&) = delete;

    // Releases what was read before; every child whose "FLI", cut to four characters, has four
    // becomes a step of the scenario named by "ESCENARIO" (case ignored; -1 when there is none),
    // with its lists "LISTA_BLOQUES_ACTIVABLES" and "LISTA_BLOQUES_DESACTIVABLES". Loaded; 0.
    int32_t Lee(const NodoDatos* seccion, const ListaEscenarios* escenarios);
    // The first step of that code switches its blocks on, then off, in list order, in its scenario
    // (a step whose scenario does not exist switches nothing) and leaves the table. Nothing when no
    // step has the code.
    void Aplica(uint32_t codigo, ListaEscenarios* escenarios);

    // Frees every step (`Vacia` also the list's nodes, and clears the loaded mark).
    void Libera();
    void Vacia();

    // Saves (non-zero) or loads (0): the loaded byte, and when set the step count and each step
    // (code, scenario, its two lists). A load first empties the table; a count the bytes cannot
    // hold, a scenario index below -1 or a step that fails leaves it empty and not loaded: 1.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsCargado() const { return cargado != 0; }
    CLista<DestrozoGrafico*>& GetDestrozos() { return destrozos; }

private:
    int32_t Carga(FlujoGrabaCarga* flujo);

    uint8_t cargado = 0;
    CLista<DestrozoGrafico*> destrozos;
};
