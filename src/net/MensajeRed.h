// One message between the peers of a network game: a kind byte and a payload whose layout is fixed
// per kind (integers 32-bit little-endian at fixed offsets). The same object carries a message
// while it is built, while it waits in the hub's queues and while the session acts on it.
//
// A received message is checked whole before it is kept (`Inicializa`): its kind, its length for
// that kind, its texts' terminators, its confirmed byte and the ranges of its indices. Whatever
// fails is refused with the reason, so a handler never reads past what arrived.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TipoMensajeRed : int32_t {
    CHAT = 0,
    SINCRONIZACION = 1,
    ENTRADA_EN_SINCRONIZACION = 2,
    SALIDA_DE_SINCRONIZACION = 3,
    SET_ALIADO_ESCOGIDO = 4,
    SET_DATOS_JUGADOR = 5,
    SET_COLOR_JUGADOR = 6,
    SET_DATOS_PARTIDA = 7,
    EMPEZAR_PARTIDA = 8,
    SET_DATOS_CHEATS = 9,
    SWITCH_CHEAT = 10,
    SET_CHEAT = 11,
    SALVAR_PARTIDA = 12,
    CARGAR_PARTIDA = 13,
    PARTIDA_CARGADA = 14,
    REANUDAR_DESPUES_DE_PARTIDA_CARGADA = 15,
    RESTART_MISION = 16,
    MISION_RESTARTEADA = 17,
    REANUDAR_DESPUES_DE_RESTART_MISION = 18,
    SALIR_DE_BRIEFING = 19,
    ABANDONAR_JUEGO = 20,
    JUEGO_ABANDONADO = 21,
    PAUSAR_JUEGO = 22,
    DESPAUSAR_JUEGO = 23,
    ORDENES_USUARIO = 24,
    MISION_FRACASADA = 25,
    RESTART_MISION_FRACASADA = 26,
    SEND_ID_QUICKSAVE = 27,
    REFRESCAR = 28,
    FIN_WAVE = 29,
    MISION_TERMINADA = 30,
    SEND_CRC = 31,
    NUM_TIPOS_MENSAJE_RED = 32,
};

// One row of the kind table: id, name, synchronisation mark (1 for SINCRONIZACION only).
struct TipoMensajeRedFila {
    int32_t id;
    const char* nombre;
    uint8_t sincronizacion;
};
extern const TipoMensajeRedFila TiposMensajeRed[NUM_TIPOS_MENSAJE_RED];

// The player characters a network game shares out, and the colours of its players.
constexpr int32_t kNumPersonajesRed = 10;
constexpr int32_t kNumColoresRed = 8;

class MensajeRed {
public:
    // The longest message a peer may send: a longer one is refused on both sides.
    static constexpr uint32_t kMaxLongitud = 16384;
    // Offsets of the fields of SET_DATOS_PARTIDA.
    static constexpr uint32_t kDuenos = 1, kSeleccion = 41, kDificultad = 42, kComprobacion1 = 46, kComprobacion2 = 50,
                              kQuicksaves = 54;

    MensajeRed() = default;
    virtual ~MensajeRed() = default;

    // Total length of a message of that kind with n bytes of variable part, the kind byte
    // included (1 for a kind outside the table).
    static uint32_t GetLongitud(int32_t tipo, uint32_t n);

    // Starts a message: exactly GetLongitud(tipo, n) bytes, all 0 but the kind byte; the cursor of
    // the variable part at 1 (14 for ORDENES_USUARIO).
    virtual void Prepara(int32_t tipo, uint32_t emisor, uint32_t destino, uint32_t n);
    // Takes received bytes; false, with the reason and nothing kept, when they are no message.
    bool Inicializa(const uint8_t* datos, uint32_t tamano, uint32_t emisor, uint32_t destino,
                    std::string* motivo = nullptr);

    int32_t GetTipo() const { return bytes.empty() ? -1 : bytes[0]; }
    uint8_t GetFlags() const;
    const char* GetNombreTipo() const;
    uint32_t GetEmisor() const { return emisor; }
    uint32_t GetDestino() const { return destino; }
    void SetEmisor(uint32_t id) { emisor = id; }
    const uint8_t* GetDatos() const { return bytes.data(); }
    uint32_t GetTamano() const { return static_cast<uint32_t>(bytes.size()); }

    // Fields at fixed offsets; a read past the end gives 0, a write past it does nothing.
    int32_t Get32(uint32_t offset) const;
    void Set32(uint32_t offset, int32_t valor);
    uint8_t Get8(uint32_t offset) const;
    void Set8(uint32_t offset, uint8_t valor);
    // Appends to the variable part at its cursor (a text with its terminating zero).
    void Anade(const void* origen, uint32_t n);
    void AnadeTexto(const std::string& texto);
    // The offset of the kind's confirmed byte; 0 for a kind without one.
    static uint32_t OffsetConfirmado(int32_t tipo);
    bool IsConfirmado() const;
    void SetConfirmado(bool confirmado);
    // The text of a CHAT; the two texts of a SEND_ID_QUICKSAVE.
    std::string GetTexto() const;
    std::string GetIdQuicksave() const;
    std::string GetMisionQuicksave() const;

    std::unique_ptr<MensajeRed> Copia() const;

    // Messages filled whole, the confirmed byte at 0.
    static std::unique_ptr<MensajeRed> Chat(const std::string& texto);
    static std::unique_ptr<MensajeRed> DatosJugador(uint32_t jugador, int32_t valor);
    static std::unique_ptr<MensajeRed> ColorJugador(uint32_t jugador, int32_t color);
    static std::unique_ptr<MensajeRed> AliadoEscogido(int32_t personaje);
    // owners null: the owner table is left at 0.
    static std::unique_ptr<MensajeRed> DatosPartida(uint8_t seleccion, int32_t dificultad, const int32_t* duenos,
                                                    int32_t comprobacion1, int32_t comprobacion2, bool quicksaves);
    static std::unique_ptr<MensajeRed> EmpezarPartida(uint8_t modo);
    static std::unique_ptr<MensajeRed> IdQuicksave(const std::string& identidad, const std::string& mision);
    // A kind of turn and confirmed byte only (SALVAR_PARTIDA and the like), or of no payload.
    static std::unique_ptr<MensajeRed> DeTurno(int32_t tipo, int32_t turno);

private:
    std::vector<uint8_t> bytes;
    uint32_t cursor = 0;
    uint32_t destino = 0;
    uint32_t emisor = 0;
};
