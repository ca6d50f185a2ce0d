#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A window that records what the device asks of it, on a display described by the test.
class VentanaPrueba : public GEVentanaDispositivo {
public:
    bool existe = true;
    bool rechazaModo = false;
    bool conArea = false;
    GERect area{0, 0, 1000, 700};
    int32_t marco[4] = {};  // left, top, right, bottom
    std::vector<plataforma::ModoPantalla> modos;
    int cambios = 0, presentados = 0;
    int ancho = 0, alto = 0;
    bool completa = false;
    std::vector<uint16_t> ultimo;
    int32_t x = 0, y = 0;
    std::vector<std::string> diario;  // placements, showings and waits, in order
    int esperasPosibles = 1000;  // waits for a blank that succeed before one fails
    bool puntero = true;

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
        diario.push_back("presenta");
        ultimo.assign(size_t(w) * h, 0);
        for (int32_t fila = 0; fila < h; ++fila)
            std::memcpy(&ultimo[size_t(fila) * w], reinterpret_cast<const uint8_t*>(p) + fila * pitch, size_t(w) * 2);
        return 0;
    }
    std::vector<plataforma::ModoPantalla> ModosPantalla() const override { return modos; }
    bool AreaTrabajo(GERect& a) const override
    {
        if (!conArea) return false;
        a = area;
        return true;
    }
    void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) const override
    {
        izquierda = marco[0], arriba = marco[1], derecha = marco[2], abajo = marco[3];
    }
    bool PosicionVentana(int32_t& px, int32_t& py) const override
    {
        px = x, py = y;
        return true;
    }
    void ColocaVentana(int32_t px, int32_t py) override
    {
        x = px, y = py;
        diario.push_back("coloca " + std::to_string(px) + "," + std::to_string(py));
    }
    void MuestraSinActivar(bool minimizada) override { diario.push_back(minimizada ? "minimiza" : "muestra"); }
    int32_t EsperaBlancoVertical() override
    {
        diario.push_back("espera");
        return esperasPosibles-- > 0 ? 0 : 1;
    }
    void MuestraPunteroSistema(bool visible) override { puntero = visible; }
};

plataforma::ModoPantalla Modo(int32_t w, int32_t h, int32_t bytes, uint32_t g = 0x07E0)
{
    plataforma::ModoPantalla m;
    m.ancho = w;
    m.alto = h;
    m.bytesPixel = bytes;
    m.mascaraR = bytes == 2 ? (g == 0x03E0 ? 0x7C00 : 0xF800) : 0xFF0000;
    m.mascaraG = bytes == 2 ? g : 0x00FF00;
    m.mascaraB = bytes == 2 ? 0x001F : 0x0000FF;
    return m;
}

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

// The full-screen modes are the display's own, of the sizes the game has: RGB only, each once
// (a display lists a mode per refresh rate), a 16-bit 5-5-5 mode as 15 bits.
TEST(DispositivoGrafico, ModosDeLaPantallaDeLosTamanosDelJuego)
{
    VentanaPrueba v;
    plataforma::ModoPantalla paleta = Modo(640, 480, 1);
    paleta.mascaraR = paleta.mascaraG = paleta.mascaraB = 0;
    v.modos = {Modo(1920, 1080, 4), Modo(800, 600, 2, 0x03E0), Modo(640, 480, 4), Modo(640, 480, 4),  paleta,
               Modo(1024, 768, 2),  Modo(1024, 768, 3),        Modo(700, 500, 2), Modo(1280, 1024, 4)};
    GEDispositivoGrafico d;
    ASSERT_EQ(d.Init(&v, k640), 0);
    std::vector<std::array<int32_t, 3>> modos;
    for (const auto& m : d.GetModos()) modos.push_back({m.bits, m.ancho, m.alto});
    EXPECT_EQ(modos, (std::vector<std::array<int32_t, 3>>{
                         {15, 800, 600}, {32, 640, 480}, {16, 1024, 768}, {24, 1024, 768}, {32, 1280, 1024}}));
    struct Caso {
        ModoVideo modo;
        int32_t valido;
    };
    const Caso casos[] = {
        {{1024, 768, 16, true}, 0}, {{640, 480, 32, true}, 0},
        {{640, 480, 16, true}, 1},  // only 32 bits at this size
        {{800, 600, 16, true}, 1},  // a 16-bit request matches only 5-6-5
        {{800, 600, 15, true}, 0},  {{1920, 1080, 32, true}, 1},  // not a size of the game
    };
    for (const Caso& c : casos)
        EXPECT_EQ(d.TestVideoMode(c.modo), c.valido) << c.modo.ancho << "x" << c.modo.alto << "x" << c.modo.bits;
    EXPECT_STREQ(d.GetUltimaTraza(), "TestVideoMode(): El modo de video 1920x1080x32 Fullscreen no es valido");

    VentanaPrueba sinModos;
    GEDispositivoGrafico otro;
    ASSERT_EQ(otro.Init(&sinModos, k640), 0);  // a window needs no full-screen mode
    EXPECT_TRUE(otro.GetModos().empty());
    EXPECT_EQ(otro.TestVideoMode({640, 480, 16, true}), 1);
}

