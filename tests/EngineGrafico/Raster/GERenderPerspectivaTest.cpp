// The block cache: sizes, level choice, the cache window, request lists and their priorities,
// recovery of stale slots, completeness, in both modes. The loader is the test's own, which
// serves the request lists at once on this thread.
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

namespace {

// A big picture whose every grid cell names the same block: a large grid for nothing.
std::vector<uint8_t> FondoRepetido(uint32_t ancho, uint32_t alto, std::vector<uint32_t> niveles = {0})
{
    demo::FicheroFCDE f;
    f.yuv = demo::TablaYUVDemo();
    f.vistas.resize(1);
    const demo::CodificadorCeldas cod(f.yuv);
    const demo::ImagenRGB im = prueba::ImagenFondo(64, 64);
    for (uint32_t n : niveles) {
        demo::EntradaFCDE e;
        e.nivel = n;
        e.ancho = uint32_t(float(ancho) * demo::EscalaNivelFCDE(n));
        e.alto = uint32_t(float(alto) * demo::EscalaNivelFCDE(n));
        e.rejilla.assign(size_t((e.ancho + 63) / 64) * ((e.alto + 63) / 64), 0);
        e.bloques.push_back(demo::CodificaBloque(im, 0, 0, cod));
        f.vistas[0].push_back(e);
    }
    return demo::EscribeFCDE(f);
}

class CacheFondo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gestor.Registra(0, FondoRepetido(64 * 40, 64 * 30))); }
    // Slots of the current state, by state.
    int32_t Cuenta(uint8_t estado)
    {
        int32_t n = 0;
        for (uint32_t i = 0; i < cache.GetNumHuecos(); ++i) n += cache.GetEstadoHueco(i).GetEstado() == estado;
        return n;
    }
    prueba::ProveedorPrueba gestor;
    GERenderPerspectiva cache;
};

TEST_F(CacheFondo, CreaFallaSinGestorSinTamanoOSinVista)
{
    EXPECT_FALSE(cache.Crea(nullptr, 640, 480, 1));
    EXPECT_FALSE(cache.Crea(&gestor, 0, 480, 1));
    EXPECT_FALSE(cache.Crea(&gestor, 640, 0, 1));
    gestor.iniciado = false;
    EXPECT_FALSE(cache.Crea(&gestor, 640, 480, 1));
    gestor.iniciado = true;
    // A loader with no file under key 0: the selection made by creation fails, and so does Crea.
    prueba::ProveedorPrueba otro;
    ASSERT_TRUE(otro.Registra(3, FondoRepetido(256, 256)));
    EXPECT_FALSE(cache.Crea(&otro, 640, 480, 1));
    EXPECT_FALSE(cache.IsCreada());
    // The same in resident mode, where an image without resident blocks fails the selection.
    otro.dinamico = false;
    EXPECT_FALSE(cache.Crea(&otro, 640, 480, 1));
    EXPECT_FALSE(cache.IsCreada());
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    EXPECT_EQ(cache.GetVista(), -1);
}

TEST_F(CacheFondo, TamanosDeLaCache)
{
    struct Caso {
        uint32_t ancho, alto;
        int32_t factor;
        int32_t vistaX, vistaY;
        uint32_t huecosX, huecosY;
    } const kCasos[] = {
        {640, 480, 1, 11, 9, 13, 11},        {1280, 480, 1, 21, 9, 23, 11}, {1280, 480, 3, 21, 9, 24, 27},
        {640, 480, 2, 11, 9, 22, 18},        {1, 1, 1, 2, 2, 4, 4},         {640, 480, 0, 11, 9, 0, 0},
        {64, 64 * 20000, 1, 2, 20001, 0, 0},  // more slots than a 16-bit map holds: none
    };
    for (const Caso& c : kCasos) {
        ASSERT_TRUE(cache.Crea(&gestor, c.ancho, c.alto, c.factor)) << c.ancho;
        EXPECT_EQ(cache.GetBloquesVistaX(), c.vistaX);
        EXPECT_EQ(cache.GetBloquesVistaY(), c.vistaY);
        EXPECT_EQ(cache.GetHuecosX(), c.huecosX) << c.ancho << "x" << c.alto << " factor " << c.factor;
        EXPECT_EQ(cache.GetHuecosY(), c.huecosY);
        EXPECT_EQ(cache.GetNumHuecos(), c.huecosX * c.huecosY);
    }
    EXPECT_TRUE(cache.Ajusta(640, 480, 0));  // factor 0: the current one
    EXPECT_EQ(cache.GetHuecosX(), 13u);
    EXPECT_TRUE(cache.Ajusta(640, 480, 0));  // nothing changes
    EXPECT_EQ(cache.GetHuecosX(), 13u);
    EXPECT_TRUE(cache.Ajusta(640, 480, 2));
    EXPECT_EQ(cache.GetHuecosX(), 22u);
    EXPECT_FALSE(cache.Ajusta(0, 480, 1));
}

