// What a scenery dummy asks of its animator and of the world around it. Animators belong to the
// animation part of the game, panels (`Mampara`) to the map elements' zone kinds and the light
// lists to the world's lighting; each fills in its operations in a face derived from this one,
// handed over with `PonServiciosDummy`. The face's own answers are those of a game without them:
// animators are made, configured and deleted through the bicho's face (which makes none yet),
// every request on an animator does nothing and answers 0, no panel is ever set up, and lights
// are asked of the bicho's face.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ServiciosBicho.h"
#include "base/Vectores.h"

class Animador;
class Dummy;
class FlujoGrabaCarga;
class FormaVolumen;
class Luz;
class NodoDatos;
class PoligonoMapa;

constexpr int32_t NUM_PARAMS_COLOCACION = 7;

class ServiciosDummy {
public:
    virtual ~ServiciosDummy() = default;

    // ---- Making, saving and deleting an animator ----
    virtual Animador* CreaAnimador(const char* clase) { return GetServiciosBicho().CreaAnimador(clase); }
    // Configured with the owner's name, its node, the owner's scenario and 1: 0 on success.
    virtual int32_t ConfiguraAnimador(Animador* a, const char* nombre, const NodoDatos* nodo, int32_t escenario)
    {
        return GetServiciosBicho().ConfiguraAnimador(a, nombre, nodo, escenario);
    }
    virtual void SetDuenoAnimador(Animador* a, Bicho* dueno) { GetServiciosBicho().SetDuenoAnimador(a, dueno); }
    virtual void DestruyeAnimador(Animador* a) { GetServiciosBicho().DestruyeAnimador(a); }
    // The class name the animator registry gives it, or null.
    virtual const char* GetNombreClaseAnimador(Animador*) { return nullptr; }
    // The animator's own save, one routine for both directions; 0 on success.
    virtual int32_t GrabaCargaAnimador(Animador*, int32_t, FlujoGrabaCarga*) { return 1; }

    // ---- Placement and drawing ----
    virtual void SetActivo(Animador*, bool) {}
    virtual void ActualizaSiVisible(Animador*, uint32_t, const Vector3D&, PoligonoMapa*, int32_t) {}
    virtual int32_t Actualiza(Animador*, PoligonoMapa*, uint32_t, const Vector3D&, int32_t) { return 0; }
    virtual void CambiaEscenario(Animador*, int32_t) {}
    virtual void SetParamsAnim(Animador*, float, float) {}
    virtual void SetPosicionForzada(Animador*, const Vector3D&) {}
    virtual void QuitaPosicionForzada(Animador*) {}
    // The leaning value.
    virtual void SetInclinacion(Animador*, int32_t) {}
    virtual void SetParamsColocacion(Animador*, const float*) {}
    virtual void QuitaParamsColocacion(Animador*) {}
    virtual void Ilumina(Animador* a, const LuzEnPosicion& luz) { GetServiciosBicho().IluminaAnimador(a, luz); }

    // ---- Animation requests ----
    virtual int32_t PonAnimacion(Animador*, int32_t) { return 0; }
    virtual int32_t QuitaAnimacion(Animador*) { return 0; }
    // A numbered request with its value (5 and 6: the basic animation requests).
    virtual int32_t PeticionAnimacion(Animador*, int32_t, int32_t) { return 0; }
    virtual int32_t PonAnimacionPorNombre(Animador*, const char*) { return 0; }
    virtual int32_t PonAnimacionPorNombreB(Animador*, const char*) { return 0; }
    virtual int32_t PonAnimacionAvance(Animador*, float, float, float) { return 0; }
    virtual int32_t QuitaAnimacionAvance(Animador*, int32_t) { return 0; }
    virtual void PonGiro(Animador*, int32_t, int32_t) {}
    // The first (1) or second (2) layer request.
    virtual int32_t PonCapaAnimacion(Animador*, int32_t, int32_t, int32_t) { return 0; }
    virtual int32_t CreaReproductor(Animador*) { return 0; }
    // Makes the player when missing; whether it plays.
    virtual int32_t IsReproductorActivo(Animador*) { return 0; }
    virtual int32_t ReproduceAnim(Animador*, int32_t, int32_t) { return 0; }
    virtual void SetParamsReproductor(Animador*, int32_t, int32_t, int32_t) {}
    // Stores the value in the main graphic part and its material record, marking the part changed.
    virtual void SetValorGrafico(Animador*, int32_t) {}
    virtual int32_t GetNumFramesAnim(Animador*, int32_t) { return -1; }
    // Switches the option-dependent state of the graphic on (value from the options) or off.
    virtual int32_t ActivaEstadoGrafico(Animador*) { return 0; }
    virtual int32_t QuitaEstadoGrafico(Animador*) { return 0; }
    virtual void CargaRepresentacion(Animador*, const char*) {}

    // ---- Zones, scenarios and lights ----
    // Sets a panel zone up between two base points: 0, or 1 when the zone is no panel.
    virtual int32_t SetMampara(FormaVolumen* zona, const Vector3D& a, const Vector3D& b, float altura, bool dosCaras);
    // The scenario whose scene the polygon belongs to; -1 without one.
    virtual int32_t GetEscenarioSector(const PoligonoMapa* sector);
    virtual bool IsModoEspecial() { return GetServiciosBicho().IsModoNoche(); }
    virtual LuzEnPosicion GetLuzEnPosicion(const Vector3D& p, int32_t escenario)
    {
        return GetServiciosBicho().GetLuzEnPosicion(p, escenario);
    }
    // Appends the dummy to the light's list of lit things; false when refused (an iterator is
    // attached to the list).
    virtual bool AnadeIluminado(Luz*, Dummy*) { return false; }
};

ServiciosDummy& GetServiciosDummy();
// Hands over a face (null goes back to the one without animators). It must outlive every dummy.
void PonServiciosDummy(ServiciosDummy* servicios);
