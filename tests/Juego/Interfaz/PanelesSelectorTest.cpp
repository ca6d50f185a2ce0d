// The console's picture rows: where a row lands on the screen, what each cell shows, the blinking
// cursor, and the panels' life in the mission's window tree.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "Juego/Interfaz/PanelesSelector.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "LayoutPrueba.h"
#include "comun/ImagenReferencia.h"

namespace {

// A 16-bit picture of one colour with its hot spot at its centre.
std::unique_ptr<GEImagenBitmap> Imagen(int32_t ancho, int32_t alto, uint16_t color)
{
    auto imagen = std::make_unique<GEImagenBitmap>();
    EXPECT_EQ(imagen->Crea(ancho, alto, 16), 0);
    auto* p = reinterpret_cast<uint16_t*>(imagen->GetDatos());
    for (int32_t i = 0; i < ancho * alto; ++i) p[i] = color;
    imagen->hotX = ancho / 2;
    imagen->hotY = alto / 2;
    return imagen;
}

struct DuenoPaneles : prueba::DuenoGrabador {
    std::vector<std::unique_ptr<GEImagenBitmap>> cursores;
    const GEImagen* GetImagenCursor(int32_t cursor) override
    {
        return cursor >= 0 && cursor < static_cast<int32_t>(cursores.size())
                   ? cursores[static_cast<size_t>(cursor)].get()
                   : nullptr;
    }
};

class PanelesSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        const GERect rect{0, 0, 1024, 768};
        raiz.Crea(1, "RAIZ", &rect);
        dueno.raiz = &raiz;
    }
    V_Ventana raiz;
    DuenoPaneles dueno;
};

TEST_F(PanelesSelector, ARowIsCentredAndKeptInsideTheScreenFromItsUnclampedCorner)
{
    struct Caso {
        int32_t celdas, anchoCelda, altoCelda, x, y, anchoPantalla, altoPantalla;
        int32_t esperadoX, esperadoY;
    };
    const Caso casos[] = {
        // Three faces around (320, 0): 234 wide from 203, raised to the top.
        {3, 78, 74, 320, 0, 640, 480, 203, 0},
        // Nine 78-pixel cells around 320: the corner would be -31, and the overflow of the far
        // edge moves it to -32, so the row is cut on both sides.
        {9, 78, 78, 320, 0, 640, 480, -32, 0},
        // The armed item far beyond the top right corner lands in it, in the mode in use.
        {1, 78, 78, 10000, -10000, 640, 480, 561, 0},
        {1, 78, 78, 10000, -10000, 1024, 768, 945, 0},
        // Below the bottom: moved up by the overflow.
        {2, 78, 78, 320, 1000, 640, 480, 242, 401},
        // No screen given: the base 640 x 480.
        {1, 78, 78, 10000, 10000, 0, 0, 561, 401},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - casos));
        V_RejillaPanel rejilla;
        rejilla.Crea(V_RejillaPanel::ID_ENTRADAS, "REJILLA", 32, nullptr, 0);
        rejilla.SetTamanoCelda(c.anchoCelda, c.altoCelda);
        std::vector<const GEImagen*> vacias(static_cast<size_t>(c.celdas), nullptr);
        int32_t centro[2] = {};
        rejilla.Muestra(c.x, c.y, 0, 0, c.celdas, 1, vacias.data(), c.anchoPantalla, c.altoPantalla, centro);
        EXPECT_EQ(rejilla.GetRect().x, c.esperadoX);
        EXPECT_EQ(rejilla.GetRect().y, c.esperadoY);
        EXPECT_EQ(rejilla.GetRect().ancho, c.celdas * c.anchoCelda);
        EXPECT_EQ(centro[0], c.esperadoX + c.anchoCelda / 2);
        EXPECT_EQ(centro[1], c.esperadoY + c.altoCelda / 2);
    }
}

