// The demo mission run end to end with the game's own parts installed: its world reads every
// step whose part exists, its creatures get their representations and play chained, cross-faded
// animations that fire their sounds and footsteps, and the frame a viewer window draws after a
// fixed number of ticks is compared with a stored picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/AnimadorEncadenado.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/ServiciosEfectosMundo.h"
#include "Juego/Mundo/SonidosMundo.h"
#include "Juego/Sonido/Lluvia.h"
#include "sound/GestorSndFis.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "Juego/Armas/ColaGranadas.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

using escena_demo::EscenaDemo;

bool Omitido(const Mundo& m, const char* paso)
{
    const auto& o = m.GetPasosOmitidos();
    return std::any_of(o.begin(), o.end(), [paso](const char* p) { return std::strcmp(p, paso) == 0; });
}

// The frame of the end-to-end run: camera view 1 of the outdoor scenario (the bridge from the
// south), at zoom 2 around the commando beside the bridge. The window program's defaults are the
// same, so that its last frame is this test's reference picture.
constexpr int32_t kAncho = 320, kAlto = 240, kTicks = 75;
const escena_demo::Encuadre kEncuadre{0, 1, 522.0f, 320.0f, 2.0f};

TEST(EscenaDemoMundo, ElMundoDeLaDemoSeLeeConLasPartesDelJuego)
{
    for (int32_t dificultad : {0, 1, 2}) {
        SCOPED_TRACE(dificultad);
        EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, dificultad), "");
        Mundo& m = escena.GetMundo();
        EXPECT_EQ(m.cargado, 1);
        // The steps whose parts are installed ran; the world holds what they made.
        for (const char* paso : {"MODIF_DAT_POST_INIT", "CREADOR_TRAMOS_PARED", "GENERADOR_TOKENS", "FACHADAS"})
            EXPECT_FALSE(Omitido(m, paso)) << paso;
        EXPECT_TRUE(m.creadorTramosPared);
        EXPECT_TRUE(m.generadorTokens);
        ASSERT_TRUE(m.modificacionesDatos);
        EXPECT_TRUE(m.modificacionesDatos->IsLeida());
        EXPECT_EQ(m.descripcionesFachada.GetCuenta(), 4);
        // The sound and noise steps ran too: the noise manager, the physical sound manager the
        // sound face plays through, the ambient sources, the grenade queue; the scenarios get
        // the rain as their weather.
        for (const char* paso : {"GESTOR_RUIDOS", "GESTOR_SND_FIS", "SONIDOSAMBIENTE", "AVISOS_ZONA"})
            EXPECT_FALSE(Omitido(m, paso)) << paso;
        ASSERT_TRUE(m.gestorRuidos);
        EXPECT_TRUE(m.gestorRuidos->inicializado);
        ASSERT_TRUE(m.gestorSndFis);
        EXPECT_TRUE(m.gestorSndFis->IsInicializado());
        EXPECT_TRUE(m.fuentesSonido);
        EXPECT_TRUE(m.avisosZona);
        EXPECT_NE(GetCaraSonidoFisico(), nullptr);
        EXPECT_EQ(m.escenarios->GetServicios().creaClima, &CreaLluvia);
        // A part not built yet is still skipped and said so.
        EXPECT_TRUE(Omitido(m, "CONTROL_ATROPELLO"));
        // Every scenario has its real view; the creatures their representations, configured in
        // the drawing layers of their scenario's view; the items their placed objects.
        for (int32_t i = 0; i < m.escenarios->GetNumEscenarios(); ++i)
            EXPECT_NE(dynamic_cast<VistaEscenarioGrafica*>(m.escenarios->GetEscenario(i)->vista.get()), nullptr) << i;
        const struct {
            const char* bicho;
            const char* representacion;
        } figuras[] = {{"Comando", "SOLDADO.ANI"}, {"Guardia1", "ALEMET.ANI"}, {"Centinela", "SOLDADO.ANI"}};
        for (const auto& f : figuras) {
            const Bicho* b = m.BuscaBicho(f.bicho);
            ASSERT_NE(b, nullptr) << f.bicho;
            ASSERT_NE(b->animador, nullptr) << f.bicho;
            EXPECT_TRUE(b->animador->IsConfigurado()) << f.bicho;
            EXPECT_STREQ(b->animador->GetNombreRepresentacion(), f.representacion) << f.bicho;
            EXPECT_NE(b->animador->GetObjetoPrincipal(), nullptr) << f.bicho;
            EXPECT_EQ(b->animador->GetDueno(), b) << f.bicho;
        }
        for (const char* objeto : {"Caja", "Barril", "Pistola"}) {
            const Bicho* b = m.BuscaBicho(objeto);
            ASSERT_NE(b, nullptr) << objeto;
            EXPECT_EQ(b->animador, nullptr) << objeto;
            EXPECT_NE(b->objetoMundo, nullptr) << objeto;
        }
        EXPECT_EQ(m.BuscaBicho("Perro") != nullptr, dificultad == 2);
    }
}

