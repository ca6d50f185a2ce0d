// What the pose controllers and the creature model instances need of a creature kind's graphic
// representation: its model file and controller keyword, lookups by name in its model, its two
// track materials, its loaded model data and, per animation index, how its definition chains the
// model's 3D sequences. The representation class implements it; tests give small fakes.
#pragma once

#include <cstdint>

class GEDatosAnimacion3d;

// How one animation's definition uses the model's 3D sequences.
struct SecuenciasDefinicion {
    bool ciclica = false;  // the definition loops (its flag 0x4000)
    int32_t secuencia = -1;  // its 3D sequence; -1 none
    int32_t secuenciaEncadenada = -1;  // the 3D sequence that follows it; -1 none
};

class InterfazRepresentacion {
public:
    virtual ~InterfazRepresentacion() = default;

    // The model file name ("FIGRAF") and the pose controller keyword ("FILTRO"); empty texts when
    // absent, never null.
    virtual const char* GetFicheroModelo() const = 0;
    virtual const char* GetPalabraControl() const = 0;
    // Skeleton node and bone (geometry) indices by name, compared ignoring case; -1 when the name
    // is unknown or the representation has no model data.
    virtual int32_t BuscaNodo(const char* nombre) const = 0;
    virtual int32_t BuscaHueso(const char* nombre) const = 0;
    // Material indices of the left and right track chains; -1 none.
    virtual int32_t GetMaterialOrugaIzq() const = 0;
    virtual int32_t GetMaterialOrugaDer() const = 0;
    // The loaded model data; null without.
    virtual GEDatosAnimacion3d* GetDatosModelo() const = 0;
    // The 3D sequences of the definition of animation index i; false when i has no definition.
    virtual bool GetSecuenciasDefinicion(int32_t indice, SecuenciasDefinicion& secuencias) const = 0;
};

// What a secondary pose needs of an animation definition: its representative frames and the
// changes its frames make to the visible parts.
class InterfazDefinicionPose {
public:
    virtual ~InterfazDefinicionPose() = default;
    // The first and last representative frames; false when the definition has none.
    virtual bool GetFramesRepresentativos(int32_t& primero, int32_t& ultimo) const = 0;
    // The parts a frame shows and hides (64-bit sets, low word first); false when the frame
    // changes nothing.
    virtual bool GetCambiosPartes(int32_t frame, uint32_t activar[2], uint32_t quitar[2]) const = 0;
};
