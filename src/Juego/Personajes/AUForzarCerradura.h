// Picking a lock (action 49): with a lock-pick (or a key) carried, the character walks up to a door
// locked with a key that can be forced, a box with a lock, or a locked sector door, turns to it,
// plays "FORZAR" and, when the animation ends, tells the target it was forced (event 131 to a door
// or sector door, 132 to a box). A forcing of a door or a box cut short once the work has begun
// still opens the lock; a sector door is forced only by the whole animation. The lock-pick stays
// selected from the accepted order to the end.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUForzarCerradura : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 49;
    static constexpr int32_t EVENTO_PUERTA_FORZADA = 131;
    static constexpr int32_t EVENTO_CAJA_FORZADA = 132;
    // Capabilities of the status record: the lock-pick's two, and the key's.
    static constexpr int32_t CAPACIDAD_GANZUA = 30;
    static constexpr int32_t CAPACIDAD_GANZUA_CAJAS = 91;
    static constexpr int32_t CAPACIDAD_LLAVE = 48;

    enum EstadoForzar : int32_t {
        FORZAR_INACTIVA = 0,
        FORZAR_ANDANDO = 1,
        FORZAR_FRENANDO = 2,  // the walk stopped by an order
        FORZAR_ENCARANDO = 3,
        FORZAR_FORZANDO = 4,
    };

    ~AUForzarCerradura() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // A forcing of a door or a box under way opens the lock now.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    bool IsConGanzua() const { return conGanzua != 0; }
    // Whether the character may force that target now: it carries a lock-pick or a key, and the
    // target is a door locked with a key that can be forced, a box whose lock can be forced, or a
    // blocked or held sector door.
    bool IsObjetivoValido(const Bicho* objetivo) const;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    // The forced lock told to a valid door or box (a sector door only when `conSector`).
    void AvisaForzada(bool conSector);

    uint8_t efectoAplicado = 0;
    uint8_t conGanzua = 0;
};
