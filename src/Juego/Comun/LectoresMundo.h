// The steps of the world section whose members belong to parts of the game built elsewhere (sound,
// scripts, facades, cables, lights, destruction and the rest). The world section reader reaches
// each of them only through a `LectorSeccionMundo` that the owning part hands over
// (`PonLectorSeccionMundo`). While a step has no reader the world reads nothing for it, creates
// none of its members and notes the step among those it skipped (`Mundo::GetPasosOmitidos`).
//
// A reader creates the step's members in the world (held there as `Propio` and
// `CListaPropia`, so that the world's teardown releases them) and reads the step's section, which
// is null when the mission has none.
#pragma once

#include <cstdint>

class Mundo;
class NodoDatos;

enum PasoMundo : int32_t {
    PASO_PLANTILLA,  // the squad roster, emptied and filled from the world once the bichos are read
    PASO_CHUSMA,  // the parametric crowd kinds, from the root of the crowd file
    PASO_MODIF_DATOS,  // "MODIF_DAT_POST_INIT": door and fence changes applied after the load
    PASO_VISTA_COMPARTIDA,  // the groups of the enemy's shared vision
    PASO_TRAMOS_PARED,  // the wall-section builder
    PASO_GENERADOR_TOKENS,  // the run-time name generator
    PASO_LUZ_AMBIENTE,  // "DATOS_LUZAMBIENTE"
    PASO_RAILES,  // "RAILES_NUEVOS": the manoeuvre graphs
    PASO_CABLES,  // "CABLES"
    PASO_PAREDES_GOLPEABLES,  // "PAREDES_GOLPEABLES"
    PASO_CARCELES,  // "GESTOR_CARCELES"
    PASO_RUIDOS,  // the noise manager and the noise radii of the global parameters
    PASO_SONIDO_FISICO,  // the physical sound manager
    PASO_ATROPELLO,  // the run-over control
    PASO_SONIDOS_AMBIENTE,  // "SONIDOSAMBIENTE"
    PASO_FACHADAS,  // "FACHADAS"
    PASO_MAPA_INVASION,  // "MAPA_INVASION"
    PASO_AVISTAMIENTOS,  // the enemy's view, the sightings, the witness marker and the markers
    PASO_TABLA_RESERVAS,  // the reservations table
    PASO_GRUPOS_SCRIPT,  // "GRUPOS_SCRIPT", or the file "FILE_GRUPOS_SCRIPT" names
    PASO_PARTICULAS,  // "PARTICULAS"
    PASO_DETECTORES_EXPLOSION,  // "DETECTORES_EXPLOSION"
    PASO_FAROLAS,  // "FAROLAS"
    PASO_CHUMINADAS,  // "CHUMINADAS"
    PASO_AUTOTRANSFERS,  // "AUTOTRANSFERS"
    PASO_EJECUCIONES,  // the script executions manager
    PASO_ZONAS_ALARMA,  // the alarm zones
    PASO_AVISOS_ZONA,  // the zone notices
    PASO_DESTROZOS_LOGICOS,  // "DESTROZOS_LOGICOS"
    PASO_DESTROZOS_GRAFICOS,  // "DESTROZOS_GRAFICOS"
    PASO_PAREDES_ROMPIBLES,  // "LINEAS_PAREDES_ROMPIBLES"
    PASO_EVENTOS_DESTRUCCION,  // "SCRIPTS_EVENTOS_DESTRUCCION"
    PASO_FUERA_DE_JUEGO,  // "FUERA_DE_JUEGO"
    PASO_POR_ESCENARIO,  // the per-scenario masks and noises
    NUM_PASOS_MUNDO
};

// Where a step's section is taken from when the mission has a base file.
enum FuenteSeccion : int32_t {
    FUENTE_MISION,  // the mission's section only
    FUENTE_BASE_PRIMERO,  // the base file's when it has one, else the mission's
    FUENTE_BASE_EN_LUGAR,  // the base file's whenever there is a base file, else the mission's
};

struct DescripcionPasoMundo {
    const char* nombre;  // the section key, or the name of the member(s) for a step without one
    const char* seccion;  // null for a step that reads no section
    FuenteSeccion fuente;
};

// The description of a step; the one of `PASO_PLANTILLA` for a value out of range.
const DescripcionPasoMundo& GetDescripcionPaso(PasoMundo paso);

class LectorSeccionMundo {
public:
    virtual ~LectorSeccionMundo() = default;
    // Creates the step's members in the world and reads the section (null when absent): 0, or
    // non-zero to fail the load.
    virtual int32_t Lee(Mundo& mundo, const NodoDatos* seccion) = 0;
    // The step's part of the pass that finishes a mission load (Mundo::PreparaTrasCargaMision).
    virtual void PreparaTrasCarga(Mundo&) {}
};

// Hands over the reader of a step (null takes it back). It must outlive every load.
void PonLectorSeccionMundo(PasoMundo paso, LectorSeccionMundo* lector);
LectorSeccionMundo* GetLectorSeccionMundo(PasoMundo paso);

class Bicho;

// Places a bicho read inside a carrier that has a cabin into that cabin: 0, or non-zero when it
// cannot be placed (the entry then fails). Handed over by the part that builds cabins; while none
// is given every such entry fails. A carrier without a cabin takes what it holds among the items
// it carries (`ColocaObjetoEnPortador`).
using ColocaEnHabitaculo = int32_t (*)(Bicho* portador, Bicho* bicho);
void PonColocaEnHabitaculo(ColocaEnHabitaculo funcion);
ColocaEnHabitaculo GetColocaEnHabitaculo();

// How the squad roster finds its bichos when the world is loaded or read back: by name in the
// running world.
Bicho* BuscaBichoPlantilla(const char* nombre, int32_t opcion);
