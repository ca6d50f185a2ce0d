// The parts the mission owns or drives whose classes belong to parts of the game not built yet:
// the navigation's pools and work buffers and the
// developer trace overlays. Each reaches the mission only through a face made by `PartesMision`,
// which the owning part hands over (`PonPartesMision`). While a face is missing the mission skips
// what needs it and names the skipped part (`Mision::GetPartesOmitidas`); nothing pretends to have
// been done.
#pragma once

#include <cstdint>
#include <memory>

#include "utils/EventoInput.h"

class FlujoGrabaCarga;
class GELienzo;
class NodoDatos;
struct PuntoCursor;

class PartesMision {
public:
    virtual ~PartesMision() = default;
    // The navigation's pools of path tools, route supports and path requests (450, 20 and 10),
    // and their release. False while the navigation is not built.
    virtual bool CreaPoolsNavegacion() { return false; }
    virtual void LiberaPoolsNavegacion() {}
    // Sizes the route search, rail and facade buffers for the loaded world; 0 or the failure.
    // `hecho` is false while the navigation is not built.
    virtual int32_t DimensionaBuffersNavegacion(bool& hecho)
    {
        hecho = false;
        return 0;
    }

    // The developer trace overlays: whether they exist and are on, one trace object registered
    // or unregistered per notification, a notification drawn, the legend, the option word of a
    // kind, the overlays' end step and the trace line buffer.
    virtual bool HayTrazas() { return false; }
    virtual void RegistraTraza() {}
    virtual void QuitaTraza(int32_t posicion) { (void)posicion; }
    virtual void PintaTraza(GELienzo& lienzo, int32_t tipo, void* parametro)
    {
        (void)lienzo;
        (void)tipo;
        (void)parametro;
    }
    virtual void PintaLeyenda(GELienzo& lienzo, int32_t tipo)
    {
        (void)lienzo;
        (void)tipo;
    }
    virtual void AlternaOpcionTraza(int32_t tipo, int32_t bit)
    {
        (void)tipo;
        (void)bit;
    }
    virtual void TerminaTrazas() {}
    // The developer hot keys and the developer command; true when they took the message.
    virtual bool ProcesaTeclaDebug(const EventoInput& mensaje)
    {
        (void)mensaje;
        return false;
    }
    virtual bool ProcesaComandoDebug(const EventoInput& mensaje)
    {
        (void)mensaje;
        return false;
    }
};

// Hands the faces over (null takes them back); they must outlive every mission.
void PonPartesMision(PartesMision* partes);
// The faces handed over, or the empty ones.
PartesMision& GetPartesMision();
