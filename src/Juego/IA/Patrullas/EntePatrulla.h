// The patrol: a named entity of the world that commands a squad of enemy soldiers, a sergeant
// followed by soldiers in columns. It makes its own soldiers from the mission's "PATRULLE" macro,
// keeps what they perceive in a stimulus queue ordered by urgency, and once per tick runs a state
// machine of 88 states that steers the squad with soldier orders. Every soldier of the squad is a
// bicho whose behaviour is a `ComporPatrullero` (behaviour kind 8); other members (an escorted
// prisoner, say) receive the orders as events.
//
// Member 0 is the sergeant; the soldier of row r and column c (both from 0) is member
// 1 + r * columns + c. The member arrays grow when a member is added past their capacity.
//
// What each state does on entry and in its tick is in EntePatrullaEstados.cpp; the squad geometry
// and the sharing of targets in EntePatrullaFormacion.cpp, the routes in EntePatrullaRutas*.cpp,
// the reactions in EntePatrullaReacciones*.cpp, the membership in EntePatrullaMiembros.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "Juego/IA/Patrullas/OrdenSoldado.h"
#include "Juego/Motores/BancoRutas.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/GeneradorAleatorio.h"

class Bicho;
class ComporPatrullero;
class EjecutorScript;
class EtapaRuta;
class ListaVistos;
class PosicionNombrada;
class RecorridoMapa;
class Ruido;
struct EstadoMiembroScript;
struct PeticionLanzamiento;

// The behaviour kind code of a patrol soldier.
constexpr int32_t TIPO_COMPOR_PATRULLERO = 8;

constexpr int32_t NUM_ESTADOS_PATRULLA = 88;

// The start kinds ("EMPIEZA").
enum ArranquePatrulla : int32_t {
    ARRANQUE_EN_CASA = 1,
    ARRANQUE_FANTASMA = 2,
    ARRANQUE_FALLIDO = 3,
    ARRANQUE_PATRULLANDO = 8,
};

// The states named by the code of the patrol itself (the table has all 88).
enum EstadoPatrulla : int32_t {
    PATRULLA_INICIO = 0,
    PATRULLA_EN_CASA = 1,
    PATRULLA_FANTASMA = 2,
    PATRULLA_INACTIVA = 3,
    PATRULLA_PERSECUCION_ARRESTO = 4,
    PATRULLA_PERSECUCION = 5,
    PATRULLA_RODEANDO = 6,
    PATRULLA_SOSPECHA = 7,
    PATRULLA_PATRULLANDO = 8,
    PATRULLA_RETIRADA = 9,
    PATRULLA_SIGUIENDO = 10,
};

// The low four bits of the mode word; bit 31 marks a route that ended in a total stop.
enum ModoPatrulla : uint32_t {
    MODO_NINGUNO = 0,
    MODO_RUTA = 1,
    MODO_MAPA_INVASION = 2,
    MODO_SCRIPT = 3,
};
constexpr uint32_t MODO_PARADA_TOTAL = 0x80000000u;

// The soldier's order status bits the patrol reads.
constexpr uint32_t ORDEN_TERMINADA = 0x2;
constexpr uint32_t ORDEN_FALLIDA = 0x4;

// A member that is not a patrol soldier is asked with this event whether its order is over: the
// parameter is a byte it sets.
constexpr int32_t EVENTO_CONSULTA_TERMINADO = 56;
// The followed character is told the patrol stops following it.
constexpr int32_t EVENTO_DEJA_DE_SEGUIR = 87;

// The name texts the patrol keeps: 31 characters and the terminator.
constexpr int32_t TAM_NOMBRE_PATRULLA = 32;

// The per-state values the soldiers read each tick.
struct ModoMarcha {
    uint32_t mascaraAccion = 0;
    uint32_t flagsPoner = 0;
    uint32_t flagsQuitar = 0;
};

class EntePatrulla : public Ente {
public:
    // How a member watches out: not at all, over every character it sees (its look-out bit), or
    // over the seen entries whose marker byte is set (a member whose uniform word is 3).
    enum ModoVigia : int32_t {
        VIGIA_NO = 0,
        VIGIA_TODOS = 1,
        VIGIA_MARCADOS = 2,
    };

    EntePatrulla();
    ~EntePatrulla() override;

    // ---- The entity ----
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Lee(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    void Actualiza() override;
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo) override;

