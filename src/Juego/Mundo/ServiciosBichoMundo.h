// The bicho face's world operations answered from the running world (`g_Mundo`): the scene of a
// name, the name of the scene holding a polygon, the floor under and over a point, the height of a polygon and the bichos a bicho
// contains. The parts of the game built later derive their face from this one.
#pragma once

#include "Juego/Bichos/ServiciosBicho.h"

class ServiciosBichoMundo : public ServiciosBicho {
public:
    int32_t GetNumEscenario(const char* nombre) override;
    bool HayGeometria(int32_t escenario) override;
    const char* GetNombreEscenarioDePoligono(const PoligonoMapa* poligono) override;
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto) override;
    PoligonoMapa* GetPoligonoEncima(int32_t escenario, const Vector3D& punto) override;
    float GetAlturaEn(const PoligonoMapa* poligono, float x, float y, float z) override;
    int32_t LeeBichos(const NodoDatos* nodo, Bicho* portador) override;
};
