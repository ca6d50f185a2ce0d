// The behaviour of every enemy soldier. It reads the soldier's definition, owns the soldier's
// parts (vision cone, shooter, death manager, movement manager, animation player, senses), runs
// them every tick and decides what the soldier does through one top-level state (`estado`): an
// activity, a script command, the invasion route, holding its post, or a reaction. Whenever one of
// them ends, the soldier returns to normal (`VuelveANormal`).
//
// The senses (`Sentidos`), the events it answers and the reactions they put it into are the
// soldier's own, as are his script's orders and the invasion route.
//
// The soldier publishes `BloquePublicoSoldado` to its bicho as its behaviour data (behaviour kind
// 30); other parts of the game read its alert bit, weapon kind, state, activity and phases there.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "base/ArrayPuntos.h"
#include "base/EnlaceLista.h"
#include "base/GeneradorAleatorio.h"
#include "base/CLista.h"

class Disparador;
class GEObjetoGrafico;
class EjecutorScript;
struct PeticionLanzamiento;
class GestorMovimiento;
class GestorMuerte;
class Luz;
class PosicionNombrada;
class ReproductorAnimacion;
class Ruta;
class Sentidos;
struct TransicionGolpe;

class ComporAlemanScript : public Compor {
public:
    ComporAlemanScript();
    ~ComporAlemanScript() override;

    uint8_t Libera() override;
    void Actualiza() override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    void PostActualiza() override;
    bool GetNombreArma(char* nombre) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    bool IsAlertado() const;
    bool IsOcupado() const;
    bool IsEnReaccion() const;
    bool IsEjecutandoScript() const;

    // The end of every reaction and of many activities: stops the cone's tracking, drops the
    // handled stimulus, leaves flight mode and resumes the invasion route, the script or the post.
    void VuelveANormal();
    // What an activity calls when it is done, or when its target or point is out of reach.
    void VuelveARutina() { VuelveANormal(); }
    void AbandonaActividad() { VuelveANormal(); }
    void RefrescaBloquePublico();

    // ---- The activity framework ----
    // Enters a phase of the running activity: its row sets the senses' threshold and ignored
    // kinds and the cone; the motor's avoidance follows.
    void PonFase(int32_t fase);
    // Ends whatever the current state runs. 1 when the new request must wait for the weapon to
    // be holstered (never with bit 0 of `flagsFin`; for script commands, nor with bit 2).
    int32_t TerminaEstado(int32_t flagsFin);
    bool TerminaActividad(int32_t flagsFin);
    bool TerminaComando(int32_t flagsFin);
    // With 1: `estado` 7 and the shooter holsters.
    void AplazaHastaEnfundar(int32_t resultado);
    // Replays the request stored while holstering.
    void IniciaActividadPendiente();
    // Whether the soldier may leave his place for an activity (also told to the senses).
    bool PuedeMoverse();
    // The soldier's own alert, or the reactivity bit 0x4 of the script (or of his flags); told
    // to the senses.
    bool IsAlerta();
    // Whether the position lies in the owner's scenario, or in the one the window he uses looks
    // into.
    bool IsEnMiEscenario(const PosicionObjetivo& pos) const;
    // The requested (special) animation: started on the animation player, and stopped.
    void PideAnimacion(int32_t animacion);
    void CancelaAnimacion();
    // The owner's activity mask word.
    void PonMascara(uint32_t mascara);
    void QuitaMascara(uint32_t mascara);
    // Enters an activity: `estado` 2, its number and first phase, attention reset, its mask.
    void EmpiezaActividad(int32_t actividad, int32_t fase);

    // ---- Starting activities; false when nothing started ----
    bool IniciaActividad(int32_t numero);
    bool IniciaActividadEnPosicion(int32_t numero, const PosicionObjetivo& pos);
    bool IniciaActividadSobreObjetivo(int32_t numero, const ReferenciaObjetivo& objetivo);
    bool IniciaActividadConReferencia(int32_t numero, const ReferenciaObjetivo& objetivo);
    bool IniciaActividadConBicho(int32_t numero, Bicho* bicho);
    // Melee or firearm attack on the target, by the weapon in hand and the role.
    bool AtacaObjetivo(const ReferenciaObjetivo& objetivo);
    // The start of an activity the soldier cannot carry out: it ends the current state like any
    // start and, when a stimulus asked for it, ignores that kind for 3000 ticks and shrugs.
    bool ActividadSinActuar(int32_t numero);

    // ---- The stimulus reaction: true when it started something ----
    bool ReaccionaAEstimulo(bool avisa);
    bool ReaccionaAEstimuloSelectivo(bool avisa);
    void AvisaIntendenciaArma(int32_t tipo);
    void PonPuntoEncarar(const PosicionObjetivo& pos);