    void Reinicia();
    void LiberaPartes();
    int32_t CreaTablas(int32_t filas, int32_t columnasNuevas);
    Bicho* CreaSoldado(const char* nombreSoldado, int32_t escenario, const Vector3D& posicion, float angulo,
                       const char* animacion);
    int32_t CreaSoldados(int32_t filas, int32_t columnasSquad, const char* token, int32_t escenario, float angulo,
                         const char* animacion);
    void Arranca();
    void SetModo(uint32_t palabra);
    void SetAlerta(bool alertaNueva);

    // ---- States (EntePatrullaEstados.cpp) ----
    void CambiaEstado(int32_t nuevo);
    void AplicaModosVision();
    void ProcesaEstado();
    bool ProcesaEstimulos();
    bool IsEstadoAlerta() const;
    bool IsEstadoError() const { return estado == PATRULLA_INACTIVA; }
    ModoMarcha GetModoMarchaEstado() const;
    // The state's tick action.
    void EjecutaEstado();
    // Leaving a state, the alarm's preparation (a running script starts again afterwards), the
    // regroup (threshold 0, current stimulus cleared, squad intact), weapons away for everyone.
    void TerminaEstado();
    void PreparaAlarma();
    void OrdenReagrupar();
    void OrdenaEnfundar();
    // Whether the known targets cannot be arrested.
    bool IsCapturaImposible() const;
    // A route event taken from the queue: the route bound to it, when the patrol knows the event.
    void ProcesaEventoRuta(uint32_t codigo);

    // ---- Route and script stepping (EntePatrullaRutas*.cpp) ----
    // Advances the route cursor: true when a step is ready as the current step.
    bool SiguientePaso();
    // The current step of the own route into orders and a state (a step is fetched first when
    // there is none); `PasoRutaScript` does the same for a route given by a script.
    void EjecutaPaso();
    void PasoTerminado();
    void DecideSinPaso();
    void PasoRutaScript();
    // The current member instruction of the script into orders and a state.
    void PasoScript();
    // One edge of the invasion-map walk.
    void PasoRecorridoMapa();
    void OrdenaIrACarcel();
    void OrdenaIrAPuntoRecorrido();
    void OrdenaCruzarPasoRecorrido();
    // The tick of the route, script, jail, map-walk, stop-point and search states; false for any
    // other state.
    bool EjecutaEstadoRuta();
    bool EjecutaEstadoScript();
    // A script launched on the patrol (a group's event), taken up by the script stimulus.
    void LanzaScriptPatrulla(PeticionLanzamiento* peticion);
    bool ProcesaEstimuloScript();
    // The member that carries out the sergeant's orders: member 0, or the first patrol soldier
    // when member 0 is a prisoner; -1 when no member is a patrol soldier.
    int32_t GetIndiceSargentoOrdenes() const;
    void EnviaOrdenSargento(const OrdenSoldado& orden);
    bool IsSargentoTerminado();

    // ---- Membership, pairing (EntePatrullaMiembros.cpp) ----
    void QuitaSoldado(Bicho* bicho);
    void ApartaSoldado(Bicho* bicho);
    void SueltaPrisionero(Bicho* bicho);
    void ReadmiteSoldado(Bicho* bicho);
    void ReadmiteSoldadoAlarma(Bicho* bicho);
    void AvisaImpacto(const ReferenciaObjetivo* objetivo);
    void SetPareja(Bicho* bicho, Bicho* objetivo);
    void QuitaPareja();

