#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// A window that records what the device asks of it.
class VentanaPrueba : public GEVentanaDispositivo {
public:
    bool existe = true;
    bool rechazaModo = false;
    bool conArea = false;
    int cambios = 0, presentados = 0;
    int ancho = 0, alto = 0;
    bool completa = false;
    std::vector<uint16_t> ultimo;

    bool Existe() const override { return existe; }
    int32_t CambiaModo(int32_t w, int32_t h, bool pc) override
    {
        ++cambios;
        if (rechazaModo) return 1;
        ancho = w, alto = h, completa = pc;
        return 0;
    }
    int32_t Presenta(const uint16_t* p, int32_t w, int32_t h, int32_t pitch) override
    {
        ++presentados;
        ultimo.assign(size_t(w) * h, 0);
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(&ultimo[size_t(y) * w], reinterpret_cast<const uint8_t*>(p) + y * pitch, size_t(w) * 2);
        return 0;
    }
    bool AreaTrabajo(GERect& a) const override
    {
        if (!conArea) return false;
        a = {0, 0, 1000, 700};
        return true;
    }
};

constexpr ModoVideo k640{640, 480, 16, false};

}  // namespace

TEST(DispositivoGrafico, FotogramaBorradoPresentado)
{
    VentanaPrueba v;
    GEDispositivoGrafico d;
    ASSERT_EQ(d.Init(&v, k640), 0);
    EXPECT_EQ(d.GetModo().ancho, 640);
    EXPECT_EQ(d.GetModo().bits, 16);
    EXPECT_TRUE(d.IsMismoFormato());
    EXPECT_STREQ(d.GetUltimaTraza(), "Init was successful");
    GEVistaSuperficie* vista = nullptr;
    ASSERT_EQ(d.BloqueaPantalla(vista), 0);
    GELienzo l;
    l.InicializaSuperficie(&d.GetBackBuffer());
    d.GetBackBuffer().Borra(0, 0, 255);
    d.DesbloqueaPantalla(vista);
    EXPECT_EQ(vista, nullptr);
    EXPECT_EQ(d.Vuelca(0), 0);
    ASSERT_EQ(v.ultimo.size(), 640u * 480u);
    EXPECT_EQ(v.ultimo[640 * 479 + 639], 0x001F);
    d.Cierra();
    EXPECT_FALSE(d.IsInicializado());
    EXPECT_EQ(d.Vuelca(0), GEDispositivoGrafico::NO_INICIALIZADO);
    EXPECT_EQ(d.BloqueaPantalla(vista), GEDispositivoGrafico::NO_INICIALIZADO);
}

