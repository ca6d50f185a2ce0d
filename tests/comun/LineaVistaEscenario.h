// The world's sight-line test belongs to the perception part, which is not built yet: until it is,
// the game answers that no line of sight is free, and no aimed shot is ever allowed. Tests that need
// a shot to land on the demo install this stand-in for the lifetime of the object: the line is free
// when the scene geometry of the start point lets it through (walls, floors and occluders stop it;
// other characters and special volumes are not considered). Everything else is the game's own
// watcher services; the previous services come back on destruction.
#pragma once

#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/CarasMotor.h"

namespace prueba {

class LineaVistaEscenario : public ServiciosVigiladorJuego {
public:
    LineaVistaEscenario() : anteriores(&GetServiciosVigilador()) { PonServiciosVigilador(this); }
    ~LineaVistaEscenario() override { PonServiciosVigilador(anteriores); }
    LineaVistaEscenario(const LineaVistaEscenario&) = delete;
    LineaVistaEscenario& operator=(const LineaVistaEscenario&) = delete;

    bool IsLineaLibre(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, Bicho*, Bicho*) override
    {
        ++consultas;
        return poligono != nullptr && poligono->geometria != nullptr &&
               poligono->geometria->IsLineaVisionLibre(desde, hasta);
    }

    int32_t consultas = 0;

private:
    ServiciosVigilador* anteriores;
};

}  // namespace prueba
