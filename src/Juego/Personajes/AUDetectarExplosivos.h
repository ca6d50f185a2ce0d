// The mine detector (action 27): a player character takes a carried detector out, walks with it
// and reveals the mines it passes near (event 128), and puts it away again. A sweep visits every
// entity of the world: it runs on each tick of a walk with the detector and when it is taken out,
// never while the character stands still.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/CLista.h"

class AUDetectarExplosivos : public AccionUsuario {
public:
    static constexpr int32_t ID = 27;

    enum EstadoDetector : int32_t {
        DETECTOR_QUIETO = 0,
        DETECTOR_FUERA = 1,  // out, standing
        DETECTOR_ANDANDO = 2,  // walking with it
        DETECTOR_LEVANTANDOSE = 3,  // standing up before taking it out
        DETECTOR_SACANDO = 4,
        DETECTOR_SACANDO_PARA_ANDAR = 5,
        DETECTOR_GUARDANDO = 6,
    };

    static constexpr int32_t TIPO_DETECTOR = 38;
    static constexpr int32_t EVENTO_DETECTADA = 128;
    static constexpr uint32_t PUEDE_DETECTAR = 0x4000000u;  // in the record's first action word
    // The walking variation of a character carrying the detector.
    static constexpr uint32_t VARIACION_DETECTOR = 2;

    ~AUDetectarExplosivos() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != DETECTOR_QUIETO; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    float GetRadioCuadrado() const { return radioCuadrado; }

    // Every mine or anti-tank mine of the list within both the detector's squared radius and the
    // mine's own reach receives event 128; how many did.
    static int32_t Barre(Bicho* personaje, float radioCuadrado, CLista<Bicho*>& bichos);
    // The sweep over the world's entities.
    int32_t Barre();

private:
    void SacaDetector();
    void AndaDetectando(const Orden& orden);
    // The detector carried, selected; its squared radius taken. Null when none is carried.
    Bicho* TomaDetector();
    void VariacionAndar(uint32_t variacion);
    void Anda(const PosMundo& pos, bool corre);
    void LimpiaCampos();

    int32_t estado = DETECTOR_QUIETO;
    float radioCuadrado = 0.0f;
    PosMundo destino;
    uint8_t correr = 0;
};