TEST_F(PanelesSelector, TheCursorAlternatesItsTwoFramesEveryEightTicks)
{
    auto a = Imagen(4, 4, 0x1111), b = Imagen(4, 4, 0x2222);
    const GEImagen* marcos[2] = {a.get(), b.get()};
    V_RejillaPanel rejilla;
    rejilla.Crea(V_RejillaPanel::ID_ENTRADAS, "REJILLA", 8, marcos, 2);
    const struct {
        int32_t tick;
        const GEImagen* marco;
    } casos[] = {{0, a.get()}, {7, a.get()}, {8, b.get()}, {15, b.get()}, {16, a.get()}, {33, a.get()}};
    for (const auto& c : casos) EXPECT_EQ(rejilla.GetCursorEnTick(c.tick), c.marco) << c.tick;
    V_RejillaPanel fondo;
    fondo.Crea(V_RejillaPanel::ID_FONDO, "FONDO", 8, nullptr, 0);
    EXPECT_EQ(fondo.GetCursorEnTick(8), nullptr);
}

TEST_F(PanelesSelector, FacesAreFoundByTheirLastRegistrationAndTheTableHoldsThirtyTwo)
{
    PanelCaras caras(&dueno);
    ASSERT_EQ(caras.Inicializa(), 0);
    // Without a background picture the cells take the face size.
    EXPECT_EQ(caras.GetAnchoCelda(), PanelCaras::ANCHO_CELDA);
    EXPECT_EQ(caras.GetAltoCelda(), PanelCaras::ALTO_CELDA);
    auto primera = Imagen(4, 4, 0x1111), segunda = Imagen(4, 4, 0x2222);
    EXPECT_TRUE(caras.Anade(7, primera.get()));
    EXPECT_TRUE(caras.Anade(7, segunda.get()));
    EXPECT_EQ(caras.GetImagen(7), segunda.get());
    EXPECT_EQ(caras.GetImagen(8), nullptr);

    const int32_t claves[3] = {8, 7, 7};
    caras.Muestra(claves, 3, 1, 320, 0, 640, 480);
    const V_RejillaPanel* rejilla = caras.GetRejilla();
    ASSERT_NE(rejilla, nullptr);
    EXPECT_EQ(rejilla->GetRect().x, 203);
    EXPECT_EQ(rejilla->GetCelda(), 1);
    EXPECT_EQ(rejilla->GetImagenCelda(0), nullptr);
    EXPECT_EQ(rejilla->GetImagenCelda(1), segunda.get());

    for (int32_t i = 2; i < PanelCaras::CAPACIDAD; ++i) EXPECT_TRUE(caras.Anade(100 + i, primera.get()));
    EXPECT_FALSE(caras.Anade(999, primera.get()));
    EXPECT_EQ(caras.GetImagen(999), nullptr);
}

TEST_F(PanelesSelector, AnItemWithoutPictureShowsAnEmptyCellOnItsBackground)
{
    PanelObjetos objetos(&dueno);
    ASSERT_EQ(objetos.Inicializa(), 0);
    auto pistola = Imagen(4, 4, 0x3333);
    objetos.SetImagen(1, pistola.get());
    objetos.SetImagen(NUM_IDS_ELEMENTO_INTERFAZ, pistola.get());  // outside: ignored
    const int32_t ids[2] = {1, 40};
    objetos.Muestra(ids, 2, 0, 320, 1000, 640, 480);
    const V_RejillaPanel* rejilla = objetos.GetRejilla();
    const V_RejillaPanel* fondo = objetos.GetFondo();
    ASSERT_TRUE(rejilla && fondo);
    EXPECT_EQ(rejilla->GetImagenCelda(0), pistola.get());
    EXPECT_EQ(rejilla->GetImagenCelda(1), nullptr);
    EXPECT_EQ(fondo->GetColumnas(), 2);
    EXPECT_EQ(fondo->GetCelda(), -1);
    // Showing no entries leaves nothing.
    objetos.Muestra(nullptr, 0, -1, 0, 0, 640, 480);
    EXPECT_EQ(rejilla->GetColumnas() * rejilla->GetFilas(), 0);
}

