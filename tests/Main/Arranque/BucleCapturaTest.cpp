// The loop's turn over a real window and application: the current screen is drawn every turn and
// presented; a screenshot request writes the drawn frame to the first free numbered file of the
// screenshot folder, which is made when missing, by a turn that draws; recorded frames follow the
// turns.
#include "Main/CarpetaPrueba.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/ServiciosFalsos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

namespace fs = std::filesystem;

// Fills its canvas with a colour of its own for each drawing, and marks the top-left corner, so
// that each frame (and its orientation) can be told apart. Each drawing runs `alPintar` first.
class PantallaColor : public Pantalla {
public:
    PantallaColor(int32_t& dibujos, std::function<void()>& alPintar) : dibujos(dibujos), alPintar(alPintar) {}
    void Actualiza() override {}
    uint8_t ProcesaEvento(const EventoInput&) override { return 0; }
    void Pinta(GELienzo& lienzo) override
    {
        if (alPintar) alPintar();
        ++dibujos;
        lienzo.RellenaRect(GERect{0, 0, 640, 480}, lienzo.GetColor(8 * dibujos, 40, 200), 1);
        lienzo.RellenaRect(GERect{0, 0, 3, 2}, lienzo.GetColor(255, 255, 0), 1);
    }

private:
    int32_t& dibujos;
    std::function<void()>& alPintar;
};

// The platform's clock rate, on a counter that goes on from the platform's and moves only when
// told to.
class RelojDirigido : public RelojAplicacion {
public:
    int64_t Contador() override { return ahora; }
    int64_t Frecuencia() override { return plataforma::FrecuenciaContador(); }
    void EsperaMs(float ms) override { AvanzaMs(ms); }
    void AvanzaMs(double ms) { ahora += static_cast<int64_t>(ms * static_cast<double>(Frecuencia()) / 1000.0); }
    int64_t ahora = plataforma::Contador();
};

struct Bmp {
    int32_t ancho = 0, alto = 0;
    std::vector<uint8_t> bytes;
};

uint32_t U32(const std::vector<uint8_t>& b, size_t i)
{
    return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | uint32_t(b[i + 3]) << 24;
}

Bmp LeeBmp(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    Bmp bmp;
    bmp.bytes.assign(std::istreambuf_iterator<char>(f), {});
    if (bmp.bytes.size() >= 54) {
        bmp.ancho = static_cast<int32_t>(U32(bmp.bytes, 18));
        bmp.alto = static_cast<int32_t>(U32(bmp.bytes, 22));
    }
    return bmp;
}

// Every pixel of the 24-bit bottom-up file against the RGB565 frame.
::testing::AssertionResult MismosPixeles(const Bmp& bmp, const std::vector<uint16_t>& fotograma, int ancho, int alto)
{
    if (bmp.ancho != ancho || bmp.alto != alto)
        return ::testing::AssertionFailure() << "size " << bmp.ancho << "x" << bmp.alto;
    const size_t fila = (size_t(ancho) * 3 + 3) & ~size_t(3);
    if (bmp.bytes.size() < 54 + fila * alto) return ::testing::AssertionFailure() << "short file";
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const uint16_t v = fotograma[size_t(y) * ancho + x];
            const uint8_t* p = &bmp.bytes[54 + (alto - 1 - y) * fila + 3 * x];
            if (p[0] != ((v & 31) << 3) || p[1] != (((v >> 5) & 63) << 2) || p[2] != ((v >> 11) << 3))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " frame " << v << " file "
                                                     << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
        }
    return ::testing::AssertionSuccess();
}

class BucleCapturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = CarpetaDeLaPrueba("brdl_bucle_");
        fs::remove_all(base);
        fs::create_directories(base / "OUTPUT");
        ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
        ASSERT_EQ(g_SistemaFicheros->Inicializa((base.string() + "/").c_str()), 0);

        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        ASSERT_EQ(ventana.Crea("", 1, ModoVideo{640, 480, 16, false}, nullptr), 0);

        ServiciosAplicacion servicios;
        servicios.ventana = &ventanaAplicacion;
        app.SetServicios(servicios);
        app.SetFabricaPantallas([this](int32_t, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            return std::make_unique<PantallaColor>(dibujos, alPintar);
        });
        ASSERT_EQ(app.Inicializa(), 0);
        app.GetRitmo().limiteFrecuencia = false;
        ServiciosGlobales::Publica<GestorAplicacion>(&app);
        ReiniciaEstadoBucle();
        opciones.headless = true;
    }
    void TearDown() override
    {
        ServiciosGlobales::Publica<GestorAplicacion>(nullptr);
        app.Libera();
        ventana.Destruye();
        plataforma::Termina();
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
        ReiniciaEstadoBucle();
        fs::remove_all(base);
    }

    // One turn; the loop must go on.
    void Turno() { ASSERT_TRUE(EjecutaTurno(opciones)); }

    const std::vector<uint16_t>& Presentado() { return plataforma::headless::UltimoFotograma(ancho, alto); }
    // The file holds the frame presented last, pixel for pixel.
    ::testing::AssertionResult IgualAlPresentado(const Bmp& bmp)
    {
        const std::vector<uint16_t>& fotograma = Presentado();
        return MismosPixeles(bmp, fotograma, ancho, alto);
    }

    fs::path base;
    VentanaPrincipal ventana;
    VentanaAplicacionPrincipal ventanaAplicacion;
    GestorAplicacion app;
    int32_t dibujos = 0;
    std::function<void()> alPintar;
    OpcionesBucle opciones;
    int ancho = 0, alto = 0;
};

TEST_F(BucleCapturaTest, EveryTurnDrawsAndPresentsTheCurrentScreen)
{
    for (int i = 1; i <= 4; ++i) {
        Turno();
        EXPECT_EQ(dibujos, i);
        const std::vector<uint16_t>& fotograma = Presentado();
        ASSERT_EQ(fotograma.size(), size_t(640) * 480);
        // The frame shown is the one just drawn: its colour is that of this drawing.
        EXPECT_EQ(fotograma[640 * 100 + 100], uint16_t(((8 * i) >> 3) << 11 | (40 >> 2) << 5 | (200 >> 3)));
    }
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(GetEstadisticasBucle().turnos, 4);
    EXPECT_EQ(GetEstadisticasBucle().turnosConPantalla, 4);
    EXPECT_EQ(GetEstadisticasBucle().ultimaPantalla, PANTALLA_MENU_PRINCIPAL);
}

TEST_F(BucleCapturaTest, ScreenshotsTakeTheFirstFreeNumberAndNeverOverwrite)
{
    const fs::path carpeta = base / "OUTPUT" / "CAPTURAS";
    ASSERT_FALSE(fs::exists(carpeta));
    Turno();
    EXPECT_FALSE(fs::exists(carpeta / "CP000001.BMP"));  // nothing asked, nothing written

    PideCaptura();
    Turno();
    EXPECT_FALSE(IsCapturaPedida());
    ASSERT_TRUE(fs::exists(carpeta / "CP000001.BMP")) << "the folder is made and the first number taken";
    EXPECT_TRUE(IgualAlPresentado(LeeBmp(carpeta / "CP000001.BMP")));
    const std::vector<uint8_t> primera = LeeBmp(carpeta / "CP000001.BMP").bytes;

    PideCaptura();
    Turno();
    ASSERT_TRUE(fs::exists(carpeta / "CP000002.BMP"));
    EXPECT_TRUE(IgualAlPresentado(LeeBmp(carpeta / "CP000002.BMP")));
    EXPECT_EQ(LeeBmp(carpeta / "CP000001.BMP").bytes, primera) << "the first screenshot was overwritten";
    EXPECT_NE(LeeBmp(carpeta / "CP000002.BMP").bytes, primera);

    // A gap left by a deleted screenshot is filled first.
    fs::remove(carpeta / "CP000001.BMP");
    PideCaptura();
    Turno();
    EXPECT_TRUE(fs::exists(carpeta / "CP000001.BMP"));
    EXPECT_FALSE(fs::exists(carpeta / "CP000003.BMP"));
    EXPECT_TRUE(IgualAlPresentado(LeeBmp(carpeta / "CP000001.BMP")));
}

