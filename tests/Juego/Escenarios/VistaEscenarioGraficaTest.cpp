// Scenario views made by the drawing side: the demo interior read as a 3D scenario whose
// background model loads on demand with its roof switched off, and the face's forwarding to the
// scenario view (camera views, blocks, marks, view data, linked scenarios).
#include "Juego/Escenarios/VistaEscenarioGrafica.h"

#include "EngineGrafico/Escena/RenderEscenario.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

namespace {

using namespace prueba_escenarios;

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

TEST(VistaEscenarioGrafica, InteriorConSuModeloYElTejadoApagado)
{
    SistemaDemo demo;
    ListaPrueba p;
    p.lista.SetServicios({&CreaVistaEscenario, nullptr, nullptr});
    p.datos = std::make_unique<Datos>(R"([ .ESCENARIOS ( [ .NOMBRE INTERIOR .TIPO 3D .FICHERO MISIONES\DEMO\INTERIOR.M3D
                                                 .DESACTIVA_BLOQUES ( TEJADO ESCALERA NO_EXISTE ) ] ) ])");
    ASSERT_EQ(p.lista.Carga(p.datos->Hijo("ESCENARIOS"), nullptr, "DATA\\", 0, nullptr), 0);
    Escenario& e = *p.lista.BuscaEscenario("INTERIOR");
    ASSERT_NE(e.vista, nullptr);
    auto& vista = static_cast<VistaEscenarioGrafica&>(*e.vista);
    EXPECT_TRUE(vista.IsFondo3D());
    EXPECT_EQ(vista.GetEscenario3D().numVistas, 5u);
    EXPECT_FALSE(vista.IsTablaBloquesCargada());
    ASSERT_EQ(e.CargaVista(), 0);
    ASSERT_TRUE(vista.IsTablaBloquesCargada());
    const GEFondo3D& fondo = vista.GetEscenario3D().GetFondo3D();
    EXPECT_EQ(vista.BuscaBloque("tejado"), 4);
    EXPECT_EQ(fondo.GetMascaraNodos(), ~((uint64_t(1) << 4) | (uint64_t(1) << 2)));
    // Switching a block on again rebuilds every generated view.
    GEVistaModo2* v = vista.GetEscenario3D().GetVistaModo2(1);
    ASSERT_EQ(v->Reconstruye({}, 1.0f, false), 0);
    e.ActivaBloque("TEJADO");
    EXPECT_EQ(fondo.GetMascaraNodos(), ~(uint64_t(1) << 2));
    EXPECT_EQ(v->reconstruir, 1);
    ASSERT_EQ(e.LiberaVista(), 0);
    EXPECT_FALSE(vista.IsTablaBloquesCargada());
}

TEST(VistaEscenarioGrafica, VistasDeCamaraMarcasYEscenariosAdicionales)
{
    SistemaDemo demo;
    VistaEscenarioGrafica vista;
    EXPECT_EQ(vista.GetNumVistas(), 0);
    uint32_t angulo = 0;
    bool excluida = true;
    EXPECT_FALSE(vista.GetVista(0, angulo, excluida));
    ASSERT_EQ(vista.Carga("DATA\\FONDOS\\DEMO2.CAM", 0, "DATA\\FONDOS\\DEMO.H2O", nullptr, "DATA\\FONDOS\\DEMO.FDE",
                          nullptr, true),
              0);
    EXPECT_FALSE(vista.IsFondo3D());
    // Three views in the cycle, then the special view, which the cycle leaves out.
    ASSERT_EQ(vista.GetNumVistas(), 4);
    ASSERT_TRUE(vista.GetVista(3, angulo, excluida));
    EXPECT_TRUE(excluida);
    for (int32_t v : {0, 1, 2}) {
        ASSERT_TRUE(vista.GetVista(v, angulo, excluida));
        EXPECT_FALSE(excluida) << v;
    }
    const int32_t quemada = vista.BuscaElemento("CASA_QUEMADA");
    EXPECT_GE(quemada, 0);
    EXPECT_EQ(vista.BuscaElemento("NADA"), -1);
    vista.AnadeInteresado(quemada);
    EXPECT_EQ(vista.GetEscenario3D().GetVistas().datos.GetActivas().size(), 1u);
    vista.QuitaInteresado(quemada);
    EXPECT_TRUE(vista.GetEscenario3D().GetVistas().datos.GetActivas().empty());

    for (int32_t i = 0; i < VistaEscenarioGrafica::MAX_MARCAS + 5; ++i) {
        MarcaFondo m;
        m.valores[0] = i;
        vista.AnadeMarca(m);
    }
    EXPECT_EQ(vista.GetNumMarcas(), VistaEscenarioGrafica::MAX_MARCAS);
    EXPECT_EQ(vista.GetMarca(0).valores[0], 5);  // the oldest were replaced
    EXPECT_EQ(vista.GetMarca(-1).valores[0], 0);

    VistaEscenarioGrafica interior;
    ASSERT_EQ(interior.Carga3D(2, 5), 0);
    interior.AnadeAdicional(&vista, nullptr);
    EXPECT_EQ(interior.GetEscenario3D().GetSubescenarios().GetCuenta(), 1);
    EXPECT_EQ(vista.GetEscenario3D().padre, &interior.GetEscenario3D());
}

}  // namespace

