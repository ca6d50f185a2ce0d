// The ledge action of a player character (action 20): walk to one side of a ledge and climb onto
// it or hop down it; a crouched character stands up first. The pedestrian motor does the climb,
// from the point walked to toward the point on the far side of the edge. While the action runs
// every further order is swallowed; while climbing it cannot be cancelled.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class TramoPoligono;

class AUEncaramarse : public AccionUsuario {
public:
    static constexpr int32_t ID = 20;

    enum EstadoEncaramarse : int32_t {
        ENCARAMARSE_INACTIVA = 0,
        ENCARAMARSE_ANDANDO = 1,  // walking to the climb point
        ENCARAMARSE_SUBIENDO = 2,  // climbing onto or down the ledge
        ENCARAMARSE_LEVANTANDOSE = 3,  // standing up first
    };

    // The ledge use offered through the third uses word.
    static constexpr uint32_t USO_ENCARAMARSE = 0x200u;

    ~AUEncaramarse() override;
    void Aborta() override;
    // The edge cleared and the state idle, then the base's; on success the mask gets its bit.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Order 91 is handled (ignored while climbing); every order is reported as taken.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Unless climbing, the walk stops.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ENCARAMARSE_INACTIVA; }
    bool IsCancelable() override { return estado != ENCARAMARSE_SUBIENDO; }
    int32_t GetIdAccion() override { return ID; }
    // The mask into the third uses word (no base delivery).
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured 8 bytes (state, mask), the edge, then the two points of
    // the climb (the one walked to first).
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    TramoPoligono* GetTramo() const { return tramo; }
    uint32_t GetMascara() const { return mascara; }
    const PosMundo& GetInicio() const { return inicio; }
    const PosMundo& GetReferencia() const { return referencia; }

private:
    void Encarama();

    int32_t estado = ENCARAMARSE_INACTIVA;
    uint32_t mascara = 0;
    TramoPoligono* tramo = nullptr;
    PosMundo inicio;  // the point walked to
    PosMundo referencia;  // the point beyond the wall edge
};
