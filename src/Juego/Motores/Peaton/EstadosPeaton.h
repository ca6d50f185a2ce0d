// The pedestrian motor's table of movement states: one row per state says which activity the
// character is in while the state lasts, how the state treats stops, queries and new orders (its
// flag bits), which state follows when a movement is given up in it, and which per-tick handler
// runs while it lasts. Changing state is nothing but pointing the motor at another row
// (`MotorPeaton::SetEstado`); the operation that starts a state does its own setting-up.
#pragma once

#include <cstdint>

class MotorPeaton;

// The states, numbered 0 to 181 in the order of EstadosPeaton.inc.
enum EstadoPeaton : int32_t {
#define ESTADO_PEATON(Estado, Actividad, Flags, Abortar) Estado,
#define ESTADO_PEATON_PASO(Estado, Paso, Actividad, Flags, Abortar, Familia) Estado,
#include "Juego/Motores/Peaton/EstadosPeaton.inc"
#undef ESTADO_PEATON_PASO
#undef ESTADO_PEATON
    NUM_ESTADOS_PEATON
};
static_assert(NUM_ESTADOS_PEATON == 182);

// The activity (`MotorPeaton::actividad`): what the character is doing while a state lasts. It
// is also the motor's movement mode, the value the other motor operations test.
enum ActividadPeaton : int32_t {
    ACT_LIBRE = 0,  // on foot on a floor, or swimming at the surface (the medium tells which)
    ACT_DE_LADO = 1,  // side-stepping with a fixed heading
    ACT_APOSTADO = 2,  // posted at a corner edge, or placed at or in a used object
    ACT_ESCALA = 3,  // on a ladder or a climbable wall
    ACT_GARFIO = 4,  // on the rope of a grappling hook
    ACT_BARRA = 5,  // hanging from a cable or bar, moving hand over hand
    ACT_CANALON = 6,  // hanging from the gutter outside a window
    ACT_PARED = 7,  // with its back against a wall
    ACT_ENGANCHANDO = 8,  // passing between hanging supports (a pole or the ground onto a bar)
    ACT_PALO = 9,  // on a pole
    ACT_BUCEO = 10,  // under water
    ACT_CAMBIO_POSTURA = 11,  // playing a posture transition
    ACT_POSTURA_ESTATICA = 12,  // holding a static posture or seated; never written by a row
    ACT_AIRE = 13,  // off the floor: a jump, a drop, a fall, a scripted move through an opening
    ACT_CAIDO = 14,  // falling wounded, dying or dead
    ACT_FACHADA = 15,  // on a facade
    ACT_MONTADO = 16,  // riding on the outside of a carrier
    ACT_HABITACULO = 17,  // inside a carrier's cabin
    ACT_SUJETANDO_GANCHO = 18,  // holding a wire or hook rope while going out and coming back
    ACT_SIN_CAMBIO = 19,  // in a row: keep the current activity; also the value after a reset
};

// Flag bits of a row (`RegistroEstado::flags`), and the queries that read them.
constexpr uint32_t EPF_FIN_DIFERIDO = 0x001;  // a fall not to be cut: a stop only raises finPendiente
constexpr uint32_t EPF_ANIMACION_PROPIA = 0x002;  // a new order cancels the pending one-shot animation first
constexpr uint32_t EPF_ANIMACION_LIBRE = 0x004;  // IsAnimacionLibre, whatever the animator says
constexpr uint32_t EPF_SIN_SUELO = 0x008;  // IsSinSuelo: hanging, climbing, in the air, under water
constexpr uint32_t EPF_AVANZANDO = 0x010;  // IsAvanzando: the moving states of the four go-to operations
constexpr uint32_t EPF_QUIETO = 0x020;  // IsMoviendose answers its negation
constexpr uint32_t EPF_PUEDE_SER_INTERRUMPIDO = 0x040;  // IsPuedeSerInterrumpido: the last phase of an exit
constexpr uint32_t EPF_PEGANDOSE_A_FACHADA = 0x080;  // IsPegandoseAFachada
constexpr uint32_t EPF_NO_INTERRUMPIBLE = 0x100;  // IsInterrumpible answers its negation

