// The sound device: the unit conversions (decibels, pan, frequency), the sizes and contents of
// static buffers, the loop jump of a sound with a loop region, the polls and their tables, the
// status words, and a closed device that does nothing and says so.
#include <gtest/gtest.h>

#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "platform/SalidaAudio.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "SonidoPrueba.h"

namespace {

DatosSonido Pcm(uint32_t longitud, uint32_t bits = 16, uint32_t canales = 1, uint32_t inicioBucle = 0)
{
    DatosSonido d;
    d.frecuencia = prueba::kFrecuencia;
    d.bits = bits;
    d.canales = canales;
    d.longitud = longitud;
    d.inicioBucle = inicioBucle;
    d.pcm.resize(longitud);
    for (uint32_t i = 0; i < longitud; ++i) d.pcm[i] = uint8_t(i * 7 + 1);
    return d;
}

}  // namespace

TEST(ConversionesSonido, LinealACentesimasYVuelta)
{
    const struct {
        float lineal;
        int32_t centesimas;
    } casos[] = {
        {1.0f, 0},        {1.5f, 0},      {0.75f, -415},   {0.5f, -999},
        {0.25f, -1999},   {0.02f, -5643}, {0.01f, -10000},  // a single-precision 0.01 is below 0.01
        {0.009f, -10000}, {0.0f, -10000}, {-1.0f, -10000},
    };
    for (const auto& c : casos) EXPECT_EQ(LinealACentesimas(c.lineal), c.centesimas) << c.lineal;

    const struct {
        int32_t centesimas;
        float lineal;
    } vuelta[] = {{0, 1.0f}, {500, 1.0f}, {-1000, 0.5f}, {-2000, 0.25f}, {-10000, 1.0f / 1024}, {-20000, 1.0f / 1024}};
    for (const auto& c : vuelta) EXPECT_FLOAT_EQ(CentesimasALineal(c.centesimas), c.lineal) << c.centesimas;
}

class DispositivoSonidoTest : public prueba::EntornoSonido {};

// Pan: half right leaves the left channel 10 dB lower; beyond 0.99 one side is silent. Frequency:
// the sound's rate times the factor, applied only strictly between 100 and 100000 Hz.
TEST_F(DispositivoSonidoTest, PanYFrecuenciaDeUnBuffer)
{
    DatosSonido d = Pcm(4000);
    d.frecuencia = 25000;
    BufferSonido* b = dispositivo.CreaBufferStatic(&d, 1, 1.0f, 0.0f, 1.0f, 1, 0);
    ASSERT_NE(b, nullptr);
    const struct {
        float pan;
        int32_t centesimas;
    } panes[] = {{0.0f, 0}, {0.5f, 999}, {-0.5f, -999}, {0.995f, 10000}, {-1.0f, -10000}, {3.0f, 10000}};
    for (const auto& p : panes) {
        dispositivo.SetPanBuffer(b, p.pan);
        EXPECT_EQ(dispositivo.GetSalida()->GetPan(b->voz), p.centesimas) << p.pan;
    }
    const struct {
        float factor;
        uint32_t hz;  // what the buffer plays at afterwards
    } frecuencias[] = {
        {0.5f, 12500},     {2.0f, 50000},  {0.004f, 50000},  // 100 Hz: ignored
        {4.0f, 50000},  // exactly 100000 Hz: ignored
        {3.99997f, 99999}, {-1.0f, 99999}, {1e9f, 99999},   {1.0f, 25000},
    };
    for (const auto& f : frecuencias) {
        dispositivo.SetFrecuenciaBuffer(b, f.factor);
        EXPECT_EQ(dispositivo.GetFrecuenciaBuffer(b), f.hz) << f.factor;
    }
    EXPECT_FLOAT_EQ(dispositivo.GetFrecuenciaRelativaBuffer(b), 1.0f);
    dispositivo.SetVolumenBuffer(b, 0.5f);
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(b), -999);
    EXPECT_NEAR(dispositivo.GetVolumenBuffer(b), 0.5f, 0.001f);
    dispositivo.SetVolumen(0.25f);
    EXPECT_EQ(dispositivo.GetSalida()->GetVolumenMaestro(), -1999);
}

