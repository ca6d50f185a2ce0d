// The network session as the multiplayer screens, the command line and the application see it
// before and after a game: connecting through a provider, hosting or joining, the table of players
// with their colours, the check that every player holds the same network quick save, starting and
// leaving; and the chat history, the notices' state and the trace dump.
//
// In a running game it drives the lockstep turn loop (PartidaRedVueltas.cpp): the world advances in
// numbered turns of one tick, a turn runs only once every player's orders for it are in, and the
// orders given now run C turns later (the cushion) on every peer at once. Requests that change the
// whole game (save, load, restart, quit, pause, cheats, the shared briefing's waits) go to the host,
// which confirms and broadcasts them; every peer acts on them at the turn they name
// (PartidaRedPeticiones.cpp). What the loop needs of the running game it asks through `JuegoRed`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ConexionRed.h"
#include "net/MensajeRed.h"
#include "utils/LineaEdicion.h"

class BufferBytes;
class FuenteVentana;
class GEImagen;
class GELibreriaGrafica;
class GELienzo;
class MisionesRed;
struct EventoInput;

// One player of the session's table.
struct JugadorPartidaRed {
    std::string nombre;
    int32_t color = -1;  // 0..7, -1 none
    uint32_t id = 0;
    int32_t personajes = 0;  // characters owned, set by the screens
    int32_t valor = 0;  // the player value of SET_DATOS_JUGADOR
    // The player's network quick save (both empty when unknown).
    bool quicksaveConocido = false;
    std::string misionQuicksave;
    std::string idQuicksave;
};

// A colour of the players: its RGB565 value and its two pictures.
struct ColorJugadorRed {
    uint16_t rgb565;
    const char* grande;
    const char* pequena;
};
extern const ColorJugadorRed ColoresJugadorRed[kNumColoresRed];

// What the turn loop needs of the running game; the application answers it.
class JuegoRed {
public:
    virtual ~JuegoRed() = default;
    virtual bool HayMision() = 0;
    // Whether the application lets the mission tick now.
    virtual bool DescuentaPausa() = 0;
    // One tick of the mission; `mundo` false keeps the world still (interface and viewers run).
    virtual void ActualizaMision(bool mundo) = 0;
    // The orders this peer gave since the last turn: their number and encoded bytes, appended to
    // the buffer; the queue is emptied.
    virtual int32_t GetNumOrdenesPendientes() = 0;
    virtual uint32_t GetBytesOrdenesPendientes() = 0;
    virtual void VuelcaOrdenes(BufferBytes& destino) = 0;
    // Delivers the `cuenta` orders of one player's message; the number read whole.
    virtual int32_t AplicaOrdenes(BufferBytes& ordenes, int32_t cuenta) = 0;
    // The same orders as readable text, one line each, for the dump; nothing is delivered, and
    // the lines stop at the first order that cannot be read.
    virtual std::vector<std::string> DescribeOrdenes(BufferBytes& ordenes, int32_t cuenta)
    {
        (void)ordenes;
        (void)cuenta;
        return {};
    }
    // The world's check block: 16 bytes per object (three position words and a state word of its
    // body), and each object's name in the same order; false without a world.
    virtual bool BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres) = 0;
    // The data-version words: the running checksum of what was read from the packs.
    virtual void ChecksumDatos(uint32_t& primera, uint32_t& segunda) = 0;
    // Saving, loading and restarting the shared game; false when it failed.
    virtual bool GrabaPartida(const char* fichero) = 0;
    virtual bool CargaPartida(const char* fichero) = 0;
    virtual bool ReiniciaMision() = 0;
    // The active profile's name and the player session's mission name (empty without them); the
    // profile's stored network quick save, its identity and mission name (false without an active
    // profile); storing a new one writes the profiles file.
    virtual std::string GetNombrePerfil() { return {}; }
    virtual std::string GetMisionSesion() { return {}; }
    virtual bool GetQuicksavePerfil(std::string& identidad, std::string& mision)
    {
        (void)identidad;
        (void)mision;
        return false;
    }
    virtual void GuardaQuicksavePerfil(const std::string& identidad, const std::string& mision)
    {
        (void)identidad;
        (void)mision;
    }
    // The developer keys of this peer, the debug flags the cheats move, the mission's cheats.
    virtual bool IsTeclasDesarrollo() = 0;
    virtual void CambiaOpcionDepuracion(int32_t flag, int32_t valor) = 0;  // valor -1 toggles
    virtual int32_t GetOpcionDepuracion(int32_t flag) = 0;
    virtual void LanzaEvento(int32_t evento) = 0;
    virtual void ActualizaChichinabos() = 0;
    // The network briefing screen: whether it is current; one step of its player, which answers
    // whether the game may run; its end as its escape would; the release of its waiting commands.
    virtual bool IsBriefingRed() { return false; }
    virtual bool PasoBriefing() { return true; }
    virtual void CierraBriefing() {}
    virtual void LiberaBriefing() {}
    // Leaves the game for the menus.
    virtual void Sale() = 0;
};

