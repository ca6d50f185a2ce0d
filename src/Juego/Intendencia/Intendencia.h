// The mission logic of the running mission: the container of everything that decides how a
// mission unfolds and ends. The world builds it from the "INTENDENCIA" section of the mission's
// world, keeps it, ticks it once per world tick, saves it inside its saved state and deletes it
// with itself. Characters, items, noises, the interface and the world report to it what happens
// (deaths, hits, noises, objects put into or taken out of containers), and it raises the mission
// events through which rules, scripts, briefings and the interface react.
//
// Its parts, read in this order from the section: the flags ("FLAGS"), the variables
// ("VARIABLES"), the initial polygon flag changes ("CAMBIOS_INICIALES_SECTORES"), the map zones
// ("ZONAS"), the demo mode ("MODODEMO"), the end-of-mission rules ("FINMISION"), the alarms
// ("ALARMAS"), the noise reactions ("REACTS"), the player information ("INFOJUG"), the character
// lists ("LISTAS_BICHOS"), the rules ("REGLAS"), the mission-type object ("LOCAL" / "MISION"),
// the routes ("BANCORUTAS"), the mission events ("EVENTOS"), the score ("SCORE"), the interludes
// ("EVENTOS_INTERLUDIO"), the bonus pieces ("GESTOR_CHICHINABOS"), the developer's end event
// ("EVENTO_CHEAT_FINAL") and whether soldiers raise the alarm at a seen ally
// ("DAR_ALARMA_AL_VER_ALIADO"). The first part that fails stops the reading. Parts whose classes
// are built elsewhere come through `PartesIntendencia`; while one is missing its section is
// skipped and named (`GetPartesOmitidas`). The alarms and the noise reactions are the logic's own.
//
// Every entry point does nothing (and answers its neutral value) while the mission logic is not
// loaded, except the three statistics counters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Intendencia/Alarmas.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Intendencia/FinMision.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/InfoJugador.h"
#include "Juego/Intendencia/ListasBichos.h"
#include "Juego/Intendencia/LogicaMision.h"
#include "Juego/Intendencia/ModoDemo.h"
#include "Juego/Intendencia/PartesIntendencia.h"
#include "Juego/Intendencia/ReaccionesRuido.h"
#include "Juego/Intendencia/ReglasMision.h"
#include "Juego/Motores/BancoRutas.h"
#include "base/EnlaceLista.h"

class Ruido;

// One interlude bound to a mission event ("EVENTOS_INTERLUDIO").
struct EventoInterludio {
    static constexpr int32_t TAM_FICHERO = 30;
    uint32_t evento = 0;  // "EVENTO"
    char fichero[TAM_FICHERO] = {};  // "FICHERO_INTERLUDIO", at most 29 characters
    int32_t posVentana[2] = {};  // "POS_VENTANA"
    int32_t escenario = -1;  // from "ESCENARIO"
    float posCamara[3] = {};  // "POS_CAMARA"
    int32_t camara = 0;  // "CAMARA"
    float anguloCamara = 0.0f;  // "ANGULO_CAMARA"
    float inclinacion = 0.0f;  // "ANGULO_INCLINACION"
    float zoom = 0.0f;  // "ZOOM"
};

class Intendencia : public Referenciable {
public:
    Intendencia();
    ~Intendencia() override;
    Intendencia(const Intendencia&) = delete;
    Intendencia& operator=(const Intendencia&) = delete;

    // ---- Life cycle ----
    // Reads the section (null: every part empty). 0, or the failing part's non-zero code; the
    // world's load then fails.
    int32_t Carga(const NodoDatos* nodo);
    // Releases the parts when loaded and clears `Cargada`.
    void Descarga();
    // The parts released, in the fixed order.
    void Libera();
    // Once per world tick: the first-tick steps once per mission, then the tick's steps.
    void Actualiza();
    // The mission-type object's drawing (the mission draws it over its frame).
    void Pinta(GELienzo& lienzo);
    // After a saved game was read: what was saved by name is bound again.
    void Termina();
    // The saved form: the mission logic's bytes, the demo mode, the routes, the interludes, then
    // every part behind its presence word. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Mission events ----
    // Whether the event fired; false when not loaded.
    bool LanzaEvento(uint32_t codigo);
    // Subscriptions: 0, or 1 when refused or not loaded.
    int32_t EncolaEventoBicho(uint32_t codigo, Bicho* bicho);
    // The same for a named entity (a patrol told of its route events).
    int32_t EncolaEventoEnte(uint32_t codigo, Ente* ente);
    int32_t SuscribeGrupo(uint32_t codigo, GrupoScript* grupo);
    bool IsGrupoSuscrito(uint32_t codigo, const GrupoScript* grupo) const;
    // The first interlude bound to the code: the main viewer taken to its place, then the
    // interlude file shown.
    void LanzaInterludio(uint32_t codigo);

