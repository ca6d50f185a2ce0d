// The particle hoses of a map ("PARTICULAS"): groups placed in a scenario, each hose of a group
// emitting an effect in its own direction (a river's spray, a boat's wake). Read from the world
// section when a map or a saved game is loaded (never saved); the reading stops at the first
// element that fails, keeps the groups read before it and leaves the list not valid, and a list
// that is not valid is not ticked.
//
//   PARTICULAS { { ESC "RIO" POSVOL ( x y z ) ANGVOL 90 MANGUERAS { { POS ( x y z ) TIPO "..."
//                ANGREL 0 VEL 1.0 } ... } } ... }
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class EmisorEfectos;
class ListaEscenarios;
class NodoDatos;

class ListaEmisoresParticulas {
public:
    ListaEmisoresParticulas();
    ~ListaEmisoresParticulas();
    ListaEmisoresParticulas(const ListaEmisoresParticulas&) = delete;
    ListaEmisoresParticulas& operator=(const ListaEmisoresParticulas&) = delete;

    // Releases any groups, then one per element of the node (null: none), scenarios found by name
    // in `escenarios`. 0.
    int32_t Lee(const NodoDatos* nodo, const ListaEscenarios* escenarios);
    // One element into the group at `indice`: 0, or 1 when it fails.
    int32_t LeeGrupo(const NodoDatos* elemento, int32_t indice, const ListaEscenarios* escenarios);
    // When valid: every group's tick, in order.
    void Actualiza();
    void Libera();

    bool IsValida() const { return valida; }
    int32_t GetNumEmisores() const { return int32_t(emisores.size()); }
    EmisorEfectos* GetEmisor(int32_t i) const;

private:
    bool valida = false;
    std::vector<std::unique_ptr<EmisorEfectos>> emisores;
};