// What the command line asked of a network start: how often each option came, and their words.
struct OpcionesLobbyRed {
    int32_t playername = 0, ip = 0, host = 0;
    bool leidas = true;  // false when a word could not be read
    std::string nombre, direccion;
};

class PartidaRed {
public:
    static constexpr int32_t kLineasChat = 3;
    static constexpr size_t kMaxLineaChat = 59;
    static constexpr int32_t kDuracionLineaChat = 75;
    static constexpr size_t kMaxNombre = 32;
    static constexpr const char* kLibreria = "DATA\\RED\\Red.grl";
    static constexpr size_t kTamanoVolcado = 10485760;

    // conexion and misiones outlive this object. errorFatal shows the text of the id and asks the
    // program to exit.
    PartidaRed(ConexionRed& conexion, const MisionesRed* misiones, std::function<void(const char*)> errorFatal = {});
    ~PartidaRed();

    // Loads the network graphic library and finds the notices' frame in it; 0, or non-zero when
    // the library did not load (the notices are then drawn without their frame).
    int32_t CargaLibreria();
    bool IsInicializada() const { return libreria != nullptr; }
    const GEImagen* GetMarcoAviso() const { return marcoAviso; }

    // The set-up check words: the data version, and 0.
    void SetComprobaciones(int32_t versionDatos) { comprobacion1 = versionDatos; }
    int32_t GetComprobacion1() const { return comprobacion1; }
    int32_t GetComprobacion2() const { return comprobacion2; }

    // ---- Connecting and sessions ----
    int32_t Conecta(int32_t indice, const char* direccion);
    // Hosts ("(" + profile name + ")", user values mision, data version, 0) or joins the found
    // session of that index, with the profile's name.
    int32_t PonTituloPartida(bool crear, int32_t indice, int32_t mision, const char* nombrePerfil);
    // The command-line start's: host when asked, else join the first session found; "ECON" on
    // failure.
    int32_t PonTituloMision(int32_t mision, const char* nombrePerfil);
    // The command-line start: nothing without "playername"; exactly one of "ip" and "host"; then
    // connects through the remote TCP/IP provider. 0 when nothing was asked or it connected; else
    // "ECON" is fatal and the result is 1.
    int32_t IniciaLobby(const OpcionesLobbyRed& opciones);
    bool IsDesdeLineaComandos() const { return desdeLinea; }
    bool IsAnfitrionLineaComandos() const { return anfitrionLinea; }
    const std::string& GetNombreLineaComandos() const { return nombreLinea; }
    void Desconecta();
    void Cierra();
    // The text of the id in a message box, then the program exits (nothing without a handler).
    void ErrorFatal(const char* id)
    {
        if (errorFatal) errorFatal(id);
    }
    // The session's network mission index, -1 when it is outside the mission list.
    int32_t GetMisionRed() const;
    GestorMensajesRed* GetGestor() { return conexion.GetGestor(); }

