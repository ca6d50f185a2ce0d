// What the mission's viewer manager asks of the program: the screen size of the options, the
// camera commands through the key mapping, the mouse, whether input is accepted, the options' free
// desk format and unlocked margins, the global parameters' edge scrolling, whether a mission runs,
// and the input recorder's trace. And what each viewer asks of the program: beside what the running world
// answers (its cables and camera zones) and the running mission (the pictures of the viewer
// buttons), the cursor the running mission's cursor action chooses
// for the pointer over it, the application's drawing of the current cursor into it and the
// binocular lens of the sight overlay.
#pragma once

#include "Juego/Mision/EntornoVisorMision.h"
#include "Juego/Vistas/V_Visor.h"
#include "Main/Input/TeclasCamaraVisores.h"

class GestorAplicacion;

class EntornoGestorVisoresPrograma : public TeclasCamaraVisores {
public:
    EntornoGestorVisoresPrograma(GestorAplicacion& app, const MapeadorInput* mapeador)
        : TeclasCamaraVisores(mapeador), app(app)
    {}
    void GetTamanoPantalla(int32_t& ancho, int32_t& alto) override;
    bool HayMision() override;
    bool GetRaton(int32_t& x, int32_t& y) override;
    // Input is accepted while the input manager plays back, or while the main window has the
    // keyboard focus.
    bool IsEntradaAceptada() override;
    // The options' free desk format and unlocked margins, and the global parameters' edge
    // scrolling.
    bool GetFormatoLibre(GERect& rect) override;
    bool IsMargenesLibres() override;
    bool IsDesplazamientoBorde() override;
    bool IsGrabandoOReproduciendo() override;
    void EscribeTraza(const char* linea) override;

private:
    GestorAplicacion& app;
};

class EntornoVisorPrograma : public EntornoVisorMision {
public:
    explicit EntornoVisorPrograma(GestorAplicacion& app) : app(app) {}
    void PintaCursor(GELienzo& lienzo) override;
    int32_t GetCursor() override;
    // The binocular eyepiece of the cursor's lenses, when they were made.
    void PintaLenteDoble(GELienzo& lienzo, int32_t x, int32_t y) override;

private:
    GestorAplicacion& app;
};
