// The media commands of a briefing timeline over a game that notes the sounds it is asked to play:
// the voice folders and the names refused, the face's hold when a voice ends, the music wave and
// its fade-out, the fade's cover and its ends, the picture of a library, and the preloaded video.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../EngineGrafico/GraficosPrueba.h"
#include "../../sound/VideoPrueba.h"
#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "frontend/Briefing/ComandosMedios.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"

namespace {

// Sounds get handles 1, 2, ...; a voice plays while its handle is in `activas`.
struct JuegoSonoro : EntornoBriefing {
    uint32_t ReproduceVoz(const char* nombre) override
    {
        voces.push_back(nombre);
        activas[++ultimo] = true;
        return ultimo;
    }
    bool IsVozActiva(uint32_t h) override { return activas.count(h) && activas[h]; }
    void ParaVoz(uint32_t h) override
    {
        paradas.push_back(int32_t(h));
        activas[h] = false;
    }
    int32_t CreaMusica(const char* nombre) override
    {
        musicas.push_back(nombre);
        return int32_t(++ultimo);
    }
    void ParaMusica(int32_t n) override { paradas.push_back(n); }
    void SetVolumenMusica(int32_t n, const char* nombre, float v, bool juego) override
    {
        (void)n;
        (void)nombre;
        (void)juego;
        volumenes.push_back(v);
    }
    float GetVolumenMusicaJuego() override { return volumenMusica; }
    Secuencias3d* GetCaras() override { return &caras; }
    const char* GetCarpetaMision() override { return carpeta.c_str(); }

    std::vector<std::string> voces, musicas;
    std::vector<int32_t> paradas;
    std::vector<float> volumenes;
    std::map<uint32_t, bool> activas;
    uint32_t ultimo = 0;
    float volumenMusica = 1.0f;
    Secuencias3d caras;
    std::string carpeta = "DEMO";
};

class ComandosMediosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor.Inicializa();
        FicheroDatos* f = gestor.CargaDeTexto("[ .SECUENCIAS ( [ .ID CARARATERO ] ) ]", nullptr);
        ASSERT_NE(f, nullptr);
        juego.caras.LeeDeRaiz(f->GetRaiz(), false);
        gestor.LiberaFichero(f);
    }

    int32_t Carga(const std::string& lineas)
    {
        const std::string texto = "[ .LINEAS ( " + lineas + " ) ]";
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        if (fichero == nullptr) return -1;
        const int32_t resultado = reproductor.CargaRaiz(fichero->GetRaiz(), "PRUEBA");
        gestor.LiberaFichero(fichero);
        return resultado;
    }
    // The tick in which the command at `indice` becomes current, or 0 within `maximo` ticks.
    int32_t TickDe(int32_t indice, int32_t maximo)
    {
        for (int32_t t = 1; t <= maximo; ++t) {
            reproductor.Ejecuta();
            if (reproductor.GetIndiceActual() == indice) return t;
        }
        return 0;
    }

    GestorFicherosDatos gestor;
    JuegoSonoro juego;
    ReproductorBriefing reproductor{&juego};
};

TEST_F(ComandosMediosTest, LaCarpetaDeVozYLosNombresRechazados)
{
    const struct {
        std::string parametros;
        const char* suena;  // null: nothing is played
    } casos[] = {
        {".FILE HOLA.WAV .ESP RATERO", "ESA\\LADRON\\HOLA.WAV"},
        {".FILE HOLA.WAV .ESP ratero", "ESA\\LADRON\\HOLA.WAV"},
        {".FILE HOLA.WAV .ESP NADIE", "HOLA.WAV"},
        {".FILE HOLA.WAV", "HOLA.WAV"},
        {".FILE \"\"", nullptr},
        {".FILE \"..\\\\FUERA.WAV\"", nullptr},
        {".FILE \"C:X.WAV\"", nullptr},
        {".FILE " + std::string(250, 'A') + " .ESP ARTIFICIERO", nullptr},  // 267 with the folder
        {".FILE " + std::string(240, 'A') + " .ESP ARTIFICIERO", ""},
    };
    for (const auto& c : casos) {
        juego.voces.clear();
        ASSERT_EQ(Carga("( STARTWAVE1 [ " + c.parametros + " ] ) ( WAIT [ .TIMER 5 ] )"), 0);
        reproductor.Ejecuta();
        const std::string clave = c.parametros.substr(0, 40);
        if (c.suena == nullptr) {
            EXPECT_TRUE(juego.voces.empty()) << clave;
            EXPECT_FALSE(reproductor.GetComando(0)->IsConfigurado()) << clave;
        } else {
            ASSERT_EQ(juego.voces.size(), 1u) << clave;
            if (c.suena[0] != '\0') EXPECT_EQ(juego.voces[0], c.suena) << clave;
            EXPECT_TRUE(reproductor.HayEnFondo(CANAL_WAVE + 1)) << clave;
        }
    }
}

