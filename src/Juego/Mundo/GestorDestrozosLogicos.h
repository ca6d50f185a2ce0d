// The world's table of logical destructions ("DESTROZOS_LOGICOS"): steps named by a
// four-character code that change the map with a ruin. A step strikes whoever stands in its
// scenarios, on its floors or on its facades, uses one of its windows or climbs one of its
// ladders; opens the doors and windows of its scenarios, deletes their ladders and hooks and takes
// them all out of the highlight lists; stops its scenarios' automatic transfers, its facades
// offering climbing and its floors being walkable, and releases the hold of its doors. A step is
// applied at most once (by an explosion detector or a destruction script) and leaves the table;
// the steps not yet applied travel in a saved game. The picture of the ruin is the graphic table's.
//
// It changes the world's own lists, so it lives with the world.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Comun/TablaPasosDestrozo.h"
#include "base/CLista.h"

class Bicho;
class DescripcionFachada;
class FlujoGrabaCarga;
class Mundo;
class NodoDatos;
class PoligonoMapa;

struct DestrozoLogico {
    uint32_t codigo = 0;
    bool conEscenarios = false;  // whether "LISTA_ESCENARIOS" was given
    std::vector<int32_t> escenarios;  // -1 for an unknown name
    std::vector<PoligonoMapa*> sectores;
    std::vector<DescripcionFachada*> fachadas;
    std::vector<Bicho*> puertas;
};

// The impact a creature struck by a logical destruction receives with event 5.
constexpr int32_t IMPACTO_DESTROZO = 10;
constexpr int32_t CLASE_IMPACTO_DESTROZO = 3;

class GestorDestrozosLogicos : public TablaPasosDestrozo<GestorDestrozosLogicos, DestrozoLogico> {
public:
    // Releases what was read before and reads every child as a step: "FLI" (cut to four
    // characters; fewer drop the step), "LISTA_ESCENARIOS" (names), "LISTA_SECTORES" (nodes of
    // "XYZ" and "ESC": the floor under the point), "LISTA_FACHADAS" (facade ids) and
    // "LISTA_PUERTAS_ACTIVABLES" (bicho names), and "ZONA_SECTORES" with "ESCENARIO_ZONA_SECTORES"
    // (every floor of that scenario's zone). Names, points and ids not found are skipped. Loaded;
    // 0.
    int32_t Lee(const NodoDatos* seccion, Mundo& mundo);
    // Applies and removes the first step of that code; nothing when there is none.
    void Aplica(uint32_t codigo, Mundo& mundo);
    // A bicho the world deletes leaves every step, so that no step points at it.
    void OlvidaBicho(const Bicho* bicho);

    // A saved step: code, scenarios, floors, facades by index, doors by name; a floor, facade or
    // door that cannot be resolved fails its load.
    static constexpr uint64_t TAM_MINIMO_PASO = 24;
    static int32_t GrabaCargaPaso(int32_t direccion, DestrozoLogico& paso, FlujoGrabaCarga* flujo);
};