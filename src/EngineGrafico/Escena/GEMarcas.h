// The marks of a scenario view: footprints left by walking creatures and picture marks, each in a
// bounded list (300 footprints, 50 picture marks). A mark lives until its life (in ticks) runs out
// or a newer mark takes its slot; a mark given a negative life never ages away. Each mark is drawn
// in the camera views where it is placed, cut by the occlusion masks in front of it, subtracting
// from the background with a shade that fades with its life.
//
// Footprints use 16 pictures of at most 8 x 8 pixels, one per heading sector of 22.5 degrees,
// with pixel values 0 (transparent), 1 and 2; a pixel v is drawn with colour v + shade, the shade
// (0, 2, 4 or 6) picking grey, dark grey, yellowish or dark yellowish. All mark sets share one
// palette of 17 colours in 16 shade levels.
#pragma once

#include "EngineGrafico/Raster/GEMarca.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEFiltroColor;
class GEImagen;
class GELienzo;
class GEMascaraOclusion;
class GEPaleta;

// A footprint picture: its size, hot spot and 8 x 8 pixels (row-major, the used box first).
struct ImagenHuella {
    int32_t ancho = 8, alto = 8;
    int32_t hotX = 3, hotY = 4;
    uint8_t pixeles[64] = {};
};

class GEMarcaHuella : public GEMarca {
public:
    int32_t ColocaVista(int32_t vista, const ContextoVista& contexto) override;
    int32_t PreparaVista(int32_t vista, GEMascaraOclusion* mascara) override;

    int32_t rumbo = 0;  // binary angle
    int32_t sombra = 0;  // 0, 2, 4 or 6
    int32_t sector[NUM_VISTAS_OBJETO] = {};
};

class GEMarcaImagen : public GEMarca {
public:
    int32_t ColocaVista(int32_t vista, const ContextoVista& contexto) override;
    int32_t PreparaVista(int32_t vista, GEMascaraOclusion* mascara) override;

    const GEImagen* imagen = nullptr;  // 8-bit picture in the marks' colours (not owned)
};

class GEMarcas {
public:
    static constexpr int32_t MAX_HUELLAS = 300;
    static constexpr int32_t MAX_IMAGENES = 50;
    static constexpr int32_t PASO = 10;

    GEMarcas() = default;
    ~GEMarcas() { Libera(); }
    GEMarcas(const GEMarcas&) = delete;
    GEMarcas& operator=(const GEMarcas&) = delete;

    // Frees any marks, makes the shared palette when none exists and marks the set started. 0, or
    // 1 when the palette cannot be had.
    int32_t Inicia();
    // Frees every mark; the last set to go frees the palette.
    void Libera();
    // A footprint (heading as a binary angle, shade 0, 2, 4 or 6) and a picture mark; 0, or 1
    // when the set is not started or the mark cannot be had.
    int32_t AnadeMarca(const float posicion[3], int32_t rumbo, int32_t sombra, int32_t vida);
    int32_t AnadeMarcaImagen(const float posicion[3], const GEImagen* imagen, int32_t vida);
    // Takes the ticks from every mark's life; a mark whose life was 0 or more and is now 0 or
    // less goes, the last mark of its list taking its slot.
    void Envejece(int32_t ticks);
    // Draws every mark with an image for the view that meets the rectangle (nothing for an empty
    // rectangle).
    void PintaVista(GELienzo& lienzo, const GERect& rect, int32_t vista, const OrigenVista& origen) const;
    // Frees every mark's images.
    void LiberaVistas();

    bool IsIniciado() const { return iniciado; }
    int32_t GetNumHuellas() const { return huellas.cuenta; }
    int32_t GetNumImagenes() const { return imagenes.cuenta; }
    GEMarcaHuella* GetHuella(int32_t i) const;
    GEMarcaImagen* GetMarcaImagen(int32_t i) const;

    // The shared palette (null while no set is started), the footprint picture of a sector and
    // the sector of a heading seen from a view's rotation.
    static GEPaleta* GetPaleta();
    // The shared palette's colours passed through a colour filter, made the first time that
    // filter is asked for and kept while a set is started; the plain palette for a null or empty
    // filter or when the filtered one cannot be had.
    static GEPaleta* GetPaletaFiltrada(const GEFiltroColor* filtro);
    // A filter changed in place: its filtered colours are made again (the palette stays the same).
    static void ActualizaFiltro(const GEFiltroColor* filtro);
    static const ImagenHuella& GetImagenHuella(int32_t sector);
    static int32_t SectorHuella(int32_t rumbo, int32_t rotacionVista);

private:
    struct Lista {
        std::vector<std::unique_ptr<GEMarca>> marcas;
        int32_t cuenta = 0;
    };
    // The slot for a new mark: the next one, or the one to replace (released).
    static int32_t Hueco(Lista& lista, int32_t maximo);
    static void Envejece(Lista& lista, int32_t ticks);

    Lista huellas, imagenes;
    bool iniciado = false;
    bool conPaleta = false;
};
