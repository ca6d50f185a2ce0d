// The ready-made particle systems whose particles are squares: blood drops and clouds, bubbles,
// sparks, splashes and wakes, a blowtorch flame and a wisp of smoke. Each creation releases the
// system, makes its emitters and fills the descriptions it keeps inside itself; 0, or 1 when the
// emitters cannot be had (the owner then deletes the system). The owner switches the system on
// with Enciende.
#pragma once

#include "EngineGrafico/Efectos/GESistemaParticulas.h"

// The figures of one emitter description: pool, emission, start, colours, size, life and motion.
struct FilaPresetParticulas {
    uint32_t cuenta = 0, porEmision = 0;
    int32_t periodo = 0, radio = 0;
    float dispersion[3] = {0.0f, 0.0f, 0.0f};
    uint8_t colorInicial[3] = {0, 0, 0}, colorFinal[3] = {0, 0, 0};
    float escalaInicial = 1.0f, escalaFinal = 1.0f;
    uint16_t vida = 0;
    float aceleracionZ = 0.0f;
    float amortiguacion[3] = {1.0f, 1.0f, 1.0f};
    uint8_t flags = GEDescParticula::COLOR_LINEAL | GEDescParticula::ADITIVO;
};

// Fills a description from a row; the origin and velocity are the given ones.
void LlenaDescripcion(GEDescEmisor& desc, const FilaPresetParticulas& fila, const float origen[3],
                      const float velocidad[3]);

// A system of one emitter whose description lives in the system.
class GEParticulasUnEmisor : public GESistemaParticulas {
protected:
    // Crea (1) and binds the description to the row. 0 or 1.
    int32_t CreaUnEmisor(const FilaPresetParticulas& fila, const float origen[3], const float velocidad[3]);

    GEDescEmisor descripcion;
};

// Blood from a bone: variant 0 a spray of drops, 1 a fading cloud; one-shot. Any other variant
// builds nothing.
class GEParticulasGotas : public GEParticulasUnEmisor {
public:
    int32_t Crea(uint32_t cuenta, const float origen[3], const float velocidad[3], int32_t variante);
};

class GEParticulasBurbujas : public GEParticulasUnEmisor {
public:
    // flag 0 rises (surface bubbles), otherwise spreads flat.
    int32_t Crea(uint32_t cuenta, const float origen[3], const float velocidad[3], int32_t periodo, int32_t flag);
    // The start and end colours of the first emitter; false, changing nothing, without an emitter
    // or when its description has a ramp table.
    virtual bool SetColores(uint8_t r0, uint8_t g0, uint8_t b0, uint8_t r1, uint8_t g1, uint8_t b1);
};

class GEParticulasChispas : public GEParticulasUnEmisor {
public:
    int32_t Crea(int32_t a, const float origen[3], const float velocidad[3]);
};

// Splashes and wakes. Variants: 0 "CHAPOTEO_NORMAL", 1 "CHAPOTEO_SUAVE", 2 "CHAPOTEO_ESTELA",
// 3 "CHAPOTEO_ESTELA_EMBARCACION", 4 "CHAPOTEO_DUCHA", 5 "CHAPOTEO_ESTELA_EMBARCACION_GORDA";
// 2, 3 and 5 start at rest whatever velocity is given.
class GEParticulasChapoteo : public GEParticulasUnEmisor {
public:
    int32_t Crea(int32_t a, const float origen[3], const float velocidad[3], int32_t variante);
    // The variant of an effect name, or -1.
    static int32_t VarianteDeNombre(const char* nombre);
};

// A blowtorch flame from three sources spread along the direction.
class GEParticulasSoplete : public GESistemaParticulas {
public:
    int32_t Crea(int32_t a, const float inicio[3], const float direccion[3]);
    // Moves sources 1 and 2 along source 0's velocity, then steps.
    void Actualiza() override;

    GEDescEmisor descripciones[3];
};

// A wisp of smoke ("HUMILLO", "HUMO_TREN").
class GEParticulasHumillo : public GEParticulasUnEmisor {
public:
    int32_t Crea(int32_t a, const float origen[3], const float velocidad[3]);
};
