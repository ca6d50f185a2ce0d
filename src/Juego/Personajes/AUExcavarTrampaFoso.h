// Digging a pit trap (action 75): with a shovel, the character walks to a standing point beside a
// spot of diggable floor, stands up, digs, and a new pit-trap entity appears at the spot. Each pit
// takes one use of the shovel; a shovel with none left is dropped and goes. A dig cut short still
// makes its pit. The pit is built as a data node, never as text, so that no name can change what
// it says; a pit that does not load is not made and costs no use.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class NodoDatos;
class ReservaNodosTexto;

class AUExcavarTrampaFoso : public AccionUsuario {
public:
    static constexpr int32_t ID = 75;
    static constexpr int32_t CAPACIDAD_FOSO = 45;
    static constexpr float RADIO_FOSO = 12.0f;

    enum EstadoFoso : int32_t {
        FOSO_QUIETO = 0,
        FOSO_ANDANDO = 1,
        FOSO_LEVANTANDOSE = 2,
        FOSO_EXCAVANDO = 3,
        FOSO_FRENANDO = 4,
    };

    ~AUExcavarTrampaFoso() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != FOSO_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    bool IsCreado() const { return creado != 0; }
    int32_t GetNumFosos() const { return numFosos; }
    void SetNumFosos(int32_t valor) { numFosos = valor; }
    const PosMundo& GetPosicionDestino() const { return posicionDestino; }
    const PosMundo& GetPosicionFoso() const { return posicionFoso; }

    // The pit's name: the character's name, cut to 26 characters, then the last three digits of
    // the counter written with four, and "_T" (COMANDO1 at 5: COMANDO1005_T).
    static void NombreFoso(char* nombre, const char* personaje, int32_t contador);
    // One use of the first carried shovel spent, once a pit is made; a shovel with none left is
    // dropped, hidden and handed to the world for deletion.
    void UsaPala();
    // The pit entity's definition at the point of scene `escena`.
    static const NodoDatos* NodoFoso(ReservaNodosTexto& reserva, const char* nombre, const Vector3D& punto,
                                     const char* escena);

private:
    void Empieza(const Orden& orden);
    // Makes the pit once per use; the shovel loses a use only when it was made.
    void CreaFoso();
    bool IsSitioValido();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = FOSO_QUIETO;
    uint8_t creado = 0;
    PosMundo posicionDestino;
    int32_t numFosos = 0;
    PosMundo posicionFoso;
};
