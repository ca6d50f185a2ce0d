// The picture rows of the console-style interface: the player picks characters, actions and items
// with the pad from a row of cells, a blinking cursor on the chosen one. The layout owns five
// panels (faces, actions with cell backgrounds, items, actions without cell backgrounds, items),
// registers the pictures of its face and button definitions in them, and shows or hides them for
// the console control.
//
// Each panel draws through two windows, children of the mission's root window for the whole
// mission: `fondo` (id 229) with one background picture per cell, and `rejilla` (id 230) with the
// entries and the cursor over them (windows draw in id order).
//
// A row is centred on the position it is shown around, raised to the top of the screen when it
// would start above it, moved up when it would pass the bottom, and the same across; the screen is
// the current video mode's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Juego/Interfaz/FicheroInterfaz.h"
#include "utils/V_Ventana.h"

class GEImagen;
class GELienzo;

// A grid of cell pictures with an optional two-frame cursor.
class V_RejillaPanel : public V_Ventana {
public:
    static constexpr int32_t ID_FONDO = 229, ID_ENTRADAS = 230;
    // Ticks each cursor frame stays.
    static constexpr int32_t TICKS_FOTOGRAMA_CURSOR = 8;
    // The screen a row is kept inside when none is given.
    static constexpr int32_t ANCHO_PANTALLA_BASE = 640, ALTO_PANTALLA_BASE = 480;

    V_RejillaPanel() = default;
    ~V_RejillaPanel() override;

    // Destroys what it held and starts empty: room for `capacidad` cells and the cursor frames
    // (none for a background grid). Always 0.
    int32_t Crea(int32_t id, const char* nombre, int32_t capacidad, const GEImagen* const* cursores,
                 int32_t numCursores);
    void SetTamanoCelda(int32_t ancho, int32_t alto)
    {
        anchoCelda = ancho;
        altoCelda = alto;
    }
    // Shows `columnas` x `filas` cells (cut to the capacity) with those pictures (null cells stay
    // empty) around (x, y) within a screen of that size, the cursor on (columnaCursor,
    // filaCursor); answers the centre of the first cell.
    void Muestra(int32_t x, int32_t y, int32_t columnaCursor, int32_t filaCursor, int32_t columnas, int32_t filas,
                 const GEImagen* const* imagenes, int32_t anchoPantalla, int32_t altoPantalla, int32_t centro[2]);
    void Pinta(GELienzo& lienzo) override;
    void Destruye() override;

    // The cursor frame drawn at a mission tick; null without frames.
    const GEImagen* GetCursorEnTick(int32_t tick) const;
    int32_t GetCelda() const { return celdaCursor; }
    int32_t GetColumnas() const { return columnas; }
    int32_t GetFilas() const { return filas; }
    int32_t GetCapacidad() const { return static_cast<int32_t>(imagenes.size()); }
    const GEImagen* GetImagenCelda(int32_t i) const;
    void GetCentroPrimera(int32_t centro[2]) const
    {
        centro[0] = centroPrimera[0];
        centro[1] = centroPrimera[1];
    }

private:
    int32_t anchoCelda = 0, altoCelda = 0;
    int32_t columnas = 0, filas = 0;
    int32_t celdaCursor = -1;
    std::vector<const GEImagen*> imagenes;
    std::vector<const GEImagen*> cursores;
    std::array<int32_t, 2> centroPrimera{};
};

// What the three kinds share: the cell size from the background picture, the two windows, the
// owner that gives the pictures and the root window.
class PanelSelector : public PanelConsola {
public:
    ~PanelSelector() override;
    // Deletes both windows (taking them out of the window tree first).
    void Libera() override;
    const V_RejillaPanel* GetRejilla() const { return rejilla; }
    const V_RejillaPanel* GetFondo() const { return fondo; }
    int32_t GetAnchoCelda() const { return ancho; }
    int32_t GetAltoCelda() const { return alto; }

protected:
    explicit PanelSelector(DuenoLayout* dueno) : dueno(dueno) {}
    // Releases, takes the background picture (or the size given when it is missing), creates both
    // windows and adds them to the root window. 0, or 1 with nothing kept.
    int32_t InicializaBase(const char* nombreFondo, int32_t anchoPorDefecto, int32_t altoPorDefecto, int32_t capacidad);
    // One row of `cuenta` cells with the cursor on `cursor` (-1 none), each cell on `fondoCelda`.
    void MuestraFila(const std::vector<const GEImagen*>& entradas, const GEImagen* fondoCelda, int32_t cursor,
                     int32_t x, int32_t y, int32_t anchoPantalla, int32_t altoPantalla);
    const GEImagen* BuscaImagen(const char* nombre) const;

    DuenoLayout* dueno;
    int32_t ancho = 0, alto = 0;
    int32_t capacidad = 0;
    const GEImagen* imagenFondo = nullptr;
    V_RejillaPanel* rejilla = nullptr;
    V_RejillaPanel* fondo = nullptr;
};

// Faces by key: the picture of the last pair with the key.
class PanelCaras : public PanelSelector {
public:
    static constexpr int32_t CAPACIDAD = 32;
    static constexpr int32_t ANCHO_CELDA = 78, ALTO_CELDA = 74;
    explicit PanelCaras(DuenoLayout* dueno) : PanelSelector(dueno) {}
    int32_t Inicializa();
    // False when the table is full.
    bool Anade(int32_t clave, const GEImagen* imagen);
    const GEImagen* GetImagen(int32_t clave) const;
    void AnadeImagen(int32_t id, GEImagen* imagen) override { Anade(id, imagen); }
    void Muestra(const int32_t* claves, int32_t cuenta, int32_t cursor, int32_t x, int32_t y, int32_t anchoPantalla,
                 int32_t altoPantalla) override;

private:
    struct Par {
        int32_t clave;
        const GEImagen* imagen;
    };
    std::vector<Par> pares;
};

// Cursor pictures by cursor number, on the background picture (the first panel) or on nothing.
class PanelAcciones : public PanelSelector {
public:
    static constexpr int32_t CAPACIDAD = 203;
    static constexpr int32_t LADO_CELDA = 78;
    explicit PanelAcciones(DuenoLayout* dueno) : PanelSelector(dueno) {}
    int32_t Inicializa(bool conFondoCelda);
    void AnadeImagen(int32_t id, GEImagen* imagen) override { (void)id, (void)imagen; }
    void Muestra(const int32_t* cursores, int32_t cuenta, int32_t cursor, int32_t x, int32_t y, int32_t anchoPantalla,
                 int32_t altoPantalla) override;

private:
    bool fondoCelda = false;
};

// Item pictures by element id.
class PanelObjetos : public PanelSelector {
public:
    static constexpr int32_t CAPACIDAD = NUM_IDS_ELEMENTO_INTERFAZ;
    static constexpr int32_t LADO_CELDA = 78;
    explicit PanelObjetos(DuenoLayout* dueno) : PanelSelector(dueno) {}
    int32_t Inicializa();
    void SetImagen(int32_t id, const GEImagen* imagen);
    const GEImagen* GetImagen(int32_t id) const;
    void AnadeImagen(int32_t id, GEImagen* imagen) override { SetImagen(id, imagen); }
    void Muestra(const int32_t* ids, int32_t cuenta, int32_t cursor, int32_t x, int32_t y, int32_t anchoPantalla,
                 int32_t altoPantalla) override;

private:
    std::array<const GEImagen*, CAPACIDAD> imagenes{};
};

// The layout's maker of the five panels, in the layout's order; 0, or 1 at the first that fails.
int32_t CreaPanelesSelector(std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA>& paneles,
                            DuenoLayout* dueno);
