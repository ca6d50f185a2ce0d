// The mouse cursors over the demo's cursor library: every image the definitions name is found,
// unknown numbers and missing images show cursor 75, the animations step by their frame lengths,
// the violet cursors give way to cursor 75 while "NOVIOLETAS" is on, and the lens cursors have
// no image but an outline. A strip of the cursors drawn is compared with a reference picture.
#include "Juego/Ordenes/GestorCursores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorGRL.h"

namespace {

class Cursores : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string base = BRDL_DIR_DEMO;
        ASSERT_EQ(sistema.Inicializa(base.c_str()), 0);
        ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        configuracionAnterior = g_Configuracion;
        g_Configuracion = &configuracion;
        configuracion.noVioletas = false;
    }
    void TearDown() override
    {
        g_SistemaFicheros = anterior;
        g_Configuracion = configuracionAnterior;
    }
    // The name of the image a cursor shows now.
    std::string Nombre(int32_t numero) { return Nombre(gestor.GetCursor(numero)); }
    std::string Nombre(const GEImagen* imagen)
    {
        if (!imagen) return "";
        for (int32_t n = 0; n < NUM_CURSORES; ++n)
            for (const FotogramaCursor& f : gestor.GetDefinicion(n)->fotogramas)
                if (f.imagen == imagen) return f.nombre;
        return "?";
    }

    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
    Configuracion configuracion;
    Configuracion* configuracionAnterior = nullptr;
    GestorCursores gestor;
};

TEST_F(Cursores, LaLibreriaDeLaDemoTieneCadaImagen)
{
    ASSERT_EQ(gestor.Carga(), 0);
    ASSERT_TRUE(gestor.IsCargado());
    for (int32_t n = 0; n < NUM_CURSORES; ++n) {
        const DefCursor* def = gestor.GetDefinicion(n);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->numero, n);
        EXPECT_EQ(def->fotogramas.back().nombre, nullptr) << "every list ends with an empty frame";
        for (const FotogramaCursor& f : def->fotogramas) {
            if (f.nombre) {
                EXPECT_NE(f.imagen, nullptr) << n << " " << f.nombre;
            }
        }
    }
    EXPECT_EQ(gestor.GetDefinicion(-1), nullptr);
    EXPECT_EQ(gestor.GetDefinicion(NUM_CURSORES), nullptr);
    gestor.Libera();
    EXPECT_FALSE(gestor.IsCargado());
    EXPECT_EQ(gestor.GetCursor(1), nullptr) << "released: no images";
}

TEST_F(Cursores, LosCursoresDeLupaNoTienenImagenSinoContorno)
{
    ASSERT_EQ(gestor.Carga(), 0);
    for (int32_t n : {28, 29}) {
        EXPECT_EQ(gestor.GetCursor(n), nullptr);
        ASSERT_NE(gestor.GetContorno(n), nullptr);
        EXPECT_EQ(gestor.GetContorno(n)->GetAncho(), 99);
        EXPECT_EQ(gestor.GetModoLente(n), n - 27);
        EXPECT_TRUE(gestor.IsSinMarcaSuelo(n));
        EXPECT_FALSE(gestor.AvanzaAnimacion(n));
    }
    for (int32_t n : {0, 27, 30, 201, -1, NUM_CURSORES}) {
        EXPECT_EQ(gestor.GetContorno(n), nullptr) << n;
        EXPECT_EQ(gestor.GetModoLente(n), 0) << n;
        EXPECT_FALSE(gestor.IsSinMarcaSuelo(n)) << n;
    }
}

TEST_F(Cursores, NumerosFueraDeLaTablaMuestranElCursor75)
{
    ASSERT_EQ(gestor.Carga(), 0);
    EXPECT_EQ(Nombre(-1), "Sensi1");
    EXPECT_EQ(Nombre(NUM_CURSORES), "Sensi1");
    gestor.AvanzaAnimacion(75);
    gestor.AvanzaAnimacion(75);
    EXPECT_EQ(Nombre(202), "Sensi2") << "its current frame";
    EXPECT_FALSE(gestor.AvanzaAnimacion(-1));
    EXPECT_FALSE(gestor.AvanzaAnimacion(NUM_CURSORES));
}

TEST_F(Cursores, ElCursor10PasaUnFotogramaCadaDosActualizaciones)
{
    ASSERT_EQ(gestor.Carga(), 0);
    gestor.ReiniciaAnimacion(10);
    for (int32_t f = 1; f <= 15; ++f) {
        EXPECT_EQ(Nombre(10), "Interr" + std::to_string(f));
        EXPECT_FALSE(gestor.AvanzaAnimacion(10));
        EXPECT_TRUE(gestor.AvanzaAnimacion(10)) << f;
    }
    EXPECT_EQ(Nombre(10), "Interr1") << "wraps to the first";
    // A cursor of one frame of one update never changes frame.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(gestor.AvanzaAnimacion(1));
    // Restarting puts the first frame back and starts the count again.
    gestor.AvanzaAnimacion(10);
    gestor.AvanzaAnimacion(10);
    gestor.AvanzaAnimacion(10);
    EXPECT_EQ(Nombre(10), "Interr2");
    gestor.ReiniciaAnimacion(10);
    EXPECT_EQ(Nombre(10), "Interr1");
    EXPECT_FALSE(gestor.AvanzaAnimacion(10));
}

