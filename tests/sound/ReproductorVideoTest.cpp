// The video player on the demo data set's video, over a clock moved by hand: every frame shown
// when its time comes and the end reported, frames passed over when the loop is slow, clipping
// to the rectangle, pause, loop and rewind, the sound track in a streamed buffer, the repair of a
// lost sample surface, the install folder, and files that are missing, not videos or cut short.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"
#include "VideoPrueba.h"
#include "sound/FlujoVideo.h"

namespace {

using prueba::kFotograma;
using prueba::kVideoDemo;
constexpr uint16_t kMarca = 0xF81F;  // magenta: a pixel no frame wrote

class ReproductorVideoTest : public prueba::EntornoVideo {};

TEST_F(ReproductorVideoTest, CadaFotogramaLlegaASuTiempoYElFinalSeAvisa)
{
    // The loop runs one frame per video frame, then one per three: the frame shown is the last
    // one due, those in between are passed over.
    for (int64_t paso : {int64_t{1}, int64_t{3}}) {
        SCOPED_TRACE(paso);
        ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
        EXPECT_TRUE(reproductor.IsAbierto());
        EXPECT_TRUE(reproductor.IsMuestraPropia());
        EXPECT_EQ(reproductor.GetRectOrigen().ancho, demo::kAnchoVideoDemo);
        EXPECT_EQ(reproductor.GetRectOrigen().alto, demo::kAltoVideoDemo);
        int64_t n = 0;
        for (; n < demo::kFotogramasVideoDemo; n += paso) {
            reproductor.Actualiza();
            ASSERT_FALSE(reproductor.IsTerminado()) << "frame " << n;
            EXPECT_EQ(reproductor.GetTiempoFotograma(), n * kFotograma);
            EXPECT_EQ(NumeroEnDestino(), n);
            AvanzaTiempo(paso * kFotograma);
        }
        // Past the last frame's time the video has ended, and draws no more.
        reproductor.Actualiza();
        EXPECT_TRUE(reproductor.IsTerminado());
        EXPECT_TRUE(reproductor.IsAbierto());
        prueba::Llena(destino, kMarca);
        reproductor.Actualiza();
        EXPECT_EQ(prueba::Pixel16(destino, 100, 100), kMarca);
        reproductor.Libera();
        EXPECT_FALSE(reproductor.IsAbierto());
        EXPECT_EQ(reproductor.GetSuperficieMuestra(), nullptr);
    }
}

TEST_F(ReproductorVideoTest, ElRectanguloDeDestinoSegunLosFlags)
{
    // A 640 x 480 target and the video's 320 x 240 frames.
    GESuperficieMemoria grande;
    ASSERT_EQ(grande.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    struct Caso {
        bool conRect;
        GERect rect;
        uint32_t flags;
        GERect esperado;
    };
    const Caso casos[] = {
        {false, {}, 0, {0, 0, 640, 480}},
        {true, {10, 20, 100, 50}, 0, {10, 20, 100, 50}},
        {true, {400, 300, 320, 240}, ReproductorVideo::FLAG_RECORTE, {400, 300, 240, 180}},
        {true, {8, 4, 16, 16}, ReproductorVideo::FLAG_RECORTE, {8, 4, 320, 240}},
        {false, {}, ReproductorVideo::FLAG_RECORTE, {0, 0, 320, 240}},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &grande, c.conRect ? &c.rect : nullptr, c.flags), 0);
        const GERect r = reproductor.CalculaRectDestino();
        EXPECT_EQ(r.x, c.esperado.x);
        EXPECT_EQ(r.y, c.esperado.y);
        EXPECT_EQ(r.ancho, c.esperado.ancho);
        EXPECT_EQ(r.alto, c.esperado.alto);
    }
    // Setting and clearing the rectangle after opening.
    const GERect otro{1, 2, 3, 4};
    reproductor.SetRect(&otro);
    EXPECT_EQ(reproductor.CalculaRectDestino().x, 1);
    reproductor.SetRect(nullptr);
    EXPECT_EQ(reproductor.CalculaRectDestino().ancho, 320);
}

