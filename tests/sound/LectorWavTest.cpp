// The WAV reader: the format, the data chunk and a single "smpl" loop of well-formed files; every
// malformed header, chunk size and loop refused or held back with a message, never read out of
// bounds; names upper-cased with ".WAV" added; reading and seeking relative to the data.
#include <gtest/gtest.h>

#include <cstring>

#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "sound/DatosSonido.h"
#include "sound/LectorWav.h"
#include "SonidoPrueba.h"

using prueba::Wav;

namespace {

struct Lectura {
    int32_t resultado = -1;
    DatosSonido datos;
    std::string mensaje;
};

Lectura Lee(const std::vector<uint8_t>& bytes)
{
    Lectura l;
    LectorWav lector;
    l.resultado = lector.AbreFichero(new FlujoFicheroMemoria(bytes), l.datos, "PRUEBA.WAV");
    l.mensaje = lector.GetMensaje();
    return l;
}

void PonU32(std::vector<uint8_t>& b, size_t pos, uint32_t v) { demo::PonU32En(b, pos, v); }

// Offset of a chunk's header in a file built by the writer.
size_t Trozo(const std::vector<uint8_t>& b, const char* id)
{
    for (size_t i = 12; i + 8 <= b.size();) {
        if (std::memcmp(&b[i], id, 4) == 0) return i;
        const uint32_t tamano = b[i + 4] | b[i + 5] << 8 | b[i + 6] << 16 | uint32_t(b[i + 7]) << 24;
        i += 8 + tamano + (tamano & 1);
    }
    ADD_FAILURE() << "no chunk " << id;
    return 0;
}

}  // namespace

TEST(LectorWav, LeeElFormatoLosDatosYUnBucle)
{
    const struct {
        const char* caso;
        uint16_t canales, bits;
        uint32_t frecuencia, muestras;
        std::vector<demo::BucleWav> bucles;
        uint32_t longitud, inicioBucle;
    } casos[] = {
        {"16-bit stereo", 2, 16, 22050, 100, {}, 400, 0},
        {"8-bit mono at 11025 Hz", 1, 8, 11025, 77, {}, 77, 0},
        // One loop from frame 1000 to 4999 in 16-bit stereo, whatever the data's size.
        {"one loop", 2, 16, 22050, 6000, {{1000, 4999}}, 20000, 4000},
        {"a loop of the whole sound", 1, 16, 22050, 500, {{0, 499}}, 1000, 0},
        {"two loops: none is used", 2, 16, 22050, 6000, {{1000, 4999}, {10, 20}}, 24000, 0},
    };
    for (const auto& c : casos) {
        demo::SonidoWav w = Wav(c.muestras, c.canales, c.bits, c.frecuencia);
        w.bucles = c.bucles;
        const Lectura l = Lee(demo::ConstruyeWav(w));
        EXPECT_EQ(l.resultado, 0) << c.caso << ": " << l.mensaje;
        EXPECT_EQ(l.datos.canales, c.canales) << c.caso;
        EXPECT_EQ(l.datos.bits, c.bits) << c.caso;
        EXPECT_EQ(l.datos.frecuencia, c.frecuencia) << c.caso;
        EXPECT_EQ(l.datos.longitud, c.longitud) << c.caso;
        EXPECT_EQ(l.datos.inicioBucle, c.inicioBucle) << c.caso;
        EXPECT_TRUE(l.datos.pcm.empty()) << c.caso;
    }
}

// Chunks between "fmt " and "data" are skipped, with the pad byte of an odd size; a longer
// "fmt " has its rest skipped; a chunk between the data and "smpl" hides the loop.
TEST(LectorWav, SaltaTrozosConSuBytePar)
{
    demo::SonidoWav w = Wav(50);
    w.trozosPrevios = {{"LIST", {1, 2, 3}}, {"junk", std::vector<uint8_t>(10, 7)}};
    w.bucles = {{10, 29}};
    Lectura l = Lee(demo::ConstruyeWav(w));
    ASSERT_EQ(l.resultado, 0) << l.mensaje;
    EXPECT_EQ(l.datos.longitud, 60u);
    EXPECT_EQ(l.datos.inicioBucle, 20u);

    // "fmt " of 18 bytes (a PCM extension size of 0).
    std::vector<uint8_t> b = demo::ConstruyeWav(Wav(50));
    PonU32(b, 16, 18);
    b.insert(b.begin() + 36, {0, 0});
    PonU32(b, 4, uint32_t(b.size() - 8));
    l = Lee(b);
    EXPECT_EQ(l.resultado, 0) << l.mensaje;
    EXPECT_EQ(l.datos.longitud, 100u);

    // A "smpl" that does not follow the data directly gives no loop.
    b = demo::ConstruyeWav(w);
    const size_t smpl = Trozo(b, "smpl");
    const std::vector<uint8_t> cola(b.begin() + std::ptrdiff_t(smpl), b.end());
    b.resize(smpl);
    b.insert(b.end(), {'I', 'D', '3', ' ', 2, 0, 0, 0, 9, 9});
    b.insert(b.end(), cola.begin(), cola.end());
    l = Lee(b);
    EXPECT_EQ(l.resultado, 0);
    EXPECT_EQ(l.datos.longitud, 100u);
    EXPECT_EQ(l.datos.inicioBucle, 0u);
}

