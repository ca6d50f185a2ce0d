// The key configuration window: the command buttons of the in-game interface in rows, one row per
// group of commands that share a letter key, and the letters in use; beside them a panel of the
// same buttons by character, each with its letter. Pressing a row asks for a key; a letter another
// group holds is offered in exchange (yes swaps the two groups' letters), anything but a letter is
// refused. Pressing a button of the panel brings its group's row into view. Two scroll bars (and
// the wheel) move the rows and the panel; the reset button brings back the default letters; the
// pointer over a button shows its tooltip. Leaving the window always saves the player's key
// mapping and makes the application reload it; Escape or the right button goes back to the
// options window.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/Menus/ModeloConfTeclado.h"
#include "frontend/Menus/V_VentanaMenu.h"

class GEImagen;
class PantallaFrontal;
class V_BarraB;
class V_Boton;
class V_VentanaConfirmacion;

class V_MenuConfTeclado : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\ConfTeclado.GRL";
    static constexpr const char* kFondo = "Fondo";
    // The commands of the popup's answers: a key pressed, the notice closed, the used-key answer.
    static constexpr int32_t AVISO_TECLA = 1, AVISO_CERRADO = 2, AVISO_INTERCAMBIO = 3;
    static constexpr int32_t SIN_GRUPO = -1;
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    static constexpr int32_t NUM_COLUMNAS = 10;
    // The character panel's area and its visible height, in design coordinates.
    static constexpr int32_t PANEL_Y = 106, PANEL_ETIQUETA_X = 344, PANEL_ALTO = 215;

    // A button of the character panel: its entry and its cell's centre from the column's corner.
    struct Celda {
        int32_t entrada = 0;
        int32_t x = 0, y = 0;
    };
    // One character type's column: its label and its shown buttons.
    struct Columna {
        GEImagen* etiqueta = nullptr;
        std::vector<Celda> celdas;
    };

    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // The background, the entries from the player's mapping, the row layout, the whole display.
    void Muestra() override;
    // Saves, has the application reload the mapping once it is written, frees the entries.
    void Oculta() override;
    void Pinta(GELienzo& lienzo) override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    // The group waits for a key: the popup asks for one.
    void EligeGrupo(int32_t grupo);
    // Back to the defaults of the default mapping (the reset button).
    void Restablece();

    // The picture loader (the game's by default); the window does not own it.
    void SetCargador(CargadorImagenesConfTeclado* c) { cargador = c; }
    ModeloConfTeclado& GetModelo() { return modelo; }
    const std::vector<int32_t>& GetFilas() const { return filas; }
    int32_t GetGrupoPendiente() const { return grupoPendiente; }
    int32_t GetPrimeraFila() const { return primeraFila; }
    int32_t GetFilasPorPagina() const { return filasPorPagina; }
    V_VentanaConfirmacion* GetConfirmacion() const { return confirmacion; }
    V_BarraB* GetBarraGrupos() const { return barraGrupos; }
    V_BarraB* GetBarraPersonajes() const { return barraPersonajes; }
    V_Boton* GetBotonReinicio() const { return reinicio; }
    const Columna& GetColumna(int32_t i) const { return columnas[static_cast<size_t>(i)]; }
    int32_t GetDesplazamientoPanel() const { return desplazamiento; }
    int32_t GetFilaRaton() const { return filaRaton; }
    int32_t GetPanelX() const { return panelX; }
    // The entry whose button is under a point of the design, -1 for none.
    int32_t EntradaEn(int32_t x, int32_t y) const;

private:
    void CalculaFilas();
    void CalculaPanel();
    void ActualizaBarras();
    void PintaPanel(GELienzo& lienzo);
    void Vuelve();
    void Desplaza(int32_t filasMas);
    void DesplazaPanel(int32_t pixeles);
    bool IsCeldaVisible(const Celda& celda) const;
    // The group's row brought near the middle of the page and made the row under the mouse.
    void MuestraGrupo(int32_t grupo);
    // The row of the page under a point of the group area, -1 for none.
    int32_t FilaEn(int32_t x, int32_t y) const;

    PantallaFrontal* frontal = nullptr;
    CargadorLibreriasConfTeclado cargadorJuego;
    CargadorImagenesConfTeclado* cargador = &cargadorJuego;
    ModeloConfTeclado modelo;
    V_VentanaConfirmacion* confirmacion = nullptr;  // children: the window owns them
    V_BarraB* barraGrupos = nullptr;
    V_BarraB* barraPersonajes = nullptr;
    V_Boton* reinicio = nullptr;
    Columna columnas[NUM_COLUMNAS];
    std::vector<int32_t> filas;  // the shown groups, in group order
    int32_t grupoPendiente = SIN_GRUPO;
    char letraPendiente = 0;
    int32_t primeraFila = 0, filaRaton = -1;
    int32_t pasoIcono = 40, altoFila = 30, margenSuperior = 12, margenIzquierdo = 22, iconosPorFila = 6;
    int32_t filasPorPagina = 10;
    // The character panel's layout and how far it is scrolled.
    int32_t anchoCelda = 22, altoCelda = 32, altoEtiqueta = 10, panelX = 375, iconosPorLinea = 10;
    int32_t desplazamiento = 0, ultimaCeldaY = 0;
};
