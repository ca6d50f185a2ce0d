// What the bichos' own code asks of the object a scenery dummy is put at (the window its owner leans
// out of, say): the angle of that window, and the entering of the object's graphic into the dummy
// and of the dummy into the world, and its taking out. Those objects are scenery behaviours; the
// part of the game that builds them fills this face in and hands it over with
// `PonConsultasDummy`. Until then no dummy stands at an object: the window angle is 0 and every
// insertion is refused.
#pragma once

#include <cstdint>

class Dummy;

class ConsultasDummy {
public:
    virtual ~ConsultasDummy() = default;
    // The angle of the window the dummy's owner leans out of through it (a binary angle).
    virtual uint32_t GetAnguloVentana(const Dummy*) { return 0; }
    // Enters an object's graphic into the dummy and the dummy into the world, and takes it out;
    // 0 done, 1 refused.
    virtual int32_t InsertaGrafico(Dummy*, void*) { return 1; }
    virtual int32_t QuitaGrafico(Dummy*) { return 1; }
};

// The face in use: the one handed over, or the one without objects.
ConsultasDummy& GetConsultasDummy();
// Hands over a face (null goes back to the one without objects); it must outlive every dummy.
void PonConsultasDummy(ConsultasDummy* consultas);
