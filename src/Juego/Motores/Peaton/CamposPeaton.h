// The pedestrian motor's own fields: its configuration, movement state, kinematics, posture,
// steps, floor rule, the objects it uses and what each family of movements keeps between ticks.
// They sit in a struct of their own so that the motor's header stays readable; the motor
// inherits them privately and its handlers name them as members. The save block
// (`MotorPeaton::SerializaCampos`) writes them in its own order, never by layout.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"
#include "Juego/Motores/Peaton/PeticionAnimacion.h"
#include "Juego/Motores/Peaton/TorsionPeaton.h"
#include "Juego/Navegacion/Motor.h"
#include "base/CLista.h"
#include "base/GradoBinario.h"
#include "base/Vectores.h"

class Bicho;
class Cable;
class DescripcionFachada;
class PoligonoMapa;
class TramoPoligono;

struct CamposPeaton {

    // ---- Configuration --------------------------------------------------------------------------
    uint32_t velAngularMax = VEL_ANGULAR_MAX_DEFECTO;  // "VELANGULARMAX"
    uint32_t aceleracionAngular = ACEL_ANGULAR_DEFECTO;  // "ACELANGULAR"
    float velocidadConfigurada = 5.0f;  // "VELMAX"
    float aceleracion = 0.1f;  // "ACEL"
    uint8_t comienzaAgachado = 0;  // "COMIENZAAGACHADO"
    uint8_t encaraEscalas = 1;  // "ENCARAESCALAS"
    int32_t tipoTorsion = TORSION_NINGUNA;
    BloqueTorsion torsiones[2];  // kinds 1 and 2; only the configured one is used

    // ---- Movement state -------------------------------------------------------------------------
    int32_t estadoPeaton = EP_NORMAL;
    int32_t estadoPausado = EP_NORMAL;
    int32_t actividad = ACT_SIN_CAMBIO;
    int32_t estadoFisicoDestino = 1;  // the posture being taken ("FST_ANDANDO")
    uint8_t finPendiente = 0;  // a stop asked for while the state defers stops
    uint8_t inmovilizado = 0;  // helpless or dying: no movement, no one-shot requests
    uint8_t inmovilizadoFijo = 0;
    uint8_t movimientoLibre = 1;  // the default per-tick walking may run
    uint8_t permiteMovimientoLibre = 1;
    int32_t cuentaAnimacion = 0;  // ticks left of the state's timed animation
    int32_t animacionMuerte = -1;
    int32_t animacionActual = -1;  // the current one-shot animation
    int32_t variantesMuerte = 0;  // the highest "EXPLOSION_n" the owner has
    int32_t modoSuelo = 0;
    int32_t tipoBuceo = 0;  // 1 when diving with equipment
    int32_t indicePostura = 0;
    float alturaPostura = 0.0f;
    float desplazamientoPostura = 0.0f;
    float alturaNormal = 0.0f;  // the owner's own collision height
    float velocidadAnimacion = 1.0f;
    uint8_t corriendo = 0;
    uint8_t aBordo = 0;  // the owner rides a carrier
    uint8_t emergido = 0;
    uint8_t esperaCompanero = 0;  // the route option
    uint8_t bloqueo1 = 0;
    uint8_t bloqueo2 = 0;
    uint8_t controlPedido = 0;  // the last control request
    uint8_t indicadorPuerta = 0;
    uint8_t caidoDeApoyo = 0;
    uint8_t zambullidaAgachado = 0;
    uint32_t temporizadorBurbujas = 0;  // 0 to 75

