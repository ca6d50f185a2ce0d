// The credits: nine full-screen pictures of "DATA\CREDITOS\" shown one at a time as the screen's
// background, with their own music ("M_Credit", started one update after showing when the
// options' game music is on). Right and Left turn the pages; a click turns to the next page and,
// on the last, goes back to the main menu, as Escape and the right button do.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class PantallaFrontal;

class V_MenuCreditos : public V_VentanaMenu {
public:
    static constexpr int32_t NUM_PAGINAS = 9;
    static constexpr const char* kCarpeta = "DATA\\CREDITOS\\";
    static constexpr const char* kPaginas[NUM_PAGINAS] = {"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg",
                                                          "5.jpg", "6.jpg", "7.jpg", "8.jpg"};
    static constexpr const char* kMusica = "M_Credit";
    static constexpr const char* kImagen = "CREDITOS_0";
    static constexpr int32_t TECLA_IZQUIERDA = 37, TECLA_DERECHA = 39;

    // No controls. 0, or non-zero when the window could not be made.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // The first page, the menu music off, the credits music due on the next update.
    void Muestra() override;
    // The credits music stopped, the menu music back on.
    void Oculta() override;
    void Actualiza() override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    int32_t GetPagina() const { return pagina; }
    uint32_t GetMusica() const { return musica; }

private:
    // Asks the screen for the page's picture as its background.
    void MuestraPagina();
    // Back to the main menu, for the front end only.
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
    int32_t pagina = 0;
    uint32_t musica = 0;
    int32_t cuentaMusica = 0;
};
