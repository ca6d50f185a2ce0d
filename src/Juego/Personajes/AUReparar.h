// Repairing a vehicle (action 25): the character walks up to the vehicle, stands up when it is
// crouched, and plays the repair sound there. The repair itself changes nothing in the vehicle.
// While it runs every order other than a new repair and the stop order is taken and dropped.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUReparar : public AccionUsuario {
public:
    static constexpr int32_t ID = 25;

    enum EstadoReparar : int32_t {
        REPARAR_ANDANDO = 0,
        REPARAR_LEVANTANDOSE = 1,
        REPARAR_PARANDO = 2,  // the walk stopped by an order
        REPARAR_INACTIVA = 3,
    };

    ~AUReparar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != REPARAR_INACTIVA; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetVehiculo() const { return vehiculo; }

private:
    void Repara(const Orden& orden);
    bool IsVehiculoUtil() const;
    void Sonido();

    int32_t estado = REPARAR_INACTIVA;
    Bicho* vehiculo = nullptr;
};
