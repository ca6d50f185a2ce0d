// The demo mission for the river patrol's suites, loaded once for a suite: while a test runs the
// squad's characters carry no creature categories, so that no patrol soldier takes one of them
// for anything and the patrol goes about only what the test makes happen.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemoCompartida.h"

namespace prueba {

class EscenaPatrullaDemo : public EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        for (const char* nombre : {"COMANDO", "ESPIA", "RATERO", "BRUNDO"})
            if (Bicho* b = M().BuscaBicho(nombre)) {
                ocultos.push_back({b, b->GetEstado(PALABRA_CRIATURA), b->GetEstado(PALABRA_CRIATURA_2)});
                b->SetEstado(PALABRA_CRIATURA, 0);
                b->SetEstado(PALABRA_CRIATURA_2, 0);
            }
    }
    void TearDown() override
    {
        for (const Oculto& o : ocultos) {
            o.bicho->SetEstado(PALABRA_CRIATURA, o.categorias);
            o.bicho->SetEstado(PALABRA_CRIATURA_2, o.categorias2);
        }
        ocultos.clear();
    }
    Mundo& M() { return s_escena->GetMundo(); }

private:
    struct Oculto {
        Bicho* bicho;
        uint32_t categorias, categorias2;
    };
    std::vector<Oculto> ocultos;
};

}  // namespace prueba
