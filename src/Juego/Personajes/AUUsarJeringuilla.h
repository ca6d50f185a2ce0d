// Injecting (action 51): the character walks up to a creature, faces it and injects it with the
// syringe it carries (one dose). The injection lands when the animation has ended on the model; an
// interrupted or retargeted injection still lands. A pit trap is told instead of its occupant.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUUsarJeringuilla : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 51;

    enum EstadoJeringuilla : int32_t {
        JERINGUILLA_INACTIVA = 0,
        JERINGUILLA_ACERCANDOSE = 1,
        JERINGUILLA_ENCARANDO = 2,
        JERINGUILLA_INYECTANDO = 3,
        JERINGUILLA_FRENANDO = 4,
    };

    static constexpr int32_t EVENTO_INYECTADO = 215;
    static constexpr int32_t EVENTO_FOSO_INYECTADO = 178;
    static constexpr int32_t MENSAJE_IGNORADO = 214;
    static constexpr int32_t MANEJO_JERINGUILLA = 2;
    static constexpr int32_t CAPACIDAD_JERINGUILLA = 31;

    ~AUUsarJeringuilla() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return estado != JERINGUILLA_INYECTANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    int32_t Animacion() const;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    void Inyecta();
    int32_t Dosis() const;

    uint8_t efectoAplicado = 0;
};