// Without a loop the buffer is rounded up to 16 bytes with silence (0x80 for 8-bit sounds); with
// a loop region the region follows a second time; looping without a region (or with a start past
// the sound), the sound alone.
TEST_F(DispositivoSonidoTest, TamanoYContenidoDeLosBuffersStatic)
{
    const struct {
        uint32_t longitud, bits, inicioBucle;
        uint8_t bucle;
        uint32_t tamano;
        uint8_t relleno;
    } casos[] = {
        {1001, 8, 0, 0, 1008, 0x80},  {1000, 16, 0, 0, 1008, 0},    {1008, 16, 0, 0, 1008, 0},
        {4000, 16, 1000, 1, 7000, 0}, {4000, 16, 1000, 0, 4000, 0}, {4000, 16, 0, 1, 4000, 0},
        {4000, 16, 5000, 1, 4000, 0},  // a loop start past the sound: no region, never 2 x length - start
    };
    for (const auto& c : casos) {
        const DatosSonido d = Pcm(c.longitud, c.bits, 1, c.inicioBucle);
        BufferSonido* b = dispositivo.CreaBufferStatic(&d, 9, 1.0f, 0.0f, 1.0f, c.bucle, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->tamano, c.tamano) << c.longitud << " " << int(c.bucle);
        const uint8_t* p = dispositivo.BloqueaBuffer(b);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::memcmp(p, d.pcm.data(), c.longitud), 0);
        for (uint32_t i = c.longitud; i < c.tamano; ++i) {
            const uint8_t esperado = c.bucle ? d.pcm[c.inicioBucle + i - c.longitud] : c.relleno;
            ASSERT_EQ(p[i], esperado) << i;
        }
        dispositivo.DesbloqueaBuffer(b);
        dispositivo.LiberaBufferStatic(b);
    }
    EXPECT_EQ(dispositivo.GetNumStatics(), 0u);
}

// A looping sound of 4000 bytes with its loop at 1000 plays on past its first pass; the poll that
// reports it moves the cursor back by the region: from 4100 to 1100.
TEST_F(DispositivoSonidoTest, LaConsultaDevuelveElCursorAlBucle)
{
    const DatosSonido d = Pcm(4000, 16, 1, 1000);
    BufferSonido* b = dispositivo.CreaBufferStatic(&d, 77, 1.0f, 0.0f, 1.0f, 1, 3900);
    ASSERT_NE(b, nullptr);
    std::vector<uint32_t> informes;
    dispositivo.ConsultaStatics(informes);
    EXPECT_TRUE(informes.empty());
    Avanza(100);  // 200 bytes of 16-bit mono
    EXPECT_EQ(dispositivo.GetPosicionBuffer(b), 4100u);
    dispositivo.ConsultaStatics(informes);
    EXPECT_EQ(informes, std::vector<uint32_t>{77});
    EXPECT_EQ(dispositivo.GetPosicionBuffer(b), 1100u);
    dispositivo.ConsultaStatics(informes);
    EXPECT_TRUE(informes.empty());

    // A poll that comes after the second copy ran out finds the cursor wrapped to the start and
    // still puts it in the same place of the region.
    dispositivo.SetPosicionBuffer(b, 3990);
    Avanza(1505);  // to 3990 + 3010 = 7000 + 0, wrapped to 0
    EXPECT_EQ(dispositivo.GetPosicionBuffer(b), 0u);
    dispositivo.RepiteBucle(b);
    EXPECT_EQ(dispositivo.GetPosicionBuffer(b), 1000u);
}

