// The action that slips a player character through a window or a similar passage (action 44):
// it walks to the passage, stands up, turns its back to the room and the pedestrian motor takes it
// through while the passage's door part stays open. Once it is passing it cannot be cut, and
// every order is then answered false. The orders it takes are still answered false after handling,
// so the behaviour may hand them on.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUColarsePorTransfer : public AccionUsuario {
public:
    static constexpr int32_t ID = 44;

    enum EstadoColarse : int32_t {
        COLARSE_QUIETO = 0,
        COLARSE_ANDANDO = 1,  // walking to the passage
        COLARSE_GIRANDO = 2,  // turning to it; waits while the passage is not usable
        COLARSE_LEVANTANDOSE = 3,
        COLARSE_PASANDO = 4,
        COLARSE_PARANDO = 5,  // the walk stopped by order 21
    };

    ~AUColarsePorTransfer() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 173 and 21, both answered false; every order is answered false, untouched, while
    // passing.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != COLARSE_QUIETO; }
    bool IsCancelable() override { return estado != COLARSE_PASANDO; }
    int32_t GetIdAccion() override { return ID; }
    // No base delivery: capability 328 unless passing.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state and the scenario (4 bytes each), the door byte,
    // then the passage by name. A state read outside 0 to 5 fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetPasaje() const { return pasaje; }
    bool IsPuertaAbierta() const { return puertaAbierta != 0; }

private:
    void ReiniciaCampos();
    bool IsUsable() const;

    int32_t estado = COLARSE_QUIETO;
    int32_t escenaAnterior = -1;
    uint8_t puertaAbierta = 0;  // the passage's door part was opened for the passing
    Bicho* pasaje = nullptr;
};
