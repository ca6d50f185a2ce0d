// What the world asks of its lights (lamps, lanterns, searchlights: `Luz`, with its ground footprint
// `ConoLuz`), which belong to the perception part of the game. That part hands its face over with
// `PonCaraLuces`; while none is given the world can make no light, and its light queries find none.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class Luz;
class ReferenciaObjetivo;

class CaraLuces {
public:
    virtual ~CaraLuces() = default;
    // A new light initialised with its name and whether it shows a 3D light in its scenario
    // (`Luz::Luz`, `Luz::Inicializa`); null when none can be made.
    virtual Luz* Crea(const char* nombre, bool conLuz3D) = 0;
    // Frees a light made by `Crea`.
    virtual void Destruye(Luz* luz) = 0;
    virtual bool IsInicializada(const Luz* luz) = 0;
    // The index of its scenario, -1 for none.
    virtual int32_t GetEscenario(const Luz* luz) = 0;
    virtual const char* GetNombre(const Luz* luz) = 0;
    // Takes the light's graphic out of its scenario's view.
    virtual void QuitaGrafico(Luz* luz) = 0;
    // Empties the light's two lists of what it lit.
    virtual void VaciaListas(Luz* luz) = 0;
    // The light's step at the start of each world tick.
    virtual void Actualiza(Luz* luz) = 0;
    // Whether the light's footprint holds the point, and the coarser test whether it reaches it.
    virtual bool ContienePunto(Luz* luz, const Vector3D& punto) = 0;
    virtual bool AlcanzaPunto(Luz* luz, const Vector3D& punto) = 0;
    // The shadow the light gives a point: the binary angle from the light to the point and the
    // elongation, corrected when the point is not lit by it.
    virtual void CalculaSombra(Luz* luz, const Vector3D& punto, uint32_t& angulo, float& elongacion,
                               bool noIluminado) = 0;
    // Appends a bicho (a scenery dummy) the light lights to its list of lit things; false when
    // refused (an iterator is attached to the list).
    virtual bool AnadeIluminado(Luz*, Bicho*) { return false; }
    virtual bool AnadeIluminado(Luz*, Dummy*) { return false; }
    // The light's block of a saved game (1 saves, 0 loads into a light made by `Crea` without a
    // name); 0, or 1 on failure.
    virtual int32_t GrabaCarga(Luz*, int32_t, FlujoGrabaCarga*) { return 1; }
    // Places the light in a scenario, from a position towards the point it aims at, with its
    // radius; aims it again; switches it, and whether it is on (`Luz::SetPosicion`,
    // `SetDireccion`, `Enciende`).
    virtual void SetPosicion(Luz* luz, int32_t escenario, const Vector3D& posicion, const Vector3D& mira,
                             float radio) = 0;
    virtual void SetDireccion(Luz* luz, const Vector3D& mira) = 0;
    virtual void Enciende(Luz* luz, bool encendida) = 0;
    virtual bool IsEncendida(const Luz* luz) = 0;
    // The point the light aims at; false when it cannot tell.
    virtual bool GetMira(const Luz* luz, Vector3D& mira) = 0;
    // Whether the light lights a target: a character, or an object point's dummy (`Luz::IluminaObjetivo`).
    virtual bool IluminaObjetivo(Luz* luz, const ReferenciaObjetivo& objetivo) = 0;
    // Whether the debug switch that hides the squad from the enemy is on: enemy searchlights then
    // take no target either.
    virtual bool IsEscuadraOculta() const = 0;
};

void PonCaraLuces(CaraLuces* cara);
CaraLuces* GetCaraLuces();

// A light of the running world (`Mundo::CreaLuz`), taking it out of the world again
// (`Mundo::QuitaLuz`) and a light of the world by its name (`Mundo::BuscaLuz`); null and nothing
// without a world.
Luz* CreaLuzMundo(const char* nombre, bool conLuz3D);
void QuitaLuzMundo(Luz* luz);
Luz* BuscaLuzMundo(const char* nombre);

// How a point is lit (`Mundo::GetIluminacion`). While `luz` is null, `anguloSombra` holds the
// scenario's own shadow angle as stored there (a float, bit for bit); with a light it is the
// binary angle from that light.
struct Iluminacion {
    uint8_t iluminado = 0;
    uint32_t anguloSombra = 0;
    float elongacionSombra = 0.0f;
    Luz* luz = nullptr;
};
