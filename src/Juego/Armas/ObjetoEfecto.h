// Scenery effect objects: short-lived or decorative things placed in a scenario that are neither
// creatures nor graphics alone (smoke, fire, a shower, a harpoon rope, a one-shot animation, a
// falling lamp post, the escape aircraft). The world keeps them in one list, creates them by kind
// name (`CreaObjetoEfecto`), steps each once per tick, deletes those that report they are
// finished, and saves each by its kind name.
//
// Life: constructed (takes the world's next id) -> `Lee` from a data node, or a kind's start
// operation from code -> `Actualiza` every tick until `IsTerminado` -> deleted by the world.
#pragma once

#include <cstdint>

#include "Juego/Registros/RegistroClases.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class GELienzo;
class NodoDatos;

class ObjetoEfecto {
public:
    // Inactive, with the world's next id (0 without a world).
    ObjetoEfecto();
    virtual ~ObjetoEfecto() = default;
    ObjetoEfecto(const ObjetoEfecto&) = delete;
    ObjetoEfecto& operator=(const ObjetoEfecto&) = delete;

    // Sets active; 0.
    virtual int32_t Inicializa();
    // Reads the kind's data: sets active, 0; 1 means failure and the caller deletes the object.
    virtual int32_t Lee(const NodoDatos* nodo);
    // Clears active.
    virtual void Libera();
    // Once per world tick.
    virtual void Actualiza() {}
    virtual void Pinta(GELienzo*) {}
    // When true the world deletes the object.
    virtual bool IsTerminado() { return false; }
    // Saves (non-zero) or loads (0): the active byte; when set, the active byte again and the id.
    // 0, or 1 on failure (a failed load leaves the object inactive).
    virtual int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);
    // The start operation of the smoke kind ("HUMO"): scenario, position, puffs, spread, dark,
    // duration and drift velocity (null for none). Only that kind starts this way: 1 elsewhere.
    virtual int32_t Inicia(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion,
                           int32_t oscuro, int32_t duracion, const Vector3D* velocidad);
    // The start operation of the harpoon rope kind ("ARPON"): from the shooter to the point its
    // harpoon flies to. Only that kind starts this way: 1 elsewhere.
    virtual int32_t IniciaArpon(Bicho* tirador, const Vector3D& destino);

    bool IsActivo() const { return activo != 0; }
    int32_t GetId() const { return id; }

protected:
    uint8_t activo = 0;
    int32_t id = 0;
};

// The registry of the twelve kinds, in their order: "CHUMINADA" (the bare base: read, kept, saved,
// never finished), "ANIM_2D", "ANIM_SIMPLE", "HUMO", "HUMO_BOTE", "HUMO_GAS", "ARPON",
// "PEGABLE_Y_DESAPARECIBLE", "HUIDA_HIDROAVION", "FUEGO", "DUCHA", "AVIONETA_HIELO". Names are
// compared exactly. A kind's class identity is learnt only when an object of it is created through
// the registry, so a kind is nameable (for a save) once one object of it was made that way.
class RegistroEfectos : public RegistroNombrado<RegistroEfectos, ObjetoEfecto> {
public:
    static RegistroClases<ObjetoEfecto>& Registro();
    static EntradaRegistro<ObjetoEfecto>* Busca(const char* nombre) { return BuscaEntrada(nombre); }
    static const char* GetNombre(uint32_t indice) { return GetNombrePorIndice(indice); }
    static const char* GetNombreDe(const ObjetoEfecto* objeto) { return GetNombreDeObjeto(objeto); }
    static uint32_t GetNumero() { return GetNumClases(); }
    static void LlenaCache() { LlenaCacheVtables(); }
};

constexpr uint32_t NUM_TIPOS_EFECTO = 12;

// A new effect object of a kind; null for a name the registry does not hold, or whose class is not
// built.
ObjetoEfecto* CreaObjetoEfecto(const char* nombre);