TEST(CacheFondoNiveles, EligeElMayorNivelQueNoPasaDeLaEscala)
{
    struct Caso {
        std::vector<uint32_t> codigos;
        float escala;
        int32_t entrada;
    } const kCasos[] = {
        {{0, 1, 2}, 0.6f, 2}, {{0, 1, 2}, 0.1f, 0}, {{0, 1, 2}, 1.0f, 0},
        {{0, 2, 4}, 0.6f, 1}, {{2, 2, 0}, 0.5f, 0}, {{0, 1, 2}, 0.7f, 1},
    };
    for (const Caso& c : kCasos) {
        prueba::ProveedorPrueba gestor;
        ASSERT_TRUE(gestor.Registra(0, FondoRepetido(512, 512, c.codigos)));
        EXPECT_EQ(gestor.GetMejorNivel(0, 0, c.escala), c.entrada) << c.escala;
        GERenderPerspectiva cache;
        ASSERT_TRUE(cache.Crea(&gestor, 320, 200, 1));
        ASSERT_TRUE(cache.SetVista(0, 0, c.escala, false));
        EXPECT_EQ(cache.GetNivel(), c.entrada);
        ASSERT_TRUE(cache.Actualiza(0, 0, false));
        EXPECT_FLOAT_EQ(cache.GetEscalaNivel(), GEProveedorBloques::EscalaDeCodigo(c.codigos[size_t(c.entrada)]));
        EXPECT_FLOAT_EQ(cache.GetAumento(), c.escala / cache.GetEscalaNivel());
    }
    prueba::ProveedorPrueba gestor;
    ASSERT_TRUE(gestor.Registra(0, FondoRepetido(512, 512, {0, 4})));
    EXPECT_TRUE(gestor.TieneNivel(0, 0, 4));
    EXPECT_FALSE(gestor.TieneNivel(0, 0, 2));
    EXPECT_FLOAT_EQ(gestor.GetEscalaNivel(0, 0, 1), 0.25f);
    EXPECT_FLOAT_EQ(gestor.GetEscalaNivel(0, 0, 2), -1.0f);
    EXPECT_FLOAT_EQ(gestor.GetEscalaNivel(5, 0, 0), -1.0f);
    EXPECT_EQ(gestor.GetMejorNivel(5, 0, 1.0f), 0);
}

TEST_F(CacheFondo, AntesDelPrimerPintadoTodoVaAlRestoDespuesPorPrioridad)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, true));
    EXPECT_TRUE(cache.GetLista(GERenderPerspectiva::LISTA_VISIBLES).empty());
    EXPECT_TRUE(cache.GetLista(GERenderPerspectiva::LISTA_MARGEN).empty());
    // Standing still at the corner: the window is the visible range, 11 x 9 blocks.
    EXPECT_EQ(cache.GetLista(GERenderPerspectiva::LISTA_RESTO).size(), 11u * 9u);
    EXPECT_EQ(Cuenta(EstadoHueco::PEDIDO_RESTO), 11 * 9);
    EXPECT_EQ(gestor.Sirve(cache), 11 * 9);
    EXPECT_TRUE(cache.IsCompleta());

    prueba::LienzoPrueba lienzo(640, 480);
    ASSERT_TRUE(cache.Pinta(lienzo.lienzo, 0, 0, false));
    EXPECT_TRUE(cache.IsPintada());
    // Moving right: the new column of the visible range is urgent, the one beyond it is margin.
    ASSERT_TRUE(cache.Actualiza(64, 0, true));
    const auto& visibles = cache.GetLista(GERenderPerspectiva::LISTA_VISIBLES);
    const auto& margen = cache.GetLista(GERenderPerspectiva::LISTA_MARGEN);
    // Visible rows 0 to 7; row 8 of the window is neither visible nor needed.
    ASSERT_EQ(visibles.size(), 8u);
    ASSERT_EQ(margen.size(), 8u);
    EXPECT_EQ(cache.GetLista(GERenderPerspectiva::LISTA_RESTO).size(), 2u);
    for (uint32_t h : visibles) {
        EXPECT_EQ(cache.GetEstadoHueco(h).Get().columna, 11);
        EXPECT_EQ(cache.GetEstadoHueco(h).GetEstado(), EstadoHueco::PEDIDO_VISIBLE);
    }
    for (uint32_t h : margen) {
        EXPECT_EQ(cache.GetEstadoHueco(h).Get().columna, 12);
        EXPECT_EQ(cache.GetEstadoHueco(h).GetEstado(), EstadoHueco::PEDIDO_MARGEN);
    }
}

