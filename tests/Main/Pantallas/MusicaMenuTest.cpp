// The front end's music over the sound subsystem of the program on the demo data (on the silent
// output, the clock moved by hand): entering plays "M_Menu" looped at the options' music volume,
// leaving or a rolling demo stops it, and the options' MUSICAJUEGO and the screen's own switch
// turn it off.
#include <gtest/gtest.h>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "Main/Arranque/SonidoPrograma.h"
#include "data/Configuracion.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/GestorSonidosStream.h"
#include "Main/ConfiguracionPrueba.h"
#include "Main/ServiciosFalsos.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

class MusicaMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::headless::RelojManual(true);
        configuracion_prueba::Crea();
        g_Configuracion->volMusicaJuego = 0.5f;
        ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
        ASSERT_EQ(g_SistemaFicheros->Inicializa(BRDL_DIR_DEMO), 0);
        ServiciosGlobales::Publica<DispositivoSonido>(new DispositivoSonido);
        ASSERT_EQ(g_DispositivoSonido->AbreEnSalida(plataforma::CreaSalidaAudioNula(22050)), 0);
        ASSERT_EQ(CreaGestoresSonido(0), 0);
        ServiciosAplicacion servicios;
        servicios.ventana = &ventana;
        app.SetServicios(servicios);
        ASSERT_EQ(pantalla.Inicializa(), 0);
    }
    void TearDown() override
    {
        pantalla.Libera();
        LiberaSonido();
        g_SistemaFicheros->Libera();
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
        configuracion_prueba::Borra();
        plataforma::headless::RelojManual(false);
    }
    bool Suena() { return g_GestorSonidosStream->IsActivoPorNombre(MusicaMenu::NOMBRE); }

    VentanaFalsa ventana;
    GestorAplicacion app;
    PantallaMenuPrincipal pantalla{app};
};

}  // namespace

TEST_F(MusicaMenuTest, EntrarLaPoneYSalirLaQuita)
{
    EXPECT_EQ(g_GestorDatosSonido->GetNumRegistrados() > 0, true);  // the demo's sound list
    pantalla.Entra();  // the first entry plays the opening videos, without music
    EXPECT_EQ(pantalla.GetMusica(), 0u);
    EXPECT_FALSE(Suena());
    pantalla.MuestraVentana(PantallaFrontal::VENTANA_MENU);  // the videos end in the main menu
    ASSERT_NE(pantalla.GetMusica(), 0u);
    EXPECT_TRUE(Suena());
    const int32_t canal = g_GestorSonidosStream->BuscaPorNombre(MusicaMenu::NOMBRE);
    BufferSonido* buffer = g_GestorSonidosStream->GetCanal(uint32_t(canal)).buffer;
    EXPECT_EQ(g_DispositivoSonido->GetVolumenBufferCentesimas(buffer), -999);
    // Ten seconds of frames: the four-second tune keeps looping over its loop region.
    for (int fotograma = 0; fotograma < 250; ++fotograma) {
        plataforma::headless::AvanzaReloj(40'000);
        ActualizaSonido();
    }
    EXPECT_TRUE(Suena());
    pantalla.Entra();  // a second entry keeps the music that plays
    EXPECT_EQ(g_DispositivoSonido->GetNumStreams(), 1u);
    pantalla.Sale();
    EXPECT_FALSE(Suena());
    EXPECT_EQ(pantalla.GetMusica(), 0u);
    pantalla.Entra();
    EXPECT_TRUE(Suena());
    pantalla.PreparaReproduccion();
    EXPECT_FALSE(Suena());
}

TEST_F(MusicaMenuTest, SinMusicaEnLasOpcionesOApagadaNoSuena)
{
    pantalla.Entra();
    pantalla.MuestraVentana(PantallaFrontal::VENTANA_MENU);
    ASSERT_TRUE(Suena());
    g_Configuracion->musicaJuego = false;
    pantalla.Entra();  // entering stops the menu music that still plays
    EXPECT_FALSE(Suena());
    pantalla.SetMusica(1);  // and starts nothing
    EXPECT_FALSE(Suena());
    g_Configuracion->musicaJuego = true;
    pantalla.SetMusica(0);
    pantalla.Entra();  // the screen's music is off: nothing starts
    EXPECT_FALSE(Suena());
    pantalla.SetMusica(1);
    EXPECT_TRUE(Suena());
    // Long operations pause and resume every sound; closing a game stops the music.
    SonidoAplicacionPrograma sonido;
    sonido.PausaTodo();
    EXPECT_FALSE(Suena());
    sonido.ReanudaTodo();
    EXPECT_TRUE(Suena());
    sonido.ParaMusica();
    EXPECT_FALSE(Suena());
}

// The program as it runs today: the first-run performance test has no mission to play, so it ends
// at once and the front end is entered with sounds allowed: its music plays once the opening
// videos, which this display cannot show, have passed one a frame.
TEST_F(MusicaMenuTest, TrasUnaPruebaDeRendimientoSinMisionElMenuTieneMusica)
{
    GestorAplicacion aplicacion;
    ServiciosGlobales::Publica<GestorAplicacion>(&aplicacion);
    ASSERT_EQ(aplicacion.Inicializa(), 0);
    aplicacion.Actualiza();
    EXPECT_EQ(aplicacion.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(aplicacion.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_HECHA);
    EXPECT_FALSE(Suena());
    for (int32_t cuadro = 0; cuadro < 4 && !Suena(); ++cuadro) aplicacion.Actualiza();
    EXPECT_TRUE(Suena());
    aplicacion.Libera();
    ServiciosGlobales::Publica<GestorAplicacion>(nullptr);
}
