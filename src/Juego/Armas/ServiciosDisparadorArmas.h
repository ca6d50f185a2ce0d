// The shooter's firing timer: a `TemporizadorDisparo` made, bound, stepped and saved for it. The
// shot objects' firing forms and the aim-cone threshold are still the empty face's.
#pragma once

#include "Juego/Motores/CarasMotor.h"

class ServiciosDisparadorArmas : public ServiciosDisparadorJuego {
public:
    TemporizadorDisparo* CreaTemporizador() override;
    void DestruyeTemporizador(TemporizadorDisparo* t) override;
    void VinculaTemporizador(TemporizadorDisparo* t, Bicho* dueno) override;
    void LimpiaTemporizador(TemporizadorDisparo* t) override;
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma) override;
    int32_t GetFase(TemporizadorDisparo* t) override;
    int32_t GetEnfriamiento(TemporizadorDisparo* t) override;
    void PasoTemporizador(TemporizadorDisparo* t) override;
    int32_t GetModoRafaga(TemporizadorDisparo* t) override;
    void SetModoRafaga(TemporizadorDisparo* t, int32_t modo) override;
    int32_t SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion, FlujoGrabaCarga* flujo) override;
};
