// The streamed sound manager on generated WAV files: the buffer geometry, what reaches the output
// when a sound loops (over its "smpl" region, however short, or over the whole file) or starts at
// an offset, the end of a sound that does not loop found by its end mark on the silent output,
// pause snapshots, refused names, and the music facade over it.
#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "sound/DatosSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStream.h"
#include "SonidoPrueba.h"

namespace {

constexpr uint32_t kPorFotograma = 882;  // frames of output in a game frame at 25 a second

// An output that mixes only when asked, and hands the mix over.
class SalidaCaptura : public plataforma::SalidaAudio {
public:
    SalidaCaptura() : SalidaAudio(prueba::kFrecuencia) {}
    bool IsNula() const override { return true; }
    std::vector<int16_t> Mezcla(uint32_t muestras)
    {
        Cerrojo c(*this);
        std::vector<int16_t> salida(2 * size_t(muestras));
        mezclador.Mezcla(salida.data(), muestras);
        return salida;
    }
};

class GestorSonidosStreamTest : public prueba::EntornoSonido {
protected:
    void SetUp() override
    {
        prueba::EntornoSonido::SetUp();
        Sonido("UNSEG.WAV", prueba::Wav(prueba::kFrecuencia, 2));
        demo::SonidoWav lazo = prueba::Wav(1000);
        lazo.bucles = {{600, 999}};
        Sonido("LAZO.WAV", lazo);
        Sonido("ENTERO.WAV", prueba::Wav(3000));
        Sonido("M_MENU.WAV", prueba::Wav(100));
        Lista("");
        ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
        ASSERT_EQ(gestor.Inicializa(&dispositivo, &registro, 8), 0);
        g_GestorSonidosStream = &gestor;
    }
    void TearDown() override
    {
        g_GestorSonidosStream = nullptr;
        gestor.Libera();
        prueba::EntornoSonido::TearDown();
    }
    GestorDatosSonido registro;
    GestorSonidosStream gestor;
};

// The left channel of `muestras` frames of a file whose samples are their own frame numbers,
// played from `inicio`, looping (from frame `bucle`) or not.
std::vector<int16_t> Esperada(uint32_t longitud, uint32_t inicio, bool enBucle, uint32_t bucle, uint32_t muestras)
{
    std::vector<int16_t> s;
    uint32_t i = inicio;
    while (s.size() < muestras) {
        if (i >= longitud) {
            if (!enBucle) {
                s.push_back(0);
                continue;
            }
            i = bucle;
        }
        s.push_back(int16_t(i % 32768));
        ++i;
    }
    return s;
}

}  // namespace

TEST(GestorSonidosStreamGeometria, DosSegundosEnBloquesDe2048)
{
    const struct {
        uint32_t frecuencia, bits, canales, tamano;
    } casos[] = {
        {22050, 16, 2, 87 * 2048}, {22050, 16, 1, 44 * 2048}, {11025, 8, 1, 11 * 2048}, {44100, 16, 2, 173 * 2048}};
    for (const auto& c : casos) {
        DatosSonido d;
        d.frecuencia = c.frecuencia;
        d.bits = c.bits;
        d.canales = c.canales;
        EXPECT_EQ(GestorSonidosStream::TamanoBuffer(d), c.tamano) << c.frecuencia << " " << c.canales;
    }
}

