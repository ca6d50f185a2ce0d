// Defusing a sea mine (action 52): a diver swims to an intact underwater mine, turns to it and
// plays the defusing animation. Whenever the action ends after that animation has started, the
// mine is defused. The action never speaks and leaves no order result.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUDesactivarMinaMarina : public AccionUsuario {
public:
    static constexpr int32_t ID = 52;

    enum EstadoMinaMarina : int32_t {
        MINA_MARINA_QUIETO = 0,
        MINA_MARINA_ANDANDO = 1,
        MINA_MARINA_GIRANDO = 2,
        MINA_MARINA_DESACTIVANDO = 3,
    };

    static constexpr int32_t EVENTO_DESACTIVADA = 125;
    static constexpr int32_t EVENTO_DESACTIVANDO = 126;
    static constexpr int32_t EVENTO_YA_NO_DESACTIVANDO = 127;
    // Set in the status record while the character dives.
    static constexpr int32_t CAPACIDAD_BUCEANDO = 81;

    ~AUDesactivarMinaMarina() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != MINA_MARINA_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const { return objeto; }

private:
    void Empieza(const Orden& orden);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = MINA_MARINA_QUIETO;
    Bicho* objeto = nullptr;
    uint8_t avisado = 0;
};