// A window fits when its client area and the window's frame fit the work area, on a desktop of
// at least 8 bits.
TEST(DispositivoGrafico, ModoEnVentanaSegunElAreaDeTrabajo)
{
    VentanaPrueba v;
    v.conArea = true;
    v.area = {0, 30, 1000, 700};
    v.marco[0] = v.marco[2] = v.marco[3] = 3;
    v.marco[1] = 20;
    GEDispositivoGrafico d;
    EXPECT_EQ(d.TestVideoMode(k640), GEDispositivoGrafico::NO_INICIALIZADO);
    ASSERT_EQ(d.Init(&v, k640), 0);
    for (auto [w, h, valido] : {std::tuple{994, 677, 0}, {995, 677, 1}, {994, 678, 1}, {640, 480, 0}, {1024, 768, 1}})
        EXPECT_EQ(d.TestVideoMode({w, h, 16, false}), valido) << w << "x" << h;

    struct Escritorio : VentanaPrueba {
        int32_t BitsEscritorio() const override { return 4; }
    } pobre;
    GEDispositivoGrafico otro;
    ASSERT_EQ(otro.Init(&pobre, k640), 0);
    EXPECT_EQ(otro.TestVideoMode({320, 200, 16, false}), 1);
}

// A window is shown without taking the focus and placed at the work area's top-left corner, one
// pixel right of a multiple of 4; a full-screen mode is not placed, and a back buffer of the wrong
// depth minimises the window.
TEST(DispositivoGrafico, RestoreMuestraYColocaLaVentana)
{
    struct Caso {
        int32_t izquierda;
        ModoVideo modo;
        std::vector<std::string> diario;
    };
    const Caso casos[] = {
        {0, k640, {"muestra", "coloca 1,40"}},   {7, k640, {"muestra", "coloca 5,40"}},
        {-3, k640, {"muestra", "coloca -3,40"}}, {1286, {800, 600, 16, false}, {"muestra", "coloca 1285,40"}},
        {7, {640, 480, 16, true}, {"muestra"}},  {7, {640, 480, 15, false}, {"minimiza"}},
    };
    for (const Caso& c : casos) {
        VentanaPrueba v;
        v.conArea = true;
        v.area = {c.izquierda, 40, 2000, 1000};
        GEDispositivoGrafico d;
        ASSERT_EQ(d.Init(&v, c.modo), 0);
        EXPECT_EQ(v.diario, c.diario) << c.izquierda << " " << c.modo.bits;
    }
    // Without a known work area the window system keeps the window where it is.
    VentanaPrueba v;
    GEDispositivoGrafico d;
    ASSERT_EQ(d.Init(&v, k640), 0);
    EXPECT_EQ(v.diario, (std::vector<std::string>{"muestra"}));
}