namespace {

TEST(VistaEscenarioGrafica, CapasParaLosAnimadores)
{
    VistaEscenarioGrafica a, b;
    CapasVista* capas = a.GetCapas();
    ASSERT_NE(capas, nullptr);
    GEObjetoGrafico* o = capas->CreaObjetoEnCapa(3);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->capa, 3);
    EXPECT_EQ(capas->CreaObjetoEnCapa(7), nullptr);
    EXPECT_EQ(capas->CambiaCapa(o, 1), 0);
    EXPECT_EQ(a.GetEscenario3D().GetCapa(1)->BuscaValor(o) != nullptr, true);
    EXPECT_EQ(a.GetEscenario3D().GetCapa(3)->BuscaValor(o), nullptr);
    EXPECT_EQ(capas->TrasladaObjeto(*b.GetCapas(), o), 0);
    EXPECT_EQ(a.GetEscenario3D().GetCapa(1)->BuscaValor(o), nullptr);
    EXPECT_NE(b.GetEscenario3D().GetCapa(1)->BuscaValor(o), nullptr);
    // An object that is not in these layers is not moved.
    EXPECT_EQ(capas->CambiaCapa(o, 2), 1);
    b.GetCapas()->BorraObjeto(o);
    EXPECT_EQ(b.GetEscenario3D().GetCapa(1)->BuscaValor(o), nullptr);
}

}  // namespace

namespace {

// A linked view's objects are drawn through its visibility record: the scenario view answers the
// renderer's area questions with it, projecting through the renderer's transform for the
// selection polygons; the angle range is the sub-scenario's interval.
TEST(VistaEscenarioGrafica, ElAreaDeUnaVistaEnlazadaEsSuVisibilidad)
{
    VistaEscenarioGrafica vista;
    const ServiciosEscenario3D& s = vista.GetEscenario3D().servicios;
    ASSERT_NE(s.areaContiene, nullptr);
    ASSERT_NE(s.areaIntervalo, nullptr);
    GETransformacion recta;  // straight down around (0, 0): projected (x, -y)
    const float origen[2] = {0, 0};
    recta.InicializaPunto(0, 0x40000000, origen);

    VisibilidadAdicional linea;  // the side right of the line from (0, 0) to (0, 10), heights 0..5
    linea.tieneRecta = 1;
    linea.rectaInicio = {0, 0};
    linea.rectaFin = {0, 10};
    linea.tieneZetas = 1;
    linea.zDesde = 0;
    linea.zHasta = 5;
    VisibilidadAdicional poligono;  // view 1: the projected square (0, -10) .. (10, 0)
    poligono.seleccionDetermina = 1;
    poligono.seleccion[1] =
        std::make_unique<std::vector<Punto2D>>(std::vector<Punto2D>{{0, -10}, {10, -10}, {10, 0}, {0, 0}});
    const struct {
        const VisibilidadAdicional* area;
        float punto[3];
        int32_t vista;
        bool dentro;
    } casos[] = {{nullptr, {-50, 0, 0}, 0, true},  {&linea, {5, 5, 1}, 0, true},    {&linea, {-5, 5, 1}, 0, false},
                 {&linea, {5, 5, 9}, 0, false},    {&poligono, {5, 5, 0}, 1, true}, {&poligono, {5, -5, 0}, 1, false},
                 {&poligono, {-5, 5, 0}, 1, false}};
    for (const auto& c : casos)
        EXPECT_EQ(s.areaContiene(s.datosArea, c.area, c.punto, c.vista, recta), c.dentro)
            << c.punto[0] << " " << c.punto[1] << " " << c.punto[2];

    int32_t desde = 0, hasta = 0;
    EXPECT_FALSE(s.areaIntervalo(s.datosArea, nullptr, &desde, &hasta));
    EXPECT_FALSE(s.areaIntervalo(s.datosArea, &linea, &desde, &hasta)) << "no range: every rotation";
    linea.tieneAngulos = 1;
    linea.anguloDesde = 0xF0000000u;
    linea.anguloHasta = 0x10000000u;
    ASSERT_TRUE(s.areaIntervalo(s.datosArea, &linea, &desde, &hasta));
    EXPECT_EQ(uint32_t(desde), 0xF0000000u);
    EXPECT_EQ(uint32_t(hasta), 0x10000000u);
}

}  // namespace