    // ---- Players ----
    void ActualizaJugadores();
    const JugadorPartidaRed* BuscaJugador(uint32_t id) const;
    const JugadorPartidaRed* GetJugador(int32_t indice) const;
    int32_t GetNumJugadores() const { return static_cast<int32_t>(jugadores.size()); }
    void SetColorJugador(const MensajeRed& mensaje);
    void SetDatosJugador(const MensajeRed& mensaje);
    void RecibeIdQuicksave(const MensajeRed& mensaje);
    static uint16_t GetColorJugador(int32_t indice);
    static const char* GetImagenGrande(int32_t indice);
    static const char* GetImagenPequena(int32_t indice);
    static bool IsNombreValido(const char* texto);
    // The active profile's network quick save, which the players' ones must equal.
    void SetQuicksavePerfil(const std::string& identidad, const std::string& mision);
    // The identity that tells one network quick save from another: the profile's name, then the
    // date and the time of the save, run together, at most 1024 characters.
    static constexpr size_t kMaxIdQuicksave = 1024;
    static std::string IdentidadQuicksave(const std::string& perfil, const char* fecha, const char* hora);
    // The identity and mission name the host announced for the shared quick save.
    const std::string& GetIdQuicksaveSesion() const { return idQuicksaveSesion; }
    const std::string& GetMisionQuicksaveSesion() const { return misionQuicksaveSesion; }
    const std::string& GetIdQuicksavePerfil() const { return idQuicksavePerfil; }
    void CompruebaQuicksaves();
    bool IsQuicksavesIguales() const { return quicksavesIguales; }
    // The match flag as the host last sent it.
    void SetQuicksavesIguales(bool iguales) { quicksavesIguales = iguales; }
    // Each player's count of owned characters from an owner table (ids, -1 for nobody).
    void CuentaPersonajes(const int32_t duenos[kNumPersonajesRed]);
    void AsignaColores();
    // Acts on a set-up message taken from the hub (colours, player values, quick-save identities,
    // chat lines); false for one this class does not act on.
    bool ProcesaMensaje(const MensajeRed& mensaje);

    // ---- Messages the screens send ----
    void EnviaColor(uint32_t jugador, int32_t color);
    void EnviaDatosPartida(uint8_t seleccion, int32_t valor, const int32_t* duenos);
    void EnviaAliadoEscogido(int32_t personaje);
    void EnviaIdJugador(int32_t valor);
    void EnviaPar(uint32_t jugador, int32_t valor);
    // Sends the active profile's stored quick-save identity (read from the running game's face
    // when it has one).
    void EnviaIdQuicksave();
    void EnviaMensajeJugador(const std::string& texto);
    // Host only: its debug flags to every peer (either invulnerability flag, flag 2, the
    // invisibility and flag 5). A peer takes the last two from the host's message.
    void EnviaDatosCheats();
    void RecibeDatosCheats(const MensajeRed& mensaje);
    // Host only: closes the session to newcomers and broadcasts the start.
    void EmpiezaPartida(uint8_t modo);

    // ---- Chat and notices ----
    // A typed line: "name: text" sent when the text is more than one blank; false when nothing
    // was sent.
    bool EnviaLineaTecleada(const std::string& texto);
    void AnadeLineaChat(const MensajeRed& mensaje);
    void LimpiaChat();
    int32_t GetNumLineasChat() const { return numLineas; }
    const std::string& GetLineaChat(int32_t i) const { return chat[i]; }
    int32_t GetLineasRecibidas() const { return recibidas; }
    // The countdown of the newest line's display; 0 once it ended.
    int32_t GetCuentaLineaNueva() const { return cuentaLinea; }
    void AvanzaChat();
    void SetChatAbierto(bool abierto) { chatAbierto = abierto; }
    // Timed notices ("NQLO", "VJUI", "ESPL"): the text id and its countdown in updates.
    void PonAvisoTemporal(const char* id, int32_t cuenta);
    const std::string& GetAvisoTemporal() const { return avisoTemporal; }
    void LimpiaAvisos();