TEST_F(ComandosMediosTest, LaCaraSeQuedaOSeQuitaAlAcabarLaVoz)
{
    const struct {
        const char* cara;
        int32_t tiempoTrasVoz;  // the face timer once the voice ended
        bool visibleTrasUnTick;
    } casos[] = {
        {".TIME_MANTENER_CARA 0", 0, false},
        {".MANTENER_CARA 1", -1, true},
        {"", CBSonido::TIEMPO_CARA, true},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(Carga(std::string("( STARTWAVE [ .FILE V.WAV .ANIM_CARA CARARATERO ") + c.cara +
                        " ] ) ( WAITWAVE ) ( WAIT [ .TIMER 50 ] )"),
                  0);
        reproductor.Ejecuta();
        EXPECT_EQ(reproductor.GetConjuntoCara(), 8) << c.cara;  // the thief's face while he speaks
        reproductor.Ejecuta();
        EXPECT_EQ(reproductor.GetConjuntoCara(), 8) << c.cara;
        juego.activas[juego.ultimo] = false;
        reproductor.Ejecuta();  // the voice ends in this tick's sweep
        EXPECT_EQ(reproductor.GetIndiceActual(), 1) << c.cara;
        if (c.tiempoTrasVoz == 0)
            EXPECT_EQ(reproductor.GetConjuntoCara(), ReproductorBriefing::SIN_CARA) << c.cara;
        else
            EXPECT_EQ(reproductor.GetTiempoCara(), c.tiempoTrasVoz) << c.cara;
        reproductor.Ejecuta();
        EXPECT_EQ(reproductor.GetConjuntoCara() != ReproductorBriefing::SIN_CARA, c.visibleTrasUnTick) << c.cara;
        EXPECT_EQ(reproductor.GetIndiceActual(), 2) << c.cara;  // WAITWAVE passed
    }
    // A voice that replaces another on its channel keeps its own face: the old one's hold of 0 hides
    // the face on its way out, before the new one shows.
    ASSERT_EQ(Carga("( STARTWAVE [ .FILE A.WAV .ANIM_CARA CARARATERO .TIME_MANTENER_CARA 0 ] ) "
                    "( STARTWAVE [ .FILE B.WAV .ANIM_CARA CARARATERO ] ) ( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), 8);
    // An unknown face shows none and the voice still plays.
    juego.voces.clear();
    ASSERT_EQ(Carga("( STARTWAVE [ .FILE V.WAV .ANIM_CARA NADIE ] ) ( WAIT [ .TIMER 5 ] )"), 0);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), ReproductorBriefing::SIN_CARA);
    EXPECT_EQ(juego.voces.size(), 1u);
}

TEST_F(ComandosMediosTest, LaOndaMusicalYSuFundido)
{
    // The music wave plays until its fade-out stops it: 40 steps down from 1.0, then the stop.
    ASSERT_EQ(Carga("( STARTWAVEM [ .FILE MUSICA.WAV ] ) ( STARTWAVEMFADEOUT ) ( WAITWAVEMFADEOUT ) "
                    "( WAIT [ .TIMER 9 ] )"),
              0);
    EXPECT_EQ(TickDe(3, 60), 42);
    ASSERT_EQ(juego.musicas, (std::vector<std::string>{"MUSICA.WAV"}));
    ASSERT_EQ(juego.volumenes.size(), 40u);
    EXPECT_FLOAT_EQ(juego.volumenes[0], 0.975f);
    EXPECT_EQ(juego.volumenes.back(), 0.0f);
    EXPECT_EQ(juego.paradas, (std::vector<int32_t>{1}));
    EXPECT_FALSE(reproductor.HayEnFondo(CANAL_WAVE_M));  // the wave ended once its sound stopped

    // Without a music wave the fade-out only counts its volume down and ends.
    juego.volumenes.clear();
    juego.volumenMusica = 0.5f;
    ASSERT_EQ(Carga("( STARTWAVEMFADEOUT ) ( WAITWAVEMFADEOUT ) ( WAIT [ .TIMER 9 ] )"), 0);
    EXPECT_EQ(TickDe(2, 60), 22);
    EXPECT_TRUE(juego.volumenes.empty());

    // A new STARTWAVEM ends the old one on its channel.
    juego.paradas.clear();
    ASSERT_EQ(Carga("( STARTWAVEM [ .FILE A.WAV ] ) ( STARTWAVEM [ .FILE B.WAV ] ) ( WAIT [ .TIMER 9 ] )"), 0);
    reproductor.Ejecuta();
    EXPECT_EQ(juego.paradas.size(), 1u);
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_WAVE_M));
}

