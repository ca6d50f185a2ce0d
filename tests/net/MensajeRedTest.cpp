// The network message format: the lengths of every kind, the round trip of every kind through the
// bytes a peer receives, and the refusal of whatever is no message.
#include "net/MensajeRed.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::unique_ptr<MensajeRed> Recibido(const MensajeRed& m, std::string* motivo = nullptr)
{
    auto r = std::make_unique<MensajeRed>();
    if (!r->Inicializa(m.GetDatos(), m.GetTamano(), 7, 0, motivo)) return nullptr;
    return r;
}

}  // namespace

TEST(MensajeRed, LengthsOfEveryKind)
{
    const struct {
        int32_t tipo;
        uint32_t n, longitud;
    } casos[] = {
        {CHAT, 6, 7},
        {ORDENES_USUARIO, 0, 14},
        {SEND_ID_QUICKSAVE, 5, 6},
        {SET_DATOS_PARTIDA, 0, 55},
        {SEND_CRC, 0, 18},
        {SET_CHEAT, 0, 14},
        {SET_DATOS_JUGADOR, 0, 10},
        {SWITCH_CHEAT, 0, 10},
        {FIN_WAVE, 0, 10},
        {SET_COLOR_JUGADOR, 0, 9},
        {SET_DATOS_CHEATS, 0, 9},
        {SALVAR_PARTIDA, 0, 6},
        {DESPAUSAR_JUEGO, 0, 6},
        {SET_ALIADO_ESCOGIDO, 0, 5},
        {EMPEZAR_PARTIDA, 0, 2},
        {MISION_TERMINADA, 0, 2},
        {SINCRONIZACION, 0, 1},
        {ENTRADA_EN_SINCRONIZACION, 0, 1},
        {SALIDA_DE_SINCRONIZACION, 0, 1},
        {MISION_FRACASADA, 0, 1},
        {ORDENES_USUARIO, 9, 23},
        {40, 3, 1},
        {-1, 0, 1},
    };
    for (const auto& c : casos) EXPECT_EQ(MensajeRed::GetLongitud(c.tipo, c.n), c.longitud) << c.tipo;
    EXPECT_EQ(MensajeRed::Chat("hello")->GetTamano(), 7u);
    auto q = MensajeRed::IdQuicksave("ab", "c");
    ASSERT_EQ(q->GetTamano(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(q->GetDatos(), q->GetDatos() + 6),
              (std::vector<uint8_t>{SEND_ID_QUICKSAVE, 'a', 'b', 0, 'c', 0}));
}

TEST(MensajeRed, TheKindTable)
{
    for (int32_t i = 0; i < NUM_TIPOS_MENSAJE_RED; ++i) {
        EXPECT_EQ(TiposMensajeRed[i].id, i);
        EXPECT_EQ(TiposMensajeRed[i].sincronizacion, i == SINCRONIZACION ? 1 : 0) << i;
    }
    MensajeRed m;
    m.Prepara(SEND_CRC, 3, 0, 0);
    EXPECT_STREQ(m.GetNombreTipo(), "SEND_CRC");
    EXPECT_EQ(m.GetEmisor(), 3u);
}

// Every kind, built as its sender builds it, arrives whole: same bytes, sender from the transport.
TEST(MensajeRed, EveryKindRoundTrips)
{
    const int32_t duenos[kNumPersonajesRed] = {1, 2, -1, -1, 5, 6, 7, 8, 9, 10};
    for (int32_t tipo = 0; tipo < NUM_TIPOS_MENSAJE_RED; ++tipo) {
        std::unique_ptr<MensajeRed> m;
        switch (tipo) {
        case CHAT: m = MensajeRed::Chat("Ana: hola"); break;
        case SET_DATOS_JUGADOR: m = MensajeRed::DatosJugador(4, 1); break;
        case SET_COLOR_JUGADOR: m = MensajeRed::ColorJugador(4, 7); break;
        case SET_ALIADO_ESCOGIDO: m = MensajeRed::AliadoEscogido(9); break;
        case SET_DATOS_PARTIDA: m = MensajeRed::DatosPartida(1, 2, duenos, 77, 0, true); break;
        case EMPEZAR_PARTIDA: m = MensajeRed::EmpezarPartida(1); break;
        case SEND_ID_QUICKSAVE: m = MensajeRed::IdQuicksave("Ana20260101", "DEMO"); break;
        case ORDENES_USUARIO:
            m = std::make_unique<MensajeRed>();
            m->Prepara(ORDENES_USUARIO, 0, 0, 3);
            m->Set32(1, 12);
            m->Set32(9, 1);
            m->Anade("abc", 3);
            break;
        default: m = MensajeRed::DeTurno(tipo, 12); break;
        }
        ASSERT_EQ(m->GetTipo(), tipo);
        std::string motivo;
        auto r = Recibido(*m, &motivo);
        ASSERT_TRUE(r) << tipo << ": " << motivo;
        EXPECT_EQ(std::vector<uint8_t>(r->GetDatos(), r->GetDatos() + r->GetTamano()),
                  std::vector<uint8_t>(m->GetDatos(), m->GetDatos() + m->GetTamano()))
            << tipo;
        EXPECT_EQ(r->GetEmisor(), 7u);
    }
    auto partida = MensajeRed::DatosPartida(1, 2, duenos, 77, 5, true);
    auto r = Recibido(*partida);
    EXPECT_EQ(r->Get32(MensajeRed::kDuenos + 4 * 2), -1);
    EXPECT_EQ(r->Get32(MensajeRed::kDuenos + 4 * 9), 10);
    EXPECT_EQ(r->Get32(MensajeRed::kComprobacion1), 77);
    EXPECT_EQ(r->Get8(MensajeRed::kQuicksaves), 1);
    auto q = Recibido(*MensajeRed::IdQuicksave("Ana20260101", "DEMO"));
    EXPECT_EQ(q->GetIdQuicksave(), "Ana20260101");
    EXPECT_EQ(q->GetMisionQuicksave(), "DEMO");
    EXPECT_EQ(Recibido(*MensajeRed::Chat("Ana: hola"))->GetTexto(), "Ana: hola");
}

TEST(MensajeRed, ConfirmedBytesSitAtTheirKindsOffsets)
{
    const struct {
        int32_t tipo;
        uint32_t offset;
    } casos[] = {
        {SET_DATOS_JUGADOR, 9}, {SWITCH_CHEAT, 9}, {SET_CHEAT, 9}, {SALVAR_PARTIDA, 5}, {DESPAUSAR_JUEGO, 5},
        {ORDENES_USUARIO, 13},  {FIN_WAVE, 9},     {SEND_CRC, 17}, {CHAT, 0},           {SET_COLOR_JUGADOR, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(MensajeRed::OffsetConfirmado(c.tipo), c.offset) << c.tipo;
        auto m = MensajeRed::DeTurno(c.tipo, 0);
        m->SetConfirmado(true);
        EXPECT_EQ(m->IsConfirmado(), c.offset != 0) << c.tipo;
    }
}

// Bytes that are no message are refused whole: nothing of them is kept.
TEST(MensajeRed, ReceivedBytesThatAreNoMessageAreRefused)
{
    auto bytes = [](const MensajeRed& m) { return std::vector<uint8_t>(m.GetDatos(), m.GetDatos() + m.GetTamano()); };
    const struct {
        const char* caso;
        std::vector<uint8_t> datos;
    } casos[] = {
        {"nothing", {}},
        {"kind 32", {32}},
        {"kind 255", {255, 0, 0}},
        {"a pause one byte short", {PAUSAR_JUEGO, 1, 0, 0, 0}},
        {"a pause one byte long", {PAUSAR_JUEGO, 1, 0, 0, 0, 0, 0}},
        {"a start without its mode", {EMPEZAR_PARTIDA}},
        {"a chat without terminator", {CHAT, 'a', 'b'}},
        {"a chat of two texts", {CHAT, 'a', 0, 'b', 0}},
        {"a chat of the kind alone", {CHAT}},
        {"a quick-save identity of one text", {SEND_ID_QUICKSAVE, 'a', 0}},
        {"orders shorter than their header", {ORDENES_USUARIO, 1, 0, 0, 0}},
        {"character 10", bytes(*MensajeRed::AliadoEscogido(10))},
        {"character -1", bytes(*MensajeRed::AliadoEscogido(-1))},
        {"colour 8", bytes(*MensajeRed::ColorJugador(2, 8))},
        {"colour -1", bytes(*MensajeRed::ColorJugador(2, -1))},
        {"confirmed byte 2",
         [&] {
             auto m = MensajeRed::DatosJugador(2, 0);
             m->Set8(9, 2);
             return bytes(*m);
         }()},
        {"negative turn", bytes(*MensajeRed::DeTurno(SALVAR_PARTIDA, -5))},
        {"more orders than bytes",
         [&] {
             MensajeRed m;
             m.Prepara(ORDENES_USUARIO, 0, 0, 2);
             m.Set32(9, 3);
             return bytes(m);
         }()},
        {"check kind 2",
         [&] {
             auto m = MensajeRed::DeTurno(SEND_CRC, 0);
             m->Set32(13, 2);
             return bytes(*m);
         }()},
        {"longer than the limit",
         [] {
             std::vector<uint8_t> b(MensajeRed::kMaxLongitud + 1, 'x');
             b[0] = CHAT;
             b.back() = 0;
             return b;
         }()},
    };
    for (const auto& c : casos) {
        MensajeRed m;
        m.Prepara(CHAT, 1, 0, 2);
        std::string motivo;
        EXPECT_FALSE(m.Inicializa(c.datos.data(), static_cast<uint32_t>(c.datos.size()), 3, 0, &motivo)) << c.caso;
        EXPECT_FALSE(motivo.empty()) << c.caso;
        EXPECT_EQ(m.GetTamano(), 3u) << c.caso << ": the message kept nothing of the refused bytes";
        EXPECT_EQ(m.GetEmisor(), 1u) << c.caso;
    }
}

TEST(MensajeRed, UnwrittenBytesAreCleared)
{
    MensajeRed m;
    m.Prepara(SET_DATOS_PARTIDA, 0, 0, 0);
    m.Set32(1, -1);
    m.Prepara(SET_DATOS_PARTIDA, 0, 0, 0);
    for (uint32_t i = 1; i < m.GetTamano(); ++i) EXPECT_EQ(m.GetDatos()[i], 0) << i;
}
