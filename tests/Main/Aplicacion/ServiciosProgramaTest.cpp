// The application's options and parameters, read from the program's options table and global
// parameters.
#include <gtest/gtest.h>

#include "Main/ConfiguracionPrueba.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "Main/Aplicacion/FuentesPrograma.h"
#include "Main/Aplicacion/OpcionesConfiguracion.h"
#include "Main/Aplicacion/ParametrosParGlobal.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

namespace cp = configuracion_prueba;

class OpcionesConfiguracionTest : public ::testing::Test {
protected:
    void TearDown() override { cp::Borra(); }
    OpcionesConfiguracion opciones;
};

TEST_F(OpcionesConfiguracionTest, WithoutOptionsEveryQueryAnswersItsDefault)
{
    cp::Borra();
    EXPECT_FALSE(opciones.IsEspecial());
    EXPECT_EQ(opciones.GetTipoCpu(), 0);
    EXPECT_EQ(opciones.GetRollingActual(), -1);
    EXPECT_TRUE(opciones.GetListaRolling().empty());
    int32_t ancho = 0, alto = 0;
    opciones.GetModoPantalla(ancho, alto);
    EXPECT_EQ(ancho, 640);
    EXPECT_EQ(alto, 480);
    opciones.SetTipoCpu(2);  // nothing to change, nothing breaks
    opciones.Graba();
}

TEST_F(OpcionesConfiguracionTest, TheRollingListCarriesTheTerminalAndCursorFlags)
{
    cp::Crea();
    cp::AnadeRolling("UNO.ROL", true, false);
    cp::AnadeRolling("DOS.ROL", false, true);
    cp::PonRollingInicial(1);
    const auto& lista = opciones.GetListaRolling();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].fichero, "UNO.ROL");
    EXPECT_EQ(lista[0].modoTerminal, 1);
    EXPECT_EQ(lista[0].cursor, 0);
    EXPECT_EQ(lista[1].fichero, "DOS.ROL");
    EXPECT_EQ(lista[1].modoTerminal, 0);
    EXPECT_EQ(lista[1].cursor, 1);
    EXPECT_EQ(opciones.GetRollingActual(), 1);

    // Read at each call: a list that shrank is seen at once.
    cp::Crea();
    EXPECT_TRUE(opciones.GetListaRolling().empty());
}

TEST_F(OpcionesConfiguracionTest, ChangesReachTheOptionsAndMarkThemChanged)
{
    cp::Crea();
    cp::PonEspecial(true);
    cp::PonModoVideo(2);
    EXPECT_TRUE(opciones.IsEspecial());
    int32_t ancho = 0, alto = 0;
    opciones.GetModoPantalla(ancho, alto);
    EXPECT_EQ(ancho, 1024);
    EXPECT_EQ(alto, 768);
    opciones.SetTipoCpu(3);
    opciones.SetNivelCalidad(2);
    EXPECT_EQ(cp::GetTipoCpu(), 3);
    EXPECT_EQ(cp::GetNivel(), 2);
    EXPECT_TRUE(cp::IsCambiada());
}

// Global parameters from a text, made the program's for the test.
class ParametrosParGlobalTest : public ::testing::Test {
protected:
    void Carga(const char* texto)
    {
        GestorFicherosDatos gestor;
        gestor.Inicializa();
        FicheroDatos* fichero = gestor.CargaDeTexto(texto, nullptr);
        ASSERT_NE(fichero, nullptr);
        ASSERT_NE(fichero->GetRaiz(), nullptr);
        tabla.LeeDe(*fichero->GetRaiz());
        gestor.LiberaFichero(fichero);
        ServiciosGlobales::Publica<ParGlobal>(&tabla);
    }
    void TearDown() override { ServiciosGlobales::Publica<ParGlobal>(nullptr); }

    ParGlobal tabla;
    ParametrosParGlobal parametros;
};

TEST_F(ParametrosParGlobalTest, FixedKeysAndNamedValuesAreBothFound)
{
    Carga("[ .COMPOR [ .ACUBIERTO 1 ] .GESTOR_APLICACION [ .TIMERLANZARROLLINGDEMO 1500 .INTERFAZ_CONSOLAS 1 ]"
          "  .VISORES [ .SCROLLENMARGENES 1 ]"
          "  .DATOS_POR_NOMBRE ( ( VERSION_DATOS INT 7 ) ( RATIO FLOAT 2.5 ) ( NOMBRE STR hola ) ) ]");
    const struct {
        const char* nombre;
        int32_t porDefecto;
        int32_t esperado;
    } casos[] = {
        {"ACUBIERTO", -1, 1},
        {"TIMERLANZARROLLINGDEMO", -1, 1500},
        {"INTERFAZ_CONSOLAS", -1, 1},
        {"SCROLLENMARGENES", -1, 1},
        {"VERSION_DATOS", -1, 7},
        {"version_datos", -1, 7},  // named values ignore case
        {"RATIO", -1, 2},  // a float is converted
        {"NOMBRE", 24, 24},  // a text is not a number
        {"NUMEROMAXIMODERUNSINPINTAR", 24, 24},  // absent
    };
    for (const auto& caso : casos)
        EXPECT_EQ(parametros.GetEntero(caso.nombre, caso.porDefecto), caso.esperado) << caso.nombre;
}

TEST_F(ParametrosParGlobalTest, FixedKeysMissingFromTheFileReadZeroAndNoTableGivesTheDefault)
{
    Carga("[ ]");
    EXPECT_EQ(parametros.GetEntero("TIMERLANZARROLLINGDEMO", 99), 0);
    ServiciosGlobales::Publica<ParGlobal>(nullptr);
    EXPECT_EQ(parametros.GetEntero("TIMERLANZARROLLINGDEMO", 99), 99);
    EXPECT_EQ(parametros.GetEntero(nullptr, 5), 5);
}

// A font file that cannot be loaded still gives a font that draws nothing, and the log says which
// file and why.
TEST(FuentesProgramaTest, AFontThatDoesNotLoadIsNamedOnTheLog)
{
    FuentesPrograma fuentes;
    ::testing::internal::CaptureStderr();
    GEFuente* fuente = fuentes.Carga("DATA\\FONTS\\NOESTA.FNM", true);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(fuente, nullptr);
    EXPECT_EQ(fuente->altoLinea, 16);  // the small form keeps its measures
    EXPECT_NE(log.find("fonts: DATA\\FONTS\\NOESTA.FNM: missing"), std::string::npos) << log;
    fuentes.Libera(fuente);
    EXPECT_EQ(fuentes.Carga("DATA\\FONTS\\FUENTE.TTF", false), nullptr);  // not a font file
}

}  // namespace
