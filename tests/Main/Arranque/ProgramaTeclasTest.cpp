// The whole program in this process, headless, driven turn by turn with keys in between: Alt+Enter
// switches the display to full screen and back with the picture whole in both modes, and Print
// Screen writes the frame it asks for into the screenshot folder.
#include "Main/ProgramaEnProceso.h"

#include <fstream>
#include <iterator>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "comun/ImagenReferencia.h"

namespace {

namespace fs = std::filesystem;

class ProgramaTeclasTest : public ProgramaEnProceso {
protected:
    bool PantallaCompleta() const { return g_VentanaPrincipal->GetDispositivo().GetModo().pantallaCompleta; }
    // Runs turns, keeping the frame each presents.
    void Turnos(int n, std::vector<std::vector<uint16_t>>& fotogramas)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(Turno());
            int ancho = 0, alto = 0;
            fotogramas.push_back(Fotograma(ancho, alto));
            ASSERT_EQ(ancho, 640);
            ASSERT_EQ(alto, 480);
        }
    }
};

constexpr int kTurnos = 9;

// The front end's picture set moves on with every update, so the frames of a run with two Alt+Enter
// are compared turn by turn with those of a run without, both past the opening videos; the last one
// with a stored reference.
TEST_F(ProgramaTeclasTest, AltEnterTwiceLeavesEveryFrameWhole)
{
    std::vector<std::vector<uint16_t>> sinTeclas, conTeclas;
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    ASSERT_FALSE(PantallaCompleta());
    PasaVideos();
    Turnos(kTurnos, sinTeclas);
    servicios->Destruye();

    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    Turnos(3, conTeclas);
    Tecla(plataforma::vk::RETURN, true);
    Turnos(3, conTeclas);
    EXPECT_TRUE(PantallaCompleta());
    Tecla(plataforma::vk::RETURN, true);
    Turnos(kTurnos - 6, conTeclas);
    EXPECT_FALSE(PantallaCompleta());
    plataforma::headless::PonTecla(plataforma::vk::MENU, false);

    ASSERT_EQ(conTeclas.size(), sinTeclas.size());
    for (size_t i = 0; i < sinTeclas.size(); ++i) EXPECT_TRUE(conTeclas[i] == sinTeclas[i]) << "turn " << i + 1;
    EXPECT_TRUE(referencia::Compara(conTeclas.back().data(), 640, 480, "Main", "menu_principal.bmp"));
}

// Print Screen, as Windows reports it (on its release), asks for a screenshot: the turn writes the
// frame it presents as the first free numbered file of the screenshot folder.
TEST_F(ProgramaTeclasTest, PrintScreenWritesTheFrameItAsksFor)
{
    const fs::path carpeta = tmp / "juego" / "OUTPUT" / "CAPTURAS";
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    ASSERT_TRUE(Turno());
    ASSERT_FALSE(fs::exists(carpeta / "CP000001.BMP"));
    Tecla(plataforma::vk::SNAPSHOT, false);
    ASSERT_TRUE(Turno());
    ASSERT_TRUE(fs::exists(carpeta / "CP000001.BMP"));
    int ancho = 0, alto = 0;
    const std::vector<uint16_t> fotograma = Fotograma(ancho, alto);
    // A 24-bit bottom-up BMP of the frame, as the screenshot writer makes it.
    std::ifstream f(carpeta / "CP000001.BMP", std::ios::binary);
    const std::vector<uint8_t> bmp((std::istreambuf_iterator<char>(f)), {});
    const size_t fila = (size_t(ancho) * 3 + 3) & ~size_t(3);
    ASSERT_GE(bmp.size(), 54 + fila * size_t(alto));
    size_t distintos = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const uint16_t v = fotograma[size_t(y) * size_t(ancho) + size_t(x)];
            const uint8_t* p = &bmp[54 + size_t(alto - 1 - y) * fila + 3 * size_t(x)];
            distintos += p[0] != ((v & 31) << 3) || p[1] != (((v >> 5) & 63) << 2) || p[2] != ((v >> 11) << 3);
        }
    EXPECT_EQ(distintos, 0u);
    ASSERT_TRUE(Turno());
    EXPECT_FALSE(fs::exists(carpeta / "CP000002.BMP")) << "one press, one screenshot";
}

}  // namespace
