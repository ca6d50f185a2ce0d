// What the context cursor action reads of the scenery and item behaviours that publish it from
// their own kind data, and of the map's climbable walls, beyond what `ServiciosAccionesCursor`
// gives: the state bytes of safes, boxes, telephones, hiding seats, switches, wire fences, laid
// ladders and hooks, a climbable wall's two climbing points and a vehicle's gunner. Those parts
// hand over their answers when they are built; until then no bicho publishes such data and no wall
// gives its points, so the rules that need them answer no. The take zones of the ladder and hook
// shapes and the approach kind of a handling point are read from the bicho by the free functions
// below.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Area;
class Bicho;
struct PuntoCursor;

// The kind data the context rules read, by behaviour kind (the hiding places' own record comes
// from the places themselves, through `GetDatosObjetoCursor`).
struct DatosObjetoCursor {
    // Safes (20), boxes (43, 63), telephones (97): set when open, or already used.
    uint8_t primerByte = 0;
    // Hiding places (51, 65, 104).
    int32_t capacidad = 0;
    int32_t ocupantes = 0;
    uint8_t soloCanijos = 0;  // "SOLO_CANIJOS"
    // Switches (68).
    uint32_t mascara = 0;
    // Wire fences (31) and electrifiable fences (91).
    uint8_t cortada = 0;
    uint8_t bloqueoUso = 0;
    // Laid ladders (70, 122).
    uint8_t colocada = 0;
    uint8_t sabana = 0;  // "SABANA"
    // Hooks (105).
    uint8_t fijado = 0;
    uint8_t libre = 0;
    uint8_t bloqueoRecogida = 0;
    // Ladders and hooks: who is on them (a ladder keeps only its three occupant counts).
    Bicho* usuarios[3] = {};
    uint8_t ocupada = 0;

    bool IsOcupado() const { return ocupada || usuarios[0] || usuarios[1] || usuarios[2]; }
};

class ServiciosContextual {
public:
    virtual ~ServiciosContextual() = default;
    // Whether this face answers the groups of that part of the game (the owner named with each
    // group).
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }
    // The bicho's kind data; false when it publishes none.
    virtual bool GetDatosObjeto(const Bicho*, DatosObjetoCursor&) { return false; }
    // The two climbing points of a climbable wall for the pointer (`Solido::GetPuntosEscalada`).
    virtual bool GetPuntosEscalada(const Area*, const PuntoCursor&, PosMundo&, PosMundo&) { return false; }
    // Non-zero while the character sits at its vehicle's gun.
    virtual int32_t GetArtillero(const Bicho*) { return 0; }
};

ServiciosContextual& GetServiciosContextual();
// Whether something other than the answers of nothing built is installed.
bool IsServiciosContextualInstalados();
// Whether the pointer lies in the take zone of the ladder's or hook's shape (the upper end of its
// selection zone); false without a shape or a pick.
bool IsEnZonaCogida(const Bicho* bicho, const PuntoCursor& punto);
// The approach kind of the bicho's handling point; 0 for none.
int32_t GetTipoAproximacion(const Bicho* bicho);
// The kind data the context rules read: a hiding place's own record (kinds 51 and 65), a laid
// ladder's (70 and 122), a safe's (20) and a telephone's (97) read from the bicho itself, every
// other kind through `ServiciosContextual`; false when there is none.
bool GetDatosObjetoCursor(const Bicho* bicho, DatosObjetoCursor& datos);
// Null puts back the answers of nothing built.
void PonServiciosContextual(ServiciosContextual* servicios);
