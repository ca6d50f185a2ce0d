// The scenario view: objects made, moved between layers and scenarios and deleted (a refused
// insertion leaves the object where it was), the tick, kind-2 views and their background layers,
// kind-1 loading of the demo camera views, renderers through a stand-in with shared view slots,
// lights and sub-scenarios.
#include "EngineGrafico/Escena/GEEscenario3D.h"

#include "EngineGrafico/Efectos/GELuz.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A renderer that records what the scenario view asks of it.
struct RenderPrueba : RenderEscenario {
    static inline int32_t s_vivos = 0;
    static inline int32_t s_errorInicializa = 0;
    const void* vista = nullptr;
    uint32_t flags = 0;
    int32_t ranura = -2;
    int32_t climas = 0, sucios = 0, bloques = 0;
    RenderPrueba() { ++s_vivos; }
    ~RenderPrueba() override { --s_vivos; }
    int32_t Inicializa(GEEscenario3D*) override { return s_errorInicializa; }
    void Libera() override {}
    uint32_t GetFlags() const override { return flags; }
    const void* GetVistaActual() const override { return vista; }
    void PreparaFrame(int32_t r) override { ranura = r; }
    void ActualizaClima() override { ++climas; }
    void AvisaCambioBloque(int32_t, int32_t, int32_t, int32_t) override { ++bloques; }
    void MarcaFondoSucio() override { ++sucios; }
};

RenderEscenario* CreaRenderPrueba(void*) { return new RenderPrueba(); }

struct ClimaPrueba : GEClimaVista {
    int32_t tipo = 2, actualizaciones = 0;
    int32_t GetTipo() const override { return tipo; }
    void Actualiza() override { ++actualizaciones; }
};

struct EscenarioModelo : ::testing::Test {
    GEEscenario3D escenario;
    void SetUp() override
    {
        escenario.servicios.creaRender = &CreaRenderPrueba;
        ASSERT_EQ(escenario.CargaModo2(7, 5), 0);
        escenario.varianteLuz = 1;
    }
};

TEST_F(EscenarioModelo, CreaObjetosEnCadaCapaYRechazaLasDemas)
{
    for (int32_t capa = 0; capa < GEEscenario3D::NUM_CAPAS; ++capa) {
        GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(capa);
        ASSERT_NE(o, nullptr) << capa;
        EXPECT_EQ(o->capa, capa);
        EXPECT_EQ(o->palabraEscena, 7u);
        EXPECT_EQ(o->noche, 1);
        EXPECT_EQ(escenario.GetCapa(capa)->GetCuenta(), 1);
        EXPECT_TRUE(escenario.GetCapa(capa)->Contiene(o));
    }
    for (int32_t capa : {-1, 5, 6}) EXPECT_EQ(escenario.CreaObjetoEnCapa(capa), nullptr) << capa;
    // A list being iterated takes nothing, and nothing is left behind.
    CIteradorLista<GEObjetoGrafico*> it;
    it.Inicia(escenario.GetCapa(3), true);
    EXPECT_EQ(escenario.CreaObjetoEnCapa(3), nullptr);
    it.Termina();
    EXPECT_EQ(escenario.GetCapa(3)->GetCuenta(), 1);
    GEObjetoGrafico* tick = escenario.CreaObjeto(escenario.objetosTick);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->capa, GEObjetoGrafico::CAPA_NINGUNA);
}