// A mission whose drawings are too slow for its tick rate has some of its frames skipped; a turn
// that skips its drawing leaves an older frame in the back buffer, which is no picture of that
// turn: the screenshot asked for waits for the next turn that draws.
TEST_F(BucleCapturaTest, AScreenshotIsWrittenOnlyByATurnThatDraws)
{
    Turno();  // the first run's performance test has no mission to play: the front end
    RelojDirigido reloj;
    OpcionesFalsas opcionesJuego;
    opcionesJuego.adaptativo = true;
    MisionesFalsas misiones;
    ServiciosAplicacion servicios = app.GetServicios();
    servicios.reloj = &reloj;
    servicios.opciones = &opcionesJuego;
    servicios.misiones = &misiones;
    app.SetServicios(servicios);
    ASSERT_TRUE(app.IniciaMision("DEMO", "DEMO", false, false, false));
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    alPintar = [&reloj] { reloj.AvanzaMs(50.0); };  // about 19 drawings a second fit in 25 ticks

    for (int32_t turno = 1; turno <= 25; ++turno) Turno();  // the skip starts at its first recomputation
    const fs::path carpeta = base / "OUTPUT" / "CAPTURAS";
    int32_t saltados = 0, escritas = 0;
    for (int32_t turno = 1; turno <= 25; ++turno) {
        if (!IsCapturaPedida()) PideCaptura();
        const int32_t antes = dibujos;
        Turno();
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "CP%06d.BMP", escritas + 1);
        if (!app.GetRitmo().fotogramaPintado) {
            ++saltados;
            EXPECT_EQ(dibujos, antes);
            EXPECT_TRUE(IsCapturaPedida()) << "turn " << turno;
            EXPECT_FALSE(fs::exists(carpeta / nombre)) << "turn " << turno << " wrote a frame it did not draw";
            continue;
        }
        ++escritas;
        EXPECT_EQ(dibujos, antes + 1);
        EXPECT_FALSE(IsCapturaPedida()) << "turn " << turno;
        EXPECT_TRUE(IgualAlPresentado(LeeBmp(carpeta / nombre))) << "turn " << turno;  // this turn's drawing
    }
    EXPECT_GE(saltados, 3);
    EXPECT_GE(escritas, 3);
}

TEST_F(BucleCapturaTest, RecordedFramesFollowTheTurnsUnderTheInstallationFolder)
{
    fs::create_directories(base / "OUTPUT" / "FOTOS");
    std::ofstream(base / "OUTPUT" / "FOTOS" / "TOMARD010000.BMP") << "old";
    ActivaGrabacionFotogramas(true, "OUTPUT\\FOTOS\\TOMA");
    EXPECT_EQ(GetGrabacionFotogramas().numero, 2);  // recording 1 has its frame 0 already

    Turno();
    const Bmp primero = LeeBmp(base / "OUTPUT" / "FOTOS" / "TOMARD020000.BMP");
    EXPECT_TRUE(IgualAlPresentado(primero));
    Turno();
    EXPECT_TRUE(IgualAlPresentado(LeeBmp(base / "OUTPUT" / "FOTOS" / "TOMARD020001.BMP")));
    EXPECT_EQ(GetGrabacionFotogramas().fotograma, 2);

    ActivaGrabacionFotogramas(false, nullptr);
    Turno();
    EXPECT_FALSE(fs::exists(base / "OUTPUT" / "FOTOS" / "TOMARD020002.BMP"));
}

}  // namespace
