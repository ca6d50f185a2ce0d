// The passage action of a player character (action 5): on "V_USA_TRANSFER" it takes the character
// through a door, window or water passage into another scene. A passage on foot is crossed by the
// walk itself (the movement manager routes through it); the action watches for the crossing, has
// the camera follow once and undoes what the crossing needed (a crouch). A water passage is walked
// up to, and the action then places the character on its far side, swimming or diving.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarTransfer : public AccionUsuario {
public:
    static constexpr int32_t ID = 5;
    // The passages' entry modes ("MODO_AL_ENTRAR" of the door record).
    static constexpr int32_t PASO_ANDANDO = 1;
    static constexpr int32_t PASO_BUCEANDO = 2;  // into the water: placed diving
    static constexpr int32_t PASO_AGACHADO = 3;
    static constexpr int32_t PASO_NADANDO = 4;  // out at a swimming surface
    // The status-record bit: the character can use passages.
    static constexpr uint32_t PUEDE_USAR_PASOS = 0x4;

    enum EstadoTransfer : int32_t {
        TRANSFER_QUIETO = 0,
        TRANSFER_ANDANDO = 1,  // walking to the passage
        TRANSFER_AGACHANDOSE = 2,  // crouching before passing
        TRANSFER_LEVANTANDOSE = 3,  // standing up after a crouched passage
        TRANSFER_PARANDO = 4,
    };

    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    void Paso() override;
    // Orders 21 and 43 are taken; any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TRANSFER_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The base, then `PUEDE_USAR_PASOS` of `accionesPosibles3`.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state (4 bytes), the two bytes and the passage by name.
    // A loaded state outside the table fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    bool IsAgachadoParaPaso() const { return agachadoParaPaso != 0; }
    bool IsPasado() const { return pasado != 0; }
    Bicho* GetTransfer() const { return transfer; }

private:
    void UsaTransferOrden(const Orden& orden);
    void DejaDeIr();
    // The passage used: a water passage places the character on its far side; after a passage on
    // foot the character is shown again and one crouched for it stands up. The camera follows the
    // first time only.
    void UsaTransfer(Bicho* paso);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = TRANSFER_QUIETO;
    uint8_t agachadoParaPaso = 0;
    uint8_t pasado = 0;
    Bicho* transfer = nullptr;
};
