// The behaviour of every character the player controls: the squad's soldiers and the companions
// who join them. It owns the character's user actions and its private parts (movement manager,
// health manager, animation player; weapon handler and script executor once they exist), turns
// each order into the running user action, rebuilds the character's status record every tick and
// lends it to the bicho, reacts to the bicho's events, and saves and loads all of it.
//
// Life: created by the behaviour registry ("ComporUsuario") -> `Configura` builds the parts and
// the actions from the character's data -> `SetBicho` binds them -> `AlEntrarEnMundo` -> a tick
// (`Actualiza`) and events (`ProcesaMensaje`) -> `QuitaDueno` -> `Libera` and the destructor.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Ordenes/Orden.h"
#include "base/CLista.h"
#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class AccionUsuario;
class Bicho;
class EjecutorMiembroUsuario;
struct EstadoMiembroScript;
class FlujoGrabaCarga;
class GestorMovimiento;
class GestorMuerte;
class ManejadorArma;
class NodoDatos;
class ObjetoMundo;
class ReproductorAnimacion;
struct AngulosVista;
struct ImpactoBicho;
struct DatosTraje;

// ---- Where the bicho keeps the words the player behaviour writes --------------------------------
// control flags: 0x1 selectable, 0x10, 0x80 bound to a player behaviour, 0x800 interactable
constexpr PalabraEstadoBicho PALABRA_CONTROL = PALABRA_COMPOR_1;
// capture flags: 0x4 tortured captive, 0x20 tied captive
constexpr PalabraEstadoBicho PALABRA_CAPTURA = PALABRA_COMPOR_2;
// ownership flags: 0x200000 the character has an owner
constexpr PalabraEstadoBicho PALABRA_PROPIEDAD = PALABRA_INTERFAZ;
// marking flags: 0x2 enemies recognise it, 0x20 held, 0x100 the spy, 0x400000 the dog. They are the
// creature-state words, the category set that the visions match against what they look for, so an
// enemy's vision finds a character by them; the character's dummy keeps the same bits in its own
// category words.
constexpr PalabraEstadoBicho PALABRA_MARCADO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_MARCADO_2 = PALABRA_CRIATURA_2;
// the state flags are the entity word (`PALABRA_ENTIDAD`)

constexpr uint32_t CONTROL_SELECCIONABLE = 0x1;
constexpr uint32_t CONTROL_SELECCIONABLE_2 = 0x10;
constexpr uint32_t CONTROL_ENGANCHADO = 0x80;
constexpr uint32_t CONTROL_INTERACTUABLE = 0x800;
constexpr uint32_t CAPTURA_TORTURADO = 0x4;
constexpr uint32_t CAPTURA_ATADO = 0x20;
constexpr uint32_t PROPIEDAD_CON_DUENO = 0x200000;
constexpr uint32_t MARCADO_RECONOCIBLE = 0x2;
constexpr uint32_t MARCADO_DETENIDO = 0x20;
constexpr uint32_t MARCADO_ESPIA = 0x100;
constexpr uint32_t MARCADO_PERRO = 0x400000;
constexpr uint32_t MARCADO2_PILOTO = 0x1000;
constexpr uint32_t ESTADO_MUERTO_O_ABATIDO = 0x21;
constexpr uint32_t ESTADO_ABATIDO = 0x1;
constexpr uint32_t ESTADO_IDENTIDAD_MARCADA = 0x40;
constexpr uint32_t ESTADO_AGACHADO = 0x80;
constexpr uint32_t ESTADO_RATERO = 0x400;
constexpr uint32_t ESTADO_CAPTURADO = 0x2000;
constexpr uint32_t ESTADO_SOBRECARGADO = 0x100000;
constexpr uint32_t ESTADO_NO_SELECCIONADO = 0x800000;
constexpr uint32_t ESTADO_EXAMINADO = 0x2000000;
constexpr uint32_t ESTADO_PERRO = 0x80000000u;

