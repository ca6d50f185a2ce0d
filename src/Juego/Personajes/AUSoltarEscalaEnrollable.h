// The action that puts down a rolled-up ladder a player character carries (action 71): the rope
// ladder or the ladder knotted from sheets, hung against a wall from a standing place by a wall
// section, or let down out of a window to the window's other side. The character walks there,
// turns, plays the drop animation and, at its time mark, hands the ladder to the world, which
// tells the ladder; the ladder answers with message 67 once it has unrolled, and the action ends.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class TramoPoligono;

class AUSoltarEscalaEnrollable : public AccionUsuario {
public:
    static constexpr int32_t ID = 71;
    // The two ladder kinds it puts down.
    static constexpr int32_t TIPO_ESCALA_CUERDA = 70;
    static constexpr int32_t TIPO_ESCALA_SABANA = 122;
    // The message the ladder sends once unrolled.
    static constexpr int32_t MENSAJE_ESCALA_LISTA = 67;

    enum EstadoSoltar : int32_t {
        SOLTAR_QUIETO = 0,
        SOLTAR_GIRANDO = 1,
        SOLTAR_ANDANDO = 2,  // walking to the place
        SOLTAR_ANIMANDO = 3,  // the drop animation
        SOLTAR_PARANDO = 4,  // the walk stopped by order 21
        SOLTAR_ENTREGADA = 5,  // the ladder handed to the world, waiting for it to unroll
    };

    ~AUSoltarEscalaEnrollable() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 242 to 245 and 21.
    bool ProcesaOrden(const Orden* orden) override;
    // Only message 67 is taken; every other one is answered false, not even the impact.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Ended during the drop animation before the ladder went down, the ladder still goes down.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SOLTAR_QUIETO; }
    int32_t GetIdAccion() override { return ID; }
    // The base delivery, then capability 11 while a rope ladder is carried and 30 while a sheet
    // ladder is.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state (4 bytes), the ladder, the wall section, the
    // window, the standing place, the two bytes and the ladder kind (4 bytes). A state read
    // outside 0 to 5 or a kind other than the two fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetEscalera() const { return escalera; }
    bool IsEscaleraColocada() const { return escaleraColocada != 0; }
    int32_t GetTipoEscalera() const { return tipoEscalera; }

private:
    void ReiniciaCampos();
    // The drop animation for the logical posture; -1 in a posture that has none.
    int32_t AnimacionSoltar() const;
    void OrdenPared(const Orden& orden, int32_t tipo);
    void OrdenVentana(const Orden& orden, int32_t tipo);
    void ColocaEscalera();

    int32_t estado = SOLTAR_QUIETO;
    TramoPoligono* tramo = nullptr;
    Bicho* escalera = nullptr;
    Bicho* ventana = nullptr;
    PosMundo puntoEscalera;  // where the character stands by the wall
    uint8_t escaleraColocada = 0;  // handed to the world in this use
    uint8_t escaleraLista = 0;  // message 67 arrived
    int32_t tipoEscalera = TIPO_ESCALA_CUERDA;
};
