// What the watcher part of a character needs from parts of the game that live elsewhere: the
// character's vision sense, its motor's switch of avoiding other bichos,
// its logical state and the window it leans out of, its movement manager's turns, and the
// sight-line test of the world. The game fills one `ServiciosVigilador` at start-up
// (`PonServiciosVigilador`); while none is installed the vision takes nothing, no bicho is seen,
// no line of sight is free, and a movement manager never turns. The logical state's index is the
// face's own answer (PartesPostura.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class GestorMovimiento;
class PoligonoMapa;
struct Vista;

class ServiciosVigilador {
public:
    virtual ~ServiciosVigilador() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Vision (each call is made only for a bicho that has one) ----
    // Mode 0 to 3 (others ignored), width (binary angle), range.
    virtual void SetModoVista(Vista*, int32_t) {}
    virtual void SetAmplitudVista(Vista*, uint32_t) {}
    virtual void SetAlcanceVista(Vista*, float) {}
    // The look direction relative to the body (binary angle).
    virtual void SetDireccionVista(Vista*, uint32_t) {}
    virtual uint32_t GetDireccionVista(Vista*) { return 0; }
    // Switches the vision on: its active byte and bit 0 of its flags.
    virtual void ActivaVista(Vista*) {}
    // Clears bit 0 of its flags.
    virtual void ApagaVista(Vista*) {}
    // Clears the flag words of its two target records.
    virtual void LimpiaObjetivosVista(Vista*) {}
    // Its data block; null without one.
    virtual void* GetDatosVista(Vista*) { return nullptr; }
    // Whether the other bicho is in the first (entities) or second (points) list of what the
    // bicho sees, its vision group's included.
    virtual bool VeBichoLista1(Bicho*, Bicho*) { return false; }
    virtual bool VeBichoLista2(Bicho*, Bicho*) { return false; }
    // The entities it sees now, in order (null past the end).
    virtual int32_t GetNumVistos(Vista*) { return 0; }
    virtual Bicho* GetVisto(Vista*, int32_t) { return nullptr; }
    // Sets bits of its flag word.
    virtual void PonFlagsVista(Vista*, uint32_t) {}

    // ---- The bicho's motor and logical state ----
    virtual void SetMotorEvitaBichos(Bicho*, int32_t) {}
    // The index of the bicho's logical state (3 is under a window); 0 without one (the face's own
    // answer).
    virtual int32_t GetEstadoLogico(Bicho* bicho);
    // The angle stored in the data of the window the bicho uses.
    virtual uint32_t GetAnguloVentanaEnUso(Bicho*) { return 0; }

    // ---- Movement manager ----
    // 1 in progress, 2 accomplished, 3 idle, 4 failed, 5 suspended.
    virtual int32_t GetEstadoGestor(GestorMovimiento*) { return 3; }
    // Whether the current step of its command waits for a turn to end.
    virtual bool IsPasoEsperaGiro(GestorMovimiento*) { return false; }
    // Body turns by an angle relative to the heading.
    virtual void GirarAngulo(GestorMovimiento*, uint32_t) {}
    virtual void GiraBarrido(GestorMovimiento*, uint32_t) {}
    virtual void GiraBarridoRapido(GestorMovimiento*, uint32_t) {}
    virtual void CancelaGestor(GestorMovimiento*) {}

    // ---- World ----
    // Whether nothing blocks the segment from the start point (standing on that polygon) to the
    // end point, the two bichos (either may be null) and what they ride excepted.
    virtual bool IsLineaLibre(const Vector3D&, PoligonoMapa*, const Vector3D&, Bicho*, Bicho*) { return false; }
};

void PonServiciosVigilador(ServiciosVigilador* servicios);
// The installed services, or a set that does nothing.
ServiciosVigilador& GetServiciosVigilador();