TEST(EscenaDemoMundo, LasFigurasEncadenanYFundenSusAnimacionesYDisparanSusMarcas)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Animador* comando = escena.GetMundo().BuscaBicho("Comando")->animador;
    auto* cadena = dynamic_cast<AnimadorEncadenado*>(comando);
    ASSERT_NE(cadena, nullptr);
    std::vector<int32_t> animaciones;
    int32_t ticksFundiendo = 0;
    const int32_t total = 30 + 60 + 40 + 30;
    for (int32_t tick = 0; tick < total + 5; ++tick) {
        escena.Tick();
        if (animaciones.empty() || animaciones.back() != comando->GetAnimacionActual())
            animaciones.push_back(comando->GetAnimacionActual());
        const GEAnimacion3d* jugador = comando->GetModelo()->GetAnimacion3d();
        ticksFundiendo += (jugador->GetModo() & GEAnimacion3d::kFundido) != 0 ? 1 : 0;
    }
    // Over one whole chain every link was played, in order, and the changes into and out of
    // walking cross-faded over the ticks the definitions give (4 and 6 frames).
    ASSERT_GE(animaciones.size(), 4u);
    for (size_t i = 0; i + 1 < animaciones.size(); ++i) EXPECT_NE(animaciones[i], animaciones[i + 1]);
    for (int32_t a : {ANIM_QUIETO_DE_PIE, ANIM_ANDAR, ANIM_CORRER})
        EXPECT_NE(std::find(animaciones.begin(), animaciones.end(), a), animaciones.end()) << a;
    EXPECT_GT(ticksFundiendo, 0);
    EXPECT_LT(ticksFundiendo, total / 4);
    // Walking and running marks their steps; the step sound is a logical one, heard as a noise.
    const escena_demo::OidoMarcas& oido = escena.GetOido();
    EXPECT_GT(oido.pasos, 0);
    EXPECT_GT(oido.pasosCorriendo, 0);
    EXPECT_LT(oido.pasosCorriendo, oido.pasos);
    EXPECT_GT(oido.ruidos, 0);
    EXPECT_EQ(oido.sonidos, 0);
    // The step sound has no noise of its own; a logical sound the noise table knows, fired by
    // the commando's animator as a mark fires it, is a noise event of the world's manager, and
    // so is the blast a grenade's effects announce.
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.gestorRuidos);
    const Bicho* b = m.BuscaBicho("Comando");
    const int32_t antes = m.gestorRuidos->pendientes.GetCuenta();
    GetServiciosAnimador().EmiteRuido(CodigoCuatroLetras("ALAR"), b->posicion, b->poligono,
                                      const_cast<Bicho*>(b), 1.0f);
    EXPECT_EQ(m.gestorRuidos->pendientes.GetCuenta(), antes + 1);
    GetServiciosEfectosMundo().EmiteRuido("EXPL", b->posicion, b->poligono, nullptr);
    EXPECT_EQ(m.gestorRuidos->pendientes.GetCuenta(), antes + 2);
}

TEST(EscenaDemoMundo, ElFotogramaTrasUnNumeroFijoDeTicksEsElGuardado)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    EXPECT_EQ(escena.GetVisor().NumEscenario, kEncuadre.escenario);
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    for (int32_t tick = 0; tick < kTicks; ++tick) {
        escena.Tick();
        lienzo.Llena(0);
        escena.Pinta(lienzo.lienzo);
    }
    // The soldiers on screen were placed and drawn in this frame.
    const Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    EXPECT_EQ(comando->animador->GetObjetoPrincipal()->posicionDibujo[0], comando->posicion.x);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Mundo", "escena_demo_recorrido.bmp"));
}

}  // namespace
