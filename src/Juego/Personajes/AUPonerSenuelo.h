// Putting a decoy down (action 9, order 49 with a position): the character walks to where it can
// stand next to the ordered point, faces the spot, plays the drop animation and, at its first
// time mark (at frame 0 without marks), one carried decoy goes down at the spot. Order 21 or any
// interruption during the animation still leaves the decoy on the ground.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUPonerSenuelo : public AccionUsuario {
public:
    static constexpr int32_t ID = 9;
    static constexpr int32_t TIPO_SENUELO = 5;
    static constexpr uint32_t ACCION_PONER_SENUELO = 0x10;  // accionesPosibles1
    // Clearance between the character and the decoy put down.
    static constexpr float HUECO_SOLTAR = 0.1f;

    enum EstadoSenuelo : int32_t { SENUELO_QUIETO = 0, SENUELO_ANDANDO = 1, SENUELO_SOLTANDO = 2 };

    ~AUPonerSenuelo() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SENUELO_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetSenuelo() const { return senuelo; }
    const PosMundo& GetPuntoSoltar() const { return puntoSoltar; }
    bool IsSoltado() const { return soltado != 0; }
    // "SOLTAR" standing, "SOLTAR_EN_TIERRA" in any other posture.
    int32_t GetAnimacionSoltar() const;

private:
    void Empieza(const Orden& orden);
    void SueltaSenuelo();
    void LimpiaCampos();

    int32_t estado = SENUELO_QUIETO;
    Bicho* senuelo = nullptr;
    PosMundo puntoSoltar;
    uint8_t soltado = 0;
};
