// Blowing the pipe (action 46): a character with a pipe blows it and the dog "BRUNDO" hears its
// caller (message 130) and runs back to it. The dog is called once per use: at a time mark of the
// pipe animation, at once when the animation has no marks, and at the latest when the action ends.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUSilbato : public AccionUsuario {
public:
    static constexpr int32_t ID = 46;
    // The message the dog hears, with the caller as datum.
    static constexpr int32_t MENSAJE_LLAMADA = 130;
    // Capability bit while a pipe is carried.
    static constexpr int32_t CAPACIDAD_SILBATO = 27;
    static constexpr float VOLUMEN = 0.75f;
    static constexpr const char* NOMBRE_PERRO = "BRUNDO";

    enum EstadoSilbato : int32_t { SILBATO_INACTIVO = 0, SILBATO_SONANDO = 1 };

    ~AUSilbato() override;
    void Aborta() override;
    // The fields cleared, the base configuration, and the pipe's sound preloaded.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Order 174 starts the pipe (answered true); any other is left alone.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A pipe cut short before it sounded still calls the dog, once.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SILBATO_INACTIVO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The base delivery, then the pipe's capability bit while a pipe is carried.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, the state, the dog by name and the sounded byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetPerro() const { return perro; }
    bool IsSilbado() const { return silbado != 0; }

private:
    void LimpiaCampos();
    // The pipe animation by the physical state (crouched or not).
    int32_t Animacion() const;
    // The pipe sounds and the dog hears its caller.
    void Llama();
    Bicho* Silbato() const;

    int32_t estado = SILBATO_INACTIVO;
    Bicho* perro = nullptr;
    uint8_t silbado = 0;  // the pipe was heard in this use
};
