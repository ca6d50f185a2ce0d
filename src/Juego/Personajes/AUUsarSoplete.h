// The blowtorch (action 40): the character walks up to a window or door that may be burnt open,
// or to a live soldier, turns to it, plays the torch animation and, at its working moment (the
// animation's mark, else its end), burns the window or door open (event 78) or hits the soldier
// with the flame (an impact of kind 13); either spends one charge of the torch. An order that
// replaces the work under way still delivers it.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUUsarSoplete : public AccionUsuario {
public:
    static constexpr int32_t ID = 40;

    enum EstadoSoplete : int32_t {
        SOPLETE_QUIETO = 0,
        SOPLETE_ANDANDO = 1,
        SOPLETE_ENCARANDO = 3,
        SOPLETE_TRABAJANDO = 4,
        SOPLETE_PARANDO = 5,
    };

    static constexpr int32_t TIPO_SOPLETE = 34;
    // The soldiers the flame may hit.
    static constexpr int32_t TIPO_SOLDADO_PATRULLA = 8;
    static constexpr int32_t TIPO_SOLDADO_SCRIPT = 30;
    static constexpr int32_t EVENTO_QUEMADA = 78;
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t IMPACTO_SOPLETE = 13;
    // The torch's record: its charges (word 0), then the byte set once it has been used.
    static constexpr int32_t BYTE_USADO = 4;
    // The status-record bit: a torch is carried.
    static constexpr uint32_t PUEDE_SOPLETE = 0x200000;

    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 159, 283 and 21.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SOPLETE_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    bool IsHecho() const { return hecho != 0; }
    bool IsAtaque() const { return ataque != 0; }
    // The torch animation for the character's posture and the kind of work.
    int32_t GetAnimacion() const;
    // A window or door that may be burnt open, or a live soldier.
    bool IsObjetivoUsable() const;

private:
    void Empieza(const Orden& orden);
    // The effect of the working moment.
    void Trabaja();
    void MarcaSoplete(uint8_t marca);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = SOPLETE_QUIETO;
    Bicho* objetivo = nullptr;
    uint8_t hecho = 0;
    uint8_t ataque = 0;
};