namespace {

// A renderer that notes the slots it is given.
class RenderRanuras : public RenderEscenario {
public:
    static std::vector<int32_t>* ranuras;
    const void* vista = nullptr;
    int32_t Inicializa(GEEscenario3D*) override { return 0; }
    void Libera() override {}
    uint32_t GetFlags() const override { return 0; }
    const void* GetVistaActual() const override { return vista; }
    void PreparaFrame(int32_t ranura) override { ranuras->push_back(ranura); }
    void ActualizaClima() override {}
    void AvisaCambioBloque(int32_t, int32_t, int32_t, int32_t) override {}
    void MarcaFondoSucio() override {}
};
std::vector<int32_t>* RenderRanuras::ranuras = nullptr;

RenderEscenario* CreaRenderRanuras(void*) { return new RenderRanuras; }

// Before a drawn frame the view's renderers take their slots (two on one view share it) and the
// objects stamped with this tick are marked moved in every view that had prepared them.
TEST(VistaEscenarioGrafica, AntesDeCadaFotogramaRanurasYMovidos)
{
    std::vector<int32_t> ranuras;
    RenderRanuras::ranuras = &ranuras;
    ServiciosEscenario3D servicios;
    servicios.creaRender = &CreaRenderRanuras;
    VistaEscenarioGrafica vista(&servicios);
    GEEscenario3D& e = vista.GetEscenario3D();
    const int32_t vistaA = 1, vistaB = 2;
    auto* a = static_cast<RenderRanuras*>(e.CreaRender());
    auto* b = static_cast<RenderRanuras*>(e.CreaRender());
    auto* c = static_cast<RenderRanuras*>(e.CreaRender());
    ASSERT_TRUE(a && b && c);
    a->vista = &vistaA;
    b->vista = &vistaB;
    c->vista = &vistaA;

    GEObjetoGrafico* movido = vista.GetCapas()->CreaObjetoEnCapa(0);
    GEObjetoGrafico* quieto = vista.GetCapas()->CreaObjetoEnCapa(4);
    ASSERT_TRUE(movido && quieto);
    movido->tickCambio = 7;
    quieto->tickCambio = 6;
    for (GEObjetoGrafico* o : {movido, quieto}) {
        o->estadoVista[0] = GEObjetoGrafico::VISTA_CAMBIADA_PREPARADA;
        o->estadoVista[1] = GEObjetoGrafico::VISTA_CAMBIADA;
    }
    vista.PreparaFotograma(7);
    EXPECT_EQ(ranuras, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(movido->estadoVista[0], GEObjetoGrafico::VISTA_MOVIDA);
    EXPECT_EQ(movido->estadoVista[1], GEObjetoGrafico::VISTA_CAMBIADA) << "only prepared views";
    EXPECT_EQ(quieto->estadoVista[0], GEObjetoGrafico::VISTA_CAMBIADA_PREPARADA) << "stamped another tick";
    RenderRanuras::ranuras = nullptr;
}

}  // namespace