    // ---- Reactions (EntePatrullaReacciones*.cpp) ----
    // The start of the reaction of kinds 21, 22, 29 to 31, 37 to 40 and 42 to 49, and its first
    // state.
    void IniciaReaccion(int32_t tipo);
    // The tick action of a reaction state (7, 11 to 41, 81 to 84); false for any other state.
    bool EjecutaReaccion();
    // The two ends of a reaction: the regroup (leave the state, regroup order, state 8), and the
    // same after the current stimulus joins the handled ones.
    void Reagrupa();
    void IgnoraYReagrupa();
    // A copy of the order with its own point round the stimulus position (on the half circle
    // facing the sergeant, pulled in from walls) to every member from the last to the second.
    void DispersaOrden(const OrdenSoldado& orden);
    // A target at the current stimulus: its character there, or its dummy with the position.
    void GetReferenciaEstimulo(ReferenciaObjetivo& salida) const;
    // Corpse (kinds 21, 22, 37, 38).
    void IniciaReaccionCadaver();
    void ExaminaCadaver();
    void MiraCadaver();
    // Tobacco (42) and bottle (43).
    void IniciaReaccionTabaco();
    void IniciaReaccionBotella();
    // Knock on a wall (32) and decoy (44).
    void AcudeAGolpe();
    void EsperaGolpe();
    void BuscaGolpe();
    void IniciaReaccionSenuelo();
    void EsperaSenuelo();
    void BuscaSenuelo();
    void TrataSenuelo();
    // Points of interest (25 to 28, 33, 50, 41, 31, 45).
    void IniciaVisita();
    void IniciaBusquedaAqui();
    void EsperaTrasMirar();
    void AcudeAPunto();
    void BuscaEnPunto();
    void EsperaLarga();
    void DetieneYBusca();
    // Characters (29, 30, 36, 39, 40).
    void IniciaAcudirABicho();
    void IniciaAcudirABichoB();
    void IniciaReprimenda();
    void IniciaInvestigacion();
    void IniciaBusquedaGeneral();
    // Suspicion (46 to 49).
    void IniciaSospecha();
    void ActualizaSospecha();

    // ---- Membership ----
    // A soldier reached and sees the character it was sent to take: the patrol takes it along as
    // its prisoner.
    void AvisaObjetivoVisto(Bicho* bicho);

    // ---- Members ----
    bool IsOrdenTerminada(int32_t i);
    bool IsOrdenesTerminadas();
    bool IsNoPatrulleroTerminado(int32_t i);
    int32_t GetNumSoldados() const { return numMiembros; }
    Bicho* GetSoldado(int32_t i) const;
    ComporPatrullero* GetComporPatrullero(int32_t i) const;
    Bicho* GetSargento() const { return GetSoldado(0); }
    Bicho* GetMiembroNoPatrullero(int32_t i) const;
    int32_t CuentaNoPatrulleros() const;
    int32_t CuentaPatrulleros() const;
    int32_t IndiceDe(const Bicho* bicho) const;
    int32_t GetIndiceApartado(const Bicho* bicho) const;
    const char* GetAnimacion(const Bicho* bicho) const;
    void SetParamsCono(uint8_t rojo, uint8_t verde, uint8_t azul);
    // The sergeant's place (that of the vehicle carrying it); false without a sergeant.
    bool GetPosSargento(PosMundo& salida) const;
    // The same, a zero position without a sergeant.
    PosMundo GetPosSargento() const;
    uint32_t GetAnguloSargento() const;
    int32_t GetEscenarioSargento() const;
    bool IsAlguienViendo(Bicho* bicho);
    // Appends the member (taken out of the set-aside ones unless `conservar`); false when memory
    // runs out.
    bool AnadeMiembro(Bicho* bicho, bool conservar);
    bool InsertaMiembro(Bicho* bicho, int32_t indice);

    // ---- Squad geometry (EntePatrullaFormacion.cpp) ----
    // The point `atras` units behind and `lado` units beside the reference, for that heading.
    static void PosRelativa(PosMundo& salida, const PosMundo& referencia, uint32_t angulo, float lado, float atras);
    // Columns behind the sergeant: he takes the order turned half a turn, every soldier the order
    // with its slot, row r of column c 45 x (r + 1) behind him and 32 units between columns.
    void FormaColumnas(const OrdenSoldado& orden);
    // Every soldier on a half circle of radius 60 to 72 round the order's position, on the
    // sergeant's side (his heading when he stands on the point); the sergeant is not moved.
    void Rodea(const OrdenSoldado& orden);
    // One follow step: one row in each cycle of (rows + 1) calls walks to where the row ahead
    // stands (the first row to points beside the sergeant); the first call of a cycle is idle.
    void SigueFilas();
    // The target moved toward from the origin as far as the floor allows, pulled back 1 unit from
    // a wall; the origin itself when nothing standable for the sergeant is left.
    void AjustaPunto(PosMundo& objetivo, const PosMundo& origen);
    // A point 60 to 72 units from the centre on the half circle that faces the sergeant (or away).
    void PuntoEnArco(Vector3D& salida, const Vector3D& centro, int32_t indice, int32_t cuenta, bool haciaSargento);
    // The catch-up speed of a soldier `distancia` units from its place: max(d - 50, 2) / (rows + 1).
    float GetVelocidadFila(float distancia) const;
    // Rows behind the sergeant: (members + columns - 2) / columns.
    int32_t GetNumFilas() const;
    // Half the formation's width plus one.
    float GetAnchoRuta() const;
    // The character is the last member and starts the last row alone.
    bool IsSoloEnFila(const Bicho* bicho) const;