    // ---- Activities 39 and 40: raising the alarm ----
    void IniciaCorrerAlarma(const PosicionObjetivo& punto);
    void ActualizaCorrerAlarma();
    void TerminaCorrerAlarma();
    void GritaAlarma(const ReferenciaObjetivo& objetivo);
    void ActualizaGritaAlarma();
    // ---- Activities 2 and 3: the attack and the distraction ----
    // With no target the soldier attacks the point 50 units ahead; `volverAlScript`: when the
    // attack ends the script goes on instead of the return to normal.
    void IniciaAtaque(Bicho* objetivo, bool volverAlScript);
    void ActualizaAtaque();
    void TerminaAtaque(int32_t flagsFin);
    void IniciaDistraccion(Bicho* fuente);
    void ActualizaDistraccion();
    void TerminaDistraccion();
    // The stimulus check of a distracted soldier: only the front kinds of enemies and danger.
    bool ReaccionaEstimuloDistraido(bool avisa);
    // A seated soldier leaves his seat and a running script goes past its current command.
    void SalDelAsiento();
    // ---- Activities 7 and 15: going to look, searching a spot ----
    void IniciaIrAVer(const ReferenciaObjetivo& ref, Bicho* segundo);
    void ActualizaIrAVer();
    void TerminaIrAVer();
    void IniciaBuscarPunto(const RegistroBusqueda& registro);
    void ActualizaBuscarPunto();
    void TerminaBuscarPunto();
    void TerminaFaseBuscarPunto();
    // ---- Activities 13 and 14: confronting an intruder, searching round an object ----
    void IniciaEnfrentarIntruso(const ReferenciaObjetivo& ref);
    void ActualizaEnfrentarIntruso();
    void TerminaEnfrentarIntruso();
    void IniciaRodearObjeto(const ReferenciaObjetivo& ref);
    void ActualizaRodearObjeto();
    void TerminaRodearObjeto();
    // ---- Activities 1 and 12: the firearm attack, firing from where he stands ----
    // The firearm chooser: a sniper in special mode aims (25), a lookout whose target is beyond
    // 400 watches it (24), an alert soldier attacks (1), any other fires from where he stands (12).
    void IniciaAtaque(const ReferenciaObjetivo& objetivo);
    void IniciaAtacar(const ReferenciaObjetivo& objetivo);
    void ActualizaAtacar();
    // Activity 1 closing in: along the search points of the lost-target zone the target is in
    // (unless `sinZona`), else to where the target is heading (unless `mantienePunto`) or stands.
    void Acercarse(bool sinZona, bool mantienePunto);
    // Activity 1 after a target that went through the door or window `paso`: round to where a
    // window lets out (or, in an interior, up to the target), through a door that is not blocked.
    void SigueAPaso(Bicho* paso);
    // The next search point of the lost-target zone walked in state 9.
    void SiguientePuntoZona();
    // Event 224 to the objects of the mission zone the target stands in (ObjetivoEnZona).
    void AvisaZonaDelObjetivo(Bicho* objetivo, const PoligonoMapa* poligono);
    // Winds the current state of activity 1 down; with 0 it is also the activity's end.
    void SaleEstadoAtacar(int32_t siguiente);
    void IniciaDispararDesdeSitio(const ReferenciaObjetivo& objetivo);
    void ActualizaDispararDesdeSitio();
    void TerminaDispararDesdeSitio();
    // ---- Activities 8 and 25: the sniper post, aimed fire ----
    void IniciaApostarFrancotirador(const PosicionObjetivo& puesto, const PosicionObjetivo& segunda);
    void ActualizaApostarFrancotirador();
    void TerminaApostarFrancotirador();
    void IniciaApuntarYDisparar(const ReferenciaObjetivo& objetivo);
    void ActualizaApuntarYDisparar();
    void TerminaApuntarYDisparar();
    // Moves the aim marker over the target: `error` 1 sways fully, 0 sits on the target; `retraso`
    // reads the target's position that many records back (0 to 3).
    void ActualizaMarcaPunteria(float error, int32_t retraso);
    void ReiniciaHistorialPunteria(const Vector3D& posicion);
    // Between the long weapon (special mode) and the normal one.
    void CambiaArmaFrancotirador();
    // ---- Activity 37: the melee hit ----
    void IniciaGolpear(const ReferenciaObjetivo& objetivo);
    void ActualizaGolpear();
    void CambiaEstadoGolpear(int32_t estado, bool saleDelActual);
    void TerminaGolpear();
    // ---- What the attacks share ----
    // Whether the soldier perceives the target now: his cone's target, his vision's lists, or for
    // a sniper in special mode a free line to a target outside a vehicle.
    bool VeObjetivo(const ReferenciaObjetivo& objetivo);
    // A usable weapon is left; otherwise the soldier holsters and the answer is false.
    bool PuedeDisparar();
    void SacaArma();
    // Combat flag and calm-down countdown, the senses' and the owner's combat bits.
    void EntraEnCombate();
    bool IsDisparadorOcupado() const;
    // Turns the owner's animator toward the point.
    void OrientaHacia(const Vector3D& punto);
    // Whether the restored phases, countdowns and flags of activities 1, 8, 12, 25 and 37 are
    // values those activities can hold.
    bool IsArgumentosAtaqueValidos() const;
    // ---- Activities 17, 22, 23, 38 and 42: looking, investigating, shrugging ----
    void IniciaMirarPunto(const PosicionObjetivo& punto);
    void ActualizaMirarPunto();
    void IniciaInvestigar(const PosicionObjetivo& punto);
    void ActualizaInvestigar();
    void TerminaInvestigar();
    void IniciaInvestigarB(const PosicionObjetivo& punto);
    void ActualizaInvestigarB();
    void TerminaInvestigarB();
    void IniciaIrYMirar(const PosicionObjetivo& punto);
    void ActualizaIrYMirar();
    void EncogeHombros();
    void ActualizaEncogeHombros();
    // ---- Activities 28 to 30: the emplacement (boarding, manning, firing through events) ----
    void IniciaIrAArma();
    void ActualizaIrAArma();
    void IniciaServirArma();
    void ActualizaServirArma();
    void TerminaServirArma();
    // Without a sector in `punto` there is no aim point.
    void IniciaDispararArma(const PosicionObjetivo& punto);
    // The stimulus step of activity 30: true when the soldier left the gun or started another
    // activity.
    bool LeeEstimuloArma();
    void ActualizaDispararArma();
    void TerminaDispararArma();
    // 0 without an entity, 2 nearer than 150 to the emplacement, 3 outside its firing sector, 1 fire
    // from the emplacement.
    int32_t EvaluaObjetivoArma(Bicho* entidad);
    // Enters a state of activity 30, leaving the current one; turning the gun to its target.
    void CambiaFaseArma(int32_t fase);
    void ApuntaArma();
    // ---- Activity 32: the sleeper ----
    void IniciaDormir();
    void CambiaEstadoDormir(int32_t estado, bool dejaActual);
    void LeeEstimuloDormir();
    void ActualizaDormir();
    void TerminaDormir();
    // ---- Activities 33 and 24: watching a suspect, spotting for the gunner ----
    void IniciaVigilarSospechoso(const ReferenciaObjetivo& sospechoso);
    void ActualizaVigilarSospechoso();
    void TerminaVigilarSospechoso();
    void IniciaAvisarArtillero(const ReferenciaObjetivo& objetivo);
    void ActualizaAvisarArtillero();
    void TerminaAvisarArtillero();
    // ---- Activities 36, 27 and 34: the bottle, tobacco and the poisoned drink ----
    void IniciaBeberBotella(const ReferenciaObjetivo& botella);
    void PonEstadoBeber(int32_t estado, bool dejaAnterior);
    void ActualizaBeberBotella();
    void TerminaBeberBotella();
    void IniciaFumar(Bicho* tabaco);
    void EmpiezaAFumar(bool terminarAnterior);
    void ActualizaFumar();
    void TerminaFumar();
    void IniciaVeneno();
    void FaseVeneno(int32_t fase, bool terminarAnterior);
    void ActualizaVeneno();
    void TerminaVeneno();
    // ---- Activities 19 to 21: a comrade's warning and the chat ----
    void IniciaAvisoDeCompanero(Bicho* companero, const RefBichoPos& ref);
    void ActualizaAvisoDeCompanero();
    void TerminaAvisoDeCompanero();
    void IniciaCharlaIniciada(const RefBichoPos& ref);
    void ActualizaCharlaIniciada();
    void TerminaCharlaIniciada();
    void IniciaCharlaRespondida(const RefBichoPos& ref);
    void ActualizaCharlaRespondida();
    void TerminaCharlaRespondida();
    // ---- Activities 9, 10 and 11: grenades ----
    void IniciaGranadaVentanaEnPosicion(const PosicionObjetivo& punto);
    void IniciaGranadaVentana(const ReferenciaObjetivo& objetivo);
    void CambiaEstadoGranadaVentana(int32_t estado, bool dejaActual);
    void ActualizaGranadaVentana();
    void TerminaGranadaVentana();
    // Activity 10 at a point a throw reaches from here (throws at once), at a point it must walk
    // towards first, and at a target.
    void IniciaGranadaEnPosicion(const PosicionObjetivo& punto);
    void IniciaGranadaHaciaPosicion(const PosicionObjetivo& punto);
    void IniciaGranada(const ReferenciaObjetivo& objetivo);
    void CambiaEstadoGranada(int32_t estado, bool dejaActual);
    void ActualizaGranada();
    void TerminaGranada();
    void IniciaLanzarGranada(const PosicionObjetivo& puntoLanzamiento, const PosicionObjetivo& blanco);
    void PonEstadoGranada(int32_t estado, bool dejaAnterior);
    void ActualizaLanzarGranada();
    void TerminaLanzarGranada();
    // Tells the world where the grenade will burst (withdrawing the soldier's previous notice),
    // for as long as the throw and the fuse last; and withdraws it.
    void AnunciaGranada(const PosicionObjetivo& punto);
    void QuitaAnuncioGranada();
    // A grenade into a window: the windows that see its other side, and the window itself, are
    // told (event 232). Nothing for a bicho that is not a window with another side.
    void LanzaGranadaVentana(Bicho* ventana);
    // Among the windows of the scenario of the window's other side, the marked one nearest to the
    // soldier; the first free window within 2 units of the point.
    Bicho* BuscaVentanaCercana(Bicho* ventana);
    Bicho* BuscaVentanaEnPunto(const PosicionObjetivo& punto);
    // Hit during a throw at a target: the grenade drops at his feet.
    void SueltaGranadaAlCaer();
    // ---- Activities 16 and 18: a knock and a decoy ----
    void IniciaInvestigarGolpe(const Registro40& registro);
    void ActualizaInvestigarGolpe();
    void TerminaInvestigarGolpe();
    void IniciaInvestigarSenuelo(const Registro40& registro);
    void ActualizaInvestigarSenuelo();
    void TerminaInvestigarSenuelo();
    // ---- Activity 31: searching the nearby points ----
    // Gathers the points afresh and starts; the second start reuses the list as it is.
    void IniciaRegistrar();
    void IniciaRegistrarPuntos();
    void CambiaEstadoRegistrar(int32_t estado, bool dejaActual);
    void ActualizaRegistrar();
    void TerminaRegistrar();
    // Appends the search points near the soldier (every one in an interior); whether any was.
    bool RecogePuntosRegistro();
    // Removes and answers the nearest point (those of other scenarios last; the first of equal
    // ones); an empty point when none is left.
    PosicionObjetivo ExtraePuntoCercano();
    void VaciaPuntosRegistro();
    // ---- Activities 4 and 35: freeing a comrade, the telephone ----
    void IniciaLiberar(const ReferenciaObjetivo& ref);
    void ActualizaLiberar();
    void TerminaLiberar();
    void IniciaTelefono(Bicho* telefono);
    void FaseTelefono(int32_t fase, bool terminarAnterior);
    void ActualizaTelefono();
    void TerminaTelefono();
    // One tick of the running activity.
    void PasoActividad();

