#include "net/MensajeRed.h"

#include <cstring>

const TipoMensajeRedFila TiposMensajeRed[NUM_TIPOS_MENSAJE_RED] = {
    {CHAT, "CHAT", 0},
    {SINCRONIZACION, "SINCRONIZACION", 1},
    {ENTRADA_EN_SINCRONIZACION, "ENTRADA_EN_SINCRONIZACION", 0},
    {SALIDA_DE_SINCRONIZACION, "SALIDA_DE_SINCRONIZACION", 0},
    {SET_ALIADO_ESCOGIDO, "SET_ALIADO_ESCOGIDO", 0},
    {SET_DATOS_JUGADOR, "SET_DATOS_JUGADOR", 0},
    {SET_COLOR_JUGADOR, "SET_COLOR_JUGADOR", 0},
    {SET_DATOS_PARTIDA, "SET_DATOS_PARTIDA", 0},
    {EMPEZAR_PARTIDA, "EMPEZAR_PARTIDA", 0},
    {SET_DATOS_CHEATS, "SET_DATOS_CHEATS", 0},
    {SWITCH_CHEAT, "SWITCH_CHEAT", 0},
    {SET_CHEAT, "SET_CHEAT", 0},
    {SALVAR_PARTIDA, "SALVAR_PARTIDA", 0},
    {CARGAR_PARTIDA, "CARGAR_PARTIDA", 0},
    {PARTIDA_CARGADA, "PARTIDA_CARGADA", 0},
    {REANUDAR_DESPUES_DE_PARTIDA_CARGADA, "REANUDAR_DESPUES_DE_PARTIDA_CARGADA", 0},
    {RESTART_MISION, "RESTART_MISION", 0},
    {MISION_RESTARTEADA, "MISION_RESTARTEADA", 0},
    {REANUDAR_DESPUES_DE_RESTART_MISION, "REANUDAR_DESPUES_DE_RESTART_MISION", 0},
    {SALIR_DE_BRIEFING, "SALIR_DE_BRIEFING", 0},
    {ABANDONAR_JUEGO, "ABANDONAR_JUEGO", 0},
    {JUEGO_ABANDONADO, "JUEGO_ABANDONADO", 0},
    {PAUSAR_JUEGO, "PAUSAR_JUEGO", 0},
    {DESPAUSAR_JUEGO, "DESPAUSAR_JUEGO", 0},
    {ORDENES_USUARIO, "ORDENES_USUARIO", 0},
    {MISION_FRACASADA, "MISION_FRACASADA", 0},
    {RESTART_MISION_FRACASADA, "RESTART_MISION_FRACASADA", 0},
    {SEND_ID_QUICKSAVE, "SEND_ID_QUICKSAVE", 0},
    {REFRESCAR, "REFRESCAR", 0},
    {FIN_WAVE, "FIN_WAVE", 0},
    {MISION_TERMINADA, "MISION_TERMINADA", 0},
    {SEND_CRC, "SEND_CRC", 0},
};

namespace {

bool IsDeTurno(int32_t tipo)
{
    switch (tipo) {
    case SALVAR_PARTIDA:
    case CARGAR_PARTIDA:
    case RESTART_MISION:
    case SALIR_DE_BRIEFING:
    case ABANDONAR_JUEGO:
    case PAUSAR_JUEGO:
    case DESPAUSAR_JUEGO: return true;
    default: return false;
    }
}

// The number of zero bytes in [desde, hasta).
uint32_t Ceros(const uint8_t* datos, uint32_t desde, uint32_t hasta)
{
    uint32_t n = 0;
    for (uint32_t i = desde; i < hasta; ++i) n += datos[i] == 0 ? 1 : 0;
    return n;
}

}  // namespace

uint32_t MensajeRed::GetLongitud(int32_t tipo, uint32_t n)
{
    switch (tipo) {
    case CHAT:
    case SEND_ID_QUICKSAVE: return n + 1;
    case ORDENES_USUARIO: return n + 14;
    case SET_DATOS_PARTIDA: return 55;
    case SEND_CRC: return 18;
    case SET_CHEAT: return 14;
    case SET_DATOS_JUGADOR:
    case SWITCH_CHEAT:
    case FIN_WAVE: return 10;
    case SET_COLOR_JUGADOR:
    case SET_DATOS_CHEATS: return 9;
    case SALVAR_PARTIDA:
    case CARGAR_PARTIDA:
    case RESTART_MISION:
    case SALIR_DE_BRIEFING:
    case ABANDONAR_JUEGO:
    case PAUSAR_JUEGO:
    case DESPAUSAR_JUEGO: return 6;
    case SET_ALIADO_ESCOGIDO: return 5;
    case EMPEZAR_PARTIDA:
    case RESTART_MISION_FRACASADA:
    case REFRESCAR:
    case MISION_TERMINADA: return 2;
    default: return 1;
    }
}