    // ---- Known targets (EntePatrullaFormacion.cpp) ----
    // This tick's targets of the stimulus queue.
    std::vector<ReferenciaObjetivo>& GetObjetivosConocidos();
    // Those in the sergeant's scenario first, nearest first.
    void OrdenaObjetivos();
    // An exchange sort: a later entry moves before an earlier one when `masCerca` (later, earlier).
    void OrdenaObjetivosCon(bool (*masCerca)(const EntePatrulla&, const ReferenciaObjetivo&,
                                             const ReferenciaObjetivo&));
    // What giving the target to the soldier costs (lower is better).
    float CosteSoldado(const ComporPatrullero* soldado, const ReferenciaObjetivo& objetivo) const;
    // The soldier of least cost below 100,000,000, the later member on equal costs; null for none.
    ComporPatrullero* GetEnlaceTarea(const ReferenciaObjetivo& objetivo) const;
    // The passes that give the known targets, cyclically, to the free soldiers of least cost.
    void AsignaObjetivosPersecucion();
    void AsignaObjetivosVigilancia();
    void AsignaObjetivosAtaque();
    void AsignaObjetivosAtaqueTodos();
    void AsignaObjetivosBusqueda();
    // Every free soldier still on a live target is ordered to attack it as now known.
    void RenuevaObjetivosPropios();
    // The target brought up to date from the known targets of the same character.
    void RefinaObjetivo(ReferenciaObjetivo& salida, const ReferenciaObjetivo& objetivo);
    // The member that is no patrol soldier nearest to the sergeant; empty for none.
    void GetNoPatrulleroCercano(ReferenciaObjetivo& salida) const;
    // The sort context, set by `OrdenaObjetivos`.
    PosicionObjetivo contextoOrden;
    int32_t escenarioOrden = -1;

    // ---- Orders ----
    void EnviaOrden(int32_t i, const OrdenSoldado& orden);
    bool EnviaOrdenPatrullero(int32_t i, const OrdenSoldado& orden);
    bool EnviaOrdenNoPatrullero(int32_t i, const OrdenSoldado& orden);
    void EnviaOrdenATodos(const OrdenSoldado& orden);
    void EnviaOrdenAPatrulleros(const OrdenSoldado& orden);
    void EnviaOrdenANoPatrulleros(const OrdenSoldado& orden);

    // ---- What the soldiers and the stimulus queue read ----
    bool IsAlerta() const { return alerta != 0; }
    // The character is one of the patrol's soldiers.
    bool IsMiembro(const Bicho* bicho) const;
    // The members, sergeant first; null for an index with no member.
    int32_t GetNumMiembros() const { return numMiembros; }
    Bicho* GetMiembro(int32_t indice) const { return GetSoldado(indice); }
    ModoVigia GetModoVigia(int32_t indice) const;
    // One of the patrol's soldiers recorded the character as the source of its last impact.
    bool IsFuenteUltimoImpacto(const Bicho* bicho) const;
    // The sergeant could take the character as an item.
    bool IsObjetoCogible(Bicho* bicho);
    // A soldier hands over what it perceived this tick (a null list is an empty one).
    void PublicaVision(const ListaVistos* bichos, const ListaVistos* dummies, CLista<Ruido*>* ruidos);
    int32_t GetEstado() const { return estado; }
    uint32_t GetModo() const { return modo; }
    int32_t GetTipoArranque() const { return tipoArranque; }
    ColaEstimulosPatrulla& GetCola() { return cola; }
    const EstimuloPatrulla& GetEstimuloActual() const { return estimuloActual; }
    EjecutorScript* GetEjecutor() const { return ejecutor.get(); }
    // The soldier of a patrol: its behaviour when the bicho has behaviour kind 8, else null.
    static ComporPatrullero* GetPatrullero(const Bicho* bicho);