    // ---- The chat input and the drawing of the chat and the notices ----
    static constexpr int32_t kXEntrada = 150, kYEntrada = 450;
    static constexpr uint32_t kMaxEntrada = 60, kAnchoEntrada = 450;
    static constexpr uint16_t kColorChat = 0xD677;
    // The fonts of the chat (lines and input) and of the notices; the chat input line is made
    // again with the chat font. Either may be null: what would be written in it is not drawn.
    void SetFuentes(const FuenteVentana* chat, const FuenteVentana* avisos);
    // Opens the input with the text " " and shows the history.
    void AbreChat();
    bool IsChatAbierto() const { return chatAbierto; }
    const LineaEdicion& GetEntradaChat() const { return entrada; }
    // A key event edits the open input: Enter sends the typed line and closes it, Esc closes it.
    // False (and nothing done) when the input is closed or the event is not a key event.
    bool ProcesaTeclaChat(const EventoInput& evento);
    // Everything over the game's screen: the connection-lost notice (the hub is lost), the timed
    // notice, the chat lines, and the prompt with the input while it is open (the prompt ends where
    // the input begins, on its row). The timed notice's
    // and the newest line's countdowns drop by one per call.
    void PintaEstado(GELienzo& lienzo);
    // The turn loop's statistics: "FPSRED: <turns per second> ( <last turn's ms> ms) VR: <turns
    // run> SERV" (" " in place of "SERV" off the host) in red at x 300, 20 pixels above the bottom
    // of a screen `altoPantalla` high, once a turn was measured; with `conColchon` also
    // "\t090TicksColchon:\t990 <C>" in white at (0, 0). The notices' font writes them.
    void PintaEstadisticas(GELienzo& lienzo, bool conColchon, int32_t altoPantalla);
    // The developer overlay of the statistics: whether the mission screen draws them, and with the
    // cushion.
    void SetTrazaEstadisticas(bool activa, bool conColchon)
    {
        trazaEstadisticas = activa;
        trazaColchon = conColchon;
    }
    bool IsTrazaEstadisticas() const { return trazaEstadisticas; }
    bool IsTrazaColchon() const { return trazaColchon; }
    // The multiplayer screens' part: the connection-lost and timed notices.
    void PintaAvisos(GELienzo& lienzo);
    // One notice: the text of the id in black in the frame, centred on the canvas.
    void PintaAviso(GELienzo& lienzo, const char* id);
    // The lines of a notice's text that fit in `limite` pixels: words separated by single blanks;
    // a word wider than the limit makes a line of its own.
    static std::vector<std::string> PartirLineas(const FuenteVentana& fuente, const std::string& texto, int32_t limite);

    // ---- Trace dump ----
    // Opens the dump file (a host testing on one machine writes its own); false when it cannot.
    bool AbreVolcado(const std::string& ruta);
    void EscribeVolcado(const char* texto);
    void CierraVolcado();
    // The converted text as the dump holds it ("." to ",", "?" to 0xBF, line ends to CR LF).
    static std::string ConvierteVolcado(const char* texto);

    // ---- The lockstep turn loop ----
    enum EstadoJuego : int32_t {
        JUEGO_NORMAL = 0,
        ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA = 1,
        ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO = 2,
        ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION = 3,
        JUEGO_MISION_FRACASADA = 4,
        JUEGO_PAUSADO = 5,
    };
    enum EstadoServidor : int32_t {
        NO_SOY_SERVER = 0,
        SERVIDOR_NORMAL = 1,
        ESPERANDO_MENSAJES_PARTIDAS_CARGADAS = 2,
        ESPERANDO_MENSAJES_JUEGO_ABANDONADO = 3,
        ESPERANDO_MENSAJES_MISION_RESTARTEADA = 4,
        SERVIDOR_MISION_FRACASADA = 5,
        SALIENDO_TRAS_AVISO = 6,
    };
    // The pending requests, in the order they are sent (one per run turn).
    enum Peticion : int32_t {
        PIDE_SALVAR,
        PIDE_CARGAR,
        PIDE_RESTART,
        PIDE_SWITCH_CHEAT,
        PIDE_SET_CHEAT,
        PIDE_SALIR_BRIEFING,
        PIDE_ABANDONAR,
        PIDE_PAUSA,
        PIDE_FIN_WAVE,
        NUM_PETICIONES,
    };
    static constexpr int32_t kEsperaAviso = 5000, kEsperaGracia = 100, kEsperaBloqueo = 30000;
    static constexpr int32_t kVueltasGracia = 20, kActualizacionesPerdida = 100, kCuentaSalida = 75;
    static constexpr int32_t kDuracionNQLO = 50, kDuracionVJUI = 75;
    static constexpr int32_t kTurnosVolcado = 8;

    // The running game's face (null: none, no turn runs).
    void SetJuego(JuegoRed* juego) { this->juego = juego; }
    // The cushion from the global parameters (0 counts as 1), and the two check options.
    void SetColchon(int32_t ticks) { colchon = ticks > 0 ? ticks : 1; }
    int32_t GetColchon() const { return colchon; }
    void SetOpcionesCRC(bool crc, bool versionDatos)
    {
        usarCRC = crc;
        comprobarVersion = versionDatos;
    }
    bool IsUsandoCRC() const { return usarCRC; }
    // The application's special mode ("ESPECIAL"): with the check on, "SINC OK" is drawn.
    void SetModoEspecial(bool activo) { modoEspecial = activo; }
    // The dump of turns, orders and check words ("VOLCADO" of "INFORED"): the file it writes.
    void SetVolcadoVueltas(const std::string& ruta) { rutaVolcado = ruta; }
    // The name of the network quick save.
    void SetNombreCargaRapida(const std::string& nombre) { nombreCargaRapida = nombre; }
    const std::string& GetNombreCargaRapida() const { return nombreCargaRapida; }

