// Feeding fish (action 65, order 228 with the fish school): on the first step one portion of the
// carried fish food is used (event 166 to the food) and the school is told (event 162 with the
// character); food with no portion left is dropped, hidden and deleted. Without food or portions
// the order ends the action silently.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarComidaPeces : public AccionUsuario {
public:
    static constexpr int32_t ID = 65;
    static constexpr int32_t TIPO_COMIDA_PECES = 60;
    static constexpr int32_t CAPACIDAD_COMIDA_PECES = 36;
    static constexpr int32_t EVENTO_USA_RACION = 166;  // to the food: one portion used
    static constexpr int32_t EVENTO_COMIDA = 162;  // to the school: fed by the character
    static constexpr int32_t PALABRA_RACIONES = 0;

    enum EstadoComidaPeces : int32_t { PECES_QUIETO = 0, PECES_ECHANDO = 1 };

    ~AUUsarComidaPeces() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != PECES_QUIETO; }
    bool IsCancelable() override { return estado != PECES_ECHANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }

private:
    void Empieza(const Orden& orden);
    // The first carried fish food with a portion left; null when none.
    Bicho* ComidaConRaciones();
    void LimpiaCampos();

    int32_t estado = PECES_QUIETO;
    Bicho* objetivo = nullptr;  // the fish school
};