    // ---- Fields after the entity part, in declaration order ----
    std::unique_ptr<Bicho*[]> miembros;
    std::unique_ptr<Bicho*[]> apartados;
    ColaEstimulosPatrulla cola;
    BancoRutas banco;
    EtapaRuta* pasoActual = nullptr;
    struct ResultadoRecorrido {
        int32_t tipo = 0;
        PosMundo posicion;
        Bicho* objeto = nullptr;
        PosicionNombrada* objetoNombrado = nullptr;
        uint8_t datos[32] = {};
    } recorrido;
    std::unique_ptr<uint32_t[]> eventosRuta;
    Bicho* seguido = nullptr;
    EnlaceLista objetoVigilado;
    PosMundo posScript;
    PosMundo posCarcel;
    uint32_t anguloCarcel = 0;
    PosMundo posParada;
    PosMundo posCadaver;
    std::unique_ptr<RecorridoMapa> recorridoMapa;
    std::unique_ptr<EjecutorScript> ejecutor;
    std::unique_ptr<EstadoMiembroScript> registroScript;
    CursorRuta cursor;
    EstimuloPatrulla estimuloActual;
    GeneradorAleatorio generador;
    Bicho* vigilante = nullptr;
    Bicho* vigilado = nullptr;

    // The block saved field by field (212 bytes).
    int32_t estado = PATRULLA_INICIO;
    uint32_t modo = MODO_NINGUNO;
    int32_t tipoArranque = ARRANQUE_PATRULLANDO;
    int32_t zonaLlamada = -1;
    int32_t contadorEstado = 0;
    char nodoInvasion[TAM_NOMBRE_PATRULLA] = {};
    char animSargento[TAM_NOMBRE_PATRULLA] = {};
    char animSoldado[TAM_NOMBRE_PATRULLA] = {};
    uint8_t detiene = 0;
    uint8_t reanudaPendiente = 0;
    uint8_t escuadraIntacta = 1;
    uint8_t alerta = 0;
    int32_t numEventosRuta = 0;
    int32_t reservado = 0;
    uint32_t anguloParada = 0;
    int32_t columnas = 0;
    int32_t numMiembros = 0;
    int32_t capacidad = 0;
    int32_t palabraSenuelo = 0;
    int32_t retardoVistaFacil = 0;
    int32_t contadorEstado7 = 0;
    uint8_t colorCono[3] = {};
    uint8_t colorRepuesto = 0;
    int32_t tiempoCalma = 0;
    int32_t cuentaCalma = 0;
    char nombreZonaLlamada[TAM_NOMBRE_PATRULLA] = {};
    int32_t numApartados = 0;
    int32_t cicloFilas = 0;
    int32_t indiceCarcel = -1;

private:
    // Room for one more member in both arrays; false when memory runs out.
    bool AseguraCapacidad(int32_t necesarios);
    int32_t GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaMiembros(int32_t direccion, FlujoGrabaCarga* flujo, std::unique_ptr<Bicho*[]>& tabla);
    int32_t GrabaCargaScript(int32_t direccion, FlujoGrabaCarga* flujo);
    // The route cursor's route and the soldiers bound again after a load.
    void EnlazaTrasCarga();
    void QuitaApartado(Bicho* bicho);
    // Takes the member out of the array (a patrol soldier is set aside); false when not a member.
    bool SacaMiembro(Bicho* bicho);
    void ReponeSoldado(Bicho* bicho);
    void EjecutaPasoEn(bool deScript);
    void PasoMapa();
    void IniciaAlarma(int32_t tipo);
    ComporPatrullero* EligeSoldado(const ReferenciaObjetivo& objetivo, bool soloLibres) const;
    int32_t CuentaLibres() const;
    void AsignaObjetivos(uint32_t tipo, int32_t repeticiones);
};

// The sine and cosine of a binary angle and of an angle in radians (single precision).
void GetSenCos(uint32_t angulo, float& seno, float& coseno);
void GetSenCosRad(float radianes, float& seno, float& coseno);
// destino = vector + posicion.
void SumaVec3(Vector3D& destino, const Vector3D& vector, const Vector3D& posicion);
// x' = cos x - sin y, y' = cos y + sin x, z unchanged.
void RotaVec3(Vector3D& destino, const Vector3D& vector, float coseno, float seno);

// A new, unconfigured patrol; null when memory runs out (the entities' registry row).
Ente* CreaEntePatrulla();