// ---- The behaviour flags ----
constexpr uint32_t FL_ENCARCELADO = 0x2;
constexpr uint32_t FL_DISFRAZADO = 0x4;  // in uniform
constexpr uint32_t FL_APUNTANDO_POR_VENTANA = 0x10;
constexpr uint32_t FL_DE_BUZO = 0x20;  // diving suit
constexpr uint32_t FL_VESTIDOMIRELDA = 0x40;  // the dress
constexpr uint32_t FL_ARMA_OCULTA = 0x80;  // the suit hides the weapon
constexpr uint32_t FL_TRAJE_FRIO = 0x100;
// A cold suit sets the diving-suit and dress bits along with its own.
constexpr uint32_t FL_TRAJE_FRIO_COMPLETO = FL_TRAJE_FRIO | FL_DE_BUZO | FL_VESTIDOMIRELDA;
// The entity state of a character in a disguise enemies take for one of theirs.
constexpr uint32_t ESTADO_DISFRAZADO = 0x400000;
// A lost disguise blinks six times, four ticks each.
constexpr int32_t PARPADEOS_TRAJE = 6;
constexpr int32_t TICKS_PARPADEO_TRAJE = 4;

// The behaviour's modes.
enum ModoComporUsuario : int32_t {
    MODO_INICIO = 0,
    MODO_A_BORDO = 1,  // aboard a vehicle at the start
    MODO_NORMAL = 2,
    MODO_DISTRAYENDO = 3,
    MODO_INTERROGANDO = 4,
    MODO_SCRIPT = 5,
};

// The impact states.
enum EstadoImpacto : int32_t { IMPACTO_NINGUNO = 0, IMPACTO_GOLPEADO = 1, IMPACTO_TERMINADO = 2 };

// The longest class name under "ACCIONES", and the longest "DUENO" and "ESCONDITEINICIAL".
constexpr int32_t MAX_NOMBRE_CLASE_ACCION = 40;
constexpr int32_t TAM_NOMBRE_INICIO = 32;  // with the terminator
// The reach value without handling data.
constexpr float ALCANCE_POR_DEFECTO = 30.0f;
// The id of the posting action the world passes look up.
constexpr int32_t ID_ACCION_APOSTARSE = 83;
// The size of the parachute graphic's saved record.
constexpr int32_t TAM_REGISTRO_PARACAIDAS = 36;

// What the behaviour needs until its first tick: the owner and hiding place named by the data,
// and the hiding place found.
struct RegistroInicio {
    char dueno[TAM_NOMBRE_INICIO] = {};
    char esconditeInicial[TAM_NOMBRE_INICIO] = {};
    Bicho* escondite = nullptr;
};

class ComporUsuario : public Compor {
public:
    // ==== ComporUsuario.cpp: configuration, binding, save ====================================
    ComporUsuario();
    ~ComporUsuario() override;

    // The behaviour's slots: configuration, binding and the world passes.
    uint8_t Libera() override;
    int32_t Inicializa(const NodoDatos* nodo) override { return Configura(nodo); }
    int32_t SetDueno(Bicho* nuevoDueno) override { return SetBicho(nuevoDueno); }
    void QuitaDueno() override;
    void PublicaTipo() override { AlGrabarMundo(); }
    void PostActualiza() override { AlEntrarEnMundo(); }
    void AlCambiarPosicion() override;
    void AlAnadirObjeto(int32_t pesoGramos) override;
    void AlQuitarObjeto(int32_t pesoGramos) override;
    // Saves (1) or loads (0) the whole behaviour; 0, or 1 on failure (a load that fails leaves
    // the behaviour released).
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Builds the parts and the actions from the behaviour's node; 0, or non-zero with everything
    // released on any failure (an unknown action class, a refused action, a name too long).
    int32_t Configura(const NodoDatos* nodo);
    // Binds the behaviour to its bicho and publishes the status record; 0, or 1 on failure.
    int32_t SetBicho(Bicho* bicho);
    void AlGrabarMundo();
    void AlEntrarEnMundo();
    // Deletes the actions and the parts, the start record and the parachute graphic.
    void LiberaPartes();
    void EnganchaManejadorArma();
    // Remembers a carried item: a numbered item (kind 7) in the list, a watched door (kind 5)
    // when none is set.
    void AnadeObjetoVigilado(Bicho* objeto);
    // The posting action, looked up again by id.
    void BuscaAccionApostarse();
    // Takes the weapon handler (configured, or released on failure: 1); when the behaviour is
    // bound, the handler is bound too and the starting weapon chosen.
    int32_t PonManejadorArma(std::unique_ptr<ManejadorArma> manejador, const NodoDatos* nodo);