    // ---- Notifications ----
    // A world event (who reported it and the place it names), for the mission-type object; false
    // when not loaded.
    bool NotificaEvento(void* emisor, const PosMundo* evento);
    // Noises of kinds 1, 2, 3, 5 and 8 reach the noise reactions; the others never do.
    void ProcesaRuido(Ruido* ruido);
    // In this order: the rules, the end-of-mission rules, the statistics, the mission-type
    // object, the character lists.
    void NotificaMuerteBicho(Bicho* bicho);
    // The rules, then the mission-type object, whose answer is returned.
    bool NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor);
    void NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor);
    // A hit for the statistics: who hit whom, and the impact.
    void NotificaImpacto(Bicho* fuente, Bicho* victima, const DescImpacto* impacto);
    // The statistics' counts; these act even when not loaded.
    void CuentaVisto();
    void CuentaCarga();
    void MarcaEscenario(int32_t escenario);
    // An ally has moved to that scenario: it counts as visited.
    void AvisaCambioEscenario(int32_t escenario) { MarcaEscenario(escenario); }
    // A soldier's reaction took over on a weapon stimulus; nothing asks more of it.
    void AvisoArma(Bicho* soldado);
    // A bonus piece picked up.
    void RecogePieza(int32_t numero);

    // ---- Tables ----
    // The interface switches: the byte of an index (0 when not loaded), and the index of a
    // name, registered on first use (-1 when not loaded).
    uint8_t GetInterruptor(int32_t indice) const;
    int32_t GetIndiceInterruptor(const char* nombre);
    // Replaces the mission-type object by the object of that number: 0, or 1 when none could be
    // made.
    int32_t CreaLogicaMision(int32_t numero);

    bool IsCargada() const { return Cargada != 0; }
    bool IsPrimerTickHecho() const { return PrimerTickHecho != 0; }
    bool IsAlarmaAlVerAliado() const { return AlarmaAlVerAliado != 0; }
    // The end of the mission has a failure pending (a VIP died or an abort flag is set); false
    // when not loaded.
    bool IsMisionAbortada() const;
    bool HayEventoFinal() const { return HayEventoFinal_ != 0; }
    uint32_t GetEventoFinal() const { return EventoFinal; }
    // The sections skipped because the part that reads them is not there, in reading order.
    const std::vector<const char*>& GetPartesOmitidas() const { return partesOmitidas; }

    EventosMision* GetEventos() const { return Eventos.get(); }
    FinMision* GetFin() const { return Fin.get(); }
    ModoDemo& GetDemo() { return Demo; }
    EstadisticasMision* GetEstadisticas() const { return Estadisticas.get(); }
    ReglasMision* GetReglas() const { return Reglas.get(); }
    FlagsIntendencia* GetFlags() const { return Flags.get(); }
    VariablesMision* GetVariables() const { return Variables.get(); }
    ListaZonasMapa* GetZonas() const { return Zonas.get(); }
    InfoJugador* GetInfo() const { return Info.get(); }
    ListaZonasVisibles* GetZonasMarcadas() const { return ZonasMarcadas.get(); }
    TablaInterruptores* GetInterruptores() const { return Interruptores.get(); }
    GestorChichinabos* GetPiezas() const { return Piezas.get(); }
    ListasBichos* GetListas() const { return Listas.get(); }
    Alarmas* GetAlarmas() const { return ListaAlarmas.get(); }
    ReaccionesRuido* GetReacciones() const { return Reacciones.get(); }
    BancoRutas& GetRutas() { return Rutas; }
    LogicaMision* GetLogica() const { return Logica.get(); }
    const std::vector<EventoInterludio>& GetInterludios() const { return Interludios; }

private:
    int32_t LeeSeccion(const NodoDatos* nodo);
    int32_t LeeCambiosSectores(const NodoDatos* nodo);
    int32_t LeeInterludios(const NodoDatos* nodo);
    int32_t LeeLogica(const NodoDatos* nodo);
    void CreaPartes();
    void Omite(const char* seccion);
    int32_t GrabaCargaPartes(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaInterludios(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaZonas(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaZonasMarcadas(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaLogica(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t TerminaPartes(int32_t direccion);

    uint8_t Cargada = 0;
    uint8_t PrimerTickHecho = 0;
    uint8_t AlarmaAlVerAliado = 0;
    uint8_t HayEventoFinal_ = 0;
    uint32_t EventoFinal = 0;
    std::unique_ptr<EventosMision> Eventos;
    std::unique_ptr<FinMision> Fin;
    ModoDemo Demo;
    std::unique_ptr<EstadisticasMision> Estadisticas;
    std::unique_ptr<ReglasMision> Reglas;
    std::unique_ptr<ReaccionesRuido> Reacciones;
    BancoRutas Rutas;
    std::unique_ptr<FlagsIntendencia> Flags;
    std::unique_ptr<LogicaMision> Logica;
    std::unique_ptr<ListaZonasMapa> Zonas;
    std::unique_ptr<InfoJugador> Info;
    std::unique_ptr<ListaZonasVisibles> ZonasMarcadas;
    std::unique_ptr<Alarmas> ListaAlarmas;
    std::unique_ptr<TablaInterruptores> Interruptores;
    std::unique_ptr<GestorChichinabos> Piezas;
    std::unique_ptr<ListasBichos> Listas;
    std::unique_ptr<VariablesMision> Variables;
    std::vector<EventoInterludio> Interludios;
    std::vector<const char*> partesOmitidas;
};
