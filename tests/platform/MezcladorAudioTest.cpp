// The mixer: a known set of voices mixed in pieces equals, sample by sample, a mix computed here
// from the mixer's stated arithmetic; marks fire where the cursor arrives, also across wraps of a
// large step; voices that do not loop stop at their end; bad formats and ranges are refused; the
// null output moves voices on by the headless clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/MezcladorAudio.h"
#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"

using namespace plataforma;

namespace {

constexpr uint32_t kSalida = 22050;

// The gain the mixer states: round(65536 x 10^(c / 2000)), 0 at -10000 or below.
int32_t Ganancia(int32_t c)
{
    if (c <= -10000) return 0;
    if (c >= 0) return 65536;
    return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, c / 2000.0)));
}

// A voice as the test sees it: its bytes and its settings, stepped by the stated rules.
struct Modelo {
    FormatoPCM formato;
    std::vector<uint8_t> bytes;
    bool bucle = false;
    bool sonando = true;
    int32_t volumen = 0, pan = 0;
    uint64_t pos = 0;

    uint32_t Muestras() const { return uint32_t(bytes.size()) / formato.BytesPorMuestra(); }
    int32_t Lee(uint32_t muestra, uint32_t canal) const
    {
        if (muestra >= Muestras()) muestra = bucle ? 0 : Muestras() - 1;
        const size_t i = size_t(muestra) * formato.BytesPorMuestra() + canal * (formato.bits / 8u);
        if (formato.bits == 8) return (int32_t(bytes[i]) - 128) * 256;
        return int16_t(uint16_t(bytes[i] | bytes[i + 1] << 8));
    }
    int32_t Interpola(uint32_t canal) const
    {
        const uint32_t m = uint32_t(pos >> 32);
        const int32_t f = int32_t((pos >> 17) & 0x7FFF);
        const int32_t a = Lee(m, canal), b = Lee(m + 1, canal);
        return a + (((b - a) * f) >> 15);
    }
};

// The expected mix of `n` frames, moving the models on.
std::vector<int16_t> MezclaEsperada(std::vector<Modelo>& voces, int32_t maestro, uint32_t n)
{
    std::vector<int16_t> salida;
    for (uint32_t i = 0; i < n; ++i) {
        int32_t izq = 0, der = 0;
        for (Modelo& v : voces) {
            if (!v.sonando) continue;
            const int32_t gi = Ganancia(v.volumen + maestro - std::max(v.pan, 0));
            const int32_t gd = Ganancia(v.volumen + maestro + std::min(v.pan, 0));
            const int32_t si = v.Interpola(0), sd = v.formato.canales == 2 ? v.Interpola(1) : si;
            izq += (si * gi) >> 16;
            der += (sd * gd) >> 16;
            v.pos += (uint64_t{v.formato.frecuencia} << 32) / kSalida;
            if ((v.pos >> 32) >= v.Muestras()) {
                if (v.bucle)
                    v.pos -= uint64_t{v.Muestras()} << 32;
                else
                    v.sonando = false;
            }
        }
        salida.push_back(int16_t(std::clamp(izq, -32768, 32767)));
        salida.push_back(int16_t(std::clamp(der, -32768, 32767)));
    }
    return salida;
}

// Bytes of a pseudo-random signal (a fixed linear congruence), so every sample differs.
std::vector<uint8_t> Senal(size_t n, uint32_t semilla)
{
    std::vector<uint8_t> b(n);
    for (auto& x : b) {
        semilla = semilla * 1103515245u + 12345u;
        x = uint8_t(semilla >> 16);
    }
    return b;
}

uint32_t Crea(MezcladorAudio& m, Modelo& modelo)
{
    const uint32_t voz = m.CreaVoz(modelo.formato, uint32_t(modelo.bytes.size()));
    EXPECT_NE(voz, 0u);
    EXPECT_TRUE(m.Escribe(voz, 0, modelo.bytes.data(), uint32_t(modelo.bytes.size())));
    m.SetVolumen(voz, modelo.volumen);
    m.SetPan(voz, modelo.pan);
    m.Reproduce(voz, modelo.bucle);
    return voz;
}

}  // namespace

