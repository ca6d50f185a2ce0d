#include "Juego/Mision/InstalacionJuego.h"

#include <cstring>
#include <new>
#include <vector>

#include "EngineGrafico/Animacion/GEFiltrosMundo.h"
#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Armas/Disparo.h"
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Armas/ImpactosMundo.h"
#include "Juego/Armas/ServiciosArmasDisparos.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "Juego/Mundo/PasosAtropello.h"
#include "Juego/Mundo/PasosEfectosAnimados.h"
#include "Juego/Mundo/PasosExplosiones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/PartesPostura.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mapa/LectorFachadas.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/SoportesPeatonJuego.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Mision/ConsultasBichoMision.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosCabina.h"
#include "Juego/Interfaz/InterfazInventario.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/ServiciosAccionesCursorMision.h"
#include "Juego/Mision/ServiciosPersonajesMision.h"
#include "Juego/Mision/EntornoAtajosMision.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/IA/AlambradasOrdenesSoldado.h"
#include "Juego/IA/ServiciosMuerteSoldados.h"
#include "Juego/IA/ServiciosDisparadorSoldados.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Script/TablaFunciones.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/CursorMundo.h"
#include "Juego/Vistas/V_MarcoVentanasJuego.h"
#include "Juego/Vistas/V_Visor.h"
#include "Juego/Mundo/AccionesJuego.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mundo/CablesJuego.h"
#include "Juego/IA/Patrullas/EntePatrullaPresos.h"
#include "Juego/Mision/EntornoVisorMision.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/RegistroIncidentesMundo.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/LectorParedesGolpeables.h"
#include "Juego/Mundo/MapaInvasionMundo.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/LectoresRuidosLuces.h"
#include "Juego/Percepcion/LucesJuego.h"
#include "Juego/Percepcion/CarasVista.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Percepcion/MundoVista.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Percepcion/OidoOlfatoJuego.h"
#include "Juego/Mundo/PasosListasMundo.h"
#include "Juego/Mundo/PasosPercepcion.h"
#include "Juego/Mision/EntornoScriptJuego.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Sonido/Lluvia.h"
#include "Juego/Mundo/PasosSonidoMundo.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "data/ParGlobal.h"

// ---- The wall-section builder's step ------------------------------------------------------------

namespace {

// The soldier's orders read the barbed wire from its own behaviour.
AlambradasOrdenesSoldado& AlambradasSoldado()
{
    static AlambradasOrdenesSoldado alambradas;
    return alambradas;
}

// Makes the world's builder with each mission; after the load it takes the bichos once.
class LectorTramosPared : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos*) override
    {
        auto* creador = new (std::nothrow) CreadorTramosPared;
        if (!creador || creador->Inicializa() != 0) {
            delete creador;
            return 1;
        }
        PonPropio(mundo.Gestores().GetCreadorTramosPared(), creador);
        return 0;
    }
    void PreparaTrasCarga(Mundo& mundo) override { Actualiza(mundo); }

    // The builder's update over the bichos of the ESQU list, in list order.
    static void Actualiza(Mundo& mundo)
    {
        CreadorTramosPared* creador = mundo.Gestores().GetCreadorTramosPared().get();
        if (!creador) return;
        std::vector<CuerpoBicho*> esqu;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&mundo.Listas().GetListaEsqu().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (Bicho* b = it.Actual()) esqu.push_back(b);
        it.Termina();
        creador->Actualiza(esqu.data(), int32_t(esqu.size()));
    }
};

class ActorTramosPared : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override { LectorTramosPared::Actualiza(mundo); }
};

// Every cable of the world, in list order: its sag under the bichos on it and its sparks.
class ActorCables : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override
    {
        CIteradorLista<Cable*> it;
        for (it.Inicia(&mundo.ObjetosEscena().GetCables(), true); !it.IsFinal(); it.Avanza())
            if (Cable* c = it.Actual()) c->Actualiza(), ++actualizaciones;
        it.Termina();
    }
    int64_t actualizaciones = 0;
};

// Every scenario whose view has timed graphic items counts them down one tick.
class ActorTemporizadores : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override
    {
        if (!mundo.Gestores().GetEscenarios()) return;
        const ListaEscenarios& lista = *mundo.Gestores().GetEscenarios().get();
        for (int32_t i = 0; i < lista.GetNumEscenarios(); ++i) {
            const Escenario* e = lista.GetEscenario(i);
            GEEscenario3D* grafico = e && e->vista ? e->vista->GetGrafico() : nullptr;
            if (TemporizadoresEscenario* t = grafico ? grafico->GetTemporizadoresActivos() : nullptr) t->Descuenta(1);
        }
    }
};

}  // namespace

// ---- Faces of the engine answered by the running world -------------------------------------------

