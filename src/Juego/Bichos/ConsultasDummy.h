// What the bichos' own code asks of the window a scenery dummy leans out of: the angle its
// heading is widened by when a target is tested from the dummy. The part of the game that knows
// that angle fills this face in and hands it over with `PonConsultasDummy`; until then the window
// angle is 0 and a dummy's heading alone is used.
#pragma once

#include <cstdint>

class Dummy;

class ConsultasDummy {
public:
    virtual ~ConsultasDummy() = default;
    // The angle of the window the dummy's owner leans out of through it (a binary angle).
    virtual uint32_t GetAnguloVentana(const Dummy*) { return 0; }
};

// The answer of the running game: the angle in the record of the window its owner uses.
class ConsultasDummyVentanas : public ConsultasDummy {
public:
    uint32_t GetAnguloVentana(const Dummy* dummy) override;
};

// The face in use: the one handed over, or the one without windows.
ConsultasDummy& GetConsultasDummy();
// Hands over a face (null goes back to the one without windows); it must outlive every dummy.
void PonConsultasDummy(ConsultasDummy* consultas);
