// The movement engine of every character that walks: the player's soldiers, enemy soldiers,
// civilians and the large animals. It moves its owner by a state machine over the 182 movement
// states of EstadosPeaton.inc: every tick the per-tick update runs the handler of the current
// state, and the operations that callers use (go to a point, climb, swim, change posture, die...)
// start a movement by entering one of those states.
//
// This file holds the object itself: its configuration, its placement in the world, the simple
// queries and setters it answers, the state changes through the table, the entry and exit of
// states with the refusal protocol, and the animation request record through which the handlers
// ask the owner's animator for animations. The families of states (OperacionesPeaton.cpp lists
// who owns each operation) add their handlers and operations as they are built; until then their
// handlers do nothing and their operations keep the base `Motor`'s answer. The fields the
// handlers share are in CamposPeaton.h. The members of the larger families are declared in their
// own Miembros*.inc, each included at its place in the class body below.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Motores/Peaton/CamposPeaton.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"
#include "Juego/Motores/Peaton/PeticionAnimacion.h"
#include "Juego/Motores/Peaton/TorsionPeaton.h"
#include "Juego/Navegacion/Motor.h"
#include "base/CLista.h"
#include "base/GradoBinario.h"
#include "base/Vectores.h"

// The magnitude of the signed difference of two headings; the most negative counts as the largest
// (0x7fffffff).
uint32_t DiferenciaAngulos(uint32_t a, uint32_t b);

// The last configuration failure: the key and the entity it concerns.
const char* GetErrorMotorPeaton();

class MotorPeaton : public Motor, private CamposPeaton {
    friend struct FamiliaVentana;  // the window family's shared pieces (VentanaPeaton.cpp)

public:
    MotorPeaton();
    ~MotorPeaton() override;

    // ---- Operations of the interface the object answers ----------------------------------------

    // Releases what the base releases, then reads the keys (bounded: a value out of its range
    // fails with a message naming the key and the owner), binds the request record, rests and
    // preloads the motor's sounds. 0, or 1 on failure (the motor unconfigured).
    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    // The point lists emptied, then the base's release; nothing unless configured.
    int32_t Libera() override;
    // The whole tick of the movement (TickPeaton.cpp): carriers, bubbles, giving way, the
    // handler of the current state, the body's look, the animation requests sent; the contacts
    // of the last contact pass are read, then forgotten.
    int32_t InicioTick() override;
    // A still crouched character with a wall close behind turns away from it (BORDE_AGUA).
    void CompruebaBordeAgua() override;
    // Placed in the world: the step from the owner, the capabilities from its animation set, the
    // starting posture, the idle request sent, the bubble timer seeded.
    void Recoloca() override;
    // After a load: the solid being passed found again among the occupants of the floor polygon,
    // the one standing where the save says; none when no occupant stands there.
    void ActualizaDestinoRuta() override;

