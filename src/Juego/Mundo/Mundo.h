// The world of the running mission: the one object that owns every bicho, ente and dummy, the
// scenarios and their scene geometry, and the managers that live as long as a mission. Exactly
// one exists at a time, reachable through `g_Mundo` (null while no mission is loaded).
//
// The mission object constructs the world and stores it in `g_Mundo`; the world section reader
// runs `PonValoresIniciales`, creates the managers and fills the lists, and sets `cargado`; the
// world ticks; unloading runs `Libera` and frees the record.
//
// Members whose classes belong to later parts of the game are only declared here and held as
// `Propio` / `CListaPropia`: they stay empty until the code that builds those classes
// creates them, and the teardown releases them in its fixed order without seeing their classes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Juego/Escenarios/VistaEscenario.h"

#include "Juego/Mundo/AnunciosExplosion.h"
#include "Juego/Mundo/CListaPropia.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Mundo/CargaPartidaMundo.h"
#include "Juego/Mundo/EfectosMundo.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/ListasMundo.h"
#include "Juego/Mundo/LucesMundo.h"
#include "Juego/Mundo/ObjetosEscenaMundo.h"
#include "Juego/Mundo/CarasRegistrosMundo.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Mundo/ListaDiferida.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "base/CArrayDin.h"
#include "base/CLista.h"
#include "base/CListaSimple.h"
#include "base/CPoolMemoria.h"
#include "Juego/Comun/TablaNombres.h"

struct CambioSectorPendiente;
class EntidadReferenciable;
class CargadorSectores;
class GeometriaEscenario;
class PoligonoMapa;
struct PasoValla;
class FlujoGrabaCarga;
class Escenario;
class GEGestorCargaBase;
struct MarcaPosicion;
struct EntradaZonaFlotante;

constexpr int32_t TAM_NOMBRE_MISION = 260;
constexpr int32_t NUM_TIPOS_BICHO_MARCADOS = 130;

class Mundo {
public:
    // Every embedded container empty, `cargado` clear, every member null.
    Mundo();
    // Releases whatever is still held (as `Libera`).
    ~Mundo();
    Mundo(const Mundo&) = delete;
    Mundo& operator=(const Mundo&) = delete;

    // The faces through which the world reaches the entities and the rest of the game; null
    // until the parts that build them hand them over. They must outlive the world's teardown.
    void SetEntidades(InterfazEntidadesMundo* dadas) { entidades = dadas; }
    InterfazEntidadesMundo* GetEntidades() const { return entidades; }
    void SetServicios(ServiciosMundo* dados) { servicios = dados; }
    ServiciosMundo* GetServicios() const { return servicios; }

    // ---- Life cycle ----------------------------------------------------------------------
    // First step of every load of the world section and of every read of the world from a
    // saved game: every owned member released (nothing is held on a fresh world), then the
    // initial values.
    void PonValoresIniciales();
    // Teardown before the record is freed: `LiberaSiCargado`, then every container emptied in
    // the reverse order of construction, releasing whatever is still held, so that no object and
    // no pool node of the world is left behind.
    void Libera();
    // `LiberaContenido` when `cargado` is set; clears `cargado`.
    void LiberaSiCargado();
    // Deletes every owned object and empties every list, in the fixed teardown order. Members
    // that were never created are skipped, so a half-built world is released safely.
    void LiberaContenido();
    // The queue of deferred events, made with the world and again after a release.
    void CreaLlamadasDiferidas();

    // ---- The world section of the mission file (MundoCarga.cpp) -----------------------------
    // Builds the world from the mission's "MUNDO" section `m`, the base file's `b` (null when the
    // mission has none) and the mission folder (the prefix of its sector files), in the fixed
    // order of its steps. True when built; false with the world emptied again (`LiberaContenido`).
    bool Carga(const NodoDatos* m, const NodoDatos* b, const char* carpeta);
    // Readers of one "BICHOS" list (with a carrier: the bichos it contains), the "ENTES" list and
    // an entry's "LISTAS"; true when read whole.
    bool LeeBichos(const NodoDatos* seccion, Bicho* portador);
    bool LeeEntes(const NodoDatos* seccion);
    bool LeeListasBicho(const NodoDatos* entrada, Bicho* bicho);
    bool LeeDefinicionesEscenarios(const NodoDatos* m, const NodoDatos* b, const char* carpeta,
                                   const NodoDatos* especial);
    // The scene geometry from the sector files of both scenario lists; true when read whole.
    bool LeeEscenarios(const NodoDatos* primera, const NodoDatos* segunda, const char* carpeta,
                       const NodoDatos* especial);
    bool LeeEscenario(CargadorSectores& cargador, const NodoDatos* lista, int32_t& slot, const char* carpeta,
                      const NodoDatos* especial);
    // Links what was read into a running world, once, right after `cargado` was set.
    void PreparaTrasCargaMision();
    // The steps the last load skipped because the part that reads them is not there (the
    // section key, or the member's name for a step without a section).
    const std::vector<const char*>& GetPasosOmitidos() const { return pasosOmitidos; }
    // What scenarios need from the rest of the program (their views above all); handed to the
    // scenario list the load makes.
    void SetServiciosEscenarios(const ServiciosEscenarios& s) { serviciosEscenarios = s; }

    // ---- Lights and ambient light (MundoLuces.cpp) -------------------------------------------
    // "DATOS_LUZAMBIENTE": night ("NOCTURNA"), sepia ("VIRADO_SEPIA") or a tint ("COLORIZE" with
    // exactly three values), the later one winning.
    void LeeLuzAmbiente(const NodoDatos* nodo);
    bool IsModoNocturno() const { return alumbrado.GetModoLuz() == 1; }
    // Whether a point of a scenario is lit: always in normal light, never in sepia or tint; by
    // night, anywhere in a scenario that is not a night scenario, else inside a light of that
    // scenario (the first that holds it is given back when asked for).
    bool IsPuntoIluminado(const Vector3D& punto, int32_t escenario, Luz** luz = nullptr);
    // How a creature at the point is lit: whether, by which light, and its shadow.
    void GetIluminacion(const Vector3D& punto, int32_t escenario, Iluminacion& salida);
    // A new light appended to `luces` (kept out of it while the list is walked); null when none
    // can be made.
    Luz* CreaLuz(const char* nombre, bool conLuz3D);
    // Unlinks the light from `luces`, takes its graphic out of its view, empties its lists and
    // frees it.
    void QuitaLuz(Luz* luz);
    // The first light of that name (letter case ignored); null when none.
    Luz* BuscaLuz(const char* nombre);