    // ---- The tick -------------------------------------------------------------------------------
    uint8_t cuentaCortaActiva = 0;  // the short countdown runs
    uint8_t cuentaCorta = 0;  // its ticks left
    PoligonoMapa* poligonoCuentaCorta = nullptr;  // the polygon it guards, forgotten at its end
    uint8_t puedeEsperar = 0;  // at rest on foot: may give way to a touching companion
    uint8_t esperandoContacto = 0;
    uint8_t contactoEsteTick = 0;  // a push from a contact was applied this tick
    uint8_t contactoTickPrevio = 0;
    int32_t contadorContactosA = 0;  // entities the owner touched
    int32_t contadorContactosB = 0;  // entities that touched it, the lower ranked counted twice
    Bicho* bichoTocado = nullptr;
    int32_t cuentaManejador = 0;
    uint8_t sondaDetras = 0;  // the behind probe already found a wall
    float razonSonda = 0.0f;  // how far the probe got, times 0.99
    uint8_t giroCercano = 0;  // a running turn near the target point is under way
    uint8_t arrancando = 0;  // the first tick after a start-walk turn
    int32_t flagRuta = 0;  // 0 straight, 1 turning one way at the target point, 2 the other
    Vector3D puntoObjetivo;  // where the current move goes
    float inclinacion = 0.0f;  // the running lean, -1 to 1
    float inclinacionObjetivo = 0.0f;
    float inclinacionTerreno = 0.0f;  // the tilt left from a slope, decaying
    float velocidadManualAvance = 0.0f;  // below it the slow diving code
    float inclinacionBuceo = 0.0f;  // the diving model's pitch (radians)
    uint32_t pasoInclinacionBuceo = 0;  // under direct control, the turn step's change a tick
    uint8_t peticionesControl[3] = {0, 0, 0};  // the manual-control requests of the tick
    uint8_t controlPedidoPrevio = 0;

    // ---- Capabilities, from the owner's animation set -------------------------------------------
    uint32_t capacidades = 0;
    uint8_t tieneSigilo = 0;  // "ANDAR_SIGILO"
    uint8_t tieneNadoQuieto = 0;  // "QUIETO_NADAR" and "NADAR_A_QUIETO_NADAR"
    uint8_t tieneNadoLento = 0;  // "NADAR_LENTO"
    uint8_t tieneGiroCarrera = 0;  // "CORRER_GIRO_IZQ" and "CORRER_GIRO_DRH"

    // ---- Kinematics -----------------------------------------------------------------------------
    Desplazamiento destino;  // the proposed step
    uint32_t anguloDestino = 0;
    uint32_t velocidadGiro = 15 * GRADO_BINARIO;  // the turn rate in use
    uint32_t giroActual = 0;  // the heading step of the last turn
    uint32_t anguloExtra = 0;
    Punto2D velocidad;  // the velocity of the last committed tick
    float velocidadVertical = 0.0f;
    float velocidadMarcha = 0.0f;  // the maximum speed of the current move
    Vector3D posReferencia;
    Vector3D puntoAterrizajeSalto;
    PoligonoMapa* poligonoAterrizaje = nullptr;
    int32_t tipoEspecial = 0;
    int32_t framesSalto = 0;
    Punto2D pasoSalto;
    Punto2D derivaSalto;
    float factorDeriva = 0.0f;
    float zInicioSalto = 0.0f;
    float coefSaltoA = 0.0f;
    float coefSaltoB = 0.0f;
    int32_t marcaCuenta = 0;
    int32_t ticksDeslizamiento = 0;

    // ---- Posture --------------------------------------------------------------------------------
    int32_t tipoPosturaEstatica = 0;  // the kind of static posture (activity 12)
    int32_t tipoCarga = 0;  // how a body is carried
    float alturaGrafica = 0.0f;
    uint8_t seleccionCilindro = 0;

    // ---- Steps and turns -------------------------------------------------------------------------
    int32_t variacionAndar = 0;  // row of the walk-variation table
    uint8_t giroAnimado = 0;  // a turn animation was asked for this tick
    float alturaPrevia = 0.0f;  // the owner's z before the last committed step

    // ---- Floor rule and collisions --------------------------------------------------------------
    int32_t reglaSuelo = 0;
    bool (*filtroSuelo)(const PoligonoMapa* poligono) = nullptr;  // the test of `reglaSuelo`
    Bicho* bichoBloqueador = nullptr;

    // ---- Used objects and references (borrowed) -------------------------------------------------
    uint8_t subiendoGarfio = 0;  // on a ladder or rope: 1 climbing up, 0 down
    uint8_t seguirSubiendo = 0;  // after getting on from below: go on climbing
    Bicho* escalaEnUso = nullptr;
    Bicho* garfioEnUso = nullptr;
    Cable* cableEnUso = nullptr;  // the cable hung from, or the gutter held
    Bicho* bichoSeguido = nullptr;
    // Where the solid being passed stood when the motor was saved (0, 0, 0 for none).
    Vector3D posOcupacion;