    void SetVelocidad(float velocidad) override { velocidadMarcha = velocidad; }
    void SetBloqueo(bool activo) override { bloqueo1 = bloqueo2 = activo ? 1 : 0; }
    bool IsBloqueado() override { return bloqueo1 != 0 && bloqueo2 != 0; }
    void SetOpcionRuta(int32_t valor) override { esperaCompanero = static_cast<uint8_t>(valor); }
    void SetBichoSeguido(Bicho* otro) override { bichoSeguido = otro; }
    void SetVelocidadAngular(uint32_t porTick) override { velocidadGiro = porTick; }
    void GiraHacia(uint32_t rumbo) override { GiraHaciaConVelocidad(rumbo, 0); }
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidad; }
    float GetVelocidad() override { return velocidadMarcha; }
    float GetVelocidadMax() override { return velocidadConfigurada; }
    float GetAceleracion() override { return aceleracion; }
    uint32_t* GetAnguloDestino(uint32_t* salida) override;
    uint32_t* GetVelocidadAngularActual(uint32_t* salida) override;
    uint32_t* GetVelocidadAngular(uint32_t* salida) override;
    Bicho* GetBichoSeguido() override { return bichoSeguido; }
    Bicho* GetEscalaActual() override { return actividad == ACT_ESCALA ? escalaEnUso : nullptr; }
    Bicho* GetCuerdaActual() override { return actividad == ACT_GARFIO ? garfioEnUso : nullptr; }
    Cable* GetCableActual() override { return actividad == ACT_BARRA ? cableEnUso : nullptr; }
    // The owner's heading within 30 degrees of the target heading.
    bool IsOrientado() override;
    int32_t GetAnimacionActual() override { return animacionActual; }
    bool GetOpcionRuta() override { return esperaCompanero != 0; }
    bool IsCorriendoEnTierra() override;
    bool IsCorriendoEnAgua() override;
    bool IsEmergido() override { return emergido != 0; }
    int32_t AnulaAnguloExtra() override;
    Desplazamiento* GetDesplazamiento() override { return &destino; }
    bool PruebaDesplazamiento(Desplazamiento* /*paso*/) override { return true; }
    void ControlAccion() override { controlPedido = 1; }

    // The queries on the current state's row.
    bool IsPuedeSerInterrumpido() override;
    bool IsPegandoseAFachada() override { return (FlagsEstado() & EPF_PEGANDOSE_A_FACHADA) != 0; }
    bool IsSinSuelo() override { return (FlagsEstado() & EPF_SIN_SUELO) != 0; }
    bool IsMoviendose() override { return (FlagsEstado() & EPF_QUIETO) == 0; }
    bool IsAnimacionLibre() override;
    bool IsInterrumpible() override { return (FlagsEstado() & EPF_NO_INTERRUMPIBLE) == 0; }
    bool IsNoEnElAire() override { return actividad != ACT_AIRE; }
    // Leaves a transition state at once, before another movement starts.
    void ParaSinAnimacion() override { SalDeEstado(); }

    // ---- Floor rules and collision tests (ColisionPeaton.cpp) ----------------------------------

    // Whether the step ends on a floor polygon the destination test accepts.
    bool IsDestinoValido(Desplazamiento* paso) override;
    // Whether the other creature, standing at `posicionOtro` with heading `anguloOtro`, stops the
    // step: only a creature of a lower collision class on the same scene, whose volume holds the
    // step's point and whose height band meets the character's.
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    // The same with the other creature where it stands.
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    // Any solid occupant of the step's polygon in the way (HayObstaculoEnDestino).
    bool ColisionaConBichos(Desplazamiento* paso) override { return HayObstaculoEnDestino(paso); }
    // Rules 0 to 5 pick the destination polygon test; any other value keeps the test in force.
    void SetReglaSuelo(int32_t regla);
    int32_t GetReglaSuelo() const { return reglaSuelo; }
    // False only on a restricted polygon (0x1000) for a character without the permission bit.
    bool IsSueloPermitido(const PoligonoMapa* poligono) const;
    // Whether stepping on the polygon carries the character to another scenario: an automatic
    // transfer's origin that the running world's transfer list knows.
    static bool IsPoligonoCambioEscenario(const PoligonoMapa* poligono);
    // A scenery solid with `volumen` at `posicion` and `angulo`, on `poligono`, stops the step.
    bool ChocaConObjetoEn(Desplazamiento* paso, VolumenColision* volumen, const PoligonoMapa* poligono,
                          const Vector3D& posicion, uint32_t angulo);
    // The creature that blocked the last destination test; null when none did.
    Bicho* GetBichoBloqueador() const { return bichoBloqueador; }

    // ---- Postures (PosturaPeaton.cpp) --------------------------------------------------------

    // The heights and selection shape of posture record `indice` (16, or any index out of the
    // table, the all-zero record), as they stand (AplicaDimensionesPostura).
    int32_t SetPosturaPorIndice(int32_t indice) override;
    // The same for the owner's current physical state (AplicaDimensionesPosturaActual).
    int32_t AplicaPosturaActual() override;
    // Standing up and crouching through the transition table (Levantate, Agachate): refused
    // unless the situation and the floor allow it; true only while immobilised.
    bool PonPosturaNormal() override;
    bool PonPostura11() override;
    // Takes up a body (LlevaCuerpo): only upright on firm floor; the carry kind is kept.
    void PonPosturaConParametro(int32_t carga) override;
    // The general posture request; `objeto` is where the dummy stands for a window posture.
    void CambiaPostura(uint32_t codigo, Bicho* objeto) override;
    // The posture at once, with no transition animation and the state word untouched.
    void FijaPostura(int32_t codigo, Bicho* objeto) override;
    // Whether the posture may be taken now on the owner's floor (PuedePostura), or on a given
    // polygon (PuedePosturaEnPoligono); standing and crouching on the owner's floor.
    bool PuedeAdoptarModo(uint32_t codigo) override;
    bool PuedeAdoptarModoEn(uint32_t codigo, int32_t ignorado, PoligonoMapa* poligono) override;
    bool PuedeEstarNormal() override;
    bool PuedeEstarEnPostura11() override;
    // Standing (PonDePieEnPunto) or crouched (PonAgachadoEnPunto) at a point of a scene at once,
    // on the polygon under it when its floor allows; the move is marked arrived.
    bool SituaEnTierra(const Vector3D* posicion, int32_t escenario) override;
    bool SituaEnTierra2(const Vector3D* posicion, int32_t escenario) override;
    // Standing or crouched on a given polygon at once, facing `angulo`; no arrival mark.
    void PonDePieEnPoligono(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo);
    void PonAgachadoEnPoligono(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo);
    // The owner placed on `destino`: polygon, position and heading.
    void ColocaEnDestino();
    // The height of the collision volume, the graphic height and the selection shape.
    int32_t PonAlturas(float altura, float grafica, uint8_t cilindro);
    // Starts the change to a physical state: true when a transition animation started, false
    // when the posture was applied at once.
    bool IniciaCambioPostura(int32_t postura);
    void IniciaTransicionPostura();
    // Makes `estadoFisicoDestino` the owner's posture and sets up what it means.
    void AplicaPostura();
    // Floor tests of the postures, each also requiring a permitted floor.
    bool EsSueloFirme(const PoligonoMapa* p) const;
    bool EsSueloBajo(const PoligonoMapa* p) const;
    bool EsPoligonoAgua(const PoligonoMapa* p) const;
    bool PuedeDePie(const PoligonoMapa* p) const;
    bool PuedeAgachado(const PoligonoMapa* p) const;
    bool PuedeEncorvado(const PoligonoMapa* p) const;
    bool PuedeArrodillado(const PoligonoMapa* p) const;
    bool PuedeTumbado(const PoligonoMapa* p) const;
    int32_t GetTipoPosturaEstatica() const { return tipoPosturaEstatica; }
    int32_t GetTipoCarga() const { return tipoCarga; }
    int32_t GetEstadoFisicoDestino() const { return estadoFisicoDestino; }
    float GetAlturaGrafica() const { return alturaGrafica; }
    bool IsSeleccionCilindro() const { return seleccionCilindro != 0; }
    void SetTipoBuceo(int32_t tipo) { tipoBuceo = tipo; }
    // The diving pitch and the vertical speed cleared, the model straight.
    void AnulaInclinacion();
    // The change to swimming at a water point (refused off water or when swimming cannot be
    // taken now); the character is moved onto the polygon when it is not its own. Whether it swims.
    bool EntraANadar(const Vector3D& punto, PoligonoMapa* poligono);
    float GetInclinacionBuceo() const { return inclinacionBuceo; }
    uint32_t GetPasoInclinacionBuceo() const { return pasoInclinacionBuceo; }
    void SetVelocidadManualAvance(float valor) { velocidadManualAvance = valor; }

    // ---- Body bend of the long animals (TorsionPeaton.cpp) ------------------------------------

    // One update of the configured kind's bend from the current heading step, its angles handed
    // to the owner's model; only upright, swimming or under water, nothing without a kind.
    void ActualizaTorsion();
    // The root's target: the pitch toward the point. 0 always (nothing for a null point or no kind).
    int32_t FijaTorsionRaiz(const Vector3D* punto);
    // The block of kind 1 or 2; null for any other kind.
    const BloqueTorsion* GetBloqueTorsion(int32_t tipo) const;

    // ---- Water: falls, floating, swimming, surfacing (AguaPeaton.cpp, NadoPeaton.cpp) ----------