namespace {

// The palettes of the models loaded while a world exists take the mission's three colour filters
// (the list of scenarios sets them up for the mission's light mode).
class FiltrosMundoJuego : public GEFiltrosMundo {
public:
    void Aplica(int32_t filtro, int32_t& r, int32_t& g, int32_t& b, float intensidad) const override
    {
        const GEFiltroColor* filtros[] = {&FiltroMision, &FiltroOscuro, &FiltroMisionOscuro};
        if (filtro >= 0 && filtro < 3) filtros[filtro]->Aplica(r, g, b, intensidad);
    }
    bool HayMundo() const override { return g_Mundo != nullptr; }
};

// What a bicho's reader asks of its motor's build: a bicho without a motor is not read (the
// requirements are then its own). The bicho's own flags are its entity word, and its type code is
// what its body is doing.
bool LeeMovilidadJuego(const Bicho* bicho, MovilidadBicho& datos)
{
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    if (motor == nullptr) return false;
    datos = MovilidadBicho{};
    datos.tieneMotor = true;
    datos.flagsMotor = motor->GetFlags();
    datos.flagsBicho = bicho->GetEstado(PALABRA_ENTIDAD);
    datos.codigoTipo = bicho->GetEstadoFisico();
    return true;
}

// The scene's moves of a mobility class: the class's climb and descent, and its admission of a
// polygon (walkable and inside the map required).
bool LimitesClaseMovilidad(int32_t clase, float& subida, float& bajada)
{
    const ParamsMovilidad* params = GetParamsMovilidad(clase);
    if (params == nullptr) return false;
    subida = params->subidaMaxima;
    bajada = params->bajadaMaxima;
    return true;
}
bool AptoMovilidadClase(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* filtro)
{
    return IsPoligonoAptoMovilidad(clase, poligono, filtro, false, false);
}

// The mission's navigation face: the pools of path tools, route supports and path requests made
// when a mission starts or loads and freed after its world; once a world is loaded, the route
// search takes the node pool the world's scenes need, so path tools can plan before any other
// search ran, and the manoeuvre and facade route searches are sized for it. The rail buffers are
// not built, so the part stays named as skipped. The route search's remembered failures name
// polygons of one world: a mission that starts or loads, and one that ends, forgets them.
class PartesMisionJuego : public PartesMision {
public:
    explicit PartesMisionJuego(MovimientoMundo& movimiento) : movimiento(movimiento) {}
    bool CreaPoolsNavegacion() override
    {
        movimiento.GetBuscador().ReiniciaContadores();
        return CreaPoolsNavegacionMision() == 0;
    }
    void LiberaPoolsNavegacion() override
    {
        movimiento.GetBuscador().ReiniciaContadores();
        LiberaNavegacionMision();
    }
    int32_t DimensionaBuffersNavegacion(bool& hecho) override
    {
        hecho = false;
        const int32_t r = movimiento.PreparaParaMundo();
        if (r != 0 || !g_Mundo) return r;
        return DimensionaRutasVehiculos(*g_Mundo);
    }

private:
    MovimientoMundo& movimiento;
};

// The world's answers to the movement manager: where a diver goes under and where it surfaces,
// and whether a character's active vision sees a point.
class MundoGestorMovimientoJuego : public CaraMundoGestorMovimiento {
public:
    bool IsParteLlena(const char* dueno) const override
    {
        return dueno != nullptr && (std::strcmp(dueno, "world") == 0 || std::strcmp(dueno, PARTE_PERCEPCION) == 0);
    }
    bool VePunto(Bicho* bicho, const PosMundo& punto) override
    {
        Vista* vista = bicho != nullptr ? bicho->GetVistaActiva() : nullptr;
        return vista != nullptr && vista->VePunto(punto);
    }
    int32_t GetEscenarioBuceo(const PoligonoMapa* poligono) override
    {
        return g_Mundo ? g_Mundo->GetEscenarioBuceo(poligono) : -1;
    }
    int32_t GetEscenarioSalidaBuceo(int32_t escenario) override
    {
        return g_Mundo ? g_Mundo->GetEscenarioSalidaBuceo(escenario) : -1;
    }
};

// The running mission's interface answers the health part: a dead ally leaves the selection
// groups, and a wounded or dying ally cries out by the selection's reply rules.
// The shots' bullet impacts go to the running world: the class by the shooter's starting side,
// started with the graphic shown, deleted when it cannot start or the world does not take it (the
// world deletes those it takes through the impact pass's own releaser), then armed unless told
// otherwise.
class ServiciosDisparosMundo : public ServiciosDisparos {
public:
    explicit ServiciosDisparosMundo(OperacionesImpacto& impactos) : impactos(impactos) {}
    bool CreaImpacto(Bicho* tirador, bool desdeVentana, int32_t codigo, bool desarmado, const PosicionRecordada& punto,
                     bool conValor, int32_t valor) override
    {
        if (tirador == nullptr) return false;
        ImpactoBase* impacto = CreaImpactoPorBando(tirador->GetBandoDefinido());
        if (impacto == nullptr) return false;
        if (impacto->Inicia(tirador, &punto.posicion, punto.poligono, codigo, desdeVentana, false, true, conValor,
                            valor) != 0 ||
            g_Mundo == nullptr || !g_Mundo->AnadeImpacto(impacto, impactos.GetLiberador())) {
            delete impacto;
            return false;
        }
        impacto->Arma(desarmado);
        return true;
    }

private:
    OperacionesImpacto& impactos;
};

class ServiciosMuerteMision : public ServiciosMuerteSoldados {
public:
    bool IsParteLlena(const char* dueno) const override
    {
        return (dueno != nullptr &&
                (std::strcmp(dueno, "interface") == 0 || std::strcmp(dueno, "weapons' impacts") == 0)) ||
               ServiciosMuerteSoldados::IsParteLlena(dueno);
    }
    // A wound without animation shows the effect at the weapon bone of the bicho's animator.
    void CreaEfectoArma(Bicho* bicho, int32_t modo) override
    {
        if (Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr)
            animador->CreaEfectoLanzallamas(modo);
    }
    void QuitaDeGruposSeleccion(Bicho* bicho) override
    {
        if (SupraInterfaz* interfaz = Interfaz()) interfaz->QuitaDeGruposSeleccion(bicho);
    }
    void LanzaRespuestaVoz(Bicho* bicho, int32_t evento) override
    {
        if (SupraInterfaz* interfaz = Interfaz()) interfaz->LanzaRespuestaVoz(bicho, evento);
    }

private:
    static SupraInterfaz* Interfaz()
    {
        SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
        return interfaz != nullptr && interfaz->IsCargada() ? interfaz : nullptr;
    }
};

// A marked object's manual page opens in the running mission's information book.
class ServiciosInterfazBichoJuego : public ServiciosInterfazBicho {
public:
    void AbreManual(const char* pagina) override
    {
        if (g_VentanasJuego) g_VentanasJuego->IrAPagina(pagina);
    }
};

// The page buttons of the book's windows reach the running mission's information book.
class ReceptorBotonesLibro : public ReceptorBotonesVentanasJuego {
public:
    void ProcesaBoton(V_Ventana* emisor, int32_t codigo, int32_t extra) override
    {
        if (g_VentanasJuego) g_VentanasJuego->ProcesaBoton(emisor, codigo, extra);
    }
};

}  // namespace