// What the output plays, refilled once a game frame: the loop region follows the data's end inside
// the same half, again and again when the region is shorter than a refill; without a region the
// whole file loops; an offset past a looping sound's length wraps; a sound that does not loop is
// followed by silence.
TEST_F(GestorSonidosStreamTest, LoQueSuenaSigueAlFicheroYSusBucles)
{
    const struct {
        const char* nombre;
        uint32_t flags, inicio;  // bytes
        uint32_t longitud, bucle;  // frames
    } casos[] = {
        {"LAZO", 1, 0, 1000, 600},
        {"ENTERO", 1, 2 * (3 * 3000 + 10), 3000, 0},  // three lengths and ten frames: frame 10
        {"ENTERO", 0, 2 * 2990, 3000, 0},
    };
    for (const auto& c : casos) {
        auto salida = std::make_unique<SalidaCaptura>();
        SalidaCaptura* captura = salida.get();
        ASSERT_EQ(dispositivo.AbreEnSalida(std::move(salida)), 0);
        const uint32_t h = gestor.Reproduce(c.nombre, c.flags, 1.0f, c.inicio);
        ASSERT_NE(h, 0u) << c.nombre;
        std::vector<int16_t> izquierda;
        for (int fotograma = 0; fotograma < 125; ++fotograma) {
            const std::vector<int16_t> parte = captura->Mezcla(kPorFotograma);
            for (size_t i = 0; i < parte.size(); i += 2) izquierda.push_back(parte[i]);
            gestor.Actualiza();
        }
        const std::vector<int16_t> esperada =
            Esperada(c.longitud, c.inicio / 2 % c.longitud, c.flags != 0, c.bucle, uint32_t(izquierda.size()));
        for (size_t i = 0; i < esperada.size(); ++i) ASSERT_EQ(izquierda[i], esperada[i]) << c.nombre << " frame " << i;
        EXPECT_EQ(gestor.IsActivo(h), c.flags != 0) << c.nombre;
        gestor.ParaTodo();
    }
}

// A one-second file of 88200 bytes fits in the first half (89088 bytes) with 888 bytes of silence
// after it; it ends at the first end report after all of it was delivered: at one second.
TEST_F(GestorSonidosStreamTest, UnSonidoSinBucleTerminaPorSuMarcaDeFin)
{
    const uint32_t h = gestor.Reproduce("UNSEG", 0, 1.0f, 0);
    ASSERT_NE(h, 0u);
    const CanalStream& canal = gestor.GetCanal(0);
    EXPECT_EQ(canal.mitad, 89088u);
    EXPECT_EQ(canal.posLectura, 2u * 89088);
    const uint8_t* p = dispositivo.BloqueaBuffer(canal.buffer);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[4 * 22049], uint8_t(22049 & 0xFF));
    EXPECT_EQ(p[4 * 22049 + 1], uint8_t(22049 >> 8));
    for (uint32_t i = 88200; i < 2 * 89088; ++i) ASSERT_EQ(p[i], 0) << i;
    dispositivo.DesbloqueaBuffer(canal.buffer);
    for (int fotograma = 1; fotograma <= 24; ++fotograma) {
        Avanza(kPorFotograma);
        gestor.Actualiza();
        ASSERT_TRUE(gestor.IsActivo(h)) << fotograma;
    }
    Avanza(kPorFotograma);
    gestor.Actualiza();
    EXPECT_FALSE(gestor.IsActivo(h));
    EXPECT_EQ(dispositivo.GetNumStreams(), 0u);
    EXPECT_EQ(gestor.GetPosicion(h), -1);
}

TEST_F(GestorSonidosStreamTest, RechazaLoQueNoPuedeSonar)
{
    const std::string largo(36, 'A');
    for (const char* nombre :
         {largo.c_str(), "..\\SONIDOS\\ENTERO", "\\DATA\\SONIDOS\\ENTERO", "C:ENTERO", "NOESTA", ""})
        EXPECT_EQ(gestor.Reproduce(nombre, 1, 1.0f, 0), 0u) << nombre;
    EXPECT_EQ(gestor.Reproduce("ENTERO", 0, 1.0f, 2 * 3000), 0u);  // at the end of a sound that does not loop
    EXPECT_EQ(gestor.GetNumInstantaneas(), 0u);
    // The name is upper-cased for the file system and ".WAV" added.
    EXPECT_NE(gestor.Reproduce("M_Menu", 1, 1.0f, 0), 0u);
    for (int i = 1; i < 8; ++i) EXPECT_NE(gestor.Reproduce("ENTERO", 1, 1.0f, 0), 0u);
    EXPECT_EQ(gestor.Reproduce("ENTERO", 1, 1.0f, 0), 0u);  // no channel left
}

