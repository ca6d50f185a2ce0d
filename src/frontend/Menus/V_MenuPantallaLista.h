// The windows of the mission-end screen: a message window, the failure window, the
// mission-complete window, the collection window (V_MenuColeccionario.h) and the score window. They
// share a base that keeps the screen as their owner and tells it whether the network turn must go
// on while the window is shown. The screen (`PantallaLista`) is the application's; the windows
// reach it, and through it the application, only by the face below.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_BotonTexto.h"

class EstadisticasMision;
class GEFuente;
class GEImagen;
class GELibreriaGrafica;

// The mission-end screen, as its windows use it.
class PantallaLista : public PantallaMenu {
public:
    // The fonts the windows draw with.
    enum FuenteLista : int32_t { FUENTE_14 = 0, FUENTE_12_COLOR = 1, FUENTE_19_COLOR = 2 };
    // The next step a window asks for: the score window, with the mission's statistics.
    static constexpr int32_t SIGUIENTE_PUNTUACION = 4;

    // The text the screen was shown with (null when none).
    virtual const char* GetTextoLista() const = 0;
    virtual GEFuente* GetFuente(int32_t cual) const = 0;
    // The collection window follows the mission-complete window.
    virtual void Reconstruye() = 0;
    // The step after the collection window: the code (4), and the statistics to fill the score
    // window from. The code, or 0 without statistics, when nothing was shown.
    virtual int32_t Selecciona(int32_t codigo, EstadisticasMision* estadisticas) = 0;
    // The running world's statistics; null without.
    virtual EstadisticasMision* GetEstadisticasMision() const = 0;
    // The background: an image of the application's interface library, or one of a library file.
    virtual void BuscaGrafico(const char* nombre) = 0;
    virtual void CargaLibreria(const char* fichero, const char* nombre) = 0;
    // The application: whether a network game runs, and the screens it is asked to go to.
    virtual bool IsPartidaRed() const = 0;
    virtual void PideReiniciarMision() = 0;
    virtual void PideCambioPantallaJuego() = 0;
    virtual void PideMenuPrincipal() = 0;
    // The next mission of the campaign, when there is one and it can be played.
    virtual bool IniciaSiguienteMision() = 0;

protected:
    ~PantallaLista() = default;
};

class V_MenuPantallaLista : public V_VentanaMenu {
public:
    // Whether the network turn goes on while the window is shown.
    virtual bool MantieneTurnoRed() { return false; }
    // Destroys the window and creates it again without name or rectangle, owned by the screen
    // (null: no owner); 0, or non-zero when it could not be made.
    virtual int32_t Enlaza(PantallaLista* pantalla);

protected:
    PantallaLista* GetPantalla() const { return pantalla; }
    // The screen's text centred on the design x = 320 at the design y, in the font, colour and mode.
    void PintaTextoCentrado(GELienzo& lienzo, int32_t fuente, int32_t y, uint16_t color, uint32_t modo);
    // Starts a music at the options' volume when the game's music is on; its handle, or 0.
    static uint32_t EmpiezaMusica(const char* nombre);
    static void ParaMusica(uint32_t& manejador);

    PantallaLista* pantalla = nullptr;
};

// The message and failure windows: the screen's text over the interface's background and a
// "CONT" button.
class V_VentanaMensajeFin : public V_MenuPantallaLista {
public:
    int32_t Enlaza(PantallaLista* pantalla) override;
    void Muestra() override;
    void Oculta() override {}
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    void SetRect(const GERect& r) override;
    V_Ventana* GetBotonContinuar() const { return continuar; }

protected:
    // The "CONT" button pressed, Enter or Esc.
    virtual void Continua();

private:
    std::unique_ptr<FuenteGE> fuenteBoton;
    V_BotonTexto* continuar = nullptr;  // a child: the window owns it
};

class V_VentanaFracaso : public V_VentanaMensajeFin {
public:
    bool MantieneTurnoRed() override { return true; }
    void Muestra() override;
    void Oculta() override;
    uint32_t GetMusica() const { return musica; }

protected:
    // Retry: the session's current mission again.
    void Continua() override;

private:
    uint32_t musica = 0;
};

class V_VentanaMisionCompleta : public V_MenuPantallaLista {
public:
    void Muestra() override;
    void Oculta() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    uint32_t GetMusica() const { return musica; }

private:
    uint32_t musica = 0;
};

// The score window: the times, the difficulty, the loads, the next mission's code and a row of
// medals per grade; then, when earned, the decoration page.
class V_VentanaPuntuacion : public V_MenuPantallaLista {
public:
    enum ModoPagina : int32_t {
        SIN_PAGINA = 0,
        PAGINA_PUNTOS = 1,
        PAGINA_CONDECORACION = 2,
        PUNTOS_Y_CONDECORACION = 3
    };
    static constexpr int32_t NUM_NOTAS = 9;

    V_VentanaPuntuacion();
    ~V_VentanaPuntuacion() override;
    void Rellena(EstadisticasMision* estadisticas);
    void SetValores(const uint8_t notas[8], int32_t horas, int32_t minutos, int32_t segundos, int32_t contador,
                    uint8_t total, const char* clave);
    void LiberaLibreria();
    // The score page of the values given by `SetValores`, whatever mission runs: the window takes
    // the display and loads its art. The front end shows a past result so.
    void MuestraPaginaPuntos();
    void Muestra() override;
    void Oculta() override { LiberaLibreria(); }
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    int32_t GetModo() const { return modo; }
    const char* GetTextoTiempo() const { return textoTiempo; }
    const char* GetTextoContador() const { return textoContador; }
    const char* GetClave() const { return clave; }
    const uint8_t* GetNotas() const { return notas; }
    bool IsConImagenFondo() const { return fondo != nullptr; }
    bool IsConMedalla() const { return medalla != nullptr; }
    // The design y of each grade's row: time, secondary objectives, damage received, enemies down,
    // down without shooting, gagged, times seen, scenarios, total.
    static int32_t GetFilaNota(int32_t nota);

private:
    void CargaPagina();
    void Sigue();
    void CalculaClave();

    EstadisticasMision* estadisticas = nullptr;
    char textoTiempo[9] = {};
    char textoContador[16] = {};
    uint8_t notas[NUM_NOTAS] = {};
    uint8_t condecoracion = 0;
    char clave[8] = "---";
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* medalla = nullptr;
    GEImagen* fondo = nullptr;
    int32_t modo = SIN_PAGINA;
};
