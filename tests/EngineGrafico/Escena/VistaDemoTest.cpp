// The demo map's special camera view drawn as a scene would: its background picture with the
// animated water at a fixed clock, and a figure standing behind a house and the bridge, cut by
// the view's occlusion masks; compared with a stored picture.
#include "EngineGrafico/Escena/VistasEscenario.h"

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "comun/ImagenReferencia.h"
#include "data/SistemaFicheros.h"
#include "formatos/GeometriaDemo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

constexpr int32_t kAncho = 320, kAlto = 240;
constexpr int32_t kX = 610, kY = 370;  // the part of the view shown

// Draws a solid figure whose top-left corner is at picture (x, y), through the masks of the view's
// groups that meet it.
void PintaFigura(GELienzo& lienzo, const GEVistaFondo& vista, int32_t x, int32_t y, uint16_t color)
{
    GEImagenBitmap figura;
    ASSERT_EQ(figura.Crea(18, 36, 16), 0);
    for (int32_t i = 0; i < 18 * 36; ++i) std::memcpy(figura.GetDatos() + 2 * i, &color, 2);
    GEColeccion coleccion;
    ASSERT_EQ(coleccion.Crea(20, false), 0);
    const GERect rect{x, y, 18, 36};
    for (int32_t g = 0; g < vista.numGrupos; ++g)
        for (int32_t m = 0; m < vista.grupos[g].GetNumMascaras(); ++m)
            if (vista.grupos[g].IsHabilitada(m) && SeSolapanRects(vista.grupos[g].GetMascara(m)->rect, rect))
                coleccion.Anade(vista.grupos[g].GetMascara(m));
    GEMascaraOclusion* mascara = coleccion.CreaSubMascara(rect, 0);
    lienzo.PintaImagen(x - kX, y - kY, &figura, 0, nullptr, 1, 32, mascara);
    coleccion.LiberaSubMascara(mascara);
}

// The demo's camera views read from the demo folder through `sistema`, and the background picture
// of view `indice` preloaded with its water 25 ticks on; null when any of it cannot be read.
GEImagenFondo* FondoDeVista(SistemaFicheros& sistema, VistasEscenario& e, int32_t indice)
{
    sistema.Inicializa(BRDL_DIR_DEMO);
    prueba::SistemaInstalado instalado(sistema);
    if (e.camaras.Carga(&e, "DATA\\FONDOS\\DEMO0.CAM", "DATA\\FONDOS\\DEMO.H2O", "DATA\\FONDOS\\DEMO.FDE") != 0 ||
        e.camaras.PreparaVistas() != 0 || e.camaras.PrecargaVista(indice, true) != 0)
        return nullptr;
    instalado.Restaura();
    GEImagenFondo* fondo = e.GetVista(indice)->imagen.get();
    if (fondo == nullptr) return nullptr;
    e.agua.reloj += 25;
    fondo->AvanzaSuperficies();
    fondo->AvanzaAnimacion(false, 0);
    return fondo;
}

TEST(VistaDemo, PuenteYCasasConAguaYUnaFigura)
{
    SistemaFicheros sistema;
    VistasEscenario e;
    GEImagenFondo* imagen = FondoDeVista(sistema, e, 1);
    ASSERT_NE(imagen, nullptr) << "the demo's view 1 cannot be read";
    const GEVistaFondo& vista = *e.GetVista(1);
    GEImagenFondo& fondo = *imagen;
    EXPECT_TRUE(fondo.PreparaRect(float(kX), float(kY), float(kAncho), float(kAlto)));
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    lienzo.lienzo.PintaImagen(-kX, -kY, &fondo, 0, nullptr, 1, 32);
    PintaFigura(lienzo.lienzo, vista, 871, 564, 0xF800);  // half behind a house
    PintaFigura(lienzo.lienzo, vista, 646, 369, 0xFFE0);  // going under the bridge
    PintaFigura(lienzo.lienzo, vista, 711, 504, 0x07FF);  // in the open
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "EngineGrafico/Escena", "vista_demo.bmp"));
}

// The footbridge west of the quay, in the view that looks straight down on the whole map: from
// one sandy bank over the river to the other (x 850 to 1000) its wooden planks are drawn, and the
// water's animation does not run over them; beside it the river is water.
TEST(VistaDemo, LaPasarelaSeVeDeMaderaSobreElRio)
{
    SistemaFicheros sistema;
    VistasEscenario e;
    GEImagenFondo* imagen = FondoDeVista(sistema, e, 0);
    ASSERT_NE(imagen, nullptr) << "the demo's view 0 cannot be read";
    GEImagenFondo& fondo = *imagen;
    constexpr int32_t kX0 = 780, kY0 = 600, kAnchoP = 256, kAltoP = 320;
    EXPECT_TRUE(fondo.PreparaRect(float(kX0), float(kY0), float(kAnchoP), float(kAltoP)));
    prueba::LienzoPrueba lienzo(kAnchoP, kAltoP);
    lienzo.lienzo.PintaImagen(-kX0, -kY0, &fondo, 0, nullptr, 1, 32);
    // Water is bluer than it is red; the planks and the rails are not.
    const auto IsAgua = [](uint16_t c) { return (c & 31) > (c >> 11); };
    // The view's rows run up the map: map row y is view row 2047 - y.
    const auto Fila = [](int32_t x, float dy) { return 2047 - int32_t(demo::CentroRioDemo(float(x)) + dy); };
    int32_t agua = 0, madera = 0;
    for (int32_t x = 853; x < 997; ++x)
        for (int32_t dy = -65; dy <= 65; ++dy)
            (IsAgua(lienzo.Pixel(x - kX0, Fila(x, float(dy)) - kY0)) ? agua : madera) += 1;
    EXPECT_EQ(agua, 0) << madera << " pixels of wood";
    for (int32_t x : {800, 830, 1020}) {
        const uint16_t rio = lienzo.Pixel(x - kX0, Fila(x, 0.0f) - kY0);
        EXPECT_TRUE(IsAgua(rio)) << "the river at x " << x << " beside the footbridge";
    }
}

}  // namespace
