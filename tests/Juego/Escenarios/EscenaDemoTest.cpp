// Frames of the demo scenes drawn the way a viewer draws them, compared with stored pictures. The
// interior of the demo world: the scenario list makes the scenario's view, the view makes the
// scene renderer, and the renderer draws the background model with depth and the figures of the
// scenario's layers, cut where the walls stand in front of them. The demo map's camera views: the
// view's picture, the figures cut by its occluders in depth order, a footprint and snow.
#include "EngineGrafico/Escena/RenderEscenario3D.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "comun/FiguraSolida.h"
#include "comun/ImagenReferencia.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace prueba_escenarios;

constexpr int32_t kAncho = 320, kAlto = 240;

struct SistemaDemo {
    SistemaFicheros sistema;
    SistemaFicheros* anterior = g_SistemaFicheros;
    SistemaDemo()
    {
        const std::string base = BRDL_DIR_DEMO;
        EXPECT_EQ(sistema.Inicializa(base.c_str()), 0);
        EXPECT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), false), 0);
        g_SistemaFicheros = &sistema;
    }
    ~SistemaDemo() { g_SistemaFicheros = anterior; }
};

TEST(EscenaDemo, InteriorConFigurasOcluidasYEnOrden)
{
    SistemaDemo demo;
    ListaPrueba p;
    p.lista.SetServicios({&CreaVistaEscenario, nullptr, nullptr});
    p.datos = std::make_unique<Datos>(R"([ .ESCENARIOS ( [ .NOMBRE INTERIOR .TIPO 3D .FICHERO MISIONES\DEMO\INTERIOR.M3D
                                                 .POSGIRO ( 1835 1710 0 ) .DESACTIVA_BLOQUES ( TEJADO ) ] ) ])");
    ASSERT_EQ(p.lista.Carga(p.datos->Hijo("ESCENARIOS"), nullptr, "DATA\\", 0, nullptr), 0);
    Escenario& e = *p.lista.BuscaEscenario("INTERIOR");
    ASSERT_EQ(e.CargaVista(), 0);
    GEEscenario3D& escenario = static_cast<VistaEscenarioGrafica&>(*e.vista).GetEscenario3D();

    // The view makes the scene renderer; it draws generated view 1, from the south, 40 degrees up.
    auto* hecho = dynamic_cast<RenderEscenario3D*>(escenario.CreaRender());
    ASSERT_NE(hecho, nullptr);
    EXPECT_EQ(escenario.numRenders, 1);
    GERender3D& render = hecho->GetRender();
    const float origen[2] = {1835.0f, 1710.0f};
    constexpr int32_t kInclinacion = 477218588;
    escenario.GetVistaModo2(1)->SetVista(0, kInclinacion, origen);
    render.SetTamano(kAncho, kAlto);
    render.SetVistaModo2(1, 0, kInclinacion, origen);
    const float centro[3] = {1835.0f, 1710.0f, 60.0f};
    render.CentraEnPunto(centro);
    EXPECT_EQ(hecho->GetVistaActual(), escenario.GetVistaModo2(1));

    // Figures standing in the room, two of them overlapping (the nearer drawn last), one behind the
    // north wall and one on the upper floor; a layer-3 figure is drawn over everything.
    struct Figura {
        int32_t capa;
        float x, y, z;
        uint16_t color;
    };
    const Figura figuras[] = {{0, 1790, 1700, 0, 0xF800},
                              {0, 1795, 1690, 0, 0x001F},
                              {0, 1880, 1800, 0, 0xFFE0},
                              {1, 1890, 1720, 100, 0x07FF},
                              {3, 1770, 1740, 0, 0xF81F}};
    for (const Figura& f : figuras) {
        GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(f.capa);
        ASSERT_NE(o, nullptr);
        const float punto[3] = {f.x, f.y, f.z};
        std::memcpy(o->posicionReferencia, punto, sizeof(punto));
        std::memcpy(o->posicionDibujo, punto, sizeof(punto));
        o->GetReferencia().SetPunto(6.0f, 40.0f);
        o->SetNumPartes(1);
        o->SetParte(new FiguraSolida(f.color, 12, 40), 0);
    }

    const void* vistas[GEEscenario3D::MAX_RANURAS];
    int32_t cuenta = 0;
    escenario.AsignaVistas(vistas, cuenta);
    EXPECT_EQ(cuenta, 1);
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    render.Pinta(lienzo.lienzo, 1, 0);
    EXPECT_EQ(escenario.GetVistaModo2(1)->reconstruir, 0);
    EXPECT_TRUE(render.GetRectFondo().ancho > 0);
    EXPECT_TRUE(
        referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Escenarios", "escena_demo_interior.bmp"));

    escenario.BorraRender(hecho);
    EXPECT_EQ(escenario.numRenders, 0);
    ASSERT_EQ(e.LiberaVista(), 0);
}

