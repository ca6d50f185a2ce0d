// Binding a viewer to the scenarios of the world: creation, re-binding, the defaults a binding
// takes, the sliding entry over driven frames, and the projection accessors.
#include <cmath>
#include <utility>

#include "Juego/Vistas/VisorPrueba.h"
#include "data/Configuracion.h"

namespace {

using namespace prueba_visor;

const float kCentroInterior[3] = {1835.0f, 1710.0f, 0.0f};

TEST_F(VisorTest, CreaEnlazaYReenlazaDevolviendoLosRenders)
{
    V_Visor visor;
    EXPECT_FALSE(visor.IsCreado());
    ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
    EXPECT_TRUE(visor.IsCreado());
    // Without a starting record the viewer shows scenario 0 with the scenario's defaults.
    EXPECT_EQ(visor.GetNumEscenario(), kInterior);
    EXPECT_EQ(std::as_const(visor).GetEscenario(), kInterior);
    EXPECT_EQ(Grafico(kInterior).numRenders, 1);
    EXPECT_NE(visor.GetRender3D(), nullptr);
    EXPECT_TRUE(gestor.escenarioCambiado);
    EXPECT_EQ(lista->refresco, 1);
    EXPECT_EQ(entorno.avisos, std::vector<int32_t>{kInterior});
    EXPECT_EQ(gestor.oyentes, 1);
    EXPECT_NE(visor.GetBotonCamara(), nullptr);
    EXPECT_EQ(visor.GetBotonCerrar(), nullptr);
    visor.SetRectVisor({0, 0, 320, 240});

    // To the flat scenario: the interior's renderer goes back, the flat one binds its default
    // camera view.
    visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(visor.GetNumEscenario(), kPlano);
    EXPECT_EQ(visor.EscenarioAnterior, kInterior);
    EXPECT_EQ(Grafico(kInterior).numRenders, 0);
    EXPECT_EQ(Grafico(kPlano).numRenders, 1);
    EXPECT_EQ(visor.Vista, 1);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), Grafico(kPlano).GetVista(1));
    EXPECT_EQ(visor.VistaCambiada, 1);
    EXPECT_TRUE(visor.IsEscenarioGirable());
    EXPECT_FALSE(visor.IsEscenarioLibre());

    // The same scenario again keeps its renderer; another camera view is bound.
    GERender3D* antes = visor.GetRender3D();
    ASSERT_NE(Grafico(kPlano).GetVista(0), nullptr);
    visor.SetEscenario(kPlano, kCentroInterior, 0, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(visor.GetRender3D(), antes);
    EXPECT_EQ(visor.Vista, 0);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), Grafico(kPlano).GetVista(0));

    // Numbers outside the list keep the scenario and still move the sound listener.
    const int32_t oyentes = gestor.oyentes;
    for (int32_t malo : {-1, 3, 1000}) {
        visor.SetEscenario(malo, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        EXPECT_EQ(visor.GetNumEscenario(), kPlano) << malo;
        EXPECT_EQ(visor.GetRender3D(), antes) << malo;
    }
    EXPECT_EQ(gestor.oyentes, oyentes + 3);

    // A scenario without graphics leaves the viewer empty; its accessors answer as told.
    visor.SetEscenario(kVacio, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(visor.GetRender3D(), nullptr);
    EXPECT_EQ(Grafico(kPlano).numRenders, 0);
    EXPECT_EQ(std::as_const(visor).GetEscenario(), -1);
    GERect r{1, 1, 1, 1};
    visor.GetRectPantalla(r);
    EXPECT_EQ(r.ancho, 0);
    float centro[2] = {5.0f, 5.0f};
    visor.GetCentro(centro);
    EXPECT_EQ(centro[0], 0.0f);
    EXPECT_EQ(std::as_const(visor).GetAnguloGiro(), 0u);

    // And back to the interior.
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_NE(visor.GetRender3D(), nullptr);
    EXPECT_EQ(Grafico(kInterior).numRenders, 1);
    EXPECT_TRUE(visor.IsEscenarioLibre());
    EXPECT_TRUE(visor.IsVistaPreparada());

    // By number: the scenario's default place; numbers beyond the list are ignored whole.
    lista->GetEscenario(kPlano)->posicionDefecto = {kCentroInterior[0], kCentroInterior[1], 0.0f};
    visor.SetEscenarioNumero(kPlano);
    EXPECT_EQ(visor.GetNumEscenario(), kPlano);
    EXPECT_EQ(visor.Cambiado, 1);
    const int32_t oyentesAntes = gestor.oyentes;
    visor.SetEscenarioNumero(3);
    visor.SetEscenarioNumero(-2);
    EXPECT_EQ(gestor.oyentes, oyentesAntes);
    EXPECT_EQ(visor.GetNumEscenario(), kPlano);

    visor.Libera();
    EXPECT_EQ(Grafico(kInterior).numRenders, 0);
    EXPECT_EQ(Grafico(kPlano).numRenders, 0);
    EXPECT_FALSE(visor.IsCreado());
}

TEST_F(VisorTest, CreacionSinRenderFallaYLiberaTodo)
{
    V_Visor visor;
    RegistroCreacionVisor registro;
    registro.escenario = kVacio;
    EXPECT_EQ(visor.Crea(&gestor, 4, "VISOR", &registro, true), 1);
    EXPECT_FALSE(visor.IsCreado());
    EXPECT_EQ(visor.GetCamara(), nullptr);
    EXPECT_EQ(visor.GetBotonCamara(), nullptr);
    EXPECT_EQ(visor.GetBotonIr(), nullptr);
    // The same viewer can be created again.
    registro.escenario = kPlano;
    registro.vista = 0;
    EXPECT_EQ(visor.Crea(&gestor, 4, "VISOR", &registro, true), 0);
    EXPECT_EQ(visor.Vista, 0);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), Grafico(kPlano).GetVista(0));
    EXPECT_NE(visor.GetBotonIr(), nullptr);
}