TEST_F(CacheFondo, LaVentanaCreceConElMovimiento)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 2));  // 22 x 18 slots
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(640, 640, true));
    ASSERT_TRUE(cache.Actualiza(640, 640, true));  // standing still
    EXPECT_EQ(cache.GetVentanaX(), 11u);
    EXPECT_EQ(cache.GetVentanaY(), 9u);
    // 32 level pixels a frame adds half the spare columns: 12 + (32 x (22 - 12)) / 64.
    ASSERT_TRUE(cache.Actualiza(672, 640, true));
    EXPECT_EQ(cache.GetVentanaX(), 17u);
    EXPECT_EQ(cache.GetVentanaY(), 9u);
    // Without following the motion only the one column ahead is added.
    ASSERT_TRUE(cache.Actualiza(704, 640, false));
    EXPECT_EQ(cache.GetVentanaX(), 12u);
    // 64 pixels or more a frame: the whole cache.
    ASSERT_TRUE(cache.Actualiza(704, 540, true));
    EXPECT_EQ(cache.GetVentanaY(), 18u);
}

TEST_F(CacheFondo, SubiendoSeAsignaPrimeroLaFilaDeAbajo)
{
    for (const float y : {640.0f, 600.0f}) {
        ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
        ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
        ASSERT_TRUE(cache.Actualiza(0, 620, false));
        ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, true));  // every slot free, the position kept
        ASSERT_TRUE(cache.Actualiza(0, y, false));
        const auto& resto = cache.GetLista(GERenderPerspectiva::LISTA_RESTO);
        ASSERT_FALSE(resto.empty());
        const int32_t primera = cache.GetEstadoHueco(resto.front()).Get().fila;
        const int32_t ultima = cache.GetEstadoHueco(resto.back()).Get().fila;
        if (y < 620)
            EXPECT_GT(primera, ultima) << "moving up starts at the bottom row";
        else
            EXPECT_LT(primera, ultima);
    }
}

TEST_F(CacheFondo, MismaSeleccionConservaLaCacheYForzarLaVacia)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    gestor.Sirve(cache);
    const int32_t cargados = Cuenta(EstadoHueco::CARGADO);
    EXPECT_GT(cargados, 0);
    const int32_t cancelaciones = gestor.cancelaciones;
    EXPECT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    EXPECT_EQ(Cuenta(EstadoHueco::CARGADO), cargados);
    EXPECT_EQ(gestor.cancelaciones, cancelaciones);
    EXPECT_TRUE(cache.SetVista(0, 0, 1.0f, true));
    EXPECT_EQ(gestor.cancelaciones, cancelaciones + 1);
    EXPECT_EQ(Cuenta(EstadoHueco::LIBRE), int32_t(cache.GetNumHuecos()));
    EXPECT_EQ(cache.GetHuecoEn(0, 0), GERenderPerspectiva::SIN_HUECO);
    // A view key with no file fails and leaves no image: nothing is visible, so nothing is missing,
    // in either mode.
    EXPECT_FALSE(cache.SetVista(6, 0, 1.0f, false));
    EXPECT_EQ(cache.GetImagen(), nullptr);
    EXPECT_TRUE(cache.IsCompleta());
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    EXPECT_TRUE(cache.IsCompleta());
    gestor.HazResidente();
    GERenderPerspectiva residente;
    ASSERT_TRUE(residente.Crea(&gestor, 640, 480, 1));
    EXPECT_FALSE(residente.SetVista(6, 0, 1.0f, false));
    ASSERT_TRUE(residente.Actualiza(0, 0, false));
    EXPECT_TRUE(residente.IsCompleta());
}

