// What the world asks of the mission beside it: its viewers (shown scenarios, the pick under the
// mouse), the drawn frame count, the highlight bits, and the input recorder's trace.
#pragma once

#include "Juego/Mision/Mision.h"

class Mision::ServiciosMundoMision : public ::ServiciosMundo {
public:
    explicit ServiciosMundoMision(Mision& mision) : mision(mision) {}

    bool HayVisores() override;
    Bicho* GetBichoPuntoRaton() override;
    void QuitaBichoPuntoRaton() override;
    void ReiniciaCamaraBajoRaton() override;
    void GetVisoresMostrados(std::vector<const VisorVista*>& visores) override;
    void GetVisoresEscenario(std::vector<VisorEscenario>& visores) override;
    int32_t GetTickPintado() override { return mision.Pintadas; }
    uint32_t GetBitsResaltado() override { return mision.PeticionesMision; }
    bool IsGrabandoOReproduciendo() override;
    void EscribeTraza(const char* linea) override;

private:
    Mision& mision;
};