    // ---- Events from outside (the 58 kinds the soldier answers; every other kind is ignored) ----
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // The prelude of every activity started from an event or the script: leaves any state that is
    // not an activity and clears the activity and its phase.
    void PreparaActividad();

    // ---- Reactions: states the soldier is put into by what happens to him ----
    // Leaves the current state's own set-up (bit 0: keep the script running, bit 1: keep the
    // stun's or the tie's own state).
    void SalDeEstado(int32_t modo);
    // A hit that passed the impact filter; the hit step runs while `flags` has SOLDADO_MURIENDO.
    void RecibeGolpe(const ImpactoBicho& impacto);
    void PasoGolpe();
    void Cae();
    void PasoCaido();
    // Stunned for `duracion` ticks (0: the global stun time of the difficulty).
    void Atonta(int32_t duracion);
    void PasoAtontado();
    void Despierta();
    void Derriba();
    void PasoDerribado();
    void Amordaza();
    void PasoAmordazado();
    void Huye();
    // Steps aside to a free point found from `desde`; false when nothing started.
    bool Apartate(const PosicionObjetivo& desde);
    void Enfunda();
    void PasoEnfundando();
    // True with a usable weapon; otherwise the soldier starts holstering and the answer is false.
    bool TieneArmaOEnfunda();
    void CaeEnTrampa(Bicho* trampa, bool muere);
    void PasoTrampa();
    void Deslumbra(int32_t ticks);
    void Tambalea(int32_t ticks);
    // After recovering: the search round the place, or back to normal.
    void IniciaBusqueda();
    // One step of the reaction state the soldier is in.
    void PasoReaccion();
    // The owner's visible state others read to judge him: 0 gone, 2 normal, 3 tied or fleeing,
    // 4 lying.
    void PonEstadoVisible(int32_t valor);
    // The uniform was taken: the undressed animation set, the remembered place reset.
    void Desnuda();