    // ---- Pushes and knock-downs -----------------------------------------------------------------
    Bicho* empujador = nullptr;  // the entity that pushes the character
    Bicho* objetoGolpe = nullptr;  // the object that hit it
    Bicho* ultimoAtropellador = nullptr;  // the entity that last ran the character over
    int32_t ticksTotalesDerribo = 0;  // the ticks of the push a knocked-down body decays over
    Punto2D empuje;  // the displacement the pushes of the tick add up to
    Punto2D vectorEmpuje;  // the push a knocked-down body moves by, decaying
    std::unique_ptr<LineaPlomada> lineaPlomada;  // while hanging: where the character would land

    // ---- Stopping, pushes, manual diving --------------------------------------------------------
    uint8_t movimientoLibrePausado = 0;  // `movimientoLibre` kept by the pause
    uint8_t controlManual = 0;  // direct diving control is on
    uint8_t verticalManual = 0;  // a rise or descend input is active
    int32_t modoBuceo = 0;  // 1 ordinary diving
    uint32_t numEmpujes = 0;  // pushes counted in the tick
    uint8_t ocupacionPorReenlazar = 0;  // a loaded solid being passed not found again yet

    // ---- Diving and moving under water (BuceoPeaton.cpp) -------------------------------------------
    // The manual inputs of the tick are `peticionesControl` (0 forward, 1 turn, 2 the forward input
    // uses the backward speed) and `controlPedido` (the backward speed is selected).
    float zInicioBuceo = 0.0f;  // the height the underwater move started at
    float distanciaBuceo = 0.0f;  // the horizontal distance from its start to its target
    float velocidadManualRetroceso = 0.0f;
    uint8_t primerTickBuceo = 0;  // the first tick of a stop under water
    uint8_t flotandoBuceo = 0;  // an overloaded diver is being carried up
    uint8_t zambullidaDeCabeza = 0;  // the dive toward a point goes head first

    PeticionAnimacion peticion;
    // The waypoints of the walk round solid occupants (the target first, then the corner walked
    // to) and of the point walk (the final target first, the point walked to now last); owned,
    // from the shared list-node pool.
    CLista<Vector3D*> puntosRuta;
    CLista<Vector3D*> puntos;

    // ---- Walking to a point, braking, going round ------------------------------------------------
    uint8_t enMarcha = 0;  // the character was already moving when the request came
    uint8_t encadenado = 0;  // the leg continues a route: no turn animation
    uint8_t pasoSuavizado = 0;  // the step is blended with the last one
    uint8_t pideApartarse = 0;  // this walk goes round creatures and re-plans
    uint8_t marcasMarcha[3] = {0, 0, 0};  // the walking and running-stop marks
    uint8_t acercado = 0;  // a step came closer to the target than the character
    uint8_t frenaPorRadio = 0;  // a braking stop was chosen
    uint8_t replanificar = 0;  // the last tick advanced to a new point
    uint8_t cargaPuerta = 0;  // the walk charges the door being worked
    uint8_t giroIgnoraObstaculos = 0;
    uint32_t velocidadGiroSitio = 0;  // the in-place turn per tick
    Vector3D puntoParada;
    PoligonoMapa* poligonoParada = nullptr;
    Punto2D direccionFrenada;
    int32_t cuentaFrenada = 0;
    uint8_t apartarsePedido = 0;  // another walker asked this one to make way
    Bicho* bichoEnDestino = nullptr;  // standing on the final target
    Bicho* bichoRodeado = nullptr;  // gone round by the last detour
    Bicho* bloqueador = nullptr;  // a walker whose circle overlaps, found while filtering
    ReferenciaSolido solidoRodeado;  // the solid occupant being passed
    uint8_t sentidoRodeo = 0;  // 1 forward through the solid's outline
    int32_t verticeRodeo = 0;
    int32_t verticeSalidaRodeo = 0;
    int32_t cuentaRodeo = 3;  // ticks to the next recomputation of the way round creatures