struct InstalacionJuego::Caras {
    FiltrosMundoJuego filtros;
    EntornoVisorMision entornoVisor;
    // The route search answers the movement probe, and forgets its failures when polygons change.
    MovimientoMundo movimiento;
    NavegacionMundo navegacion{movimiento.GetBuscador()};
    PartesMisionJuego partesMision{movimiento};
    // The motors' answers to the bichos' faces.
    ServiciosBichoJuego motores;
    // The motors', the vision's, the hearing's and the smell's answers to the save, and the
    // vision's to the placement, watcher and shooter faces.
    ServiciosGrabaBichoVista grabaBicho;
    ServiciosColocacionVista colocacion;
    // The motors' and the player characters' answers to the health part.
    ServiciosMuerteMision muerte;
    ServiciosVigiladorVista vigilador;
    ServiciosDisparadorSoldados disparador;
    // The shot objects of the soldiers' weapon slots.
    ServiciosArmasDisparos armas;
    // The bullet impacts: the world's impact pass and save, and the shots'.
    OperacionesImpactoBalas impactos;
    ServiciosDisparosMundo disparos{impactos};
    ServiciosPasajerosJuego pasajeros;
    // The cabins and passenger parts of the bichos.
    ServiciosVehiculoBichoCabina vehiculoBicho;
    ServiciosHabitaculoCabina habitaculos;
    ServiciosPisadasJuego pisadas;
    ServiciosInterfazBichoJuego interfazBicho;
    ReceptorBotonesLibro botonesLibro;
    MundoGestorMovimientoJuego mundoGestor;
    // The player characters' data read by the entities' queries and the interaction tests, and
    // what their behaviour asks of the running mission.
    ConsultasBichoMision consultas;
    InteraccionPersonajes interaccion;
    ServiciosPersonajesMision personajes;
    EntornoAtajosMision atajos;
    ServiciosPersonajeBichoJuego personajeBicho;
    // The ladders' answers to the pedestrian motor.
    SoportesPeatonJuego soportes;
    // The windows' answer to the scenery dummies leaning out of them.
    ConsultasDummyVentanas dummies;
};

struct InstalacionJuego::Lectores {
    LectorFachadas fachadas;
    LectorGeneradorTokens tokens;
    LectorTramosPared tramos;
    ActorTramosPared actorTramos;
    LectorParedesGolpeables paredesGolpeables;
    LectorCarceles carceles;
    ActorRelacionesBichos actorRelaciones;
    LectorFueraDeJuego fueraDeJuego;
    ActorCables actorCables;
    ActorTemporizadores actorTemporizadores;
    LectorRailes railes;
    LectorCables cables{fachadas};
    LectorMapaInvasion mapaInvasion;
    ActorMapaInvasion actorMapaInvasion;
    CaraObjetosJuego objetos;
    ServiciosCableDinamicoMundo cablesDinamicos;
    ServiciosCableJuego colgados;
    ServiciosAccionesMundo acciones;
    LectorControlAtropello atropello;
    ActorControlAtropello actorAtropello;
};

// ---- The senses and the world-level lists ------------------------------------------------------

struct InstalacionJuego::ListasSentidos {
    // The vision, the hearing and the smell; the watch post's and the sightings' view of a vision.
    ServiciosSentidosVista sentidos;
    ServiciosListasVistaJuego listasVista;
    CaraMundoSentidosJuego mundo;
    RegistroIncidentesMundo incidentes;
    LectorParticulas lectorParticulas;
    ActorParticulas actorParticulas;
    LectorRegistroEstimulos lectorRegistro;
    ActorRegistroEstimulos actorRegistro;
    LectorZonasAlarma lectorZonas;
    ActorZonasAlarma actorZonas;
    LectorPorEscenario lectorPorEscenario;
    ActorMascaras actorMascaras;
    ActorRuidosEscenario actorRuidosEscenario;
    LectorAvistamientos lectorAvistamientos;
    ActorRecogeAvistamientos actorRecoge;
    ActorAvistamientos actorAvistamientos;
    // The crowd types, the shared vision and the witness marker.
    LectorChusma lectorChusma;
    LectorVistaCompartida lectorVistaCompartida;
    ActorVistaCompartida actorVistaCompartida;
    ActorGruposVista actorGruposVista;
    ActorTestigo actorTestigo;

