// A frame of the demo map's camera view drawn by the scene renderer: the background picture, the
// figures of three layers in depth order cut by the view's occluders, a footprint and snow;
// compared with a stored picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Clima/GEClimaPantalla.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "comun/ImagenReferencia.h"
#include "comun/FiguraSolida.h"
#include "data/SistemaFicheros.h"

namespace {

constexpr int32_t kAncho = 320, kAlto = 240;
constexpr float kX = 610.0f, kY = 370.0f;  // the part of the view shown

class EscenarioDemo : public EscenarioRender {
public:
    VistasEscenario* vistas = nullptr;
    GEMarcas marcas;
    GEDatosClima nieve{0.6f, 0.2f};
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
    std::vector<GEObjetoGrafico*> listas[NUM_LISTAS];
    bool deformacion = false;
    bool IsDeformacionAgua() const override { return deformacion; }
    float GetTiempoAgua() const override { return 1.5f; }
    int32_t GetTipo() const override { return 0; }
    int32_t GetNumero() const override { return 0; }
    bool IsNoche() const override { return false; }
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** o) override
    {
        *o = listas[lista].data();
        return static_cast<uint32_t>(listas[lista].size());
    }
    void PreparaVista(int32_t vista) override { vistas->PreparaElementosVista(vista); }
    OcluidorEscenario* GetOcluidor(int32_t i) override { return vistas->GetOcluidor(i); }
    GEBloquesVista* GetBloques() override { return &vistas->bloques; }
    GEMarcas* GetMarcas() override { return &marcas; }
    uint32_t GetColorRelleno() const override { return 0; }
    const GEDatosClima* GetLluvia() const override { return nullptr; }
    const GEDatosClima* GetNieve() const override { return &nieve; }
    CapaFondoRender* PintaFondo3D(const GERect&, float, float, bool) override { return nullptr; }
    CapaFondoRender* GetCapaVistaModo2(int32_t) override { return nullptr; }
    void ReconstruyeCapaVistaModo2(int32_t, const GERect&) override {}
};

TEST(RenderVistaDemo, FondoOclusoresOrdenMarcasYNieve)
{
    SistemaFicheros sistema;
    sistema.Inicializa(BRDL_DIR_DEMO);
    prueba::SistemaInstalado instalado(sistema);
    VistasEscenario e;
    ASSERT_EQ(e.camaras.Carga(&e, "DATA\\FONDOS\\DEMO0.CAM", "DATA\\FONDOS\\DEMO.H2O", "DATA\\FONDOS\\DEMO.FDE"), 0);
    ASSERT_EQ(e.camaras.PreparaVistas(), 0);
    ASSERT_EQ(e.camaras.PrecargaVista(1, true), 0);
    instalado.Restaura();
    GEVistaFondo& vista = *e.GetVista(1);
    ASSERT_NE(vista.imagen, nullptr);
    e.agua.reloj += 25;
    // The waves move with the view's tick; the render gives the water its colour row itself.
    vista.imagen->AvanzaSuperficies();

    EscenarioDemo escenario;
    escenario.vistas = &e;
    ASSERT_EQ(escenario.marcas.Inicia(), 0);
    GERender3D render;
    ASSERT_EQ(render.Inicializa(&escenario), 0);
    render.SetTamano(kAncho, kAlto);
    render.SetVistaCamara(&vista);
    render.SetEncuadre(kX, kY, 1.0f, 1.0f, float(kAncho), float(kAlto));
    render.PreparaFrame(0);

    // Figures whose feet stand on picture points: half behind a house, under the bridge, two in
    // the open overlapping each other (layer 0), one in layer 3 drawn over everything.
    struct Figura {
        int32_t lista;
        float x, y;
        uint16_t color;
    };
    const Figura figuras[] = {{EscenarioRender::CAPA0, 880, 600, 0xF800},
                              {EscenarioRender::CAPA0, 655, 405, 0xFFE0},
                              {EscenarioRender::CAPA0, 720, 540, 0x07FF},
                              {EscenarioRender::CAPA0, 728, 550, 0x001F},
                              {EscenarioRender::CAPA3, 820, 520, 0xF81F}};
    for (const Figura& f : figuras) {
        const float pantalla[2] = {f.x - kX, f.y - kY};
        float mundo[3];
        render.PantallaAMundo(pantalla, 0.0f, mundo);
        auto o = std::make_unique<GEObjetoGrafico>();
        o->Inicializa();
        std::memcpy(o->posicionReferencia, mundo, sizeof(mundo));
        std::memcpy(o->posicionDibujo, mundo, sizeof(mundo));
        o->GetReferencia().SetPunto(6.0f, 30.0f);
        o->SetNumPartes(1);
        o->SetParte(new FiguraSolida(f.color, 18, 36), 0);
        escenario.listas[f.lista].push_back(o.get());
        escenario.objetos.push_back(std::move(o));
    }
    const float pantallaHuella[2] = {700 - kX, 520 - kY};
    float huella[3];
    render.PantallaAMundo(pantallaHuella, 0.0f, huella);
    ASSERT_EQ(escenario.marcas.AnadeMarca(huella, 0x20000000, 6, -1), 0);

    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    for (int32_t tick = 0; tick < 3; ++tick) render.ActualizaClima();
    render.Pinta(lienzo.lienzo, 3, 0);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "EngineGrafico/Escena", "render_demo.bmp"));

    // The rippling water moves every row of the picture right: with the picture's left edge on
    // the canvas's, the first columns take the fill colour (black).
    auto negrasIzquierda = [&] {
        int32_t n = 0;
        for (int32_t y = 0; y < kAlto; ++y) n += lienzo.Pixel(0, y) == 0 ? 1 : 0;
        return n;
    };
    render.SetEncuadre(0.0f, 0.0f, 1.0f, 1.0f, float(kAncho), float(kAlto));
    render.Pinta(lienzo.lienzo, 4, GERender3D::OPCION_SIN_OBJETOS);
    const int32_t antes = negrasIzquierda();
    escenario.deformacion = true;
    render.Pinta(lienzo.lienzo, 4, GERender3D::OPCION_SIN_OBJETOS);
    EXPECT_LT(antes, kAlto / 2);
    EXPECT_EQ(negrasIzquierda(), kAlto);
}

}  // namespace
