// Using a telephone (action 89): the character walks to a free telephone, stands up, faces it and
// picks it up; once the receiver is up the telephone is told of the call (event 236 with the call
// record) and the other end's view, when it names one, is shown while the character talks. The
// call lasts until a hang-up or stop order, message 240 or a replacing order: the telephone is
// told it was hung up (237) and the hang-up animation plays before the action ends, so a
// replacing order waits for it.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUUsarTelefono : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 89;
    static constexpr int32_t EVENTO_DESCOLGADO = 236;
    static constexpr int32_t EVENTO_COLGADO = 237;
    static constexpr int32_t MENSAJE_CUELGA = 240;
    static constexpr int32_t MANEJO_TELEFONO = 2;
    static constexpr int32_t CAPACIDAD_TELEFONO = 71;
    // The use bit of a telephone that can be used.
    static constexpr uint32_t USO_TELEFONO = 0x80;

    enum EstadoTelefono : int32_t {
        TELEFONO_INACTIVA = 0,
        TELEFONO_ACERCANDOSE = 1,
        TELEFONO_LEVANTANDOSE = 2,
        TELEFONO_ENCARANDO = 3,
        TELEFONO_DESCOLGANDO = 4,
        TELEFONO_HABLANDO = 5,
        TELEFONO_COLGANDO = 6,
        TELEFONO_FRENANDO = 7,
    };

    ~AUUsarTelefono() override;
    void Aborta() override;
    // "PUEDO_MANDAR_A_PUNTO" (false by default) goes to the telephone with the call.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }
    bool IsPuedoMandarAPunto() const { return puedoMandarAPunto != 0; }
    int32_t GetIdVista() const { return idVista; }
    // Free (its first data byte clear) and offered for use.
    static bool IsUsable(const Bicho* telefono);

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    void Llama();

    uint8_t puedoMandarAPunto = 0;
    int32_t idVista = -1;
};