    // ---- Floating zones, exit points, footprint tone (MundoZonasFlotantes.cpp) ---------------
    bool LeeZonasFlotantes(const NodoDatos* nodo);
    bool LeePuntosSalida(const NodoDatos* nodo);
    void LeeHuellas(const NodoDatos* nodo);
    // Room for `n` exit points (none for 0), their count set; false, with none, when out of memory.
    bool ReservaPuntosSalida(int32_t n);
    // The per-scenario bicho lists and visibility bytes for `n` scenarios, empty; false when
    // either cannot be had.
    bool ReservaPorEscenario(int32_t n);

    // ---- Lookups (MundoBusquedas.cpp) -----------------------------------------------------
    // Lookups by name that also see the requests queued this tick; null when not found.
    Bicho* BuscaBicho(const char* nombre);
    // Another bicho than `excepto` under that name (case ignored, as `BuscaBicho`), or null.
    Bicho* BuscaOtroBicho(const char* nombre, const Bicho* excepto);
    Ente* BuscaEnte(const char* nombre);
    EntidadReferenciable* BuscaEnteOBicho(const char* nombre);
    void BuscaBichoOEnteSalida(const char* nombre, Bicho** bicho, Ente** ente);
    Dummy* BuscaDummyPorNombre(const char* nombre);
    Dummy* BuscaDummyDeBicho(const Bicho* bicho);
    // The index of the scenario of that name (letter case ignored); -1 when unknown.
    int32_t GetNumEscenario(const char* nombre) const;
    GeometriaEscenario* GetGeometriaEscenario(int32_t indice) const;
    GeometriaEscenario* GetGeometriaEscenarioPorNombre(const char* nombre) const;
    // The number of scene geometries (0 without a list), and the scenario whose geometry holds
    // the polygon (-1 for none of them).
    int32_t GetNumEscenariosGeometria() const;
    int32_t GetEscenarioDePoligono(const PoligonoMapa* poligono) const;
    // True when the key was added; false for key 0, a key already held, or while the list is walked.
    bool AnadeClave(int32_t clave);
    // Occupancy zones: a new one with the next id (null when its volume cannot be made), one by
    // id, and the per-tick emptying of every occupant list.
    ZonaOcupacion* CreaZonaOcupacion(int32_t escenario, const float posicion[3], float radio, float altura);
    ZonaOcupacion* BuscaZonaOcupacion(int32_t id);
    void VaciaZonasOcupacion();
    // Position marks: a new one with the next id, answered; none for a null polygon, and when the
    // record cannot be kept (the list is walked), so that nobody holds the id of a mark that does
    // not exist. `BorraMarcaPosicion` deletes every mark of the id.
    std::optional<int32_t> CreaMarcaPosicion(int32_t tipo, PoligonoMapa* poligono, const float posicion[3],
                                             int32_t valor1, int32_t valor2);
    void BorraMarcaPosicion(int32_t id);
    // Per tick: the two occupied-zone sets of every scene from where the allies and the
    // enemies stand.
    void ActualizaZonasOcupadas();

    // ---- Role lists and deferred changes -------------------------------------------------
    // The world's add operations answer true when something was queued and false when refused or
    // already present. Every change is queued; the lists change only when they are applied.

    // Takes a bicho into the world. From then on the world owns it: a bicho that must go (its
    // placement failed, it is destroyed) is handed to `BorraBicho`, never deleted by the caller,
    // so that it is deleted exactly once.
    // A bicho that enters under the name of another bicho of the world is renamed first (its
    // name cut to 26 characters, then a five-digit number from the run-time name generator), so
    // that every name names one bicho and every save the world writes loads again.
    bool AnadeBicho(Bicho* bicho);
    // Renames the bicho as `AnadeBicho` does when another bicho has its name; nothing otherwise.
    void HazNombreUnico(Bicho* bicho);
    // Adds the bicho to every role list of `bits` it is not in yet (in the order CHOC, OCLU,
    // VISI, SELE, SELP, ESQU, EJEC, FLAS, FLAE). FLAS and FLAE exclude each other: either is
    // taken only when the bicho had neither on entry. True when at least one bit was newly set.
    bool AnadeBichoListas(Bicho* bicho, uint16_t bits);
    // Removes the bicho from every role list of `bits` it is in. True when a remove was queued or
    // when the bicho was in no list at all.
    bool QuitaBichoListas(Bicho* bicho, uint16_t bits);
    // Queues the bicho for deletion at the end of the tick. A second request only sets the
    // deletion mark (answer false).
    bool BorraBicho(Bicho* bicho);
    bool AnadeBichoParpadeo(Bicho* bicho);
    bool QuitaBichoParpadeo(Bicho* bicho);

    // Entes: `entes` is a plain list, changed at once.
    bool AnadeEnte(Ente* ente);

    // Dummies.
    bool RegistraDummy(Dummy* dummy);
    bool MuestraGraficoBicho(Dummy* dummy);
    bool OcultaGraficoBicho(Dummy* dummy);

    // Static solids: a bicho enters (leaves) the world's list of static solids and the static
    // solid arrays of its scenario's contact grid; one that is already in (or not in) the list is
    // left as it is. A scenario index that names no scene, or a scene without a grid, leaves the
    // grid alone.
    void AnadeSolidoEstatico(Bicho* bicho);
    // The list step of `AnadeSolidoEstatico` alone, for a solid whose world is being loaded: the
    // list is not saved, and the step after the load enters its members into the grids (once).
    // True when the bicho was not in the list and now is.
    bool ApuntaSolidoEstatico(Bicho* bicho);
    // Enters a static solid in the contact grid of its scenario (nothing without one).
    void AnadeSolidoRejilla(Bicho* bicho);
    void QuitaSolidoEstatico(Bicho* bicho);