    // ==== ComporUsuarioOrdenes.cpp: orders and the running action ============================
    // Dispatches an order by type; the result is not relied on.
    uint8_t DespachaOrden(Orden* orden);
    // Maps the order to its action and replaces the current one; whether an action took it.
    bool ProcesaOrden(Orden* orden);
    void ComienzaAccion(AccionUsuario* accion, Orden* orden);
    void ComienzaAccionPorMensaje(AccionUsuario* accion, int32_t codigo, void* datos);
    void SiguienteAccion();
    AccionUsuario* BuscaAccion(int32_t id);
    // A character that dies sets down the dog it carries.
    void SueltaPerroLlevado();
    AccionUsuario* BuscaAccionDeOrden(const Orden* orden);
    void SetFlasheo(bool activo);
    void Teletransporta(Orden* orden);
    // The orders the behaviour carries out itself (items, healing, eating).
    void Cura(Bicho* bicho, bool fuerte);
    void Come(Bicho* comida);
    void PasaObjeto(Bicho* objeto, Bicho* receptor, Bicho* dador, int32_t columna, int32_t fila, uint8_t dato);
    void SueltaObjeto(Bicho* objeto);
    // The new item (taken into the backpack of the source's carrier), or null when none was made.
    Bicho* DuplicaObjeto(CeldaMochila* celda);
    Bicho* CreaCargador(CeldaMochila* celda);
    void AvisaObjetoUsado(Bicho* objeto);
    // ==== ComporUsuarioInventario.cpp: the orders above, by type ====
    void DespachaOrdenPropia(Orden* orden);
    void DisparoRaw(Orden* orden);
    void ColocaObjeto(Bicho* objeto, int32_t columna, int32_t fila);
    void CuraConObjeto(Bicho* objeto);
    void DejaDeExaminar(Orden* orden);
    void AbreInventario(Orden* orden);

    // ==== ComporUsuarioMovimiento.cpp: movement requests ======================================
    // The values the character's state dictates.
    float GetVelocidad(bool correr);
    int32_t GetClaseMovilidad();
    uint32_t GetOpcionesCamino(bool correr);
    void AjustaModoCamino(const PosMundo& destino, bool correr, int32_t& clase, uint32_t& opciones);
    int32_t GetEstadoLogicoMarcha();
    // The go-to requests: 0 when started (or done at once), 1 when refused at once.
    int32_t IrAPosicion(const PosMundo& pos, bool correr, int32_t estadoLogico);
    int32_t IrAPunto(PosMundo pos, bool correr, int32_t estadoLogico);
    int32_t IrAPuntoYEncarar(const PosMundo& pos, uint32_t angulo, bool correr, int32_t estadoLogico);
    int32_t IrAPuntoYEncararPorValor(PosMundo pos, uint32_t angulo, bool correr, int32_t estadoLogico);
    int32_t IrAPuntoSimple(PosMundo pos, float velocidad);
    int32_t SigueListaPuntos(Bicho* objetivo, bool correr, int32_t estadoLogico, int32_t tipoAproximacion);
    int32_t IrAPuntoManejo(Bicho* objeto, bool correr, int32_t opcion);
    int32_t SigueBicho(Bicho* objetivo);
    int32_t IrPorPuntos(const PosMundo* puntos, int32_t cuenta, bool correr, int32_t* indice, int32_t estadoLogico);
    int32_t IrAPosicionConOpciones(const PosMundo* posiciones, int32_t cuenta, bool correr, int32_t* indice,
                                   int32_t estadoLogico);
    bool IrABicho(Bicho* objetivo, bool correr, int32_t opcion);
    uint32_t EncararPunto(const Vector3D& punto);
    uint32_t EncararAngulo(uint32_t angulo);
    float CalculaDistanciaCamino(Bicho* objetivo);
    float CalculaDistanciaCamino(const PosMundo& destino);
    // The running command: 1 in progress, 2 completed, 3 idle, 4 failed, 5 suspended.
    int32_t GetEstadoMovimiento();
    void DetieneMovimiento();
    void PausaMovimiento();
    void ReanudaMovimiento();
    void ReejecutaPasoMovimiento(int32_t tipo);
    bool IsAndando();

