// Using a radio set (action 60): the character walks to the radio's handling point, turns to it
// unless already facing it within 5 degrees, and uses it (event 46 with the character); the radio's
// own behaviour does the rest.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUUsarRadio : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 60;
    static constexpr int32_t EVENTO_USADA = 46;
    static constexpr int32_t MANEJO_RADIO = 2;
    static constexpr int32_t CAPACIDAD_RADIO = 87;
    static constexpr int32_t GRADOS_ENCARADO = 5;

    enum EstadoRadio : int32_t {
        RADIO_INACTIVA = 0,
        RADIO_ACERCANDOSE = 1,
        RADIO_ENCARANDO = 2,
        RADIO_FRENANDO = 3,
    };

    ~AUUsarRadio() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
};
