// What the action geometry needs from parts of the game that live elsewhere: the world's scenes
// and floor walks, the windows' published data, the vehicles' firing sectors, explosions, bullet
// marks, sounds and noise events. The game fills one `ServiciosAcciones` at start-up
// (`PonServiciosAcciones`); while none is installed no polygon belongs to any scene (so every
// distance test fails), no actor uses a window, no floor path is free, nothing is created and
// every sound preload fails.
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosVentana.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

class ServiciosAcciones {
public:
    virtual ~ServiciosAcciones() = default;

    // ---- Scenes ----
    // The index of the polygon's scene in the world's scenario array; -1 out of range or none.
    virtual int32_t GetIndiceEscenario(PoligonoMapa*) { return -1; }
    // The floor polygon under a position of a scene; null for none.
    virtual PoligonoMapa* GetPoligonoBajoPunto(int32_t, const Vector3D&) { return nullptr; }
    // Walks the floor of the scene of the first polygon from `desde` toward `hacia` with `meta`
    // as the goal polygon: true when it arrives; else `hayParada` says whether an edge stopped it
    // and `parada` where.
    virtual bool AlcanzaPoligono(PoligonoMapa*, const Vector3D&, const Vector3D&, PoligonoMapa*, Vector3D&,
                                 bool& hayParada)
    {
        hayParada = false;
        return false;
    }

    // ---- Windows ----
    // The window Bicho the character uses; null for none.
    virtual Bicho* GetVentanaEnUso(Bicho*) { return nullptr; }
    // The record a window Bicho publishes; null when it has none.
    virtual const DatosVentana* GetDatosVentana(Bicho* ventana) { return DatosDeVentana(ventana); }
    // The linked counterpart of a window (the same window seen from its other side); null.
    virtual Bicho* GetContraparteVentana(Bicho* ventana)
    {
        const DatosVentana* d = DatosDeVentana(ventana);
        return d != nullptr ? d->enlazada : nullptr;
    }

    // ---- Vehicles ----
    // Whether the point lies in the firing sector of the vehicle's kind data.
    virtual bool SectorContienePunto(Bicho*, const Vector3D&) { return false; }
    // Whether the point lies inside the collision volume of a vehicle standing on the polygon.
    virtual bool BuscaVehiculoEnVista(const Vector3D&, PoligonoMapa*) { return false; }

    // ---- Effects ----
    virtual void CreaExplosion(const Vector3D&, PoligonoMapa*, int32_t, Bicho*) {}
    virtual void CreaEfectoExplosion(const Vector3D&, PoligonoMapa*, int32_t, bool) {}
    // Makes a bullet mark of the class named, starts it with (actor, position, polygon, impact
    // template, from window) and hands it to the world, then starts its run with `arranque`;
    // any refusal deletes it. 0 when the world took it.
    virtual int32_t CreaImpactoBala(const char*, Bicho*, const Vector3D&, PoligonoMapa*, int32_t, int32_t, int32_t)
    {
        return 1;
    }
    virtual void ReproduceSonido(const char*, const Vector3D&, int32_t, int32_t, float) {}
    virtual void EmiteRuido(const char*, const Vector3D&, PoligonoMapa*, Bicho*) {}
    // 0 when the sound is ready.
    virtual int32_t PrecargaSonido(const char*) { return 1; }
    // The current difficulty, 0 to 2.
    virtual int32_t GetDificultadActual() { return 1; }
};

void PonServiciosAcciones(ServiciosAcciones* servicios);
// The installed services, or a set that does nothing.
ServiciosAcciones& GetServiciosAcciones();
