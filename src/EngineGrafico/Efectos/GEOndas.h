// Ripples on water as a refraction of the background: inside a ripple the background is shifted
// outwards by an animated ring pattern, outside it nothing is drawn. The pattern is 11 frames of
// 8-bit images "ONDA_00D".."ONDA_10D" of the graphic library "ONDAS.GRL", each one quarter of the
// ripple (its bottom-right pixel the centre), a value telling how strongly the background moves
// there (0 not at all). The running mission owns one; every ripple part asks it to render its
// current frame into the part's 16-bit run-length image.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEConjuntoLibrerias;
class GELibreriaGrafica;
class GELienzo;

class GEOndas {
public:
    static constexpr int32_t NUM_FRAMES = 11;
    static constexpr const char* FICHERO = "DATA\\ANIMS\\GRL\\ONDAS.GRL";

    GEOndas() = default;
    ~GEOndas() { Libera(); }
    GEOndas(const GEOndas&) = delete;
    GEOndas& operator=(const GEOndas&) = delete;

    // Finds or loads the library among the mission's and makes the tables for the size of
    // "ONDA_00D". 1 when the library or a frame is missing, a frame's size differs from the first
    // one's or the pattern is larger than 16-bit indexes reach (4 w h > 65536).
    int32_t Crea(GEConjuntoLibrerias& librerias);
    // The same from a library at hand (the tables read its frames).
    int32_t Crea(GELibreriaGrafica* libreria);
    // Fills the frame and quadrant tables; nothing unless created.
    void PreparaTablas();
    // Renders frame k of a ripple centred at (x, y) of the canvas, at zoom c and size d, into the
    // 16-bit run-length image `salida`, whose size is the ripple's. Nothing unless created.
    void Pinta(GEImagen& salida, GELienzo& lienzo, int32_t x, int32_t y, int32_t k, float c, float d);
    void Libera();

    bool IsCreada() const { return creada != 0; }
    uint32_t GetAncho() const { return ancho; }
    uint32_t GetAlto() const { return alto; }
    // Entry i of frame k's table (quarter index read, 0 no displacement).
    uint16_t GetEntradaFrame(int32_t k, uint32_t i) const { return frames[k][i]; }
    enum Cuadrante { ARRIBA_IZQ, ARRIBA_DER, ABAJO_IZQ, ABAJO_DER };
    uint16_t GetEntradaCuadrante(int32_t c, uint32_t i) const { return cuadrantes[c][i]; }

private:
    // Clears what of the capture lies outside its visible part.
    static void LimpiaCaptura(GEImagen& captura, int32_t visX, int32_t visY, int32_t visAncho, int32_t visAlto);
    void EscalaCaptura(const GEImagen& captura, float o);
    void Codifica(GEImagen& salida, int32_t k, float d);

    uint8_t creada = 0;
    uint32_t ancho = 0, alto = 0;
    std::vector<uint16_t> frames[NUM_FRAMES];
    std::vector<uint16_t> filas;
    std::vector<uint16_t> cuadrantes[4];
    std::unique_ptr<GEImagen> trabajo;
    GELibreriaGrafica* libreria = nullptr;
    std::vector<uint8_t> runs;  // scratch of the encoder
};
