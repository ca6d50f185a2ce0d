// Picture sets ("rlcA" files, such as the main menu's "DATA\QUASK\tst.arlc"): a 16-bit background
// and animated elements ("rlcS"), each a run of 16-bit run-length frames ("rlc ") placed over the
// background. The owner animates an element by moving its frame position.
//
// File (integers 32-bit little-endian): "rlcA", width w, height h, element count e, w x h RGB565
// pixels row by row, then e elements: "rlcS", a 32-character name, frame count f, x and y
// (32-bit floats), then f "rlc " frames.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLC16.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>
#include <memory>
#include <vector>

class Fichero;
class GELienzo;

class GEImagenRLC {
public:
    enum : int32_t { REPITE_EXTREMOS = 0, REPITE_VAIVEN = 1, REPITE_CICLO = 2 };

    // Reads one element at the stream's position; 0, or 1 (the element is then empty).
    int32_t Lee(Fichero* fichero);
    void Libera();
    // Both answer true, and do something only when the element is loaded.
    bool GetPosicion(float& posicion, int32_t& modo) const;
    bool SetPosicion(float posicion, int32_t modo);
    // The frame of the current position under the repeat mode; -1 when not loaded.
    int32_t GetIndiceFrame() const;
    const GEImagenRLC16* GetFrameActual() const;

    bool IsCargado() const { return cargado; }
    const char* GetNombre() const { return nombre; }
    int32_t GetNumFrames() const { return static_cast<int32_t>(frames.size()); }
    float x = 0.0f, y = 0.0f;

private:
    bool cargado = false;
    char nombre[33] = {};
    std::vector<std::unique_ptr<GEImagenRLC16>> frames;
    float posicion = 1.0f;
    int32_t modo = REPITE_EXTREMOS;
};

class GEImagenesRLC {
public:
    // Through the pack file system; when the file is not found there and a disc folder is given,
    // the same name under that folder directly on disk. 0 or 1.
    int32_t Carga(const char* nombre, const char* carpetaDisco = nullptr);
    // 0, or 1 with the set not loaded.
    int32_t Lee(Fichero* fichero);
    void Libera();
    // Draws the background at the position, solid and opaque, then every loaded element's current
    // frame at its place plus the position. True when not loaded or some element is not loaded.
    bool Pinta(GELienzo& lienzo, float x, float y) const;
    // The element whose name matches on 32 characters without regard to case; -1 when none.
    int32_t BuscaElemento(const char* nombre) const;

    bool IsCargado() const { return cargado; }
    const GEImagen& GetFondo() const { return fondo; }
    int32_t GetNumElementos() const { return static_cast<int32_t>(elementos.size()); }
    GEImagenRLC* GetElemento(int32_t i)
    {
        return i >= 0 && i < GetNumElementos() ? elementos[size_t(i)].get() : nullptr;
    }

private:
    bool cargado = false;
    GEImagenBitmap fondo;
    std::vector<std::unique_ptr<GEImagenRLC>> elementos;
};

// Loading progress for the load screen: the screen that shows it installs the receiver; while
// none is installed the percentage goes nowhere.
using ReceptorProgresoCarga = void (*)(int32_t porcentaje);
extern ReceptorProgresoCarga g_ReceptorProgresoCarga;
void MuestraProgresoCarga(int32_t porcentaje);

// A rectangle given by two inclusive corners as position and size.
GERect RectDesdeEsquinas(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