    // ---- Activities 5, 6 and 41: bodies and a fallen comrade ----
    void IniciaMirarCadaver(const ReferenciaObjetivo& ref);
    void ActualizaMirarCadaver();
    void TerminaMirarCadaver();
    void IniciaDescubrirCadaver(const ReferenciaObjetivo& ref);
    void ActualizaDescubrirCadaver();
    void TerminaDescubrirCadaver();
    void IniciaRevisarCompanero(Bicho* companero);
    void ActualizaRevisarCompanero();
    void TerminaRevisarCompanero();
    // Every body closer than 40 units to this one, in its scenario, fades out over 50 ticks and
    // is marked as dealt with.
    void MarcaCadaveresCercanos(Bicho* cadaver);
    // The soldier who claimed the body, while he is still in the world.
    static Bicho* GetDescubridor(const Bicho* cuerpo);

    // ---- The script: its member commands (`estado` 3) ----
    // Whether a script is running, and whether it lets the soldier leave his place (its
    // reactivity bit 0x4).
    bool IsScriptEnCurso() const;
    bool IsScriptAlerta() const;
    // Carries out the runner's current command and, while a command is done at once, the next
    // ones in the same tick (at most the runner's instruction budget; the rest waits a tick).
    void PasoScript();
    // The runner goes past the current command, then `PasoScript`.
    void AvanzaScript();
    // The return to normal with a script: false when there is none to resume.
    bool ReanudaScript();
    // Event 94: the group's launch; event 97: the script ends.
    void LanzaScript(PeticionLanzamiento& peticion, bool inmediato);
    void FinalizaScript();
    // `estado` 3 with that command kind and phase; the phase; the kind's mask on the owner.
    void EntraComando(int32_t tipo, int32_t fase = 0);
    void PonFaseComando(int32_t fase);
    void PonMascaraComando(int32_t tipo);
    // One step of the running command kind.
    void PasoComando();
    // The start routines of the command kinds the soldier carries out himself; false when the
    // start was put off until the weapon is holstered.
    bool IniciaEspera(int32_t animacion, int32_t ticks);
    bool IniciaIrAPosicion(const PosicionObjetivo& pos, int32_t estilo, float velocidad);
    bool IniciaIrAPuntoManejo(PosicionNombrada* punto, int32_t estilo, float velocidad, bool anda);
    bool IniciaAsomarse();
    bool IniciaDejarDeAsomarse();
    bool IniciaRuta(Ruta* ruta);
    // 0 put off, 1 started, 2 already in that posture (the script goes on).
    int32_t IniciaPostura(int32_t postura);
    bool IniciaEspera9();
    bool IniciaGiro(uint32_t angulo);
    bool IniciaAnimSecuencia(int32_t animacion, bool mantener);
    bool IniciaTortura();
    // Kind 16: back to where the script was left; kind 21 once there.
    void IniciaVueltaAlScript();
    // The replay of a command start put off while holstering; false when none started.
    bool IniciaComandoPendiente(int32_t tipo);
    EjecutorScript* GetEjecutorScript() const { return ejecutorScript.get(); }

    // ---- Script orders: binoculars, idle routines, firing at a point, sentry bursts, cutting a
    // wire fence, standing at a window ----
    // Carries out the current command when it is one of these orders: 0 not one of them, 1 an
    // order started, 2 done at once (the script continues).
    int32_t EjecutaOrdenScript(int32_t codigo);
    // The replay of an order put off while holstering; false when the kind is none of them.
    bool IniciaOrdenPendiente(int32_t tipo);
    // One tick of the running order (false when the running command kind is none of them), and
    // an order's end routine.
    bool PasoOrden();
    void TerminaOrden(int32_t tipo);
    bool IniciaOrdenPrismaticos(int32_t duracion);
    void ActualizaOrdenPrismaticos();
    bool IniciaOrdenAnimCostumbrista(const DatosAnimCostumbrista& datos);
    void PonPasoAnimCostumbrista(int32_t paso, bool dejaAnterior);
    void ActualizaOrdenAnimCostumbrista();
    bool IniciaOrdenDisparaPos(const PosicionObjetivo& pos, Bicho* entidad);
    void ActualizaOrdenDisparaPos();
    bool IniciaOrdenVigilaZona(int32_t duracion);
    void ActualizaOrdenVigilaZona();
    bool IniciaOrdenCortaAlambrada(Bicho* alambrada);
    void ActualizaOrdenCortaAlambrada();
    bool IniciaOrdenPonteEnVentana(int32_t postura, Bicho* ventana);
    void ActualizaOrdenPonteEnVentana();
    // Boarding a vehicle (kind 19) and riding in it (kind 18; -1 ticks for ever).
    bool IniciaOrdenEntrarHabitaculo(Bicho* vehiculo);
    void PonPasoEntrar(int32_t paso, bool dejaAnterior);
    void ActualizaOrdenEntrarHabitaculo();
    void TerminaOrdenEntrarHabitaculo();
    bool IniciaOrdenViajar(Bicho* vehiculo, int32_t ticks);
    void PonPasoViajar(int32_t paso, bool dejaAnterior);
    void ActualizaOrdenViajar();
    void TerminaOrdenViajar();
    // A passenger leaves his seat; he is no longer seated by the script.
    void SalDelHabitaculo();
    // No way to where he was sent: he stands where he is and looks around (kind 21).
    void ReaccionaSinCamino();
    // Whether the post the owner holds reports an intruder.
    bool HayIntrusoEnPuesto();
    DatosAnimCostumbrista GetAnimCostumbrista() const;
    EstadoAnimCostumbrista GetEstadoAnimCostumbrista() const;

