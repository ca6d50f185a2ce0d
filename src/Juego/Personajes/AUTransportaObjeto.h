// Carrying an object (action 68): the character walks to a transportable object, lifts it into its
// towed list (its graphics hooked to the carrier's), walks with it and goes through passages, and
// puts it down next to itself when the action ends. The object's own behaviour hears 197 when it
// is lifted and 198 when it is put down.
//
// Carrying survives a teleport (the object goes along, the character stands still); a new order
// for another action ends it like any cancelable action, putting the object down.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUTransportaObjeto : public AccionUsuario {
public:
    static constexpr int32_t ID = 68;
    static constexpr int32_t EVENTO_COGIDO = 197;
    static constexpr int32_t EVENTO_SOLTADO = 198;
    static constexpr int32_t CAPACIDAD_TRANSPORTAR = 80;
    static constexpr int32_t RESULTADO_TRANSPORTANDO = 3;
    // The behaviour kind of objects carried in the second carrying pose.
    static constexpr int32_t TIPO_COMPOR_CARGA_ALTA = 66;
    static constexpr int32_t CARGA_OBJETO = 2;
    static constexpr int32_t CARGA_OBJETO_ALTO = 4;

    enum EstadoTransporte : int32_t {
        TRANSPORTE_INACTIVA = 0,
        TRANSPORTE_A_OBJETO = 1,
        TRANSPORTE_CARGANDO = 2,  // holding it, waiting for orders
        TRANSPORTE_ANDANDO = 3,
        TRANSPORTE_LEVANTANDOSE = 4,
        TRANSPORTE_A_PASO = 5,
    };

    ~AUTransportaObjeto() override;
    void Aborta() override;
    // Clears the fields, then the base; preloads the putting-down sound.
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 235, 20, 21 and 43.
    bool ProcesaOrden(const Orden* orden) override;
    // The first impact ends the action (the object falls) and goes on to the behaviour; later ones
    // are consumed.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Puts a carried object down next to the character.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TRANSPORTE_INACTIVA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    // Stops, still carrying.
    void AlTeletransportar() override;
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the object, the passage and the hit byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjeto() const { return objeto; }
    Bicho* GetPasaje() const { return pasaje; }
    bool IsGolpeado() const { return golpeado != 0; }

private:
    void ReiniciaCampos();
    void IrAObjeto(const Orden& orden);
    void Anda(const Orden& orden);
    void UsaPaso(const Orden& orden);
    void Coge();
    void Suelta();
    // Neither gone, nor a theft's party, nor carried by anybody.
    bool IsObjetoLibre() const;

    int32_t estado = TRANSPORTE_INACTIVA;
    Bicho* objeto = nullptr;
    Bicho* pasaje = nullptr;
    uint8_t golpeado = 0;
};
