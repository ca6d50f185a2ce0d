// The demo map's special camera view drawn as a scene would: its background picture with the
// animated water at a fixed clock, and a figure standing behind a house and the bridge, cut by
// the view's occlusion masks; compared with a stored picture.
#include "EngineGrafico/Escena/VistasEscenario.h"

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "comun/ImagenReferencia.h"
#include "data/SistemaFicheros.h"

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

TEST(VistaDemo, PuenteYCasasConAguaYUnaFigura)
{
    SistemaFicheros sistema;
    sistema.Inicializa(BRDL_DIR_DEMO);
    prueba::SistemaInstalado instalado(sistema);
    VistasEscenario e;
    ASSERT_EQ(e.camaras.Carga(&e, "DATA\\FONDOS\\DEMO0.CAM", "DATA\\FONDOS\\DEMO.H2O", "DATA\\FONDOS\\DEMO.FDE"), 0);
    ASSERT_EQ(e.camaras.PreparaVistas(), 0);
    ASSERT_EQ(e.camaras.PrecargaVista(1, true), 0);
    instalado.Restaura();
    const GEVistaFondo& vista = *e.GetVista(1);
    ASSERT_NE(vista.imagen, nullptr);
    GEImagenFondo& fondo = *vista.imagen;
    e.agua.reloj += 25;
    fondo.AvanzaSuperficies();
    fondo.AvanzaAnimacion(false, 0);
    EXPECT_TRUE(fondo.PreparaRect(float(kX), float(kY), float(kAncho), float(kAlto)));
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    lienzo.lienzo.PintaImagen(-kX, -kY, &fondo, 0, nullptr, 1, 32);
    PintaFigura(lienzo.lienzo, vista, 871, 564, 0xF800);  // half behind a house
    PintaFigura(lienzo.lienzo, vista, 646, 369, 0xFFE0);  // going under the bridge
    PintaFigura(lienzo.lienzo, vista, 711, 504, 0x07FF);  // in the open
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "EngineGrafico/Escena", "vista_demo.bmp"));
}

}  // namespace
