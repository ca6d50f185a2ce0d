#pragma once
// A save hook for the world's registry tests: real bichos found by name, and the polygons of one
// scene found by their index. Every other kind of reference saves as none and loads as null.
#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "Juego/Comun/GrabaCargaMundo.h"

class MundoGrabaCargaBichos : public MundoGrabaCargaVacio {
public:
    MundoGrabaCargaBichos(std::vector<Bicho*> b, GeometriaEscenario* g) : bichos(std::move(b)), escena(g)
    {
        PonMundoGrabaCarga(this);
    }
    ~MundoGrabaCargaBichos() override { PonMundoGrabaCarga(nullptr); }

    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos)
            if (std::strcmp(b->GetNombre(), n) == 0) return b;
        return nullptr;
    }
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& indiceEscena) override
    {
        poligono = p->indice;
        indiceEscena = p->geometria == escena ? 0 : -1;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t indiceEscena, int32_t poligono) override
    {
        if (indiceEscena != 0 || !escena || poligono < 0 || uint32_t(poligono) >= escena->GetNumPoligonosTotal())
            return nullptr;
        return escena->GetPoligonoPorIndice(poligono);
    }

private:
    std::vector<Bicho*> bichos;
    GeometriaEscenario* escena;
};
