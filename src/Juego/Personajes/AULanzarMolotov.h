// Throwing a petrol bomb with a fixed delay (action 59, order 219): the character turns to a
// target of its own scene outside 2 degrees, plays "LANZA_GRANADA", and 61 steps after the
// animation starts the first carried petrol bomb, still in the backpack, receives event 129 with
// the thrower and the target. A failed turn, or an action cut short, throws nothing.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AULanzarMolotov : public AccionUsuario {
public:
    static constexpr int32_t ID = 59;
    static constexpr int32_t TIPO_MOLOTOV = 55;
    static constexpr int32_t CAPACIDAD_MOLOTOV = 33;
    // Steps of the animation before the throw: the throw comes on the next one.
    static constexpr int32_t TICKS_HASTA_LANZAR = 60;
    static constexpr uint32_t ANGULO_SIN_GIRO = 23860929u;  // 2 degrees

    enum EstadoMolotov : int32_t {
        MOLOTOV_QUIETO = 0,
        MOLOTOV_GIRANDO = 1,
        MOLOTOV_LANZANDO = 2,
    };

    ~AULanzarMolotov() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != MOLOTOV_QUIETO; }
    bool IsCancelable() override { return estado != MOLOTOV_LANZANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetCuentaAtras() const { return cuentaAtras; }
    const PosMundo& GetDestino() const { return destino; }

private:
    void Empieza(const Orden& orden);
    void EmpiezaAnimacion();
    void LimpiaCampos();

    int32_t estado = MOLOTOV_QUIETO;
    int32_t cuentaAtras = 0;
    PosMundo destino;
};