TEST_F(PanelesSelector, ActionCellsTakeTheCursorPicturesAndTheSecondPanelHasNoCellBackground)
{
    dueno.cursores.push_back(Imagen(4, 4, 0x4444));
    dueno.cursores.push_back(Imagen(4, 4, 0x5555));
    PanelAcciones acciones(&dueno);
    ASSERT_EQ(acciones.Inicializa(false), 0);
    const int32_t numeros[3] = {1, 0, 77};
    acciones.Muestra(numeros, 3, 2, 300, 200, 640, 480);
    EXPECT_EQ(acciones.GetRejilla()->GetImagenCelda(0), dueno.cursores[1].get());
    EXPECT_EQ(acciones.GetRejilla()->GetImagenCelda(1), dueno.cursores[0].get());
    EXPECT_EQ(acciones.GetRejilla()->GetImagenCelda(2), nullptr);
    EXPECT_EQ(acciones.GetFondo()->GetImagenCelda(0), nullptr);
}

TEST_F(PanelesSelector, ThePanelsLiveInTheRootWindowAndFailWithoutOne)
{
    {
        std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA> paneles;
        ASSERT_EQ(CreaPanelesSelector(paneles, &dueno), 0);
        for (const auto& p : paneles) EXPECT_NE(p, nullptr);
        // Two windows each.
        EXPECT_EQ(raiz.GetHijos().size(), size_t(2 * NUM_PANELES_CONSOLA));
        for (const auto& p : paneles) p->Libera();
        EXPECT_TRUE(raiz.GetHijos().empty());
    }
    DuenoPaneles sinRaiz;
    std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA> paneles;
    EXPECT_EQ(CreaPanelesSelector(paneles, &sinRaiz), 1);
    PanelCaras caras(&sinRaiz);
    EXPECT_EQ(caras.Inicializa(), 1);
    EXPECT_EQ(caras.GetRejilla(), nullptr);
}

TEST_F(PanelesSelector, TheRowsAtTenTwentyFourByASevenSixtyEightScreen)
{
    dueno.cursores.resize(165);
    dueno.cursores[164] = Imagen(30, 30, 0x07E0);
    std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA> paneles;
    ASSERT_EQ(CreaPanelesSelector(paneles, &dueno), 0);
    const uint16_t colores[4] = {0xF800, 0x001F, 0xFFE0, 0xF81F};
    std::vector<std::unique_ptr<GEImagenBitmap>> imagenes;
    for (int32_t i = 0; i < 4; ++i) {
        imagenes.push_back(Imagen(60 - 10 * i, 50, colores[i]));
        paneles[PANEL_CONSOLA_CARAS]->AnadeImagen(100 + i, imagenes.back().get());
        paneles[PANEL_CONSOLA_ITEMS_1]->AnadeImagen(1 + i, imagenes.back().get());
        paneles[PANEL_CONSOLA_ITEMS_2]->AnadeImagen(1 + i, imagenes.back().get());
    }
    const int32_t caras[3] = {100, 101, 102}, items[3] = {1, 2, 40}, armado = 4, marca = 164;
    paneles[PANEL_CONSOLA_CARAS]->Muestra(caras, 3, 1, 512, 0, 1024, 768);
    paneles[PANEL_CONSOLA_ITEMS_1]->Muestra(items, 3, 0, 320, 1000, 1024, 768);
    paneles[PANEL_CONSOLA_ITEMS_2]->Muestra(&armado, 1, -1, 10000, -10000, 1024, 768);
    paneles[PANEL_CONSOLA_ACCIONES_2]->Muestra(&marca, 1, -1, 600, 720, 1024, 768);
    prueba::LienzoPrueba lienzo(1024, 768);
    raiz.Pinta(lienzo.lienzo);
    // The rows lie along the top and the bottom: the two bands of 80 rows are compared.
    std::vector<uint16_t> bandas;
    for (int32_t y : {0, 688})
        for (int32_t f = y; f < y + 80; ++f)
            for (int32_t x = 0; x < 1024; ++x) bandas.push_back(lienzo.Pixel(x, f));
    EXPECT_TRUE(referencia::Compara(bandas.data(), 1024, 160, "Juego/Interfaz", "paneles_selector_1024.bmp"));
    for (const auto& p : paneles) p->Libera();
}

}  // namespace
