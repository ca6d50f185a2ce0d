// The binoculars information window: its lines for a soldier's rank, weapon and alert state, the
// width of its life bar, its creation over the demo data (and without it), and the bar it draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/Interfaz/InfoPrismaticos.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"

namespace {

class InfoPrismaticosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char kTabla[] = "RANG Rango\r\nRSOL Soldado\r\nRCAB Cabo\r\nROFI Oficial\r\nARMA Arma\r\n"
                              "SASI Alerta\r\nSSAL Si\r\nNSAL No\r\nANUL Ninguna\r\nAPIS Pistola\r\nAFUS Fusil\r\n";
        textos.CargaDeMemoria(kTabla, sizeof kTabla - 1);
        textosAnteriores = g_TablaTextos;
        g_TablaTextos = &textos;
    }
    void TearDown() override { g_TablaTextos = textosAnteriores; }
    void MontaDemo()
    {
        ASSERT_EQ(sistema.Inicializa(BRDL_DIR_DEMO), 0);
        sistemaAnterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        montado = true;
    }
    void Desmonta()
    {
        if (!montado) return;
        g_SistemaFicheros = sistemaAnterior;
        sistema.Libera();
        montado = false;
    }

    TablaTextos textos;
    TablaTextos* textosAnteriores = nullptr;
    SistemaFicheros sistema;
    SistemaFicheros* sistemaAnterior = nullptr;
    bool montado = false;
};

TEST_F(InfoPrismaticosTest, LineasPorRangoArmaYAlerta)
{
    BloquePublicoSoldado quieto, alertadoArmado, armaNoValida;
    quieto.tipoArma = 0;
    alertadoArmado.flagsPublicos = 3;
    alertadoArmado.tipoArma = 2;
    armaNoValida.flagsPublicos = 1;
    armaNoValida.tipoArma = 7;
    struct Caso {
        int32_t rango;
        const BloquePublicoSoldado* datos;
        int32_t cuenta;
        const char* lineas[3];
    };
    for (const Caso& c : {
             // Ranks 0 and 1 read alike; without published data only the rank line.
             Caso{0, nullptr, 1, {"Rango: Soldado"}},
             Caso{1, nullptr, 1, {"Rango: Soldado"}},
             Caso{2, nullptr, 1, {"Rango: Cabo"}},
             Caso{3, nullptr, 1, {"Rango: Oficial"}},
             Caso{4, nullptr, 1, {"Rango: "}},
             // The weapon kind counts only with its flag; otherwise kind 0.
             Caso{1, &quieto, 3, {"Rango: Soldado", "Arma: Ninguna", "Alerta: No"}},
             Caso{2, &alertadoArmado, 3, {"Rango: Cabo", "Arma: Pistola", "Alerta: Si"}},
             Caso{3, &armaNoValida, 3, {"Rango: Oficial", "Arma: Ninguna", "Alerta: Si"}},
         }) {
        char lineas[3][V_InfoPrismaticos::LARGO_TEXTO] = {};
        ASSERT_EQ(V_InfoPrismaticos::ComponeLineas(c.rango, c.datos, lineas), c.cuenta) << c.rango;
        for (int32_t i = 0; i < c.cuenta; ++i) EXPECT_STREQ(lineas[i], c.lineas[i]) << c.rango << " " << i;
    }
    // A missing "RANG" reads empty.
    TablaTextos sinRango;
    const char kSinRango[] = "RSOL Soldado\r\n";
    sinRango.CargaDeMemoria(kSinRango, sizeof kSinRango - 1);
    g_TablaTextos = &sinRango;
    char lineas[3][V_InfoPrismaticos::LARGO_TEXTO] = {};
    V_InfoPrismaticos::ComponeLineas(0, nullptr, lineas);
    EXPECT_STREQ(lineas[0], ": Soldado");
    g_TablaTextos = &textos;
}