TEST(MezcladorAudio, LaMezclaCoincideMuestraAMuestraConLaCalculada)
{
    MezcladorAudio mezclador(kSalida);
    std::vector<Modelo> voces(5);
    // At the output's rate, stereo, quieter and panned right; loops over a short buffer.
    voces[0].formato = {kSalida, 16, 2};
    voces[0].bytes = Senal(4 * 700, 1);
    voces[0].bucle = true;
    voces[0].volumen = -600;
    voces[0].pan = 1200;
    // Half the output's rate, mono: read between frames.
    voces[1].formato = {11025, 16, 1};
    voces[1].bytes = Senal(2 * 900, 2);
    voces[1].bucle = true;
    voces[1].pan = -3000;
    // 8-bit at a rate above the output's: more than a frame a step; ends before the mix does.
    voces[2].formato = {30000, 8, 1};
    voces[2].bytes = Senal(1500, 3);
    // Two loud voices whose sum leaves the 16-bit range.
    voces[3].formato = {kSalida, 16, 1};
    voces[4].formato = {kSalida, 16, 1};
    for (Modelo* v : {&voces[3], &voces[4]})
        for (int i = 0; i < 3000; ++i) {
            const int16_t s = (i / 50) % 2 ? 30000 : -30000;
            v->bytes.push_back(uint8_t(s));
            v->bytes.push_back(uint8_t(uint16_t(s) >> 8));
        }
    const int32_t maestro = -300;
    mezclador.SetVolumenMaestro(maestro);
    for (auto& v : voces) Crea(mezclador, v);

    // In pieces of odd sizes: a piece ends anywhere, and the next goes on from there.
    std::vector<int16_t> obtenida;
    for (uint32_t trozo : {1u, 999u, 7u, 2500u, 1493u}) {
        std::vector<int16_t> parte(2 * trozo);
        mezclador.Mezcla(parte.data(), trozo);
        obtenida.insert(obtenida.end(), parte.begin(), parte.end());
    }
    const std::vector<int16_t> esperada = MezclaEsperada(voces, maestro, 5000);
    ASSERT_EQ(obtenida.size(), esperada.size());
    for (size_t i = 0; i < esperada.size(); ++i) ASSERT_EQ(obtenida[i], esperada[i]) << "sample " << i;
}

TEST(MezcladorAudio, LasMarcasSaltanDondeLlegaElCursorYNoAlMoverlo)
{
    MezcladorAudio mezclador(kSalida);
    const FormatoPCM formato{kSalida, 16, 2};
    const uint32_t voz = mezclador.CreaVoz(formato, 4 * 100);  // 100 frames
    const uint32_t marcas[3] = {0, 200, 4 * 99};  // start (on the wrap), half, last frame
    ASSERT_TRUE(mezclador.PonMarcas(voz, marcas, 3));
    std::vector<int16_t> salida(2 * 1000);
    std::vector<MarcaVoz> vistas;

    mezclador.SetPosicion(voz, 200);  // on a mark: moving there fires nothing
    mezclador.Reproduce(voz, true);
    mezclador.TomaMarcas(vistas);
    EXPECT_TRUE(vistas.empty());

    mezclador.Mezcla(salida.data(), 48);  // up to frame 98: nothing reached yet
    mezclador.TomaMarcas(vistas);
    EXPECT_TRUE(vistas.empty());
    mezclador.Mezcla(salida.data(), 1);  // arrives at 99
    mezclador.Mezcla(salida.data(), 1);  // wraps to 0
    mezclador.Mezcla(salida.data(), 50);  // arrives at 50
    mezclador.TomaMarcas(vistas);
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0].indice, 2u);
    EXPECT_EQ(vistas[1].indice, 0u);
    EXPECT_EQ(vistas[2].indice, 1u);
    for (const auto& m : vistas) EXPECT_EQ(m.voz, voz);

    // Ten more passes: each mark once a pass.
    vistas.clear();
    mezclador.Mezcla(salida.data(), 1000);
    mezclador.TomaMarcas(vistas);
    EXPECT_EQ(vistas.size(), 30u);

    // Stopped, nothing moves and nothing fires.
    mezclador.Para(voz);
    const uint32_t posicion = mezclador.GetPosicion(voz);
    mezclador.Mezcla(salida.data(), 1000);
    vistas.clear();
    mezclador.TomaMarcas(vistas);
    EXPECT_TRUE(vistas.empty());
    EXPECT_EQ(mezclador.GetPosicion(voz), posicion);
    EXPECT_EQ(mezclador.GetEstado(voz), 0u);
}

