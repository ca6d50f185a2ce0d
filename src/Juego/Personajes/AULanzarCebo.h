// What throwing dog food and throwing cigarettes share: the item is selected, the throwing
// animation of the character's posture starts at once (also on the window's own figure when the
// character stands at one) while the character turns to a target of its own scene outside the
// tolerance, and at the animation's first time mark (at its end when it has none) one item leaves
// the backpack and receives event 129 with the thrower and the target. One item per order; an
// action cut short before the throw still throws.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AULanzarCebo : public AccionUsuario {
public:
    enum EstadoCebo : int32_t {
        CEBO_QUIETO = 0,
        CEBO_LANZANDO = 2,
        CEBO_MIRANDO_POR_VENTANA = 3,  // cigarettes only: back to looking out of the window
    };

    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    bool IsActiva() override { return estado != CEBO_QUIETO; }

    int32_t GetEstado() const { return estado; }
    const PosMundo& GetDestino() const { return destino; }
    bool IsLanzado() const { return lanzado != 0; }
    // "LANZAR_OBJETO", or "LANZAR_OBJETO_EN_TIERRA" while the character crouches.
    virtual int32_t GetAnimacionLanzar() const;

protected:
    // The item kind the action throws now.
    virtual int32_t GetTipoCebo() const = 0;
    // Throws one item at `destino`.
    virtual void Lanza() = 0;
    // The throwing animation has ended after the throw.
    virtual void AlTerminarAnimacion() { Finaliza(FIN_PROPIO); }
    virtual void LimpiaCampos();

    // Copies the order's position, starts the animation and the turn; `estado` 2.
    void EmpiezaLanzamiento(const Orden& orden, uint32_t tolerancia);
    // The throw of an action cut short, then `SetEnAccion` off unless crouched.
    void LanzaAlFinalizar();
    bool IsEnVentana() const;

    int32_t estado = CEBO_QUIETO;
    PosMundo destino;
    uint8_t lanzado = 0;
};
