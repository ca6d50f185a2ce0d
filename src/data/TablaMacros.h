// The macros loaded while parsing: each macro file is read once per table.
#pragma once

#include "data/Macro.h"

#include <memory>
#include <vector>

class TablaMacros {
public:
    void Inicializa();
    void Vacia() { macros.clear(); }
    // The macro of that name (without regard to case), loaded and kept when not yet here;
    // null when it cannot be loaded.
    Macro* Busca(const char* nombre);
    // Adds a macro made in memory (tests and tools); replaces nothing already there.
    void Anade(std::unique_ptr<Macro> macro) { macros.push_back(std::move(macro)); }
    bool IsInicializada() const { return inicializada; }

private:
    bool inicializada = false;
    std::vector<std::unique_ptr<Macro>> macros;
};
