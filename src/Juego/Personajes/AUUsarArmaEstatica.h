// Manning a static weapon (action 21): the character walks to a mounted gun, stands up when it
// arrives crouched, boards it as its gunner and fires it at entities or positions. While the gun
// follows an entity the action cannot be cancelled: "V_DEJA_DE_IR" first makes it cease fire.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class AUUsarArmaEstatica : public AccionUsuario {
public:
    static constexpr int32_t ID = 21;

    enum EstadoArmaEstatica : int32_t {
        ARMA_QUIETO = 0,
        ARMA_ANDANDO = 1,
        ARMA_A_BORDO = 2,
        ARMA_LEVANTANDOSE = 3,
        ARMA_PARANDO = 4,
    };

    static constexpr int32_t APROXIMACION_ARMA = 1;
    // The gun is told to fire at a point, and to cease fire; the gunner hears that it stopped
    // following its target.
    static constexpr int32_t EVENTO_DISPARA = 24;
    static constexpr int32_t EVENTO_ALTO_EL_FUEGO = 26;
    static constexpr int32_t EVENTO_FIN_SEGUIMIENTO = 196;
    // A destroyed gun.
    static constexpr uint32_t ESTADO_DESTRUIDA = 0x1;
    // The gunner's seats: standing, crouched.
    static constexpr int32_t PLAZA_DE_PIE = 1;
    static constexpr int32_t PLAZA_AGACHADO = 0;
    // Status-record bits while not aboard.
    static constexpr uint32_t PUEDE_USAR_ARMA_3 = 0x1;
    static constexpr uint32_t PUEDE_USAR_ARMA_4 = 0x10;

    ~AUUsarArmaEstatica() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 21, 30, 92, 93 and 94.
    bool ProcesaOrden(const Orden* orden) override;
    // Message 196 clears the firing flag; every message then goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Aboard, the gunner leaves the seat; the movement is not stopped.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ARMA_QUIETO; }
    bool IsCancelable() override { return !(estado == ARMA_A_BORDO && disparando != 0); }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetArma() const { return arma; }
    bool IsDisparando() const { return disparando != 0; }
    // Whether the gun's kind reaches the point.
    bool PuedeDispararA(const Vector3D& punto) const;

private:
    void Empieza(const Orden& orden);
    void Sube();
    bool IsArmaUsable() const;
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = ARMA_QUIETO;
    Bicho* arma = nullptr;
    uint8_t disparando = 0;
};
