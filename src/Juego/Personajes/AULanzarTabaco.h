// Throwing a cigarette (action 67, order 234): one cigarette of the carried cigarettes lands,
// hidden, in the scene of the target (from a window, the scene beyond it) and its own behaviour
// takes over (event 129); a pack of several keeps the rest. At a window the character leans out
// again after the throw. Without cigarettes the order is refused and nothing else changes.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AULanzarCebo.h"

class AULanzarTabaco : public AULanzarCebo {
public:
    static constexpr int32_t ID = 67;
    static constexpr int32_t TIPO_TABACO = 19;
    static constexpr int32_t CAPACIDAD_TABACO = 38;
    // The count of a cigarettes item, in its kind data.
    static constexpr int32_t PALABRA_CIGARROS = 1;
    // Within 5 degrees of the heading the character throws without turning.
    static constexpr uint32_t ANGULO_SIN_GIRO = 59652323u;

    ~AULanzarTabaco() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return estado != CEBO_LANZANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

protected:
    int32_t GetTipoCebo() const override { return TIPO_TABACO; }
    void Lanza() override;
    void AlTerminarAnimacion() override;
};