    // Visit stamps. A pass that must see each bicho once takes a new stamp, marks every bicho
    // it handles and skips those already marked.
    uint32_t AvanzaMarcaVisita();
    void ReiniciaMarcasVisita();
    void MarcaVisitaBicho(Bicho* bicho);
    bool IsBichoVisitado(const Bicho* bicho) const;
    // The walk stamp of facades, cables and wall objects: 1 after 0xFFFFFFFF.
    uint32_t AvanzaMarcaRecorrido();

    // End of tick, in this order.
    void ProcesaBichosBorrados();
    void ProcesaEntesBorrados();
    void AplicaOperacionesListas();

    // Teardown of the lists (called by `LiberaContenido`).
    void BorraTodosBichos();
    void BorraTodosEntes();
    void BorraTodosDummies();
    void BorraTodasExplosiones();
    void BorraDetectoresExplosion();
    void BorraFarolas();
    void BorraLuces();
    void BorraVolumenesOcupacion();
    void BorraObjetosEfecto();

    // ---- Registries and spatial queries (MundoRegistros.cpp) ------------------------------
    // The bichos of each scenario: true when done; false when the world is not loaded, the bicho is null or
    // has no scenario of the world, or its list is walked (refused, not queued).
    bool AnadeBichoEscenario(Bicho* bicho);
    bool QuitaBichoEscenario(Bicho* bicho);
    // The first bicho of the polygon's scenario standing on it; null for a polygon of no scene.
    Bicho* GetBichoSobrePoligono(const PoligonoMapa* poligono);
    // Pending polygon flag changes, applied in order (clear, then set) through `cambiosSectores`.
    void AnadeCambioSector(PoligonoMapa* poligono, void* datos, uint32_t flagsPon, uint32_t flagsQuita);
    void* BuscaCambioSector(const PoligonoMapa* poligono);
    void AplicaCambiosSector();
    // The collision pass's hand-over (MundoPoligonosEnlazados.cpp): a walker (collision class
    // "PEATON" with a motor, a volume and a scene) standing on a linked polygon (0x2000000 or
    // 0x10000000) for which a pending change holds data is handed that data, the polygon to step
    // into, through `Motor::AplicaPoligonoEspecial`. True when it was handed over.
    bool PasaAPoligonoEnlazado(Bicho* bicho);
    // Special volumes in use (doors, smoke...).
    void AnadeVolumenEspecial(VolumenEspecial* volumen);
    void QuitaVolumenEspecial(VolumenEspecial* volumen);
    // Known bicho kinds (0..129). `MarcaTipoBicho` has the profiles saved when the mark is new.
    void MarcaTipoBicho(int32_t tipo);
    void PonTipoBichoMarcado(int32_t tipo);
    bool IsTipoBichoMarcado(int32_t tipo) const;
    // Side and animation lists: an add is queued only when the bicho will not be in the list once
    // the pending changes are applied; true when queued.
    bool AnadeAliado(Bicho* bicho);
    bool QuitaAliado(Bicho* bicho);
    bool AnadeEnemigo(Bicho* bicho);
    bool QuitaEnemigo(Bicho* bicho);
    bool AnadeAnimado(Bicho* bicho);
    bool QuitaAnimado(Bicho* bicho);
    // The bichos of SELP then SELE (and their shown dummies) in the point's scenario, of a kind of
    // `mascara`, that lie within 45 degrees of `angulo` seen from the point, or within 90 degrees
    // when no farther than 70 units.
    void RecogeBichosEnDireccion(CLista<Bicho*>& bichosFuera, CLista<Dummy*>& dummiesFuera, const PosMundo& punto,
                                 uint32_t angulo, uint32_t mascara);