TEST_F(ComandosMediosTest, LaCoberturaDelFundidoYSusFinales)
{
    const struct {
        const char* parametros;
        int32_t tickFin;  // the tick the fade leaves its channel in: its count reaches TICKS
        float coberturaTick1;
    } casos[] = {
        {"", 30, 1.0f / 30.0f},  // WAITFADE passes at 30 of TICKS 30
        {".TICKS 30 .INI 1 .FIN 0", 30, 0.0f},  // INI becomes FIN: no cover
        {".TICKS 0 .INI 0.25 .FIN 0.5", 1, 0.5f},  // ends on its first tick with its final cover
        {".TICKS -4", 1, 1.0f},
        {".TICKS 1", 1, 1.0f},
        {".TICKS 4 .INI -3 .FIN 7", 4, 0.25f},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(Carga(std::string("( STARTFADE [ ") + c.parametros + " ] ) ( WAITFADE ) ( WAIT [ .TIMER 9 ] )"), 0);
        auto* fundido = static_cast<CBFundido*>(reproductor.GetComando(0));
        int32_t tickEspera = 0;  // the tick WAITFADE passed in
        int32_t tick = 0;
        do {
            reproductor.Ejecuta();
            ++tick;
            if (tick == 1) EXPECT_NEAR(fundido->GetCobertura(), c.coberturaTick1, 1e-6f) << c.parametros;
            if (tickEspera == 0 && reproductor.GetIndiceActual() == 2) tickEspera = tick;
        } while (reproductor.HayEnFondo(CANAL_FADE) && tick < 60);
        EXPECT_EQ(tick, c.tickFin) << c.parametros;
        // WAITFADE passes in the tick the fade ends: the command after it starts in that tick.
        EXPECT_EQ(tickEspera, c.tickFin) << c.parametros;
    }
    // With MANTENER the final cover stays until STOPFADE.
    ASSERT_EQ(Carga("( STARTFADE [ .TICKS 2 .MANTENER 1 ] ) ( WAIT [ .TIMER 10 ] ) ( STOPFADE ) ( WAIT [ .TIMER 9 ] )"),
              0);
    for (int32_t t = 0; t < 8; ++t) reproductor.Ejecuta();
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_FADE));
    EXPECT_EQ(TickDe(3, 10), 3);
    EXPECT_FALSE(reproductor.HayEnFondo(CANAL_FADE));
    // ... and WAITFADE waits on a held cover.
    ASSERT_EQ(Carga("( STARTFADE [ .TICKS 2 .MANTENER 1 ] ) ( WAITFADE ) ( WAIT [ .TIMER 9 ] )"), 0);
    for (int32_t t = 0; t < 5; ++t) reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetIndiceActual(), 1);
    // RGB must be three values.
    ASSERT_EQ(Carga("( STARTFADE [ .RGB ( 1 2 ) ] ) ( STARTFADE [ .RGB ( 255 0 8 ) ] )"), 0);
    EXPECT_FALSE(reproductor.GetComando(0)->IsConfigurado());
    EXPECT_EQ(static_cast<CBFundido*>(reproductor.GetComando(1))->GetColor(), 0xF801u);
}

TEST_F(ComandosMediosTest, ElFundidoMezclaCadaPixelHaciaSuColor)
{
    prueba::LienzoPrueba l(4, 2);
    const struct {
        float cobertura;
        uint32_t color;
        uint16_t pixel;  // white blended toward the colour
    } casos[] = {
        {0.0f, 0, 0xFFFF}, {0.01f, 0, 0xFFFF},  // rounds to a weight of 0
        {0.5f, 0, 0x7BEF}, {1.0f, 0, 0x0000},  {1.0f, 0xF800, 0xF800},
    };
    for (const auto& c : casos) {
        l.Llena(0xFFFF);
        CBFundido::Funde(l.lienzo, c.cobertura, c.color);
        EXPECT_EQ(l.Cuenta(c.pixel), 8) << c.cobertura;
    }
}

