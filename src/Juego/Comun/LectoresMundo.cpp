#include "Juego/Comun/LectoresMundo.h"

#include "base/RegistroCaras.h"

namespace {

const DescripcionPasoMundo PASOS[NUM_PASOS_MUNDO] = {
    {"PLANTILLA", nullptr, FUENTE_MISION},
    {"PARAMETRICA_CHUSMA", nullptr, FUENTE_MISION},
    {"MODIF_DAT_POST_INIT", "MODIF_DAT_POST_INIT", FUENTE_MISION},
    {"VISTA_COMPARTIDA", nullptr, FUENTE_MISION},
    {"CREADOR_TRAMOS_PARED", nullptr, FUENTE_MISION},
    {"GENERADOR_TOKENS", nullptr, FUENTE_MISION},
    {"DATOS_LUZAMBIENTE", "DATOS_LUZAMBIENTE", FUENTE_MISION},
    {"RAILES_NUEVOS", "RAILES_NUEVOS", FUENTE_MISION},
    {"CABLES", "CABLES", FUENTE_BASE_PRIMERO},
    {"PAREDES_GOLPEABLES", "PAREDES_GOLPEABLES", FUENTE_MISION},
    {"GESTOR_CARCELES", "GESTOR_CARCELES", FUENTE_MISION},
    {"GESTOR_RUIDOS", nullptr, FUENTE_MISION},
    {"GESTOR_SND_FIS", nullptr, FUENTE_MISION},
    {"CONTROL_ATROPELLO", nullptr, FUENTE_MISION},
    {"SONIDOSAMBIENTE", "SONIDOSAMBIENTE", FUENTE_MISION},
    {"FACHADAS", "FACHADAS", FUENTE_BASE_EN_LUGAR},
    {"MAPA_INVASION", "MAPA_INVASION", FUENTE_MISION},
    {"AVISTAMIENTOS", nullptr, FUENTE_MISION},
    {"TABLA_RESERVAS", nullptr, FUENTE_MISION},
    {"GRUPOS_SCRIPT", "GRUPOS_SCRIPT", FUENTE_MISION},
    {"PARTICULAS", "PARTICULAS", FUENTE_MISION},
    {"DETECTORES_EXPLOSION", "DETECTORES_EXPLOSION", FUENTE_MISION},
    {"FAROLAS", "FAROLAS", FUENTE_BASE_PRIMERO},
    {"CHUMINADAS", "CHUMINADAS", FUENTE_MISION},
    {"AUTOTRANSFERS", "AUTOTRANSFERS", FUENTE_BASE_PRIMERO},
    {"GESTOR_EJECUCIONES", nullptr, FUENTE_MISION},
    {"ZONAS_ALARMA", nullptr, FUENTE_MISION},
    {"AVISOS_ZONA", nullptr, FUENTE_MISION},
    {"DESTROZOS_LOGICOS", "DESTROZOS_LOGICOS", FUENTE_MISION},
    {"DESTROZOS_GRAFICOS", "DESTROZOS_GRAFICOS", FUENTE_MISION},
    {"LINEAS_PAREDES_ROMPIBLES", "LINEAS_PAREDES_ROMPIBLES", FUENTE_MISION},
    {"SCRIPTS_EVENTOS_DESTRUCCION", "SCRIPTS_EVENTOS_DESTRUCCION", FUENTE_MISION},
    {"FUERA_DE_JUEGO", "FUERA_DE_JUEGO", FUENTE_MISION},
    {"POR_ESCENARIO", nullptr, FUENTE_MISION},
};

LectorSeccionMundo* g_lectores[NUM_PASOS_MUNDO] = {};

bool EnRango(PasoMundo paso) { return paso >= 0 && paso < NUM_PASOS_MUNDO; }

// Each step whose reader a part of the game hands over, with the part that does; the squad
// roster and the automatic transfers are read by the world itself.
template <PasoMundo P>
bool HayLector()
{
    return g_lectores[P] != nullptr;
}
template <PasoMundo P>
AltaGrupoCara AltaPaso(const char* dueno)
{
    return AltaGrupoCara("LectorSeccionMundo", PASOS[P].nombre, dueno, &HayLector<P>);
}
const AltaGrupoCara ALTAS[] = {
    AltaPaso<PASO_CHUSMA>("perception"),
    AltaPaso<PASO_MODIF_DATOS>("the map's doors and fences"),
    AltaPaso<PASO_VISTA_COMPARTIDA>("perception"),
    AltaPaso<PASO_TRAMOS_PARED>("the wall-section builder"),
    AltaPaso<PASO_GENERADOR_TOKENS>("the run-time name generator"),
    AltaPaso<PASO_LUZ_AMBIENTE>("the world's lights"),
    AltaPaso<PASO_RAILES>("the manoeuvre graphs"),
    AltaPaso<PASO_CABLES>("the map's cables"),
    AltaPaso<PASO_PAREDES_GOLPEABLES>("the map's walls"),
    AltaPaso<PASO_CARCELES>("scripting"),
    AltaPaso<PASO_RUIDOS>("the world's noises"),
    AltaPaso<PASO_SONIDO_FISICO>("the physical sound manager"),
    AltaPaso<PASO_ATROPELLO>("motors"),
    AltaPaso<PASO_SONIDOS_AMBIENTE>("the ambient sound sources"),
    AltaPaso<PASO_FACHADAS>("the map's facades"),
    AltaPaso<PASO_MAPA_INVASION>("navigation"),
    AltaPaso<PASO_AVISTAMIENTOS>("perception"),
    AltaPaso<PASO_TABLA_RESERVAS>("scripting"),
    AltaPaso<PASO_GRUPOS_SCRIPT>("scripting"),
    AltaPaso<PASO_PARTICULAS>("scripting"),
    AltaPaso<PASO_DETECTORES_EXPLOSION>("the world's explosions"),
    AltaPaso<PASO_FAROLAS>("the world's explosions"),
    AltaPaso<PASO_CHUMINADAS>("the scenery effect objects"),
    AltaPaso<PASO_EJECUCIONES>("scripting"),
    AltaPaso<PASO_ZONAS_ALARMA>("scripting"),
    AltaPaso<PASO_AVISOS_ZONA>("the grenade queue"),
    AltaPaso<PASO_DESTROZOS_LOGICOS>("weapons' impacts"),
    AltaPaso<PASO_DESTROZOS_GRAFICOS>("weapons' impacts"),
    AltaPaso<PASO_PAREDES_ROMPIBLES>("weapons' impacts"),
    AltaPaso<PASO_EVENTOS_DESTRUCCION>("scripting"),
    AltaPaso<PASO_FUERA_DE_JUEGO>("the map's walls"),
    AltaPaso<PASO_POR_ESCENARIO>("scripting"),
};

}  // namespace

const DescripcionPasoMundo& GetDescripcionPaso(PasoMundo paso) { return PASOS[EnRango(paso) ? paso : 0]; }

void PonLectorSeccionMundo(PasoMundo paso, LectorSeccionMundo* lector)
{
    if (EnRango(paso)) g_lectores[paso] = lector;
}

LectorSeccionMundo* GetLectorSeccionMundo(PasoMundo paso) { return EnRango(paso) ? g_lectores[paso] : nullptr; }

namespace {
ColocaEnHabitaculo g_colocaEnHabitaculo = nullptr;
bool HayColocaEnHabitaculo() { return g_colocaEnHabitaculo != nullptr; }
const AltaGrupoCara ALTA_HABITACULO{"PonColocaEnHabitaculo", "a bicho read inside a carrier's cabin", "vehicles",
                                    &HayColocaEnHabitaculo};
}  // namespace

void PonColocaEnHabitaculo(ColocaEnHabitaculo funcion) { g_colocaEnHabitaculo = funcion; }

ColocaEnHabitaculo GetColocaEnHabitaculo() { return g_colocaEnHabitaculo; }
