// The scene renderer as a scenario view makes it: the renderer reads the scenario view's seven
// lists (the lights' and the per-tick objects in their own lists), its number, lighting, fill
// colour, water and weather; the views it reports for slot sharing; the own background layer and
// a generated view's layer with its rebuild byte.
#include "EngineGrafico/Escena/RenderEscenario3D.h"

#include "EngineGrafico/Clima/GEClimaPantalla.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NieveDeTres : GEClimaVista {
    GEDatosClima datos{0.5f, 0.1f};
    int32_t tipo = 1;
    int32_t GetTipo() const override { return tipo; }
    void Actualiza() override {}
    const GEDatosClima* GetDatos() const override { return &datos; }
};

struct RenderDeEscenario : ::testing::Test {
    GEEscenario3D escenario;
    RenderEscenario3D* render = nullptr;
    void SetUp() override
    {
        escenario.servicios.creaRender = &CreaRenderEscenario3D;
        ASSERT_EQ(escenario.CargaModo2(4, 3), 0);
        render = static_cast<RenderEscenario3D*>(escenario.CreaRender());
        ASSERT_NE(render, nullptr);
    }
    EscenarioRender& Vista() { return *render->GetRender().GetEscenario(); }
};

TEST_F(RenderDeEscenario, LeeLasListasDelEscenarioEnSuOrden)
{
    GEObjetoGrafico* capa2a = escenario.CreaObjetoEnCapa(2);
    GEObjetoGrafico* capa2b = escenario.CreaObjetoEnCapa(2);
    GEObjetoGrafico* capa4 = escenario.CreaObjetoEnCapa(4);
    GEObjetoGrafico* luz = escenario.CreaObjetoLuz();
    GEObjetoGrafico* temporal = escenario.CreaObjeto(escenario.objetosTick);
    struct Caso {
        int32_t lista;
        std::vector<GEObjetoGrafico*> esperados;
    } casos[] = {{EscenarioRender::CAPA0, {}},
                 {EscenarioRender::CAPA2, {capa2a, capa2b}},
                 {EscenarioRender::CAPA4, {capa4}},
                 {EscenarioRender::LUCES, {luz}},
                 {EscenarioRender::TEMPORALES, {temporal}}};
    for (const Caso& c : casos) {
        GEObjetoGrafico* const* objetos = nullptr;
        const uint32_t n = Vista().GetObjetos(c.lista, &objetos);
        ASSERT_EQ(n, c.esperados.size()) << c.lista;
        for (uint32_t i = 0; i < n; ++i) EXPECT_EQ(objetos[i], c.esperados[i]) << c.lista;
    }
    // A move between layers shows at the next read.
    ASSERT_EQ(escenario.CambiaCapa(capa2a, 0), 0);
    GEObjetoGrafico* const* objetos = nullptr;
    ASSERT_EQ(Vista().GetObjetos(EscenarioRender::CAPA0, &objetos), 1u);
    EXPECT_EQ(objetos[0], capa2a);
    EXPECT_EQ(Vista().GetObjetos(EscenarioRender::NUM_LISTAS, &objetos), 0u);
    EXPECT_EQ(objetos, nullptr);
}

TEST_F(RenderDeEscenario, NumeroLuzRellenoAguaYClima)
{
    EXPECT_EQ(Vista().GetTipo(), int32_t(GEEscenario3D::TIPO_MODELO));
    EXPECT_EQ(Vista().GetNumero(), 4);
    for (int32_t variante : {0, 1, 2}) {
        escenario.varianteLuz = variante;
        EXPECT_EQ(Vista().IsNoche(), variante == 1) << variante;
    }
    escenario.colorFondo = 0x1234;
    EXPECT_EQ(Vista().GetColorRelleno(), 0x1234u);
    escenario.deformacionAgua = 1;
    escenario.tiempoAgua = 7.4f;
    EXPECT_TRUE(Vista().IsDeformacionAgua());
    EXPECT_FLOAT_EQ(Vista().GetTiempoAgua(), 7.4f);
    EXPECT_EQ(Vista().GetNieve(), nullptr);
    EXPECT_EQ(Vista().GetLluvia(), nullptr);
    // Snow reaches the renderers bound after the weather player.
    NieveDeTres nieve;
    escenario.SetClima(&nieve);
    EXPECT_EQ(Vista().GetNieve(), &nieve.datos);
    EXPECT_EQ(Vista().GetLluvia(), nullptr);
    auto* otro = static_cast<RenderEscenario3D*>(escenario.CreaRender());
    ASSERT_NE(otro, nullptr);
    EXPECT_NE(otro->GetRender().GetNieve(), nullptr);
    EXPECT_EQ(render->GetRender().GetNieve(), nullptr);
    escenario.BorraRender(otro);
    escenario.SetClima(nullptr);
}

TEST_F(RenderDeEscenario, VistaActualYRanurasCompartidas)
{
    const float origen[2] = {0.0f, 0.0f};
    EXPECT_EQ(render->GetVistaActual(), nullptr);
    render->GetRender().SetVistaModo2(2, 0, 1 << 30, origen);
    EXPECT_EQ(render->GetVistaActual(), escenario.GetVistaModo2(2));
    auto* otro = static_cast<RenderEscenario3D*>(escenario.CreaRender());
    ASSERT_NE(otro, nullptr);
    otro->GetRender().SetVistaModo2(2, 0, 1 << 30, origen);
    const void* vistas[GEEscenario3D::MAX_RANURAS];
    int32_t cuenta = 0;
    escenario.AsignaVistas(vistas, cuenta);
    EXPECT_EQ(cuenta, 1);
    EXPECT_EQ(render->GetRender().ranura, 0);
    EXPECT_EQ(otro->GetRender().ranura, 0);
    render->MarcaFondoSucio();
    EXPECT_EQ(render->GetRender().fondoSucio, 1);
    escenario.BorraRender(otro);
    EXPECT_EQ(escenario.numRenders, 1);
}

