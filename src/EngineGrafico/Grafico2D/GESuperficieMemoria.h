// The concrete surface: pixels in system memory, owned, or adopted from elsewhere (a video
// player's target). The display's back buffer and every temporary surface are of this kind.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

class GESuperficieMemoria : public GESuperficie {
public:
    GESuperficieMemoria() = default;
    ~GESuperficieMemoria() override;

    void Libera() override;
    int32_t BloqueaSuperficie() override;
    void DesbloqueaSuperficie() override;

    // An off-screen surface of the given size. Bit count 1, 2, 4 or 8: palette indices; 15, 16, 24
    // or 32: RGB with the three masks; 0: RGB565. 5 when the memory cannot be had (or the size is
    // not positive or too large), 9 for another bit count.
    int32_t CreaOffscreen(int32_t ancho, int32_t alto, int32_t bits, uint32_t mascaraR, uint32_t mascaraG,
                          uint32_t mascaraB);
    // The same with the pixel format of another surface.
    int32_t CreaCompatible(int32_t ancho, int32_t alto, const GESuperficie& modelo);
    // Adopts pixels made elsewhere, not owned (they must outlive the surface's use).
    int32_t Asigna(void* pixeles, int32_t ancho, int32_t alto, int32_t pitch, int32_t bits, uint32_t mascaraR,
                   uint32_t mascaraG, uint32_t mascaraB);

    static constexpr int32_t LADO_MAXIMO = 16384;

private:
    // Fills the description from the size and format; 9 for an unknown bit count.
    int32_t LeeFormato(int32_t ancho, int32_t alto, int32_t bits, uint32_t r, uint32_t g, uint32_t b);

    uint8_t* memoria = nullptr;
    bool propia = false;
    int32_t pitchMemoria = 0;
};