TEST_F(CacheFondo, UnHuecoObsoletoSeLiberaYSePideOtraVez)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    gestor.fallos = {{1, 1}};
    gestor.Sirve(cache);
    EXPECT_EQ(Cuenta(EstadoHueco::OBSOLETO), 1);
    EXPECT_FALSE(cache.IsCompleta());
    EXPECT_EQ(cache.GetBloque(1, 1), nullptr);  // not loaded: the drawing shows black
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    const auto& resto = cache.GetLista(GERenderPerspectiva::LISTA_RESTO);
    ASSERT_EQ(resto.size(), 1u);
    EXPECT_EQ(cache.GetEstadoHueco(resto[0]).Get().columna, 1);
    EXPECT_EQ(cache.GetEstadoHueco(resto[0]).Get().fila, 1);
    gestor.fallos.clear();
    gestor.Sirve(cache);
    EXPECT_TRUE(cache.IsCompleta());
}

TEST_F(CacheFondo, PeticionesNoAtendidasVuelvenALibres)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    // A second frame with no serving pass between: the first frame's wishes are not lost.
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    EXPECT_EQ(cache.GetLista(GERenderPerspectiva::LISTA_RESTO).size(), 11u * 9u);
    gestor.Sirve(cache);
    EXPECT_TRUE(cache.IsCompleta());
}

TEST(CacheFondoHuecos, HuecosSinMapaOFueraDeLaVentanaSeRecuperan)
{
    prueba::ProveedorPrueba gestor;
    // Positions without a block get no slot and do not keep the view from being complete.
    demo::FicheroFCDE d = prueba::DescripcionFondo(64 * 4, 64 * 3, {0});
    d.vistas[0][0].rejilla[5] = 0xFFFF;
    ASSERT_TRUE(gestor.Registra(0, demo::EscribeFCDE(d)));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&gestor, 256, 192, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    EXPECT_EQ(cache.GetHuecoEn(1, 1), GERenderPerspectiva::SIN_HUECO);
    gestor.Sirve(cache);
    EXPECT_TRUE(cache.IsCompleta());
    BloqueFondo* vacio = cache.GetBloque(1, 1);
    ASSERT_NE(vacio, nullptr);
    EXPECT_EQ(vacio->datos, nullptr);
    EXPECT_EQ(vacio->tieneCeldas, 0);

    // Resident mode: the image's blocks, and a hole makes the view incomplete.
    gestor.HazResidente();
    GERenderPerspectiva residente;
    ASSERT_TRUE(residente.Crea(&gestor, 256, 192, 1));
    EXPECT_FALSE(residente.IsEnStreaming());
    EXPECT_EQ(residente.GetNumHuecos(), 0u);
    ASSERT_TRUE(residente.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(residente.Actualiza(0, 0, false));
    EXPECT_EQ(residente.GetBloque(1, 1), nullptr);
    EXPECT_NE(residente.GetBloque(2, 1), nullptr);
    EXPECT_FALSE(residente.IsCompleta());
    ASSERT_TRUE(residente.Actualiza(128, 0, false));  // columns 2 and 3 of rows 0 to 2
    EXPECT_TRUE(residente.IsCompleta());
}

// Column 259 of a 300-block-wide grid and a view key above 7 are held apart from column 3 and
// key 1: a slot's identity keeps 16-bit columns and rows and an 8-bit key.
TEST(CacheFondoHuecos, GrandesRejillasYClavesNoSeConfunden)
{
    prueba::ProveedorPrueba gestor;
    ASSERT_TRUE(gestor.Registra(0, FondoRepetido(64 * 300, 64 * 2)));
    ASSERT_TRUE(gestor.Registra(9, FondoRepetido(64 * 300, 64 * 2)));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&gestor, 128, 64, 1));
    ASSERT_TRUE(cache.SetVista(9, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(64 * 259, 0, false));
    gestor.Sirve(cache);
    ASSERT_TRUE(cache.IsCompleta());
    const uint16_t hueco = cache.GetHuecoEn(259, 0);
    ASSERT_NE(hueco, GERenderPerspectiva::SIN_HUECO);
    const ValorHueco v = cache.GetEstadoHueco(hueco).Get();
    EXPECT_EQ(v.columna, 259);
    EXPECT_EQ(v.clave, 9);
    EXPECT_EQ(cache.GetHuecoEn(3, 0), GERenderPerspectiva::SIN_HUECO);
    EXPECT_NE(cache.GetBloque(259, 0), nullptr);
    // Going back to column 3 frees the far slots: none is taken for column 3's block.
    ASSERT_TRUE(cache.Actualiza(64 * 3, 0, false));
    EXPECT_EQ(cache.GetBloque(3, 0), nullptr);
    EXPECT_EQ(cache.GetHuecoEn(259, 0), GERenderPerspectiva::SIN_HUECO);
}

