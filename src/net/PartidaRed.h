// The network session as the multiplayer screens, the command line and the application see it
// before and after a game: connecting through a provider, hosting or joining, the table of players
// with their colours, the check that every player holds the same network quick save, starting and
// leaving; and the chat history, the notices' state and the trace dump.
//
// The lockstep turn loop of a running game is not part of this class yet.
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
    void EnviaIdQuicksave();
    void EnviaMensajeJugador(const std::string& texto);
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

private:
    void VuelcaBuffer();
    void CierraChat();
    void PintaAvisoTemporal(GELienzo& lienzo);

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
};