#include "Juego/Motores/Peaton/MiembrosAgua.inc"

    // ---- Landings and body volume (CaidaPeaton.cpp) ---------------------------------------------

    // A landing after a fall of `altura` on the step's polygon and position: heard from the global
    // "DISTANCIA_CAIDA_CON_RUIDO" up; whether it hurt the owner (never a dead or downed one).
    bool CompruebaCaida(float altura, Desplazamiento& paso);
    // Whether a fall of `altura` hurts the owner: only the allied side, from its safe height up.
    bool IsCaidaDanina(float altura);
    // The fall's impact sent to the owner; whether it was sent.
    bool DanoPorCaida(float altura, Desplazamiento& paso);
    // The body for a posture: collision height, graphic value, selection disc or box.
    void AjustaVolumen(float altura, int32_t valor, bool cilindro);

    // ---- Step mechanics (PasoPeaton.cpp) -----------------------------------------------------

    // The heading step toward `objetivo` at the turn rate, into the step's heading fields; a step
    // that would pass the target (within 90 degrees of it) stops on it.
    void CalculaPasoGiro(uint32_t objetivo, Desplazamiento& paso) const;
    // The destination test passes and no occupant stands in the way.
    bool IsPasoAceptado(Desplazamiento& paso);
    // Commits the step's heading, then its position and polygon.
    void AplicaGiroPaso(const Desplazamiento& paso);
    void AplicaPasoPropuesto(const Desplazamiento& paso);
    // Tests the step and commits it, or gives the movement up committing nothing; whether it moved.
    bool DaPaso(Desplazamiento& paso);
    static bool IsPoligonoCaminable(const PoligonoMapa* p);
    static bool IsPoligonoPisable(const PoligonoMapa* p);
    // The turn animation toward an absolute heading when starting to walk, and seated; the turn
    // request cleared; the idle of the medium, of the land, of the seat.
    void PideGiroAlAndar(uint32_t angulo);
    void PideGiroSentado(uint32_t angulo);
    void QuitaGiro();
    void PideAnimacionReposo();
    void PideReposoEnTierra();
    void PideReposoSentado();
    // The in-place turn animation toward an absolute heading, standing only (PideGiroEnSitio);
    // the diving idle (PideReposoBuceando).
    void PideGiroEnSitio(uint32_t angulo);
    void PideReposoBuceando();
    // A displacement imposed from outside this tick: tested like any step, committed, and the
    // movement given up unless the character rests, waits or is being knocked down.
    void AplicaDesplazamientoExterno();
    // The step's position and polygon: the owner's position plus the step's displacement, walked
    // over the floor. A living character stopped by a wall gets no polygon; a dying one stops
    // at the wall.
    void PosicionDesdeDesplazamiento(bool muriendo);
    // Whether pushes were gathered this tick (into the displacement `empuje`): CalculaEmpujes.
    virtual bool IsEmpujadoDesdeFuera();
    // The walk variation (SetVariacionAndar): rows 0 to 6; any other value is ignored.
    void SetTipoMarcha(uint32_t tipo) override
    {
        if (bicho != nullptr && tipo < NUM_VARIACIONES_ANDAR_PEATON) variacionAndar = static_cast<int32_t>(tipo);
    }
    int32_t GetVariacionAndar() const { return variacionAndar; }
    bool IsGiroAnimado() const { return giroAnimado != 0; }
    float GetAlturaPrevia() const { return alturaPrevia; }

    // The four operations the pedestrian motor adds to the interface.
    virtual bool GetIndicadorPuerta() { return indicadorPuerta != 0; }
    // The first creature or scenery solid registered on the step's polygon that stops it, the
    // creature kept as the blocker.
    virtual bool HayObstaculoEnDestino(Desplazamiento* paso);
    // The polygon of `destino` under the activity's floor test and the restricted-floor bit.
    virtual bool IsPoligonoDestinoValido();
    // Sneaking seen by an enemy: the creeping walk and its idle.
    virtual bool IsAndandoSigiloso();

    // ---- Walking to a point (AndarPeaton.cpp) -------------------------------------------------

    // The go-to requests on foot (AndarAPunto, AndarAPuntoEsquivando): refused (state word 3) out
    // of free movement or at no speed; within 2 units (4 running round occupants) arrived at once
    // (state word 2); otherwise a turn first or the walk starts (state word 1). Option bits: 0x1
    // run, 0x2 the leg continues a route, 0x4 turn in place also running when already moving, 0x8
    // no going round creatures. Ignored while immobilised; false when refused or ignored.
    bool IrAPosicion(const PosMundo* punto, float velocidadPedida, uint32_t opciones) override;
    bool IrAPosicionEntreOcupantes(const PosMundo* punto, float velocidadPedida, uint32_t opciones) override;
    // The heading of `destino` one turn step toward `anguloDestino`.
    void AvanzaGiro();
    // The walking step of the tick into `destino`: toward `posReferencia` at the move's speed,
    // blended with the last step unless `sinSuavizar`, projected on the heading, kept to its
    // length along a slope, slowed behind a walker, clipped by the scene.
    void PasoAndar(bool sinSuavizar);
    // `destino` shortened so that the step ends at the target when it would pass it.
    void AcortaPaso();
    // The side of the turn at the target toward the next point: 0 straight (within 15 degrees),
    // 1 or 2; 0 for a null point.
    int32_t GetLadoGiroSiguiente(const Vector3D* siguiente) const;
    // The heading, then the position and polygon of `destino` given to the owner.
    void AplicaGiro();
    void AplicaPaso();
    void ColocaEnPunto(const Vector3D& punto, PoligonoMapa* poligono);
    // A runner brakes on arriving: fast enough on land with "CORRER_FRENADA", or in water.
    bool IsFrenadaAlLlegar() const;
    // The entries of the start states of the walk round occupants and of the point walk.
    void IniciaArranqueC();
    void EntraMarchaA();
    int32_t GetNumPuntos() { return puntos.GetCuenta(); }
    int32_t GetNumPuntosEsquiva() { return puntosRuta.GetCuenta(); }
    bool IsAcercado() const { return acercado != 0; }
    bool IsPideApartarse() const { return pideApartarse != 0; }
    bool IsEncadenado() const { return encadenado != 0; }
    bool IsEnMarcha() const { return enMarcha != 0; }
    int32_t GetLadoGiro() const { return flagRuta; }
    const Vector3D& GetPosReferencia() const { return posReferencia; }
    // The in-place turn (GIRO_EN_SITIO): its speed per tick and whether obstacles stop it.
    void SetGiroEnSitio(uint32_t porTick, bool ignoraObstaculos)
    {
        velocidadGiroSitio = porTick;
        giroIgnoraObstaculos = ignoraObstaculos ? 1 : 0;
    }

    // ---- Diving and moving under water (BuceoPeaton.cpp) ----------------------------------------
