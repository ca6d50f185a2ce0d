// The parachute jump of a player character (action 90): the parachute is opened and the character
// comes down on the chosen point from high above it; when the descent ends the parachute is put
// away. A parachute that cannot be made ends the action at once.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUSaltarParacaidas : public AccionUsuario {
public:
    static constexpr int32_t ID = 90;

    enum EstadoParacaidas : int32_t {
        PARACAIDAS_QUIETO = 0,
        PARACAIDAS_BAJANDO = 1,
    };

    ~AUSaltarParacaidas() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Order 313 (the landing point) is taken; any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != PARACAIDAS_QUIETO; }
    int32_t GetIdAccion() override { return ID; }
    // Nothing is delivered.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state (4 bytes). A state read outside 0 and 1 fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }

private:
    int32_t estado = PARACAIDAS_QUIETO;
};
