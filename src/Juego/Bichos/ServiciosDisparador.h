// What the shooter part of a computer-controlled character needs from parts of the game built
// elsewhere: the owner's logical state (its weapon animations, height and window states), the
// firing timer and the shot objects' firing forms, the sight tests, and the movement of targets.
// The logical state's operations are the face's own answers (PartesPostura.cpp). The game fills
// one `ServiciosDisparador` at start-up; while none is installed no timer runs (its phase reads
// idle), no shot is fired, no line of fire holds and no target moves.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class Disparo;
class Dummy;
class FlujoGrabaCarga;
class PoligonoMapa;
class ReferenciaObjetivo;
class TemporizadorDisparo;

// The animations of the owner's current logical state (-1 none).
struct AnimacionesArma {
    int32_t desenfundar = -1;
    int32_t apuntar = -1;
    int32_t enfundar = -1;
    // The weapon graphic's, in the window states only.
    int32_t desenfundarArma = -1;
    int32_t apuntarArma = -1;
    int32_t enfundarArma = -1;
};

class ServiciosDisparador {
public:
    virtual ~ServiciosDisparador() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Logical state (the face's own answers, from the owner's `EstadoLogico`) ----
    virtual bool TieneEstadoLogico(Bicho* bicho);
    virtual AnimacionesArma GetAnimacionesArma(Bicho* bicho);
    // True without a logical state.
    virtual bool TienePosturaPropia(Bicho* bicho);
    // The owner's height in its state; its collision height becomes it.
    virtual float GetAlturaEstado(Bicho* bicho);
    virtual bool IsEnVentana(Bicho* bicho);
    virtual void SetTipoArmaEstado(Bicho* bicho, int32_t tipo);
    virtual void RegistraVentana(Bicho*) {}
    virtual void LiberaVentana(Bicho*) {}
    // The 24-byte record of the owner's animation set, found by the set's name; the record keeps
    // its empty form when the name is in no table.
    virtual void LeeRegistroArma(const char* /*animacion*/, uint8_t (&)[24]) {}

    // ---- Firing timer (made and owned by the shooter through these) ----
    virtual TemporizadorDisparo* CreaTemporizador() { return nullptr; }
    virtual void DestruyeTemporizador(TemporizadorDisparo*) {}
    virtual void VinculaTemporizador(TemporizadorDisparo*, Bicho*) {}
    virtual void LimpiaTemporizador(TemporizadorDisparo*) {}
    virtual void IniciaTemporizador(TemporizadorDisparo*, int32_t) {}
    // 0 idle, 1 waiting, 2 aiming, 3 firing.
    virtual int32_t GetFase(TemporizadorDisparo*) { return 0; }
    virtual int32_t GetEnfriamiento(TemporizadorDisparo*) { return 0; }
    // The cooldown drops by one when above 0 and the phases step.
    virtual void PasoTemporizador(TemporizadorDisparo*) {}
    virtual int32_t GetModoRafaga(TemporizadorDisparo*) { return 2; }
    virtual void SetModoRafaga(TemporizadorDisparo*, int32_t) {}
    // Saves (non-zero) or loads (0) the timer's own record, so that a loaded one goes on where
    // the saved one was: 0, or non-zero on error (always, where no timer can be made).
    virtual int32_t SerializaTemporizador(TemporizadorDisparo*, int32_t, FlujoGrabaCarga*) { return 1; }

    // ---- Shot objects: per tick, and the firing forms (`otraEscena`: the target's scene index
    // when it is not the owner's, else -1) ----
    virtual void ActualizaDisparo(Disparo*) {}
    virtual void DisparaRecto(Disparo*) {}
    virtual void DisparaAPosicion(Disparo*, const Vector3D&, PoligonoMapa*, int32_t) {}
    virtual void DisparaABicho(Disparo*, Bicho*, int32_t) {}
    virtual void DisparaAObjeto(Disparo*, Dummy*, int32_t) {}
    virtual void DisparaAPuntoLibre(Disparo*, const Vector3D&, int32_t) {}

    // ---- Sight and targets ----
    virtual bool VeBichoLista1(Bicho*, Bicho*) { return false; }
    // The second list holds what object points are seen by: their owners.
    virtual bool VeBichoLista2(Bicho*, Bicho*) { return false; }
    // Whether the owner's vision part accepts the target.
    virtual bool AceptaVista(Bicho*, Bicho*) { return false; }
    virtual bool IsLineaLibreEntreBichos(Bicho*, const ReferenciaObjetivo&) { return false; }
    // The velocity of the target's motor; false without one.
    virtual bool GetVelocidad(Bicho*, Vector3D&) { return false; }
    // The aim-cone threshold (binary angle) of the global parameters: a target keeps its bearing
    // while it moves within it of the line to the owner.
    virtual uint32_t GetUmbralConoApuntado() { return 0; }
};

void PonServiciosDisparador(ServiciosDisparador* servicios);
ServiciosDisparador& GetServiciosDisparador();
