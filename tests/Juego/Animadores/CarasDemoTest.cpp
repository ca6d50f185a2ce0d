// The demo squad's 3D portrait heads: the face table names them, each head loads with its
// appearance file, and the commando's head drawn wounded (its skin bruised) equals its reference
// picture while the unwounded head draws its own skin.
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "Juego/Animadores/ModeloCara3D.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t APARIENCIA_NORMAL = 0, APARIENCIA_HERIDO = 3;
constexpr int32_t CARA_COMANDO = 1, CARA_ESPIA = 5, CARA_RATERO = 8;

class CarasDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        opciones.caras3D = true;
        opciones.frameadoAdaptativo = false;
        ASSERT_EQ(GEDestinoMalla::CreaGlobales(), 0);
    }
    void TearDown() override
    {
        GEDestinoMalla::LiberaGlobales();
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
    }
    // The picture drawn at the middle of a 64 x 64 canvas.
    static std::vector<uint16_t> Lienzo(const GEImagen* imagen)
    {
        prueba::LienzoPrueba lienzo(64, 64);
        if (imagen != nullptr) lienzo.lienzo.PintaImagen(32, 40, imagen, 0, imagen->paleta, 1, 32);
        std::vector<uint16_t> pixeles;
        for (int32_t y = 0; y < 64; ++y)
            for (int32_t x = 0; x < 64; ++x) pixeles.push_back(lienzo.Pixel(x, y));
        return pixeles;
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
};

TEST_F(CarasDemoTest, LaTablaNombraLasTresCabezas)
{
    Secuencias3d tabla;
    ASSERT_EQ(tabla.Lee(true), 0);
    ASSERT_EQ(tabla.GetEntradas().size(), 3u);
    for (int32_t cara : {CARA_COMANDO, CARA_ESPIA, CARA_RATERO}) {
        EXPECT_EQ(tabla.GetNumFrames(cara, 2), 8) << cara;
        EXPECT_EQ(tabla.BuscaPorNombre(cara, "hablar"), 2) << cara;
        EXPECT_EQ(tabla.BuscaPorNombre(cara, "NOHAY"), -1) << cara;
    }
    EstadoCara estado{CARA_COMANDO, 2, 0, 0};
    EXPECT_NE(tabla.GetImagen(estado, nullptr, 1.0f), nullptr);
}

TEST_F(CarasDemoTest, LaCabezaHeridaDibujaLaPielMagullada)
{
    ModeloCara3D cabeza;
    ASSERT_EQ(cabeza.Carga("CARACOMANDO.ABI", "DATA\\ANIMS\\ABI\\"), 0);
    ASSERT_TRUE(cabeza.IsConCabeza());
    ASSERT_TRUE(cabeza.GetTablas().IsConTablas());
    // "Normal" and "Herido" only: the skin (material 0) draws bruised (material 1) when wounded.
    EXPECT_EQ(cabeza.GetTablas().GetTabla(APARIENCIA_NORMAL)[0], 0);
    EXPECT_EQ(cabeza.GetTablas().GetTabla(APARIENCIA_HERIDO)[0], 1);
    EXPECT_EQ(cabeza.GetTablas().GetTabla(1)[0], 0);
    EXPECT_FALSE(cabeza.AplicaAspecto(5));
    EXPECT_EQ(cabeza.BuscaSecuencia("Herido"), 3);

    cabeza.SetAnimacion(3);
    cabeza.Avanza(0);
    ASSERT_TRUE(cabeza.AplicaAspecto(APARIENCIA_NORMAL));
    std::unique_ptr<GEImagen> normal = cabeza.Pinta(2.0f);
    ASSERT_NE(normal, nullptr);
    ASSERT_TRUE(cabeza.AplicaAspecto(APARIENCIA_HERIDO));
    std::unique_ptr<GEImagen> herido = cabeza.Pinta(2.0f);
    ASSERT_NE(herido, nullptr);
    const std::vector<uint16_t> conHerida = Lienzo(herido.get());
    EXPECT_NE(Lienzo(normal.get()), conHerida);
    EXPECT_TRUE(referencia::Compara(conHerida.data(), 64, 64, "Juego/Animadores", "cara_comando_herido.bmp"));
    // Scale 0 draws nothing.
    EXPECT_EQ(cabeza.Pinta(0.0f), nullptr);
}

}  // namespace
