// Throwing dog food (action 64): plain (order 226) or drugged (order 227) food leaves the
// backpack at the throw moment and lies at the target in the thrower's own scene, where its own
// behaviour takes over (event 129). Without the ordered food the order is refused and the action
// ends.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AULanzarCebo.h"

class AUComidaPerro : public AULanzarCebo {
public:
    static constexpr int32_t ID = 64;
    static constexpr int32_t TIPO_COMIDA = 59;
    static constexpr int32_t TIPO_COMIDA_NARCOTIZADA = 113;
    static constexpr int32_t CAPACIDAD_COMIDA = 34;
    static constexpr int32_t CAPACIDAD_COMIDA_NARCOTIZADA = 35;
    // Within 2 degrees of the heading the character throws without turning.
    static constexpr uint32_t ANGULO_SIN_GIRO = 23860929u;

    ~AUComidaPerro() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsNarcotizada() const { return narcotizada != 0; }
    Bicho* GetComida() const { return comida; }

protected:
    int32_t GetTipoCebo() const override { return narcotizada != 0 ? TIPO_COMIDA_NARCOTIZADA : TIPO_COMIDA; }
    void Lanza() override;
    void LimpiaCampos() override;

private:
    void Empieza(const Orden& orden);

    uint8_t narcotizada = 0;
    Bicho* comida = nullptr;  // the drugged food taken at the order
};
