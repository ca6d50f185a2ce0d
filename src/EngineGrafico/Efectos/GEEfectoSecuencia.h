// A library sequence played once at a point ("<name>01", "<name>02", ...: each frame two ticks),
// and the simple effect that plays frames of a library at a speed, stepped by its owner.
#pragma once

#include "EngineGrafico/Efectos/GEEfecto.h"

class GEEfectoSecuencia : public GEEfecto {
public:
    ~GEEfectoSecuencia() override { GEEfectoSecuencia::Libera(); }
    // 1 when the first frame does not exist.
    int32_t Crea(GEEscenarioEfectos* escena, const float pos[3], const char* nombre, float radio, uint32_t modo);
    void Libera() override;
    int32_t Avanza() override;

    uint32_t numFrames = 0;
    uint32_t primerFrame = 0;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    GEObjetoGrafico* objeto = nullptr;
};

class GEEfectoSimple {
public:
    GEEfectoSimple() = default;
    ~GEEfectoSimple() { Quita(); }
    GEEfectoSimple(const GEEfectoSimple&) = delete;
    GEEfectoSimple& operator=(const GEEfectoSimple&) = delete;

    // 1 when the frames do not all lie in the library or nothing can be made.
    int32_t Crea(GEEscenarioEfectos* escena, const float pos[3], float radio, GELibreriaGrafica* lib, uint32_t primero,
                 uint32_t cuenta, uint32_t modo, float velocidadFrames);
    void Quita();
    void Avanza();
    bool IsActivo() const { return objeto != nullptr; }

    GEEscenarioEfectos* escenario = nullptr;
    GEObjetoGrafico* objeto = nullptr;
    GELibreriaGrafica* libreria = nullptr;
    float velocidad = 0.0f;
    uint32_t primerFrame = 0;
    uint32_t numFrames = 0;
    float restante = 0.0f;
};