#include "Juego/Motores/Peaton/MiembrosBuceo.inc"

    // ---- Turning in place, side-stepping and mounted turns (GiroPeaton.cpp) ---------------------
#include "Juego/Motores/Peaton/MiembrosGiro.inc"

    // ---- Door passages and polygon steps (PuertaPeaton.cpp) -----------------------------------
#include "Juego/Motores/Peaton/MiembrosPuerta.inc"

    // ---- Ledges, railings, fences and precipice jumps (SaltoPeaton.cpp) ------------------------
    void Encaramarse(TramoPoligono* tramo, const Vector3D* punto, const Vector3D* referencia) override;  // Encarama
    bool SaltaValla(Bicho* valla) override;  // SaltaBarandaBicho; true when accepted
    bool SaltaValla2(Bicho* valla) override;  // SaltaBaranda
    void SaltaVallaEnRuta(Bicho* valla, const Vector3D* desde, const Vector3D* hasta) override;  // SaltaValla
    bool AtraviesaPaso(TramoPoligono* tramo) override;  // EncaraTramo: the jump off a map edge
    friend struct SaltoPeaton;  // the family's steps and shared pieces (SaltoPeaton.h)

    // ---- Objects and the move along a wall (ObjetoPeaton.cpp) ---------------------------------
#include "Juego/Motores/Peaton/MiembrosObjeto.inc"

    // ---- Ladders and climbable walls (EscalaPeaton.cpp) ---------------------------------------