TEST(DispositivoGrafico, SuspendeRestauraYCambiosDeModo)
{
    VentanaPrueba v;
    GEDispositivoGrafico d;
    EXPECT_EQ(d.Restore(), GEDispositivoGrafico::NO_INICIALIZADO);
    EXPECT_EQ(d.Suspende(), GEDispositivoGrafico::NO_INICIALIZADO);
    ASSERT_EQ(d.Init(&v, k640), 0);
    const int cambios = v.cambios;
    EXPECT_EQ(d.Restore(), 0);  // a mode in force: nothing to do
    EXPECT_EQ(v.cambios, cambios);
    EXPECT_EQ(d.SetPantallaCompleta(false), 0);  // already windowed
    EXPECT_EQ(v.cambios, cambios);

    EXPECT_EQ(d.Suspende(), 0);
    EXPECT_EQ(d.GetModo().bits, 0);
    GEVistaSuperficie* vista = nullptr;
    EXPECT_EQ(d.BloqueaPantalla(vista), GEDispositivoGrafico::SIN_BACKBUFFER);
    EXPECT_EQ(vista, nullptr);
    EXPECT_EQ(d.Vuelca(0), 0);  // the frame loop runs on without a display
    EXPECT_EQ(v.presentados, 0);
    EXPECT_EQ(d.Reanuda(), 0);  // no mode in force: nothing
    EXPECT_EQ(d.Restore(), 0);
    EXPECT_EQ(d.GetModo().ancho, 640);

    EXPECT_EQ(d.SetPantallaCompleta(true), 0);
    EXPECT_TRUE(v.completa);
    EXPECT_EQ(d.GetModo().ancho, 640);
    EXPECT_TRUE(d.GetModo().pantallaCompleta);
    EXPECT_EQ(d.SetModo({1024, 768, 16, true}), 0);
    EXPECT_EQ(v.ancho, 1024);
    EXPECT_EQ(d.GetBackBuffer().GetAncho(), 1024);
    EXPECT_EQ(d.Reanuda(), 0);
    EXPECT_EQ(d.GetModo().alto, 768);

    // A window that refuses the mode: no mode in force, the device stays up for a later try.
    v.rechazaModo = true;
    EXPECT_EQ(d.SetModo({800, 600, 16, false}), GEDispositivoGrafico::ERROR_MODO);
    EXPECT_TRUE(d.IsInicializado());
    EXPECT_EQ(d.GetModo().bits, 0);
    v.rechazaModo = false;
    EXPECT_EQ(d.Restore(), 0);
    EXPECT_EQ(d.GetModo().ancho, 800);

    // A depth other than the back buffer's: no error, and no mode until the next try.
    EXPECT_EQ(d.SetModo({800, 600, 15, false}), 0);
    EXPECT_EQ(d.GetModo().bits, 0);
    EXPECT_EQ(d.BloqueaPantalla(vista), GEDispositivoGrafico::SIN_BACKBUFFER);
}

TEST(DispositivoGrafico, InitFallido)
{
    VentanaPrueba v;
    v.existe = false;
    GEDispositivoGrafico d;
    EXPECT_EQ(d.Init(&v, k640), GEDispositivoGrafico::ERROR_DISPOSITIVO);
    EXPECT_EQ(d.Init(nullptr, k640), GEDispositivoGrafico::ERROR_DISPOSITIVO);
    v.existe = true;
    v.rechazaModo = true;
    EXPECT_EQ(d.Init(&v, k640), GEDispositivoGrafico::ERROR_MODO);
    EXPECT_FALSE(d.IsInicializado());
    EXPECT_STREQ(d.GetUltimaTraza(), "Restore was not successful");
    v.rechazaModo = false;
    EXPECT_EQ(d.Init(&v, {0, 480, 16, false}), GEDispositivoGrafico::ERROR_BACKBUFFER);
}

TEST(DispositivoGrafico, ModosValidos)
{
    VentanaPrueba v;
    v.conArea = true;
    GEDispositivoGrafico d;
    EXPECT_EQ(d.TestVideoMode(k640), GEDispositivoGrafico::NO_INICIALIZADO);
    ASSERT_EQ(d.Init(&v, k640), 0);
    for (auto [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}})
        EXPECT_EQ(d.TestVideoMode({w, h, 16, true}), 0) << w;
    EXPECT_EQ(d.TestVideoMode({640, 480, 32, true}), 1);
    EXPECT_EQ(d.TestVideoMode({700, 500, 16, true}), 1);
    EXPECT_STREQ(d.GetUltimaTraza(), "TestVideoMode(): El modo de video 700x500x16 Fullscreen no es valido");
    EXPECT_EQ(d.TestVideoMode({1000, 700, 16, false}), 0);
    EXPECT_EQ(d.TestVideoMode({1024, 768, 16, false}), 1);  // larger than the work area
}

TEST(DispositivoGrafico, TreintaYDosBitsSePresentaConvertido)
{
    VentanaPrueba v;
    GEDispositivoGrafico d;
    ASSERT_EQ(d.Init(&v, {4, 2, 32, false}), 0);
    EXPECT_FALSE(d.IsMismoFormato());
    d.GetBackBuffer().Borra(255, 0, 0);
    EXPECT_EQ(d.Vuelca(0), 0);
    ASSERT_EQ(v.ultimo.size(), 8u);
    EXPECT_EQ(v.ultimo[7], 0xF800);
}
