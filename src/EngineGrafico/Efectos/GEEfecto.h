// Short-lived effects placed in a 3D scenario (gun smoke, explosions, sequences played once). Each
// builds graphic objects holding sprite parts, steps them once per tick and deletes them when it
// ends. The world keeps the effects, steps them and deletes one when its life is 0 after a step.
// Images come from the effects library (g_LibreriaFX).
#pragma once

#include <cstdint>

class GEEscenarioEfectos;
class GEImagen;
class GELibreriaGrafica;
class GEObjetoGrafico;
class GEParteSprite;

// One puff of an effect: its object, its ticks left and its velocity.
struct GEPuffEfecto {
    GEObjetoGrafico* objeto = nullptr;
    uint32_t vida = 0;
    float velocidad[3] = {0.0f, 0.0f, 0.0f};
};

class GEEfecto {
public:
    GEEfecto() = default;
    virtual ~GEEfecto() = default;
    GEEfecto(const GEEfecto&) = delete;
    GEEfecto& operator=(const GEEfecto&) = delete;

    // Releases what the effect placed in the scenario; scenario null, life 0.
    virtual void Libera()
    {
        escenario = nullptr;
        vida = 0;
    }
    // One tick; the life left.
    virtual int32_t Avanza()
    {
        if (vida != 0) --vida;
        return int32_t(vida);
    }

    // A layer-0 object at the position with a point reference of the radius and the part in its
    // one slot; the slot's object and life are set. 1 (and the part deleted) when no object can
    // be made.
    int32_t CreaObjeto(GEPuffEfecto& puff, const float posicion[3], float radio, uint32_t vidaPuff,
                       GEParteSprite* parte);
    void QuitaObjeto(GEPuffEfecto& puff);
    // The sprite part in slot i of an object, or null.
    static GEParteSprite* Sprite(GEObjetoGrafico* objeto, uint32_t i = 0);
    // An object in a layer at a position, with a point reference and n slots; null when not made.
    GEObjetoGrafico* ObjetoEn(int32_t capa, const float posicion[3], float radio, uint32_t partes);
    // A new sprite part showing the image with the shade level and drawing mode; null when none.
    static GEParteSprite* NuevoSprite(const GEImagen* imagen, int32_t nivel, uint32_t modo);

    GEEscenarioEfectos* escenario = nullptr;
    uint32_t vida = 0;
};

// The effects' image library: that of g_LibreriaFX when it is loaded, else null.
GELibreriaGrafica* LibreriaEfectos();