#include "Juego/Motores/Peaton/MiembrosEscala.inc"
#include "Juego/Motores/Peaton/MiembrosGancho.inc"

#include "Juego/Motores/Peaton/MiembrosFachada.inc"

    // ---- Placing and changing scene (ColocacionPeaton.cpp) ------------------------------------

    // Placed at once at a position of any scene (a scene-transfer polygon's own target instead),
    // in the posture of `tipo` (COLOCA_...). A missing polygon, or with `comprueba` something at
    // the target, refuses (state word 3); with `comprueba` a floor the posture cannot take places
    // nothing and changes nothing. Any other `tipo` lands on the floor when at most 3 units above
    // it, and falls from there otherwise. Ignored while immobilised. Whether it was placed.
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    // The motor's side of `Bicho::Desplaza` (Desplaza): moved at once keeping its posture, also
    // while immobilised (then nothing it holds is let go and its state stays). With `comprueba`,
    // false unless the floor is walkable, permitted and free.
    bool SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba) override;
    // From a scene-transfer polygon to the transfer's target (CambiaEscenario), the activity
    // ended and the scene-change mark set for two ticks; refused (state word 3) anywhere else.
    bool UsaAutoTransfer() override;
    bool IsCaidaDeCabeza() const { return caidaDeCabeza != 0; }
    bool IsAterrizajeIniciado() const { return aterrizajeIniciado != 0; }
    float GetZInicioCaida() const { return zInicioCaida; }

    // ---- The splash (SalpicaduraPeaton.cpp) ----------------------------------------------------

    // The character entering water at a point of a water polygon: the sound on its side's channel,
    // the noise enemies hear (none for the enemy side) and the splash handed to the world.
    // Whether the world took the splash.
    bool SalpicaEnAgua(const Vector3D& punto, PoligonoMapa* poligono);

    // ---- Walking through a passage (PasajePeaton.cpp) ------------------------------------------
#include "Juego/Motores/Peaton/MiembrosPasaje.inc"

    // ---- Braking and door charge (FrenadaPeaton.cpp) ------------------------------------------
#include "Juego/Motores/Peaton/MiembrosFrenada.inc"

    // ---- Going round creatures and solids (EsquivaPeaton.cpp) --------------------------------
#include "Juego/Motores/Peaton/MiembrosEsquiva.inc"

    // ---- Pad-driven walking and swimming (PadPeaton.cpp) ----------------------------------------
#include "Juego/Motores/Peaton/MiembrosPad.inc"

    // ---- The tick (TickPeaton.cpp) ------------------------------------------------------------

    // The body's look for the movement mode: model mode, lean, the moving layer, running effect,
    // and the plumb line while hanging.
    void ActualizaVisualModo();
    // The plumb line released and forgotten.
    void QuitaLineaPlomada();
    const LineaPlomada* GetLineaPlomada() const { return lineaPlomada.get(); }
    // ---- Knock-downs, dying, drowning, pushes, run-overs, doors, wounds (DerriboPeaton.cpp,
    // EmpujesPeaton.cpp) ----
