// What the viewers ask of the running world: the map's cables as they are drawn, and the world's
// automatic camera zones for the camera's zone follow, and the sight overlay. The mission's drawn
// frames and name come from the running mission; the rest of a viewer's environment (the cursor,
// the binocular lens, the interface's scenario display and the traces) belongs to other parts of
// the game and keeps its empty answers.
#pragma once

#include "EngineGrafico/Escena/MovimientoCamara.h"
#include "Juego/Vistas/V_Visor.h"

// The automatic camera zones of the scenarios of `g_Mundo`.
class ZonasCamaraMundo : public MundoMovimientoCamara {
public:
    int32_t GetIndiceGeometria(const PoligonoMapa* poligono) const override;
    int32_t GetNumGeometrias() const override;
    int32_t GetNumEscenarios() const override;
    // The first zone of the scenario's list that holds the polygon.
    bool BuscaZona(int32_t escenario, const PoligonoMapa* poligono, ZonaCamaraMovimiento* zona) const override;
};

class EntornoVisorMundo : public CaraEntornoVisor {
public:
    // The cables of `g_Mundo`, in list order: scenario, drawing kind, nodes and hooked bichos.
    int32_t GetNumCables() override;
    bool GetCable(int32_t i, CableVisor& cable) override;
    const MundoMovimientoCamara* GetZonasCamara() override;
    // The binocular and gun-sight overlay, drawing its lens through this environment.
    std::unique_ptr<CaraMiraVisor> CreaMira() override;
    // The viewer manager's environment knows whether input is recorded or played back.
    bool IsGrabandoOReproduciendo() override;

private:
    ZonasCamaraMundo zonas;
};
