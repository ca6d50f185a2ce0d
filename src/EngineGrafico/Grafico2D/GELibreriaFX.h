// The effects library: sprites of explosions, flames and smoke from "DATA\FX\FX.GRL", whose named
// palettes get fixed shade levels for additive effects. One lives from start-up to shutdown.
#pragma once

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"

class GELibreriaFX {
public:
    static constexpr const char* FICHERO_DEFECTO = "DATA\\FX\\FX.GRL";

    ~GELibreriaFX() { Libera(); }

    // Loads the library, computes level 0 of every palette in RGB565 and the levels of the six
    // effect palettes present ("Gray32", "GrndDark72", "Reddish32", "Shock16", "Flare16",
    // "LanzallamasPal"). 0, or the library's failure code.
    int32_t Carga(const char* nombre);
    // n levels of grey scaling (i + 1) / n x 0.5 for the named palette; nothing when absent.
    void CreaNivelesGris(const char* paleta, int32_t n);
    void Libera();

    bool IsCargada() const { return cargada; }
    GELibreriaGrafica& GetLibreria() { return libreria; }

    // The layout of the effect levels: five bits per channel, green at bits 6-10, bit 5 clear.
    static const GEFormatoPixel& FormatoEfectos();

private:
    // Levels whose factors come from a function of the level; the converter is dropped so the
    // levels are never recomputed when drawn.
    template <class Factores>
    void CreaNiveles(const char* nombre, int32_t n, Factores factores);
    void CreaNivelesOnda(const char* nombre);

    bool cargada = false;
    GELibreriaGrafica libreria;
};

// The program's effects library (created by start-up).
extern GELibreriaFX* g_LibreriaFX;