    // Starts the turn loop when the network mission screen starts.
    void IniciaJuegoRed();
    bool IsJuegoIniciado() const { return !vueltas.empty(); }
    // Once per application update on every screen of a network game: receive, the host's
    // handshakes, and at most one turn.
    void FinVuelta();
    void RecibeMensajes();
    // A message taken from the hub during the game; it is this object's from now on.
    void ProcesaMensaje(std::unique_ptr<MensajeRed> mensaje);
    void ProcesaMensajeFracaso(std::unique_ptr<MensajeRed> mensaje);
    void ActualizaServidor();
    void AvanzaVuelta();
    void EnviaOrdenes();
    void EnviaVueltasVacias();
    void EnviaPeticiones();
    void CalculaCRC();
    void VaciaVueltas();
    void PideRefresco();
    void EnviaRefrescar();
    void CuentaEscapeEspera() { ++escapesEspera; }

    // Requests raised by the application, the menus and the briefing player; each is sent at the
    // end of a run turn, one per turn, the others staying pending.
    void PideGrabar() { peticiones[PIDE_SALVAR] = true; }
    void CargaPartidaRed() { peticiones[PIDE_CARGAR] = true; }
    void PideRestart() { peticiones[PIDE_RESTART] = true; }
    void PideSwitchCheat(int32_t codigo);
    void PideSetCheat(int32_t codigo, int32_t valor);
    void PideSalirDeBriefing();
    void PideAbandonar() { peticiones[PIDE_ABANDONAR] = true; }
    void PidePausa() { peticiones[PIDE_PAUSA] = true; }
    void PideFinWave();
    bool IsPeticionPendiente(Peticion p) const { return peticiones[p]; }
    // The end-of-mission screen: the mission failed on this peer.
    void MisionFracasada();
    void EnviaMisionTerminada(uint8_t respuesta);
    // The mission's scored end, asked on every world tick while it waits: the first time in a game
    // it is reported to the host (`MISION_TERMINADA`), and it is ready once the host answered that
    // every peer reached it and C turns have run since the report. Every peer reaches the end at the
    // same turn and the host's answer comes before any peer's orders stamped C turns after it, so
    // every peer ends at one turn.
    bool PideFinMision();

    EstadoJuego GetEstadoJuego() const { return estadoJuego; }
    EstadoServidor GetEstadoServidor() const { return estadoServidor; }
    static const char* GetNombreEstadoJuego(int32_t estado);
    static const char* GetNombreEstadoServidor(int32_t estado);
    int32_t GetNumVueltas() const { return static_cast<int32_t>(vueltas.size()); }
    int32_t GetVuelta() const { return vuelta; }
    int32_t GetVueltasEjecutadas() const { return ejecutadas; }
    int32_t GetNumJugadoresJuego() const { return numJugadores; }
    bool IsDesincronizado() const { return desincronizado; }
    bool IsEsperando() const { return esperando; }
    bool IsBloqueado() const { return bloqueado; }
    bool IsConexionPerdida() const { return conexionPerdida; }
    bool IsAvisoPausa() const { return avisoPausa; }
    bool IsMisionTerminada() const { return misionTerminada; }
    bool IsCargando() const { return cargando; }
    bool IsRetencionBriefing() const { return retencionBriefing; }
    void QuitaRetencionBriefing() { retencionBriefing = false; }
    int32_t GetCheatsRechazados() const { return cheatsRechazados; }
    void GetCRC(uint32_t& primera, uint32_t& segunda) const
    {
        primera = crc[0];
        segunda = crc[1];
    }
    // A test-only hook: the world words of this peer are taken as they are, plus this value
    // folded into the first one from the next check on (0 leaves them alone).
    void SetDesviacionCRC(uint32_t valor) { desviacion = valor; }

private:
    struct VueltaRed {
        std::vector<std::unique_ptr<MensajeRed>> ordenes;
        int32_t recibidas = 0;
        std::vector<std::unique_ptr<MensajeRed>> sesion;
        uint32_t crc[2] = {0, 0};
        bool crcPuesto = false;
        void Vacia();
    };
    VueltaRed* BuscaVuelta(int32_t turno);
    bool IsServidor() const;
    bool IsOcupado() const;
    uint32_t GetIdLocal() const;
    void Difunde(const MensajeRed& mensaje);
    void Pide(const MensajeRed& mensaje);
    void ConfirmaYDifunde(std::unique_ptr<MensajeRed> mensaje);
    bool EjecutaMensajesVuelta(VueltaRed& v);
    void RecibeCRC(const MensajeRed& mensaje);
    void RecibeOrdenes(std::unique_ptr<MensajeRed> mensaje);
    void RechazaCheat(const MensajeRed& mensaje);
    void DifundeIdQuicksave();
    void MarcaFinVuelta();
    void MideEspera();
    void ReiniciaEspera();
    void EnviaDatosVersion();
    void FallaYSale(const char* que);
    void SaleJuego();
    void VuelcaVuelta(const char* formato, ...);
    int32_t TurnoPeticion() const { return colchon + ejecutadas; }

