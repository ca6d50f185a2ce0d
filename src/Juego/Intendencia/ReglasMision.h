// The mission logic's list of rules ("REGLAS", one rule per child, in file order). The rule list
// passes on to every rule, in list order, its start on the first tick, its evaluation on every
// tick, every fired mission event, every death, every object put into or taken out of a container
// and the linking after a saved game is read.
//
// While it does any of these, and while it reads or loads its rules, the mission logic that owns
// the list is the one its conditions and operations act on (`GetIntendenciaReglas`), so that rules
// read before the mission logic is loaded, or outside a world, find their tables.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/Regla.h"

class Bicho;
class FlujoGrabaCarga;
class Intendencia;
class NodoDatos;

// The mission logic whose rule list is at work, else the running one (null when none is
// loaded).
Intendencia* GetIntendenciaReglas();

class ReglasMision {
public:
    explicit ReglasMision(Intendencia* duena = nullptr) : intendencia(duena) {}

    // One rule per child, each read whatever the others' answers (a rule that cannot be read
    // whole stays in the list, inactive). 0.
    int32_t Lee(const NodoDatos* nodo);
    void Inicia();
    void Actualiza();
    void Termina();
    // A fired mission event, with parameter 0.
    void RecibeEvento(uint32_t codigo);
    void NotificaMuerte(Bicho* bicho);
    void NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor);
    void NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor);
    void Libera();
    // The loaded byte, the count, the presence word, then each rule's block.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumReglas() const { return int32_t(reglas.size()); }
    Regla* GetRegla(int32_t i) const { return i >= 0 && size_t(i) < reglas.size() ? reglas[size_t(i)].get() : nullptr; }

    uint8_t configurado = 0;

private:
    Intendencia* intendencia;
    std::vector<std::unique_ptr<Regla>> reglas;
};
