// A world for item saves: real bichos looked up by their given names.
#pragma once

#include <map>
#include <string>

#include "../../Mundo/MundoOrdenesFalso.h"
#include "Juego/Bichos/Bicho.h"

class MundoObjetosFalso : public MundoOrdenesFalso {
public:
    void Nombra(Bicho* b, const std::string& nombre) { nombres[b] = nombre; }
    const char* NombreBicho(const Bicho* b) override
    {
        auto it = nombres.find(b);
        return it != nombres.end() ? it->second.c_str() : "";
    }
    Bicho* BuscaBicho(const char* n) override
    {
        for (auto& [b, nombre] : nombres) {
            if (nombre == n) return const_cast<Bicho*>(b);
        }
        return nullptr;
    }

private:
    std::map<const Bicho*, std::string> nombres;
};
