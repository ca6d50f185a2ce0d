// Forcing a safe (action 31): with a lockpick carried, the character walks up to the safe, turns to
// it, plays "FORZAR" for the animation's length and opens it (event 46 to the safe). A forcing cut
// short by a new order still opens the safe; one cut during the walk or the turn does not. The
// lockpick stays selected in the inventory from the accepted order to the end.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUAbrirCajaFuerte : public AccionUsuario {
public:
    static constexpr int32_t ID = 31;
    static constexpr int32_t EVENTO_ABRE_CAJA = 46;
    static constexpr uint32_t PUEDE_ABRIR_CAJA = 0x800;  // in accionesPosibles3

    enum EstadoCaja : int32_t {
        CAJA_INACTIVA = 0,
        CAJA_ANDANDO = 1,
        CAJA_GIRANDO = 2,
        CAJA_FORZANDO = 3,
        CAJA_ABIERTA = 4,
        CAJA_PARANDO = 5,  // the walk stopped by an order
    };

    ~AUAbrirCajaFuerte() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != CAJA_INACTIVA; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetCajaFuerte() const { return cajaFuerte; }
    int32_t GetCuentaForzar() const { return cuentaForzar; }
    bool IsAbierta() const { return abierta != 0; }

private:
    void ReiniciaCampos();
    void Fuerza(const Orden& orden);
    void EmpiezaAForzar();
    void AbreCaja();

    int32_t estado = CAJA_INACTIVA;
    Bicho* cajaFuerte = nullptr;
    int32_t cuentaForzar = 0;
    uint8_t abierta = 0;
};
