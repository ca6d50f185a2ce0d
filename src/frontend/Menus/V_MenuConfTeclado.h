// The key configuration window: the command buttons of the in-game interface in rows, one row per
// group of commands that share a letter key, and the letters in use. Pressing a row asks for a
// key; a letter another group holds is offered in exchange (yes swaps the two groups' letters),
// anything but a letter is refused. Leaving the window always saves the player's key mapping and
// makes the application reload it; Escape or the right button goes back to the options window.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/Menus/ModeloConfTeclado.h"
#include "frontend/Menus/V_VentanaMenu.h"

class PantallaFrontal;
class V_VentanaConfirmacion;

class V_MenuConfTeclado : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\ConfTeclado.GRL";
    static constexpr const char* kFondo = "Fondo";
    // The commands of the popup's answers: a key pressed, the notice closed, the used-key answer.
    static constexpr int32_t AVISO_TECLA = 1, AVISO_CERRADO = 2, AVISO_INTERCAMBIO = 3;
    static constexpr int32_t SIN_GRUPO = -1;
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;

    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // The background, the entries from the player's mapping, the row layout, the whole display.
    void Muestra() override;
    // Saves, has the application reload the mapping once it is written, frees the entries.
    void Oculta() override;
    void Pinta(GELienzo& lienzo) override;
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

private:
    void CalculaFilas();
    void Vuelve();
    void Desplaza(int32_t filasMas);
    // The row of the page under a point of the group area, -1 for none.
    int32_t FilaEn(int32_t x, int32_t y) const;

    PantallaFrontal* frontal = nullptr;
    CargadorLibreriasConfTeclado cargadorJuego;
    CargadorImagenesConfTeclado* cargador = &cargadorJuego;
    ModeloConfTeclado modelo;
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child: the window owns it
    std::vector<int32_t> filas;  // the shown groups, in group order
    int32_t grupoPendiente = SIN_GRUPO;
    char letraPendiente = 0;
    int32_t primeraFila = 0, filaRaton = -1;
    int32_t pasoIcono = 40, altoFila = 30, margenSuperior = 12, margenIzquierdo = 22, iconosPorFila = 6;
    int32_t filasPorPagina = 10;
};