TEST_F(VisorTest, ValoresPorDefectoDeUnEnlace)
{
    V_Visor visor;
    ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
    visor.SetRectVisor({0, 0, 320, 240});
    Escenario& interior = *lista->GetEscenario(kInterior);
    interior.zoomBase = 2.0f;
    struct Caso {
        const char* nombre;
        std::vector<CamaraEscenario> camaras;
        float inclinacion, giro, zoom;
        int32_t inclinacionBinaria, giroBinario;
        float zoomEsperado;
    };
    const Caso casos[] = {
        {"todo por defecto", {}, FLT_MAX, FLT_MAX, -1.0f, 477218588, 0, 2.0f},
        {"dados", {}, 30.0f, 90.0f, 0.5f, 357913941, 1073741824, 0.5f},
        {"primer punto de camara",
         {{45.0f, 60.0f}, {10.0f, 20.0f}},
         FLT_MAX,
         FLT_MAX,
         1.0f,
         715827882,
         536870912,
         1.0f},
        {"giro negativo", {}, 40.0f, -90.0f, 1.0f, 477218588, -1073741824, 1.0f},
    };
    for (const Caso& c : casos) {
        interior.camaras = c.camaras;
        visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        visor.SetEscenario(kInterior, kCentroInterior, -1, c.inclinacion, c.giro, c.zoom, nullptr, false);
        int32_t giro = 0, inclinacion = 0;
        visor.GetAnguloGiro(giro);
        visor.GetAnguloInclinacion(inclinacion);
        EXPECT_EQ(inclinacion, c.inclinacionBinaria) << c.nombre;
        EXPECT_EQ(giro, c.giroBinario) << c.nombre;
        EXPECT_FLOAT_EQ(visor.GetZoom(), c.zoomEsperado) << c.nombre;
        EXPECT_EQ(visor.GetNumPuntosCamara(), int32_t(c.camaras.size())) << c.nombre;
        EXPECT_EQ(visor.GetPuntosCamara() != nullptr, !c.camaras.empty()) << c.nombre;
        // Without a slide the world point ends in the middle of the drawing area.
        float p[2];
        EnPantalla(visor, kCentroInterior, p);
        EXPECT_NEAR(p[0], 160.0f, 1.0f) << c.nombre;
        EXPECT_NEAR(p[1], 120.0f, 1.0f) << c.nombre;
    }
}

