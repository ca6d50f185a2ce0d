// The SDL2 backend: one window with a streaming RGB565 texture scaled to it, the desktop's
// events turned into the Win32 vocabulary, the first joystick, the clipboard and message boxes.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/Backend.h"

namespace plataforma {

class BackendSDL final : public Backend {
public:
    // Starts SDL's video (and, when it can, joystick) subsystems; false when video cannot start.
    bool Arranca();
    ~BackendSDL() override;

    bool IsHeadless() const override { return false; }

    int CreaVentana(const char* titulo, int ancho, int alto, bool pantallaCompleta) override;
    void DestruyeVentana() override;
    bool ExisteVentana() const override { return ventana != nullptr; }
    int CambiaModo(int ancho, int alto, bool pantallaCompleta) override;
    void MuestraVentana() override;
    bool TieneFoco() const override;
    void DaFoco() override;
    void TamanoCliente(int& ancho, int& alto) const override;
    void Presenta(const uint16_t* pixeles, int ancho, int alto, int pitch) override;
    void TraeAlFrente() override;

    // The display (PantallaSDL.cpp).
    std::vector<ModoPantalla> ModosPantalla() override;
    int32_t BitsEscritorio() override;
    bool AreaTrabajo(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto) override;
    void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) override;
    bool PosicionVentana(int32_t& x, int32_t& y) override;
    void ColocaVentana(int32_t x, int32_t y) override;
    void MuestraSinActivar(bool minimizada) override;
    bool Minimizada() const override;
    bool EsperaBlancoVertical() override;
    void MuestraPuntero(bool visible) override;
    bool PunteroVisible() const override { return punteroVisible; }

    void Bombea() override;
    bool TeclaActivada(int32_t teclaVirtual) const override;

    bool PosicionCursor(int32_t& x, int32_t& y) override;
    void ColocaCursor(int32_t x, int32_t y) override;
    void Captura(bool captura) override;
    bool TieneCaptura() const override { return captura; }
    void Confina(bool confina) override;

    void EntradaTexto(bool activa) override;
    bool CopiaTexto(const std::string& texto) override;
    bool PegaTexto(std::string& texto) override;

    bool HayJoystick() override;
    bool LeeJoystick(EstadoJoystick& estado) override;
    bool DescribeJoystick(InfoJoystick& info) override;

    bool MuestraMensaje(const char* texto, const char* titulo, uint32_t estilo, int32_t& respuesta) override;

private:
    // Event translation (EventosSDL.cpp).
    void Traduce(const SDL_Event& e);
    void TraduceTecla(const SDL_KeyboardEvent& e);
    void TraduceBoton(const SDL_MouseButtonEvent& e);
    void TraduceRueda(const SDL_MouseWheelEvent& e);
    void TraduceVentana(const SDL_WindowEvent& e);
    static int VigilaMovimiento(void* datos, SDL_Event* e);

    // The display the window is on, or the first.
    int IndicePantalla() const;
    // After a switch to full screen: makes sure the window really covers the display, whatever
    // the window system did with the request (PantallaCompletaX11.cpp).
    void CompletaPantallaCompleta();

    // Joystick (JoystickSDL.cpp).
    void AbreJoystick(int indice);
    void CierraJoystick();

    bool videoIniciado = false;
    bool joystickIniciado = false;
    bool vigilando = false;
    SDL_Window* ventana = nullptr;
    SDL_Renderer* render = nullptr;
    SDL_Texture* textura = nullptr;
    int anchoTextura = 0, altoTextura = 0;
    int ancho = 0, alto = 0;  // the picture's size
    bool captura = false;
    bool punteroVisible = true;
    std::array<int32_t, 4> marco{};  // left, top, right, bottom of the last windowed frame
    float restoRueda = 0.0f;  // wheel motion below one 120th, kept for the next turn
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID idJoystick = -1;
};

}  // namespace plataforma