TEST_F(ComandosMediosTest, ImagenYVideosSinFicheroNoPintanNadaYTerminan)
{
    // A library that is not there gives no picture but holds channel 20 until stopped; a video that
    // does not open ends at its first update; a preload keeps nothing.
    ASSERT_EQ(Carga("( STARTBMP [ .LIB NOHAY.GRL .BMP X ] ) ( PRECARGAR_VIDEO [ .FILE NOHAY.POP ] ) "
                    "( STARTVIDEO [ .FILE NOHAY.POP .POS ( 1 2 ) .TAM ( 3 4 ) ] ) ( WAITVIDEO ) "
                    "( STARTVIDEO [ .PRECARGADO 1 ] ) ( WAITVIDEO ) ( WAIT [ .TIMER 20 ] )"),
              0);
    EXPECT_EQ(TickDe(6, 10), 3);
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_BMP));
    EXPECT_EQ(static_cast<CBImagen*>(reproductor.GetComando(0))->GetImagen(), nullptr);
    EXPECT_EQ(reproductor.GetVideoPrecargado(), nullptr);
    // POS and TAM are lists of two; FILE is required without PRECARGADO.
    ASSERT_EQ(Carga("( STARTVIDEO [ .FILE A.POP .POS ( 1 2 3 ) ] ) ( STARTVIDEO ) ( PRECARGAR_VIDEO [ .FILE A.POP "
                    ".TAM 4 ] ) ( STARTVIDEO [ .FILE A.POP .POS ( 1 2 ) ] )"),
              0);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(reproductor.GetComando(i)->IsConfigurado()) << i;
    EXPECT_TRUE(reproductor.GetComando(3)->IsConfigurado());
}

// ---- Videos that open ----

struct JuegoConPantalla : EntornoBriefing {
    GEDispositivoGrafico* GetPantalla() override { return pantalla; }
    GEDispositivoGrafico* pantalla = nullptr;
};

class VideoBriefingTest : public prueba::EntornoVideo {
protected:
    void SetUp() override
    {
        prueba::EntornoVideo::SetUp();
        gestor.Inicializa();
        ASSERT_EQ(dispositivo.Init(&ventana, ModoVideo{640, 480, 16, false}), 0);
        juego.pantalla = &dispositivo;
    }
    void TearDown() override
    {
        reproductor.Vacia();
        dispositivo.Cierra();
        prueba::EntornoVideo::TearDown();
    }
    int32_t Carga(const std::string& lineas)
    {
        const std::string texto = "[ .LINEAS ( " + lineas + " ) ]";
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        if (fichero == nullptr) return -1;
        const int32_t resultado = reproductor.CargaRaiz(fichero->GetRaiz(), "PRUEBA");
        gestor.LiberaFichero(fichero);
        return resultado;
    }

    class VentanaPrueba : public GEVentanaDispositivo {
    public:
        bool Existe() const override { return true; }
        int32_t CambiaModo(int32_t, int32_t, bool) override { return 0; }
        int32_t Presenta(const uint16_t*, int32_t, int32_t, int32_t) override { return 0; }
    } ventana;
    GEDispositivoGrafico dispositivo;
    GestorFicherosDatos gestor;
    JuegoConPantalla juego;
    ReproductorBriefing reproductor{&juego};
};

// The second preload replaces the first, paused; STARTVIDEO takes it over and its wait passes once
// the video has played to its end.
TEST_F(VideoBriefingTest, UnaSegundaPrecargaSueltaLaPrimeraYElVideoLlegaAlFinal)
{
    ASSERT_EQ(Carga("( PRECARGAR_VIDEO [ .FILE DATAKA.POP .TIMER 1 ] ) ( PRECARGAR_VIDEO [ .FILE DATAKA.POP "
                    ".POS ( 10 20 ) .TIMER 1 ] ) ( STARTVIDEO [ .PRECARGADO 1 ] ) ( WAITVIDEO ) "
                    "( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    const ReproductorVideo* primero = reproductor.GetVideoPrecargado();
    ASSERT_NE(primero, nullptr);
    EXPECT_TRUE(primero->IsParado());
    reproductor.Ejecuta();
    const ReproductorVideo* segundo = reproductor.GetVideoPrecargado();
    ASSERT_NE(segundo, nullptr);
    EXPECT_NE(segundo, primero);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetVideoPrecargado(), nullptr);
    auto* video = static_cast<CBVideo*>(reproductor.GetComando(2));
    ASSERT_EQ(video->GetVideo(), segundo);
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_VIDEO));
    GELienzo lienzo;
    int32_t ticks = 0;
    while (reproductor.GetIndiceActual() != 4 && ticks < 500) {
        AvanzaTiempo(prueba::kFotograma);
        reproductor.Pinta(lienzo);
        reproductor.Ejecuta();
        ++ticks;
    }
    EXPECT_TRUE(video->GetVideo()->IsTerminado());
    EXPECT_GE(ticks, demo::kFotogramasVideoDemo);
    EXPECT_LT(ticks, 500);
}

}  // namespace
