// What a bicho's placement, passage and switch operations need from parts of the game built
// elsewhere: its motor, its vision, the mission logic, the window and ladder behaviours' published
// data and named approach data.
// The game fills one `ServiciosColocacion` at start-up (`PonServiciosColocacion`); while none is
// installed there is no motor to ask (a bicho with one refuses to move), no vision sees anything,
// and no window or ladder publishes a record. Approach data by name is the face's own answer
// (PartesPostura.cpp).
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"

class Bicho;
class DatosAproximacion;
class EntidadReferenciable;
class PoligonoMapa;

class ServiciosColocacion {
public:
    virtual ~ServiciosColocacion() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Motor (each call is made only for a bicho that has one) ----
    // Asks the motor to go to the place; whether it accepted. On acceptance the motor has set the
    // bicho's position, heading, floor polygon and scenario.
    virtual bool IrAPosicionEscenario(Bicho*, const Vector3D&, PoligonoMapa*, uint32_t) { return false; }
    virtual void IrAObjetoEscenario(Bicho*, const Vector3D&, PoligonoMapa*, uint32_t, Bicho*) {}
    // The motor's movement state word (EstadosMovimiento.h).
    virtual int32_t GetEstadoMovimiento(Bicho*) { return 0; }
    virtual int32_t SetEvitaBichos(Bicho*, int32_t) { return 0; }

    // ---- Vision ----
    virtual void SetParamVista(Bicho*, bool) {}
    // Whether the bicho's vision is initialised and in its active state.
    virtual bool IsVistaActiva(Bicho*) { return false; }
    // Whether the other is in the first (`lista` 1) or second list of bichos the entity's vision
    // has seen (a bicho's own vision, or a vision group's).
    virtual bool EstaEnListaVista(EntidadReferenciable*, const Bicho*, int32_t) { return false; }
    // Whether the line of sight from the eye point reaches the bicho.
    virtual bool HayLineaVista(Bicho*, const Vector3D&, Bicho*) { return false; }

    // ---- Published data of windows and ladders ----
    // The window record of a window bicho (kind 1), as its behaviour publishes it; null when it
    // publishes none.
    virtual const DatosVentana* GetDatosVentana(const Bicho* ventana) { return DatosDeVentana(ventana); }
    // The linked end of a ladder of kind 70 or 122; null without one.
    virtual Bicho* GetExtremoEnlazadoEscala(const Bicho*) { return nullptr; }

    // ---- Approach data ----
    // New approach data of the named type alone (the face's own answer); null for an unknown type
    // or one whose keys a name cannot give.
    virtual DatosAproximacion* LeeDatosAproximacionNombrados(const char* nombre);
};

void PonServiciosColocacion(ServiciosColocacion* servicios);
// The installed services, or a set that does nothing.
ServiciosColocacion& GetServiciosColocacion();
