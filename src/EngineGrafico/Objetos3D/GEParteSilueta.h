// Glowing outlines that point a thing out: a part of its own (`GEParteSilueta`), placed in the
// thing's graphic object after the part that draws the thing, and an outline hook
// (`GEGanchoSilueta`) attached to that drawing part. Each frame the drawing part hands the hook
// what it has just drawn for a view; the hook builds, per view, a run-length image of the pixels
// just outside the picture's opaque pixels (two pixels wider on each side and one taller at top
// and bottom than the picture), drawn additively so that dark rows add nothing. A thing without
// a picture can give its volume shape instead, whose projected outline is filled into a mask.
//
// The outline is lit in one brightness (level mode) or as a bright band at a row that fades out
// below it (sweep mode); the owner moves `nivel` or `inicio` and the next built outline shows it.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <cstdint>
#include <memory>
#include <vector>

struct GETransformacion;

// A screen point of a shape's outline.
struct PuntoContorno {
    float x = 0.0f, y = 0.0f;
};

// What an outline hook needs of a thing's volume shape: its outline seen through a view, and the
// world position its mask is placed by. The map geometry's shapes implement it.
class GEFormaContorno {
public:
    virtual ~GEFormaContorno() = default;
    // Sets the list to the outline's screen points seen through the transform.
    virtual void ListaContorno(const GETransformacion& transformacion, std::vector<PuntoContorno>& puntos) const = 0;
    virtual void GetPosicion(float posicion[3]) const = 0;
};

class GEParteSilueta : public GEParteGrafica {
public:
    enum : int32_t { MODO_NIVEL = 0, MODO_BARRIDO = 1 };
    static constexpr int32_t kTipo = 8;

    GEParteSilueta() = default;
    ~GEParteSilueta() override;

    // Releases, resets the base and starts in the given mode: colour black, level 0, sweep row 0,
    // drawn additively, no mask, no outline built. Antialiasing follows the global parameter
    // "SILUETAS_CON_ALIAS" (off when there is none). 0.
    int32_t Crea(int32_t modoNuevo);
    // Deletes the outline images (only while shown); flags 0.
    void Libera() override;
    // The outline colour from 8-bit channels, packed to RGB565.
    void SetColor(int32_t r, int32_t g, int32_t b);
    // The sweep row past which a sweep has run over the whole outline: 128 before any outline
    // was built, else the tallest outline plus 32.
    int32_t GetLimiteBarrido() const { return alturaMaxima <= 0 ? 128 : alturaMaxima + 32; }

    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicionObjeto[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;

    // Builds the outline of view v from a run-length picture (16-bit pixels or 8-bit indices).
    // With no picture, or an empty one, nothing is built and the view's old outline is left to be
    // found stale. Always 0.
    int32_t Construye(int32_t vista, const GEImagen* imagen, bool pixeles16, bool fija);

    const GEImagenRLE16* GetContorno(int32_t vista) const
    {
        return IsVistaValida(vista) ? contornos[vista].get() : nullptr;
    }
    bool IsReconstruir(int32_t vista) const { return IsVistaValida(vista) && reconstruir[vista] != 0; }

    int32_t modo = MODO_NIVEL;
    uint8_t antialias = 0;
    uint8_t escalaFija = 0;  // drawn at the picture's own size, whatever the detail level
    uint8_t conMascara = 0;  // drawn through the view's occlusion mask
    int32_t inicio = 0;  // sweep mode: the lit row, counted up from the bottom row (0)
    int32_t alturaMaxima = -1;
    int32_t nivel = 0;  // level mode: brightness 0..31
    uint16_t color = 0;
    int32_t escalaVista[NUM_VISTAS_OBJETO] = {};
    int32_t modoDibujo = 5;
    float posicion[3] = {0.0f, 0.0f, 0.0f};

private:
    // The colour of output row y of an outline of H + 2 rows.
    uint16_t ColorFila(int32_t y, int32_t alto) const;
    float GetZoom() const;
    float GetZoomInverso() const;

    // One flag per view: set by CalculaVista, cleared when that view's outline is built; still
    // set in Prepara, the view's outline is stale.
    uint8_t reconstruir[NUM_VISTAS_OBJETO] = {};
    std::unique_ptr<GEImagenRLE16> contornos[NUM_VISTAS_OBJETO];
    uint8_t creada = 0;
};

class GEGanchoSilueta {
public:
    enum : int32_t { MODO_IMAGEN = 0, MODO_FORMA = 1 };

    // Hands what a part has just drawn for a view to the silhouette part: the picture (image
    // mode, run-length pictures only) or the shape's outline (shape mode). 0.
    int32_t Actualiza(const GETransformacion& transformacion, int32_t vista, const GEImagen* imagen, bool fija);
    // Fills an 8-bit run-length image with the shape's projected outline: each row opaque from
    // its leftmost edge up to (not including) its rightmost. 1 for an outline of fewer than 3
    // points or a mask that cannot be made, else 0.
    static int32_t CreaMascaraForma(const GEFormaContorno* forma, const GETransformacion& transformacion,
                                    GEImagen& imagen);

    uint8_t activo = 1;
    int32_t modo = MODO_IMAGEN;
    GEParteSilueta* silueta = nullptr;  // not owned
    const GEFormaContorno* forma = nullptr;  // not owned
};
