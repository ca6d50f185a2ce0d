// Drugging (action 87): the character pours a dose of its narcotic into a bottle, a box of
// bottles or a portion of dog food, so that whoever consumes it falls asleep. Ordered on a world
// item, it walks up, faces it, squats (unless already crouched), pours at the animation's mark and
// stands up again; ordered from the inventory (the narcotic on a carried item), it pours at once.
// The narcotic disappears with its last dose.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUNarcotizar : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 87;

    enum EstadoNarcotizar : int32_t {
        NARCOTIZAR_INACTIVA = 0,
        NARCOTIZAR_ACERCANDOSE = 1,
        NARCOTIZAR_ENCARANDO = 2,
        NARCOTIZAR_AGACHANDOSE = 3,
        NARCOTIZAR_ECHANDO = 4,
        NARCOTIZAR_LEVANTANDOSE = 5,
    };

    static constexpr int32_t EVENTO_NARCOTIZADO = 242;
    static constexpr int32_t MANEJO_NARCOTIZAR = 2;
    static constexpr int32_t CAPACIDAD_NARCOTIZAR = 372;
    static constexpr int32_t CAPACIDAD_NARCOTICO = 55;
    // The narcotic's data: the dose count, then the byte set once a box of bottles was drugged.
    static constexpr int32_t BYTE_CAJA_NARCOTIZADA = 4;

    ~AUNarcotizar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // Stopped while squatting or pouring, the dose is poured now.
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }
    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    // A bottle, dog food or a box of bottles not drugged yet, while a narcotic is carried.
    bool IsObjetivoValido(const Bicho* objetivo) const;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    void DesdeInventario(const Orden& orden);
    void Narcotiza(Bicho* narcotico, Bicho* objetivo);
    // Pours into the target when it is still fit; false when it is not.
    bool Echa();

    uint8_t efectoAplicado = 0;
};