    // ---- The invasion route (`estado` 5) ----
    // 1 hides the soldier to wait for his release, 2 resumes the current order, 3 moves on to the
    // next one; false without an owner.
    bool IniciaInvasion(int32_t tipo);
    // The release of a hidden invader: back in the world, on to the next order.
    void ApareceInvasor();
    void SiguienteOrdenInvasion(bool avanzar);
    // Crouches for a while (phase 6) and stands up again (phase 7).
    void AgachaInvasor();
    void LevantaInvasor();
    // Undoes what the current phase set up.
    void TerminaFaseInvasion();
    void ActualizaInvasion();
    void ActualizaCorte();
    // The invasion perception the script command SET_PERCEPCION_INVASION also switches on.
    void ActivaPercepcionInvasion();
    RecorridoMapa recorridoMapa;
    PasoRecorrido ordenInvasion;

    // ---- Holding the post (`estado` 8) ----
    void EntraEnPuesto();
    void IniciaPuesto(bool soloEncarar = false);
    void QuedaEnPuesto();
    void IniciaPatrullaPuesto();
    void QuedaQuieto();
    void ActualizaPuesto();
    void CompruebaPuesto();

    // ---- Around the senses ----
    // The icon over the head: shown for `ticks` (-1: until taken away), counted down each tick.
    void PonIcono(int32_t icono, int32_t ticks);
    void QuitaIcono();
    void PasoIcono();
    // Vision mode 0 (normal), 1 to 3 (special), 4 (special flag, the cone's record kept).
    void PonModoVista(int32_t modo);
    void RefuerzaVista();
    void TerminaVistaReforzada();
    void PausaPartes() { flags |= SOLDADO_PARTES_PAUSADAS; }
    void ReanudaPartes() { flags &= ~SOLDADO_PARTES_PAUSADAS; }
    void EntraActividad(int32_t actividad, int32_t fase);
    void EntraInvasion(int32_t tipo, int32_t valor);
    void EntraPuesto(int32_t tipo);
    // Whether the motor avoids others in that state's phase: 1 yes, 0 no, -1 leave it as it is.
    static int32_t EvitaBichosEnFase(int32_t estado, int32_t fase);
    void AjustaEvitaBichos();
    // Whether a grenade thrown from the eyes reaches the position (same scenario, under 900).
    bool PuedeLanzarA(const PosicionObjetivo& destino);
    void Empareja(Bicho* bicho, int32_t ticks);
    void Desempareja();
    // The three target slots (0 to 2), each counted in the target's harassment counter.
    void PonObjetivo(int32_t slot, Bicho* bicho);
    void QuitaObjetivo(int32_t slot, Bicho* bicho);
    // When the front changed or stimuli remain: the front's kind (the queue left as it is), else 0.
    int32_t AtiendeEstimuloFrente();
    // The shouts; the code played, or null when none is.
    enum VozSoldado : int32_t {
        VOZ_ALARMA = 0,
        VOZ_DESPIERTA = 1,
        VOZ_ATADO = 2,
        VOZ_TORTURA = 3,
        VOZ_BORRACHO = 4,
        VOZ_HERIDO = 5,
        VOZ_CADAVER = 6,
        VOZ_AVISO = 7,
    };
    const char* Grita(VozSoldado voz);
    void PrecargaVoces() const;
    // Raises the alarm: a zone of 800 units and the "ALAR" noise; false when none was raised
    // (refused by the mission with `conPermiso`, no zones, or already inside one).
    bool DaLaAlarma(bool conPermiso);
    // 1 German, 2 Japanese, 0 neither.
    int32_t GetVoz() const;

    // ---- Parts (owned) ----
    ConoVision* GetConoVision() const { return conoVision.get(); }
    Disparador* GetDisparador() const { return disparador.get(); }
    GestorMuerte* GetGestorMuerte() const { return gestorMuerte.get(); }
    GestorMovimiento* GetGestorMovimiento() const { return gestorMovimiento.get(); }
    ReproductorAnimacion* GetReproductor() const { return reproductor.get(); }
    Sentidos* GetSentidos() const { return sentidos.get(); }
    const BloquePublicoSoldado& GetBloque() const { return bloque; }
    Luz* GetLuzLinterna() const { return luzLinterna; }

    // ---- Fields; the public block first ----
    BloquePublicoSoldado bloque;
    char animacion[32] = {};
    int32_t alertado = 0;
    int32_t ticksAlerta = 0;
    int32_t tiempoParaLaCalma = 0;
    uint32_t flags = 0;
    uint8_t escaneando = 1;
    int32_t listasAntesDeFantasma = 0;
    Bicho* bichoExcluido = nullptr;
    char posPredefInicial[32] = {};
    int32_t posturaInicial = 0;
    uint8_t invasion = 0;
    uint8_t gritoHeridoDado = 0;
    int32_t numGranadas = 0;
    int32_t tipoArmaInicial = 0;
    int32_t tipoArmaAntesDeAtontar = 0;
    CLista<Bicho*> bichosRecordados;

    // Definition data.
    PosicionObjetivo posInicial;
    uint32_t anguloInicial = 0;
    PosicionNombrada* posPredef = nullptr;
    int32_t rol = ROL_NINGUNO;
    uint8_t soyBuzo = 0;
    char nombreArtillero[32] = {};
    char zonaDisparoCanon[32] = {};
    char nombreTorturado[32] = {};
    char nodoInicial[32] = {};
    char tokenFocoAsociado[32] = {};
    char tooltip[32] = {};
    Bicho* artillero = nullptr;
    Bicho* torturado = nullptr;
    Bicho* cama = nullptr;
    Bicho* armaEstatica = nullptr;
    int32_t indiceZonaDisparoCanon = -1;
    uint8_t tengoLinterna = 0;
    uint8_t tieneFocoAsociado = 0;
    uint8_t noMirarAlPerro = 0;
    uint8_t escuchaSonidos = 1;
    int32_t numEventosRuta = 0;
    std::unique_ptr<uint32_t[]> eventosRuta;
    int32_t tiempoSenuelo = 0, tiempoTabaco = 0, tiempoCadaver = 0, tiempoAtontado = 0, tiempoAtontadoFacil = 0,
            tiempoEmpujado = 0, tiempoGolpePared = 0, tiempoEsperaGmovFallado = 0, tiempoEnTrampaFoso = 0,
            tiempoApuntandoFijo = 0, ticksEntreGolpesJaimito = 0;
    float distanciaLanzamientoGrupo = 0.0f, distanciaLanzamientoVentana = 0.0f, distanciaGolpeJaimito2 = 0.0f;
    uint8_t conVistaEspecial = 0;
    uint8_t conVistaNormal = 0;
    ParametrosVision vistaNormal;
    ParametrosVision vistaEspecial;