    // ---- Approach points at edges and ladder and hook events (MundoAccesos.cpp) -----------
    // Each answers true and fills the point, its floor polygon and (when asked) the heading that
    // faces the edge, or false when a precondition fails. `GetPuntoTrasTramo`: beyond the edge where
    // a ladder may be let down (past a fence sector when the twin's polygon is one);
    // `GetPuntoAnteTramo`: before an edge where a hook may be hung; `GetPuntoTrasTramoTransitable`:
    // beyond the edge, on the far side of a polygon nobody walks on; `GetPuntoGancho` and
    // `GetPuntoEscala`: where a character takes a free hook or a let-down portable ladder.
    bool GetPuntoTrasTramo(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida, PoligonoMapa** poligono,
                           uint32_t* angulo = nullptr);
    bool GetPuntoAnteTramo(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida, PoligonoMapa** poligono,
                           uint32_t* angulo = nullptr);
    bool GetPuntoTrasTramoTransitable(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida,
                                      PoligonoMapa** poligono, uint32_t* angulo = nullptr);
    bool GetPuntoGancho(Bicho* gancho, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo = nullptr);
    bool GetPuntoEscala(Bicho* escala, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo = nullptr);
    // Events to a ladder or hook that a character comes to through a door or over an edge: true
    // when sent, false when the target is of another kind or a precondition fails.
    bool AvisaEscalaPuerta(Bicho* personaje, Bicho* puerta, Bicho* objetivo);
    bool AvisaEscalaEntrada(Bicho* personaje, Bicho* puerta, Bicho* objetivo);
    bool AvisaEscalaEntrada(Bicho* personaje, Bicho* objetivo)
    {
        return AvisaEscalaEntrada(personaje, nullptr, objetivo);
    }
    bool AvisaGanchoPuerta(Bicho* personaje, Bicho* puerta, Bicho* objetivo);
    bool AvisaGanchoPuertaB(Bicho* personaje, Bicho* puerta, Bicho* objetivo);
    bool AvisaGanchoEntrada(Bicho* personaje, Bicho* puerta, Bicho* objetivo);
    bool AvisaGanchoEntrada(Bicho* personaje, Bicho* objetivo)
    {
        return AvisaGanchoEntrada(personaje, nullptr, objetivo);
    }
    bool AvisaEscalaTramo(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo, const Vector3D& punto);
    bool AvisaGanchoTramo(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo);
    bool AvisaGanchoTramoB(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo);
    // The names the ladder users and the route followers know these by: a ladder set against an
    // edge or a wall section, hung from a window or taken down, the place to stand to hang it,
    // and where a character starts on a let-down ladder or a hung hook.
    bool ColocaEscalaEnTramo(TramoPoligono* tramo, Bicho* personaje, Bicho* escala, const Vector3D& punto)
    {
        return AvisaEscalaTramo(tramo, personaje, escala, punto);
    }
    bool ApoyaEscalaEnPared(TramoPoligono* tramo, Bicho* personaje, Bicho* escala, const Vector3D& punto)
    {
        return AvisaEscalaTramo(tramo, personaje, escala, punto);
    }
    bool CuelgaEscalaDeVentana(Bicho* personaje, Bicho* ventana, Bicho* escala)
    {
        return AvisaEscalaPuerta(personaje, ventana, escala);
    }
    bool RecogeEscala(Bicho* personaje, Bicho* escala) { return AvisaEscalaEntrada(personaje, escala); }
    bool GetPuntoEscaleraEnPared(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida, PoligonoMapa** poligono)
    {
        return GetPuntoTrasTramo(tramo, punto, salida, poligono);
    }
    bool GetPuntoAccesoEscala(Bicho* escala, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
    {
        return GetPuntoEscala(escala, salida, poligono, angulo);
    }
    bool GetPuntoAccesoGancho(Bicho* gancho, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
    {
        return GetPuntoGancho(gancho, salida, poligono, angulo);
    }
    // Explosions announced before they happen (a grenade about to be thrown): the announcement's
    // id, and its withdrawal (false for an id that is not announced).
    int32_t AnunciaExplosion(int32_t escenario, PoligonoMapa* sector, const Vector3D& posicion, float radio,
                             float valor)
    {
        return anunciosExplosion.Anuncia(escenario, sector, posicion, radio, valor);
    }
    bool QuitaAnuncioExplosion(int32_t id) { return anunciosExplosion.Quita(id); }

    // ---- Ladders, doors, hooks, registered characters, known kinds, grids (MundoRegistros2.cpp)
    // Forwarders to the ladder-access index, the ladder registry and the door registry: false (or
    // null) while the world is not loaded, an argument is null or the registry is absent.
    bool AnadeAccesoEscala(PoligonoMapa* poligono, Bicho* bicho);
    bool QuitaAccesoEscala(PoligonoMapa* poligono, Bicho* bicho);
    CLista<Bicho*>* BuscaAccesosEscala(PoligonoMapa* poligono);
    bool RegistraEscala(Bicho* bicho);
    bool DesregistraEscala(Bicho* bicho);
    bool RegistraPuerta(Bicho* bicho);
    bool DesregistraPuerta(Bicho* bicho);
    // The ladder behaviour's names for linking and unlinking a placed ladder.
    bool ConectaEscala(Bicho* escala) { return RegistraEscala(escala); }
    bool DesconectaEscala(Bicho* escala) { return DesregistraEscala(escala); }
    // The saved-game step of the three registries, ladders, ladder accesses and doors in this
    // order, each a presence word and, when present, its block (on load made empty first).
    bool GrabaCargaRegistrosEscalasPuertas(int32_t direccion, FlujoGrabaCarga* flujo);
    // A hook takes (releases) the hook marks of its two edges: true when both changed; the second
    // edge is tried only when the first took the hook.
    bool OcupaGanchos(Bicho* gancho);
    bool LiberaGanchos(Bicho* gancho);
    // Hanging a grappling hook (MundoGarfios.cpp): the standing places below a wall section and on
    // its top for the point (0, or 1 when there is none); the hook told where it goes (event 69
    // with the window, 68 with the wall place) and then who threw it up (71) or let it down (72).
    // 1 when the hook or the target is not suitable. A wall section is the edge of the floor at the
    // wall's foot, as the pointer picks it (`GetPuntoAnteTramo`, `GetPuntoTrasTramoTransitable`,
    // `AvisaGanchoTramo`, `AvisaGanchoTramoB`).
    int32_t GetPuntosGarfioEnPared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& abajo);
    int32_t GetPuntoGarfioSobrePared(TramoPoligono* tramo, const PosMundo& punto, PosMundo& arriba);
    int32_t CuelgaGarfioDeVentana(Bicho* personaje, Bicho* ventana, Bicho* gancho);
    int32_t CuelgaGarfioDesdeVentana(Bicho* personaje, Bicho* ventana, Bicho* gancho);
    int32_t LanzaGarfioAPared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho);
    int32_t CuelgaGarfioDePared(TramoPoligono* tramo, Bicho* personaje, Bicho* gancho);
    bool CompruebaGanchoExtra(Bicho*) const { return false; }
    bool CompruebaGanchoExtraB(void*) const { return false; }
    // Registered characters: a set walked in the order of its slots (an add takes the first free
    // one; the slots grow by 4 when full). Null and present pointers are left alone.
    void AnadeRegistro(Bicho* bicho);
    void QuitaRegistro(Bicho* bicho);
    int32_t GetNumRegistros() const { return int32_t(nodosRegistro.size()); }
    // The character of a slot; null for a free slot or one out of range.
    Bicho* GetRegistro(int32_t i) const;
    // Marks anew the kinds of every labelled thing a squad member carries.
    void CalculaTiposBichoMarcados();
    // Empties the contact grid of every scene.
    void VaciaRejillasColision();

