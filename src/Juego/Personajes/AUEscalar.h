// The climbing-wall action of a player character (action 10): walk to the foot or the top of a
// climbable wall, get on it and hang there; the grip running out makes the character let go. The
// pedestrian motor does the climbing. While on the wall the action cannot be cancelled.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class TramoPoligono;

class AUEscalar : public AccionUsuario {
public:
    static constexpr int32_t ID = 10;

    enum EstadoEscalar : int32_t {
        ESCALAR_INACTIVA = 0,
        ESCALAR_ANDANDO = 1,  // walking to the climb point
        ESCALAR_EN_MURO = 2,
        ESCALAR_SOLTANDOSE = 5,
    };

    // When configured the wall is forgotten; then the base's.
    ~AUEscalar() override;
    void Aborta() override;
    // The wall cleared and the state idle, then the base's; 0 on success, else 1.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Order 50 only.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 177 (the grip runs out): on the wall the character lets go; the rest to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // Replaced while on the wall (any reason but its own end), the character drops off it.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ESCALAR_INACTIVA; }
    bool IsCancelable() override { return estado != ESCALAR_EN_MURO; }
    int32_t GetIdAccion() override { return ID; }
    // The base's delivery, the mask into the third uses word, and on the wall the climbing flag.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured 8 bytes (state, mask) and the wall edge.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    TramoPoligono* GetTramo() const { return tramo; }

    static constexpr int32_t EVENTO_SIN_AGARRE = 177;

private:
    int32_t estado = ESCALAR_INACTIVA;
    uint32_t mascara = 0;
    TramoPoligono* tramo = nullptr;
};
