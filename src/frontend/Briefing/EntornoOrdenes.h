// What a tutorial's order list reaches of the running game beyond what a timeline reaches: the
// floor under a point and under a creature, a creature's scenario and death, the active viewer of
// the viewer manager, the string table, the current screen's texts and the sounds it plays. The
// program's answers work on the current mission (EntornoOrdenesMision.h); every other answer here is
// the honest empty one of a game with no mission: no floor, no viewer, no sound. The viewer's
// selection, motion and stop are each implementer's own.
#pragma once

#include <cstdint>

#include "frontend/Briefing/EntornoBriefing.h"

class GEFuente;
class PoligonoMapa;

class EntornoOrdenes : public EntornoBriefing {
public:
    // ---- Floors and creatures ----
    // The floor polygon under the point in the scenario; null when none.
    virtual PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const float punto[3])
    {
        (void)escenario;
        (void)punto;
        return nullptr;
    }
    virtual PoligonoMapa* GetPoligonoBicho(const Bicho* bicho)
    {
        (void)bicho;
        return nullptr;
    }
    virtual int32_t GetEscenarioBicho(const Bicho* bicho)
    {
        (void)bicho;
        return -1;
    }
    virtual bool IsBichoMuerto(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }

    // ---- The active viewer of the viewer manager ----
    // The first viewer becomes the active one.
    virtual void SeleccionaPrimerVisor() = 0;
    virtual void SigueBichoActivo(Bicho* bicho) { (void)bicho; }
    // Smoothly, to the world point.
    virtual void CentraActivo(const float punto[3]) { (void)punto; }
    virtual void CentraEnBicho(Bicho* bicho) { (void)bicho; }
    // At once, on the point of the scenario.
    virtual void SitiaActivo(const float punto[3], int32_t escenario)
    {
        (void)punto;
        (void)escenario;
    }
    // Whether the active viewer's camera motion is running.
    virtual bool IsActivoMoviendo() = 0;
    virtual void DetieneActivo() = 0;
    virtual void SetZoomActivo(float zoom) { (void)zoom; }
    virtual void VistaSiguienteActivo() {}
    virtual void VistaAnteriorActivo() {}
    // The screen pixel of a world point of the scenario in the active viewer: false when there is
    // no active viewer or it shows another scenario.
    virtual bool ProyectaEnActivo(int32_t escenario, const float punto[3], int32_t pantalla[2])
    {
        (void)escenario;
        (void)punto;
        (void)pantalla;
        return false;
    }

    // ---- Texts and sounds ----
    // The string-table text of a four-character identifier; null when none.
    virtual const char* GetTexto(uint32_t identificador)
    {
        (void)identificador;
        return nullptr;
    }
    // The game font the order texts are drawn in; null for none.
    virtual GEFuente* GetFuente() { return nullptr; }
    // The text sent to the current screen.
    virtual void NotificaPantalla(const char* texto) { (void)texto; }
    // Plays a sound file once at the briefing volume, or looped at the game-music volume; the
    // handle, 0 when it could not be played.
    virtual uint32_t TocaSonido(const char* fichero, bool bucle)
    {
        (void)fichero;
        (void)bucle;
        return 0;
    }
    // `bucle` as the sound was played with: the two kinds keep their handles apart.
    virtual bool IsSonidoActivo(uint32_t manejador, bool bucle)
    {
        (void)manejador;
        (void)bucle;
        return false;
    }
    virtual void ParaSonido(uint32_t manejador, bool bucle)
    {
        (void)manejador;
        (void)bucle;
    }
};
