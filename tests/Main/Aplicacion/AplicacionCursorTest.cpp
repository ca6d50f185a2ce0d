// The application's cursor through the program's loop, headless: the cursor overlay puts the
// cursor on top of each finished frame, moves it between frames with the background put back,
// forgets the saved background on a display change, and shows the image of the current screen's
// cursor. The lens and outline of a lens cursor are drawn at the point where the left button went
// down last, under the cursor's image at the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Vistas/CursorMundo.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/LentesCursor.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "platform/Plataforma.h"
#include "utils/GEDestinoVentana.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

constexpr uint16_t kFondo = 0x0410;  // the screen's colour
constexpr uint16_t kRojo = 0xF800, kAzul = 0x001F;

// A screen of one colour that asks for a given cursor.
class PantallaLisa : public Pantalla {
public:
    void Actualiza() override {}
    uint8_t ProcesaEvento(const EventoInput&) override { return 0; }
    void Pinta(GELienzo& lienzo) override { lienzo.RellenaRect(GERect{0, 0, 640, 480}, kFondo, 1); }
    int32_t GetCursor() override { return cursor; }
    int32_t cursor = 0;
};

// Two cursors of 4 x 4 pixels, red (0) and blue (1), hot spot at their top left.
class CursoresFalsos : public CursoresAplicacion {
public:
    CursoresFalsos()
    {
        Rellena(imagenes[0], kRojo);
        Rellena(imagenes[1], kAzul);
    }
    int32_t Carga() override { return carga; }
    void Libera() override { ++liberados; }
    void ReiniciaAnimacion(int32_t cursor) override { reinicios.push_back(cursor); }
    const GEImagen* GetImagen(int32_t cursor) override
    {
        return cursor == 0 || cursor == 1 ? &imagenes[cursor] : nullptr;
    }
    bool IsAnimacionCambiada(int32_t) override { return false; }
    int32_t GetModoLente(int32_t cursor) override { return cursor == 1 ? modoLente : 0; }
    const GEImagen* GetContorno(int32_t cursor) override { return cursor == 1 && contorno ? &imagenes[0] : nullptr; }
    bool IsSinMarcaSuelo(int32_t cursor) override { return cursor == 1 && modoLente != 0; }

    int32_t carga = 0, liberados = 0, modoLente = 0;
    bool contorno = false;
    std::vector<int32_t> reinicios;
    GEImagenBitmap imagenes[2];

private:
    static void Rellena(GEImagenBitmap& imagen, uint16_t color)
    {
        imagen.Crea(4, 4, 16);
        for (int32_t f = 0; f < 4; ++f)
            for (int32_t c = 0; c < 4; ++c)
                reinterpret_cast<uint16_t*>(imagen.GetDatos() + imagen.GetTablaFilas()[f])[c] = color;
    }
};

class AplicacionCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        ASSERT_EQ(ventana.Crea("", 1, ModoVideo{640, 480, 16, false}, nullptr), 0);
        servicios.ventana = &ventanaAplicacion;
        servicios.cursores = &cursores;
    }
    void Inicia()
    {
        app.SetServicios(servicios);
        app.SetFabricaPantallas([this](int32_t, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            auto pantalla = std::make_unique<PantallaLisa>();
            pantallas.push_back(pantalla.get());
            return pantalla;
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
        ReiniciaEstadoBucle();
    }
    void Turno() { ASSERT_TRUE(EjecutaTurno(opciones)); }
    // The mouse moved inside the window: the event, then the overlay's move, as the mouse
    // manager does.
    void MueveRaton(int32_t x, int32_t y)
    {
        app.ProcesaEvento(EventoInput{EVT_RATON_MOVIDO, x, y, 0, 0, 0});
        app.MueveCursor(x, y);
    }
    uint16_t Presentado(int32_t x, int32_t y)
    {
        int ancho = 0, alto = 0;
        const std::vector<uint16_t>& fotograma = plataforma::headless::UltimoFotograma(ancho, alto);
        if (x < 0 || y < 0 || x >= ancho || y >= alto) return 0;
        return fotograma[size_t(y) * size_t(ancho) + size_t(x)];
    }

    VentanaPrincipal ventana;
    VentanaAplicacionPrincipal ventanaAplicacion;
    CursoresFalsos cursores;
    ServiciosAplicacion servicios;
    GestorAplicacion app;
    std::vector<PantallaLisa*> pantallas;
    OpcionesBucle opciones;
};

TEST_F(AplicacionCursorTest, TheCursorGoesOnTopOfEachFinishedFrameAtTheMouse)
{
    Inicia();
    ASSERT_NE(app.GetCursor().GetDestino(), nullptr);
    EXPECT_EQ(cursores.reinicios, std::vector<int32_t>{0});  // cursor 0 starts at its first image
    MueveRaton(100, 50);
    Turno();
    EXPECT_EQ(Presentado(100, 50), kRojo);
    EXPECT_EQ(Presentado(103, 53), kRojo);
    EXPECT_EQ(Presentado(104, 50), kFondo);
    EXPECT_EQ(Presentado(99, 50), kFondo);
    // The background under it is kept, for the next move between frames.
    EXPECT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::FONDO_GUARDADO);
}

TEST_F(AplicacionCursorTest, AMoveBetweenFramesPutsTheBackgroundBackAndShowsTheCursorAtOnce)
{
    Inicia();
    MueveRaton(100, 50);
    Turno();
    MueveRaton(300, 200);  // no turn: shown straight away
    EXPECT_EQ(Presentado(100, 50), kFondo);
    EXPECT_EQ(Presentado(300, 200), kRojo);
}

