// The application's mouse cursor: the cursor overlay that keeps the cursor on the screen between
// frames, the cursor shown for the current screen, the lens and outline the lens cursors draw at
// the point where the left button went down last, where the mouse was last seen in the window,
// and the state bits the toolkit and the display changes drive. While the cursors are loaded, the
// world cursor marker asks the current cursor whether to hide.
#pragma once

#include <cstdint>
#include <memory>

class CursoresAplicacion;
class GEDestinoVentana;
class GEDispositivoGrafico;
class GELienzo;
class LentesCursor;

class CursorAplicacion {
public:
    // Bits of the cursor's state word, those of the overlay: the cursor is shown; the screen under
    // it is saved.
    static constexpr uint32_t MOSTRADO = 0x2, FONDO_GUARDADO = 0x100;

    CursorAplicacion();
    ~CursorAplicacion();
    CursorAplicacion(const CursorAplicacion&) = delete;
    CursorAplicacion& operator=(const CursorAplicacion&) = delete;

    // Back to the start: visible, cursor 0, the mouse outside the window.
    void Reinicia();
    // Loads the cursors and binds the overlay to the display, then makes the lenses. No failure is
    // an error: without cursors (or without a display) there is no overlay.
    void Crea(CursoresAplicacion* cursores, GEDispositivoGrafico* dispositivo);
    void Libera();

    // The cursor the current screen asks for; a new one starts its animation from the beginning.
    void Cambia(int32_t cursor);
    // While visible, the overlay follows the current cursor's animation.
    void SigueAnimacion();
    void SetVisible(bool visible);
    // The mouse moved inside the window, or left it.
    void EntraRaton(int32_t x, int32_t y);
    void SaleRaton();
    // Between frames the overlay puts the cursor at the mouse at once.
    void Mueve(int32_t x, int32_t y);
    // The left button went down there.
    void Pulsa(int32_t x, int32_t y);
    // Before any change of display mode: the saved screen under the cursor is never put back.
    void OlvidaFondo();
    // Draws the cursor into the finished frame, while visible.
    void Vuelca();
    // The lens the current cursor asks for and its outline, at the press point, then the cursor's
    // image at the mouse position.
    void Pinta(GELienzo& lienzo);
    void PintaLente(GELienzo& lienzo);
    // Whether the current cursor asks the world cursor marker to hide.
    bool IsSinMarcaSuelo() const;

    bool IsVisible() const { return visible; }
    uint32_t GetEstado() const;
    int32_t GetActual() const { return actual; }
    bool IsRatonEnVentana() const { return ratonEnVentana; }
    int32_t GetRatonX() const { return ratonX; }
    int32_t GetRatonY() const { return ratonY; }
    int32_t GetPulsadoX() const { return pulsadoX; }
    int32_t GetPulsadoY() const { return pulsadoY; }
    // The overlay and the lenses; null while absent.
    GEDestinoVentana* GetDestino() const { return destino.get(); }
    LentesCursor* GetLentes() const { return lentes.get(); }

private:
    // The shown bit, kept in the overlay when there is one.
    void Muestra(bool mostrado);

    CursoresAplicacion* cursores = nullptr;  // the cursors loaded by `Crea`, released by `Libera`
    std::unique_ptr<GEDestinoVentana> destino;
    std::unique_ptr<LentesCursor> lentes;
    bool visible = true;
    int32_t actual = 0;
    uint32_t estado = 0;  // the state word while there is no overlay
    bool ratonEnVentana = false;
    int32_t ratonX = 0, ratonY = 0;
    int32_t pulsadoX = 0, pulsadoY = 0;
};
