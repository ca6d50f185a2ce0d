// The lens effect: a circular magnifying lens drawn over the picture at a point. A displacement
// table computed once says, for every lens pixel, which pixel of the captured background it shows;
// drawing averages four neighbouring samples. A second form of the table gives one eyepiece of a
// binocular view, drawn once plain and once mirrored. The lens can also be rendered into a
// run-length sprite instead of the canvas.
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

class GEImagen;
class GELienzo;

class GELente {
public:
    static constexpr int32_t LADO_MAXIMO = 255;

    GELente() = default;
    virtual ~GELente() { Destruye(); }
    GELente(const GELente&) = delete;
    GELente& operator=(const GELente&) = delete;

    // Sizes from 256 become 255; the side is the size made odd. 0, or 1 with nothing kept.
    int32_t Crea(int32_t tamano);
    void Destruye();

    // The magnifying lens: strength s and profile p (1.2 and 0.8 magnify about twice at the centre).
    void CalculaTabla(float fuerza, float perfil);
    // One binocular eyepiece: the right side squeezed by q, the magnification fading to the right.
    void CalculaTablaDoble(float estrechamiento, float fuerza, float perfil);

    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool tintada) { PintaLente(lienzo, x, y, tintada, false); }
    // Both eyepieces side by side, the right one mirrored.
    void PintaDobleCentrado(GELienzo& lienzo, int32_t x, int32_t y);
    void PintaLente(GELienzo& lienzo, int32_t x, int32_t y, bool tintada, bool espejo);
    // The lens view at (x, y) rendered into the sprite instead of the canvas.
    void PintaDoble(GELienzo& lienzo, int32_t x, int32_t y, bool tintada);
    // The sprite, made on first use; null when it cannot be made.
    GEImagen* GetImagen();

    int32_t GetLado() const { return lado; }
    // The table entry of a lens pixel: 0 outside the lens, else the work-image index it shows.
    uint16_t GetEntrada(int32_t fila, int32_t columna) const;
    const GEImagenBitmap* GetTabla() const { return creada ? &tabla : nullptr; }

private:
    // Copies the canvas under the lens square into the work image; false when nothing is visible.
    bool Captura(GELienzo& lienzo, int32_t x, int32_t y, bool espejo, GERect& visible, int32_t& cortadoX,
                 int32_t& cortadoY);
    uint16_t Trabajo(uint32_t indice) const;
    // The averaged (and maybe tinted) colour of a lens pixel; 0 for a pixel outside the lens.
    uint16_t Muestra(int32_t fila, int32_t columna, bool tintada) const;
    void PonEntrada(int32_t fila, int32_t columna, float ox, float oy);

    bool creada = false;
    bool tablaCalculada = false;
    int32_t lado = 0;
    GEImagenBitmap tabla;
    GEImagenBitmap trabajo;
    std::unique_ptr<GEImagen> sprite;
};
