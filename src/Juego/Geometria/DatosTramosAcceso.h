// What the map reads of a ladder or hook bicho. The ladder and hook behaviours publish this record
// as their kind data (`Bicho::datosTipo`, with kind 3, 70 or 122 for a ladder and 105 for a
// hook): the two edges the ladder or hook joins, who is using it, its state, and what its
// selection zone reads.
#pragma once

#include <cstdint>

class Bicho;
class TramoPoligono;

// Behaviour kind codes of the bichos that carry this record.
constexpr int32_t TIPO_ESCALA_FIJA = 3;
constexpr int32_t TIPO_ESCALA_PORTATIL = 70;
constexpr int32_t TIPO_ESCALA_SABANA = 122;  // a bedsheet ladder, or one with hatch access
constexpr int32_t TIPO_GANCHO = 105;

// What the selection zone of a ladder or a hook (`Escala`, `Gancho`) reads of it: its length,
// the heights of its two ends (a ladder whose lower height is not above its upper one keeps the
// zone's length), its direction, whether the bicho's own heading stands for it, and its state.
struct DatosEscala {
    float longitud = 0.0f;
    float alturaInferior = 0.0f;
    float alturaSuperior = 0.0f;
    float direccion[2] = {0.0f, 0.0f};  // (dx, dy)
    uint8_t anguloPropio = 0;  // use the bicho's heading instead of the direction
    uint8_t estados[5] = {0, 0, 0, 0, 0};  // the ladder's state flags, in order
    uint8_t desplegado = 0;  // the hook's deployed flag

    // Stowed, lying and raised, for a ladder; a hook is stowed when not deployed and never lies
    // or stands raised.
    bool IsRecogida(bool gancho) const { return gancho ? desplegado == 0 : (estados[0] && !estados[1]); }
    bool IsTumbada(bool gancho) const { return !gancho && estados[2] && estados[3]; }
    bool IsLevantada(bool gancho) const { return !gancho && estados[4] && !estados[1]; }
};

struct DatosTramosAcceso {
    // The two edges joined (the first one the one the ladder is let down from).
    TramoPoligono* tramos[2] = {};
    // Up to three characters using it.
    Bicho* usuarios[3] = {};
    uint8_t colocado = 0;  // let down (a ladder) or hung (a hook)
    uint8_t otroLado = 0;  // it is reached from the far side of its second edge
    uint8_t sabana = 0;  // a bedsheet ladder
    uint8_t estado = 0;  // a further state of a bedsheet ladder that keeps it from use
    uint8_t marcasSeparadas = 0;  // each end of the ladder carries its own mark
    DatosEscala zona;  // kept by the ladder's or hook's behaviour as it is set up or taken down

    bool IsUsado() const { return usuarios[0] || usuarios[1] || usuarios[2]; }
    // The other of the two edges, or null when `tramo` is neither.
    TramoPoligono* GetPareja(const TramoPoligono* tramo) const
    {
        if (tramo == tramos[0]) return tramos[1];
        if (tramo == tramos[1]) return tramos[0];
        return nullptr;
    }
};

// A point on an edge, as sent to a ladder or hook: the edge (the twin of the one crossed), the
// point and its height.
struct PuntoTramoAcceso {
    TramoPoligono* tramo = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float altura = 0.0f;
};

// A ladder's record (kind 3, 70 or 122) or a hook's (kind 105); null for any other bicho.
DatosTramosAcceso* GetDatosEscala(const Bicho* bicho);
DatosTramosAcceso* GetDatosGancho(const Bicho* bicho);
