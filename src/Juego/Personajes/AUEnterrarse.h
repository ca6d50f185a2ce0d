// Burying oneself (action 54): the character walks to a point of soft ground, digs in and lies
// there buried until the action ends. Unless an enemy saw it at some moment of its walk or its
// digging, it leaves the world's visible and collision lists while buried and comes back when the
// action ends; a character that was seen stays in them. A new order for the action while buried,
// or the order to get out, digs the character out.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUEnterrarse : public AccionUsuario {
public:
    static constexpr int32_t ID = 54;
    // While buried: the status word's in-a-pit bit (word 9, 0x80000) that the cursors read.
    static constexpr int32_t CAPACIDAD_ENTERRADO = 307;

    enum EstadoEnterrarse : int32_t {
        ENTERRARSE_INACTIVA = 0,
        ENTERRARSE_ANDANDO = 1,
        ENTERRARSE_CAVANDO = 2,
        ENTERRARSE_ENTERRADO = 3,
        ENTERRARSE_PARANDO = 4,
    };

    ~AUEnterrarse() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 197, 198, 21 and 30; a null order is consumed.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Stops the animation and, for a buried character nobody saw, puts it back in the lists.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ENTERRARSE_INACTIVA; }
    bool IsCancelable() override { return estado == ENTERRARSE_INACTIVA || estado == ENTERRARSE_ANDANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the buried byte, the seen latch and the point.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    bool IsEnterrado() const { return enterrado != 0; }
    bool IsVisto() const { return visto != 0; }
    const PosMundo& GetDestino() const { return destino; }

private:
    void ReiniciaCampos();
    void LatchVisto();

    int32_t estado = ENTERRARSE_INACTIVA;
    uint8_t enterrado = 0;
    uint8_t visto = 0;
    PosMundo destino;
};
