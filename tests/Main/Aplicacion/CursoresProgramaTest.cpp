// The program's cursors over the demo's cursor library, drawn by the application's cursor: the
// lens cursor shows no pointer image, and its lens and the outline "CONTORNOLUPA" are drawn where
// the left button went down, whatever the mouse does after; compared with a reference picture.
#include "Main/Aplicacion/CursoresPrograma.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Main/Aplicacion/CursorAplicacion.h"
#include "comun/ImagenReferencia.h"
#include "data/SistemaFicheros.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

// A 16-bit surface in memory with a canvas over it, locked for as long as it lives.
struct Lienzo16 {
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEVistaSuperficie* vista = nullptr;
    Lienzo16(int32_t ancho, int32_t alto)
    {
        superficie.CreaOffscreen(ancho, alto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    ~Lienzo16() { superficie.Desbloquea(vista); }
    uint16_t& Pixel(int32_t x, int32_t y)
    {
        return *reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
    }
};

TEST(CursoresPrograma, LaLupaSePintaEnElPuntoPulsado)
{
    SistemaFicheros sistema;
    const std::string base = BRDL_DIR_DEMO;
    ASSERT_EQ(sistema.Inicializa(base.c_str()), 0);
    ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);
    SistemaFicheros* anterior = g_SistemaFicheros;
    ServiciosGlobales::Publica<SistemaFicheros>(&sistema);

    CursoresPrograma cursores;
    CursorAplicacion cursor;
    cursor.Crea(&cursores, nullptr);  // no display: no overlay, the lenses all the same
    ASSERT_TRUE(cursores.GetGestor().IsCargado());
    EXPECT_EQ(cursores.GetImagen(28), nullptr);
    cursor.Cambia(28);
    cursor.EntraRaton(80, 60);
    cursor.Pulsa(80, 60);
    cursor.EntraRaton(150, 30);  // the mouse moves on: the lens stays

    constexpr int32_t kAncho = 200, kAlto = 120;
    Lienzo16 p(kAncho, kAlto);
    p.lienzo.RellenaRect(GERect{0, 0, kAncho, kAlto}, 0x4208, 1);
    for (int32_t x = 0; x < kAncho; x += 6) p.lienzo.RellenaRect(GERect{x, 0, 3, kAlto}, 0xFFE0, 1);
    for (int32_t y = 0; y < kAlto; y += 10) p.lienzo.RellenaRect(GERect{0, y, kAncho, 2}, 0x001F, 1);
    cursor.Pinta(p.lienzo);
    EXPECT_TRUE(referencia::Compara(&p.Pixel(0, 0), kAncho, kAlto, "Main/Aplicacion", "lupa_punto_pulsado.bmp"));

    cursor.Libera();
    EXPECT_FALSE(cursores.GetGestor().IsCargado());
    ServiciosGlobales::Publica<SistemaFicheros>(anterior);
}

}  // namespace
