// Dazzling (action 92): the character turns toward an enemy and dazzles it with the mirror it
// carries. Without a mirror the turn is all that happens.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUDeslumbrar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 92;

    enum EstadoDeslumbrar : int32_t { DESLUMBRAR_INACTIVA = 0, DESLUMBRAR_GIRANDO = 1 };

    static constexpr int32_t EVENTO_DESLUMBRADO = 250;
    static constexpr int32_t CAPACIDAD_ESPEJO = 56;

    ~AUDeslumbrar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // The turn and the animation are left as they are.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // No pending result is handed over.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void LimpiaCampos();
};