    // ---- Walking through a passage ----------------------------------------------------------------
    TramoPoligono* pasoEnUso = nullptr;  // the map edge of the current passage walk (borrowed)
    int32_t carrilPaso = -1;  // its track in use, -1 for the edge itself
    Vector3D puntoPaso;  // the target of the passage walk
    Vector3D puntoSalidaPaso;  // the point beyond the passage, when given
    uint8_t tieneSalidaPaso = 0;
    uint8_t llegoAPoligono = 0;  // the last walking step crossed the passage

    // ---- Side steps and mounted turns -------------------------------------------------------------
    uint8_t ladoPasoLateral = 0;  // the side step goes to the character's left
    uint8_t apuntandoDesdePoste = 0;  // standing at a pole's aiming point: may turn in place
    int32_t pasoGiroMontado = 0;  // the signed step of the mounted turn in progress
    Vector3D puntoGiroMontado;  // what the mounted turn toward a point faces

    // ---- Door passages, objects and the move along a wall ------------------------------------------
    Bicho* puertaEnUso = nullptr;  // the door being passed (borrowed)
    Vector3D posApostado;  // where the character ends at the object
    PoligonoMapa* poligonoApostado = nullptr;
    int32_t animApostado = -1;  // standing at the object
    int32_t animApostadoFuera = -1;  // inside the object
    uint32_t giroApostado = 0;  // the heading step a tick of a move into or out of the object
    TramoPoligono* tramoEscala = nullptr;  // the wall edge of the move along a wall (borrowed)
    uint8_t ladoPared = 0;  // the move goes in the edge's own direction
    uint8_t objetivoIzquierda = 0;  // the target lies left of the wall line, or on it
    Punto2D proyeccionPared;  // the current point on the wall line
    Punto2D direccionPared;  // unit direction of the move along the wall
    Punto2D separacionPared;  // 0.1 from the wall toward the character's side
    // ---- The head-first jump and the corner posts -------------------------------------------------
    int32_t animSalto1 = -1;  // the head-first jump's take-off
    int32_t animSalto2 = -1;  // and its landing
    uint8_t ladoApostado = 0;  // the corner's side: the sense of the half turns
    int32_t animApostadoSalida = -1;  // leaning out of the corner
    int32_t animApostadoVuelta = -1;  // coming back into it

    // ---- Windows, the gutter and flights out of windows ------------------------------------------
    Bicho* ventanaEnUso = nullptr;  // the window being passed (borrowed)
    uint8_t salidaVentanaAElemento = 0;  // the move leaves by the window's gutter, cable or ladder
    uint8_t ventanaAEscala = 0;  // climbing out onto the window's ladder
    uint8_t haciaPrimerNodo = 0;  // on a cable: moving toward its first node
    // ---- Poles and cables (PostePeaton.cpp, CablePeaton*.cpp) -----------------------------------
    Bicho* posteEnUso = nullptr;  // the pole being climbed (borrowed)
    uint8_t usaCablePoste = 0;  // the climb goes over the pole's top onto its cable
    uint8_t ordenDibujoFijado = 0;  // the graphic sorts by the pole's reference
    Vector3D puntoPiePoste;  // where the climb started on the ground
    Vector3D posPoste;  // the pole's position
    uint8_t arranqueLento = 0;  // the flight's progress starts slowly
    float progresoVuelo = 0.0f;  // the flight animation's progress, in frames
    float avanceVuelo = 0.0f;  // the flight's advance a tick along the heading

    // ---- Ladders and climbable walls (`escalaEnUso`, `tramoEscala`, `subiendoGarfio` above) -------
    uint8_t salidaPorValla = 0;  // the wall's far side has no floor: it is left over its top
    float pasoEscala = 2.0f;  // the height climbed a tick
    float alturaSalidaArriba = 0.0f;  // where climbing up reaches the top exit
    uint32_t anguloSaltoValla = 0;  // the heading of the jump from a fence onto the ladder
    int32_t tickSalto = 0;  // the ticks of that jump so far

    // ---- A fall started by a placement -----------------------------------------------------------
    uint8_t caidaDeCabeza = 0;  // the fall goes head first
    uint8_t aterrizajeIniciado = 0;  // the landing of the fall has started
    float zInicioCaida = 0.0f;  // the height the fall started from

