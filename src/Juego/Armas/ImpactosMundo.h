// The bullet impacts in the world: what the world's impact pass and its save ask of them, and the
// shots' impacts, made by the shooter's starting side, handed to the world and armed.
#pragma once

#include "Juego/Armas/Disparo.h"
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

// The shots' bullet impacts: the class by the shooter's starting side, started with the graphic
// shown, refused (and deleted) when it cannot start or the world does not take it, then armed
// unless told otherwise. The world that takes them is the part above that installs the face.
class ServiciosDisparosImpactos : public ServiciosDisparos {
public:
    bool CreaImpacto(Bicho* tirador, bool desdeVentana, int32_t codigo, bool desarmado, const PosicionRecordada& punto,
                     bool conValor, int32_t valor) override;

protected:
    // Hands the impact to the running world, which deletes it through `libera`: false when refused.
    virtual bool AnadeImpacto(ImpactoBase* impacto, OperacionesImpacto::Liberador libera) = 0;
};
