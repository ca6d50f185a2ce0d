// The sound options window: five volume sliders (general, music, effects, the allies' voices, the
// briefings) and the music switch, each change applied and written to the options file at once.
// Escape or the right button goes back to the options window.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class PantallaOpciones;
class V_Barra;

class V_VentanaOpcionesSonido : public V_VentanaMenu {
public:
    enum Barra : int32_t { GENERAL = 0, MUSICA, EFECTOS, ALIADOS, BRIEFING, INTERRUPTOR_MUSICA, NUM_BARRAS };

    // The six sliders, in that order. 0, or non-zero when the window could not be made.
    int32_t Crea(PantallaOpciones* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The sliders from the options (a volume times 100, cut), the library and its thumb.
    void Muestra() override;

    V_Barra* GetBarra(int32_t cual) const { return cual >= 0 && cual < NUM_BARRAS ? barras[cual] : nullptr; }
    // What a volume's slider shows: the volume times 100, cut to an integer.
    static int32_t ValorDeVolumen(float volumen);

private:
    PantallaOpciones* opciones = nullptr;
    V_Barra* barras[NUM_BARRAS] = {};  // children: the window owns them
};
