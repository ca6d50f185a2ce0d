// Sticking to a creature (action 62): the character walks up to a creature, sticks to it and
// follows it wherever it goes, and may pick its pockets through the theft inventory window. The
// creature is only told (events 170 and 171); its own behaviour decides what that means. Sticking
// ends as soon as the creature is gone, disabled or being robbed by somebody else.
#pragma once

#include <cstdint>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUPegarseABicho : public AccionUsuario {
public:
    static constexpr int32_t ID = 62;
    static constexpr int32_t EVENTO_PEGADO = 170;
    static constexpr int32_t EVENTO_DESPEGADO = 171;
    // The theft window was closed: the character lets go on the next tick.
    static constexpr int32_t MENSAJE_ROBADO = 172;
    // The character's mark while stuck (its second creature word).
    static constexpr PalabraEstadoBicho PALABRA_PEGADO = PALABRA_CRIATURA_2;
    static constexpr uint32_t CRIATURA2_PEGADO = 0x2000000u;
    // Both parties of a theft carry this entity-state bit.
    static constexpr uint32_t ESTADO_ROBO = 0x2000000u;
    // A creature down, dead or destroyed cannot be stuck to.
    static constexpr uint32_t ESTADO_INUTIL = 0x1u | 0x20u;

    enum EstadoPegarse : int32_t {
        PEGARSE_INACTIVA = 0,
        PEGARSE_ANDANDO = 1,
        PEGARSE_LEVANTANDOSE = 2,
        PEGARSE_SIGUIENDO = 3,
        PEGARSE_ROBANDO = 4,
    };

    ~AUPegarseABicho() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 222, 223, 224 and 97.
    bool ProcesaOrden(const Orden* orden) override;
    // Message 172 marks the theft done; the rest to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Stops; once stuck, lets go of the creature and clears both theft marks.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != PEGARSE_INACTIVA; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // While following, the creature is the record's stuck-to bicho.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the creature and the theft-done byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    bool IsRobado() const { return robado != 0; }

private:
    void ReiniciaCampos();
    void Pegate();
    void Roba();
    void QuitaMarcasRobo();
    // The creature may still be stuck to: there, not disabled, nobody's victim.
    bool IsObjetivoValido() const;

    int32_t estado = PEGARSE_INACTIVA;
    Bicho* objetivo = nullptr;
    uint8_t robado = 0;
};
