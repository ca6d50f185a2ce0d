// Pushing (action 63): the character walks up to a pushable entity, turns to it and plays the push
// while the entity is told (events 154, 153 and 155); the entity's own behaviour moves it. An
// entity that stops being pushable before the push ends the action without the push event.
#pragma once

#include <cstdint>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUEmpujar : public AccionUsuario {
public:
    static constexpr int32_t ID = 63;
    static constexpr int32_t EVENTO_EMPUJE = 153;
    static constexpr int32_t EVENTO_ANUNCIO = 154;
    static constexpr int32_t EVENTO_FIN = 155;
    static constexpr int32_t CAPACIDAD_EMPUJAR = 22;
    // An entity may be pushed while its third creature word has this bit.
    static constexpr PalabraEstadoBicho PALABRA_EMPUJABLE = PALABRA_COMPOR_8;
    static constexpr uint32_t EMPUJABLE = 0x4u;

    enum EstadoEmpujar : int32_t {
        EMPUJAR_INACTIVA = 0,
        EMPUJAR_ANDANDO = 1,
        EMPUJAR_GIRANDO = 2,
        EMPUJAR_EMPUJANDO = 3,
    };

    ~AUEmpujar() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 225 and 21; a null order is consumed.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Stops the push and tells the entity it is over.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != EMPUJAR_INACTIVA; }
    // The push itself is not cut short.
    bool IsCancelable() override { return estado != EMPUJAR_EMPUJANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state and the entity.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    static bool IsEmpujable(const Bicho* b);

private:
    void ReiniciaCampos();
    void Empuja(const Orden& orden);

    int32_t estado = EMPUJAR_INACTIVA;
    Bicho* objetivo = nullptr;
};
