// The world's queue of grenades with a burning fuse: an enemy grenadier's grenade is queued with
// its landing place and a fuse of ticks; every world tick, early, the fuses burn down, and a
// grenade whose fuse reaches 0 explodes (`ExplotaGranada`) and leaves the queue. The world holds
// one queue as its zone notices (`avisosZona`).
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

// One queued grenade.
struct GranadaEnCola {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t mecha = 0;  // ticks left
    float dato = 0.0f;  // the caller's value, kept and saved
    Bicho* fuente = nullptr;  // who threw it
};

// A grenade explodes at the record's place: a world explosion of the grenade kind, the blast's
// graphics, the sound "EXB1" and the noise "EXPL". False (nothing happens) when the record has no
// floor polygon or there is no world.
bool ExplotaGranada(const GranadaEnCola& granada, Bicho* fuente);

class ColaGranadas {
public:
    ColaGranadas() = default;
    ~ColaGranadas() { Destruye(); }
    ColaGranadas(const ColaGranadas&) = delete;
    ColaGranadas& operator=(const ColaGranadas&) = delete;

    // 1 when already initialised; otherwise empties the queue, marks it initialised and answers 0.
    int32_t Inicializa();
    // Frees every record and empties the list (no node is left pointing at a freed record).
    void Libera();
    // Frees every record and list node, and clears the initialised mark.
    void Destruye();

    // Queues a copy of the place. While the queue is being walked the grenade waits aside and joins
    // the queue after the walk (a blast in the walk may queue one), so that its fuse burns from the
    // next tick on as any other's.
    void Anade(const Vector3D& posicion, PoligonoMapa* poligono, int32_t mecha, float dato, Bicho* fuente);
    // One tick: does nothing unless initialised. The grenades waiting aside join the queue first;
    // each non-zero fuse burns by 1; a grenade whose fuse is then 0 (a grenade queued with 0 too)
    // explodes and leaves the queue. The grenades queued during the walk join it after.
    void Actualiza();

    // Saves (non-zero) or loads (0) the queue: the initialised byte; when set, the byte again, the
    // count and each grenade (place, fuse, value, thrower). Loading first empties the queue; a
    // failed load frees what was read, leaves the queue uninitialised and answers 1.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsInicializada() const { return inicializada != 0; }
    // The grenades queued, those waiting aside included.
    int32_t GetCuenta() { return lista.GetCuenta() + aparte.GetCuenta(); }
    CLista<GranadaEnCola*>& GetLista() { return lista; }

private:
    int32_t Carga(FlujoGrabaCarga* flujo);
    // Moves the grenades waiting aside to the end of the queue, in the order they were queued.
    void UneApartadas();

    uint8_t inicializada = 0;
    CLista<GranadaEnCola*> lista;
    // Grenades queued while `lista` was being walked.
    CLista<GranadaEnCola*> aparte;
};