// Who owns a handler or an operation of the motor: the motor's movement families, the base
// `Motor` and the motor's own core. A family that is not built yet leaves its handlers doing
// nothing and its operations to the base's answer.
enum FamiliaPeaton : int32_t {
    FAM_NINGUNA = 0,  // a row without handler
    FAM_BASE,  // the operation keeps the base `Motor`'s answer
    FAM_NUCLEO,  // the object itself: configuration, placement, simple queries and setters
    FAM_ESTADOS,  // entering and leaving states, and the queries on the current row
    FAM_TICK,  // the per-tick update
    FAM_GRABACION,  // the save block
    FAM_MARCHA,  // going to a point, through passages, round occupants
    FAM_FRENADA,  // braking and charging doors
    FAM_BUCEO,  // diving into water and moving under water
    FAM_SALTOS,  // jumps, climbing up, vaults and falls
    FAM_MUERTE,  // knock-down, dying and drowning
    FAM_OBJETOS,  // objects, side steps, walls, turning aboard
    FAM_ACTIVIDAD,  // ending the current activity
    FAM_PARADA,  // stopping, pausing and immobilising
    FAM_COLISION,  // collision tests and floor rules
    FAM_AGUA,  // falling into water and floating
    FAM_PRECIPICIO,  // precipice jumps, jump arcs and fall steps
    FAM_PARED,  // back against a wall
    FAM_GIRO,  // turning in place, side-stepping, mounted turns
    FAM_EMPUJES,  // pushes, run-overs, forcing doors and wounds
    FAM_COLOCACION,  // placing a character and changing scene
    FAM_APOSTADO,  // climbing on, corner posts and dives into water
    FAM_MIEMBROS,  // floor kind, pushes, manual vertical control
    FAM_FACHADA,  // facade climbing
    FAM_ESCALA,  // ladders and climbable walls
    FAM_PALO,  // poles
    FAM_CABLE,  // cables and bars, letting go, wounded falls from them
    FAM_VENTANA,  // windows, the gutter, flights out of windows
    FAM_TRAMPOLIN,  // springboard and parachute
    FAM_GANCHO,  // laying a wire and tripping over one
    FAM_POSTURA,  // posture changes
    FAM_NATACION,  // swimming, diving and surfacing
    FAM_GARFIO,  // grappling-hook ropes
    FAM_PUERTA,  // door passages and polygon steps
    FAM_PAD,  // pad-driven walking, swimming and cable moves
    FAM_PASO_MAPA,  // walking through map passages and along path segments
    FAM_SEPARACION,  // stepping away from touching creatures
    NUM_FAMILIAS_PEATON
};

// Whether the family's handlers and operations are built; those of the others do nothing.
constexpr bool IsFamiliaConstruida(FamiliaPeaton familia)
{
    return familia == FAM_BASE || familia == FAM_NUCLEO || familia == FAM_ESTADOS || familia == FAM_COLISION ||
           familia == FAM_POSTURA || familia == FAM_TICK || familia == FAM_ACTIVIDAD || familia == FAM_MARCHA ||
           familia == FAM_FRENADA || familia == FAM_PARADA || familia == FAM_MIEMBROS || familia == FAM_GRABACION ||
           familia == FAM_PASO_MAPA || familia == FAM_GIRO || familia == FAM_COLOCACION || familia == FAM_PUERTA ||
           familia == FAM_OBJETOS || familia == FAM_BUCEO || familia == FAM_AGUA || familia == FAM_NATACION ||
           familia == FAM_PAD;
}

using PasoEstadoPeaton = void (MotorPeaton::*)();

// One row of the table.
struct RegistroEstado {
    int32_t actividad;  // ACT_SIN_CAMBIO keeps the current activity
    int32_t estadoAbortar;  // entered when a movement is given up in the state
    uint32_t flags;  // EPF_ bits
    bool tieneManejador;
    PasoEstadoPeaton manejador;  // null without handler
    FamiliaPeaton familia;  // who owns the handler; FAM_NINGUNA without handler
};

// The 182 rows, then a closing row {ACT_SIN_CAMBIO, 182, 0, no handler}.
extern const RegistroEstado TablaEstadosPeaton[NUM_ESTADOS_PEATON + 1];

// The row of a state; null outside 0 to 181.
const RegistroEstado* GetRegistroEstado(int32_t estado);
// The state's name ("EP_NORMAL"); null outside 0 to 181.
const char* GetNombreEstadoPeaton(int32_t estado);
