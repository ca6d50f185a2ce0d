// What the animators ask of the world around them: the scenario records (their views' drawing
// layers, lighting, shown flag), the representation library, the running mission's frame
// counter, the global options, and the sounds, noises and footsteps that animations fire. The
// world fills it in a face derived from this one, handed over with `PonServiciosAnimador`; the
// face's own answers are those of a game without a world: no scenario, no library, nothing
// heard.
#pragma once

#include "Juego/Escenarios/VistaEscenario.h"
#include "base/Vectores.h"

#include <cstdint>

class BibliotecaRepresentaciones;
class Bicho;
class Escenario;
class GEDirectorioAnims;
class PoligonoMapa;

class ServiciosAnimador {
public:
    virtual ~ServiciosAnimador() = default;

    // The scenario record of index i; null outside the list.
    virtual Escenario* GetEscenario(int32_t) { return nullptr; }
    // The drawing layers of scenario i's view; null without a view or layers.
    virtual CapasVista* GetCapas(int32_t i);
    // Whether the drawing pass shows scenario i this frame.
    virtual bool IsEscenarioMostrado(int32_t i);
    // The scenario index a polygon belongs to; -1 when unknown.
    virtual int32_t GetEscenarioPoligono(const PoligonoMapa*) { return -1; }
    // Whether the polygon carries one of its scenario's alternative-shadow zones.
    virtual bool IsZonaSombraAlternativa(const PoligonoMapa*) { return false; }
    virtual BibliotecaRepresentaciones* GetBiblioteca() { return nullptr; }
    // The animation directory that models without a creature (graphic instances) take their
    // players from: the running world's; null without a world.
    virtual GEDirectorioAnims* GetDirectorioAnims();
    // The running mission's frame counter.
    virtual int32_t GetFrameMision() { return 0; }
    // The running mission's current tick.
    virtual int32_t GetTickMision() { return 0; }
    // A global boolean parameter ("NO_QUIERO_SANGRE"); false when absent.
    virtual bool GetParametro(const char*) { return false; }
    // The global options' flashing switch.
    virtual bool IsFlasheoPermitido() { return true; }
    // The behaviour kind a bicho publishes.
    virtual int32_t GetTipoComportamiento(const Bicho* b);

    // A logical noise of a sound at a point of a polygon, with its source.
    virtual void EmiteRuido(uint32_t, const Vector3D&, PoligonoMapa*, Bicho*, float) {}
    // A sound by code at a point of a scenario (-1: none).
    virtual void TocaSonido(uint32_t, const Vector3D&, int32_t, float) {}
    // A footstep of a kind (true: running) at a point of a polygon.
    virtual void TocaPaso(bool, const Vector3D&, PoligonoMapa*, float) {}
};

ServiciosAnimador& GetServiciosAnimador();
// Null puts the face's own answers back.
void PonServiciosAnimador(ServiciosAnimador* s);
