// What the health part of a character needs from parts of the game built later: the character's
// motor and movement manager, its logical state, what perception sees, the interface's selection
// groups and voice replies, the passenger seat, the character's voice and the numbered flags of
// the character data a player behaviour lends. The game fills one `ServiciosMuerte`
// (`PonServiciosMuerte`); while none is installed, every motor and manager operation is skipped as
// for a character without them, and every query answers "no". The world's lists, sounds, noises,
// camera, mission logic, animator, floor walks, uniform and the rest animation a wound imposes on
// the bicho and its dummy are reached directly; the logical state's animations are the face's own answers
// (PartesPostura.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class GestorMovimiento;
class PoligonoMapa;

class ServiciosMuerte {
public:
    virtual ~ServiciosMuerte() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Motor (each call is made only for a bicho that has one) ----
    virtual void CaeDeCable(Bicho*, int32_t) {}
    virtual void CaeDeCanalon(Bicho*) {}
    virtual bool IsPausable(Bicho*) { return false; }
    virtual bool IsPausado(Bicho*) { return false; }
    virtual void PausaMotor(Bicho*) {}
    virtual void ReanudaMotor(Bicho*) {}
    virtual void ParaMotor(Bicho*) {}
    virtual void Inmoviliza(Bicho*) {}
    virtual void Desinmoviliza(Bicho*) {}
    virtual void RestauraEstadoFisico(Bicho*) {}
    virtual void MuereEnAgua(Bicho*) {}
    virtual void AsientaCuerpo(Bicho*) {}
    // The motor's state word (EstadosMovimiento.h); idle without a motor.
    virtual int32_t GetEstadoMovimiento(Bicho*) { return 0; }
    virtual bool IsAnimacionTerminada(Bicho*) { return false; }
    // The motor's current animation index; -1 none.
    virtual int32_t GetAnimacionActual(Bicho*) { return -1; }

    // ---- Movement manager ----
    virtual int32_t GetEstadoGestor(GestorMovimiento*) { return 3; }
    virtual void CancelaGestor(GestorMovimiento*) {}
    virtual void PausaGestor(GestorMovimiento*) {}
    virtual void ReanudaGestor(GestorMovimiento*) {}
    virtual bool AdmiteAnimacionHerido(GestorMovimiento*) { return true; }
    virtual void IrAPosicion(GestorMovimiento*, const Vector3D&, PoligonoMapa*, float, int32_t, int32_t, int32_t,
                             int32_t)
    {}

    // ---- Interface, passenger seat, flags, weapon effect ----
    virtual void QuitaDeGruposSeleccion(Bicho*) {}
    virtual void CambiaAsiento(Bicho*, int32_t, int32_t) {}
    // Whether a numbered flag of the bicho's flag set is on.
    virtual bool TieneFlag(Bicho*, int32_t) { return false; }
    virtual void CreaEfectoArma(Bicho*, int32_t) {}

    // ---- Presentation ----
    // The logical choices of the bicho's logical state: wound, dying, and still from the given
    // animation; -1 none (the face's own answers, from the bicho's `EstadoLogico`).
    virtual int32_t GetAnimacionHerido(Bicho* bicho);
    virtual int32_t GetAnimacionMorir(Bicho* bicho);
    virtual int32_t GetAnimacionQuieta(Bicho* bicho, int32_t animacion);
    // Whether the killer's logical state is lying or crouched.
    virtual bool IsTumbadoOAgachado(Bicho* bicho);
    virtual bool HayAlemanConVisual(Bicho*) { return false; }
    // Whether the motor lets a wound animation become the rest animation.
    virtual bool MotorAdmiteAnimacionHerido(Bicho*) { return false; }
    // The voice of a character: 0 plain, 1 German, 2 Japanese.
    virtual int32_t GetVoz(Bicho*) { return 0; }
    virtual void LanzaRespuestaVoz(Bicho*, int32_t) {}
};

void PonServiciosMuerte(ServiciosMuerte* servicios);
// The installed services, or a set that does nothing.
ServiciosMuerte& GetServiciosMuerte();