    void Instala()
    {
        PonLectorSeccionMundo(PASO_CHUSMA, &lectorChusma);
        PonLectorSeccionMundo(PASO_VISTA_COMPARTIDA, &lectorVistaCompartida);
        PonActorTickMundo(TICK_VISTA_COMPARTIDA, &actorVistaCompartida);
        PonActorTickMundo(TICK_GRUPOS_VISTA, &actorGruposVista);
        PonActorTickMundo(TICK_VISTA_ENEMIGO, &actorTestigo);
        PonServiciosSentidosBicho(&sentidos);
        PonServiciosListasVista(&listasVista);
        PonCaraMundoSentidos(&mundo);
        PonRegistroIncidentes(&incidentes);
        PonLectorSeccionMundo(PASO_PARTICULAS, &lectorParticulas);
        PonActorTickMundo(TICK_PARTICULAS, &actorParticulas);
        PonLectorSeccionMundo(PASO_TABLA_RESERVAS, &lectorRegistro);
        PonActorTickMundo(TICK_RESERVAS, &actorRegistro);
        PonLectorSeccionMundo(PASO_ZONAS_ALARMA, &lectorZonas);
        PonActorTickMundo(TICK_ZONAS_ALARMA, &actorZonas);
        PonLectorSeccionMundo(PASO_POR_ESCENARIO, &lectorPorEscenario);
        PonActorTickMundo(TICK_MASCARAS, &actorMascaras);
        PonActorTickMundo(TICK_RUIDOS_ESCENARIO, &actorRuidosEscenario);
        PonLectorSeccionMundo(PASO_AVISTAMIENTOS, &lectorAvistamientos);
        PonActorTickMundo(TICK_RECOGE_AVISTAMIENTOS, &actorRecoge);
        PonActorTickMundo(TICK_AVISTAMIENTOS, &actorAvistamientos);
    }
    void Retira()
    {
        if (&GetServiciosSentidosBicho() == &sentidos) PonServiciosSentidosBicho(nullptr);
        if (&GetServiciosListasVista() == &listasVista) PonServiciosListasVista(nullptr);
        if (&GetCaraMundoSentidos() == &mundo) PonCaraMundoSentidos(nullptr);
        if (GetRegistroIncidentes() == &incidentes) PonRegistroIncidentes(nullptr);
        for (PasoMundo paso : {PASO_PARTICULAS, PASO_TABLA_RESERVAS, PASO_ZONAS_ALARMA, PASO_POR_ESCENARIO,
                               PASO_AVISTAMIENTOS, PASO_CHUSMA, PASO_VISTA_COMPARTIDA})
            PonLectorSeccionMundo(paso, nullptr);
        for (PasoTick paso : {TICK_PARTICULAS, TICK_RESERVAS, TICK_ZONAS_ALARMA, TICK_MASCARAS, TICK_RUIDOS_ESCENARIO,
                              TICK_RECOGE_AVISTAMIENTOS, TICK_AVISTAMIENTOS, TICK_VISTA_COMPARTIDA, TICK_GRUPOS_VISTA,
                              TICK_VISTA_ENEMIGO})
            PonActorTickMundo(paso, nullptr);
    }
};

struct InstalacionJuego::Sonidos {
    CaraSonidoFisicoJuego fisico;
    ServiciosEfectosJuego efectos;
    // Noise and lights.
    LectorRuidos lectorRuidos;
    LectorLuzAmbiente lectorLuz;
    ActorTickRuidos actorRuidos;
    ActorTickLuces actorLuces;
    CaraLucesJuego luces;
    // The physical sound manager and the ambient sources.
    LectorSonidoFisico lectorSonidoFisico;
    LectorSonidosAmbiente lectorSonidosAmbiente;
    ActorSonidoFisico actorSonidoFisico;
    ActorSonidosAmbiente actorSonidosAmbiente;
    // Explosions, their detectors, the street lamps, the effect objects and the grenade queue.
    LectorDetectoresExplosion lectorDetectores;
    LectorFarolas lectorFarolas;
    LectorChuminadas lectorChuminadas;
    LectorColaGranadas lectorColaGranadas;
    LectorDestrozosGraficos lectorDestrozosGraficos;
    LectorDestrozosLogicos lectorDestrozosLogicos;
    LectorParedesRompibles lectorParedes;
    ActorParedesRompibles actorParedes;
    ActorPintadoParedesRompibles actorPintadoParedes;
    ActorDetectoresExplosion actorDetectores;
    ActorColaGranadas actorColaGranadas;
    ActorExplosiones actorExplosiones;
    ActorObjetosEfecto actorObjetosEfecto;
};

// ---- Vision ------------------------------------------------------------------------------------

namespace {

// The developer's invisibility switch of the running mission's application.
bool InvisiblesMision() { return g_Mision != nullptr && g_Mision->App().GetInterruptor(3); }

void InstalaVision() { PonConsultaInvisibles(&InvisiblesMision); }

void RetiraVision() { PonConsultaInvisibles(nullptr); }

}  // namespace

// ---- The installation ---------------------------------------------------------------------------

namespace {

// A door that changes forgets the route search's remembered failures.
void ReiniciaContadoresRuta()
{
    if (auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento))
        movimiento->GetBuscador().ReiniciaContadores();
}

// The palette of that name in the mission's library "PALETASNOCHEAGUA.GRL"; null when either is missing.
const GEPaleta* BuscaPaletaNoche(void* datos, const char* nombre)
{
    auto* animadores = static_cast<ServiciosAnimadorMundo*>(datos);
    GELibreriaGrafica* libreria =
        animadores && nombre ? animadores->GetLibreriasGraficas().Get("PALETASNOCHEAGUA.GRL") : nullptr;
    return libreria ? libreria->BuscaPaleta(nombre) : nullptr;
}

