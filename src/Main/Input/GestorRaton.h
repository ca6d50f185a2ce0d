// The input event manager, the single receiver of raw input: the main window hands it every key,
// character, mouse, capture and close message, and the input device its key presses. It builds
// an `EventoInput` with the modifier keys, recognises double clicks and queues the event; once per
// frame it samples eighteen keys and the mouse buttons and has the queue deliver the frame's
// events. It also owns the input mode: live, recording (everything delivered is written) or
// playback (recorded input is fed instead of the live one), and counts idle frames for the
// rolling demo.
#pragma once

#include <cstdint>

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "Main/Input/CodigosGrabacion.h"
#include "Main/Input/ReceptorEntrada.h"

struct CabeceraGrabacion;
class ReproductorInput;

class GestorRaton : public ReceptorEntrada {
public:
    static constexpr int32_t MODO_VIVO = kModoDirecto, MODO_REPRODUCCION = kModoReproduccion,
                             MODO_GRABACION = kModoGrabacion;
    // The desktop's usual double-click time: the platform does not report one.
    static constexpr uint32_t TIEMPO_DOBLE_CLIC_MS = 500;
    static constexpr int32_t DISTANCIA_DOBLE_CLIC = 5;
    // Mouse button bits of the button set.
    static constexpr uint32_t BIT_IZQUIERDO = 1, BIT_CENTRAL = 2, BIT_DERECHO = 4;
    // Frames a playback goes on after it finished.
    static constexpr int32_t FRAMES_TRAS_FIN = 10;

    int32_t Inicializa();
    void Libera();
    // The per-frame step, after the input device and the pointer.
    void Actualiza();
    // Forgets the buttons' last presses, so that the next press is never a double click (screen
    // changes call it).
    void ReiniciaPulsaciones()
    {
        for (UltimaPulsacion& u : ultimas) u = UltimaPulsacion{};
    }

    // The receiver of the main window and the input device.
    int32_t GetModo() const override { return modo; }
    void PideSalir() override;
    void PierdeCaptura() override;
    void SaleRaton() override;
    void TeclaPulsada(int32_t tecla, int32_t repeticion) override;
    void TeclaSoltada(int32_t tecla, int32_t estadoPrevio) override;
    void Caracter(int32_t caracter, int32_t repeticion) override;
    void MueveRaton(int32_t x, int32_t y) override;
    void RuedaRaton(int32_t x, int32_t y, int32_t delta, int32_t unidad) override;
    void PulsaIzquierdo(int32_t x, int32_t y) override { PulsaBoton(0, x, y); }
    void PulsaCentral(int32_t x, int32_t y) override { PulsaBoton(1, x, y); }
    void PulsaDerecho(int32_t x, int32_t y) override { PulsaBoton(2, x, y); }
    void SueltaIzquierdo(int32_t x, int32_t y) override { EventoRaton(EVT_IZQUIERDO_SOLTADO, x, y, 0); }
    void SueltaCentral(int32_t x, int32_t y) override { EventoRaton(EVT_CENTRAL_SOLTADO, x, y, 0); }
    void SueltaDerecho(int32_t x, int32_t y) override { EventoRaton(EVT_DERECHO_SOLTADO, x, y, 0); }
    void DobleIzquierdo(int32_t x, int32_t y) override { EventoRaton(EVT_IZQUIERDO_DOBLE, x, y, 0); }
    void DobleCentral(int32_t x, int32_t y) override { EventoRaton(EVT_CENTRAL_DOBLE, x, y, 0); }
    void DobleDerecho(int32_t x, int32_t y) override { EventoRaton(EVT_DERECHO_DOBLE, x, y, 0); }
    void PulsaTeclaDispositivo(int32_t codigo) override { EventoDispositivo(EVT_DISPOSITIVO_PULSADA, codigo); }
    void SueltaTeclaDispositivo(int32_t codigo) override { EventoDispositivo(EVT_DISPOSITIVO_SOLTADA, codigo); }

    // Recording and playback. Each start answers 0, or 1 when it refused (the mode stays live).
    int32_t IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta, int32_t scrollEnMargenes,
                            uint8_t modoTerminal, bool traza);
    void TerminaGrabacion();
    void GuardaEstadoGrabacion(const char* copia, const char* estado, uint8_t terminal);
    int32_t ReanudaGrabacion(const char* copia, const char* estado);
    // A playback started while another one plays (a lesson that a recorded press at the tutorial's
    // desk starts) puts the first aside, unread, until it ends; then the first goes on.
    int32_t IniciaReproduccion(const char* fichero, const char* carpetaCapturas, bool traza, bool lecturaDirecta);
    // Ends a playback: idle count, mode live, capture off, the player closed, the game closed. The
    // end of a playback that put another aside closes the game and gives the other back.
    void TerminaReproduccion();
    bool IsReproduccionApartada() const;

    // The header of the recording being written, or of the one being played.
    const CabeceraGrabacion* GetCabeceraGrabacion() const;
    const CabeceraGrabacion* GetCabeceraReproduccion() const;

    void EscribeTraza(const char* texto);
    bool IsTrazaActiva() const;

    const ConjuntoTeclas& GetTeclas() const { return teclas; }
    const ConjuntoTeclas& GetBotones() const { return botones; }
    int32_t GetFramesSinEntrada() const { return framesSinEntrada; }
    void SetFramesSinEntrada(int32_t frames) { framesSinEntrada = frames; }
    bool IsReproduccionRapida() const { return reproduccionRapida; }
    int32_t& ContadorReproduccionRapida() { return contadorRapida; }
    bool IsParadaPorUsuario() const { return paradaPorUsuario; }
    uint32_t GetTiempoDobleClic() const { return tiempoDobleClic; }

private:
    struct UltimaPulsacion {
        bool hay = false;
        int64_t contador = 0;
        int32_t x = 0, y = 0;
    };

    void PulsaBoton(int32_t boton, int32_t x, int32_t y);
    void EventoRaton(int32_t tipo, int32_t x, int32_t y, int32_t param3);
    void EventoDispositivo(int32_t tipo, int32_t codigo);
    // The relative pointer's say on a button or wheel position.
    void PosicionBoton(int32_t& x, int32_t& y) const;
    void Encola(int32_t tipo, int32_t p1, int32_t p2, int32_t p3);
    void ControlReproduccion(int32_t tecla);
    void MuestreaEntrada();
    void ActualizaReproduccion();
    void TerminaReproduccionAnidada();

    int32_t modo = MODO_VIVO;
    ConjuntoTeclas teclas;
    ConjuntoTeclas botones;
    uint32_t tiempoDobleClic = TIEMPO_DOBLE_CLIC_MS;
    bool reproduccionRapida = false;
    int32_t contadorRapida = 0;
    float msPorCuenta = 0.0f;
    bool paradaPorUsuario = false;
    UltimaPulsacion ultimas[3];
    int32_t framesSinEntrada = 0;
};

extern GestorRaton* g_GestorRaton;
