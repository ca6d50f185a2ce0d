// Knocking at or charging a locked door (action 84). Walking, the character goes to the door and
// knocks ("GOLPEAR_PUERTA", with a knock noise that guards hear); ordered to run, it charges the
// door: it is registered as working on the door from the start (the door and the door of its other
// side hear it, event 133, and hear it let go, event 134, when the action ends), and the camera
// follows it through once it reaches the far side.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUDerribarPuerta : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 84;
    static constexpr int32_t CAPACIDAD_DERRIBAR = 369;
    // How the character is registered as working on the door it charges.
    static constexpr int32_t MANIPULACION_DERRIBO = 3;

    enum EstadoDerribar : int32_t {
        DERRIBAR_INACTIVA = 0,
        DERRIBAR_ANDANDO = 1,
        DERRIBAR_GOLPEANDO = 2,
        DERRIBAR_CARGANDO = 3,
        DERRIBAR_HECHO = 5,  // ends on the next tick
    };

    ~AUDerribarPuerta() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    // Neither the walk to the door nor the charge may be cut by a new order.
    bool IsCancelable() override { return estado != DERRIBAR_ANDANDO && estado != DERRIBAR_CARGANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsRegistrado() const { return registrado != 0; }
    bool IsCamaraSeguida() const { return camaraSeguida != 0; }
    // A door locked with a key and not broken down yet.
    static bool IsPuertaValida(const Bicho* puerta);

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    void Golpea();
    void PasoCarga();

    uint8_t registrado = 0;
    uint8_t camaraSeguida = 0;
};