TEST_F(RenderDeEscenario, CapasDeFondoSinModeloYConVistaGenerada)
{
    // Without a background model the own layer holds nothing and none is answered.
    EXPECT_EQ(Vista().PintaFondo3D({0, 0, 10, 10}, 1.0f, 1.0f, false), nullptr);
    EXPECT_EQ(Vista().GetCapaVistaModo2(5), nullptr);
    CapaFondoRender* capa = Vista().GetCapaVistaModo2(1);
    ASSERT_NE(capa, nullptr);
    // A layer that holds no picture asks to be rebuilt whatever its view's byte says.
    escenario.GetVistaModo2(1)->reconstruir = 0;
    EXPECT_TRUE(capa->PideReconstruccion());
    EXPECT_EQ(capa->GetImagen(), nullptr);
    EXPECT_FALSE(capa->TieneProfundidad());
    EXPECT_EQ(capa->GetOclusor({0, 0, 4, 4}, 0, 100), nullptr);
    const GERect vacio = capa->GetRect();
    EXPECT_EQ(vacio.ancho, 0);
    EXPECT_EQ(vacio.alto, 0);
}

}  // namespace

// A linked sub-scenario's objects join the parent's lists when the game's area test takes them;
// its interval of rotations comes from the game too, and without the game's answers nothing of it
// is drawn but its per-tick objects.
namespace {

struct AreaPrueba {
    float xMinimo = 0.0f;
    int32_t desde = 0, hasta = 0;
    bool conIntervalo = false;
    int32_t vistaPedida = -1;
    const GETransformacion* proyeccion = nullptr;
};

bool AreaContiene(void*, const void* area, const float punto[3], int32_t vista, const GETransformacion& t)
{
    auto* a = const_cast<AreaPrueba*>(static_cast<const AreaPrueba*>(area));
    a->vistaPedida = vista;
    a->proyeccion = &t;
    return punto[0] >= a->xMinimo;
}

bool AreaIntervalo(void*, const void* area, int32_t* desde, int32_t* hasta)
{
    const auto* a = static_cast<const AreaPrueba*>(area);
    *desde = a->desde;
    *hasta = a->hasta;
    return a->conIntervalo;
}

}  // namespace

TEST_F(RenderDeEscenario, SubescenariosPorElAreaYElIntervaloDelJuego)
{
    GEEscenario3D sub;
    ASSERT_EQ(sub.CargaModo2(5, 1), 0);
    AreaPrueba area;
    ASSERT_TRUE(escenario.AnadeSubescenario(&sub, &area));
    GEObjetoGrafico* propio = escenario.CreaObjetoEnCapa(0);
    GEObjetoGrafico* dentro = sub.CreaObjetoEnCapa(0);
    GEObjetoGrafico* fuera = sub.CreaObjetoEnCapa(0);
    GEObjetoGrafico* temporal = sub.CreaObjeto(sub.objetosTick);
    dentro->posicionReferencia[0] = 10.0f;
    fuera->posicionReferencia[0] = -10.0f;
    fuera->GetReferencia().SetPunto(1.0f, 0.0f);

    GERender3D& r = render->GetRender();
    ASSERT_EQ(Vista().GetNumSubescenarios(), 1);
    ASSERT_NE(Vista().GetSubescenario(0), nullptr);
    EXPECT_EQ(Vista().GetSubescenario(0), Vista().GetSubescenario(0)) << "one wrapper per record";
    EXPECT_EQ(Vista().GetSubescenario(1), nullptr);
    auto lista = [&](int32_t l) {
        GEObjetoGrafico* const* o = nullptr;
        const uint32_t n = r.GetObjetosLista(l, &o);
        return std::vector<GEObjetoGrafico*>(o, o + n);
    };

    // Without the game's answers: no area takes anything.
    r.RecogeObjetos();
    EXPECT_EQ(lista(EscenarioRender::CAPA0), std::vector<GEObjetoGrafico*>{propio});
    EXPECT_EQ(lista(EscenarioRender::TEMPORALES), std::vector<GEObjetoGrafico*>{temporal});

    escenario.servicios.areaContiene = &AreaContiene;
    escenario.servicios.areaIntervalo = &AreaIntervalo;
    r.RecogeObjetos();
    EXPECT_EQ(lista(EscenarioRender::CAPA0), (std::vector<GEObjetoGrafico*>{propio, dentro}));
    EXPECT_EQ(area.vistaPedida, 0) << "no camera view bound";
    EXPECT_EQ(area.proyeccion, &r.GetTransformacion()) << "the drawing renderer's projection";

    // An interval that leaves the rotation out hides the sub-scenario's objects, its per-tick ones too.
    area.conIntervalo = true;
    area.desde = 0x10000000;
    area.hasta = 0x20000000;
    r.RecogeObjetos();
    EXPECT_EQ(lista(EscenarioRender::CAPA0), std::vector<GEObjetoGrafico*>{propio});
    EXPECT_TRUE(lista(EscenarioRender::TEMPORALES).empty());
    area.desde = -0x10000000;
    r.RecogeObjetos();
    EXPECT_EQ(lista(EscenarioRender::CAPA0), (std::vector<GEObjetoGrafico*>{propio, dentro}));
}
