// The rope part: a rope or cable stretched between two world points. Per view it draws the
// projected segment into a small 8-bit work image with a cycling 8-colour pattern, thickened by a
// pixel to one side and one row, smooths its edges and keeps the result as a run-length RGB565
// image until the view turns by a 2-degree step, the end points move or the zoom changes. A
// scrolling view only moves the kept image.
#pragma once

#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEFiltroColor;
class GEImagen;
class GEImagenRLE16;
class GEPaleta;

class GEParteCuerda : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 10;
    static constexpr int32_t NUM_COLORES = 8;
    static constexpr uint8_t VACIO = 255;  // an empty work pixel
    // Largest side of the work image; a longer rope on screen is not drawn.
    static constexpr int32_t LADO_MAXIMO = 4096;
    // Empty pixels of the work image on every side of the line.
    static constexpr int32_t MARGEN = 2;

    GEParteCuerda();
    ~GEParteCuerda() override;

    // Variant 0: all eight colours are (r, g, b) (the shared row is overwritten); variant 1: the
    // brown rope. With a filter the palette's level is computed through it. Always 1.
    int32_t Crea(const float a[3], const float b[3], int32_t variante, int32_t rojo, int32_t verde, int32_t azul,
                 const GEFiltroColor* filtro, bool suave);
    void Libera() override;
    // Keeps the scale pair and marks the view's rectangles not computed (width -1).
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    // Rebuilds the view's image when its key changed, and places it. False when the view was
    // already prepared since the last CalculaVista.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }

    // The rotation or tilt (binary angle) as the key counts it: whole degrees, halved.
    static int32_t ClaveAngulo(int32_t angulo);
    // Draws the patterned line into a W x H work image (VACIO where empty), as Prepara does.
    static void TrazaLinea(std::vector<uint8_t>& trabajo, int32_t ancho, int32_t alto, int32_t x0, int32_t y0,
                           int32_t x1, int32_t y1);
    // Edge classes (0 outside, 1 edge, 2 inside) of a work image; the empty edge pixels take the
    // blend of their four neighbours.
    static std::vector<uint8_t> ClasificaBordes(std::vector<uint8_t>& trabajo, int32_t ancho, int32_t alto);
    // The colours of a variant's row.
    static const uint8_t* ColoresVariante(int32_t variante);

    const GEImagenRLE16* GetImagenVista(int32_t vista) const;
    const GEPaleta* GetPaleta() const { return paleta.get(); }
    int32_t GetClaveRotacion(int32_t vista) const { return IsVistaValida(vista) ? claves[vista].rotacion : -1; }
    int32_t GetClaveInclinacion(int32_t vista) const { return IsVistaValida(vista) ? claves[vista].inclinacion : -1; }
    // How many images the part has built, over all views.
    uint32_t GetNumConstrucciones() const { return construcciones; }
    bool IsSuave() const { return suave; }

private:
    struct Clave {
        int32_t rotacion = -1, inclinacion = -1;
        float extremos[6] = {};  // the world end points the image was made from
        float zoom = 0.0f;
    };

    std::unique_ptr<GEImagenRLE16> Construye(const float pantalla[4]) const;
    void LiberaImagenes();

    std::unique_ptr<GEPaleta> paleta;
    float extremoA[3] = {0.0f, 0.0f, 0.0f};
    float extremoB[3] = {0.0f, 0.0f, 0.0f};
    float proyectados[NUM_VISTAS_OBJETO][6] = {};  // A then B in view space (x, y, depth)
    std::unique_ptr<GEImagenRLE16> imagenes[NUM_VISTAS_OBJETO];
    Clave claves[NUM_VISTAS_OBJETO];
    bool suave = false;
    bool creada = false;
    uint32_t construcciones = 0;
};