TEST_F(EscenarioModelo, CambiaCapaSinPerderElObjetoCuandoLaNuevaLoRechaza)
{
    GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(escenario.CambiaCapa(o, 0), 0);
    EXPECT_EQ(escenario.CambiaCapa(o, 3), 0);
    EXPECT_EQ(o->capa, 3);
    EXPECT_TRUE(escenario.capa3.Contiene(o));
    EXPECT_FALSE(escenario.capa0.Contiene(o));
    EXPECT_EQ(escenario.CambiaCapa(o, 9), 1);
    {
        CIteradorLista<GEObjetoGrafico*> it;
        it.Inicia(&escenario.capa4, true);
        EXPECT_EQ(escenario.CambiaCapa(o, 4), 1);
    }
    EXPECT_EQ(o->capa, 3);
    EXPECT_TRUE(escenario.capa3.Contiene(o));
    EXPECT_EQ(escenario.capa4.GetCuenta(), 0);
    // An object that is not in its layer's list cannot be moved.
    GEObjetoGrafico suelto;
    suelto.capa = 1;
    EXPECT_EQ(escenario.CambiaCapa(&suelto, 2), 1);
    EXPECT_EQ(escenario.BorraObjetoGrafico(&suelto), 0);  // not found: left alone
    EXPECT_EQ(escenario.BorraObjetoGrafico(o), 0);
    EXPECT_EQ(escenario.capa3.GetCuenta(), 0);
}

TEST_F(EscenarioModelo, TrasladaObjetoAOtroEscenario)
{
    GEEscenario3D otro;
    ASSERT_EQ(otro.CargaModo2(3, 1), 0);
    otro.varianteLuz = 2;
    GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(1);
    ASSERT_NE(o, nullptr);
    {
        CIteradorLista<GEObjetoGrafico*> it;
        it.Inicia(&otro.capa1, true);
        EXPECT_EQ(escenario.TrasladaObjeto(otro, o), 1);
    }
    EXPECT_TRUE(escenario.capa1.Contiene(o));
    EXPECT_EQ(o->palabraEscena, 7u);
    EXPECT_EQ(escenario.TrasladaObjeto(otro, o), 0);
    EXPECT_FALSE(escenario.capa1.Contiene(o));
    EXPECT_TRUE(otro.capa1.Contiene(o));
    EXPECT_EQ(o->palabraEscena, 3u);
    EXPECT_EQ(o->noche, 2);
    EXPECT_EQ(o->capa, 1);
    EXPECT_EQ(escenario.TrasladaObjeto(otro, o), 1);  // no longer here
}

TEST_F(EscenarioModelo, AvanzaBorraLosObjetosDeUnTickYMueveElTiempo)
{
    ASSERT_NE(escenario.CreaObjeto(escenario.objetosTick), nullptr);
    ASSERT_NE(escenario.CreaObjeto(escenario.objetosTick), nullptr);
    ClimaPrueba clima;
    escenario.SetClima(&clima);
    EXPECT_EQ(escenario.lluvia, 1);
    EXPECT_EQ(escenario.nieve, 0);
    escenario.Avanza();
    EXPECT_EQ(escenario.objetosTick.GetCuenta(), 0);
    EXPECT_EQ(escenario.ticks, 1);
    EXPECT_EQ(escenario.tiempoAgua, 0.0f);
    EXPECT_EQ(clima.actualizaciones, 1);
    escenario.deformacionAgua = 1;
    escenario.Avanza();
    escenario.Avanza();
    EXPECT_FLOAT_EQ(escenario.tiempoAgua, 7.4f);
    EXPECT_EQ(escenario.ticks, 3);
}

// Timed graphic items: counted down by the ticks given, removed from the view when they run out;
// an item its owner takes out of the view is forgotten.
TEST_F(EscenarioModelo, LosItemsTemporizadosSalenDeLaVistaAlAcabar)
{
    EXPECT_EQ(escenario.GetTemporizadoresActivos(), nullptr);
    GEObjetoGrafico* corto = escenario.CreaObjetoEnCapa(0);
    GEObjetoGrafico* largo = escenario.CreaObjetoEnCapa(2);
    GEObjetoGrafico* quitado = escenario.CreaObjetoEnCapa(0);
    TemporizadoresEscenario& t = escenario.GetTemporizadores();
    EXPECT_FALSE(t.Anade(nullptr, 3));
    ASSERT_TRUE(t.Anade(corto, 2));
    ASSERT_TRUE(t.Anade(largo, 5));
    ASSERT_TRUE(t.Anade(quitado, 1));
    EXPECT_EQ(escenario.GetTemporizadoresActivos(), &t);
    escenario.BorraObjeto(quitado);
    EXPECT_EQ(t.GetNumItems(), 2);
    t.Descuenta(1);
    EXPECT_EQ(escenario.GetCapa(0)->GetCuenta(), 1);
    t.Descuenta(1);
    EXPECT_EQ(escenario.GetCapa(0)->GetCuenta(), 0);
    EXPECT_EQ(escenario.GetCapa(2)->GetCuenta(), 1);
    t.Descuenta(3);
    EXPECT_EQ(escenario.GetCapa(2)->GetCuenta(), 0);
    EXPECT_EQ(escenario.GetTemporizadoresActivos(), nullptr);
    // Items whose view is emptied are forgotten with it.
    ASSERT_TRUE(t.Anade(escenario.CreaObjetoEnCapa(1), 4));
    escenario.BorraLista(*escenario.GetCapa(1));
    EXPECT_EQ(t.GetNumItems(), 0);
}