TEST_F(AplicacionCursorTest, HiddenOrOutsideTheWindowNoCursorIsDrawn)
{
    Inicia();
    MueveRaton(100, 50);
    app.SetCursorVisible(false);
    Turno();
    EXPECT_EQ(Presentado(100, 50), kFondo);

    app.SetCursorVisible(true);
    app.SaleRaton();  // the mouse left: nothing until it moves in again
    Turno();
    EXPECT_EQ(Presentado(100, 50), kFondo);
    EXPECT_FALSE(app.GetCursor().GetEstado() & CursorAplicacion::MOSTRADO);
    MueveRaton(120, 60);
    Turno();
    EXPECT_EQ(Presentado(120, 60), kRojo);
}

// A display change must never put back a background saved in the old mode.
TEST_F(AplicacionCursorTest, DisplayChangesForgetTheSavedBackground)
{
    Inicia();
    MueveRaton(100, 50);
    Turno();
    ASSERT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::FONDO_GUARDADO);
    app.SetPantallaCompleta(true);
    EXPECT_FALSE(app.GetCursor().GetEstado() & CursorAplicacion::FONDO_GUARDADO);
    EXPECT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::MOSTRADO);

    Turno();
    ASSERT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::FONDO_GUARDADO);
    app.CambiaModoVideo(800, 600);
    EXPECT_FALSE(app.GetCursor().GetEstado() & CursorAplicacion::FONDO_GUARDADO);
}

TEST_F(AplicacionCursorTest, TheCurrentScreensCursorIsShownAndRestartedOnlyWhenItChanges)
{
    Inicia();
    MueveRaton(100, 50);
    for (PantallaLisa* pantalla : pantallas) pantalla->cursor = 1;
    Turno();
    Turno();
    EXPECT_EQ(cursores.reinicios, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(app.GetCursor().GetActual(), 1);
    EXPECT_EQ(Presentado(100, 50), kAzul);
}

TEST_F(AplicacionCursorTest, WithoutCursorsThereIsNoOverlayAndTheFrameIsLeftAlone)
{
    cursores.carga = 1;  // the cursors did not load
    Inicia();
    EXPECT_EQ(app.GetCursor().GetDestino(), nullptr);
    MueveRaton(100, 50);
    Turno();
    EXPECT_EQ(Presentado(100, 50), kFondo);
    EXPECT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::MOSTRADO);
    app.Libera();
    EXPECT_EQ(cursores.liberados, 1);  // released even so
}

// A lens cursor draws the lens and its outline at the press point, then its image at the mouse:
// the picture under the lens changes (magnified), the outline (red) lies on it, the image (blue)
// lies at the mouse, relative to the canvas drawn on.
TEST_F(AplicacionCursorTest, ALensCursorDrawsTheLensAndOutlineAtThePressPointThenItsImage)
{
    cursores.modoLente = 1;
    cursores.contorno = true;
    Inicia();
    ASSERT_NE(app.GetCursor().GetLentes(), nullptr);
    for (PantallaLisa* pantalla : pantallas) pantalla->cursor = 1;
    app.Actualiza();
    MueveRaton(110, 70);
    app.ProcesaEvento(EventoInput{EVT_IZQUIERDO_PULSADO, 110, 70, 0, 0, 0});
    MueveRaton(210, 150);
    EXPECT_TRUE(app.GetCursor().IsSinMarcaSuelo());
    ASSERT_NE(CursorMundo::CursorOculta, nullptr) << "the world cursor marker asks the current cursor";
    EXPECT_TRUE(CursorMundo::CursorOculta());

    // Stripes three pixels wide on the back buffer, so that a magnified picture differs.
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&ventana.GetDispositivo().GetBackBuffer());
    for (int32_t x = 0; x < 640; x += 6) lienzo.RellenaRect(GERect{x, 0, 3, 480}, 0xFFFF, 1);
    GEImagenBitmap captura;
    lienzo.CapturaEnImagen(captura);
    // A canvas that starts at (10, 20) of the screen: the press is at (100, 50) on it.
    GELienzo sub;
    sub.SetSubLienzo(lienzo, GERect{10, 20, 300, 200});
    app.PintaCursor(sub);
    GEImagenBitmap despues;
    lienzo.CapturaEnImagen(despues);
    auto lee = [](const GEImagenBitmap& imagen, int32_t x, int32_t y) {
        return reinterpret_cast<const uint16_t*>(imagen.GetDatos() + imagen.GetTablaFilas()[y])[x];
    };
    EXPECT_EQ(lee(despues, 110, 70), kRojo) << "the outline at the press point";
    EXPECT_EQ(lee(despues, 210, 150), kAzul) << "the image at the mouse";
    int32_t cambiados = 0;
    for (int32_t y = 50; y < 90; ++y)
        for (int32_t x = 90; x < 130; ++x)
            if ((x < 110 || x >= 114 || y < 70 || y >= 74) && lee(despues, x, y) != lee(captura, x, y)) ++cambiados;
    EXPECT_GT(cambiados, 0);
    EXPECT_EQ(lee(despues, 5, 5), lee(captura, 5, 5));  // outside the lens

    // An ordinary cursor keeps the world cursor marker.
    for (PantallaLisa* pantalla : pantallas) pantalla->cursor = 0;
    app.Actualiza();
    EXPECT_FALSE(app.GetCursor().IsSinMarcaSuelo());
    EXPECT_FALSE(CursorMundo::CursorOculta());
    app.Libera();
    EXPECT_EQ(CursorMundo::CursorOculta, nullptr);
}

}  // namespace