// A one-shot buffer reports its end once, at its last frame; statics and streams report through
// their own polls, each buffer once per mark, in creation order; the tables grow to the larger
// count of buffers.
TEST_F(DispositivoSonidoTest, LasConsultasInformanUnaVezPorMarca)
{
    const DatosSonido d = Pcm(2000);
    BufferSonido* a = dispositivo.CreaBufferStatic(&d, 1, 1.0f, 0.0f, 1.0f, 0, 0);
    BufferSonido* b = dispositivo.CreaBufferStatic(&d, 2, 1.0f, 0.0f, 1.0f, 0, 1000);
    ASSERT_TRUE(a && b);
    DatosSonido formato = d;
    formato.pcm.clear();
    formato.longitud = 3000;  // the end mark at 3000 % 2048 = 952
    std::vector<BufferSonido*> streams;
    for (uint32_t i = 0; i < 12; ++i)
        streams.push_back(dispositivo.CreaBufferStream(formato, nullptr, 2048, 100 + i, 1.0f));
    std::vector<uint32_t> statics, inicio, mitad, fin;
    Avanza(600);  // static b ends at its 1000-byte mark (frame 500 from 500); streams pass 952 and 1024
    dispositivo.ConsultaStatics(statics);
    EXPECT_EQ(statics, std::vector<uint32_t>{2});
    dispositivo.ConsultaStreams(inicio, mitad, fin);
    EXPECT_TRUE(inicio.empty());
    EXPECT_EQ(mitad.size(), 12u);
    EXPECT_EQ(fin.size(), 12u);
    EXPECT_EQ(fin.front(), 100u);
    EXPECT_EQ(dispositivo.GetCapacidadTablas(), 12u);
    Avanza(500);  // a reaches its end; the streams wrap
    dispositivo.ConsultaStatics(statics);
    EXPECT_EQ(statics, std::vector<uint32_t>{1});
    dispositivo.ConsultaStreams(inicio, mitad, fin);
    EXPECT_EQ(inicio.size(), 12u);
    EXPECT_TRUE(mitad.empty());
}

TEST_F(DispositivoSonidoTest, PalabrasDeEstado)
{
    const DatosSonido d = Pcm(2000);
    BufferSonido* b = dispositivo.CreaBufferStatic(&d, 1, 1.0f, 0.0f, 1.0f, 1, 0);
    char texto[64];
    dispositivo.GetTextoEstadoBuffer(texto, sizeof texto, b);
    EXPECT_STREQ(texto, "LOOPING PLAYING LOCSOFTWARE ");
    dispositivo.GetTextoEstadoBuffer(texto, 12, b);  // only what fits, always terminated
    EXPECT_STREQ(texto, "LOOPING ");
    dispositivo.ParaBuffer(b);
    dispositivo.GetTextoEstadoBuffer(texto, sizeof texto, b);
    EXPECT_STREQ(texto, "LOCSOFTWARE ");
    EXPECT_FALSE(dispositivo.IsBufferSonando(b));
    dispositivo.ReproduceBuffer(b);
    EXPECT_TRUE(dispositivo.IsBufferSonando(b));
}

// Closed, every creation is null, setters and readers do nothing, the polls report nothing and
// the status says so; an open device draws its two lines.
TEST(DispositivoSonidoCerrado, NoHaceNadaYLoDice)
{
    DispositivoSonido dispositivo;
    EXPECT_FALSE(dispositivo.IsAbierto());
    DatosSonido d;
    d.frecuencia = 22050;
    d.bits = 16;
    d.canales = 1;
    d.longitud = 100;
    d.pcm.resize(100);
    EXPECT_EQ(dispositivo.CreaBufferStatic(&d, 1, 1.0f, 0.0f, 1.0f, 0, 0), nullptr);
    EXPECT_EQ(dispositivo.CreaBufferStream(d, d.pcm.data(), 2048, 1, 1.0f), nullptr);
    EXPECT_EQ(dispositivo.SetVolumen(0.5f), 0);
    EXPECT_EQ(dispositivo.GetVolumen(), 0.0f);
    std::vector<uint32_t> informes{5}, a{5}, b{5}, c{5};
    dispositivo.ConsultaStatics(informes);
    dispositivo.ConsultaStreams(a, b, c);
    EXPECT_TRUE(informes.empty() && a.empty() && b.empty() && c.empty());

    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    EXPECT_EQ(dispositivo.PintaEstado(lienzo), 16);
    ASSERT_EQ(dispositivo.AbreEnSalida(plataforma::CreaSalidaAudioNula(22050)), 0);
    EXPECT_EQ(dispositivo.PintaEstado(lienzo), 5 + 32);
    EXPECT_EQ(dispositivo.GetCapacidadTablas(), DispositivoSonido::CAPACIDAD_INICIAL);
}
