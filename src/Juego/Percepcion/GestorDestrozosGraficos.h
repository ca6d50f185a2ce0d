// The world's table of graphic destructions ("DESTROZOS_GRAFICOS"): steps named by a
// four-character code, each switching named background blocks of one scenario on and off so that
// its picture shows a ruin. A step is applied at most once (an explosion detector, a destruction
// script or a bomb asks for it by its code) and leaves the table; the steps not yet applied travel
// in a saved game.
#pragma once

#include <cstdint>

#include "Juego/Percepcion/DestrozoGrafico.h"
#include "Juego/Comun/TablaPasosDestrozo.h"
#include "base/CLista.h"

class FlujoGrabaCarga;
class ListaEscenarios;
class NodoDatos;

class GestorDestrozosGraficos : public TablaPasosDestrozo<GestorDestrozosGraficos, DestrozoGrafico> {
public:
    // Releases what was read before; every child whose "FLI", cut to four characters, has four
    // becomes a step of the scenario named by "ESCENARIO" (case ignored; -1 when there is none),
    // with its lists "LISTA_BLOQUES_ACTIVABLES" and "LISTA_BLOQUES_DESACTIVABLES". Loaded; 0.
    int32_t Lee(const NodoDatos* seccion, const ListaEscenarios* escenarios);
    // The first step of that code switches its blocks on, then off, in list order, in its scenario
    // (a step whose scenario does not exist switches nothing) and leaves the table. Nothing when no
    // step has the code.
    void Aplica(uint32_t codigo, ListaEscenarios* escenarios);

    // A saved step: code, scenario, its two lists; a scenario index below -1 fails its load.
    static constexpr uint64_t TAM_MINIMO_PASO = 16;
    static int32_t GrabaCargaPaso(int32_t direccion, DestrozoGrafico& paso, FlujoGrabaCarga* flujo);
};