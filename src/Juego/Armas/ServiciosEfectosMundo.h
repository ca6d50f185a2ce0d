// What the world's explosions, effect objects, smoke canister and run-time cables ask of parts of
// the game built elsewhere: the motors (told of a blast, given its sphere as a contact), where a
// creature is seen, the street lamps and explosion detectors, the breakable wall lines, the
// graphics of a blast, the smoke canister's behaviour, the run-time cable class, and the sound and
// noise of a grenade.
//
// The face's own answers are those of a game in which none of these parts exists: nothing can be
// created (a lamp, detector, behaviour or cable made here is null, and the caller takes its own
// failure path), a lamp reads as knocked down, a motor is never idle, and the steps on parts do
// nothing, since no part can exist to take them. Each part, when built, fills in its operations in
// a face derived from this one, handed over with `PonServiciosEfectosMundo`.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class CableDinamico;
class Compor;
class DescImpacto;
class DetectorExplosion;
class Farola;
class FlujoGrabaCarga;
class LineasParedesRompibles;
class Luz;
class Motor;
class NodoDatos;
class ObjetoMundo;
class PoligonoMapa;
class VolumenColision;
struct ParteExplosion;

// A blast reaches a motor through its sphere: marker 0 for the creature, 1 for its dummy.
constexpr int32_t MARCA_CONTACTO_BICHO = 0;
constexpr int32_t MARCA_CONTACTO_DUMMY = 1;

class ServiciosEfectosMundo {
public:
    virtual ~ServiciosEfectosMundo() = default;

    // ---- Motors ----
    // The motor's state word (0 idle); the face without motors answers 1.
    virtual int32_t GetEstadoMotor(const Motor*) { return 1; }
    virtual void AvisoExplosion(Motor*, const ParteExplosion&) {}
    virtual void AnadeContacto(Motor*, const ParteExplosion&, int32_t) {}
    virtual void AnadeContactoDummy(Motor*, const ParteExplosion&, int32_t) {}

    // ---- Perception ----
    // Where the creature is seen from outside (the line target of a blast): its visual position
    // (Percepcion/LineasVista.h).
    virtual Vector3D GetPosVisualBicho(const Bicho* bicho);

    // ---- Street lamps ----
    // Made empty (null when the class is missing), read from one entry (1 on failure), deleted.
    virtual Farola* CreaFarola() { return nullptr; }
    virtual int32_t LeeFarola(Farola*, const NodoDatos*) { return 1; }
    virtual void DestruyeFarola(Farola*) {}
    // A knocked-down lamp ignores every impact.
    virtual bool IsFarolaCaida(const Farola*) { return true; }
    virtual int32_t GetEscenarioFarola(const Farola*) { return -1; }
    virtual Vector3D GetPosicionFarola(const Farola*) { return {}; }
    virtual VolumenColision* GetVolumenFarola(const Farola*) { return nullptr; }
    // The light of the lamp (off once it is broken), which the world asks with its own lights.
    virtual Luz* GetLuzFarola(Farola*) { return nullptr; }
    // The impact, the heading from the blast's centre to the lamp (binary angle) and the amount.
    virtual void RecibeImpactoFarola(Farola*, const DescImpacto&, uint32_t, float) {}
    // The lamp's block of a saved game (1 saves, 0 loads into a lamp made by `CreaFarola`); 0, or 1.
    virtual int32_t GrabaCargaFarola(int32_t, Farola*, FlujoGrabaCarga*) { return 1; }

    // ---- Explosion detectors ----
    virtual DetectorExplosion* CreaDetector() { return nullptr; }
    virtual int32_t LeeDetector(DetectorExplosion*, const NodoDatos*) { return 1; }
    virtual void DestruyeDetector(DetectorExplosion*) {}
    virtual void CompruebaDetector(DetectorExplosion*, const ParteExplosion&) {}
    // The detector's block of a saved game (1 saves, 0 loads into one made by `CreaDetector`); 0, or 1.
    virtual int32_t GrabaCargaDetector(int32_t, DetectorExplosion*, FlujoGrabaCarga*) { return 1; }

    // ---- Breakable wall lines ----
    virtual void AplicaExplosionParedes(LineasParedesRompibles*, const ParteExplosion&) {}

    // ---- Graphics of a blast ----
    // Flash, debris, smoke and marks of a graphics kind at a point, by the floor's terrain.
    virtual void CreaEfectoExplosion(const Vector3D&, PoligonoMapa*, int32_t) {}

    // ---- The smoke canister's behaviour ----
    // A new behaviour (null when its class is missing), its initialisation (0 on success), its
    // placed world object, and its deletion.
    virtual Compor* CreaComporBoteHumo() { return nullptr; }
    virtual int32_t InicializaComporBoteHumo(Compor*) { return 1; }
    virtual ObjetoMundo* GetObjetoMundoBoteHumo(Compor*) { return nullptr; }
    virtual void DestruyeCompor(Compor*) {}

    // ---- Run-time cables ----
    // A new cable initialised with its key (null when its class is missing), its key, its release
    // and deletion, and its block of a saved game (0 or 1).
    virtual CableDinamico* CreaCableDinamico(int32_t) { return nullptr; }
    virtual int32_t GetClaveCable(const CableDinamico*) { return -1; }
    virtual void DestruyeCableDinamico(CableDinamico*) {}
    virtual int32_t GrabaCargaCableDinamico(int32_t, CableDinamico*, FlujoGrabaCarga*) { return 1; }

    // ---- Sound and noise ----
    // Plays a named physical sound at a point of a scenario; emits a noise event with a source.
    virtual void ReproduceSonidoNombrado(const char*, const Vector3D&, int32_t, const char*, float) {}
    virtual void EmiteRuido(const char*, const Vector3D&, PoligonoMapa*, Bicho*) {}
};

// The face in use: the one handed over, or the face of a game without those parts.
ServiciosEfectosMundo& GetServiciosEfectosMundo();
// Hands over a face (null goes back to the one without parts). It must outlive the world.
void PonServiciosEfectosMundo(ServiciosEfectosMundo* servicios);

// The event a new smoke canister receives, and its parameter block.
constexpr int32_t EVENTO_BOTE_HUMO = 258;
struct ParametrosBoteHumo {
    uint32_t angulo = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PoligonoMapa* poligono = nullptr;
};