TEST_F(ReproductorVideoTest, ConRecorteElFotogramaQuedaDentroDeSuRectangulo)
{
    GESuperficieMemoria grande;
    ASSERT_EQ(grande.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    prueba::Llena(grande, kMarca);
    const GERect rect{400, 300, 320, 240};
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &grande, &rect, ReproductorVideo::FLAG_RECORTE), 0);
    AvanzaTiempo(5 * kFotograma);
    reproductor.Actualiza();
    ASSERT_FALSE(reproductor.IsTerminado());
    // The frame, scaled to 240 x 180, fills {400, 300} to the target's corner and nothing else.
    int32_t fuera = 0, dentro = 0;
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) {
            const bool enRect = x >= 400 && y >= 300;
            const bool marcado = prueba::Pixel16(grande, x, y) == kMarca;
            fuera += !enRect && !marcado;
            dentro += enRect && marcado;
        }
    EXPECT_EQ(fuera, 0);
    EXPECT_EQ(dentro, 0);
    EXPECT_EQ(prueba::NumeroEn(grande, 400, 300, demo::kLadoNumeroVideo * 0.75), 5);
}

TEST_F(ReproductorVideoTest, UnRectanguloQueNoCabeEnElDestinoTerminaElVideo)
{
    const GERect rect{200, 100, 320, 240};  // no clip: it runs past the 320 x 240 target
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, &rect, 0), 0);
    testing::internal::CaptureStderr();
    reproductor.Actualiza();
    const std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reproductor.IsTerminado());
    EXPECT_NE(salida.find("cannot be drawn"), std::string::npos) << salida;
}

TEST_F(ReproductorVideoTest, EnPantallaElDestinoEsElBackBufferDelDisplay)
{
    class Ventana : public GEVentanaDispositivo {
    public:
        bool Existe() const override { return true; }
        int32_t CambiaModo(int32_t, int32_t, bool) override { return 0; }
        int32_t Presenta(const uint16_t*, int32_t, int32_t, int32_t) override { return 0; }
    } ventana;
    GEDispositivoGrafico pantalla;
    ASSERT_EQ(pantalla.Init(&ventana, ModoVideo{640, 480, 16, false}), 0);
    const GERect rect{16, 32, 320, 240};
    ASSERT_EQ(reproductor.Abre(&pantalla, kVideoDemo, nullptr, &rect, ReproductorVideo::FLAG_PANTALLA), 0);
    EXPECT_EQ(reproductor.GetDestino(), &pantalla.GetBackBuffer());
    const GERect r = reproductor.CalculaRectDestino();
    EXPECT_EQ(r.x, 16);
    EXPECT_EQ(r.y, 32);
    EXPECT_EQ(r.ancho, 320);
    AvanzaTiempo(9 * kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(prueba::NumeroEn(pantalla.GetBackBuffer(), 16, 32, demo::kLadoNumeroVideo), 9);
    // Without the flag, a display with no target gives its back buffer too, read as a plain target.
    ASSERT_EQ(reproductor.Abre(&pantalla, kVideoDemo, nullptr, nullptr, ReproductorVideo::FLAG_RECORTE), 0);
    EXPECT_EQ(reproductor.CalculaRectDestino().ancho, 320);
    reproductor.Libera();
    pantalla.Cierra();
}

TEST_F(ReproductorVideoTest, UnDestinoDeOtroFormatoRecibeFotogramasDe32Bits)
{
    GESuperficieMemoria destino32;
    ASSERT_EQ(destino32.CreaOffscreen(320, 240, 32, 0xFF0000, 0xFF00, 0xFF), 0);
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino32, nullptr, 0), 0);
    EXPECT_FALSE(reproductor.IsMuestraPropia());
    EXPECT_EQ(reproductor.GetSuperficieMuestra()->GetVista().bytesPixel, 4);
    AvanzaTiempo(42 * kFotograma);
    reproductor.Actualiza();
    EXPECT_FALSE(reproductor.IsTerminado());
    EXPECT_EQ(prueba::NumeroEn(destino32, 0, 0, demo::kLadoNumeroVideo), 42);
}

TEST_F(ReproductorVideoTest, PausaDetieneElTiempoYLaSiguienteActualizaSigue)
{
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
    AvanzaTiempo(10 * kFotograma);
    reproductor.Actualiza();
    ASSERT_EQ(NumeroEnDestino(), 10);
    reproductor.Pausa();
    EXPECT_TRUE(reproductor.IsParado());
    EXPECT_FALSE(dispositivo.IsBufferSonando(reproductor.GetVoz().GetBuffer()));
    AvanzaTiempo(1'000'000);
    EXPECT_EQ(reproductor.GetTiempo(), 10 * kFotograma);
    // The same call restarts the stream and draws: from where it stood.
    reproductor.Actualiza();
    EXPECT_FALSE(reproductor.IsParado());
    EXPECT_TRUE(dispositivo.IsBufferSonando(reproductor.GetVoz().GetBuffer()));
    EXPECT_EQ(NumeroEnDestino(), 10);
    AvanzaTiempo(kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 11);
}

