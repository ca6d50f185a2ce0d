// Squad characters that enemies do not recognise for as long as a test needs: their
// enemy-recognition marking (on the character and its dummy) is cleared, and put back by Muestra
// (or at the end of the object's life) on those that had it. A test that watches one character
// before a soldier's eyes hides the rest of the squad standing in the soldier's view.
#pragma once

#include <initializer_list>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace prueba {

class EscuadraOculta {
public:
    EscuadraOculta() = default;
    EscuadraOculta(const EscuadraOculta&) = delete;
    EscuadraOculta& operator=(const EscuadraOculta&) = delete;
    ~EscuadraOculta() { Muestra(); }

    void Oculta(Mundo& mundo, std::initializer_list<const char*> nombres)
    {
        for (const char* nombre : nombres) {
            Bicho* b = mundo.BuscaBicho(nombre);
            auto* compor = b != nullptr ? dynamic_cast<ComporUsuario*>(b->GetCompor()) : nullptr;
            if (compor == nullptr || !b->IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE)) continue;
            compor->PonReconocible(false);
            ocultos.push_back(compor);
        }
    }
    void Muestra()
    {
        for (ComporUsuario* compor : ocultos) compor->PonReconocible(true);
        ocultos.clear();
    }

private:
    std::vector<ComporUsuario*> ocultos;
};

}  // namespace prueba