#include "Juego/Motores/Peaton/MiembrosDerribo.inc"
    // The displacement the pushes of the tick add up to.
    void SetEmpuje(const Punto2D& valor) { empuje = valor; }
    bool IsContactoEsteTick() const { return contactoEsteTick != 0; }
    // A crouched or lying body tilted along a slope; elsewhere the tilt left dies away.
    void InclinaEnPendiente();
    // The moving animation of the medium, and the running and walking choices of the land.
    void PideAnimacionMarcha();
    void PideAnimacionCorrer();
    void PideAnimacionAndar();
    // The short countdown: `ticks` ticks guarding `poligono`.
    void IniciaCuentaCorta(uint8_t ticks, PoligonoMapa* poligono);
    PoligonoMapa* GetPoligonoCuentaCorta() const { return poligonoCuentaCorta; }
    void SetPuedeEsperar(bool valor) { puedeEsperar = valor ? 1 : 0; }
    bool IsPuedeEsperar() const { return puedeEsperar != 0; }
    float GetRazonSonda() const { return razonSonda; }
    bool IsSondaDetras() const { return sondaDetras != 0; }
    float GetInclinacion() const { return inclinacion; }
    void SetInclinacionObjetivo(float valor) { inclinacionObjetivo = valor; }
    void SetInclinacion(float valor) { inclinacion = valor; }
    void SetCorriendo(bool valor) { corriendo = valor ? 1 : 0; }
    int32_t GetContadorA() const { return contadorContactosA; }
    int32_t GetContadorB() const { return contadorContactosB; }
    // The route's turn at the target point (0 none, 1 and 2 the two sides) and the point itself,
    // set by the go-to handlers.
    void SetFlagRuta(int32_t valor) { flagRuta = valor; }
    void SetPuntoObjetivo(const Vector3D& punto) { puntoObjetivo = punto; }
    bool IsGiroCercano() const { return giroCercano != 0; }
    // The tick's working fields back to their start values.
    void ReiniciaTick();
    // The running lean one step toward its target; it snaps to 0 rather than swing around it.
    void AvanzaInclinacion();

    // ---- States ----------------------------------------------------------------------------------

    // The basic entry: the state, the activity from its row unless the row keeps it, the
    // handler bit from the row. Nothing else changes. False (nothing changed) outside 0 to 181.
    bool SetEstado(int32_t estado);
    // Rest: EP_NORMAL with the set-up of the activity in force.
    void PasaAReposo() { PonEstadoNormal(); }
    void PonEstadoNormal();
    void PonEstadoFinalizando();
    void PonPausado();
    void PonEstadoMuerto();
    void PonCadaverCayendo();
    void PonMuertoDesplazado();
    void PonMuereExplosion();
    void PonMuereSitio();
    void PonMuereEmpujado();
    void PonMuertoEnAgua();
    void PonCambiandoPostura();
    // The jump off an edge toward `puntoAterrizajeSalto`, landing on `poligonoAterrizaje`.
    void PonSaltandoPrecipicio();
    // A fall (state 133): falling, not head first, no landing yet, from the present height.
    void EmpiezaCaida();
    // The dives into water: head first (124, 126) and the plain drop (127).
    void PonZambullida() { EntraZambullida(EP_AGUA_ZAMBULLIDA); }
    void PonZambullida2() { EntraZambullida(EP_AGUA_ZAMBULLIDA_2); }
    void PonZambullida3() { EntraZambullida(EP_AGUA_ZAMBULLIDA_3); }
    // The aborted end of a movement (every refusal): state word 3, layers and the one-shot
    // cleared, the activity ended, the row's abort state entered.
    void FinalizaMovimiento();
    // Leaves what the current activity holds (ActividadPeaton.cpp): true when it is ended or
    // needed nothing, false when it cannot be ended now (the character is then left unchanged).
    bool TerminaActividad();
    // Lets go of what the character holds (SueltaActividad): the ladder, the gutter, the pole or
    // the facade, each by its own family; anything else, nothing.
    void AbandonaSoporte() override;
    // The facade activity ended from outside: still on the facade, at rest.
    bool AbandonaFachada();
    // On a ladder or a hook rope: whether climbing up, and whether to go on climbing after
    // getting on from below.
    void SetSubiendoGarfio(bool valor) { subiendoGarfio = valor ? 1 : 0; }
    void SetSeguirSubiendo(bool valor) { seguirSubiendo = valor ? 1 : 0; }
    void SetEscalaEnUso(Bicho* valor) { escalaEnUso = valor; }
    void SetGarfioEnUso(Bicho* valor) { garfioEnUso = valor; }
    // A stop: in a state that defers stops only `finPendiente` is raised.
    void FinalizaMovimientoSiPuede();
    // Finishes a transition state at once; the states of families not built are left as they are.
    void SalDeEstado();
    // The character becomes helpless: by its activity, a dying or falling state.
    void CaeIndefenso();
    // Asks for the one-shot animation: a positive count sets the countdown, a negative one the
    // animation's frame count, 0 leaves it; nothing is asked while immobilised.
    void PonAnimacionMotor(int32_t animacion, int32_t cuenta);
    void QuitaAnimacionMotor();
    // Every working field back to its start value (configuration and loading run it first).
    void ReiniciaEstado();

    // ---- Per-tick handlers, one per state that has one ------------------------------------------
#define ESTADO_PEATON(Estado, Actividad, Flags, Abortar)
#define ESTADO_PEATON_PASO(Estado, Paso, Actividad, Flags, Abortar, Familia) void Paso();
#include "Juego/Motores/Peaton/EstadosPeaton.inc"
#undef ESTADO_PEATON_PASO
#undef ESTADO_PEATON

    // ---- Stopping, pausing and immobilising (ParadaPeaton.cpp) ---------------------------------
#include "Juego/Motores/Peaton/MiembrosParada.inc"

    // ---- Floor kind, pushes, manual rise, other members (SueloPeaton.cpp) ----------------------
#include "Juego/Motores/Peaton/MiembrosSuelo.inc"

    // ---- Windows, the gutter, flights out of windows (VentanaPeaton.cpp) -------------------------
