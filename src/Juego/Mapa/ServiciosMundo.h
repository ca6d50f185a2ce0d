// What the world asks of the parts of the game built beside it: the mission's viewers. Each is handed to the world by the part that builds it
// (`Mundo::SetServicios`); while none is given the world skips the steps that need it.
//
// Two members of the world also show the world a narrow face of their own: the wall-section
// builder is told of bichos entering and leaving the ESQU list, and the script executions
// manager releases its executions before the world's teardown goes on.
#pragma once

#include <cstdint>
#include <vector>

class Bicho;
class CuerpoBicho;
class VisorVista;
struct VisorEscenario;

class ServiciosMundo {
public:
    virtual ~ServiciosMundo() = default;

    // Whether the mission has viewers; the three operations below are asked only then.
    virtual bool HayVisores() = 0;
    // The bicho of the last cursor pick, or null.
    virtual Bicho* GetBichoPuntoRaton() = 0;
    // Stores the last cursor pick back with no bicho.
    virtual void QuitaBichoPuntoRaton() = 0;
    // Resets the camera window of the viewer under the mouse, if there is one.
    virtual void ReiniciaCamaraBajoRaton() = 0;

    // Saves the player profiles (the known bicho kinds are among what they keep): by default the
    // campaign's profiles write their file, when they exist.
    virtual void GrabaPerfiles();

    // ---- The tick and the drawing passes ----
    // Both lists below are handed over empty and filled by the services.
    // The viewers on screen this tick: every viewer of the mission that is not hidden, and the
    // extra viewer while it is active.
    virtual void GetVisoresMostrados(std::vector<const VisorVista*>& visores) { (void)visores; }
    // The same viewers as the scenario list collects the shown scenarios from them.
    virtual void GetVisoresEscenario(std::vector<VisorEscenario>& visores) { (void)visores; }
    // The count of drawn frames handed to the views when a frame ends.
    virtual int32_t GetTickPintado() { return 0; }
    // The mission's highlight bits: 0 and 1 ask for the FLAS pass, 2 and 3 for the FLAE pass.
    virtual uint32_t GetBitsResaltado() { return 0; }
    // Whether the input recorder or player runs, and the line it writes into its trace.
    virtual bool IsGrabandoOReproduciendo() { return false; }
    virtual void EscribeTraza(const char* linea) { (void)linea; }
};

// The face of the wall-section builder that the role lists use.
class AvisosListaEsqu {
public:
    virtual ~AvisosListaEsqu() = default;
    // The builder counts a change on the bicho and drops it from, or appends it to, its list.
    virtual void QuitaBicho(CuerpoBicho* b) = 0;
    virtual void AnadeBicho(CuerpoBicho* b) = 0;
};

// The face of the script executions manager that the teardown uses.
class LiberacionEjecuciones {
public:
    virtual ~LiberacionEjecuciones() = default;
    virtual void LiberaEjecuciones() = 0;
};
