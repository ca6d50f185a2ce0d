// Gagging (action 72): the character walks up to a knocked-out enemy, faces it and gags it. A
// victim that wakes up meanwhile is not gagged; an interrupted gag delivers nothing.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUAmordazar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 72;

    enum EstadoAmordazar : int32_t {
        AMORDAZAR_INACTIVA = 0,
        AMORDAZAR_ACERCANDOSE = 1,
        AMORDAZAR_ENCARANDO = 2,
        AMORDAZAR_AMORDAZANDO = 3,
    };

    static constexpr int32_t EVENTO_AMORDAZADO = 147;
    static constexpr int32_t MANEJO_AMORDAZAR = 2;
    static constexpr int32_t CAPACIDAD_AMORDAZAR = 370;
    static constexpr int32_t CAPACIDAD_ORDEN_EN_CURSO = 317;

    ~AUAmordazar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);

    uint8_t ordenIniciada = 0;
};