TEST_F(VisorTest, EntradaDeslizadaYSuFundido)
{
    V_Visor visor;
    ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
    visor.SetRectVisor({0, 0, 320, 240});
    visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    const int32_t desde[2] = {100, 50};
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, desde, false);
    float p[2];
    EnPantalla(visor, kCentroInterior, p);
    EXPECT_NEAR(p[0], 100.0f, 1.0f);
    EXPECT_NEAR(p[1], 50.0f, 1.0f);
    ASSERT_NE(entorno.deslizamiento, nullptr);
    EXPECT_EQ(visor.GetMovimiento(), entorno.deslizamiento);
    EXPECT_EQ(entorno.aceleracion, 4.0f);
    EXPECT_EQ(entorno.maxima, 40.0f);
    EXPECT_EQ(visor.CuentaFundido, V_Visor::kFundidoDeslizamiento);

    // The glide, stepped frame by frame, brings the point to the middle; the background blends
    // in the eight frames drawn after the entry.
    int32_t fundidos = 0;
    for (int32_t frame = 0; frame < 40; ++frame) {
        if (frame > 0) visor.InicioFrame();
        visor.CalculaFlagsRender();
        fundidos += (visor.GetRender3D()->flags & GERender3D::FLAG_MODO_FONDO_4) ? 1 : 0;
        entorno.deslizamiento->Paso();
    }
    EXPECT_EQ(fundidos, 8);
    // At zoom 1 the renderer takes whole pixels: the point may sit up to a pixel off.
    EnPantalla(visor, kCentroInterior, p);
    EXPECT_NEAR(p[0], 160.0f, 2.0f);
    EXPECT_NEAR(p[1], 120.0f, 2.0f);

    // A second entry while the first glide runs: binding ends that glide, and the entry starts a
    // new one.
    const DeslizamientoFalso* primero = entorno.deslizamiento;
    const float otro[3] = {1800.0f, 1700.0f, 0.0f};
    const int32_t esquina[2] = {10, 10};
    visor.SetEscenario(kInterior, otro, -1, FLT_MAX, FLT_MAX, 1.0f, esquina, true);
    EXPECT_NE(entorno.deslizamiento, primero);
    EXPECT_EQ(visor.GetMovimiento(), entorno.deslizamiento);
    EnPantalla(visor, otro, p);
    EXPECT_NEAR(p[0], 10.0f, 1.0f);
    EXPECT_NEAR(p[1], 10.0f, 1.0f);
}