TEST(EscenarioModo2, VistasGeneradas)
{
    GEEscenario3D e;
    EXPECT_EQ(e.GetVistaModo2(0), nullptr);
    ASSERT_EQ(e.CargaModo2(1, 1), 0);
    EXPECT_EQ(e.estado, 18u);
    EXPECT_EQ(e.numVistas, 1u);
    EXPECT_EQ(e.GetVistaModo2(0)->inclinacion, 1 << 30);
    EXPECT_EQ(e.GetVistaModo2(1), nullptr);
    ASSERT_EQ(e.CargaModo2(1, 5), 0);
    // Quarter turns as binary angles (within one unit of the conversion).
    const uint32_t rotaciones[5] = {0, 0, 1u << 30, 2u << 30, 3u << 30};
    for (int32_t i = 0; i < 5; ++i) {
        const GEVistaModo2* v = e.GetVistaModo2(i);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->inclinacion, i == 0 ? 1 << 30 : 477218588) << i;
        EXPECT_LE(uint32_t(uint32_t(v->rotacion) - rotaciones[i] + 1u), 2u) << i;
        EXPECT_EQ(v->origen[0], 0.0f);
        EXPECT_EQ(e.GetIndiceVistaModo2(v), i);
    }
    EXPECT_EQ(e.GetIndiceVistaModo2(nullptr), -1);
    e.Libera();
    EXPECT_EQ(e.estado, 0u);
    EXPECT_EQ(e.GetVistaModo2(0), nullptr);
}

TEST_F(EscenarioModelo, RendersCompartenRanuraPorVista)
{
    RenderPrueba* a = static_cast<RenderPrueba*>(escenario.CreaRender());
    RenderPrueba* b = static_cast<RenderPrueba*>(escenario.CreaRender());
    RenderPrueba* c = static_cast<RenderPrueba*>(escenario.CreaRender());
    RenderPrueba* inactivo = static_cast<RenderPrueba*>(escenario.CreaRender());
    ASSERT_TRUE(a && b && c && inactivo);
    EXPECT_EQ(escenario.numRenders, 4);
    a->vista = b->vista = escenario.GetVistaModo2(1);
    c->vista = escenario.GetVistaModo2(2);
    inactivo->flags = RenderEscenario::FLAG_INACTIVO;
    GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(0);
    o->vistasPreparadas = 0xFF;
    const void* vistas[GEEscenario3D::MAX_RANURAS] = {};
    vistas[0] = escenario.GetVistaModo2(4);  // a slot taken by another scenario
    int32_t cuenta = 1;
    escenario.AsignaVistas(vistas, cuenta);
    EXPECT_EQ(a->ranura, 1);
    EXPECT_EQ(b->ranura, 1);
    EXPECT_EQ(c->ranura, 2);
    EXPECT_EQ(inactivo->ranura, -2);
    EXPECT_EQ(cuenta, 3);
    EXPECT_EQ(o->vistasPreparadas, 0u);
    EXPECT_TRUE(escenario.HayRenderActivo());
    // Every renderer's weather is updated at the tick, idle or not.
    escenario.Avanza();
    EXPECT_EQ(inactivo->climas, 1);
    escenario.InvalidaVistas();
    EXPECT_EQ(a->sucios, 1);
    EXPECT_EQ(escenario.GetVistaModo2(3)->reconstruir, 1);
    escenario.AvisaCambioBloque(0, 0, 1, 2);
    EXPECT_EQ(c->bloques, 1);
    escenario.BorraRender(c);
    EXPECT_EQ(escenario.numRenders, 3);
    a->flags = b->flags = RenderEscenario::FLAG_INACTIVO;
    EXPECT_FALSE(escenario.HayRenderActivo());
    escenario.Libera();
    EXPECT_EQ(RenderPrueba::s_vivos, 0);
}