TEST_F(Cursores, SinVioletasElCursor11EsEl75)
{
    ASSERT_EQ(gestor.Carga(), 0);
    EXPECT_EQ(Nombre(11), "Debug");
    configuracion.noVioletas = true;
    EXPECT_EQ(Nombre(11), "Sensi1");
    EXPECT_FALSE(gestor.AvanzaAnimacion(11));
    EXPECT_TRUE(gestor.AvanzaAnimacion(11)) << "animates as cursor 75 (two updates a frame)";
    EXPECT_EQ(Nombre(75), "Sensi2");
    EXPECT_EQ(Nombre(11), "Sensi2");
    EXPECT_EQ(Nombre(10), "Interr1") << "only the violet ones";
    configuracion.noVioletas = false;
    EXPECT_EQ(Nombre(11), "Debug");
}

// A library of the console interface with only cursor 75's frames and half of cursor 16's.
TEST_F(Cursores, LaInterfazDeConsolasLeeSuLibreriaYLasImagenesQueFaltanMuestranEl75)
{
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / "brdl_cursores_consola";
    fs::remove_all(carpeta);
    demo::PaletaGRL paleta{"P", std::vector<uint8_t>(768, 0)};
    std::vector<demo::ImagenGRL> imagenes;
    for (const char* n : {"Sensi1", "Sensi2", "Sensi3", "Sensi4", "Sensi5", "Sensi6", "Coger1", "Coger2"}) {
        demo::ImagenGRL i;
        i.nombre = n;
        i.ancho = i.alto = 2;
        i.indices.assign(4, 1);
        imagenes.push_back(i);
    }
    ASSERT_TRUE(demo::EscribeGRL(carpeta / "DATA" / "INTERFAZ" / "CURSORESCONSOLA.GRL", imagenes, {paleta}, nullptr));
    SistemaFicheros local;
    ASSERT_EQ(local.Inicializa((carpeta.string() + "/").c_str()), 0);
    g_SistemaFicheros = &local;
    ParGlobal parametros;
    ParGlobal* parametrosAnteriores = g_ParGlobal;
    g_ParGlobal = &parametros;

    EXPECT_EQ(gestor.Carga(), 1) << "the console library is not asked for";
    parametros.interfazConsolas = 1;
    ASSERT_EQ(gestor.Carga(), 0);
    EXPECT_EQ(Nombre(16), "Coger1");
    EXPECT_TRUE(gestor.AvanzaAnimacion(16));
    EXPECT_EQ(Nombre(16), "Coger2");
    EXPECT_TRUE(gestor.AvanzaAnimacion(16)) << "a frame without image goes back to the first";
    EXPECT_EQ(Nombre(16), "Coger1");
    EXPECT_EQ(Nombre(3), "Sensi1") << "a named frame whose image is missing shows cursor 75";
    EXPECT_FALSE(gestor.AvanzaAnimacion(3));
    gestor.Libera();

    g_SistemaFicheros = &sistema;
    EXPECT_EQ(gestor.Carga(), 0) << "the demo's console library holds the mouse cursors' pictures";
    g_ParGlobal = parametrosAnteriores;
    fs::remove_all(carpeta);
}

// Cursor -1, 202 and 75; the fifteen frames of cursor 10; cursor 11 with and without the violet
// cursors: each drawn at its hot spot in a cell of 32 x 32 pixels.
TEST_F(Cursores, TiraDeCursoresComoLaReferencia)
{
    ASSERT_EQ(gestor.Carga(), 0);
    constexpr int32_t kCelda = 32, kColumnas = 20;
    prueba::LienzoPrueba p(kCelda * kColumnas, kCelda);
    p.Llena(0x4208);
    int32_t columna = 0;
    auto pinta = [&](int32_t numero) {
        if (const GEImagen* imagen = gestor.GetCursor(numero))
            p.lienzo.PintaImagen(columna * kCelda + kCelda / 2, kCelda / 2, imagen, 0, imagen->paleta, 1, 32);
        ++columna;
    };
    pinta(-1);
    pinta(NUM_CURSORES);
    pinta(75);
    for (int32_t f = 0; f < 15; ++f) {
        pinta(10);
        gestor.AvanzaAnimacion(10);
        gestor.AvanzaAnimacion(10);
    }
    pinta(11);
    configuracion.noVioletas = true;
    pinta(11);
    EXPECT_TRUE(referencia::Compara(&p.Pixel(0, 0), kCelda * kColumnas, kCelda, "Juego/Ordenes", "cursores.bmp"));
}

}  // namespace
