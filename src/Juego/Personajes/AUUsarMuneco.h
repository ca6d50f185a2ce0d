// Putting down the decoy doll (action 82, order 282 with a position): the character turns to a
// free spot next to it, plays the drop animation of its posture and, at the animation's first
// time mark (at its end without marks), puts the doll there when the ground path to the spot is
// free; the doll then hears event 225 with the ordered position. The action cannot be cut short
// by orders, and an interrupted drop still puts the doll down.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUUsarMuneco : public AccionUsuario {
public:
    static constexpr int32_t ID = 82;
    static constexpr int32_t TIPO_MUNECO = 86;
    static constexpr int32_t CAPACIDAD_MUNECO = 50;
    static constexpr int32_t EVENTO_COLOCADO = 225;  // to the doll, with the ordered position

    enum EstadoMuneco : int32_t { MUNECO_QUIETO = 0, MUNECO_GIRANDO = 1, MUNECO_SOLTANDO = 2 };

    ~AUUsarMuneco() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != MUNECO_QUIETO; }
    bool IsCancelable() override { return false; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetMuneco() const { return muneco; }
    const PosMundo& GetPosicionColocacion() const { return posicionColocacion; }
    bool IsColocado() const { return colocado != 0; }
    // "SOLTAR" standing, "SOLTAR_EN_TIERRA" crouched, else none (-1).
    int32_t GetAnimacionSoltar() const;

private:
    void Empieza(const Orden& orden);
    void Coloca();
    void LimpiaCampos();

    int32_t estado = MUNECO_QUIETO;
    Bicho* muneco = nullptr;
    PosMundo posicionColocacion;
    PosMundo destino;
    uint8_t colocado = 0;
};
