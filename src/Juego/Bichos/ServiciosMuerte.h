// What the health part of a character needs from parts of the game built later: the character's
// motor and movement manager, its logical state, what perception sees, the interface's selection
// groups and voice replies, the passenger seat and the character's voice; and, until they are
// reached directly, the animator's overrides, the floor walks and the worn uniform. The game fills
// one `ServiciosMuerte` (`PonServiciosMuerte`); while none is installed, every motor and manager
// operation is skipped as for a character without them, and every query answers "no". The world's
// lists, sounds, noises, camera and mission logic are reached directly.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class GestorMovimiento;
class PoligonoMapa;

class ServiciosMuerte {
public:
    virtual ~ServiciosMuerte() = default;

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

    // ---- Interface, passenger seat, flags, animator ----
    virtual void QuitaDeGruposSeleccion(Bicho*) {}
    virtual void CambiaAsiento(Bicho*, int32_t, int32_t) {}
    // Whether a numbered flag of the bicho's flag set is on.
    virtual bool TieneFlag(Bicho*, int32_t) { return false; }
    // The rest-animation override of the bicho and of its active dummy (-1 with the flag clear).
    virtual void SetAnimacionReposo(Bicho*, int32_t, bool) {}
    virtual void CreaEfectoArma(Bicho*, int32_t) {}
    // Cancels the main animation request on the bicho and its active dummy.
    virtual void CancelaAnimacionPrincipal(Bicho*) {}
    // Replaces the animation set and puts flames on the bicho and its dummy.
    virtual void PonLlamas(Bicho*) {}
    // Puts the flames off on the bicho and its dummy.
    virtual void ApagaLlamas(Bicho*) {}

    // ---- Presentation ----
    // The logical choices of the bicho's logical state: wound, dying, and still from the given
    // animation; -1 none.
    virtual int32_t GetAnimacionHerido(Bicho*) { return -1; }
    virtual int32_t GetAnimacionMorir(Bicho*) { return -1; }
    virtual int32_t GetAnimacionQuieta(Bicho*, int32_t) { return -1; }
    // Whether the killer's logical state is lying or crouched.
    virtual bool IsTumbadoOAgachado(Bicho*) { return false; }
    virtual bool HayAlemanConVisual(Bicho*) { return false; }
    // Whether the motor lets a wound animation become the rest animation.
    virtual bool MotorAdmiteAnimacionHerido(Bicho*) { return false; }
    // The voice of a character: 0 plain, 1 German, 2 Japanese.
    virtual int32_t GetVoz(Bicho*) { return 0; }
    virtual void LanzaRespuestaVoz(Bicho*, int32_t) {}
    // Tests a move from a point toward another for a collision class: whether it is free all the
    // way, with the point and polygon reached.
    virtual bool MueveHasta(Bicho*, const Vector3D&, const Vector3D&, PoligonoMapa*, int32_t, Vector3D& llegada,
                            PoligonoMapa*& poligono)
    {
        (void)llegada, (void)poligono;
        return false;
    }
    virtual bool IsPoligonoValido(Bicho*, PoligonoMapa*) { return false; }
    virtual void Desplaza(Bicho*, const Vector3D&, PoligonoMapa*) {}
    // The uniform the bicho carries: its piece count through the pointer, or null without one.
    virtual int32_t* GetPiezasUniforme(Bicho*) { return nullptr; }
    // The angle offset, distance and height of an animation's displacement.
    virtual bool GetDesplazamientoAnimacion(Bicho*, int32_t, uint32_t&, float&, float&) { return false; }
};

void PonServiciosMuerte(ServiciosMuerte* servicios);
// The installed services, or a set that does nothing.
ServiciosMuerte& GetServiciosMuerte();
