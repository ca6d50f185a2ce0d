// Stand-ins for the services the application takes from the program around it, shared by the
// tests that drive the real application object; each records what is asked of it. Also the key
// events those tests send.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

// A key event as the application receives it.
inline EventoInput Tecla(int32_t tecla, int32_t modificadores = 0, int32_t tipo = EVT_TECLA_PULSADA)
{
    EventoInput evento;
    evento.tipo = tipo;
    evento.param1 = tecla;
    evento.modificadores = modificadores;
    return evento;
}

// A mission with nothing in it; it only remembers the terminal mode it was last given.
class MisionFalsa : public MisionAplicacion {
public:
    float GetTicksPorSegundo() override { return 25.0f; }
    bool IsVisorNormal() override { return true; }
    const char* GetFicheroBriefing() override { return nullptr; }
    const char* GetTextoBriefing() override { return nullptr; }
    const char* GetFicheroTutorial() override { return nullptr; }
    std::vector<Notificacion> GetNotificaciones(int32_t) override { return {}; }
    void AnadeNotificacion(int32_t, const Notificacion&) override {}
    bool GrabaPartida(const char* fichero) override
    {
        grabadas.push_back(fichero);
        return !fallaGrabacion;
    }
    void SetTerminalVisible(bool visible) override { terminalVisible = visible; }
    bool IsTerminalVisible() override { return terminalVisible; }
    void SetTerminalModo(uint8_t modo) override { modoTerminal = modo; }
    void SetMarcoVisorActivo(bool) override {}
    bool GetFlagVisores() override { return false; }
    void SetFlagVisores(bool) override {}
    void CambiaModoVideo(int32_t, int32_t) override {}
    uint8_t modoTerminal = 0;
    bool terminalVisible = false;
    bool fallaGrabacion = false;  // a save that could not be written
    std::vector<std::string> grabadas;
};

// Loads an empty mission for whatever is asked, and notes each request as the folder alone or,
// given a separator, as folder, separator and file.
class MisionesFalsas : public FabricaMisiones {
public:
    explicit MisionesFalsas(std::string separador = {}) : separador(std::move(separador)) {}
    std::unique_ptr<MisionAplicacion> Carga(const char* carpeta, const char* fichero) override
    {
        cargadas.push_back(separador.empty() ? std::string(carpeta) : std::string(carpeta) + separador + fichero);
        return std::make_unique<MisionFalsa>();
    }
    std::unique_ptr<MisionAplicacion> CargaPartida(const char* fichero) override
    {
        partidas.push_back(fichero);
        return nullptr;
    }
    std::string BuscaRolling(const char*, const char*) override { return {}; }
    void SetMisionSesion(const char*, const char*) override {}
    std::vector<std::string> cargadas, partidas;

private:
    std::string separador;
};

// Options with a processor tier (2: already measured, so no performance test runs) and a
// display mode of the test's choosing; what the application writes back is kept apart.
class OpcionesFalsas : public OpcionesAplicacion {
public:
    explicit OpcionesFalsas(int32_t tipoCpu = 2, int32_t ancho = 800, int32_t alto = 600)
        : tipoCpu(tipoCpu), ancho(ancho), alto(alto)
    {}
    int32_t GetTipoCpu() override { return tipoCpu; }
    void SetTipoCpu(int32_t tipo) override { tipoEscrito = tipo; }
    void SetNivelCalidad(int32_t nivel) override { nivelEscrito = nivel; }
    void Graba() override { ++grabaciones; }
    bool IsEspecial() override { return false; }
    bool IsFrameadoAdaptativo() override { return adaptativo; }
    bool IsMensajeMomentaneo() override { return false; }
    bool IsRollingEnVentana() override { return true; }
    bool IsInfoVueltaEnRolling() override { return false; }
    const std::vector<EntradaListaRolling>& GetListaRolling() override { return lista; }
    int32_t GetRollingActual() override { return 0; }
    void GetModoPantalla(int32_t& a, int32_t& h) override { a = ancho, h = alto; }

    int32_t tipoCpu;
    int32_t ancho, alto;
    bool adaptativo = false;
    int32_t tipoEscrito = -1, nivelEscrito = -1, grabaciones = 0;
    std::vector<EntradaListaRolling> lista;
};

// A millisecond clock that moves only by what is waited on it, plus a margin per wait for tests
// that need every wait to move it.
class RelojQuieto : public RelojAplicacion {
public:
    explicit RelojQuieto(int64_t ahora = 0, int64_t margenMs = 0) : ahora(ahora), margenMs(margenMs) {}
    int64_t Contador() override { return ahora; }
    int64_t Frecuencia() override { return 1000; }
    void EsperaMs(float ms) override { ahora += static_cast<int64_t>(ms) + margenMs; }
    int64_t ahora;

private:
    int64_t margenMs;
};

// A main window of a given size that takes the sizes asked of it and counts the rest.
class VentanaFalsa : public VentanaAplicacion {
public:
    void ReiniciaRaton() override { ++reinicios; }
    void PermiteCierre(bool permitir) override { cierrePermitido = permitir; }
    void SincronizaPosicionRaton() override {}
    void CapturaRaton() override { ++capturas; }
    void LiberaCapturaRaton() override { ++liberaciones; }
    void GetModoVideo(int32_t& a, int32_t& h) override { a = ancho, h = alto; }
    bool IsPantallaCompleta() override { return completa; }
    void SetPantallaCompleta(bool c) override
    {
        completa = c;
        ++alternancias;
    }
    void CambiaTamanoVentana(int32_t a, int32_t h) override
    {
        tamanos.emplace_back(a, h);
        ancho = a, alto = h;
    }

    int32_t reinicios = 0, alternancias = 0, capturas = 0, liberaciones = 0;
    bool cierrePermitido = true, completa = false;
    int32_t ancho = 640, alto = 480;
    std::vector<std::pair<int32_t, int32_t>> tamanos;
};