TEST(MezcladorAudio, UnaVozSinBucleParaAlFinalConElCursorEnCero)
{
    MezcladorAudio mezclador(kSalida);
    const uint32_t voz = mezclador.CreaVoz(FormatoPCM{kSalida, 16, 1}, 2 * 300);
    const uint32_t ultima = 2 * 299;
    ASSERT_TRUE(mezclador.PonMarcas(voz, &ultima, 1));
    mezclador.Reproduce(voz, false);
    EXPECT_EQ(mezclador.GetEstado(voz), uint32_t{VOZ_SONANDO});
    std::vector<int16_t> salida(2 * 1000);
    mezclador.Mezcla(salida.data(), 299);
    EXPECT_EQ(mezclador.GetEstado(voz), uint32_t{VOZ_SONANDO});
    mezclador.Mezcla(salida.data(), 1000);
    EXPECT_EQ(mezclador.GetEstado(voz), 0u);
    EXPECT_EQ(mezclador.GetPosicion(voz), 0u);
    std::vector<MarcaVoz> vistas;
    mezclador.TomaMarcas(vistas);
    EXPECT_EQ(vistas.size(), 1u);
}

// Placed by the time it has played, a voice stands where mixing it that long from its start puts
// it, fraction and all (at half the output rate here); a time past its end leaves it on its last
// frame, and a day is no overflow.
TEST(MezcladorAudio, ElTiempoReproducidoPoneElCursorDondeLaMezclaLoDeja)
{
    MezcladorAudio mezclador(kSalida);
    const FormatoPCM formato{kSalida / 2, 16, 1};
    const uint32_t mezclada = mezclador.CreaVoz(formato, 2 * 2000);
    const uint32_t puesta = mezclador.CreaVoz(formato, 2 * 2000);
    mezclador.Reproduce(mezclada, false);
    std::vector<int16_t> salida(2 * 2205);
    mezclador.Mezcla(salida.data(), 2205);  // 100 ms: 1102 frames and a half
    ASSERT_TRUE(mezclador.SetTiempoReproducido(puesta, 100));
    EXPECT_EQ(mezclador.GetPosicion(puesta), mezclador.GetPosicion(mezclada));
    EXPECT_EQ(mezclador.GetFraccion(puesta), mezclador.GetFraccion(mezclada));
    EXPECT_EQ(mezclador.GetPosicion(puesta), 2u * 1102u);
    EXPECT_EQ(mezclador.GetFraccion(puesta), 0x80000000u);
    for (const uint32_t ms : {1000u, 86400000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(ms);
        ASSERT_TRUE(mezclador.SetTiempoReproducido(puesta, ms));
        EXPECT_EQ(mezclador.GetPosicion(puesta), 2u * 1999u);
    }
    EXPECT_FALSE(mezclador.SetTiempoReproducido(puesta + mezclada + 7, 10));
}

// A buffer of three frames played at 200000 Hz wraps many times in one output frame: every pass
// fires its mark, and nothing is read outside the buffer (the sanitizers watch).
TEST(MezcladorAudio, UnPasoMayorQueLaVozDaVariasVueltasPorMuestra)
{
    MezcladorAudio mezclador(kSalida);
    const uint32_t voz = mezclador.CreaVoz(FormatoPCM{FRECUENCIA_VOZ_MAXIMA, 8, 1}, 3);
    const uint32_t marca = 0;
    ASSERT_TRUE(mezclador.PonMarcas(voz, &marca, 1));
    mezclador.Reproduce(voz, true);
    std::vector<int16_t> salida(2 * kSalida);
    mezclador.Mezcla(salida.data(), kSalida);  // one second: 200000 frames, 66666 passes
    std::vector<MarcaVoz> vistas;
    mezclador.TomaMarcas(vistas);
    EXPECT_NEAR(double(vistas.size()), 200000.0 / 3.0, 2.0);
}

TEST(MezcladorAudio, RechazaFormatosYRangosQueNoCaben)
{
    MezcladorAudio mezclador(kSalida);
    const struct {
        FormatoPCM formato;
        uint32_t tamano;
    } malos[] = {
        {{22050, 24, 2}, 600}, {{22050, 16, 3}, 600},  {{22050, 16, 0}, 600},
        {{99, 16, 2}, 600},    {{200001, 16, 2}, 600}, {{22050, 16, 2}, 3},  // no whole frame
    };
    for (const auto& m : malos) EXPECT_EQ(mezclador.CreaVoz(m.formato, m.tamano), 0u);

    const uint32_t voz = mezclador.CreaVoz(FormatoPCM{22050, 16, 2}, 400);
    ASSERT_NE(voz, 0u);
    const uint8_t bytes[8] = {};
    EXPECT_FALSE(mezclador.Escribe(voz, 396, bytes, 8));
    EXPECT_FALSE(mezclador.Escribe(voz, 0xFFFFFFF0u, bytes, 0x20));
    EXPECT_TRUE(mezclador.Escribe(voz, 392, bytes, 8));
    const uint32_t fuera = 400;
    EXPECT_FALSE(mezclador.PonMarcas(voz, &fuera, 1));
    EXPECT_FALSE(mezclador.SetPosicion(voz, 400));
    EXPECT_FALSE(mezclador.SetFrecuencia(voz, 99));
    EXPECT_FALSE(mezclador.SetFrecuencia(voz, 200001));
    EXPECT_TRUE(mezclador.SetFrecuencia(voz, 100));
    EXPECT_EQ(mezclador.GetFrecuencia(voz), 100u);
    // Unknown voices are ignored.
    EXPECT_FALSE(mezclador.Escribe(voz + 7, 0, bytes, 8));
    EXPECT_EQ(mezclador.GetEstado(voz + 7), 0u);
}

TEST(MezcladorAudio, GananciasDeCentesimas)
{
    const struct {
        int32_t centesimas;
        int32_t ganancia;
    } casos[] = {{0, 65536}, {300, 65536}, {-2000, 6554}, {-600, 32846}, {-9999, 1}, {-10000, 0}, {-20000, 0}};
    for (const auto& c : casos) EXPECT_EQ(GananciaDeCentesimas(c.centesimas), c.ganancia) << c.centesimas;
}

class SalidaNula : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::RelojManual(true);
        salida = CreaSalidaAudioNula(kSalida);
    }
    void TearDown() override
    {
        salida.reset();
        headless::RelojManual(false);
    }
    std::unique_ptr<SalidaAudio> salida;
};

// A quarter of a second moves a voice on by 5512 frames; a stop of an hour counts as a minute,
// so catching up returns at once.
TEST_F(SalidaNula, LasVocesAvanzanConElRelojDelPrograma)
{
    EXPECT_TRUE(salida->IsNula());
    const uint32_t voz = salida->CreaVoz(FormatoPCM{kSalida, 16, 2}, 4 * kSalida);
    salida->Reproduce(voz, true);
    headless::AvanzaReloj(250'000);
    EXPECT_EQ(salida->GetPosicion(voz), 4u * 5512);
    headless::AvanzaReloj(250'000);
    EXPECT_EQ(salida->GetPosicion(voz), 4u * 11025);
    headless::AvanzaReloj(3'600'000'000);
    EXPECT_EQ(salida->GetPosicion(voz), 4u * 11025);  // a minute is a whole number of passes
    const uint32_t corta = salida->CreaVoz(FormatoPCM{kSalida, 16, 2}, 4 * 100);
    salida->Reproduce(corta, false);
    headless::AvanzaReloj(1'000'000);
    EXPECT_EQ(salida->GetEstado(corta), 0u);
}