    void VuelcaBuffer();
    void CierraChat();
    void PintaAvisoTemporal(GELienzo& lienzo);
    void PintaSincronizacion(GELienzo& lienzo);

    ConexionRed& conexion;
    const MisionesRed* misiones;
    std::function<void(const char*)> errorFatal;
    int32_t comprobacion1 = 0, comprobacion2 = 0;
    bool desdeLinea = false, anfitrionLinea = false;
    std::string nombreLinea, direccionLinea;
    std::vector<JugadorPartidaRed> jugadores;
    bool quicksavesIguales = false;
    std::string idQuicksavePerfil, misionQuicksavePerfil;
    std::string chat[kLineasChat];
    int32_t numLineas = 0;
    int32_t recibidas = 0;
    int32_t cuentaLinea = 0;
    bool chatAbierto = false;
    std::string avisoTemporal;
    int32_t cuentaAviso = 0;
    std::unique_ptr<GELibreriaGrafica> libreria;
    const GEImagen* marcoAviso = nullptr;
    const FuenteVentana* fuenteChat = nullptr;
    const FuenteVentana* fuenteAvisos = nullptr;
    LineaEdicion entrada;
    std::FILE* volcado = nullptr;
    std::vector<char> bufferVolcado;

    JuegoRed* juego = nullptr;
    int32_t colchon = 1;
    bool usarCRC = false, comprobarVersion = false, modoEspecial = false;
    bool trazaEstadisticas = false, trazaColchon = false;
    std::string rutaVolcado, nombreCargaRapida = "QUICKSAVERED.SAV";
    std::vector<VueltaRed> vueltas;
    int32_t indiceVuelta = 0, vuelta = 0, ejecutadas = 0, numJugadores = 0;
    EstadoJuego estadoJuego = JUEGO_NORMAL;
    EstadoServidor estadoServidor = NO_SOY_SERVER;
    uint32_t crc[2] = {0, 0};
    uint32_t desviacion = 0;
    uint32_t versionReferencia[2] = {0, 0};
    int32_t informesVersion = 0;
    bool desincronizado = false;
    uint32_t inicioVuelta = 0, ultimoProgreso = 0, duracionVuelta = 0;
    bool esperando = false, bloqueado = false, conexionPerdida = false;
    int32_t escapesEspera = 0, actualizacionesPerdida = 0;
    bool gracia = false;
    int32_t cuentaGracia = 0;
    std::vector<int32_t> refrescos;
    bool retencionBriefing = false;
    std::vector<uint8_t> finWave;
    bool peticiones[NUM_PETICIONES] = {};
    int32_t codigoCheat = 0, valorCheat = 0;
    int32_t cargadas = 0, abandonadas = 0, reiniciadas = 0, fracasadas = 0, terminadas = 0;
    bool fracasoGeneral = false, restartPedido = false, misionTerminada = false;
    int32_t vueltaFin = -1;  // the turn at which the end was reported, -1 not yet
    bool avisoPausa = false, cargando = false;
    int32_t cuentaSalida = 0;
    int32_t cheatsRechazados = 0;
    std::string idQuicksaveSesion, misionQuicksaveSesion;
    // The dump's last turns: the world block and names of each, for the report at the first
    // mismatch.
    struct BloqueVuelta {
        int32_t turno = 0;
        std::vector<uint8_t> bloque;
        std::vector<std::string> nombres;
    };
    std::vector<BloqueVuelta> ultimasVueltas;
    bool informeEscrito = false;
};
