// Shared vision: the members of a group of allied characters pass what each of them sees to the
// others. Every member reports, each tick, every character and dummy its own vision holds; the
// service keeps one sighting per distinct thing seen, with the members that see it (its seers)
// and the members to which it was passed (its followers). A member that sees nothing of its own
// is given the target of one sighting of its group (the least followed, then the nearest), when
// its weapon could act on it: same scene, within its range, a free line of sight, and armoured
// targets only for a bazooka.
//
// One service for the whole program, set up with each mission and released with its world. Its
// tick is two passes: `Actualiza` (before the creatures run) drops the sightings nobody reported
// during the last tick and the seers that no longer see them; the members report while they run;
// `AsignaObjetivos` (after the creatures ran) passes targets to the members that reported
// nothing and follow nothing.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;

// Member flags.
constexpr uint32_t MIEMBRO_VE = 0x1;  // reported a sighting since the last `Actualiza`
constexpr uint32_t MIEMBRO_SIGUE = 0x2;  // holds a passed target
constexpr uint32_t MIEMBRO_RETIRADO = 0x4;  // its passed target went with the last seer
// Sighting flag: reported since the last `Actualiza`.
constexpr uint32_t AVISTAMIENTO_INFORMADO = 0x1;
// The category bit of an armoured target (a vehicle in action).
constexpr uint64_t CATEGORIA_BLINDADO = uint64_t(1) << 16;

// A member's record: owned and embedded by the member's behaviour, which fills the group, weapon
// kind, range and owner; the service reads and writes it in place and never frees it.
struct MiembroVistaCompartida {
    int32_t idGrupo = 0;
    int32_t tipoArma = 0;  // the shooting kind of its weapon; 0 none
    float rango = 0.0f;  // its reach in world units
    Bicho* dueno = nullptr;
    ReferenciaObjetivo objetivo;  // the passed target, while MIEMBRO_SIGUE is set
    uint32_t flags = 0;
};

struct AvistamientoCompartido {
    ReferenciaObjetivo objetivo;
    CLista<MiembroVistaCompartida*> videntes;
    CLista<MiembroVistaCompartida*> seguidores;
    uint32_t flags = 0;
};

struct GrupoVistaCompartida {
    GrupoVistaCompartida() = default;
    GrupoVistaCompartida(const GrupoVistaCompartida&) = delete;
    GrupoVistaCompartida& operator=(const GrupoVistaCompartida&) = delete;
    ~GrupoVistaCompartida();

    int32_t id = 0;
    CLista<MiembroVistaCompartida*> miembros;  // not owned
    CLista<AvistamientoCompartido*> avistamientos;  // owned
};

namespace VistaCompartida {

// Sets the service up (once until released): 0.
int32_t Inicializa();
// Deletes every group with its sightings; every member loses its passed target and its flags.
void Libera();
bool IsInicializada();

bool CreaGrupo(int32_t id);
bool ExisteGrupo(int32_t id);
GrupoVistaCompartida* BuscaGrupo(int32_t id);
void DestruyeGrupo(int32_t id);
void VaciaGrupo(GrupoVistaCompartida* grupo);
int32_t GetNumGrupos();
GrupoVistaCompartida* GetGrupo(int32_t indice);

// Joins the member to the group (made when missing); true when it is in it afterwards.
bool AnadeMiembro(int32_t id, MiembroVistaCompartida* miembro);
// The member leaves the group: its passed target goes, and it leaves every seer and follower list
// of the group at once, so that its record is never read again.
void QuitaMiembro(int32_t id, MiembroVistaCompartida* miembro);
// A member reports one thing it sees; false without the group or when a new sighting cannot be
// kept.
bool InformaAvistamiento(int32_t id, const ReferenciaObjetivo& objetivo, MiembroVistaCompartida* miembro);

// The two passes of the tick.
void Actualiza();
void AsignaObjetivos();

AvistamientoCompartido* BuscaAvistamiento(GrupoVistaCompartida* grupo, const ReferenciaObjetivo& objetivo);
void QuitaAvistamiento(int32_t id, AvistamientoCompartido* avistamiento);
void DejaDeSeguir(GrupoVistaCompartida* grupo, MiembroVistaCompartida* miembro);
void AsignaAvistamiento(AvistamientoCompartido* avistamiento, MiembroVistaCompartida* miembro);
void LiberaSeguidores(AvistamientoCompartido* avistamiento);
void AsignaObjetivosGrupo(GrupoVistaCompartida* grupo);
void LimpiaVistosGrupo(GrupoVistaCompartida* grupo);
void AsignaObjetivoMiembro(GrupoVistaCompartida* grupo, MiembroVistaCompartida* miembro);
// Whether the sighting's target may be passed to the member; its distance goes to `distancia`
// once both places are known.
bool IsAvistamientoAsignable(AvistamientoCompartido* avistamiento, MiembroVistaCompartida* miembro, float& distancia);
// Run for a member leaving its group with a passed target.
void QuitaMiembroDeAvistamiento(int32_t id, const ReferenciaObjetivo& objetivo, MiembroVistaCompartida* miembro);

// Where a character's member record is found when a saved game names the character: set by the
// member's behaviour with its record (null takes it back).
void SetMiembroDe(Bicho* bicho, MiembroVistaCompartida* miembro);
MiembroVistaCompartida* GetMiembroDe(const Bicho* bicho);

// The "VCHC" block of the world's save. On load each group and sighting is appended once its
// contents were read; a name that finds no character, or a character without a member record,
// adds no entry. Counts are checked against the bytes left. 0, or 1 at the first failed field
// (what was loaded until then stays).
int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

}  // namespace VistaCompartida
