// What each backend (SDL2, headless) provides behind the platform interface. The dispatching
// functions of Plataforma.cpp hold the one active backend and forward to it; what both share
// (the event queue, the key state, the clock, settings, files) lives outside the backends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Plataforma.h"

namespace plataforma {

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;

    virtual int CreaVentana(const char* titulo, int ancho, int alto, bool pantallaCompleta) = 0;
    virtual void DestruyeVentana() = 0;
    virtual bool ExisteVentana() const = 0;
    virtual int CambiaModo(int ancho, int alto, bool pantallaCompleta) = 0;
    virtual void MuestraVentana() = 0;
    virtual bool TieneFoco() const = 0;
    virtual void DaFoco() = 0;
    virtual void TamanoCliente(int& ancho, int& alto) const = 0;
    virtual void Presenta(const uint16_t* pixeles, int ancho, int alto, int pitch) = 0;
    // Brings the window forward (another instance asked for it).
    virtual void TraeAlFrente() = 0;

    // The display the window is on (see Plataforma.h).
    virtual std::vector<ModoPantalla> ModosPantalla() = 0;
    virtual int32_t BitsEscritorio() = 0;
    virtual bool AreaTrabajo(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto) = 0;
    virtual void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) = 0;
    virtual bool PosicionVentana(int32_t& x, int32_t& y) = 0;
    virtual void ColocaVentana(int32_t x, int32_t y) = 0;
    virtual void MuestraSinActivar(bool minimizada) = 0;
    virtual bool Minimizada() const = 0;
    virtual bool EsperaBlancoVertical() = 0;
    virtual void MuestraPuntero(bool visible) = 0;
    virtual bool PunteroVisible() const = 0;

    // Moves the events waiting in the system into the shared queue.
    virtual void Bombea() = 0;
    // Sees each event as the game takes it (the headless window follows injected activations).
    virtual void AlTomarEvento(const EventoPlataforma&) {}
    virtual bool TeclaActivada(int32_t teclaVirtual) const = 0;

    virtual bool PosicionCursor(int32_t& x, int32_t& y) = 0;
    virtual void ColocaCursor(int32_t x, int32_t y) = 0;
    virtual void Captura(bool captura) = 0;
    virtual bool TieneCaptura() const = 0;
    virtual void Confina(bool confina) = 0;

    virtual void EntradaTexto(bool activa) = 0;
    // Clipboard text in Windows-1252.
    virtual bool CopiaTexto(const std::string& texto) = 0;
    virtual bool PegaTexto(std::string& texto) = 0;

    virtual bool HayJoystick() = 0;
    virtual bool LeeJoystick(EstadoJoystick& estado) = 0;
    virtual bool DescribeJoystick(InfoJoystick& info) = 0;

    // Shows a box and sets the answer; false when no box can be shown (the caller then falls
    // back to standard error and the safe default).
    virtual bool MuestraMensaje(const char* texto, const char* titulo, uint32_t estilo, int32_t& respuesta) = 0;
};

// The backend `Inicia` chose; null before it and after `Termina`.
Backend* BackendActivo();

std::unique_ptr<Backend> CreaBackendHeadless();
// Null when SDL's video cannot start (the caller then falls back to headless).
std::unique_ptr<Backend> CreaBackendSDL();

// The answer a box gets when nobody can answer it: Cancel, No, or OK for a box with only OK.
int32_t RespuestaSegura(uint32_t estilo);
// Whether an answer is one of the box's buttons.
bool RespuestaValida(uint32_t estilo, int32_t respuesta);
// The answer the headless driver chose for the next boxes (0: the safe default).
int32_t RespuestaHeadlessPendiente();

}  // namespace plataforma