TEST_F(InfoPrismaticosTest, AnchoDeLaBarraDeVida)
{
    struct Caso {
        int32_t vida, maxima, ancho;
    };
    // Half the life shows the left half; full the whole; none or a maximum of 0 no bar.
    for (const Caso c : {Caso{50, 100, 70}, Caso{100, 100, 140}, Caso{0, 100, 0}, Caso{1, 3, 46}, Caso{10, 0, 0},
                         Caso{-5, 100, 0}, Caso{7, -1, 0}}) {
        EXPECT_EQ(V_InfoPrismaticos::AnchoBarra(c.vida, c.maxima, 140), c.ancho) << c.vida << "/" << c.maxima;
    }
}

TEST_F(InfoPrismaticosTest, SeCreaConSuLibreriaYSinEllaFalla)
{
    {
        SistemaFicheros vacio;
        const std::string carpeta = ::testing::TempDir();
        ASSERT_EQ(vacio.Inicializa(carpeta.c_str()), 0);
        SistemaFicheros* antes = g_SistemaFicheros;
        g_SistemaFicheros = &vacio;
        V_InfoPrismaticos ventana;
        EXPECT_EQ(ventana.Crea(100), 1);
        EXPECT_EQ(ventana.GetFondo(), nullptr);
        g_SistemaFicheros = antes;
        vacio.Libera();
    }
    MontaDemo();
    V_InfoPrismaticos ventana;
    ventana.SetPosicion(5, 5);
    EXPECT_EQ(ventana.GetRect().ancho, 0) << "no rectangle before it is created";
    ASSERT_EQ(ventana.Crea(100), 0);
    EXPECT_EQ(ventana.GetId(), 100);
    EXPECT_STREQ(ventana.GetNombre(), V_InfoPrismaticos::NOMBRE);
    ASSERT_NE(ventana.GetFondo(), nullptr);
    ASSERT_NE(ventana.GetBarra(), nullptr);
    ventana.SetPosicion(-1, 2);
    const GERect r = ventana.GetRect();
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.ancho, ventana.GetFondo()->GetAncho());
    EXPECT_EQ(r.alto, ventana.GetFondo()->GetAlto());
    ventana.Destruye();
    Desmonta();
}

TEST_F(InfoPrismaticosTest, LaBarraPintadaEsLaParteDeVidaQueQueda)
{
    MontaDemo();
    V_InfoPrismaticos ventana;
    ASSERT_EQ(ventana.Crea(100), 0);
    ventana.SetPosicion(10, 20);
    const int32_t anchoBarra = ventana.GetBarra()->GetAncho();
    // The window over a plain canvas without a soldier: the background alone, the reference.
    prueba::LienzoPrueba vacio(200, 150);
    ventana.Pinta(vacio.lienzo);
    const int32_t fila = 20 + 75;
    struct Caso {
        int32_t vida, maxima, ancho;
    };
    for (const Caso c : {Caso{50, 100, anchoBarra / 2}, Caso{100, 100, anchoBarra}, Caso{0, 100, 0}, Caso{30, 0, 0}}) {
        Bicho soldado;
        soldado.SetVidaMaxima(c.maxima);
        soldado.SetVida(c.vida);
        ventana.SetBicho(&soldado);
        prueba::LienzoPrueba lienzo(200, 150);
        ventana.Pinta(lienzo.lienzo);
        int32_t distintos = 0, primero = -1;
        for (int32_t x = 0; x < 200; ++x)
            if (lienzo.Pixel(x, fila) != vacio.Pixel(x, fila)) {
                ++distintos;
                if (primero < 0) primero = x;
            }
        EXPECT_EQ(distintos, c.ancho) << c.vida << "/" << c.maxima;
        if (c.ancho > 0) EXPECT_EQ(primero, 10 + 5);
        // The rank line is written for any soldier (texts differ from the bare background).
        int32_t texto = 0;
        for (int32_t y = 20 + 18; y < 20 + 40; ++y)
            for (int32_t x = 10; x < 160; ++x) texto += lienzo.Pixel(x, y) != vacio.Pixel(x, y);
        EXPECT_GT(texto, 0) << c.vida;
        ventana.SetBicho(nullptr);
    }
    ventana.Destruye();
    Desmonta();
}

}  // namespace
