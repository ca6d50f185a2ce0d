// The water data of a scenario: the textures and palettes shared by all its camera views and, per
// view, the view's water surfaces (`GESuperficieAgua`), loaded with the view's picture; and the
// water clock that makes the waves move.
//
// File (little-endian): u32 camera views V; u32 textures T; V u32 offsets of the views' surface
// lists (absolute); T textures of 256 x 256 8-bit indices; T palettes of 256 entries of 4 bytes
// (u16 RGB565, u16 unused). Surface list: u32 count, then the surfaces. Every count and offset is
// checked against the file before it is used or allocates.
#pragma once

#include "EngineGrafico/Escena/GESuperficieAgua.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "base/GeneradorAleatorio.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "data/Fichero.h"
class GEFiltroColor;
class GEImagenAgua;
class GEImagenFondo;

class GEAguaEscenario {
public:
    static constexpr int32_t TAM_TEXTURA = 256 * 256;
    static constexpr int32_t TAM_PALETA = 256 * 4;
    static constexpr int32_t RELOJ_INICIAL = 4660;

    GEAguaEscenario();
    ~GEAguaEscenario() { Libera(); }
    GEAguaEscenario(const GEAguaEscenario&) = delete;
    GEAguaEscenario& operator=(const GEAguaEscenario&) = delete;

    // Frees what was loaded and reads the head, textures and palettes of a file (a data name,
    // refused when it leaves the data folder) through the file system; every palette gets two
    // plain shade levels and the clock starts again. 0, or 1 with everything freed. The stream
    // stays open for the views.
    int32_t Carga(const char* nombre);
    // The same from a stream it takes.
    int32_t CargaDeFlujo(std::unique_ptr<Fichero> flujo);
    // Frees the view's surfaces, reads its list and binds the surfaces to the view's picture (the
    // background picture or the overlay picture, whichever is given). 0 (also for a list of 0
    // surfaces); 1 on a view the file lacks, a failed seek, read or allocation, or the picture's
    // refusal (the view is left without surfaces).
    int32_t CargaVista(int32_t vista, GEImagenFondo* fondo, GEImagenAgua* superpuesta);
    void LiberaVista(int32_t vista);
    void Libera();

    // Recomputes shade level 1 of every palette through the filter (nothing for a null or empty one).
    void SetFiltro(const GEFiltroColor* filtro);
    // Gives the two drift factors to every surface of the view whose name equals `nombre` in its
    // first 8 characters, ignoring case.
    void SetDeriva(int32_t vista, const char* nombre, float x, float y);
    // One more tick of the water clock.
    void AvanzaReloj() { ++reloj; }

    bool IsCargada() const { return flujo != nullptr; }
    int32_t GetNumVistas() const { return int32_t(vistas.size()); }
    int32_t GetNumTexturas() const { return numTexturas; }
    const uint8_t* GetTextura(uint32_t i) const;
    // The colours of a palette's shade level (null beyond the palettes or the levels).
    const uint16_t* GetNivelPaleta(uint32_t i, int32_t nivel) const;
    int32_t GetNumSuperficies(int32_t vista) const;
    GESuperficieAgua* GetSuperficie(int32_t vista, int32_t i) const;
    GESuperficieAgua* const* GetSuperficies(int32_t vista) const;
    // A random whole number of degrees 0 to 359 for a wave phase.
    int32_t FaseAleatoria();

    int32_t reloj = RELOJ_INICIAL;
    // The program was started with the switch that makes the water drift across.
    bool avanceAgua = false;

private:
    struct Vista {
        uint32_t offset = 0;
        std::vector<std::unique_ptr<GESuperficieAgua>> superficies;
        std::vector<GESuperficieAgua*> punteros;
    };

    std::unique_ptr<Fichero> flujo;
    std::vector<Vista> vistas;
    int32_t numTexturas = 0;
    std::vector<uint8_t> texturas;
    std::unique_ptr<GEPaleta[]> paletas;
    GeneradorAleatorio aleatorio;
};
