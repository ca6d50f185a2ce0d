// The window of the main terminal's "LIBRETA" element: the mission's notebook map in the top right
// corner of the screen. It draws the notebook's background picture, the map of the exterior
// scenario turned with the main camera (by quarter turns), a frame around the part of the world the
// active viewer shows and a coloured dot for every creature the notebook lists; pressing and
// dragging on the map puts the active viewer on the pointed place of the exterior.
//
// Pictures, from the interface's libraries (the mission adds its notebook library to them): the
// background is the notebook's picture name (required); the map is that name followed by "Mapa"
// (optional). Only a square map is turned; any other map, or a notebook whose projection is
// refused (MUNDO_X 0, or P1 equal to P0), shows the background alone. The frame and the dots are
// drawn whenever the projection is sound, unturned while no turned map exists.
//
// Creatures outside the exterior: a scenario whose record gives a camera point ("PUNTO_CAMARA", its
// building's place on the exterior) has its creatures drawn there: its allies always, the others
// only when the scenario is a direct child of the exterior ("ESCENARIO_PADRE_VISUALIZABLE"); a dot
// of a scenario that is not a direct child is ringed. While the active viewer shows an interior the
// frame is 640 x 640 world units round the interior's camera point, blue with a white outline
// inside; an interior without a camera point has no frame, and its creatures no dot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Juego/Interfaz/ProyeccionLibreta.h"
#include "Juego/Interfaz/VentanasElementos.h"

class Bicho;
class GEImagen;
class Escenario;
class GestorVisores;
struct PuntoCamara;

// The running mission's notebook settings.
struct AjustesLibreta {
    const char* imagen = "";  // the background picture's name
    int32_t mundoX = 0;
    int32_t p0[2] = {0, 0};
    int32_t p1[2] = {0, 0};
    int32_t offsetX = 0, offsetY = 0;  // where the map sits in the window
};

class V_GraficoLibreta : public V_GraficoControl {
public:
    // The window's y, and the fixed extent framed around an interior's camera point.
    static constexpr int32_t Y_VENTANA = 80;
    static constexpr int32_t PASO_GRIS = 30;

    // `visores` answers the running mission's viewer manager (null without one).
    explicit V_GraficoLibreta(std::function<GestorVisores*()> visores);
    ~V_GraficoLibreta() override;

    // Reads the pictures and makes the window (id PESO + 200, at x = minus the background's width,
    // y = 80, anchored right): 0, or 1 without a background or when the window fails.
    int32_t Lee(ControlTerminal& elemento, const NodoDatos& bloque, const AjustesLibreta& ajustes);

    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t manejado, const EventoInput& evento) override;
    bool ContienePunto(int32_t x, int32_t y) override;
    bool ContienePuntoImagen(int32_t x, int32_t y) override;
    int32_t GetAnchoDefecto() override;
    int32_t GetAltoDefecto() override;

    // The dot colour of a creature's notebook colour kind (red, green, blue), false for no dot.
    // Kind 7 takes the running grey level and shows only while objects flash.
    static bool ColorPunto(int32_t tipo, int32_t bando, bool flashObjetos, int32_t gris, uint8_t rgb[3]);

    // Remakes the turned map from the map turned clockwise by that many quarter turns (a quadrant
    // outside 0 to 3 copies it unturned); nothing without a turned map.
    void GiraMapa(int32_t cuadrante);

    const ProyeccionLibreta& GetProyeccion() const { return proyeccion; }
    GEImagen* GetMapaGirado() const { return mapaGirado.get(); }
    int32_t GetUltimoCuadrante() const { return ultimoCuadrante; }
    int32_t GetGris() const { return gris; }
    int32_t GetEscenarioExterior() const { return escenarioExterior; }

private:
    void Libera();
    // Whether the window point lies on the map (the map picture's rectangle at the offsets).
    bool IsEnMapa(int32_t x, int32_t y) const;
    // The main viewer's camera quadrant (-1 unknown) and turn angle for the exterior.
    int32_t GetCuadranteExterior(uint32_t& giro) const;
    void PintaMarcoVista(GELienzo& lienzo, const int32_t base[2]);
    void PintaPuntos(GELienzo& lienzo, const int32_t base[2]);
    static void PintaAnillo(GELienzo& lienzo, int32_t cx, int32_t cy, uint32_t color);
    // The record of a scenario of the world, and its place on the map when it defines one.
    static const Escenario* EscenarioDe(int32_t escenario);
    const PuntoCamara* PuntoCamaraDe(int32_t escenario) const;
    // Puts the active viewer on the world point under the window point.
    void MueveCamara(int32_t x, int32_t y);

    std::function<GestorVisores*()> visores;
    GEImagen* fondo = nullptr;
    GEImagen* mapa = nullptr;
    std::unique_ptr<GEImagen> mapaGirado;
    ProyeccionLibreta proyeccion;
    int32_t escenarioExterior = -1;
    int32_t desplazamiento[2] = {0, 0};
    int32_t tamanoMapa[2] = {0, 0};
    int32_t ultimoCuadrante = -1;
    int32_t gris = 0;
    bool pulsado = false;
};