TEST(LectorWav, RechazaCabecerasFormatosYFicherosSinDatos)
{
    const std::vector<uint8_t> buena = demo::ConstruyeWav(Wav(50, 2));
    const size_t datos = Trozo(buena, "data");
    // The good file with one byte, or one 32-bit word, changed; or its first n bytes.
    const auto conByte = [&](size_t pos, uint8_t v) {
        auto b = buena;
        b[pos] = v;
        return b;
    };
    const auto conU32 = [&](size_t pos, uint32_t v) {
        auto b = buena;
        PonU32(b, pos, v);
        return b;
    };
    const auto primeros = [&](size_t n) {
        return std::vector<uint8_t>(buena.begin(), buena.begin() + std::ptrdiff_t(n));
    };
    std::vector<uint8_t> trozoEnorme = conU32(datos + 4, 0xFFFFFFF0u);
    trozoEnorme[datos] = 'L';
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
        const char* mensaje;
    } casos[] = {
        {"empty", {}, "RIFF"},
        {"cut in the RIFF header", primeros(7), "RIFF"},
        {"not RIFF", conByte(0, 'X'), "RIFF"},
        {"not WAVE", conByte(8, 'A'), "RIFF"},
        {"first chunk not fmt", conByte(12, 'd'), "fmt"},
        {"fmt of 14 bytes", conU32(16, 14), "16 bytes"},
        {"cut in the format", primeros(30), "16 bytes"},
        {"24 bits", conByte(34, 24), "format"},
        {"no channels", conByte(22, 0), "format"},
        {"rate 0", conU32(24, 0), "format"},
        {"rate beyond the mixer", conU32(24, 400000), "format"},
        {"fmt larger than the file", conU32(16, 0x7FFFFFF0u), "fmt"},
        {"no data chunk", primeros(datos), "data"},
        {"a chunk larger than the file before the data", trozoEnorme, "data"},
        {"data without a whole frame", conU32(datos + 4, 3), "no sound"},
    };
    for (const auto& c : casos) {
        const Lectura l = Lee(c.bytes);
        EXPECT_EQ(l.resultado, 1) << c.caso;
        EXPECT_NE(l.mensaje.find(c.mensaje), std::string::npos) << c.caso << ": " << l.mensaje;
    }
}

// Sizes that claim more than the file holds are held to it; loops that do not fit are dropped;
// the sound still loads, and the message says what was held back.
TEST(LectorWav, AcotaLosDatosYDescartaBuclesQueNoCaben)
{
    std::vector<uint8_t> b = demo::ConstruyeWav(Wav(100, 2));
    PonU32(b, Trozo(b, "data") + 4, 1'000'000);
    Lectura l = Lee(b);
    EXPECT_EQ(l.resultado, 0);
    EXPECT_EQ(l.datos.longitud, 400u);
    EXPECT_NE(l.mensaje.find("only 400"), std::string::npos) << l.mensaje;

    const struct {
        const char* caso;
        demo::BucleWav bucle;
        bool cortaTrozo;
    } bucles[] = {
        {"starts after its end", {60, 50}, false},
        {"ends past the data", {10, 100}, false},
        {"ends far past the data", {10, 0xFFFFFFFFu}, false},
        {"chunk cut short", {10, 20}, true},
    };
    for (const auto& c : bucles) {
        demo::SonidoWav w = Wav(100, 2);
        w.bucles = {c.bucle};
        b = demo::ConstruyeWav(w);
        if (c.cortaTrozo) b.resize(b.size() - 10);
        l = Lee(b);
        EXPECT_EQ(l.resultado, 0) << c.caso;
        EXPECT_EQ(l.datos.longitud, 400u) << c.caso;
        EXPECT_EQ(l.datos.inicioBucle, 0u) << c.caso;
        EXPECT_NE(l.mensaje.find("unlooped"), std::string::npos) << c.caso << ": " << l.mensaje;
    }
}

class LectorWavFichero : public prueba::EntornoSonido {};

// The name is upper-cased and ".WAV" added; reads, seeks and positions count from the data.
TEST_F(LectorWavFichero, AbrePorNombreYLeeRelativoALosDatos)
{
    demo::SonidoWav w = Wav(1000);
    w.trozosPrevios = {{"LIST", {1, 2, 3}}};
    Sonido("TRAMO.WAV", w);
    DatosSonido datos;
    LectorWav lector;
    ASSERT_EQ(lector.Abre("data\\sonidos\\Tramo", datos), 0);
    EXPECT_EQ(lector.GetPosicion(), 0);
    uint8_t bytes[4];
    ASSERT_EQ(lector.Lee(bytes, 4), 4);
    EXPECT_EQ(bytes[2], 1);  // frame 1
    ASSERT_EQ(lector.Busca(2 * 500), 0);
    ASSERT_EQ(lector.Lee(bytes, 2), 2);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 500);
    EXPECT_EQ(lector.GetPosicion(), 1002);
    lector.Cierra();
    EXPECT_EQ(lector.GetPosicion(), -1);
    EXPECT_EQ(lector.Lee(bytes, 2), 0);

    EXPECT_EQ(lector.Abre("DATA\\SONIDOS\\NOESTA", datos), 1);
    EXPECT_EQ(lector.Abre(("DATA\\SONIDOS\\" + std::string(260, 'A')).c_str(), datos), 1);

    // A whole load keeps the PCM and the code.
    ASSERT_EQ(datos.Carga("DATA\\SONIDOS\\TRAMO.wav", 0x41424344), 0);
    EXPECT_EQ(datos.pcm.size(), 2000u);
    EXPECT_EQ(datos.codigo, 0x41424344u);
    EXPECT_EQ(datos.pcm[2 * 999], uint8_t(999 & 0xFF));
    // A failed load leaves no PCM behind.
    EXPECT_EQ(datos.Carga("DATA\\SONIDOS\\NOESTA", 1), 1);
    EXPECT_TRUE(datos.pcm.empty());
}
