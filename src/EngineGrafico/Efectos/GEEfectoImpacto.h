// An explosion: a ground ellipse, a flash and an animated sequence on the ground, and groups of
// debris each thrown along a ballistic arc, leaving a trail of up to 32 smoke puffs. 62 ticks.
#pragma once

#include "EngineGrafico/Efectos/GEEfecto.h"

#include <memory>

class GEEfectoImpacto : public GEEfecto {
public:
    static constexpr uint32_t VIDA = 62;
    static constexpr int32_t PUFFS_GRUPO = 32;

    ~GEEfectoImpacto() override { GEEfectoImpacto::Libera(); }
    // The sequence's frames are "<secuencia>01" to "<secuencia>NN", the debris families
    // "<restos>_<k>_1", .... 1 when a frame the effect needs is missing or out of memory.
    int32_t Crea(GEEscenarioEfectos* escena, const float pos[3], uint32_t grupos, const char* restos,
                 const char* nombreSecuencia, uint32_t framesSecuencia, uint8_t suelo);
    void Libera() override;
    int32_t Avanza() override;

    struct Trayectoria {
        float posicion[3] = {0.0f, 0.0f, 0.0f};
        float velocidad[3] = {0.0f, 0.0f, 0.0f};
    };

    float posicion[3] = {0.0f, 0.0f, 0.0f};
    uint32_t numGrupos = 0;
    uint32_t secuencia = 0;
    uint32_t numFramesSecuencia = 0;
    std::unique_ptr<GEPuffEfecto[]> grupos;
    std::unique_ptr<Trayectoria[]> trayectorias;
    uint8_t conSuelo = 0;
    GEObjetoGrafico* objeto = nullptr;
    uint32_t numFamilias = 0;
    int32_t primeraFamilia = -1;
    int32_t pasoFamilia = 1;
    uint32_t humo = 0;  // index of "Smoke", the first of seven fading puffs

private:
    void BuscaFamilias(const GELibreriaGrafica& lib, const char* restos);
    void AvanzaSuelo(const GELibreriaGrafica& lib, uint32_t edad);
    void AvanzaGrupo(const GELibreriaGrafica& lib, uint32_t g, uint32_t edad);
};
