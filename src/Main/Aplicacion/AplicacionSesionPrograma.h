// The player session's requests, made on the program's application object.
#pragma once

#include "data/SesionJugadorServicios.h"

class GestorAplicacion;

class AplicacionSesionPrograma : public AplicacionSesion {
public:
    explicit AplicacionSesionPrograma(GestorAplicacion& app) : app(app) {}

    void PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing) override;
    // The network start of the session's mission, and its start while the input is recorded.
    void PideComandoDosTextos(const char* carpeta, const char* fichero) override;
    void PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta, int32_t modoTerminal,
                               int32_t traza) override;
    void PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, uint8_t cursorVisible,
                     uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion) override;
    void PideCargarPartida(const char* fichero) override;
    void PideGrabarPartida(const char* fichero) override;
    // Raises the running network game's load request (nothing outside a network game).
    void PideCargaRed() override;
    void SetCursorVisible(bool visible) override;

private:
    GestorAplicacion& app;
};
