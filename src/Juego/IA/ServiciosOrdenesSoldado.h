// What the soldier's script orders read of parts of the game built elsewhere: a barbed-wire
// fence's own data (where a soldier stands to cut it, its waiting points, whether someone is on his
// way to cut it and whether it is cut). The fence is told what happens to it by events (156 with 1
// or 0: a soldier comes to cut it or no longer does; 46: cut), which the face hands to the fence's
// bicho.
//
// While no part fills the face, no bicho is a fence (an order to cut one goes on with the next
// command).
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"

class Bicho;
class PosicionNombrada;

// The events a fence's behaviour answers.
constexpr int32_t EVENTO_ALAMBRADA_OCUPADA = 156;  // the parameter points at 1 (coming) or 0 (no longer)
constexpr int32_t EVENTO_ALAMBRADA_CORTADA = 46;

class ServiciosOrdenesSoldado {
public:
    virtual ~ServiciosOrdenesSoldado() = default;
    // Whether the face answers the operations of that part of the game.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- A barbed-wire fence ----
    virtual bool IsAlambrada(const Bicho*) { return false; }
    virtual bool IsCortada(const Bicho*) { return false; }
    virtual bool IsOcupada(const Bicho*) { return false; }
    // Where a soldier stands to cut it, with its floor polygon; false when it has none.
    virtual bool GetPosicionCorte(const Bicho*, PosicionObjetivo&) { return false; }
    // The last of its waiting points whose busy word is clear; null when none is free.
    virtual PosicionNombrada* BuscaUltimaEsperaLibre(Bicho*) { return nullptr; }
    // Tells the fence an event (`valor` the parameter of 156, null for 46); here its bicho
    // receives it.
    virtual void AvisaAlambrada(Bicho* alambrada, int32_t evento, int32_t* valor);
};
void PonServiciosOrdenesSoldado(ServiciosOrdenesSoldado* servicios);
ServiciosOrdenesSoldado& GetServiciosOrdenesSoldado();