uint32_t MensajeRed::OffsetConfirmado(int32_t tipo)
{
    if (IsDeTurno(tipo)) return 5;
    switch (tipo) {
    case SET_DATOS_JUGADOR:
    case SWITCH_CHEAT:
    case SET_CHEAT:
    case FIN_WAVE: return 9;
    case ORDENES_USUARIO: return 13;
    case SEND_CRC: return 17;
    default: return 0;
    }
}

void MensajeRed::Prepara(int32_t tipo, uint32_t emisorNuevo, uint32_t destinoNuevo, uint32_t n)
{
    emisor = emisorNuevo;
    destino = destinoNuevo;
    // Every byte starts at 0, so that nothing of an earlier use travels in the unwritten ones.
    bytes.assign(GetLongitud(tipo, n), 0);
    bytes[0] = static_cast<uint8_t>(tipo >= 0 && tipo < NUM_TIPOS_MENSAJE_RED ? tipo : 0xFF);
    cursor = tipo == ORDENES_USUARIO ? 14 : 1;
}

bool MensajeRed::Inicializa(const uint8_t* datos, uint32_t tamano, uint32_t emisorNuevo, uint32_t destinoNuevo,
                            std::string* motivo)
{
    auto rechaza = [motivo](const char* porque) {
        if (motivo != nullptr) *motivo = porque;
        return false;
    };
    if (datos == nullptr || tamano == 0) return rechaza("empty message");
    if (tamano > kMaxLongitud) return rechaza("message longer than the limit");
    const int32_t tipo = datos[0];
    if (tipo >= NUM_TIPOS_MENSAJE_RED) return rechaza("unknown message kind");
    switch (tipo) {
    case CHAT:
        if (tamano < 2 || datos[tamano - 1] != 0 || Ceros(datos, 1, tamano) != 1)
            return rechaza("chat text without its single terminator");
        break;
    case SEND_ID_QUICKSAVE:
        if (tamano < 3 || datos[tamano - 1] != 0 || Ceros(datos, 1, tamano) != 2)
            return rechaza("quick-save identity without its two texts");
        break;
    case ORDENES_USUARIO:
        if (tamano < 14) return rechaza("orders message shorter than its header");
        break;
    default:
        if (tamano != GetLongitud(tipo, 0)) return rechaza("message length is not its kind's");
    }
    auto lee32 = [datos](uint32_t o) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(datos[o + i]) << (8 * i);
        return static_cast<int32_t>(v);
    };
    const uint32_t confirmado = OffsetConfirmado(tipo);
    if (confirmado != 0 && datos[confirmado] > 1) return rechaza("confirmed byte neither 0 nor 1");
    if ((IsDeTurno(tipo) && tipo != DESPAUSAR_JUEGO) || tipo == SWITCH_CHEAT || tipo == SET_CHEAT ||
        tipo == ORDENES_USUARIO || tipo == SEND_CRC || tipo == SET_DATOS_CHEATS) {
        if (lee32(1) < 0) return rechaza("negative turn");
    }
    switch (tipo) {
    case SET_ALIADO_ESCOGIDO:
        if (lee32(1) < 0 || lee32(1) >= kNumPersonajesRed) return rechaza("player character index out of range");
        break;
    case SET_COLOR_JUGADOR:
        if (lee32(5) < 0 || lee32(5) >= kNumColoresRed) return rechaza("colour index out of range");
        break;
    case SET_DATOS_PARTIDA:
        if (datos[kQuicksaves] > 1) return rechaza("quick-save match flag neither 0 nor 1");
        break;
    case SET_DATOS_CHEATS:
        for (uint32_t o = 5; o < 9; ++o)
            if (datos[o] > 1) return rechaza("debug flag neither 0 nor 1");
        break;
    case ORDENES_USUARIO:
        if (lee32(9) < 0 || static_cast<uint32_t>(lee32(9)) > tamano - 14)
            return rechaza("more orders than the message holds");
        break;
    case RESTART_MISION_FRACASADA:
    case REFRESCAR:
    case MISION_TERMINADA:
        if (datos[1] > 1) return rechaza("answer byte neither 0 nor 1");
        break;
    case FIN_WAVE:
        if (lee32(5) < 0) return rechaza("negative turn");
        break;
    case SEND_CRC:
        if (lee32(13) < 0 || lee32(13) > 1) return rechaza("unknown check kind");
        break;
    default: break;
    }
    bytes.assign(datos, datos + tamano);
    cursor = tamano;
    emisor = emisorNuevo;
    destino = destinoNuevo;
    return true;
}

uint8_t MensajeRed::GetFlags() const
{
    const int32_t tipo = GetTipo();
    return tipo >= 0 && tipo < NUM_TIPOS_MENSAJE_RED ? TiposMensajeRed[tipo].sincronizacion : 0;
}

const char* MensajeRed::GetNombreTipo() const
{
    const int32_t tipo = GetTipo();
    return tipo >= 0 && tipo < NUM_TIPOS_MENSAJE_RED ? TiposMensajeRed[tipo].nombre : "";
}