TEST_F(VisorTest, AccesoresDeProyeccionYRegistroDeVista)
{
    V_Visor visor;
    ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
    visor.SetRectVisor({0, 0, 320, 240});
    visor.SetEscenario(kInterior, kCentroInterior, -1, 35.0f, 20.0f, 0.5f, nullptr, false);

    float escala[4], posicion[2], centro[2], origen[2];
    visor.GetEscalaPantalla(escala);
    visor.GetPosicion(posicion);
    visor.GetCentro(centro);
    visor.GetOrigenVista(origen);
    EXPECT_FLOAT_EQ(escala[2], 0.5f);
    EXPECT_FLOAT_EQ(escala[3], 2.0f);
    EXPECT_FLOAT_EQ(escala[0], posicion[0]);
    EXPECT_FLOAT_EQ(escala[1], posicion[1]);
    EXPECT_FLOAT_EQ(centro[0], posicion[0] + 320.0f);
    EXPECT_FLOAT_EQ(centro[1], posicion[1] + 240.0f);
    EXPECT_EQ(origen[0], 0.0f);
    GERect r;
    visor.GetRectPantalla(r);
    EXPECT_NEAR(r.ancho, 640, 1);
    EXPECT_NEAR(r.alto, 480, 1);
    float plano[2];
    visor.GetTransformacion().Proyecta(plano, kCentroInterior);
    EXPECT_NEAR(plano[0], centro[0], 0.5f);
    EXPECT_NEAR(plano[1], centro[1], 0.5f);

    // The view record goes out and comes back through another scenario.
    RegistroVistaVisor registro;
    EXPECT_EQ(visor.GetVista(registro), 28);
    EXPECT_EQ(registro.escenario, kInterior);
    EXPECT_EQ(registro.inclinacion, 417566264);
    EXPECT_EQ(registro.giro, 238609294);
    EXPECT_FLOAT_EQ(registro.zoom, 0.5f);
    visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    visor.SetVistaRegistro(registro);
    RegistroVistaVisor vuelta;
    visor.GetVista(vuelta);
    EXPECT_EQ(vuelta.escenario, kInterior);
    EXPECT_NEAR(vuelta.inclinacion, registro.inclinacion, 16);
    EXPECT_NEAR(vuelta.giro, registro.giro, 16);
    EXPECT_FLOAT_EQ(vuelta.zoom, registro.zoom);
    EXPECT_FLOAT_EQ(vuelta.x, registro.x);
    EXPECT_FLOAT_EQ(vuelta.y, registro.y);

    // A new rectangle keeps the point under the middle.
    visor.SetRectVisor({0, 0, 200, 100});
    float p[2];
    EnPantalla(visor, kCentroInterior, p);
    EXPECT_NEAR(p[0], 100.0f, 1.0f);
    EXPECT_NEAR(p[1], 50.0f, 1.0f);
    EXPECT_EQ(visor.GetRender3D()->GetAnchoRender(), 200);
}

}  // namespace

namespace {

using namespace prueba_visor;

TEST_F(VisorTest, ReproduccionConservaElFundidoYCreaConCinco)
{
    entorno.reproduciendo = true;
    V_Visor visor;
    ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
    EXPECT_EQ(visor.CuentaFundido, V_Visor::kFundidoZoom);
    // A binding keeps the blending while a recording plays back and a scenario is bound...
    visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(visor.CuentaFundido, V_Visor::kFundidoZoom);
    // ...and clears it otherwise.
    entorno.reproduciendo = false;
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    EXPECT_EQ(visor.CuentaFundido, 0);
}

TEST_F(VisorTest, SoloLosDosInterruptoresDescarganElEscenarioAbandonado)
{
    Configuracion configuracion;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &configuracion;
    Escenario& interior = *lista->GetEscenario(kInterior);
    struct Caso {
        bool volumenes, mascaras, descargable, descargado;
    };
    const Caso casos[] = {
        {true, true, true, true}, {true, false, true, false}, {false, true, true, false}, {true, true, false, false}};
    for (const Caso& c : casos) {
        configuracion.gestionDinamicaVolsComp = c.volumenes;
        configuracion.cargaDinamicaMasksVol = c.mascaras;
        ASSERT_EQ(interior.CargaVistaSiFalta(), 0);
        interior.puedeDescargar = c.descargable ? 1 : 0;
        V_Visor visor;
        ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
        visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        EXPECT_EQ(interior.fondoCargado, c.descargado ? 0 : 1) << c.volumenes << c.mascaras << c.descargable;
        EXPECT_EQ(Grafico(kInterior).IsFondo3DCargado(), !c.descargado);
    }
    g_Configuracion = anterior;
}

}  // namespace
