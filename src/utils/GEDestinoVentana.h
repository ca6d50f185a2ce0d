// The cursor overlay: draws the mouse cursor image over the finished picture, keeping a copy of
// what lies beneath, so that the cursor can move between frames without the frame being redrawn.
// Once per frame `Vuelca` draws the cursor into the finished back buffer; on a mouse move
// `SetPosicion` puts the old background back, saves the new one, draws the cursor and shows the
// picture again.
//
// The display here presents by copying the whole back buffer to the window, so there is no
// visible primary surface to draw on between frames: the update goes to the back buffer, which
// still holds the last frame, and is then presented. Nothing is ever seen half drawn, so the
// composition off-screen of a primary-surface update is not needed.
//
// While the overlay is bound, shown and has an image, the game draws the pointer: the display
// hides the system's pointer over the window; otherwise the system's pointer shows.
#pragma once

#include <cstdint>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

class GEDispositivoGrafico;
class GEImagen;

class GEDestinoVentana {
public:
    enum : uint32_t { ENLAZADO = 0x1, CURSOR_VISIBLE = 0x2, FONDO_GUARDADO = 0x100 };
    static constexpr int32_t FUERA = 1000000;

    // Binds to a display (null: a display that is never in a mode); the cursor starts off-screen.
    int32_t SetVentana(GEDispositivoGrafico* nuevo);
    void Libera();
    // After a frame is complete: the back buffer was redrawn, the cursor goes on top of it.
    void Vuelca();
    // Moves the cursor (or changes its image) and shows it at once; nothing when nothing changed.
    void SetPosicion(int32_t nx, int32_t ny, const GEImagen* nueva);
    // Restores the saved background on the surface, saves the one under the cursor and draws the
    // cursor; `area` is where the cursor's coordinates start on the surface.
    void Dibuja(GESuperficie& superficie, const GERect& area, bool mostrar);

    // The cursor's image, taken for the next drawing (the frame's, or the next move's).
    void SetImagen(const GEImagen* nueva);
    const GEImagen* GetImagen() const { return imagen; }
    // The application shows or hides the cursor; a change of display mode forgets the background.
    void SetCursorVisible(bool visible);
    void OlvidaFondo() { estado &= ~FONDO_GUARDADO; }

    uint32_t GetEstado() const { return estado; }
    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    const GERect& GetRectGuardado() const { return guardado; }

private:
    bool RectCursor(GERect& r) const;
    bool HayModo() const;
    void ActualizaPunteroSistema();

    uint32_t estado = 0;
    GEDispositivoGrafico* dispositivo = nullptr;
    const GEImagen* imagen = nullptr;
    int32_t x = FUERA, y = FUERA;
    GEImagenBitmap fondo;
    GERect guardado;
};
