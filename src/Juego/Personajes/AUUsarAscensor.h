// The action that takes a player character onto a lift and rides it (action 47): it walks to the
// lift's boarding point, faces the lift, boards it, and then asks it up or down. Ending the action
// leaves the character aboard: only the order to get off (30) takes it off the lift.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarAscensor : public AccionUsuario {
public:
    static constexpr int32_t ID = 47;

    enum EstadoAscensor : int32_t {
        ASCENSOR_QUIETO = 0,
        ASCENSOR_ANDANDO = 1,  // walking to the lift
        ASCENSOR_A_BORDO = 2,
        ASCENSOR_VIAJANDO = 3,
        ASCENSOR_GIRANDO = 4,  // turning to the lift before boarding
        ASCENSOR_PARANDO = 5,  // the walk stopped by order 21
    };

    ~AUUsarAscensor() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 175, 176, 177, 30 and 21 are taken (up and down only aboard, getting off only
    // aboard); any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ASCENSOR_QUIETO; }
    bool IsCancelable() override { return estado != ASCENSOR_A_BORDO && estado != ASCENSOR_VIAJANDO; }
    int32_t GetIdAccion() override { return ID; }
    // The base block; when configured the state (4 bytes) and the lift by name. A state read
    // outside 0 to 5 fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetAscensor() const { return ascensor; }

private:
    void ReiniciaCampos();
    // The lift is gone or travelling.
    bool IsAscensorOcupado() const;
    void Sube();
    void Baja();

    int32_t estado = ASCENSOR_QUIETO;
    Bicho* ascensor = nullptr;
};