    // Timers and running state.
    int32_t ticksGesto = TICKS_GESTO_MINIMO;
    int32_t animacionEspecial = -1;
    int32_t ticksDesvanecer = 0;
    int32_t ticksDesvanecerRestantes = -1;
    int32_t ticksEspera = 0;
    int32_t animacionEspera = -1;
    uint8_t esperaInfinita = 0;
    uint8_t iconoVisible = 0;
    uint8_t iconoPermanente = 0;
    int32_t iconoMostrado = 0;  // the last icon put over the head (not saved)
    int32_t ticksIcono = 0;
    int32_t marcaMundo = -1;
    int32_t ticksMarcaMundo = -1;
    EnlaceLista pareja;
    int32_t ticksPareja = -1;
    Bicho* objetivo1 = nullptr;
    Bicho* objetivo2 = nullptr;
    Bicho* objetivo3 = nullptr;
    uint8_t vistaReforzada = 0;
    int32_t ticksVistaReforzada = -1;
    int32_t ticksTrasImpacto = 0;
    int32_t ticksEstado5 = -1;
    Luz* luzLinterna = nullptr;
    float faseLinterna = 0.0f;
    uint8_t modoHuida = 0;
    uint8_t huidaReactivada = 0;
    uint8_t percepcionInvasion = 0;
    int32_t peticionPendiente = 0;
    int32_t actividadPendiente = 0;
    int32_t comandoPendiente = 0;
    int32_t armaEspecial = 0;
    int32_t armaEspecial2 = 0;
    uint8_t armaCambiada = 0;
    uint8_t scriptSuspendido = 0;
    uint8_t enfundado = 0;
    uint8_t debeEnfundar = 0;
    uint8_t francotiradorApuntando = 0;
    Bicho* bichoFoco = nullptr;
    Luz* focoAsociado = nullptr;
    ArrayPuntos paresPuntos;
    int32_t numPuntos = 0;
    std::unique_ptr<PosicionObjetivo[]> puntos;
    int32_t capacidadPuntos = 0;

