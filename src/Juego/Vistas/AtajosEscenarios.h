// The scenario shortcut window: one thumbnail per scenario of the mission in a scrollable,
// zoomable grid over the whole screen; a click on a thumbnail shows that scenario in the active
// viewer. The thumbnails are read from the mission's ".ATE" file or made from the artists'
// renders of each scenario. The mission owns the data, frees it with itself and calls
// `AjustaTamano` every update.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Vistas/FicheroAtajos.h"
#include "utils/V_Ventana.h"

class AtajosEscenarios;

// What the window needs of the program around it. The defaults read the options and the world's
// scenario list; no key is held, there is no interface to hang the window from and no viewer to
// show a scenario in. The running game installs its own (`AtajosEscenarios::PonEntorno`), which
// answers those from the mission.
class CaraEntornoAtajos {
public:
    virtual ~CaraEntornoAtajos() = default;
    virtual void GetTamanoPantalla(int32_t& ancho, int32_t& alto);
    // The thumbnails' reduction kept in the options, and its storing.
    virtual int32_t GetReduccion();
    virtual void SetReduccion(int32_t valor);
    // The first row kept for a mission in the options (0 without one), and its storing.
    virtual int32_t GetFila(const char* mision);
    virtual void SetFila(const char* mision, int32_t fila);
    // Whether a key (17 Control, 18 Alt) is held now.
    virtual bool IsTeclaPulsada(int32_t) { return false; }
    // The in-game interface's window the shortcut window hangs from while shown.
    virtual V_Ventana* GetContenedor() { return nullptr; }
    // Shows a scenario in the active viewer.
    virtual void MuestraEscenario(int32_t escenario);
    // The world's scenarios in order: their names and camera-view file names.
    virtual int32_t GetNumEscenarios();
    virtual std::string GetNombreEscenario(int32_t indice);
    virtual std::string GetFicheroVistas(int32_t indice);
    // Where the artists' renders are: a folder holding mission\name\Vista_1\ pictures.
    virtual std::string GetCarpetaRenders() { return "RENDERS\\"; }
};

class V_VentanaAtajos : public V_Ventana {
public:
    explicit V_VentanaAtajos(AtajosEscenarios* atajos) : atajos(atajos) {}
    ~V_VentanaAtajos() override;
    // Leaves its parent first.
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

private:
    AtajosEscenarios* atajos;
};

class AtajosEscenarios {
public:
    static constexpr int32_t ID_VENTANA = 20000;
    static constexpr const char* NOMBRE_VENTANA = "VENTANA ATAJO ESCENARIOS";
    static constexpr int32_t TECLA_CONTROL = 17, TECLA_ALT = 18;

    // Without an environment of its own the data takes the installed one, else the defaults.
    explicit AtajosEscenarios(CaraEntornoAtajos* entorno = nullptr);
    ~AtajosEscenarios();
    AtajosEscenarios(const AtajosEscenarios&) = delete;
    AtajosEscenarios& operator=(const AtajosEscenarios&) = delete;

    // Reads the mission's ".ATE" file and makes the window (not shown). 0 when ready; 1 when the
    // mission name is not a plain folder name, the file cannot be read or is malformed.
    int32_t Carga(const char* mision);
    // Makes the thumbnails anew from the renders, writes the mission's ".ATE" file under the
    // output folder and makes the window with the first row 0. 0 when the file was written.
    int32_t Genera(const char* mision);
    // Shows the window when hidden, hides it when shown.
    void Actualiza();
    // Every mission update: follows the screen width and acts on a clicked thumbnail.
    void AjustaTamano();
    void Libera();

    void RecalculaRejilla();
    void SubeFila();
    void BajaFila();
    void SubePagina();
    void BajaPagina();
    void Zoom(int32_t pasos);
    // The thumbnail index at a window point; -1 when none.
    int32_t IndiceEn(int32_t x, int32_t y) const;

    // The path of a mission's ".ATE" file in the data folder and under the output folder; empty
    // when the mission name is not a plain folder name.
    static std::string RutaFichero(const char* mision);
    static std::string RutaSalida(const char* mision);

    // The environment of the running game, and its taking back (null).
    static void PonEntorno(CaraEntornoAtajos* entorno);
    static CaraEntornoAtajos* GetEntornoInstalado();

    bool IsPreparado() const { return preparado != 0; }
    V_VentanaAtajos* GetVentana() const { return ventana.get(); }
    const std::vector<MiniaturaEscenario>& GetMiniaturas() const { return miniaturas; }

    uint8_t preparado = 0;
    std::vector<MiniaturaEscenario> miniaturas;
    std::string mision;
    int32_t filasVisibles = 0;
    int32_t filasTotales = 0;
    int32_t primeraFila = 0;
    int32_t columnas = 1;
    int32_t anchoCelda = 0;
    int32_t altoCelda = 0;
    uint32_t reduccion = 1;
    int32_t pulsacion[2] = {0, 0};
    int32_t esperaPrevia = 0;
    int32_t seleccion = -1;

private:
    friend class V_VentanaAtajos;
    int32_t CreaVentana();
    void GuardaFila();
    void Alterna();
    void PintaMiniatura(GELienzo& lienzo, const MiniaturaEscenario& m, int32_t x, int32_t y, uint32_t paso);

    CaraEntornoAtajos entornoDefecto;
    CaraEntornoAtajos* entorno;
    std::unique_ptr<V_VentanaAtajos> ventana;
};
