// End of mission (kind 9): shows how a mission ended. The application changes to it and tells it
// the result: 1 the message window, 2 the failure window, 3 the mission-complete window, after
// which the player steps through the collection window and the score window. The screen owns the
// five windows and a window manager, draws a background picture behind them and, in a network
// game, keeps the network turn going while the current window asks for it (the failure window).
// It is the owner the windows reach through `PantallaLista`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Main/Pantallas/PantallaVentanas.h"
#include "frontend/Menus/V_MenuPantallaLista.h"
#include "utils/GestorVentanas.h"

class GEImagen;
class GELibreriaGrafica;
class V_MenuColeccionario;

class PantallaFinMision : public PantallaVentanas, public PantallaLista {
public:
    // The screen routes its events into its window tree with this context.
    static constexpr int32_t CONTEXTO = 2;
    enum ModoFondo : int32_t { SIN_FONDO = 0, CON_FONDO = 1 };

    explicit PantallaFinMision(GestorAplicacion& app);
    ~PantallaFinMision() override;
    void Libera() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Sale() override;

    // Result 1 the message window, 2 failure, 3 mission complete; any other value shows no window.
    void Muestra(int32_t resultado, const char* texto);
    // As `Muestra`; then, whatever the result, the nine values are recorded in the active profile.
    void MuestraConPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]);
    void MuestraColeccion();
    // Nothing for a code other than 4 (the code is returned) or without statistics (0); else the
    // score window is filled from them and shown.
    int32_t MuestraPuntuacion(int32_t codigo, EstadisticasMision* estadisticas);
    // The background: an image of the application's interface library; or one of a library file
    // the screen loads and keeps.
    void SetFondoInterfaz(const char* nombre);
    void CargaFondo(const char* fichero, const char* nombre);
    // The network game's end of turn under the failure window; the application's network face's
    // unless replaced.
    void SetFinVueltaRed(std::function<void()> funcion) { finVueltaRed = std::move(funcion); }

    // ---- What the windows ask (PantallaLista) ----
    void GetModoVideo(int32_t& ancho, int32_t& alto) const override;
    void ReiniciaRaton() override;
    const char* GetTextoLista() const override { return GetTexto(); }
    GEFuente* GetFuente(int32_t cual) const override;
    void Reconstruye() override { MuestraColeccion(); }
    int32_t Selecciona(int32_t codigo, EstadisticasMision* estadisticas) override
    {
        return MuestraPuntuacion(codigo, estadisticas);
    }
    EstadisticasMision* GetEstadisticasMision() const override;
    void BuscaGrafico(const char* nombre) override { SetFondoInterfaz(nombre); }
    void CargaLibreria(const char* fichero, const char* nombre) override { CargaFondo(fichero, nombre); }
    bool IsPartidaRed() const override;
    void PideReiniciarMision() override;
    void PideCambioPantallaJuego() override;
    void PideMenuPrincipal() override;
    bool IniciaSiguienteMision() override;

    int32_t GetResultado() const { return resultado; }
    const char* GetTexto() const { return texto ? texto->c_str() : nullptr; }
    V_MenuPantallaLista* GetVentanaActual() const { return actual; }
    int32_t GetModoFondo() const { return modoFondo; }
    GEImagen* GetImagenFondo() const { return imagenFondo; }
    V_VentanaMensajeFin* GetVentanaMensaje() const { return ventanaMensaje.get(); }
    V_VentanaMisionCompleta* GetVentanaCompleta() const { return ventanaCompleta.get(); }
    V_VentanaFracaso* GetVentanaFracaso() const { return ventanaFracaso.get(); }
    V_VentanaPuntuacion* GetVentanaPuntuacion() const { return ventanaPuntuacion.get(); }
    V_MenuColeccionario* GetVentanaColeccion() const { return ventanaColeccion.get(); }

protected:
    int32_t CreaPartes() override;

private:
    // Shows a window (null: none): the background is cleared, the current one closed, the new one
    // opened centred and made the manager's root.
    void MuestraVentana(V_MenuPantallaLista* ventana);
    void CierraVentanaActual();

    std::unique_ptr<V_VentanaMensajeFin> ventanaMensaje;
    std::unique_ptr<V_VentanaMisionCompleta> ventanaCompleta;
    std::unique_ptr<V_VentanaFracaso> ventanaFracaso;
    std::unique_ptr<V_VentanaPuntuacion> ventanaPuntuacion;
    std::unique_ptr<V_MenuColeccionario> ventanaColeccion;
    V_MenuPantallaLista* actual = nullptr;
    int32_t resultado = 0;
    std::optional<std::string> texto;
    GEImagen* imagenFondo = nullptr;  // not owned
    int32_t modoFondo = SIN_FONDO;
    std::unique_ptr<GELibreriaGrafica> libreriaFondo;
    std::function<void()> finVueltaRed;
};
