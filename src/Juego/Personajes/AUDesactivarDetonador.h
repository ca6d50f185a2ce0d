// Cutting a detonator (action 100): a character walks to an armed detonator, turns to it and cuts
// it with the defusing animation. A cut interrupted during the animation still counts.
#pragma once

#include <cstdint>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUDesactivarDetonador : public AccionUsuario {
public:
    static constexpr int32_t ID = 100;

    enum EstadoDetonador : int32_t {
        DETONADOR_QUIETO = 0,
        DETONADOR_ANDANDO = 1,
        DETONADOR_GIRANDO = 2,
        DETONADOR_CORTANDO = 3,
        DETONADOR_FRENANDO = 4,  // braking after a stop
    };

    static constexpr int32_t EVENTO_CORTADO = 46;
    // The behaviour word and bit an armed detonator keeps set: the same class bit the cursor
    // offers the cut on.
    static constexpr PalabraEstadoBicho PALABRA_ARMADO = PALABRA_COMPOR_1;
    static constexpr uint32_t ARMADO = 0x8000;
    static constexpr int32_t CAPACIDAD_DETONADORES = 375;

    ~AUDesactivarDetonador() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != DETONADOR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const { return objeto; }
    static bool IsArmado(const Bicho* detonador);

private:
    void Empieza(const Orden& orden);
    void Corta();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = DETONADOR_QUIETO;
    uint8_t avisado = 0;
    Bicho* objeto = nullptr;
};
