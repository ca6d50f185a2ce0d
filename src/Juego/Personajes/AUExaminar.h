// Examining (action 22): the character walks to another character or a container and opens the
// inventory exchange with it, or walks to a switch and shows in an inset view what the switch acts
// on. In a game where players own characters, an exchange with another player's squad member
// waits for that player's Yes: the asking side shows a request pop-up, the owner's side an answer
// pop-up, and the exchange opens on "V_ABRE_INVENTARIO", which the owner's Yes sends.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUExaminar : public AccionUsuario {
public:
    static constexpr int32_t ID = 22;

    enum EstadoExaminar : int32_t {
        EXAMINAR_QUIETO = 0,
        EXAMINAR_ANDANDO = 1,
        EXAMINAR_VISTA_INTERRUPTOR = 2,
        EXAMINAR_INTERCAMBIO = 3,
    };

    static constexpr int32_t APROXIMACION_EXAMINAR = 2;
    // A character or container that may be examined carries either control bit.
    static constexpr uint32_t CONTROL_EXAMINABLE = 0x10 | 0x20;
    // Soldiers' kinds: an enemy soldier and a soldier a patrol made keep their highlight.
    static constexpr int32_t TIPO_SOLDADO = 30;
    static constexpr int32_t TIPO_SOLDADO_PATRULLA = 8;
    // Set in the status record when the character carries items and a backpack.
    static constexpr uint32_t PUEDE_INTERCAMBIAR = 0x2;

    ~AUExaminar() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    void Paso() override;
    // Orders 95, 96, 97 and 343.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != EXAMINAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The pop-up flags are not saved.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    bool IsInterruptor() const { return interruptor != 0; }
    int32_t GetIdPeticionVista() const { return idPeticionVista; }
    bool IsVentanaPeticion() const { return ventanaPeticion != 0; }
    bool IsVentanaRespuesta() const { return ventanaRespuesta != 0; }
    // Whether the character may examine the target now.
    static bool IsExaminable(const Bicho* personaje, const Bicho* objetivo);

private:
    void Empieza(const Orden& orden);
    void Llega();
    // Order 343 from that player.
    void AbreInventarioRed(int32_t jugador);
    void DejaDeExaminar();
    void CierraVentanas();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = EXAMINAR_QUIETO;
    Bicho* objetivo = nullptr;
    uint8_t interruptor = 0;
    int32_t idPeticionVista = -1;
    uint8_t ventanaPeticion = 0;
    uint8_t ventanaRespuesta = 0;
};
