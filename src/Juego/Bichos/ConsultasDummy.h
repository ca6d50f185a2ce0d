// What the bichos' own code asks of a scenery dummy (a second, placeable appearance of a bicho):
// its tracked-reference root, its owner, where it stands and how it is turned, whether its owner
// leans out of a window through it, and its graphic. The dummy class fills this face in and hands
// it over with `PonConsultasDummy`; until then every answer is "none" (no reference root, no
// owner, no position), so targets on dummies stay empty and dummy forms of the queries answer
// their neutral values.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class Dummy;
class PoligonoMapa;
class Referenciable;

class ConsultasDummy {
public:
    virtual ~ConsultasDummy() = default;

    // The dummy as the root of tracked references, and back; null when none.
    virtual Referenciable* ComoReferenciable(Dummy*) { return nullptr; }
    virtual Dummy* DesdeReferenciable(Referenciable*) { return nullptr; }
    // The bicho whose dummy it is.
    virtual Bicho* GetDueno(const Dummy*) { return nullptr; }
    // Where it stands and the polygon under it; false when it has no place.
    virtual bool GetPosicion(const Dummy*, Vector3D&, PoligonoMapa*&) { return false; }
    // Its heading and the angle of the window its owner leans out of (binary angles).
    virtual uint32_t GetAngulo(const Dummy*) { return 0; }
    virtual uint32_t GetAnguloVentana(const Dummy*) { return 0; }
    // Whether its highlight is on (its graphic takes part in the bicho's highlight update).
    virtual bool IsResaltadoActivo(const Dummy*) { return false; }
    // Hides or shows a named part of its 3D model; 0 done, 1 refused.
    virtual int32_t QuitaParteModelo(Dummy*, const char*) { return 1; }
    virtual int32_t PonParteModelo(Dummy*, const char*) { return 1; }
    // Enters an object's graphic into the dummy and the dummy into the world, and takes it out;
    // 0 done, 1 refused.
    virtual int32_t InsertaGrafico(Dummy*, void*) { return 1; }
    virtual int32_t QuitaGrafico(Dummy*) { return 1; }
};

// The face in use: the one handed over, or the one without dummies.
ConsultasDummy& GetConsultasDummy();
// Hands over a face (null goes back to the one without dummies); it must outlive every dummy.
void PonConsultasDummy(ConsultasDummy* consultas);