// The weather player of a snowy scenario.
class NieveFija : public GEClimaVista {
public:
    GEDatosClima datos{0.6f, 0.2f};
    int32_t GetTipo() const override { return 1; }
    void Actualiza() override {}
    const GEDatosClima* GetDatos() const override { return &datos; }
};

TEST(EscenaDemo, VistaDeCamaraConOclusoresOrdenHuellaYNieve)
{
    SistemaDemo demo;
    VistaEscenarioGrafica vista;
    ASSERT_EQ(vista.Carga("DATA\\FONDOS\\DEMO0.CAM", 0, "DATA\\FONDOS\\DEMO.H2O", nullptr, "DATA\\FONDOS\\DEMO.FDE",
                          nullptr, true),
              0);
    GEEscenario3D& escenario = vista.GetEscenario3D();
    NieveFija nieve;
    escenario.SetClima(&nieve);
    auto* hecho = dynamic_cast<RenderEscenario3D*>(escenario.CreaRender());
    ASSERT_NE(hecho, nullptr);
    GERender3D& render = hecho->GetRender();
    ASSERT_NE(render.GetNieve(), nullptr);
    constexpr float kX = 610.0f, kY = 370.0f;
    render.SetTamano(kAncho, kAlto);
    render.SetVistaCamara(escenario.GetVista(1));
    render.SetEncuadre(kX, kY, 1.0f, 1.0f, float(kAncho), float(kAlto));
    EXPECT_EQ(hecho->GetVistaActual(), escenario.GetVista(1));

    // Figures whose feet stand on picture points: behind a house, under the bridge, two in the
    // open overlapping each other (layer 0), one in layer 3 drawn over everything.
    struct Figura {
        int32_t capa;
        float x, y;
        uint16_t color;
    };
    const Figura figuras[] = {{0, 880, 600, 0xF800},
                              {0, 655, 405, 0xFFE0},
                              {0, 720, 540, 0x07FF},
                              {0, 728, 550, 0x001F},
                              {3, 820, 520, 0xF81F}};
    for (const Figura& f : figuras) {
        const float pantalla[2] = {f.x - kX, f.y - kY};
        float mundo[3];
        render.PantallaAMundo(pantalla, 0.0f, mundo);
        GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(f.capa);
        ASSERT_NE(o, nullptr);
        std::memcpy(o->posicionReferencia, mundo, sizeof(mundo));
        std::memcpy(o->posicionDibujo, mundo, sizeof(mundo));
        o->GetReferencia().SetPunto(6.0f, 30.0f);
        o->SetNumPartes(1);
        o->SetParte(new FiguraSolida(f.color, 12, 40), 0);
    }
    const float pantallaHuella[2] = {700 - kX, 520 - kY};
    float huella[3];
    render.PantallaAMundo(pantallaHuella, 0.0f, huella);
    ASSERT_EQ(escenario.GetMarcas().AnadeMarca(huella, 0x20000000, 6, -1), 0);

    const void* vistas[GEEscenario3D::MAX_RANURAS];
    int32_t cuenta = 0;
    escenario.AsignaVistas(vistas, cuenta);
    for (int32_t tick = 0; tick < 3; ++tick) escenario.Avanza();
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    render.Pinta(lienzo.lienzo, 3, 0);
    EXPECT_TRUE(render.GetNumOcluidores() > 0);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Escenarios", "escena_demo_camara.bmp"));
    escenario.SetClima(nullptr);
}

}  // namespace