TEST(EscenarioModo2, SinFabricaOConRenderFallidoNoHayRender)
{
    GEEscenario3D e;
    ASSERT_EQ(e.CargaModo2(0, 5), 0);
    EXPECT_EQ(e.CreaRender(), nullptr);
    e.servicios.creaRender = &CreaRenderPrueba;
    RenderPrueba::s_errorInicializa = 3;
    EXPECT_EQ(e.CreaRender(), nullptr);
    RenderPrueba::s_errorInicializa = 0;
    EXPECT_EQ(RenderPrueba::s_vivos, 0);
    EXPECT_EQ(e.numRenders, 0);
}

TEST_F(EscenarioModelo, ProyeccionesLucesYSubescenarios)
{
    GEObjetoGrafico* o = escenario.CreaObjetoEnCapa(2);
    o->estadoVista[0] = 2;
    o->estadoVista[3] = 1;
    escenario.InvalidaProyecciones();
    EXPECT_EQ(o->estadoVista[0], 1);
    EXPECT_EQ(o->estadoVista[1], 0);
    EXPECT_EQ(o->estadoVista[3], 1);

    // Only the views prepared since the change of an object moved in this tick become moved.
    GEObjetoGrafico* quieto = escenario.CreaObjetoEnCapa(4);
    o->tickCambio = 5;
    quieto->tickCambio = 4;
    const int32_t estados[4] = {0, 1, 2, 3};
    for (int32_t k = 0; k < 4; ++k) o->estadoVista[k] = quieto->estadoVista[k] = estados[k];
    escenario.MarcaMovidos(5);
    const int32_t movido[4] = {0, 1, 3, 3};
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(o->estadoVista[k], movido[k]) << k;
        EXPECT_EQ(quieto->estadoVista[k], estados[k]) << k;
    }

    GELuz* luz = escenario.CreaLuz();
    ASSERT_NE(luz, nullptr);
    EXPECT_EQ(escenario.numLuces, 1);
    const float fuente[3] = {0, 0, 100}, destino[3] = {0, 10, 0};
    ASSERT_TRUE(luz->CreaGrafico(fuente, destino, 20));
    EXPECT_EQ(escenario.objetosLuces.GetCuenta(), 1);
    escenario.BorraLuz(luz);
    EXPECT_EQ(escenario.numLuces, 0);
    EXPECT_EQ(escenario.objetosLuces.GetCuenta(), 0);

    GEEscenario3D sub, sinCargar;
    ASSERT_EQ(sub.CargaModo2(2, 1), 0);
    EXPECT_FALSE(escenario.AnadeSubescenario(&sinCargar, nullptr));
    EXPECT_TRUE(escenario.AnadeSubescenario(&sub, nullptr));
    EXPECT_FALSE(escenario.AnadeSubescenario(&sub, nullptr));
    EXPECT_EQ(sub.padre, &escenario);
    EXPECT_EQ(escenario.GetSubescenarios().GetCuenta(), 1);
}