    // The argument records of the activities, commands and reactions, in the order the save
    // carries them (the activities that use them fill them in).
    struct Argumentos {
        PosicionObjetivo posComando4;
        ReferenciaObjetivo act1;
        RegistroObjetivoPos act1Pos;
        int32_t act1Palabra5 = 0;
        Bicho* act1Bicho = nullptr;
        int32_t act1Palabras[4] = {};
        EnlaceLista act27;
        int32_t act27Palabras[3] = {};
        uint8_t act27Byte = 0;
        int32_t act25Palabra1 = 0;
        uint8_t act25Bloque[48] = {};
        int32_t act25Palabras[2] = {};
        uint8_t act25Byte2 = 0;
        int32_t vigiaArgumento = 0;
        uint8_t vigiaByte = 0;
        int32_t vigiaPalabras[2] = {};
        ReferenciaObjetivo act24;
        int32_t palabraCompartida = 0;
        int32_t act24Palabras[2] = {};
        int32_t act30Valor = 0;
        ReferenciaObjetivo act30Objetivo;
        ReferenciaObjetivo act30Objetivo2;
        PosicionObjetivo act30Pos;
        int32_t act30Palabra = 0;
        uint8_t act30Byte = 0;
        int32_t ticksTortura = 0;
        int32_t varianteTortura = 0;
        Bicho* bichoAsociado = nullptr;
        RegistroObjetivoSoldado act2;
        uint8_t volverAlScriptTrasAtaque = 0;
        uint8_t ataqueSinObjetivo = 0;
        RegistroObjetivoSoldado agresor;
        RegistroPuntoObjetivo agresorAlt;
        uint8_t atontadoRecuperando = 0;
        int32_t ticksAtontado = 0, faseAtontado = 0, duracionAtontado = 0;
        int32_t faseDerribado = 0, flagsDerribado = 0, ticksDerribado = 0;
        int32_t faseAtado = 0, flagsAtado = 0, ticksAtado = 0;
        uint8_t desnudo = 0;
        int32_t ticksEmpujado = 0;
        ReferenciaObjetivo objetivoDistraccion;
        int32_t ticksDistraccion = 0;
        PosicionObjetivo puntoDistraccion;
        int32_t peticionDistraccion = 0;
        int32_t faseDistraccion = 0;
        uint8_t distraccionActiva = 0;
        Bicho* objetivoPendiente = nullptr;
        int32_t ticksComando9 = 0;
        RegistroObjetivoSoldado ventanaComando11;
        int32_t ladoComando11 = 0;
        int32_t ticksAnimSecuencia = 0;
        uint8_t animSecuenciaParar = 0;
        RegistroObjetivoSoldado act6;
        uint8_t act6Bytes[5] = {};
        int32_t act6Palabras[2] = {};
        ReferenciaObjetivo act12;
        int32_t act12Palabra = 0;
        RegistroObjetivoSoldado act7;
        Bicho* act7Bicho2 = nullptr;
        int32_t act7Palabra = 0;
        PosicionObjetivo act8[2];
        int32_t act8Palabra = 0;
        ReferenciaObjetivo act9;
        PosicionObjetivo act9Pos;
        int32_t act9Palabra = 0;
        ReferenciaObjetivo act10;
        PosicionObjetivo act10Pos;
        int32_t act10Palabras[2] = {};
        PosicionObjetivo act11[2];
        int32_t act11Palabra = 0;
        RegistroObjetivoSoldado act13;  // the intruder; [0] of the bytes: holstering to chase him
        uint8_t act13Bytes[2] = {};
        // The object; corner (of its outline `paresPuntos`), stops left, sub-step, pause, facing.
        RegistroObjetivoSoldado act14;
        int32_t act14Palabras[5] = {};
        Bicho* act15Bicho = nullptr;
        uint8_t act15Datos[12] = {};
        PosicionObjetivo act15Pos;
        EnlaceLista act15Ente;
        int32_t act15Palabra = 0;
        Registro40 act16;
        int32_t act16Palabra = 0;
        uint8_t act16Bytes[3] = {};
        PosicionObjetivo act16Pos;
        int32_t invasionPalabras[3] = {};
        uint8_t invasionBytes[2] = {};
        Bicho* bichoReaccionEstimulo = nullptr;
        uint8_t reaccionEstimuloByte = 0;
        int32_t reaccionEstimuloPalabra = 0;
        int32_t act31Palabra = 0;
        uint8_t act31Byte = 0;
        PosicionObjetivo act32Pos;
        int32_t act32Palabra = 0;
        uint8_t act32Byte = 0;
        ReferenciaObjetivo act33;
        int32_t act33Palabras[2] = {};
        uint8_t bytePuesto = 0;
        uint8_t pegadoA = 0;
        Bicho* bichoPegado = nullptr;
        Bicho* bichoComando4 = nullptr;
        int32_t act26Palabra = 0;
        ReferenciaObjetivo act26;
        RefBichoPos act4;
        PosicionObjetivo act4Pos;
        int32_t act4Palabra = 0;
        uint8_t act4Bytes[2] = {};
        RefBichoPos act5;
        PosicionObjetivo act5Pos;
        Bicho* alambradaActual = nullptr;
        Bicho* act1Bicho2 = nullptr;
        Registro40 act18;
        uint8_t act18Byte = 0;
        int32_t act18Palabra1 = 0;
        uint8_t act18Byte2 = 0;
        PosicionObjetivo comando18Pos;
        uint8_t comando18Byte = 0;
        int32_t act18Palabra2 = 0;
        PosicionObjetivo posComando1;
        int32_t estiloComando1 = 0;
        float velocidadComando1 = 0.0f;
        Ruta* rutaPatrulla = nullptr;
        PosicionObjetivo act22;
        int32_t act22Palabra = 0;
        PosicionObjetivo act23;
        int32_t act23Palabra = 0;
        int32_t posturaPendiente = 0;
        int32_t anguloPendiente = 0;
        uint8_t comando13Anda = 0;
        float comando13Velocidad = 0.0f;
        int32_t comando13Estilo = 0;
        int32_t tipoEstado8Pendiente = 0;
        uint8_t soloEncararPendiente = 0;
        uint8_t comando13Valor = 0;
        PosicionNombrada* puntoManejoComando13 = nullptr;
        uint8_t comando14Byte = 0;
        int32_t comando14Zona = 0;
        int32_t comando14Palabras[2] = {};
        int32_t tipoEstado5Pendiente = 0;
        PosicionObjetivo posCaida;
        uint8_t act25Byte = 0;
        uint8_t act1Byte = 0;
        int32_t act1Palabras67[2] = {};
        uint8_t act16Byte3 = 0;
        int32_t act17Palabra = 0;
        PosicionObjetivo act17;
        Bicho* act19Pareja = nullptr;
        RefBichoPos act19;
        PosicionObjetivo act19Pos;
        int32_t act19Palabra = 0;
        uint8_t act21Byte1 = 0;
        uint8_t act1920Byte = 0;
        RefBichoPos act20;
        PosicionObjetivo act20Pos;
        uint8_t act21Byte2 = 0;
        RefBichoPos act21;
        PosicionObjetivo act21Pos;
        PosicionObjetivo posRecordada;
        int32_t vecesRecordada = 0;
        uint8_t sinGritoHerido = 0;
        Bicho* comando18Vehiculo = nullptr;
        PosicionObjetivo comando18Asiento;
        uint8_t comando18DatosAsiento[8] = {};
        Bicho* comando19Vehiculo = nullptr;
        uint8_t habito[48] = {};
        uint8_t habitoEstado[16] = {};
        char nombreAnimSecuencia[32] = {};
        uint8_t flasheoActivo = 0;
        int32_t trampa[5] = {};  // time in the trap, phase, flags, lists, ticks
        Bicho* bichoTrampa = nullptr;
        uint8_t reservado12[12] = {};
        Bicho* act35 = nullptr;
        PosicionObjetivo telefonoPos;
        int32_t telefonoPalabra = 0;
        ReferenciaObjetivo act36;
        uint8_t act36Datos[8] = {};
        uint8_t act37Datos[12] = {};
        ReferenciaObjetivo act37;
        RegistroObjetivoPos act37Pos;
        PosicionObjetivo act38;
        int32_t act38Palabra = 0;
        PosicionObjetivo act39;
        int32_t act39Palabra = 0;
        int32_t act40Palabra = 0;
        ReferenciaObjetivo act40;
        int32_t ticksEstado17 = 0;
        int32_t ticksEstado18 = 0;
        PosicionObjetivo reaccionEstimuloPos;
        uint8_t reaccionEstimuloByte2 = 0;
        Bicho* act41 = nullptr;
        // The stimulus kind a deferred activity that cannot act ignores once it is replayed.
        int32_t tipoEstimuloPendiente = 0;
        // Set once the soldier has investigated enough decoys: he ignores them from then on.
        uint8_t ignoraSenuelos = 0;
    } args;
    // The stimulus kind the reaction is answering while it starts something (0 otherwise): an
    // activity that cannot act ignores it for a while.
    int32_t tipoEnReaccion = 0;
    // Whether the habit-animation record is there (set by the command that plays one).
    uint8_t conHabito = 0;
    // Set when an order restarted the script's program; cleared whenever a new command starts.
    uint8_t marcaScriptReiniciado = 0;
    // The uniform class of the soldier's uniform item (3: the class the status word marks).
    int32_t claseUniforme = 0;
    // The syringe doses received while out of action: the third one kills.
    int32_t dosisVeneno = 0;
    // The script report handed out with event 93.
    EstadoMiembroScript cursorScript;
    // The sniper's aim marker while he aims (not saved: it is made again on the next aiming
    // tick), the scenario it lives in, the reference point its sway is measured from, and where
    // it was put last.
    GEObjetoGrafico* marcaPunteria = nullptr;
    int32_t escenarioMarcaPunteria = -1;
    Vector3D referenciaPunteria;
    Vector3D posMarcaPunteria;
    // The nationality the uniform gives, set at binding.
    uint8_t aleman = 1;
    uint8_t japones = 0;

private:
    void Reinicia();
    // Pieces of activities 1, 12 and 25.
    bool PreparaPunteria();
    void DecideDisparo();
    // Walks to the position; false when the walk failed at once.
    bool IrA(const PosicionObjetivo& pos, float velocidad, bool corre, int32_t postura, bool exacto, bool variante);
    void EsperaEnSitio();
    void Dispara();
    void DisparaAlObjetivo(const ReferenciaObjetivo& objetivo);
    void Avisa();
    void VaAPaso(Bicho* paso);
    void MiraAlrededor();
    bool LeeEstimuloAtacar(bool& reacciona);
    bool EsperaArmaOPostura();
    void AvisaFocoAsociado(const ReferenciaObjetivo& objetivo);
    bool IsEnEscenarioDeVentana(const PosicionObjetivo& pos) const;
    int32_t EscenarioPropioOVentana() const;
    void SalDeVentanaParaDisparar(uint8_t& flagsActividad, uint8_t bitEnfundando);
    void DecideDesdeSitio();
    void EntraPerdidoDesdeSitio();
    void EntraDispararDesdeSitio();
    void DecideApuntar();
    void EntraApuntar();
    void EntraPerdidoApuntando();
    void QuitaMarcaPunteria();
    void PonEstadoApostar(int32_t estado);
    bool LeeEstimuloGolpear();
    bool AplicaTransiciones(uint32_t objetivoFlags, const TransicionGolpe* tabla, int32_t cuenta);
    // Pieces of activities 4, 9, 10, 11, 16, 18, 31 and 35.
    int32_t AnimacionLanzarGranada() const;
    void VozGranada(const char* aleman, const char* japones);
    int32_t EmpiezaLanzamiento();
    void GastaGranada(bool quitaGranadero);
    bool CorreAPuntoDeLanzamiento(int32_t fase, const PosicionObjetivo& punto);
    void DejaEstadoGranadaVentana(int32_t estado);
    void DejaEstadoGranada(int32_t estado);
    void DejaEstadoLanzarGranada(int32_t estado);
    void IniciaGranadaEnPunto(const PosicionObjetivo& punto, int32_t primerEstado);
    void CambiaEstadoGolpe(int32_t estado);
    void CambiaEstadoSenuelo(int32_t estado);
    void DejaEstadoSenuelo(int32_t estado);
    PosicionObjetivo PosicionSenuelo() const;
    bool AnadePuntoRegistro(const PosicionObjetivo& punto);
    void MiraAlAtado(Bicho* personaje);
    void AcercaALiberar();
    void EmpiezaLiberar();
    void TerminaFaseTelefono();
    // Pieces of activities 13 and 14.
    struct PiezasIntruso;
    // Pieces of activities 5, 6 and 41.
    void AndaA(const PosicionObjetivo& punto);
    PosicionObjetivo PuntoJuntoACuerpo(const PosicionObjetivo& cuerpo, float distancia) const;
    bool AplazaCadaver(int32_t numero, int32_t flagsFin);
    uint8_t& Act6Byte(int32_t i);
    void EntraFaseVigila6(bool gritar);
    void EntraFaseMira6();
    void EntraFaseRecuerdo();
    void EntraFaseGrita6();
    void EntraFaseVigila41();
    int32_t PosturaDueno() const;
    // The nationality from the uniform table; whether the set is an SS one.
    bool FijaNacionalidad();
    void LiberaPartes();
    void LeeParametrosGlobales();
    void PrimerTick();
    // The first tick's start of a soldier of no role: the invasion route, vanished, or the post.
    void EmpiezaSinRol();
    void PasoEstado();
    void PreTick();
    void GestoOcioso();
    void MueveLinterna();
    void QuitaLinterna();
    void Desvanece();
    void PonFantasma();
    void EnlazaPartes();
    bool IsActividadOcupada() const;
    int32_t Aleatorio();
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaPartes(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaPares(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaPuntos(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaRecordados(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaEventosRuta(int32_t direccion, FlujoGrabaCarga* flujo);
    // Whether the loaded grenade, lure and search fields hold values a soldier can have.
    bool IsCargaGranadasValida() const;
    void FallaCarga();
    void FinAtaque();
    // Carries out the current command: true when it is done at once (the script continues).
    bool EjecutaComando();
    void CopiaFlagsScript();
    void PasoTortura();
    // Pieces of the invasion route, and the words it keeps in the argument records.
    void EntraTipoInvasion(int32_t tipo);
    void EntraFaseInvasion(int32_t fase);
    // True when the walk failed at once.
    bool AndaInvasor(const PosicionObjetivo& destino);
    void PausaInvasion();
    void AndaAOrdenInvasion();
    void EmpiezaCorteInvasion();
    uint8_t& SaltarOrden();
    uint8_t& YendoAAlambrada();
    int32_t& TicksPausa();
    int32_t& TicksCorte();
    // The walking style a logical posture asks for (5 crouched or lying, else 0).
    static int32_t EstiloDePostura(int32_t postura);

    std::unique_ptr<ConoVision> conoVision;
    std::unique_ptr<Disparador> disparador;
    std::unique_ptr<GestorMuerte> gestorMuerte;
    std::unique_ptr<GestorMovimiento> gestorMovimiento;
    std::unique_ptr<ReproductorAnimacion> reproductor;
    std::unique_ptr<Sentidos> sentidos;
    std::unique_ptr<EjecutorScript> ejecutorScript;
    GeneradorAleatorio generador;
};

// A new, unconfigured soldier behaviour; null when memory runs out.
Compor* CreaComporAlemanScript();
