// Interacting with an entity that offers it (action 86): the character walks to the entity (to its
// carrier when it rides one), faces it and tells it (event 235 with the character); the entity's
// behaviour does the rest. An entity offers interaction while its "no longer talks" state bit is
// clear; once it stops offering, the action ends without effect.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUInteractuar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 86;
    static constexpr int32_t EVENTO_INTERACCION = 235;
    static constexpr int32_t MANEJO_INTERACTUAR = 2;
    static constexpr uint32_t VIDA_YA_NO_HABLA = 1u << 25;

    enum EstadoInteractuar : int32_t {
        INTERACTUAR_INACTIVA = 0,
        INTERACTUAR_ACERCANDOSE = 1,
        INTERACTUAR_ENCARANDO = 2,
    };

    ~AUInteractuar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }
    static bool OfreceInteraccion(const Bicho* b);

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
};