    // ---- Spatial queries (MundoConsultasArea.cpp) --------------------------------------------
    // The bichos of SELP then SELE in the bicho's scenario, of a kind of the masks, nearer than
    // the radius, that lie between its lateral directions or within its handling radius.
    void RecogeBichosCercanos(CLista<Bicho*>& fuera, Bicho* bicho, float radio, uint32_t mascara1, uint32_t mascara2,
                              uint32_t mascara3);
    // One contact record (owned by `fuera`) per opening of the area's scenario, or per facade
    // description of it, that lies in the area ahead of `area` at `angulo`.
    void RecogeBichosEnArea(CListaPropia<ContactoArea>& fuera, const PosMundo& area, uint32_t angulo, float valor);
    void RecogeFachadasEnArea(CListaPropia<ContactoArea>& fuera, const PosMundo& area, uint32_t angulo, float valor);
    // Makes invisible every bicho (and the bicho of every shown dummy) that stands on a polygon
    // of the scenario in that zone; the zone by index or by name.
    void OcultaBichosEnZona(int32_t escenario, int32_t zona);
    void OcultaBichosEnZonaPorNombre(int32_t escenario, const char* zona);
    void SetConsultasArea(CaraConsultasArea* dadas) { consultasArea = dadas; }

    // ---- Ways over fences (MundoVallas.cpp) -------------------------------------------------
    // For every fence of every scenario, its crossing records.
    void PreparaPasosVallas();
    // False for a bicho that is no fence; else a record on the start polygon for each side the
    // fence may be crossed from, and true.
    bool PreparaPasoValla(Bicho* valla);
    // True when a crossing exists (`*inicio` null when it has no start polygon), false when none.
    bool CalculaPasoValla(Bicho* valla, bool derecha, PasoValla& paso, PoligonoMapa** inicio);

    // ---- The tick and the drawing passes (MundoTick.cpp, MundoPintado.cpp) -----------------
    // One tick of a loaded world: every manager stepped in a fixed order, the per-tick indexes
    // rebuilt, the bichos, entes and effects updated, the deleted ones purged and the queued list
    // changes applied at the end.
    void Actualiza();
    // The end-of-tick highlight pass (`forzar` runs the FLAS and FLAE passes whatever the
    // mission's highlight bits say).
    void ActualizaSiluetas(bool forzar);
    // The impacts pass, and the collision test of one impact against the bichos of `listaChoc`.
    void ActualizaImpactos();
    void ImpactaBichos(ImpactoBase* impacto);
    // One byte per scenario (`numEscenarios`): 1 when a viewer on screen can show it.
    void CalculaEscenariosVisibles(uint8_t* bytes);
    // The vision-cone display (MundoConoVista.cpp): made and set up when a mission is built, and
    // the tick step that shows the cone of the character the interface chose while the options
    // ask for vision cones.
    void CreaConoVista();
    void ActualizaConoVista();
    // The display's block of the world's save: a presence word, then the display's own block.
    bool GrabaCargaConoVista(int32_t direccion, FlujoGrabaCarga* flujo);
    // Around the drawing of the viewers, once per drawn frame.
    void PreparaPintado();
    void TerminaPintado();
    // Stores the value into the scenario list's refresh flag.
    void PideRefrescoEscenarios(uint8_t valor);

