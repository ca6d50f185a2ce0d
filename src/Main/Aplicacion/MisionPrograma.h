// The running mission as the application object holds it: `MisionPrograma` owns the game's
// mission (`Mision`) and keeps it in the current-mission pointer while it lives;
// `FabricaMisionesPrograma` makes one from a mission folder and file or from a saved game; and
// `AplicacionMisionPrograma` gives the mission the application's answers (its endings, the
// briefing file screen, the pause, the developer switches, the cursor, the interface's fonts).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Juego/Mision/AplicacionMision.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

class GestorAplicacion;
class Mision;

class AplicacionMisionPrograma : public AplicacionMision {
public:
    explicit AplicacionMisionPrograma(GestorAplicacion& app) : app(app) {}

    void PideFin(int32_t resultado, const char* texto) override;
    void PideFinPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]) override;
    bool IsPantallaFichero() override;
    void PidePantallaConFichero(const char* fichero, int32_t modo) override;
    bool IsPartidaRed() override;
    bool IsListoRed() override;
    GEFuente* GetFuenteInterfaz(int32_t cual) override;
    void ConsultaPantalla(uint32_t codigo) override;
    void SeleccionaEnPantalla(const char* texto) override;
    void PideInterludio(const char* fichero, int32_t x, int32_t y) override;
    bool DescuentaPausa() override;
    int32_t GetTipoPantallaActual() override;
    bool IsInterfazConsolas() override;
    void SetCursorVisible(bool visible) override;
    const GEImagen* GetImagenCursor(int32_t cursor) override;
    bool GetEstadoPad(uint8_t* botones, int32_t n, int32_t& x, int32_t& y) override;
    bool IsRatonEnVivo() override;
    bool IsGrabandoOReproduciendo() override;
    void EscribeTraza(const char* linea) override;
    void GetResolucion(int32_t& ancho, int32_t& alto) override;
    bool GetInterruptor(int32_t numero) override;
    void SetInterruptor(int32_t numero, bool activo) override;
    uint8_t GetInvulnerabilidadSecuencia() override;
    void SetInvulnerabilidadSecuencia(uint8_t valor) override;
    bool IsModoDesarrolloOculto() override;
    std::vector<int32_t> GetComandosEvento(int32_t indice) override;
    int32_t BuscaComando(const char* nombre) override;
    bool IsComandoActivo(int32_t comando) override;
    bool IsTeclaPulsada(int32_t tecla) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    bool IsReproduciendo() override;
    void PideMenuJuego() override;
    void PidePausa() override;
    void PideAyuda() override;
    void PideCambioPantalla(int32_t tipo) override;
    void AlternaPantallaCompleta() override;
    void CambiaTamanoVentana(int32_t ancho, int32_t alto) override;

private:
    GestorAplicacion& app;
};

class MisionPrograma : public MisionAplicacion {
public:
    // A new, empty mission that takes the current-mission pointer.
    explicit MisionPrograma(AplicacionMision* aplicacion);
    // Releases the mission and clears the pointer.
    ~MisionPrograma() override;

    Mision& GetMision() { return *mision; }

    float GetTicksPorSegundo() override;
    bool IsVisorNormal() override;
    const char* GetFicheroBriefing() override;
    const char* GetTextoBriefing() override;
    const char* GetFicheroTutorial() override;
    // List 0 holds the mission's notifications (their kinds; the values are 0), list 1 the pairs
    // given to it.
    std::vector<Notificacion> GetNotificaciones(int32_t lista) override;
    void AnadeNotificacion(int32_t lista, const Notificacion& notificacion) override;
    bool GrabaPartida(const char* fichero) override;
    void SetTerminalVisible(bool visible) override;
    bool IsTerminalVisible() override;
    void SetTerminalModo(uint8_t modo) override;
    void SetMarcoVisorActivo(bool visible) override;
    bool GetFlagVisores() override;
    void SetFlagVisores(bool visores) override;
    void CambiaModoVideo(int32_t ancho, int32_t alto) override;

private:
    std::unique_ptr<Mision> mision;
    std::vector<Notificacion> segundaLista;
};

class FabricaMisionesPrograma : public FabricaMisiones {
public:
    explicit FabricaMisionesPrograma(GestorAplicacion& app) : app(app), aplicacionMision(app) {}

    std::unique_ptr<MisionAplicacion> Carga(const char* carpeta, const char* fichero) override;
    std::unique_ptr<MisionAplicacion> CargaPartida(const char* fichero) override;
    std::string BuscaRolling(const char* carpeta, const char* fichero) override;
    void SetMisionSesion(const char* carpeta, const char* fichero) override;

private:
    GestorAplicacion& app;
    AplicacionMisionPrograma aplicacionMision;
};
