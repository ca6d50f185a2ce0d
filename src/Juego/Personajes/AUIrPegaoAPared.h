// The wall action of a player character (action 23): walk to a wall, press the back against it,
// slide along it, change to another wall and leave it. The pedestrian motor does the pressing,
// sliding and leaving; the action walks, chooses which and knows when it is over. It can be cut
// only while walking: a go-to order given against or leaving a wall waits as the pending order.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class TramoPoligono;
struct ParametrosPared;

class AUIrPegaoAPared : public AccionUsuario {
public:
    static constexpr int32_t ID = 23;

    enum EstadoPared : int32_t {
        PARED_INACTIVA = 0,
        PARED_ANDANDO = 1,  // walking to the wall
        PARED_MOVIENDO = 2,  // sliding along it
        PARED_PEGANDOSE = 3,  // pressing against it
        PARED_DESPEGANDOSE = 4,  // leaving it
        PARED_DESPEGANDOSE_A_PUNTO = 5,  // leaving it, then walking to a point
        PARED_DESPEGANDOSE_A_PARED = 6,  // leaving it, then walking to another wall
        PARED_ANDANDO_A_PUNTO = 7,  // walking to a point after leaving
    };

    // The fields cleared, then the base's; 0 when configured.
    int32_t Configura(const NodoDatos* nodo) override;
    // The fields cleared, then the base's; 1 on failure.
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    void Paso() override;
    // Orders 98-101 (true when handled); 21 ends the action and is not taken; any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Walking stops the walk; otherwise the motor stops. The wall stays known.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != PARED_INACTIVA; }
    bool IsCancelable() override { return estado == PARED_ANDANDO || estado == PARED_ANDANDO_A_PUNTO; }
    int32_t GetIdAccion() override { return ID; }
    // The base's delivery; the record's wall is the action's.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the wall edge, the point, 4 bytes state and the run byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    TramoPoligono* GetTramo() const { return tramo; }
    const PosMundo& GetPuntoPared() const { return puntoPared; }
    bool IsCorrer() const { return correr != 0; }

private:
    void LimpiaCampos();
    bool CopiaPared(const Orden& orden);
    bool IsMotorEnMarcha() const;

    TramoPoligono* tramo = nullptr;
    PosMundo puntoPared;
    int32_t estado = PARED_INACTIVA;
    uint8_t correr = 0;
};