    // ---- Explosions, impacts and effect lists (MundoExplosiones.cpp) ---------------------------
    // A new explosion of a kind (0 to 8) at a point, kept in `explosiones`, or in
    // `explosionesNuevas` while `explosiones` is walked (it then acts from the next tick). A
    // grenade (kind 4) takes its maximum radius from the global parameters by the difficulty, and
    // on easy and normal a duration in proportion to the hard radius. Null, with nothing kept and
    // nothing left allocated, when neither list takes it.
    Explosion* CreaExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor);
    // The graphics of a blast of a graphics kind at a point.
    void CreaEfectosExplosion(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo);
    // Takes the effect. While the list is walked the effect cannot be kept and is deleted.
    void AnadeEfectoGrafico(GEEfecto* efecto);
    // Appends an impact or an animated effect, released through `libera` when the world is done
    // with it: true, or false when refused (walked, or no node), the caller keeping it.
    bool AnadeImpacto(ImpactoBase* impacto, void (*libera)(ImpactoBase*));
    bool AnadeEfectoAnimado(EfectoAnimado* efecto, void (*libera)(EfectoAnimado*));
    // "DETECTORES_EXPLOSION" and "FAROLAS" (either may be null): each entry made and read. A
    // detector that fails to read is deleted and ends the reading (false). A lamp that fails to
    // read is refused with a message naming it and the others are read; false only when a lamp
    // cannot be made.
    bool LeeDetectoresExplosion(const NodoDatos* nodo);
    bool LeeFarolas(const NodoDatos* nodo);
    // The per-tick pass: every explosion grows; one whose count reached its duration is deleted,
    // the others hit the bichos of CHOC and their shown dummies, the lamps, the windows, the doors,
    // the detectors and the breakable wall lines of their scene. The explosions made meanwhile join
    // the list at the end.
    void ActualizaExplosiones();
    void AplicaExplosionChoques(Explosion* explosion);
    void AplicaExplosionBicho(Explosion* explosion, Bicho* bicho);
    void AplicaExplosionDummy(Explosion* explosion, Bicho* bicho);
    void AplicaExplosionEscena(Explosion* explosion);
    void AplicaExplosionFarolas(Explosion* explosion);
    // Before a bicho is deleted: no explosion keeps pointing at it.
    void OlvidaBichoEnExplosiones(const Bicho* bicho);

    // ---- Scenery effect objects and the smoke canister (MundoObjetosEfecto.cpp) ----------------
    // "CHUMINADAS" (may be null): each entry's kind (child 0) created and read from its data
    // (child 1); an unknown kind or bad data ends the reading with false. True for none.
    bool LeeChuminadas(const NodoDatos* nodo);
    // A started "HUMO" object, kept unless its start failed; false when no smoke object can be
    // made or its start failed.
    bool CreaHumo(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, int32_t oscuro,
                  int32_t duracion, const Vector3D* velocidad);
    // Takes an object the caller made and started; true, or false when it could not be kept (the list is
    // walked) and was deleted.
    bool AnadeObjetoEfecto(ObjetoEfecto* objeto);
    ObjetoEfecto* BuscaObjetoEfecto(int32_t clave);
    // Per tick: each object steps; one that then reports finished is deleted.
    void ActualizaObjetosEfecto();
    // The smoke canister a character puts down: a bicho "BOTE_DE_HUMO..." with its behaviour, in
    // the world and in EJEC. Null when the bicho cannot be made; a bicho whose behaviour fails is
    // answered without behaviour and outside the world (the caller then owns it).
    Bicho* CreaBoteHumo(const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo);

    // ---- Run-time cables (MundoCablesDinamicos.cpp) ---------------------------------------------
    // A new cable whose key is one more than the largest held (0 for the first); null when it
    // cannot be made.
    CableDinamico* CreaCableDinamico();
    CableDinamico* BuscaCableDinamico(int32_t clave);
    // Every cable of the key released; the others keep their order.
    void QuitaCablesDinamicos(int32_t clave);
    // Appends to `fuera` every bicho listed in the cells of the scene's contact grid that the
    // segment crosses and that does not carry the current visit stamp, marking it (the caller
    // advances the stamp first).
    void RecogeBichosEnSegmento(const Vector3D& desde, const Vector3D& hasta, int32_t escena, CLista<Bicho*>& fuera);

    // ---- Blocks of the world's save (MundoGrabaEfectos.cpp) ------------------------------------
    // Explosions, effect objects (by kind name) and run-time cables: a count, then each one's own
    // block. False on failure; a failed load keeps what was read before the failure.
    bool GrabaCargaExplosiones(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaObjetosEfecto(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaCablesDinamicos(int32_t direccion, FlujoGrabaCarga* flujo);
    // The lights and the street lamps: a count, then each one's block. A load refuses a count the
    // bytes cannot hold before anything changes, then releases the ones there were, and fails at
    // the first one that does not read (that one is not kept).
    bool GrabaCargaLuces(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaDetectores(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaFarolas(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- The world's chunk of a saved game (MundoGraba*.cpp) ----------------------------------
    // The whole world: a presence byte, then, between "MUND" markers, the names, the world's own
    // fields and the blocks below in their fixed order. A save changes nothing of the running
    // world (beyond applying the queued list changes first); a load needs `nodoEnCurso`, starts
    // from `PonValoresIniciales` and, when it fails, leaves the world empty. True when done.
    bool GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo);
    // Loads the world of a saved game with the mission's world section at hand.
    bool LlamaConNodo(const NodoDatos* nodo, int32_t valor, FlujoGrabaCarga* flujo);
    bool GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaNombres(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaListaBichos(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaDummies(int32_t direccion, FlujoGrabaCarga* flujo);
    // The world marks of the bichos a load has read into the master set and the deletion list.
    void RestauraMarcasMundo();
    bool GrabaCargaImpactos(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaBichosPorEscenario(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaListaEntes(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaGestores(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaChusmaYVistas(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaAvisosYDestrozos(int32_t direccion, FlujoGrabaCarga* flujo);
    // After a whole load, in this order: every bicho's after-load step, every ente's, every
    // cable linked, every facade description prepared, the wall sections rebuilt, every motor's
    // after-load step and the static solids entered in their grids again.
    void PreparaTrasCargaPartida();

    // ---- World queries and forwarders (MundoConsultas.cpp) -------------------------------
    // The first cable, facade description or wall that can be hit with that name (exact) or
    // identifier; null when none matches.
    Cable* BuscaCable(const char* nombre);
    DescripcionFachada* BuscaDescripcionFachada(int32_t id);
    ParedGolpeableDatos* BuscaParedGolpeable(const char* nombre);
    // Through the scenario list; without one: 0, null, -1 or nothing.
    int32_t GetNumEscenarios() const;
    Escenario* GetEscenario(const char* nombre) const;
    const char* GetNombreEscenario(int32_t indice) const;
    int32_t GetEscenarioSalidaBuceo(int32_t indice) const;
    GEGestorCargaBase* GetCargadorImagenes() const;
    int32_t GetIndiceGraficoEscenario(int32_t escenario, const char* nombre) const;
    void CambiaGraficoEscenario(int32_t escenario, int32_t elemento, bool estado);
    void CambiaGraficoEscenarioPorNombre(int32_t escenario, const char* nombre, bool estado);
    // A scenario's own vision-cone colour when its definition gives it, else the world's.
    uint32_t GetColorVistaEnemigoCerca(int32_t escenario) const;
    uint32_t GetColorVistaEnemigoLejos(int32_t escenario) const;
    uint32_t GetColorVistaEnemigoFoco(int32_t escenario) const;
    uint32_t GetColorVistaAliadoCerca(int32_t escenario) const;
    uint32_t GetColorVistaAliadoLejos(int32_t escenario) const;
    uint32_t GetColorVistaAliadoFoco(int32_t escenario) const;
    // The scenario a diver goes to from the polygon; -1 for none.
    int32_t GetEscenarioBuceo(const PoligonoMapa* poligono) const;
    // The witness marker and the shown vision cone.
    int32_t MuestraTestigo(const float posicion[3], PoligonoMapa* poligono);
    void AvisaTestigo(Bicho* bicho);
    void MarcaBicho(Bicho* bicho);
    void MarcaBichoPrioritario(Bicho* bicho);
    void ApagaMarcador();
    int32_t OcultaTestigo();
    void QuitaCandidatoMarcador(Bicho* bicho);
    void SetModoMarcador(uint8_t valor);
    // Destruction.
    void AplicaDestrozoLogico(int32_t paso);
    void AplicaDestrozoGrafico(int32_t paso);
    // Starts the event scripts of the four-character key `clave`; always 0 (also without them).
    int32_t GetEstadoScriptDestruccion(int32_t clave);
    // The explosion's pass over the windows of its scenario: each window within its reach is hit
    // once per explosion.
    void AplicaExplosionVentanas(Explosion* explosion);

    // ---- The member objects and the world's own state -------------------------------------
    ListasMundo& Listas() { return listas; }
    const ListasMundo& Listas() const { return listas; }
    LucesMundo& Alumbrado() { return alumbrado; }
    const LucesMundo& Alumbrado() const { return alumbrado; }
    EfectosMundo& Efectos() { return efectos; }
    const EfectosMundo& Efectos() const { return efectos; }
    ObjetosEscenaMundo& ObjetosEscena() { return objetosEscena; }
    const ObjetosEscenaMundo& ObjetosEscena() const { return objetosEscena; }
    CargaPartidaMundo& CargaPartida() { return cargaPartida; }
    const CargaPartidaMundo& CargaPartida() const { return cargaPartida; }
    GestoresMundo& Gestores() { return gestores; }
    const GestoresMundo& Gestores() const { return gestores; }
    bool IsCargado() const { return cargado != 0; }
    void SetCargado(bool valor) { cargado = valor ? 1 : 0; }
    CaraConsultasArea* GetConsultasArea() const { return consultasArea; }
    int32_t GetAnguloBichosCercanos() const { return anguloBichosCercanos; }
    void SetAnguloBichosCercanos(int32_t valor) { anguloBichosCercanos = valor; }
    char* GetNombreMision() { return nombreMision; }
    const char* GetNombreMision() const { return nombreMision; }
    uint32_t GetMarcaRecorrido() const { return marcaRecorrido; }
    void SetMarcaRecorrido(uint32_t valor) { marcaRecorrido = valor; }
    uint32_t GetMarcaVisita() const { return marcaVisita; }
    void SetMarcaVisita(uint32_t valor) { marcaVisita = valor; }
    uint8_t* GetTiposBichoMarcados() { return tiposBichoMarcados; }
    const uint8_t* GetTiposBichoMarcados() const { return tiposBichoMarcados; }
    int32_t GetTonoHuellas() const { return tonoHuellas; }
    void SetTonoHuellas(int32_t valor) { tonoHuellas = valor; }
    uint8_t GetPintarPiesEnOrilla() const { return pintarPiesEnOrilla; }
    void SetPintarPiesEnOrilla(uint8_t valor) { pintarPiesEnOrilla = valor; }
    uint8_t GetInfiltracion() const { return infiltracion; }
    void SetInfiltracion(uint8_t valor) { infiltracion = valor; }
    int32_t GetEnCombate() const { return enCombate; }
    void SetEnCombate(int32_t valor) { enCombate = valor; }
    int32_t GetNumEscenariosMundo() const { return numEscenarios; }
    void SetNumEscenariosMundo(int32_t valor) { numEscenarios = valor; }
    CLista<Bicho*>* GetBichosPorEscenario() { return bichosPorEscenario.get(); }
    const CLista<Bicho*>* GetBichosPorEscenario() const { return bichosPorEscenario.get(); }
    PosMundo* GetPuntosSalida() { return puntosSalida.get(); }
    const PosMundo* GetPuntosSalida() const { return puntosSalida.get(); }
    int32_t GetNumPuntosSalida() const { return numPuntosSalida; }
    void SetNumPuntosSalida(int32_t valor) { numPuntosSalida = valor; }
    uint8_t* GetBytesEscenario() { return bytesEscenario.get(); }
    const uint8_t* GetBytesEscenario() const { return bytesEscenario.get(); }
    float GetAlturaReferencia() const { return alturaReferencia; }
    void SetAlturaReferencia(float valor) { alturaReferencia = valor; }
    AnunciosExplosion& GetAnunciosExplosion() { return anunciosExplosion; }
    const AnunciosExplosion& GetAnunciosExplosion() const { return anunciosExplosion; }
    std::vector<Bicho**>& GetNodosRegistro() { return nodosRegistro; }
    const std::vector<Bicho**>& GetNodosRegistro() const { return nodosRegistro; }
    static bool IsReintentoFlas() { return reintentoFlas; }
    static void SetReintentoFlas(bool valor) { reintentoFlas = valor; }
    static bool IsReintentoFlae() { return reintentoFlae; }
    static void SetReintentoFlae(bool valor) { reintentoFlae = valor; }
    uint32_t GetColorVistaEnemigoCercaMundo() const { return colorVistaEnemigoCerca; }
    void SetColorVistaEnemigoCerca(uint32_t valor) { colorVistaEnemigoCerca = valor; }
    uint32_t GetColorVistaEnemigoLejosMundo() const { return colorVistaEnemigoLejos; }
    void SetColorVistaEnemigoLejos(uint32_t valor) { colorVistaEnemigoLejos = valor; }
    uint32_t GetColorVistaEnemigoFocoMundo() const { return colorVistaEnemigoFoco; }
    void SetColorVistaEnemigoFoco(uint32_t valor) { colorVistaEnemigoFoco = valor; }
    uint32_t GetColorVistaAliadoCercaMundo() const { return colorVistaAliadoCerca; }
    void SetColorVistaAliadoCerca(uint32_t valor) { colorVistaAliadoCerca = valor; }
    uint32_t GetColorVistaAliadoLejosMundo() const { return colorVistaAliadoLejos; }
    void SetColorVistaAliadoLejos(uint32_t valor) { colorVistaAliadoLejos = valor; }
    uint32_t GetColorVistaAliadoFocoMundo() const { return colorVistaAliadoFoco; }
    void SetColorVistaAliadoFoco(uint32_t valor) { colorVistaAliadoFoco = valor; }

private:
    // Steps of `Carga` (MundoCarga.cpp); each answers true when done.
    bool CargaPrincipio(const NodoDatos* m, const NodoDatos* b, const char* carpeta);
    bool CargaEscenarios(const NodoDatos* m, const NodoDatos* b, const char* carpeta);
    bool CargaSeccionesMedias(const NodoDatos* m, const NodoDatos* b);
    bool CargaBichosYEntes(const NodoDatos* m, const NodoDatos* b);
    bool CargaFinal(const NodoDatos* m, const NodoDatos* b, const char* carpeta);
    bool CargaPosiciones(const NodoDatos* m, bool fallado);
    // "INTENDENCIA": the mission logic, made and read when the section is there (the sections
    // it skipped are noted among the skipped steps).
    bool LeeIntendencia(const NodoDatos* seccion);
    // Reports each name of the mission's live fences that names no electrifiable fence.
    void InformaVallasDesconocidas();
    void LeeColoresVista(const NodoDatos* m);
    // Runs a step through its reader, or notes it as skipped; true unless the reader failed.
    bool PasoLector(int32_t paso, const NodoDatos* m, const NodoDatos* b);
    void PreparaPaso(int32_t paso);
    // The passes of `LeeZonasFlotantes`.
    bool LeeNombresZonasFlotantes(const NodoDatos* nodo, EntradaZonaFlotante* entradas, int32_t n);
    bool ReservaZonasFlotantes(const EntradaZonaFlotante* entradas, int32_t n);
    bool LeePoligonosZonasFlotantes(const NodoDatos* nodo, const EntradaZonaFlotante* entradas, int32_t n);

    // Creates the ladder registry, the ladder-access index and the door registry, empty and
    // ready (MundoRegistrosEscalas.cpp); false when one cannot be made.
    bool CreaRegistrosEscalasPuertas();
    // Parts of the saved-game chunk (MundoGraba.cpp).
    bool GrabaCargaEscenas(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaEscenarios(int32_t direccion, FlujoGrabaCarga* flujo);
    // Makes the world's empty scenario list with its services and geometries; null when out of memory.
    ListaEscenarios* CreaListaEscenarios();
    bool GrabaCargaCables(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaParedesGolpeables(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaBancoPosiciones(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaPuntosHuida(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaClavesGrafos(int32_t direccion, FlujoGrabaCarga* flujo);
    bool GrabaCargaVolumenesOcupacion(int32_t direccion, FlujoGrabaCarga* flujo);
    // The load-only pass of the late block: the references of the named positions, the fence
    // crossings of every scenario.
    void PreparaReferenciasTrasCarga();
    // `puntosHuidaDisimulo` and `zonasPerdidas` made again from the world section's
    // "PUNTOS_HUIDA_DISIMULO" and "ZONAS_PERDIDAS_ALEMANES" (none without the key): true when read.
    bool LeePuntosHuidaDisimulo(const NodoDatos* seccion);
    bool LeeZonasPerdidas(const NodoDatos* seccion);
    bool GrabaCargaMarcasPosicion(int32_t direccion, FlujoGrabaCarga* flujo);
    void LiberaCargaFallida();

    std::vector<const char*> pasosOmitidos;
    ServiciosEscenarios serviciosEscenarios;

    void AvisaEntradaEnLista(Bicho* bicho, uint16_t bit);
    void AvisaSalidaDeLista(Bicho* bicho, uint16_t bit);
    // A bicho's deletion takes it out of every list first; false when a request could not be queued,
    // so that it waits for the next tick instead of leaving a list pointing at a deleted object.
    bool SacaBichoDeListas(Bicho* bicho);
    bool SacaDummyDeListas(Dummy* dummy);
    void DestruyeDummy(Dummy* dummy);
    // Empties every list that holds bichos without owning them.
    void VaciaListasDeBichos();

    // The member objects.
    ListasMundo listas;
    LucesMundo alumbrado;
    EfectosMundo efectos;
    ObjetosEscenaMundo objetosEscena;
    CargaPartidaMundo cargaPartida;
    GestoresMundo gestores;

    // ---- The world's own state -------------------------------------------------------------
    // The faces of the area tests, and the slots of the registered characters (each holding a
    // node of the registries' pool, null when free).
    CaraConsultasArea* consultasArea = &GetConsultasAreaMundo();
    std::vector<Bicho**> nodosRegistro;
    int32_t anguloBichosCercanos = 0;
    // The world's own vision-cone colours, for scenarios whose definition gives none.
    uint32_t colorVistaEnemigoCerca = 0;
    uint32_t colorVistaEnemigoLejos = 0;
    uint32_t colorVistaEnemigoFoco = 0;
    uint32_t colorVistaAliadoCerca = 0;
    uint32_t colorVistaAliadoLejos = 0;
    uint32_t colorVistaAliadoFoco = 0;
    char nombreMision[TAM_NOMBRE_MISION] = {};
    AnunciosExplosion anunciosExplosion;
    uint8_t cargado = 0;
    uint32_t marcaRecorrido = 1;
    uint32_t marcaVisita = 1;
    uint8_t tiposBichoMarcados[NUM_TIPOS_BICHO_MARCADOS] = {};
    int32_t tonoHuellas = 0;
    uint8_t pintarPiesEnOrilla = 0;
    uint8_t infiltracion = 0;
    int32_t enCombate = 0;
    int32_t numEscenarios = 0;
    std::unique_ptr<CLista<Bicho*>[]> bichosPorEscenario;
    std::unique_ptr<PosMundo[]> puntosSalida;
    int32_t numPuntosSalida = 0;
    std::unique_ptr<uint8_t[]> bytesEscenario;
    float alturaReferencia = 0.0f;
    // A highlight still running at the end of a tick runs its pass again in the next one. These
    // live for the whole run, not per world.
    static inline bool reintentoFlas = false;
    static inline bool reintentoFlae = false;

    InterfazEntidadesMundo* entidades = nullptr;
    ServiciosMundo* servicios = nullptr;
};

class SistemaFicheros;
// The world of a saved game in the save file `nombre` (relative to the file system's save
// folder): written to memory whole, then put in place of the old file only once the new one is
// on disk. A failed save leaves the running world and the old file as they were. True when saved.
bool GrabaMundoEnFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre);
// The same through a memory stream of the caller's.
class FlujoEscrituraMemoria;
bool GrabaMundoEnFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre, FlujoEscrituraMemoria& flujo);
// Reads it back into a fresh world with the mission's world section at hand. True when read.
bool CargaMundoDeFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre, const NodoDatos* seccion);

// The running mission's world; null while no mission is loaded.
extern Mundo* g_Mundo;
