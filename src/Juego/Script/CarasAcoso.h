// The harassment counters' answers to the faces through which a bicho reaches them: they are made
// with every bicho, counted up and down by the enemy behaviours and kept in the bicho's save.
// Each class extends perception's class of the same face, so the game installs one object per
// face; each says it fills scripting's part of its face.
#pragma once

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Percepcion/CarasVista.h"

// The part of the game these classes fill, as the faces name it.
inline constexpr const char* PARTE_SCRIPTING = "scripting";

// Made initialised, bound to its bicho, and deleted.
class ServiciosAcosoScript : public ServiciosAcosoBicho {
public:
    ContadoresAcoso* CreaContadoresAcoso(Bicho* bicho) override;
    void DestruyeContadoresAcoso(ContadoresAcoso* contadores) override;
};

// One more or one less enemy holds the bicho in the counter's slot.
class ServiciosColocacionScript : public ServiciosColocacionVista {
public:
    bool IsParteLlena(const char* dueno) const override;
    void CambiaAcoso(ContadoresAcoso* contadores, int32_t contador, int32_t valor, bool anade) override;
};

// The counters in a bicho's save: made for the load, then their own block.
class ServiciosGrabaBichoScript : public ServiciosGrabaBichoVista {
public:
    bool IsParteLlena(const char* dueno) const override;
    void* Crea(ParteGrabada tipo, Bicho* bicho) override;
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho) override;
};
