// Hiding (action 53): the character walks to a hiding place, turns toward it, crouches when the
// place asks for that and hands itself to the place, whose behaviour hides it. Leaving (by order,
// or when the action is ended) asks the place to give the character back: at the order's
// direction, where it stood when it hid, or at a free spot. A hidden character's action is not
// replaced by other orders.
//
// The place's two published bytes (small characters only, entered crouched) are read from its
// kind data; a bicho that publishes none is no hiding place and the order is refused.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AUEsconderse : public AccionUsuario {
public:
    static constexpr int32_t ID = 53;
    // A place takes the character in at once (the mission starts it hidden there).
    static constexpr int32_t MENSAJE_ESCONDIDO_AL_INICIO = 219;
    static constexpr int32_t EVENTO_ENTRA_EN_ESCONDITE = 228;
    // The use ability (word 2 of the record, bit 0x80000) that meets the use bit every hiding place
    // publishes, as each use action gives the bit its targets publish; and, while hidden, the
    // status word's hidden bit (word 9, 0x40000) that the cursors and panels read.
    static constexpr int32_t CAPACIDAD_ESCONDERSE = 83;
    static constexpr int32_t CAPACIDAD_ESCONDIDO = 306;
    // The entity-state bit of a small character, who may use places for small characters only.
    static constexpr uint32_t ESTADO_CANIJO = 0x400u;

    enum EstadoEsconderse : int32_t {
        ESCONDERSE_INACTIVA = 0,
        ESCONDERSE_ANDANDO = 1,
        ESCONDERSE_GIRANDO = 2,
        ESCONDERSE_AGACHANDOSE = 3,
        ESCONDERSE_ESCONDIDO = 4,
        ESCONDERSE_PARANDO = 5,
    };

    ~AUEsconderse() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comportamiento) override;
    void Paso() override;
    // Orders 194, 195, 196, 21 and 30; a null order is consumed.
    bool ProcesaOrden(const Orden* orden) override;
    // Message 219 hides the character in the sender at once; the rest to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // Gives a hidden character back to its place, then stops and clears everything.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ESCONDERSE_INACTIVA; }
    bool IsCancelable() override { return escondido == 0; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the place, the hidden byte, the saved position,
    // the exit-with-angle byte, the saved facing and the exit angle.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetEscondite() const { return escondite; }
    bool IsEscondido() const { return escondido != 0; }
    const PosMundo& GetPosicionGuardada() const { return posicionGuardada; }
    uint32_t GetAnguloGuardado() const { return anguloGuardado; }
    uint32_t GetAnguloSalida() const { return anguloSalida; }
    bool IsSalirConAngulo() const { return salirConAngulo != 0; }

private:
    void ReiniciaCampos();
    // Not hidden yet, a place that publishes its record, and small enough when it asks for that.
    bool IsEsconditeUsable() const;
    void IrAEscondite(const Orden& orden);
    void Esconde();

    int32_t estado = ESCONDERSE_INACTIVA;
    Bicho* escondite = nullptr;
    uint8_t escondido = 0;
    PosMundo posicionGuardada;
    uint32_t anguloGuardado = 0;
    uint32_t anguloSalida = 0;
    uint8_t salirConAngulo = 0;
};