TEST_F(GestorSonidosStreamTest, VolumenPorNombreDistingueMayusculas)
{
    gestor.Reproduce("Entero", 1, 1.0f, 0);
    BufferSonido* b = gestor.GetCanal(0).buffer;
    gestor.SetVolumenPorNombre("ENTERO", 0.5f);
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(b), 0);
    gestor.SetVolumenPorNombre("Entero", 0.5f);
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(b), -999);
    gestor.AjustaVolumenes();
    EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(b), -999);
}

// After a pause a new sound takes channel 0 again; the resume stops it and brings back the paused
// ones where they were, refilled meanwhile when their marks had fired.
TEST_F(GestorSonidosStreamTest, LasPausasDejanLosCanalesLibres)
{
    const uint32_t a = gestor.Reproduce("ENTERO", 1, 1.0f, 0);
    Avanza(1000);
    const uint32_t posicion = dispositivo.GetPosicionBuffer(gestor.GetCanal(0).buffer);
    gestor.PausaTodo();
    EXPECT_FALSE(gestor.IsActivo(a));
    const uint32_t b = gestor.Reproduce("LAZO", 1, 1.0f, 0);
    EXPECT_EQ(gestor.GetCanal(0).manejador, b);
    Avanza(5000);
    gestor.Actualiza();
    gestor.ReanudaTodo();
    EXPECT_FALSE(gestor.IsActivo(b));
    EXPECT_TRUE(gestor.IsActivo(a));
    EXPECT_EQ(dispositivo.GetPosicionBuffer(gestor.GetCanal(0).buffer), posicion);
    EXPECT_EQ(dispositivo.GetNumStreams(), 1u);
    gestor.Pausa(a);
    EXPECT_TRUE(gestor.IsPausado(a));
    gestor.PausaTodo();
    gestor.VaciaTodo();
    EXPECT_EQ(dispositivo.GetNumStreams(), 0u);
    EXPECT_EQ(gestor.GetNumInstantaneas(), 0u);
}

// The facade forwards to the streamed manager with the loop flag of its operation, before and
// after its initialisation alike.
TEST_F(GestorSonidosStreamTest, FachadaDeMusica)
{
    GestorMusica musica;
    EXPECT_EQ(ReproduceMusica("NOESTA", 1.0f, 0), 0u);
    EXPECT_FALSE(musica.IsActivo(0));
    for (int inicializada = 0; inicializada < 2; ++inicializada) {
        if (inicializada) {
            EXPECT_EQ(musica.Inicializa(), 0);
        }
        const uint32_t tema = ReproduceMusica("ENTERO", 1.0f, 0);
        const uint32_t vez = musica.Reproduce("ENTERO", 1.0f, 0);
        const uint32_t sonido = ReproduceSonidoMusica("ENTERO", 1.0f);
        for (int i = 0; i < 20; ++i) {
            Avanza(kPorFotograma);
            musica.Actualiza();
        }
        EXPECT_TRUE(musica.IsActivo(tema));
        EXPECT_FALSE(musica.IsActivo(vez));
        EXPECT_FALSE(musica.IsActivo(sonido));
        EXPECT_GE(musica.GetPosicion(tema), 0);
        musica.SetVolumen(tema, 0.25f);
        EXPECT_EQ(dispositivo.GetVolumenBufferCentesimas(gestor.GetCanal(0).buffer), -1999);
        PararSonidoMusica(tema);
        EXPECT_FALSE(musica.IsActivo(tema));
        musica.ParaTodo();
    }
}

TEST_F(GestorSonidosStreamTest, TablaDeEstado)
{
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    GestorSonidosStream sinIniciar;
    EXPECT_EQ(sinIniciar.PintaEstado(lienzo), 36);
    gestor.Reproduce("ENTERO", 1, 1.0f, 0);
    GestorMusica musica;
    EXPECT_EQ(musica.PintaEstado(lienzo, 100), 100 + 2 * 16 + 8 * 16);
}