    // ---- Ledges, railings and jumps off an edge (SaltoPeaton.cpp) -------------------------------
    TramoPoligono* tramoPrecipicio = nullptr;  // the edge faced before a jump off it (borrowed)
    PoligonoMapa* poligonoPuntoAterrizaje = nullptr;  // the floor of `puntoAterrizajeSalto`
    Vector3D puntoInicioSalto;  // where the jump off an edge starts; then its drifting display point
    float alturaSalto = 0.0f;  // the railing's top above the jump start
    int32_t escenarioInicioCaida = -1;  // the scene a head-first fall started in
    uint8_t llegaAgachado = 0;  // the ledge climb started crouched
    uint8_t ladoBaranda = 0;  // the railing jump starts on the railing's negative side

    // ---- Water: floating, going under and surfacing ---------------------------------------------
    uint8_t marcaInterfazPendiente = 0;  // went under: the interface mark waits for the surfacing
    uint8_t entrarAlEmerger = 0;  // the rise ends swimming at its target
    uint8_t aguaProfunda = 0;  // a floating body over deep water (terrain 4)
    float escalaAgua = 0.0f;  // 1 for a body floating dead
    Vector3D puntoEmerger;  // the target of the rise, at its polygon's height
    PoligonoMapa* poligonoEmerger = nullptr;  // the water polygon there (borrowed)

    // ---- Facades (FachadaPeaton.cpp, FachadaPeatonSalidas.cpp) ------------------------------------
    DescripcionFachada* fachada = nullptr;  // the facade the character climbs (borrowed)
    Vector3D dirFachada;  // unit vector along its base, first corner to second
    DescripcionFachada* objetoFachada = nullptr;  // the facade the running operation aims at
    Vector3D puntoIntermedio;  // the reachable point towards `posReferencia`
    float velocidadAnimFachada = 30.0f;  // the animation speed kept while on a facade
    int32_t tipoElementoArriba = 0;  // at the top exit: 0 none, 1 fence, 2 gutter, 3 open ledge
    void* elementoArriba = nullptr;  // its fence bicho or gutter cable (borrowed)
    uint8_t alcanzables[3] = {0, 0, 0};  // the top exit has an element, the side a neighbour, the base floor
    Vector3D puntoNuevaFachada;  // where a change of facade ends
    int32_t pasoGiroCambio = 0;  // display-angle turn a frame during a change
    int32_t pasoBarridoCambio = 0;  // sweep round the pivot a frame
    Vector3D pivoteCambio;
    int32_t giroAcumulado = 0;
    int32_t barridoAcumulado = 0;
    Vector3D posInicioCambio;
    uint32_t anguloInicioCambio = 0;
    PoligonoMapa* poligonoInicioCambio = nullptr;
    int32_t framesCambio = 0;
    int32_t cuentaCambioPos = 0;  // the countdown at the fence jump's "CAMBIO_POS_DESTINO"
    uint8_t cambioAnimado = 0;
    int32_t faseSalto = 0;  // phase of the jump down
    int32_t faseCaidaHerido = 0;  // phase of the wounded fall
    uint8_t aterrizandoSalto = 0;
    uint8_t aterrizandoHerido = 0;
    uint8_t salidaColocada = 0;  // the top exit has put the character on the floor above
    uint8_t invierteManual = 0;  // reverses the sign of direction input
    uint8_t movManual = 0;  // direction input this tick
    uint8_t manualVertical = 0;
    uint8_t manualPositivo = 0;
    uint8_t objetivoVerticalHecho = 0;
    uint8_t objetivoLateralHecho = 0;
    uint8_t sentidoHecho = 0;

    // ---- Pad-driven moves (PadPeaton.cpp) --------------------------------------------------------
    float aceleracionMarcha = 0.0f;  // speed gained a tick along the heading
    uint8_t entradaPad = 0;  // pad input arrived for this tick
    uint8_t primerGiroPad = 0;  // the walk's first turn takes the faster step
    uint8_t recienTransferido = 0;  // the walk has just passed an automatic transfer
};
