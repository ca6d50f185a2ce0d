// The game options window: the tooltips and sound display switches everywhere; in the front end
// also the scenario loading switch, the detail level and the performance test, with the name of
// the detail level the test measured. Escape or the right button goes back to the options window.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"

class PantallaOpciones;
class V_Barra;
class V_Boton;

class V_VentanaOpcionesJuego : public V_VentanaMenu {
public:
    enum Barra : int32_t { TOOLTIPS = 0, SONIDOS, ESCENARIOS, DETALLE, NUM_BARRAS };
    static constexpr uint16_t COLOR_ETIQUETAS = 0xF81F;
    // The measured level's name, centred on this point of the display.
    static constexpr int32_t CLASE_X = 443, CLASE_Y = 133;

    // The two switches; in the front end with a screen also the scenario switch, the test button
    // and the detail slider, in that order. 0, or non-zero when the window could not be made.
    int32_t Crea(PantallaOpciones* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void Muestra() override;
    void Oculta() override;

    V_Barra* GetBarra(int32_t cual) const { return cual >= 0 && cual < NUM_BARRAS ? barras[cual] : nullptr; }
    V_Boton* GetBotonPrueba() const { return prueba; }
    bool IsFrontal() const { return tipoDueno == DUENO_MENU_PRINCIPAL && barras[DETALLE] != nullptr; }

private:
    PantallaOpciones* opciones = nullptr;
    FuenteGE fuenteEtiquetas;
    V_Barra* barras[NUM_BARRAS] = {};  // children: the window owns them
    V_Boton* prueba = nullptr;
};