#include "Juego/Motores/Peaton/MiembrosVentana.inc"
#include "Juego/Motores/Peaton/MiembrosCable.inc"
#include "Juego/Motores/Peaton/MiembrosPoste.inc"
#include "Juego/Motores/Peaton/MiembrosTrampolin.inc"
#include "Juego/Motores/Peaton/MiembrosTendido.inc"

    // ---- Save block (MotorPeatonGraba.cpp) -------------------------------------------------------

    // The base block, then every field of the motor in one fixed order. 0, or 1 with the motor
    // released and unconfigured.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    // The tail: the walrus bend, the two point lists, the occupation record.
    int32_t SerializaListas(int32_t guardando, FlujoGrabaCarga* flujo);
    // A solid being passed read from a save waits to be found again (`ActualizaDestinoRuta`).
    bool IsOcupacionPorReenlazar() const { return ocupacionPorReenlazar != 0; }
    const CLista<Vector3D*>& GetPuntosRuta() const { return puntosRuta; }
    const CLista<Vector3D*>& GetPuntos() const { return puntos; }

    // ---- State read by the families, the tests and the faces ------------------------------------

    int32_t GetEstadoPeaton() const { return estadoPeaton; }
    int32_t GetActividad() const { return actividad; }
    int32_t GetEstadoMotor() const { return estado; }
    bool IsFinPendiente() const { return finPendiente != 0; }
    bool IsInmovilizado() const { return inmovilizado != 0; }
    bool IsInmovilizadoFijo() const { return inmovilizadoFijo != 0; }
    bool IsMovimientoLibre() const { return movimientoLibre != 0; }
    // Flag 0x010 of the current row: the moving states of the four go-to operations.
    bool IsAvanzando() const { return (FlagsEstado() & EPF_AVANZANDO) != 0; }
    int32_t GetCuentaAnimacion() const { return cuentaAnimacion; }
    int32_t GetAnimacionMuerte() const { return animacionMuerte; }
    int32_t GetVariantesMuerte() const { return variantesMuerte; }
    uint32_t GetCapacidades() const { return capacidades; }
    uint32_t GetVelAngularMax() const { return velAngularMax; }
    uint32_t GetAceleracionAngular() const { return aceleracionAngular; }
    uint32_t GetVelocidadGiro() const { return velocidadGiro; }
    bool IsComienzaAgachado() const { return comienzaAgachado != 0; }
    bool IsEncaraEscalas() const { return encaraEscalas != 0; }
    int32_t GetTipoTorsion() const { return tipoTorsion; }
    int32_t GetIndicePostura() const { return indicePostura; }
    float GetAlturaPostura() const { return alturaPostura; }
    float GetDesplazamientoPostura() const { return desplazamientoPostura; }
    float GetAlturaNormal() const { return alturaNormal; }
    uint32_t GetTemporizadorBurbujas() const { return temporizadorBurbujas; }
    int32_t GetModoSuelo() const { return modoSuelo; }
    bool IsABordo() const { return aBordo != 0; }
    bool IsConSigilo() const { return tieneSigilo != 0; }
    bool IsConNadoQuieto() const { return tieneNadoQuieto != 0; }
    bool IsConNadoLento() const { return tieneNadoLento != 0; }
    bool IsConGiroCarrera() const { return tieneGiroCarrera != 0; }
    int32_t GetCuentaSalto() const { return framesSalto; }
    const Punto2D& GetPasoSalto() const { return pasoSalto; }
    float GetCoefSaltoA() const { return coefSaltoA; }
    float GetCoefSaltoB() const { return coefSaltoB; }
    int32_t GetTicksDeslizamiento() const { return ticksDeslizamiento; }
    PeticionAnimacion& GetPeticion() { return peticion; }

    // The targets of a jump off an edge, set by the family that starts it.
    void SetAterrizajeSalto(const Vector3D& punto, PoligonoMapa* poligono)
    {
        puntoAterrizajeSalto = punto;
        poligonoAterrizaje = poligono;
    }
    void SetPosReferencia(const Vector3D& punto) { posReferencia = punto; }
    void SetModoSuelo(int32_t modo) { modoSuelo = modo; }
    void SetAnguloDestino(uint32_t angulo) { anguloDestino = angulo; }
    void SetInmovilizado(bool valor) { inmovilizado = valor ? 1 : 0; }

