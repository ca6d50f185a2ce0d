// The diving action of a player character (action 18): dives from the surface into the underwater
// scene below, swims there to a point or under direct keyboard control, peeks up to the surface
// (the camera shows the surface while the diver stays below), comes up, and goes through
// submerged passages. The behaviour starts it by an event when a swimmer must go under.
//
// The status record learns from it what the diver may do where it is: dive here (a swimmer over
// water with a dive scene below) and come up here (a diver under a swimmable surface).
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class PoligonoMapa;

class AUBucear : public AccionUsuario {
public:
    static constexpr int32_t ID = 18;
    // The event the behaviour sends when a swimmer must dive.
    static constexpr int32_t EVENTO_SUMERGIRSE = 216;
    // The bits of the status record: may dive; may come up here, may dive here (accionesPosibles5);
    // peeking up (salidasVentana).
    static constexpr uint32_t PUEDE_BUCEAR = 0x20;
    static constexpr uint32_t PUEDE_EMERGER = 0x40;
    static constexpr uint32_t PUEDE_SUMERGIRSE = 0x80;
    static constexpr uint32_t ASOMADO_BUCEANDO = 0x100;
    // How far above the ordered point the diver aims, not to scrape the bottom.
    static constexpr float ALTURA_SOBRE_FONDO = 20.0f;

    enum EstadoBucear : int32_t {
        BUCEAR_QUIETO = 0,
        BUCEAR_SUMERGIRSE = 1,  // diving requested
        BUCEAR_A_PUNTO = 2,  // swimming under water to a point
        BUCEAR_TECLADO = 4,  // keyboard control
        BUCEAR_A_TRANSFER = 5,  // going to a submerged passage
        BUCEAR_EMERGIENDO = 6,
        BUCEAR_ASOMANDOSE = 7,  // peeking up
    };

    // Clears the fields (both scenes -1), then the base.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 84 to 90, 305 and 306 are taken.
    bool ProcesaOrden(const Orden* orden) override;
    // The dive event asks for a dive; other events go to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // An emerging diver's motor is stopped; the movement stopped; the peek stays.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != BUCEAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The base, then the diving bits of the status record (which also sets the two scenes).
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; the state and 12 reserved bytes; a reserved polygon; the two scenes and the
    // two bytes; the passage by name; the surface point. A loaded state outside the table fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // The control word of a keyboard order's first seven keys (0 when none is down).
    static uint32_t PalabraTeclas(const uint8_t teclas[7]);

    int32_t GetEstado() const { return estado; }
    int32_t GetEscenarioBuceo() const { return escenarioBuceo; }
    int32_t GetEscenarioSalida() const { return escenarioSalida; }
    bool IsAsomado() const { return asomado != 0; }
    bool IsTecladoActivo() const { return tecladoActivo != 0; }
    Bicho* GetTransfer() const { return transfer; }
    const Vector3D& GetPuntoSuperficie() const { return puntoSuperficie; }
    PoligonoMapa* GetPoligonoSuperficie() const { return poligonoSuperficie; }

private:
    void Sumergete();
    void Emerge();
    void BuceaAPunto(const Orden& orden);
    void BuceaSegunTeclado(const Orden& orden);
    void UsaTransferSumergido(const Orden& orden);
    void Asoma();
    void Desasoma();
    // The peek has reached the surface: the camera goes up to the point above the diver.
    void MiraSuperficie();
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = BUCEAR_QUIETO;
    int32_t escenarioBuceo = -1;
    int32_t escenarioSalida = -1;
    uint8_t asomado = 0;
    uint8_t tecladoActivo = 0;
    Bicho* transfer = nullptr;
    Vector3D puntoSuperficie{0.0f, 0.0f, 0.0f};
    PoligonoMapa* poligonoSuperficie = nullptr;
};
