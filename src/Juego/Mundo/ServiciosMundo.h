// What the world asks of the parts of the game built beside it: the mission's viewers and the
// shared vision of the enemy soldiers. Each is handed to the world by the part that builds it
// (`Mundo::SetServicios`); while none is given the world skips the steps that need it.
//
// Two members of the world also show the world a narrow face of their own: the wall-section
// builder is told of bichos entering and leaving the ESQU list, and the script executions
// manager releases its executions before the world's teardown goes on.
#pragma once

class Bicho;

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

    // Resets the shared-vision state of the enemy groups.
    virtual void ReiniciaVistaCompartida() = 0;
    // Saves the player profiles (the known bicho kinds are among what they keep).
    virtual void GrabaPerfiles() {}
};

// The face of the wall-section builder that the role lists use.
class AvisosListaEsqu {
public:
    virtual ~AvisosListaEsqu() = default;
    // The builder counts a change on the bicho and drops it from, or appends it to, its list.
    virtual void QuitaBicho(Bicho* b) = 0;
    virtual void AnadeBicho(Bicho* b) = 0;
};

// The face of the script executions manager that the teardown uses.
class LiberacionEjecuciones {
public:
    virtual ~LiberacionEjecuciones() = default;
    virtual void LiberaEjecuciones() = 0;
};