// The demo scenario INTERIOR: its model rendered for a generated view; the model is not freed
// while a renderer exists.
TEST_F(EscenarioModelo, FondoDelInteriorEnUnaVistaGenerada)
{
    SistemaFicheros sistema;
    sistema.Inicializa(BRDL_DIR_DEMO);
    prueba::SistemaInstalado instalado(sistema);
    const int32_t r = escenario.CargaFondo3D("DATA\\MISIONES\\DEMO\\INTERIOR.M3D");
    instalado.Restaura();
    ASSERT_EQ(r, 0);
    ASSERT_TRUE(escenario.IsFondo3DCargado());
    GEVistaModo2& v = *escenario.GetVistaModo2(1);
    EXPECT_EQ(v.Reconstruye({}, 1.0f, false), 0);
    EXPECT_EQ(v.reconstruir, 0);
    EXPECT_TRUE(v.capa.IsCreada());
    ASSERT_NE(escenario.CreaRender(), nullptr);
    escenario.LiberaFondo3D();
    EXPECT_TRUE(escenario.IsFondo3DCargado());
    escenario.Libera();
    escenario.LiberaFondo3D();
    EXPECT_FALSE(escenario.IsFondo3DCargado());
}

// The demo map's camera views as a kind-1 scenario, with and without preloading.
TEST(EscenarioVistas, CargaLasVistasDeLaDemo)
{
    SistemaFicheros sistema;
    sistema.Inicializa(BRDL_DIR_DEMO);
    prueba::SistemaInstalado instalado(sistema);
    static std::vector<int32_t> progreso;
    static bool sinPrecarga = false;
    for (bool opcion : {false, true}) {
        progreso.clear();
        sinPrecarga = opcion;
        GEEscenario3D e;
        e.servicios.muestraProgreso = [](int32_t p) { progreso.push_back(p); };
        e.servicios.opcionLinea = [](const char* o) { return sinPrecarga && std::strcmp(o, "NoPreloadCam") == 0; };
        ASSERT_EQ(e.Carga("DATA\\FONDOS\\DEMO0.CAM", 4, "DATA\\FONDOS\\DEMO.H2O", nullptr, "DATA\\FONDOS\\DEMO.FDE",
                          nullptr, true),
                  0);
        EXPECT_EQ(e.estado, 17u);
        ASSERT_EQ(e.numVistas, 4u);
        EXPECT_EQ(e.ordenado, 1);
        ASSERT_NE(e.GetVista(3), nullptr);
        EXPECT_EQ(e.GetIndiceVista(e.GetVista(3)), 3);
        EXPECT_EQ(e.GetVista(4), nullptr);
        if (opcion) {
            EXPECT_EQ(progreso, std::vector<int32_t>({20}));
            EXPECT_EQ(e.GetVista(0)->imagen, nullptr);
            EXPECT_EQ(e.PreparaVista(0, true), 0);
            EXPECT_NE(e.GetVista(0)->imagen, nullptr);
        } else {
            EXPECT_EQ(progreso, std::vector<int32_t>({20, 40, 60, 80, 100}));
            EXPECT_NE(e.GetVista(0)->imagen, nullptr);
        }
        e.DesactivaVista(0);
        EXPECT_EQ(e.GetVista(0)->flags & GEVistaFondo::MASCARAS, 0u);
        // The shown views keep their masks and occluder projections; the others lose them.
        e.ActivaVistas(1, true, true, true);
        EXPECT_NE(e.GetVista(0)->flags & GEVistaFondo::MASCARAS, 0u);
        ASSERT_GT(e.GetVistas().GetNumOcluidores(), 0);
        EXPECT_NE(e.GetVistas().GetOcluidor(0)->GetVista(0), nullptr);
        e.ActivaVistas(0, true, true, true);
        EXPECT_EQ(e.GetVista(0)->flags & GEVistaFondo::MASCARAS, 0u);
        EXPECT_EQ(e.GetVistas().GetOcluidor(0)->GetVista(0), nullptr);
    }
    GEEscenario3D malo;
    EXPECT_NE(malo.Carga("DATA\\FONDOS\\NADA.CAM", 0, nullptr, nullptr, nullptr, nullptr, true), 0);
    EXPECT_EQ(malo.estado, 0u);
    instalado.Restaura();
}

}  // namespace