TEST_F(ReproductorVideoTest, EnBucleVuelveAEmpezarYRebobinarReanudaUnVideoTerminado)
{
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, ReproductorVideo::FLAG_BUCLE), 0);
    AvanzaTiempo((demo::kFotogramasVideoDemo - 1) * kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), demo::kFotogramasVideoDemo - 1);
    AvanzaTiempo(kFotograma);
    reproductor.Actualiza();  // the end: back to the start
    EXPECT_FALSE(reproductor.IsTerminado());
    EXPECT_EQ(reproductor.GetTiempo(), 0);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 0);
    AvanzaTiempo(7 * kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 7);

    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
    AvanzaTiempo(demo::kFotogramasVideoDemo * kFotograma);
    reproductor.Actualiza();
    ASSERT_TRUE(reproductor.IsTerminado());
    reproductor.Rebobina();
    EXPECT_FALSE(reproductor.IsTerminado());
    AvanzaTiempo(3 * kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 3);
}

TEST_F(ReproductorVideoTest, UnaSuperficiePerdidaSeReabreEnElTiempoAlcanzado)
{
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
    AvanzaTiempo(20 * kFotograma);
    reproductor.Actualiza();
    ASSERT_EQ(NumeroEnDestino(), 20);
    // The sample surface is lost: the file opens again and the video goes on at its time.
    reproductor.GetSuperficieMuestra()->Libera();
    AvanzaTiempo(kFotograma);
    reproductor.Actualiza();
    EXPECT_FALSE(reproductor.IsTerminado());
    EXPECT_TRUE(reproductor.GetSuperficieMuestra()->IsCreada());
    EXPECT_EQ(reproductor.GetTiempoFotograma(), 21 * kFotograma);
    EXPECT_EQ(NumeroEnDestino(), 21);
    EXPECT_EQ(dispositivo.GetNumStreams(), 1u);
    AvanzaTiempo(kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 22);

    // When the file is gone by then, the repair fails and the video ends.
    std::filesystem::remove(carpeta.Base() + "DATA/QUASK/DATAKA.POP");
    reproductor.GetSuperficieMuestra()->Libera();
    testing::internal::CaptureStderr();
    reproductor.Actualiza();
    const std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reproductor.IsTerminado());
    EXPECT_NE(salida.find("could not be opened again"), std::string::npos) << salida;
}

TEST_F(ReproductorVideoTest, LaPistaDeSonidoSuenaEnUnBufferStreamHastaElFinal)
{
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
    BufferSonido* b = reproductor.GetVoz().GetBuffer();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dispositivo.GetNumStreams(), 1u);
    EXPECT_EQ(b->valorUsuario, 0u);
    EXPECT_EQ(b->formato.frecuencia, prueba::kFrecuencia);
    EXPECT_EQ(b->formato.canales, 2);
    for (int32_t n = 0; n < 40; ++n) {
        reproductor.Actualiza();
        AvanzaTiempo(kFotograma);
    }
    // Played and written move with the clock; half a second is written ahead.
    const VozVideo& voz = reproductor.GetVoz();
    EXPECT_NEAR(double(voz.GetReproducidos()), 39 * 0.04 * prueba::kFrecuencia * 4, 882 * 4.0);
    EXPECT_GE(voz.GetEscritos(), voz.GetReproducidos() + voz.GetTamano() / 2 - 4 * 882);
    // The buffer holds the 440 Hz tone: count the rising zero crossings of the left channel.
    std::vector<int16_t> pcm(voz.GetTamano() / 2);
    dispositivo.GetSalida()->Lee(b->voz, 0, pcm.data(), voz.GetTamano());
    int32_t cruces = 0;
    for (size_t i = 2; i < pcm.size(); i += 2) cruces += pcm[i - 2] < 0 && pcm[i] >= 0;
    const double segundos = double(pcm.size() / 2) / prueba::kFrecuencia;
    EXPECT_NEAR(cruces / segundos, demo::kTonoVideoDemo, 15.0);
    // The end stops the sound; releasing frees its buffer.
    for (int32_t n = 40; n <= demo::kFotogramasVideoDemo; ++n) {
        reproductor.Actualiza();
        AvanzaTiempo(kFotograma);
    }
    ASSERT_TRUE(reproductor.IsTerminado());
    EXPECT_FALSE(dispositivo.IsBufferSonando(b));
    reproductor.Libera();
    EXPECT_EQ(dispositivo.GetNumStreams(), 0u);
}

TEST_F(ReproductorVideoTest, SinDispositivoDeSonidoElVideoSeVeEnSilencio)
{
    dispositivo.Libera();
    ASSERT_EQ(reproductor.Abre(nullptr, kVideoDemo, &destino, nullptr, 0), 0);
    EXPECT_FALSE(reproductor.GetVoz().IsActiva());
    AvanzaTiempo(30 * kFotograma);
    reproductor.Actualiza();
    EXPECT_EQ(NumeroEnDestino(), 30);
}