    // ==== ComporUsuarioTick.cpp: the tick, the modes and the status record =====================
    void Actualiza() override;
    void PasoSalud();
    void ActualizaCara();
    void PasoModo();
    void PrimerTick();
    // Rebuilds the status record (modes 1 to 5).
    void ActualizaParametros();
    void PasoAire();
    void PasoAgarre();
    void PasoFrio();
    void PasoPostura();
    // The current action's step and the next-action rule (mode 4 starts a pending order
    // without ending the current action).
    void PasoAccionActual(bool modoInterrogatorio);
    void PasoReproductor(bool soloFinal);
    void PasoInquieto();
    void PasoHundimiento();
    void PasoReconocimiento();
    void PasoZonaTraje();
    void PasoVista();
    void RenumeraObjetos();
    void RenumeraObjetosVigilados(Bicho* objeto);
    void SetModo(int32_t nuevoModo);

    // ==== ComporUsuarioScript.cpp: the member script runner ====================================
    // One step of the runner: whether it still runs (false without a runner).
    bool PasoEjecutor();
    // Leaving script control (`reinicia`: the running activity ends and the report says the
    // character is available), or entering it (the report says it is not).
    void ArrancaEjecutor(bool reinicia);
    void ParaEjecutor();
    // Event 94: the launch in the data goes to the runner.
    void LanzaScriptMiembro(void* datos);
    // Event 93: the runner's report; null without a runner.
    EstadoMiembroScript* GetEstadoEjecutor();
    void SetEnemigoDistraido(Bicho* enemigo);
    void SetEnemigoInterrogado(Bicho* enemigo);
    // `angulos`: the camera the view looks with; null leaves it to the queue.
    void PideVistaPosicion(const PosMundo& pos, int32_t tipo, bool larga, const AngulosVista* angulos = nullptr);
    void QuitaVista();
    void PasoPerro();

    // ==== ComporUsuarioTrajes.cpp: suits, disguise, wear and blinking ==========================
    // Puts the suit on, or takes the worn one off (null).
    void PonTraje(Bicho* traje);
    void VisteTraje(Bicho* traje);
    // The worn suit taken off and handed back; null when none is worn (a cold suit stays on).
    Bicho* QuitaTraje();
    // After event 88 or 89, or a disguise given away: the suit comes off and the character blinks.
    void QuitaTrajeYParpadea();
    void EmpiezaParpadeo();
    // Each tick in modes 2 to 4.
    void CompruebaDisfraz();
    void DesgastaUniforme();
    void Parpadea();
    // Mirelda puts on the dress she carries.
    void VisteVestido();
    // Order 62: the stack's keys turn until another key shows; false when nothing changed.
    static bool RotaUniforme(Bicho* uniforme);
    // The shown key's look (its two bytes and its look word) taken from a uniform made by its macro.
    static void RenuevaAspectoUniforme(DatosTraje* datos);