// After a change of the desktop's settings a window left of the work area or above it comes back
// in; one inside it, and a full-screen display, are left alone.
TEST(DispositivoGrafico, AjustaVentanaLaDevuelveAlAreaDeTrabajo)
{
    struct Caso {
        int32_t x, y;
        ModoVideo modo;
        const char* esperado;  // null: not moved
    };
    const Caso casos[] = {
        {-50, 10, k640, "coloca 0,32"}, {100, 10, k640, "coloca 100,32"},         {-5, 200, k640, "coloca 0,200"},
        {100, 100, k640, nullptr},      {-50, 10, {640, 480, 16, true}, nullptr},
    };
    for (const Caso& c : casos) {
        VentanaPrueba v;
        v.conArea = true;
        v.area = {0, 0, 1920, 1040};
        GEDispositivoGrafico d;
        d.AjustaVentana();  // not initialised: nothing
        ASSERT_EQ(d.Init(&v, c.modo), 0);
        v.area = {0, 32, 1920, 1008};  // a panel now takes the top
        v.x = c.x, v.y = c.y;
        v.diario.clear();
        d.AjustaVentana();
        EXPECT_EQ(v.diario, c.esperado ? std::vector<std::string>{c.esperado} : std::vector<std::string>{})
            << c.x << "," << c.y;
    }
    // The limits of a window follow the new work area.
    VentanaPrueba v;
    v.conArea = true;
    v.area = {0, 0, 1000, 700};
    GEDispositivoGrafico d;
    ASSERT_EQ(d.Init(&v, k640), 0);
    EXPECT_EQ(d.TestVideoMode({1000, 700, 16, false}), 0);
    v.area = {0, 0, 1000, 600};
    d.AjustaVentana();
    EXPECT_EQ(d.TestVideoMode({1000, 700, 16, false}), 1);
}

// Vuelca waits for up to its count of vertical blanks, stops at the first wait that fails, then
// presents; without a mode in force it neither waits nor presents.
TEST(DispositivoGrafico, VuelcaEsperaLosBlancosVerticales)
{
    struct Caso {
        int32_t blancos, esperasPosibles, esperas;
    };
    for (const Caso& c : {Caso{0, 9, 0}, Caso{1, 9, 1}, Caso{3, 9, 3}, Caso{3, 1, 2}, Caso{3, 0, 1}, Caso{-2, 9, 0}}) {
        VentanaPrueba v;
        GEDispositivoGrafico d;
        EXPECT_EQ(d.Vuelca(c.blancos), GEDispositivoGrafico::NO_INICIALIZADO);
        ASSERT_EQ(d.Init(&v, k640), 0);
        v.diario.clear();
        v.esperasPosibles = c.esperasPosibles;
        EXPECT_EQ(d.Vuelca(c.blancos), 0);
        std::vector<std::string> esperado(size_t(c.esperas), "espera");
        esperado.push_back("presenta");
        EXPECT_EQ(v.diario, esperado) << c.blancos << " " << c.esperasPosibles;
        d.Suspende();
        v.diario.clear();
        EXPECT_EQ(d.Vuelca(c.blancos), 0);
        EXPECT_TRUE(v.diario.empty());
    }
}

TEST(DispositivoGrafico, PunteroDelSistema)
{
    VentanaPrueba v;
    v.puntero = false;
    GEDispositivoGrafico d;
    EXPECT_TRUE(d.IsPunteroSistema());
    ASSERT_EQ(d.Init(&v, k640), 0);
    EXPECT_TRUE(v.puntero) << "shown from the start";
    d.SetPunteroSistema(false);
    EXPECT_FALSE(v.puntero);
    d.Cierra();
    d.SetPunteroSistema(true);  // no window: kept for the next one
    EXPECT_FALSE(v.puntero);
    d.SetPunteroSistema(false);
    VentanaPrueba otra;
    ASSERT_EQ(d.Init(&otra, k640), 0);
    EXPECT_FALSE(otra.puntero);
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