TEST_F(ReproductorVideoTest, UnVideoQueNoEstaEnLaBaseSeBuscaEnLaCarpetaDeInstalacion)
{
    CarpetaTemporal instalacion;
    instalacion.Fichero("DATA/QUASK/SOLOINS.POP", std::string(video.begin(), video.end()));
    class Carpetas : public FuenteCarpetas {
    public:
        explicit Carpetas(std::string carpeta) : ruta(std::move(carpeta)) {}
        bool IsInicializada() const override { return true; }
        const char* GetCarpetaInstalacion() const override { return ruta.c_str(); }
        const char* GetCarpetaDisco() const override { return ""; }

    private:
        std::string ruta;
    } carpetas(instalacion.Base());
    sistema.PonFuenteCarpetas(&carpetas);
    EXPECT_EQ(reproductor.Abre(nullptr, "DATA\\QUASK\\SOLOINS.POP", &destino, nullptr, 0), 0);
    reproductor.Libera();
    sistema.PonFuenteCarpetas(nullptr);
    EXPECT_NE(reproductor.Abre(nullptr, "DATA\\QUASK\\SOLOINS.POP", &destino, nullptr, 0), 0);
}

TEST_F(ReproductorVideoTest, LoQueNoSePuedeReproducirNoSeAbre)
{
    Video("BASURA.POP", std::vector<uint8_t>(4096, 0x5A));
    Video("VACIO.POP", {});
    Video("CABECERA.POP", std::vector<uint8_t>(video.begin(), video.begin() + 300));
    carpeta.Fichero("DATA/SONIDOS/TONO.WAV", [] {
        const auto wav = demo::ConstruyeWav(prueba::Wav(22050));
        return std::string(wav.begin(), wav.end());
    }());
    struct Caso {
        const char* nombre;
        const char* motivo;
    };
    const Caso casos[] = {
        {"DATA\\QUASK\\NOHAY.POP", "neither the base folder nor the install folder"},
        {"..\\DATAKA.POP", "leaves the data folder"},
        {"", "empty"},
        {"DATA\\QUASK\\BASURA.POP", "not a video file"},
        {"DATA\\QUASK\\VACIO.POP", "not a video file"},
        {"DATA\\QUASK\\CABECERA.POP", "cannot be played"},
        {"DATA\\SONIDOS\\TONO.WAV", "no video stream"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testing::internal::CaptureStderr();
        EXPECT_NE(reproductor.Abre(nullptr, c.nombre, &destino, nullptr, 0), 0);
        const std::string salida = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(reproductor.IsAbierto());
        EXPECT_NE(salida.find(c.motivo), std::string::npos) << salida;
        reproductor.Actualiza();  // a closed player does nothing
    }
    // No target and no display to take one from.
    EXPECT_NE(reproductor.Abre(nullptr, kVideoDemo, nullptr, nullptr, 0), 0);
    EXPECT_EQ(dispositivo.GetNumStreams(), 0u);
}

TEST_F(ReproductorVideoTest, UnaCopiaCortadaTerminaAntesYLoDice)
{
    // Cut at several points: the video plays what it holds, ends early and says so.
    for (const size_t corte : {video.size() / 2, video.size() / 5, video.size() - 9000}) {
        SCOPED_TRACE(corte);
        Video("CORTADO.POP", std::vector<uint8_t>(video.begin(), video.begin() + std::ptrdiff_t(corte)));
        ASSERT_EQ(reproductor.Abre(nullptr, "DATA\\QUASK\\CORTADO.POP", &destino, nullptr, 0), 0);
        testing::internal::CaptureStderr();
        // Every frame is its own but the last one, which the cut may have damaged: the decoder
        // then patches it from the one before.
        int32_t n = 0, propios = 0;
        for (; n <= demo::kFotogramasVideoDemo && !reproductor.IsTerminado(); ++n) {
            reproductor.Actualiza();
            propios += !reproductor.IsTerminado() && NumeroEnDestino() == n;
            AvanzaTiempo(kFotograma);
        }
        EXPECT_GE(propios, n - 2);
        const std::string salida = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(reproductor.IsTerminado());
        EXPECT_LT(n, demo::kFotogramasVideoDemo);
        EXPECT_GT(n, 1);
        EXPECT_TRUE(salida.find("cut short") != std::string::npos || salida.find("ends early") != std::string::npos)
            << salida;
        reproductor.Libera();
    }
}

}  // namespace
