// The SDL backend on SDL's own dummy video driver: no display is needed, and nothing may wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Plataforma.h"

using namespace plataforma;

namespace {

// Sets environment variables for one test and puts the old values back.
class Entorno {
public:
    void Pon(const char* nombre, const char* valor)
    {
        const char* v = std::getenv(nombre);
        guardados.push_back({nombre, v != nullptr ? v : "", v != nullptr});
        if (valor != nullptr)
            setenv(nombre, valor, 1);
        else
            unsetenv(nombre);
    }
    ~Entorno()
    {
        for (auto it = guardados.rbegin(); it != guardados.rend(); ++it) {
            if (it->existia)
                setenv(it->nombre.c_str(), it->valor.c_str(), 1);
            else
                unsetenv(it->nombre.c_str());
        }
    }

private:
    struct Guardado {
        std::string nombre, valor;
        bool existia;
    };
    std::vector<Guardado> guardados;
};

}  // namespace

TEST(BackendSDL, VentanaFicticiaPresentaYNoEspera)
{
    Entorno entorno;
    entorno.Pon("BRDL_HEADLESS", nullptr);
    entorno.Pon("SDL_VIDEODRIVER", "dummy");
    entorno.Pon("DISPLAY", nullptr);  // so that no real message box can open and wait
    entorno.Pon("WAYLAND_DISPLAY", nullptr);
    ASSERT_EQ(Inicia(OpcionesInicio{}), 0);
    if (IsHeadless()) {
        Termina();
        GTEST_SKIP() << "SDL's dummy video driver is not available";
    }
    ASSERT_EQ(CreaVentana("Brandolar 2", 64, 48, false), 0);
    EXPECT_TRUE(ExisteVentana());
    int w = 0, h = 0;
    TamanoCliente(w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);

    std::vector<uint16_t> imagen(64 * 48, 0xF800);
    Presenta(imagen.data(), 64, 48, 64 * 2);
    ASSERT_EQ(CambiaModoVentana(32, 24, false), 0);
    Presenta(imagen.data(), 32, 24, 64 * 2);  // a smaller picture with a wider pitch
    TamanoCliente(w, h);
    EXPECT_EQ(w, 32);

    EventoPlataforma e;
    for (int i = 0; i < 100 && SacaEvento(e); ++i) {}
    EXPECT_FALSE(SacaEvento(e));

    // No box can be shown: standard error and the safe answer, at once.
    testing::internal::CaptureStderr();
    EXPECT_EQ(MuestraMensaje("texto", "Brandolar 2", MB_YESNO), IDNO);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Brandolar 2: texto"), std::string::npos);

    EstadoJoystick estado;
    if (!HayJoystick()) {
        EXPECT_FALSE(LeeJoystick(estado));
    }
    DestruyeVentana();
    EXPECT_FALSE(ExisteVentana());
    Termina();
}

// The display as SDL's dummy driver describes it: its modes (RGB layouts, each once), the desktop,
// the usable area; the window's place; a wait for a blank that returns; the pointer shown over
// the window until the game hides it.
TEST(BackendSDL, PantallaFicticia)
{
    Entorno entorno;
    entorno.Pon("BRDL_HEADLESS", nullptr);
    entorno.Pon("SDL_VIDEODRIVER", "dummy");
    entorno.Pon("DISPLAY", nullptr);
    entorno.Pon("WAYLAND_DISPLAY", nullptr);
    ASSERT_EQ(Inicia(OpcionesInicio{}), 0);
    if (IsHeadless()) {
        Termina();
        GTEST_SKIP() << "SDL's dummy video driver is not available";
    }
    const std::vector<ModoPantalla> modos = ModosPantalla();
    ASSERT_FALSE(modos.empty());
    for (size_t i = 0; i < modos.size(); ++i) {
        EXPECT_GT(modos[i].ancho, 0);
        EXPECT_GE(modos[i].bytesPixel, 1);
        for (size_t j = 0; j < i; ++j) {
            const bool igual = modos[i].ancho == modos[j].ancho && modos[i].alto == modos[j].alto &&
                               modos[i].bytesPixel == modos[j].bytesPixel && modos[i].mascaraG == modos[j].mascaraG;
            EXPECT_FALSE(igual) << "mode " << i << " repeats mode " << j;
        }
    }
    EXPECT_GE(BitsEscritorio(), 8);
    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(AreaTrabajo(x, y, w, h));
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);

    EXPECT_FALSE(PosicionVentana(x, y)) << "no window yet";
    ASSERT_EQ(CreaVentana("Brandolar 2", 64, 48, false), 0);
    EXPECT_TRUE(PunteroSistemaVisible());
    ColocaVentana(33, 21);
    ASSERT_TRUE(PosicionVentana(x, y));
    EXPECT_EQ(x, 33);
    EXPECT_EQ(y, 21);
    MuestraVentanaSinActivar(false);
    std::vector<uint16_t> imagen(64 * 48, 0x07E0);
    Presenta(imagen.data(), 64, 48, 64 * 2);
    EsperaBlancoVertical();  // returns, whether or not this renderer can wait
    Presenta(imagen.data(), 64, 48, 64 * 2);
    MuestraPunteroSistema(false);
    EXPECT_FALSE(PunteroSistemaVisible());
    MuestraPunteroSistema(true);
    EXPECT_TRUE(PunteroSistemaVisible());
    DestruyeVentana();
    Termina();
}

TEST(BackendSDL, SinVideoCaeAHeadless)
{
    Entorno entorno;
    entorno.Pon("BRDL_HEADLESS", nullptr);
    entorno.Pon("SDL_VIDEODRIVER", "no_existe");
    testing::internal::CaptureStderr();
    ASSERT_EQ(Inicia(OpcionesInicio{}), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(IsHeadless());
    EXPECT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 0);
    Termina();
}

TEST(BackendSDL, SinPantallaEsHeadless)
{
    Entorno entorno;
    entorno.Pon("BRDL_HEADLESS", nullptr);
    entorno.Pon("SDL_VIDEODRIVER", nullptr);
    entorno.Pon("DISPLAY", nullptr);
    entorno.Pon("WAYLAND_DISPLAY", nullptr);
    ASSERT_EQ(Inicia(OpcionesInicio{}), 0);
    EXPECT_TRUE(IsHeadless());
    Termina();
    entorno.Pon("DISPLAY", ":0");
    entorno.Pon("BRDL_HEADLESS", "1");  // the environment's request wins over a display
    ASSERT_EQ(Inicia(OpcionesInicio{}), 0);
    EXPECT_TRUE(IsHeadless());
    Termina();
}
