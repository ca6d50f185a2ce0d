// The knife attack of a player character (action 2, order `V_ACUCHILLA`): the character walks up
// to the victim, then stabs it in the neck from behind when the victim turns its back at the same
// height, or else from the side (or on the ground, when either of them is down), and the blow
// lands at the animation's strike frame. `V_DEJA_DE_IR` stops the approach. A stab cut short by a
// new order still lands its blow.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

struct Orden;

class AUAcuchillar : public AccionUsuario {
public:
    static constexpr int32_t ID = 2;
    static constexpr uint32_t BIT_CUCHILLO = 0x80;  // carried-items bit of `accionesPosibles1`
    // The victim's control flag that lets it be stabbed.
    static constexpr uint32_t CONTROL_ACUCHILLABLE = 0x4;
    // The approach kinds: to the victim's back, and anywhere next to it.
    static constexpr int32_t APROXIMACION_ESPALDA = 5;
    static constexpr int32_t APROXIMACION_LADO = 2;
    // The events a victim receives: chosen, let go, about to be stabbed.
    static constexpr int32_t EVENTO_ELEGIDA = 98;
    static constexpr int32_t EVENTO_LIBERADA = 99;
    static constexpr int32_t EVENTO_ACUCHILLADA = 169;

    enum EstadoAcuchillar : int32_t {
        ACUCHILLAR_QUIETO = 0,
        ACUCHILLAR_APROXIMANDO = 1,
        ACUCHILLAR_A_LADO = 2,
        ACUCHILLAR_A_ESPALDA = 3,
        ACUCHILLAR_APUNALANDO = 4,
        ACUCHILLAR_CUELLO = 5,
        ACUCHILLAR_PARANDO = 6,
    };

    void Aborta() override;
    // Every field cleared and the knife sound preloaded; a sound that cannot be preloaded fails.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ACUCHILLAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields; the state; the victim by reference; then run, a reserved zero byte, strike
    // frame, blow given and animation. A failed reference unbinds the action.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetVictima() const { return victima; }
    bool IsGolpeDado() const { return golpeDado != 0; }
    int32_t GetAnimacion() const { return animacion; }
    int32_t GetFrameGolpe() const { return frameGolpe; }
    // The victim turns its back to the character, at its height, and neither is down or carried.
    bool IsAcuchillablePorDetras() const;

private:
    void LimpiaCampos();
    void Acuchilla(const Orden* orden);
    void Golpea();
    void Apunala();
    void ApunalaCuello();
    void SueltaVictima();
    bool IsVictimaEnSuelo() const;
    int32_t EstadoLogicoDe(const Bicho* b) const;

    int32_t estado = ACUCHILLAR_QUIETO;
    Bicho* victima = nullptr;
    uint8_t correr = 0;
    int32_t frameGolpe = 0;
    uint8_t golpeDado = 0;
    int32_t animacion = -1;
};
