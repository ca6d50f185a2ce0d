// The runner of a player character's member script: a player character in a script group walks,
// turns, changes posture, plays animations, hides as a ghost or climbs posts as the group's script
// says, through its behaviour (`ComporUsuario`), which owns the runner. The runner holds the
// character's script executor and carries out the commands it stops at, one activity at a time,
// over as many ticks as each takes; the commands it does not support are skipped at once.
//
// Activities: 0 idle (the script no longer advances), 1 timed wait, 2 walk to a point, 3 walk to a
// predefined position, 4 follow a route, 5 change posture, 6 turn, 7 play an animation, 8 climb up
// the post, 9 climb down it, 10 walk to the post, 11 hook onto it. A failed walk or a refusing
// motor leaves the runner idle, with the script where it was until it is launched again.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/EstadoMiembroScript.h"

class Bicho;
class ComporUsuario;
class EjecutorScript;
class FlujoGrabaCarga;
class PosicionNombrada;
class Ruta;
struct PeticionLanzamiento;

class EjecutorMiembroUsuario {
public:
    enum Actividad : int32_t {
        ACT_INACTIVO = 0,
        ACT_ESPERA = 1,
        ACT_IR_A_PUNTO = 2,
        ACT_IR_A_POSPREDEF = 3,
        ACT_SIGUE_RUTA = 4,
        ACT_ESTADO_LOGICO = 5,
        ACT_ENCARA = 6,
        ACT_ANIMACION = 7,
        ACT_SUBE_POSTE = 8,
        ACT_BAJA_POSTE = 9,
        ACT_IR_A_POSTE = 10,
        ACT_ENGANCHA_POSTE = 11,
    };

    EjecutorMiembroUsuario();
    virtual ~EjecutorMiembroUsuario();
    EjecutorMiembroUsuario(const EjecutorMiembroUsuario&) = delete;
    EjecutorMiembroUsuario& operator=(const EjecutorMiembroUsuario&) = delete;

    // Releases, then makes the executor and initialises it: 0, or 1 when it cannot be made.
    virtual int32_t Inicializa();
    // Frees the executor and resets the fields (no animation, the report available).
    virtual void Libera();
    // One tick while the character is under script control.
    virtual void Paso();
    // Binds the executor's member to the character and keeps both.
    virtual void SetDueno(Bicho* bicho, ComporUsuario* compor);
    virtual void QuitaDueno();

    // Event 94: the launch goes to the executor, which reports into `informe`; the first command
    // is taken.
    void LanzaScript(PeticionLanzamiento& peticion);
    // The character leaves script control: a running activity ends (idle).
    void Detiene();
    void Para() { actividad = ACT_INACTIVO; }
    // The executor as `EjecutorScript::GrabaCarga` saves it, then the runner's own fields (the
    // activity, its follow-on, targets, countdowns and the ghost's lists), so that a command
    // running at a save goes on after the load. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The report handed out with event 93; the behaviour keeps `disponible` set while the
    // character is not under script control.
    EstadoMiembroScript* GetInforme() { return &informe; }
    void SetDisponible(bool valor) { informe.disponible = valor; }

    bool IsInicializado() const { return inicializado; }
    bool IsActivo() const { return actividad != ACT_INACTIVO; }
    int32_t GetActividad() const { return actividad; }
    int32_t GetActividadSiguiente() const { return actividadSiguiente; }
    int32_t GetEstadoLogico() const { return estadoLogico; }
    bool IsOrdenTerminada() const { return ordenTerminada; }
    bool IsFantasma() const { return esFantasma; }
    uint16_t GetListasFantasma() const { return listasFantasma; }
    int32_t GetAnimacion() const { return animacion; }
    bool IsMantenerAnimacion() const { return mantenerAnimacion != 0; }
    EjecutorScript* GetEjecutor() const { return ejecutor.get(); }

private:
    // The next command of the script.
    void SiguienteOrden();
    // Starts an activity: false when it fails at once (the runner then becomes idle).
    bool Arranca(int32_t nueva);
    // The current activity is done: its follow-on, or the next command.
    void Completa();
    // A command finished at once: the next step takes the next command.
    void TerminaOrden();

    bool inicializado = false;
    Bicho* bicho = nullptr;
    ComporUsuario* comporUsuario = nullptr;
    int32_t actividad = ACT_INACTIVO;
    int32_t actividadSiguiente = ACT_INACTIVO;
    int32_t ticksRestantes = 0;
    bool correr = false;
    int32_t estadoLogico = 0;
    PosMundo destino;
    PosicionNombrada* destinoPredef = nullptr;
    uint32_t angulo = 0;
    EstadoMiembroScript informe;
    int32_t animacion = -1;
    int32_t mantenerAnimacion = 0;
    int32_t framesRestantes = 0;
    bool esperaInfinita = false;
    Ruta* ruta = nullptr;
    std::unique_ptr<EjecutorScript> ejecutor;
    bool arrancado = false;
    bool ordenTerminada = false;
    Bicho* poste = nullptr;
    bool eraControlable = false;
    bool esFantasma = false;
    uint16_t listasFantasma = 0;
};