    // ==== ComporUsuarioServicios.cpp: animation, line and reach services =====================
    int32_t PonAnimacion(int32_t animacion);
    void ParaAnimacion();
    // The animation handed to the character's model at once, so that a pose cut short still completes.
    void AplicaAnimacion(int32_t animacion);
    int32_t GetEstadoAnimacion();
    int32_t GetNumFramesAnimacion(int32_t animacion);
    bool TieneMarcasAnimacion(int32_t animacion);
    bool IsEnMarca(int32_t animacion, const char* marca);
    bool TieneMarca(int32_t animacion, const char* marca);
    bool IsEnFrame(int32_t animacion, int32_t frame);
    void GetAnclaje(int32_t* valor, int32_t anclaje);
    void ActivaAnclaje(int32_t animacion);
    void NotificaBichoAnimacion(Bicho* otro);
    void DesenganchaAnimacion();
    void PonAnimacionAvance(int32_t animacion);
    void QuitaAnimacionAvance();
    bool LineaBloqueadaEntreBichos(Bicho* otro);
    bool LineaBloqueadaHastaPunto(const PosMundo& pos);
    bool BichoAlAlcance(Bicho* otro, float distanciaCuadrado);
    bool PosAlAlcance(const PosMundo& pos, float distanciaCuadrado);
    void Nada() {}
    void SetEnAccion(bool activo);
    void CambiaEstadoLogico(int32_t estadoLogico, Bicho* objetivo);
    // The character's parachute made (false when it cannot be), and put away again with the
    // character selectable as before.
    bool AbreParacaidas();
    void CierraParacaidas();
    bool IsParacaidasAbierto() const { return paracaidasActivo != 0; }

    // ==== ComporUsuarioEventos.cpp: events and impacts =========================================
    void RecibeEvento(int32_t codigo, void* parametro) override { ProcesaMensaje(codigo, parametro); }
    void ProcesaMensaje(int32_t codigo, void* datos);
    // Event 5 reaching the behaviour.
    void ProcesaImpacto(ImpactoBicho* impacto);
    // The impact a user action hands on (after it ended itself on a killing one).
    void RecibeImpacto(const ImpactoBicho& impacto);
    // Control flags 0x1 and 0x10 set, and the ownership flag when the character has an owner.
    void HazControlable();
    // Sets or clears marking bits on the bicho and on its dummy, which enemies' visions also match.
    void PonMarcado(uint32_t bits, bool poner);
    // The enemy-recognition flag of the bicho and its dummy.
    void PonReconocible(bool reconocible) { PonMarcado(MARCADO_RECONOCIBLE, reconocible); }

    // ==== Reading the behaviour (inline) ======================================================
    CLista<AccionUsuario*>& GetAcciones() { return acciones; }
    AccionUsuario* GetAccionActual() const { return accionActual; }
    AccionUsuario* GetAccionApostarse() const { return accionApostarse; }
    GestorMovimiento* GetGestorMovimiento() const { return gestorMovimiento.get(); }
    GestorMuerte* GetGestorMuerte() const { return gestorMuerte.get(); }
    ReproductorAnimacion* GetReproductor() const { return reproductor.get(); }
    ManejadorArma* GetManejadorArma() const { return manejadorArma.get(); }
    EjecutorMiembroUsuario* GetEjecutorMiembro() const { return ejecutorMiembro.get(); }
    ParametrosPersonaje& GetParametros() { return parametros; }
    const Orden& GetOrdenPendiente() const { return ordenPendiente; }
    RegistroInicio* GetRegistroInicio() const { return registroInicio.get(); }
    uint32_t GetFlags() const { return flags; }
    int32_t GetEstadoImpacto() const { return estadoImpacto; }
    int32_t GetModo() const { return modo; }
    float GetAlcance() const { return alcance; }
    int32_t GetCargaGramos() const { return cargaGramos; }
    Bicho* GetDuenoPersonaje() const { return duenoPersonaje; }
    bool IsSaltaVallas() const { return saltaVallas != 0; }
    bool IsSaltaAcantilados() const { return saltaAcantilados != 0; }