private:
    friend struct EscalaPeaton;  // the ladder family's shared pieces (EscalaPeaton.cpp)
    friend struct FachadaPeaton;  // the facade family's shared pieces (FachadaPeaton.h)
    uint32_t FlagsEstado() const { return TablaEstadosPeaton[estadoPeaton].flags; }
    // Free movement with a gait between the two; a static posture whose kind is in the bit set;
    // a change running between two physical states.
    bool IsMarcha(int32_t desde, int32_t hasta) const;
    bool IsPosturaEstatica(uint32_t tipos) const;
    bool IsCambiando(int32_t desde, int32_t hacia) const;
    bool PuedePosturaEn(int32_t postura, const PoligonoMapa* p, bool enPoligono) const;
    // A running change completed at once, then the change to `postura` started (the dummy put
    // in for a window posture when asked) and the requests applied.
    void CompletaCambioPostura();
    bool PidePostura(int32_t postura, bool conDummy, void* objeto);
    bool PonPosturaSiPuede(bool puede, int32_t postura, bool conDummy);
    bool SituaEnSuelo(const Vector3D* posicion, int32_t escenario, bool agachado);
    // Places the owner in the scene, the step or the destination applied, and the posture taken
    // without animation.
    void ColocaConPostura(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t escena,
                          int32_t postura, bool comoPaso);
    // The floor rule of the activity and the restricted-floor bit on a polygon.
    bool IsPoligonoValido(const PoligonoMapa* p) const;
    // Column `columna` of the current walk variation's row.
    int32_t GetColumnaVariacion(int32_t columna) const;
    bool LeeClaves(const NodoDatos* nodo);
    bool LeeTorsion(const NodoDatos* nodo);
    void LeeTorsionMorsa(const NodoDatos* nodo);
    void LeeTorsionCocodrilo(const NodoDatos* nodo);
    void EntraZambullida(int32_t estado);
    // The movement mode a carrier gives by the owner's posture code.
    void ModoEnPortador(int32_t postura);
    // The speeds and the last step zeroed.
    void DetieneMarcha();
    // The walking requests and handlers' shared pieces (AndarPeaton.cpp).
    void ReiniciaMarcha();
    bool PreparaPeticionAndar(const PosMundo* punto, float velocidadPedida, uint32_t opciones);
    void ReiniciaPeticionAndar(uint32_t opciones);
    void ArrancaAndar(uint32_t opciones, int32_t estadoGiro, int32_t estadoMarcha);
    // The walking step's displacement for this tick, written into `destino`.
    void CalculaPasoAndar(bool sinSuavizar);
    int32_t LadoRodeo() const;
    void ApuntaAlUltimoPunto();
    // The passage walk's pieces (PasajePeaton.cpp).
    bool PreparaPeticionPaso(const PosMundo* punto, TramoPoligono* tramo, float velocidadPedida, uint32_t opciones);
    bool CruzaAhora(float t);
    void ColocaDestinoEnCruce(float t);
    void PreparaPasoHaciaPaso(PoligonoMapa* suelo, const Vector3D& posicion);
    bool IsPasoPorPasoAceptado(PoligonoMapa* suelo);
    void EntraMarchaB();
    void VuelveAArranqueB(const Vector3D& posicion, PoligonoMapa* suelo);
    void IniciaArranqueD();
    bool ReintentaPorPaso(const Desplazamiento& guardado, bool choca);
    bool FiltraObstaculo(Bicho* otro, bool enPaso);
    void EntraGiroHaciaPunto(int32_t estadoGiro);
    void EntraMarcha();
    void ArrancaNado();
    // The heading toward `posReferencia` at the walking turn rate, committed.
    void GiraHaciaReferencia();
    // `destino` put on the target, on `poligono` when given.
    void AjustaAReferencia(PoligonoMapa* poligono);
    void LlegaAlPunto();
    bool TerminaEnReferencia();
    // `destino` given the height of its polygon and committed.
    void ComprometePaso();
    // The stop point from `destino`, then the brake of the medium.
    void EntraFrenada();
    // The charge through the door being worked (FrenadaPeaton.cpp).
    void CargaContraPuerta(Bicho* puerta);
    // The slide of the braking handlers: the character moved by the velocity, the velocity
    // reduced by `k` along the brake direction (FrenadaPeaton.cpp).
    bool DeslizaFrenando(float k, Punto2D& reducida, PoligonoMapa*& alcanzado, Vector3D& libre);
    bool TerminaFrenada(bool enSitio);
    // Where a brake's step ends against the reference point (see the definition).
    float MideFrenada(const Vector3D& posicion, float& d2, float& e2);
    // The start every step towards a point shares.
    void PreparaPasoHaciaPunto(PoligonoMapa* suelo, const Vector3D& posicion);
    // The dry-floor posture; false while carrying, sidestepping or in a static posture.
    bool EligePosturaEnTierra(const PoligonoMapa* p);
    // The body lies helpless; a death animation started, then lying so.
    void QuedaCaido();
    void EmpiezaAnimacionMuerte(int32_t animacion);
    // Ticks through the owner's grid cells round a leg (EsquivaPeaton.cpp).
    bool IsEsquivaActiva() const;
    // Ending a climb: by the state the ladder or rope activity is ended in.
    bool TerminaEscala(int32_t estadoInicial);
    bool TerminaGarfio(int32_t estadoInicial);
    // The ladder or rope given back, the animation speed restored; then on the floor, finished.
    void SueltaSoporte();
    void TerminaEnSuelo();
    // The walking code of the medium.
    int32_t CodigoAndar() const;
    // Frees the point lists' points and empties them.
    void VaciaListas();
    // The placing operations' pieces: the target into `destino`, the floor test of the posture,
    // the diving shadow or pitch, the
    // cable let go, the fall from a placement in the air.
    void FijaDestinoColocacion(PoligonoMapa* poligono, const Vector3D& posicion, uint32_t angulo);
    // Whether a placement of kind `tipo` may land on the polygon (always without `comprueba`,
    // never for the diving kind).
    bool IsSueloColocacion(PoligonoMapa* p, int32_t tipo, bool comprueba);
    void ColocaSombraBuceo();
    void SueltaCableEnUso(int32_t actividadInicial);
    void CaeDesdeColocacion();
    // The door passage's pieces (PuertaPeaton.cpp): the heading that faces the door, false for a
    // door that may not be passed; the first passage state; the passage's end.
    bool AnguloHaciaPuerta(Bicho* puerta, uint32_t& angulo) const;
    void EntraPasoPuerta();
    void TerminaPasoPuerta();
    // The moves into and out of an object, and the rest against a wall (ObjetoPeaton.cpp).
    void PasoMovimientoObjeto(bool entrando);
    void QuedaPegadoAPared();
    // The move's direction, the wall's offset and the heading of the edge `tramo`.
    void OrientaSegunTramo(const TramoPoligono* tramo);
    // The save's own fields after the base block, in order.
    int32_t SerializaCampos(int32_t guardando, FlujoGrabaCarga* flujo);
    // The diver's manual turn (BuceoPeaton.cpp).
    void GiraManualBuceo(bool izquierda);
    // Rise (+0.2) or descend (-0.2) of a diver under manual control.
    void CambiaVerticalManual(float paso);
};
