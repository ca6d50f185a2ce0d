// Questioning (action 80): the character walks up to a creature that can be questioned, faces it
// and opens the questioning: the creature is told (event 211) and the behaviour switches to its
// questioning mode, where this action, no longer running, puts its configured question
// ("PREGUNTA") to the creature on each question order; a creature that answers raises the mission
// event named by the question.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

// The record a questioned creature receives with the question event; it sets the answer byte.
struct PreguntaBicho {
    Bicho* interrogador = nullptr;
    uint32_t pregunta = 0;
    uint8_t respuesta = 0;
};

class AUInterrogar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 80;

    enum EstadoInterrogar : int32_t {
        INTERROGAR_NUEVA = 0,  // configured, never run
        INTERROGAR_INACTIVA = 1,
        INTERROGAR_ACERCANDOSE = 2,
        INTERROGAR_ENCARANDO = 3,
        INTERROGAR_FRENANDO = 6,
    };

    static constexpr int32_t EVENTO_INTERROGADO = 211;
    static constexpr int32_t EVENTO_PREGUNTA = 212;
    static constexpr int32_t MENSAJE_RESPUESTA = 50;
    static constexpr int32_t MANEJO_INTERROGAR = 2;
    static constexpr int32_t CAPACIDAD_SIN_RESPUESTA = 365;
    // The target classes: can be questioned, and ready to be.
    static constexpr uint32_t CLASE_INTERROGABLE = 0x400;
    static constexpr uint32_t CLASE_DISPUESTO = 0x8;

    ~AUInterrogar() override;
    void Aborta() override;
    // "PREGUNTA": up to four characters, the first in the most significant byte; empty is 0.
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // The answer to this action's question.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    // The configured question is kept for the next run.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != INTERROGAR_INACTIVA && estado != INTERROGAR_NUEVA; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    uint32_t GetPregunta() const { return pregunta; }
    bool IsRespondida() const { return respondida != 0; }

private:
    void LimpiaCampos();
    bool IsInterrogable(uint32_t clase) const;
    void Empieza(const Orden& orden);
    void Pregunta();

    uint32_t pregunta = 0;
    uint8_t respondida = 0;
};
