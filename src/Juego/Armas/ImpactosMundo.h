// The bullet impacts in the world: what the world's impact pass and its save ask of them. The
// shots' impacts reach the running world through the shots' face, which the part above fills.
#pragma once

#include "Juego/Comun/PasosTickMundo.h"

class OperacionesImpactoBalas : public OperacionesImpacto {
public:
    bool IsGolpeando(const ImpactoBase* impacto) override;
    void Avanza(ImpactoBase* impacto) override;
    bool IsTerminado(const ImpactoBase* impacto) override;
    void GetPosicion(const ImpactoBase* impacto, float posicion[3]) override;
    PoligonoMapa* GetPoligono(const ImpactoBase* impacto) override;
    float GetAltura(const ImpactoBase* impacto) override;
    float GetRadio(const ImpactoBase* impacto) override;
    bool Acepta(ImpactoBase* impacto, Bicho* bicho) override;
    void Golpea(ImpactoBase* impacto, Bicho* bicho) override;
    int32_t GetTipo(const ImpactoBase* impacto) override;
    ImpactoBase* CreaPorTipo(int32_t tipo) override;
    int32_t Serializa(ImpactoBase* impacto, int32_t direccion, FlujoGrabaCarga* flujo) override;
    Liberador GetLiberador() override;
};