    // ---- Fields, in their order ----
    uint32_t flags = 0;  // FL_...
    int32_t estadoImpacto = IMPACTO_NINGUNO;
    std::unique_ptr<RegistroInicio> registroInicio;
    CLista<AccionUsuario*> acciones;
    AccionUsuario* accionActual = nullptr;
    AccionUsuario* accionApostarse = nullptr;
    std::unique_ptr<GestorMovimiento> gestorMovimiento;
    std::unique_ptr<GestorMuerte> gestorMuerte;
    std::unique_ptr<ReproductorAnimacion> reproductor;
    // Made by the weapons part through `ServiciosPersonajes::CreaManejadorArma`; null without one.
    std::unique_ptr<ManejadorArma> manejadorArma;
    GeneradorAleatorio aleatorio;
    Orden ordenPendiente;  // type V_NULO: none
    float alcance = ALCANCE_POR_DEFECTO;
    ParametrosPersonaje parametros;
    Bicho* puertaVigilada = nullptr;
    Bicho* trajePuesto = nullptr;
    CLista<Bicho*> objetosNumerados;
    int32_t retardoInquieto = 0;
    int32_t contadorInquieto = 0;
    uint8_t animacionEnCurso = 0;
    uint32_t eventoAlInteractuar = 0;  // four-character identifiers; 0 none
    uint32_t eventoManejable = 0;
    uint32_t eventoRata = 0;
    int32_t ticksParpadeo = 0;
    int32_t parpadeosRestantes = 0;
    uint8_t parpadeando = 0;
    int32_t graficoTraje = 0;
    uint8_t saltaVallas = 0;
    uint8_t saltaAcantilados = 0;
    uint8_t cambiandoPostura = 0;
    uint8_t flasheando = 0;
    uint8_t empiezaTorturado = 0;
    uint8_t empiezaAtado = 0;
    uint8_t empiezaNoSeleccionado = 0;
    uint8_t empiezaInteractuable = 0;
    uint8_t rata = 0;
    float aire = 0.0f;
    float agarre = 0.0f;
    float agarreMaximo = 0.0f;
    float frio = 0.0f;
    float frioMaximo = 0.0f;
    Bicho* enemigoDistraido = nullptr;
    Bicho* enemigoInterrogado = nullptr;
    int32_t modo = MODO_INICIO;
    // Not built yet: always null, saved absent.
    std::unique_ptr<EjecutorMiembroUsuario> ejecutorMiembro;
    int32_t cargaGramos = 0;
    int32_t filaZona = -1;
    uint8_t vistaActiva = 0;
    int32_t ticksVista = 0;
    int32_t idVista = 0;
    uint8_t vestidoAlInicio = 0;
    Bicho* duenoPersonaje = nullptr;  // the owner named by "DUENO" or set by events
    // Not built yet (the parachute action makes it): always null, saved absent.
    ObjetoMundo* graficoParacaidas = nullptr;
    uint8_t paracaidasActivo = 0;
    int32_t graficoNormal = 0;
    uint8_t golpeadoEsteTick = 0;
    int32_t ultimaAccion = 0;
    int32_t cuentaDano = 0;  // 5..0, shared by air and cold
    int32_t contadorAgotamiento = 0;
    // Set by the weapon handler when a holster starts, cleared when a draw starts.
    uint8_t armaEnfundada = 0;

private:
    int32_t LeeAcciones(const NodoDatos* nodo, const char* clave);
    int32_t LeeInicio(const NodoDatos* nodo);
    int32_t SerializaPartes(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaAcciones(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaResto(int32_t direccion, FlujoGrabaCarga* flujo);
    void FallaCarga();
};

// The manual page key of a character: by its behaviour kind, the suits by their type; null when
// it has none.
const char* GetClaveManualBicho(const Bicho* bicho);
// The help topic of an interface element by its id; null for an id without one.
const char* GetTemaAyudaElemento(int32_t elemento);