// The world's ladder and hook access points, for the approach planner.
bool PuntoAccesoEscalaMundo(Bicho* escala, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
{
    return g_Mundo && g_Mundo->GetPuntoAccesoEscala(escala, salida, poligono, angulo);
}
bool PuntoAccesoGanchoMundo(Bicho* gancho, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
{
    return g_Mundo && g_Mundo->GetPuntoAccesoGancho(gancho, salida, poligono, angulo);
}

}  // namespace

InstalacionJuego::InstalacionJuego()
    : animadores(std::make_unique<ServiciosAnimadorMundo>()), entidades(std::make_unique<EntidadesJuego>()),
      lectores(std::make_unique<Lectores>()), sonidos(std::make_unique<Sonidos>()), caras(std::make_unique<Caras>()),
      listasSentidos(std::make_unique<ListasSentidos>())
{
    animadoresEnUso = animadores.get();
}

InstalacionJuego::~InstalacionJuego() { Retira(); }

InstalacionJuego& InstalacionJuego::Instancia()
{
    static InstalacionJuego instalacion;
    return instalacion;
}

int32_t InstalacionJuego::Instala()
{
    if (instalada) return 0;
    // The item buttons of both sets, which the interface's panels are made of (filling them again
    // gives the same tables).
    if (CreaTablaItemsIndividuales() != 0 || CreaTablaItemsMultiples() != 0) return 1;
    // The registry of animation definitions, active, for the missions' animators.
    LiberaRegistroDefAnimacion();
    g_RegistroDefAnimacion = new (std::nothrow) RegistroDefAnimacion;
    if (g_RegistroDefAnimacion == nullptr) return 1;
    g_RegistroDefAnimacion->SetActivo();
    lectores->actorCables.actualizaciones = 0;
    PonServiciosAnimador(animadoresEnUso);
    PonCreaPosicion(&CreaPosicionNombrada);
    PonLectorSeccionMundo(PASO_MODIF_DATOS, &GetLectorListaPuertas());
    PonLectorSeccionMundo(PASO_TRAMOS_PARED, &lectores->tramos);
    PonLectorSeccionMundo(PASO_GENERADOR_TOKENS, &lectores->tokens);
    PonLectorSeccionMundo(PASO_FACHADAS, &lectores->fachadas);
    InstalaScriptsJuego();
    PonFuncionesScript(&GetTablaFunciones());
    PonActorTickMundo(TICK_TRAMOS_PARED, &lectores->actorTramos);
    PonLectorSeccionMundo(PASO_RAILES, &lectores->railes);
    PonLectorSeccionMundo(PASO_CABLES, &lectores->cables);
    PonLectorSeccionMundo(PASO_PAREDES_GOLPEABLES, &lectores->paredesGolpeables);
    PonLectorSeccionMundo(PASO_CARCELES, &lectores->carceles);
    PonActorTickMundo(TICK_RELACIONES, &lectores->actorRelaciones);
    PonLectorSeccionMundo(PASO_FUERA_DE_JUEGO, &lectores->fueraDeJuego);
    PonLectorSeccionMundo(PASO_MAPA_INVASION, &lectores->mapaInvasion);
    PonActorTickMundo(TICK_MAPA_INVASION, &lectores->actorMapaInvasion);
    PonActorTickMundo(TICK_CABLES, &lectores->actorCables);
    PonActorTickMundo(TICK_TEMPORIZADORES, &lectores->actorTemporizadores);
    PonLectorSeccionMundo(PASO_ATROPELLO, &lectores->atropello);
    PonActorTickMundo(TICK_ATROPELLO, &lectores->actorAtropello);
    PonCaraObjetosMundo(&lectores->objetos);
    PonServiciosCableDinamico(&lectores->cablesDinamicos);
    PonServiciosCable(&lectores->colgados);
    PonServiciosAcciones(&lectores->acciones);
    PonLectorSeccionMundo(PASO_RUIDOS, &sonidos->lectorRuidos);
    PonLectorSeccionMundo(PASO_LUZ_AMBIENTE, &sonidos->lectorLuz);
    PonActorTickMundo(TICK_RUIDOS, &sonidos->actorRuidos);
    PonActorTickMundo(TICK_LUCES, &sonidos->actorLuces);
    PonCaraLuces(&sonidos->luces);
    PonLectorSeccionMundo(PASO_SONIDO_FISICO, &sonidos->lectorSonidoFisico);
    PonLectorSeccionMundo(PASO_SONIDOS_AMBIENTE, &sonidos->lectorSonidosAmbiente);
    PonActorTickMundo(TICK_SONIDO_FISICO, &sonidos->actorSonidoFisico);
    PonActorTickMundo(TICK_SONIDOS_AMBIENTE, &sonidos->actorSonidosAmbiente);
    PonLectorSeccionMundo(PASO_DETECTORES_EXPLOSION, &sonidos->lectorDetectores);
    PonLectorSeccionMundo(PASO_FAROLAS, &sonidos->lectorFarolas);
    PonLectorSeccionMundo(PASO_CHUMINADAS, &sonidos->lectorChuminadas);
    PonLectorSeccionMundo(PASO_AVISOS_ZONA, &sonidos->lectorColaGranadas);
    PonLectorSeccionMundo(PASO_DESTROZOS_GRAFICOS, &sonidos->lectorDestrozosGraficos);
    PonLectorSeccionMundo(PASO_DESTROZOS_LOGICOS, &sonidos->lectorDestrozosLogicos);
    PonLectorSeccionMundo(PASO_PAREDES_ROMPIBLES, &sonidos->lectorParedes);
    PonActorTickMundo(TICK_PAREDES_ROMPIBLES, &sonidos->actorParedes);
    PonActorTickMundo(PINTADO_PAREDES_ROMPIBLES, &sonidos->actorPintadoParedes);
    PonActorTickMundo(TICK_DETECTORES_EXPLOSION, &sonidos->actorDetectores);
    PonActorTickMundo(TICK_AVISOS_ZONA, &sonidos->actorColaGranadas);
    PonActorTickMundo(TICK_EXPLOSIONES, &sonidos->actorExplosiones);
    PonActorTickMundo(TICK_OBJETOS_EFECTO, &sonidos->actorObjetosEfecto);
    PonActorTickMundo(TICK_EFECTOS_ANIMADOS, &GetActorEfectosAnimados());
    PonCaraSonidoFisico(&sonidos->fisico);
    PonServiciosEfectosMundo(&sonidos->efectos);
    PonFiltrosMundo(&caras->filtros);
    PonServiciosMotorBicho(&caras->motores);
    PonLeeEstadoLogico(&LeeEstadoLogicoPosicion);
    // A named position opens, closes and tests its window through the window's own record.
    PonOperacionesVentana({[](Bicho* v) { AbrePuertaVentana(v); }, [](Bicho* v) { CierraPuertaVentana(v); },
                           [](Bicho* v) {
                               const DatosVentana* d = DatosDeVentana(v);
                               return d != nullptr && d->IsAbierta();
                           }});
    // A portable ladder or a hook at a window asks the window's own record whether it may hang.
    g_ServiciosPuertaAcceso = {[](const Bicho* v) {
                                   const DatosVentana* d = DatosDeVentana(v);
                                   return d != nullptr && d->IsEscalaDesenrollable();
                               },
                               [](const Bicho* v) {
                                   const DatosVentana* d = DatosDeVentana(v);
                                   return d != nullptr && d->IsGanchoAlcanzable();
                               },
                               [](const Bicho* v) {
                                   const DatosVentana* d = DatosDeVentana(v);
                                   return d != nullptr && d->IsGanchoColgable();
                               }};
    PonConsultasDummy(&caras->dummies);
    PonServiciosGrabaBicho(&caras->grabaBicho);
    PonServiciosColocacion(&caras->colocacion);
    PonServiciosMuerte(&caras->muerte);
    PonServiciosVigilador(&caras->vigilador);
    PonServiciosDisparador(&caras->disparador);
    PonServiciosArmas(&caras->armas);
    PonServiciosDisparos(&caras->disparos);
    PonOperacionesImpacto(&caras->impactos);
    InstalaVision();
    PonServiciosPasajeros(&caras->pasajeros);
    PonServiciosVehiculoBicho(&caras->vehiculoBicho);
    PonServiciosHabitaculo(&caras->habitaculos);
    PonColocaEnHabitaculo(&ColocaEnCabina);
    PonServiciosPisadas(&caras->pisadas);
    PonCaraMundoGestorMovimiento(&caras->mundoGestor);
    PonFuncionModoMovimiento(&GetModoMovimientoPersonaje);
    PonServiciosConsultasBicho(&caras->consultas);
    PonServiciosInteraccion(&caras->interaccion);
    PonServiciosPersonajes(&caras->personajes);
    AtajosEscenarios::PonEntorno(&caras->atajos);
    PonServiciosPersonajeBicho(&caras->personajeBicho);
    PonServiciosInterfazBicho(&caras->interfazBicho);
    PonReceptorVentanasJuego(&caras->botonesLibro);
    SetServiciosSoportePeaton(&caras->soportes);
    PonLeeMovilidadBicho(&LeeMovilidadJuego);
    g_ServiciosMovilidad.limitesClase = &LimitesClaseMovilidad;
    g_ServiciosMovilidad.aptoMovilidad = &AptoMovilidadClase;
    g_EntornoVisor = entornoVisorDado ? entornoVisorDado : &caras->entornoVisor;
    g_InterfazGeometriaEscenario = &GetCaraGeometriaEscenario();
    g_InterfazMovimiento = &caras->movimiento;
    PonReiniciaContadoresBuscador(&ReiniciaContadoresRuta);
    PonNavegacionCambiosSectores(&caras->navegacion);
    // The path tools plan with the route search and drop routes through doors and ladders that go.
    PonBuscadorPathTools(&caras->movimiento.GetBuscador());
    PonPartesMision(&caras->partesMision);
    PonAvisoPlanificadoresBichoQuitado(&NotificaPathToolsBichoQuitado);
    PonAccesosMundoAproximador(&PuntoAccesoEscalaMundo, &PuntoAccesoGanchoMundo);
    // The viewers' clicks go to the mission's selection and its cursor action.
    g_InterfazRaton = &GetInterfazRatonJuego();
    PonServiciosAccionesCursor(&GetServiciosAccionesCursorMision());
    PonServiciosContextual(&GetServiciosContextualMision());
    PonServiciosOrdenesSoldado(&AlambradasSoldado());
    listasSentidos->Instala();
    instalada = true;
    return 0;
}

void InstalacionJuego::Retira()
{
    if (!instalada) return;
    listasSentidos->Retira();
    if (&GetServiciosInterfazBicho() == &caras->interfazBicho) PonServiciosInterfazBicho(nullptr);
    if (GetReceptorVentanasJuego() == &caras->botonesLibro) PonReceptorVentanasJuego(nullptr);
    if (g_InterfazRaton == &GetInterfazRatonJuego()) g_InterfazRaton = nullptr;
    if (&GetServiciosAccionesCursor() == &GetServiciosAccionesCursorMision()) PonServiciosAccionesCursor(nullptr);
    if (&GetServiciosContextual() == &GetServiciosContextualMision()) PonServiciosContextual(nullptr);
    if (&GetServiciosOrdenesSoldado() == &AlambradasSoldado()) PonServiciosOrdenesSoldado(nullptr);
    if (g_InterfazGeometriaEscenario == &GetCaraGeometriaEscenario()) g_InterfazGeometriaEscenario = nullptr;
    PonReiniciaContadoresBuscador(nullptr);
    PonAvisoPlanificadoresBichoQuitado(nullptr);
    PonAccesosMundoAproximador(nullptr, nullptr);
    LiberaPoolPathTools();
    if (GetBuscadorPathTools() == &caras->movimiento.GetBuscador()) PonBuscadorPathTools(nullptr);
    if (&GetPartesMision() == &caras->partesMision) PonPartesMision(nullptr);
    if (GetNavegacionCambiosSectores() == &caras->navegacion) PonNavegacionCambiosSectores(nullptr);
    if (g_InterfazMovimiento == &caras->movimiento) g_InterfazMovimiento = nullptr;
    caras->movimiento.GetBuscador().Libera();
    caras->movimiento.GetBuscador().ReiniciaContadores();
    g_EntornoVisor = nullptr;
    PonLeeMovilidadBicho(nullptr);
    g_ServiciosMovilidad = {};
    PonCaraMundoGestorMovimiento(nullptr);
    PonFuncionModoMovimiento(nullptr);
    if (&GetServiciosConsultasBicho() == &caras->consultas) PonServiciosConsultasBicho(nullptr);
    if (&GetServiciosInteraccion() == &caras->interaccion) PonServiciosInteraccion(nullptr);
    if (&GetServiciosPersonajes() == &caras->personajes) PonServiciosPersonajes(nullptr);
    if (AtajosEscenarios::GetEntornoInstalado() == &caras->atajos) AtajosEscenarios::PonEntorno(nullptr);
    if (&GetServiciosPersonajeBicho() == &caras->personajeBicho) PonServiciosPersonajeBicho(nullptr);
    if (&GetServiciosSoportePeaton() == &caras->soportes) SetServiciosSoportePeaton(nullptr);
    PonServiciosPisadas(nullptr);
    PonServiciosPasajeros(nullptr);
    if (&GetServiciosVehiculoBicho() == &caras->vehiculoBicho) PonServiciosVehiculoBicho(nullptr);
    if (&GetServiciosHabitaculo() == &caras->habitaculos) PonServiciosHabitaculo(nullptr);
    if (GetColocaEnHabitaculo() == &ColocaEnCabina) PonColocaEnHabitaculo(nullptr);
    RetiraVision();
    if (&GetServiciosArmas() == &caras->armas) PonServiciosArmas(nullptr);
    if (&GetServiciosDisparos() == &caras->disparos) PonServiciosDisparos(nullptr);
    if (GetOperacionesImpacto() == &caras->impactos) PonOperacionesImpacto(nullptr);
    PonServiciosDisparador(nullptr);
    PonServiciosVigilador(nullptr);
    PonServiciosMuerte(nullptr);
    PonServiciosColocacion(nullptr);
    PonServiciosGrabaBicho(nullptr);
    PonLeeEstadoLogico(nullptr);
    PonOperacionesVentana({});
    g_ServiciosPuertaAcceso = {};
    if (&GetConsultasDummy() == &caras->dummies) PonConsultasDummy(nullptr);
    PonServiciosMotorBicho(nullptr);
    PonFiltrosMundo(nullptr);
    PonServiciosEfectosMundo(nullptr);
    PonCaraLuces(nullptr);
    PonCaraSonidoFisico(nullptr);
    for (PasoMundo paso : {PASO_DETECTORES_EXPLOSION, PASO_FAROLAS, PASO_CHUMINADAS, PASO_AVISOS_ZONA,
                           PASO_DESTROZOS_GRAFICOS, PASO_DESTROZOS_LOGICOS, PASO_PAREDES_ROMPIBLES})
        PonLectorSeccionMundo(paso, nullptr);
    for (PasoTick paso : {TICK_AVISOS_ZONA, TICK_EXPLOSIONES, TICK_OBJETOS_EFECTO, TICK_EFECTOS_ANIMADOS,
                          TICK_DETECTORES_EXPLOSION, TICK_PAREDES_ROMPIBLES, PINTADO_PAREDES_ROMPIBLES})
        PonActorTickMundo(paso, nullptr);
    for (PasoMundo paso : {PASO_SONIDO_FISICO, PASO_SONIDOS_AMBIENTE, PASO_RUIDOS, PASO_LUZ_AMBIENTE})
        PonLectorSeccionMundo(paso, nullptr);
    for (PasoTick paso : {TICK_SONIDO_FISICO, TICK_SONIDOS_AMBIENTE, TICK_RUIDOS, TICK_LUCES})
        PonActorTickMundo(paso, nullptr);
    PonLectorSeccionMundo(PASO_RAILES, nullptr);
    PonLectorSeccionMundo(PASO_CABLES, nullptr);
    PonLectorSeccionMundo(PASO_PAREDES_GOLPEABLES, nullptr);
    PonLectorSeccionMundo(PASO_CARCELES, nullptr);
    PonActorTickMundo(TICK_RELACIONES, nullptr);
    // The pairings are the running world's: none outlives the game's parts (their records live
    // in the memory pools, which go before the program's statics).
    GetRelacionesBichos().Vacia();
    PonLectorSeccionMundo(PASO_FUERA_DE_JUEGO, nullptr);
    PonLectorSeccionMundo(PASO_MAPA_INVASION, nullptr);
    PonActorTickMundo(TICK_MAPA_INVASION, nullptr);
    PonActorTickMundo(TICK_CABLES, nullptr);
    PonActorTickMundo(TICK_TEMPORIZADORES, nullptr);
    PonLectorSeccionMundo(PASO_ATROPELLO, nullptr);
    PonActorTickMundo(TICK_ATROPELLO, nullptr);
    PonCaraObjetosMundo(nullptr);
    PonServiciosCableDinamico(nullptr);
    PonServiciosCable(nullptr);
    PonServiciosAcciones(nullptr);
    PonActorTickMundo(TICK_TRAMOS_PARED, nullptr);
    for (PasoMundo paso : {PASO_MODIF_DATOS, PASO_TRAMOS_PARED, PASO_GENERADOR_TOKENS, PASO_FACHADAS})
        PonLectorSeccionMundo(paso, nullptr);
    RetiraScriptsJuego();
    if (GetFuncionesScript() == &GetTablaFunciones()) PonFuncionesScript(nullptr);
    PonCreaPosicion(nullptr);
    PonServiciosAnimador(nullptr);
    animadores->TerminaMision();
    if (animadoresEnUso) animadoresEnUso->TerminaMision();
    GEDestinoMalla::LiberaGlobales();
    LiberaRegistroDefAnimacion();
    instalada = false;
}

void InstalacionJuego::LiberaRegistroDefAnimacion()
{
    if (g_RegistroDefAnimacion == nullptr) return;
    g_RegistroDefAnimacion->Vacia();
    delete g_RegistroDefAnimacion;
    g_RegistroDefAnimacion = nullptr;
}

int64_t InstalacionJuego::GetActualizacionesCables() const { return lectores->actorCables.actualizaciones; }

void InstalacionJuego::SetServiciosAnimador(ServiciosAnimadorMundo* s)
{
    animadoresEnUso = s ? s : animadores.get();
    if (instalada) PonServiciosAnimador(animadoresEnUso);
}

void InstalacionJuego::SetEntornoVisor(CaraEntornoVisor* entorno)
{
    entornoVisorDado = entorno;
    if (instalada) g_EntornoVisor = entorno ? entorno : &caras->entornoVisor;
}

void InstalacionJuego::PublicaMision(Mision* mision) { g_Mision = mision; }

void InstalacionJuego::RetiraMision(const Mision* mision)
{
    if (g_Mision == mision) g_Mision = nullptr;
}

void InstalacionJuego::PublicaMundo(Mundo* mundo) { g_Mundo = mundo; }

void InstalacionJuego::RetiraMundo(const Mundo* mundo)
{
    if (g_Mundo == mundo) g_Mundo = nullptr;
}

void InstalacionJuego::PublicaTextosMision(TablaTextos* textos) { g_TablaTextosMision = textos; }

void InstalacionJuego::RetiraTextosMision(const TablaTextos* textos)
{
    if (g_TablaTextosMision == textos) g_TablaTextosMision = nullptr;
}

void InstalacionJuego::PublicaVistaPrincipal(CaraVistaPrincipal* vista) { g_VistaPrincipal = vista; }

void InstalacionJuego::RetiraVistaPrincipal(const CaraVistaPrincipal* vista)
{
    if (g_VistaPrincipal == vista) g_VistaPrincipal = nullptr;
}

void InstalacionJuego::PublicaPanelOrdenes(PanelOrdenes* panel) { PonPanelOrdenes(panel); }

void InstalacionJuego::RetiraPanelOrdenes(const PanelOrdenes* panel)
{
    if (GetPanelOrdenes() == panel) PonPanelOrdenes(nullptr);
}

void InstalacionJuego::PublicaPanelMultipleOrdenes(PanelMultipleOrdenes* panel) { PonPanelMultipleOrdenes(panel); }

void InstalacionJuego::RetiraPanelMultipleOrdenes(const PanelMultipleOrdenes* panel)
{
    if (GetPanelMultipleOrdenes() == panel) PonPanelMultipleOrdenes(nullptr);
}

void InstalacionJuego::PublicaConsultasBicho(ServiciosConsultasBicho* consultas)
{
    PonServiciosConsultasBicho(consultas);
}

void InstalacionJuego::RetiraConsultasBicho(const ServiciosConsultasBicho* consultas,
                                            ServiciosConsultasBicho* anteriores)
{
    if (&GetServiciosConsultasBicho() == consultas) PonServiciosConsultasBicho(anteriores);
}

void InstalacionJuego::PublicaListaMisiones(ListaMisiones* lista) { PonListaMisiones(lista); }

void InstalacionJuego::RetiraListaMisiones(const ListaMisiones* lista)
{
    if (lista != nullptr && GetListaMisiones() == lista) PonListaMisiones(nullptr);
}

void InstalacionJuego::PublicaReceptorProgresoCarga(void (*receptor)(int32_t porcentaje))
{
    g_ReceptorProgresoCarga = receptor;
}

void InstalacionJuego::RetiraReceptorProgresoCarga(void (*receptor)(int32_t porcentaje))
{
    if (g_ReceptorProgresoCarga == receptor) g_ReceptorProgresoCarga = nullptr;
}

void InstalacionJuego::PublicaOndasMision(GEOndas* ondas) { GEParteEfecto::ondasMision = ondas; }

void InstalacionJuego::RetiraOndasMision(const GEOndas* ondas)
{
    if (GEParteEfecto::ondasMision == ondas) GEParteEfecto::ondasMision = nullptr;
}

void InstalacionJuego::PublicaCursorOculta(bool (*oculta)()) { CursorMundo::CursorOculta = oculta; }

void InstalacionJuego::RetiraCursorOculta(bool (*oculta)())
{
    if (CursorMundo::CursorOculta == oculta) CursorMundo::CursorOculta = nullptr;
}

void InstalacionJuego::PublicaRelojMision(const GERelojMision* reloj) { PonRelojMision(reloj); }

void InstalacionJuego::RetiraRelojMision(const GERelojMision* reloj)
{
    if (GetRelojMision() == reloj) PonRelojMision(nullptr);
}

int32_t InstalacionJuego::PreparaMundo(Mundo& mundo)
{
    // The scenario views report their loading progress to the load screen, when there is one, take
    // their night water palettes from the mission's graphic library and ask the command line.
    static ServiciosEscenario3D serviciosVistas;
    serviciosVistas.muestraProgreso = &MuestraProgresoCarga;
    serviciosVistas.buscaPaletaNoche = &BuscaPaletaNoche;
    serviciosVistas.datosPaleta = animadoresEnUso;
    serviciosVistas.opcionLinea = opcionLinea;
    mundo.SetServiciosEscenarios({&CreaVistaEscenario, &CreaLluvia, &serviciosVistas});
    mundo.SetEntidades(entidades.get());
    // The pairings of soldiers and what they watch belong to the running world: a new one starts
    // with none, and none outlives it (a record left over would name creatures of a freed world).
    GetRelacionesBichos().Vacia();
    animadoresEnUso->EmpiezaMision();
    // The scratch buffers the creatures' models are drawn into, for as long as the mission runs.
    return GEDestinoMalla::CreaGlobales();
}

void InstalacionJuego::TerminaMision()
{
    GetRelacionesBichos().Vacia();
    lectores->fachadas.OlvidaMundo();
    animadoresEnUso->TerminaMision();
    GEDestinoMalla::LiberaGlobales();
}