TEST_F(CacheFondo, PintaEstadoBloquesColoreaPorEstado)
{
    ASSERT_TRUE(cache.Crea(&gestor, 128, 128, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    gestor.Sirve(cache);
    prueba::LienzoPrueba lienzo(200, 200);
    ASSERT_TRUE(cache.PintaEstadoBloques(lienzo.lienzo, 0, 0));
    EXPECT_EQ(lienzo.Pixel(1, 1), 0x07E0);  // block (0, 0): loaded
    EXPECT_EQ(lienzo.Pixel(4 * 39 + 1, 1), 0xFA1F);  // block (39, 0): no slot
    float punto[2] = {10.3f, 7.9f}, ajustado[2];
    ASSERT_TRUE(cache.AjustaAPixel(punto, ajustado));
    EXPECT_FLOAT_EQ(ajustado[0], 10.0f);
    EXPECT_FLOAT_EQ(ajustado[1], 7.0f);
    uint32_t ancho = 0, alto = 0;
    EXPECT_TRUE(cache.GetTamanoImagen(ancho, alto, 0, 0, 1.0f));
    EXPECT_EQ(ancho, 64u * 40u);
    EXPECT_EQ(alto, 64u * 30u);
    EXPECT_FALSE(cache.GetTamanoImagen(ancho, alto, 2, 0, 1.0f));
}

}  // namespace

namespace {

TEST_F(CacheFondo, LiberaBloqueSoloEnSuVistaYFila)
{
    ASSERT_TRUE(cache.Crea(&gestor, 640, 480, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    gestor.Sirve(cache);
    ASSERT_TRUE(cache.IsCompleta());
    const uint16_t hueco = cache.GetHuecoEn(2, 1);
    ASSERT_NE(hueco, GERenderPerspectiva::SIN_HUECO);
    // Another view key or camera view: nothing changes.
    cache.LiberaBloque(1, 0, 2, 1);
    cache.LiberaBloque(0, 1, 2, 1);
    EXPECT_EQ(cache.GetHuecoEn(2, 1), hueco);
    EXPECT_TRUE(cache.IsCompleta());
    // Its own: the slot is free, the position unmapped, and the block asked for again.
    cache.LiberaBloque(0, 0, 2, 1);
    EXPECT_EQ(cache.GetHuecoEn(2, 1), GERenderPerspectiva::SIN_HUECO);
    EXPECT_EQ(cache.GetEstadoHueco(hueco).GetEstado(), EstadoHueco::LIBRE);
    EXPECT_EQ(Cuenta(EstadoHueco::LIBRE), int32_t(cache.GetNumHuecos()) - 11 * 9 + 1);
    EXPECT_EQ(cache.GetBloque(2, 1)->datos, nullptr);  // the empty block: nothing drawn there
    ASSERT_TRUE(cache.Actualiza(0, 0, false));
    gestor.Sirve(cache);
    EXPECT_TRUE(cache.IsCompleta());
    ASSERT_NE(cache.GetBloque(2, 1), nullptr);
    EXPECT_NE(cache.GetBloque(2, 1)->datos, nullptr);
}

}  // namespace