int32_t MensajeRed::Get32(uint32_t offset) const
{
    if (offset + 4 > bytes.size()) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

void MensajeRed::Set32(uint32_t offset, int32_t valor)
{
    if (offset + 4 > bytes.size()) return;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(valor) >> (8 * i));
}

uint8_t MensajeRed::Get8(uint32_t offset) const { return offset < bytes.size() ? bytes[offset] : 0; }

void MensajeRed::Set8(uint32_t offset, uint8_t valor)
{
    if (offset < bytes.size()) bytes[offset] = valor;
}

void MensajeRed::Anade(const void* origen, uint32_t n)
{
    if (origen == nullptr || cursor + n > bytes.size()) return;
    std::memcpy(bytes.data() + cursor, origen, n);
    cursor += n;
}

void MensajeRed::AnadeTexto(const std::string& texto) { Anade(texto.c_str(), static_cast<uint32_t>(texto.size()) + 1); }

bool MensajeRed::IsConfirmado() const
{
    const uint32_t o = OffsetConfirmado(GetTipo());
    return o != 0 && Get8(o) != 0;
}

void MensajeRed::SetConfirmado(bool confirmado)
{
    const uint32_t o = OffsetConfirmado(GetTipo());
    if (o != 0) Set8(o, confirmado ? 1 : 0);
}

std::string MensajeRed::GetTexto() const
{
    if (bytes.size() < 2) return "";
    return std::string(reinterpret_cast<const char*>(bytes.data() + 1),
                       strnlen(reinterpret_cast<const char*>(bytes.data() + 1), bytes.size() - 1));
}

std::string MensajeRed::GetIdQuicksave() const { return GetTexto(); }

std::string MensajeRed::GetMisionQuicksave() const
{
    const size_t primero = 1 + GetTexto().size() + 1;
    if (primero >= bytes.size()) return "";
    const char* p = reinterpret_cast<const char*>(bytes.data() + primero);
    return std::string(p, strnlen(p, bytes.size() - primero));
}

std::unique_ptr<MensajeRed> MensajeRed::Copia() const
{
    auto copia = std::make_unique<MensajeRed>();
    copia->bytes = bytes;
    copia->cursor = cursor;
    copia->emisor = emisor;
    copia->destino = destino;
    return copia;
}

std::unique_ptr<MensajeRed> MensajeRed::Chat(const std::string& texto)
{
    const std::string limpio = texto.substr(0, texto.find('\0'));
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(CHAT, 0, 0, static_cast<uint32_t>(limpio.size()) + 1);
    m->AnadeTexto(limpio);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::DatosJugador(uint32_t jugador, int32_t valor)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(SET_DATOS_JUGADOR, 0, 0, 0);
    m->Set32(1, static_cast<int32_t>(jugador));
    m->Set32(5, valor);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::ColorJugador(uint32_t jugador, int32_t color)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(SET_COLOR_JUGADOR, 0, 0, 0);
    m->Set32(1, static_cast<int32_t>(jugador));
    m->Set32(5, color);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::AliadoEscogido(int32_t personaje)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(SET_ALIADO_ESCOGIDO, 0, 0, 0);
    m->Set32(1, personaje);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::DatosPartida(uint8_t seleccion, int32_t dificultad, const int32_t* duenos,
                                                     int32_t comprobacion1, int32_t comprobacion2, bool quicksaves)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(SET_DATOS_PARTIDA, 0, 0, 0);
    if (duenos != nullptr)
        for (int32_t i = 0; i < kNumPersonajesRed; ++i) m->Set32(kDuenos + 4 * i, duenos[i]);
    m->Set8(kSeleccion, seleccion);
    m->Set32(kDificultad, dificultad);
    m->Set32(kComprobacion1, comprobacion1);
    m->Set32(kComprobacion2, comprobacion2);
    m->Set8(kQuicksaves, quicksaves ? 1 : 0);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::EmpezarPartida(uint8_t modo)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(EMPEZAR_PARTIDA, 0, 0, 0);
    m->Set8(1, modo);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::IdQuicksave(const std::string& identidad, const std::string& mision)
{
    const std::string a = identidad.substr(0, identidad.find('\0'));
    const std::string b = mision.substr(0, mision.find('\0'));
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(SEND_ID_QUICKSAVE, 0, 0, static_cast<uint32_t>(a.size() + b.size() + 2));
    m->AnadeTexto(a);
    m->AnadeTexto(b);
    return m;
}

std::unique_ptr<MensajeRed> MensajeRed::DeTurno(int32_t tipo, int32_t turno)
{
    auto m = std::make_unique<MensajeRed>();
    m->Prepara(tipo, 0, 0, 0);
    if (IsDeTurno(tipo) && tipo != DESPAUSAR_JUEGO) m->Set32(1, turno);
    return m;
}
