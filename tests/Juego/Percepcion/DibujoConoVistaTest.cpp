// The vision-cone display on the demo mission's world: which character is watched from tick to
// tick and when the watch ends, the band colours, the graphic objects built from the visible area's
// pieces, the display's save block and the world's set-up, release and tick step.
#include <array>
#include <cstring>
#include <functional>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Percepcion/ConoVistaPrueba.h"
#include "Juego/Percepcion/ParteConoVista.h"
#include "data/Configuracion.h"

namespace {

using namespace prueba_cono;

class DibujoCono : public EntornoCono {
protected:
    void SetUp() override
    {
        EntornoCono::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(mundo->Gestores().GetVistaEnemigo());
        ASSERT_NE(Dibujo().GetArea(), nullptr);
    }
    // A fresh area, nothing watched, every view on show with no objects, no effects.
    void Limpia()
    {
        Dibujo().Crea();
        for (VistaConGrafico* v : graficos) {
            v->Muestra(true);
            v->grafico.Avanza();
            v->grafico.padre = nullptr;
        }
        efectos.clear();
    }
};

std::string Nombre(const Bicho* b) { return b ? b->GetNombre() : "ninguno"; }

TEST_F(DibujoCono, TheWatchFollowsTheChosenCharacterAndEndsWhenItCanNoLongerBeShown)
{
    const struct Caso {
        const char* nombre;
        std::function<void()> pasos;
        Registro efectos;
        const char* observado;
        bool activa;  // the area runs on the watched character's vision
    } casos[] = {
        {"the same character every tick keeps one watch, drawn every tick",
         [&] {
             Bicho* a = NuevoBicho("A1", BANDO_ALEMAN, 0);
             for (int i = 0; i < 3; ++i) Tick(a);
         },
         {"dibuja", "dibuja", "dibuja"},
         "A1",
         true},
        {"a character without an active vision is not watched",
         [&] { Tick(NuevoBicho("B1", BANDO_ALEMAN, 0, false)); },
         {},
         "ninguno",
         false},
        {"an area that cannot start (a vision never configured) ends the watch in the same tick",
         [&] { Tick(NuevoBicho("C1", BANDO_ALEMAN, 0, true, false)); },
         {"recalcula:C1"},
         "ninguno",
         false},
        {"a scene that is not on show keeps the watch and draws nothing",
         [&] {
             graficos[0]->Muestra(false);
             Bicho* a = NuevoBicho("A2", BANDO_ALEMAN, 0);
             Tick(a);
             Tick(a);
         },
         {},
         "A2",
         true},
        {"a scene whose parent view is on show is drawn",
         [&] {
             graficos[1]->Muestra(false);
             graficos[1]->grafico.padre = &graficos[0]->grafico;
             Tick(NuevoBicho("A3", BANDO_ALEMAN, 1));
         },
         {"dibuja"},
         "A3",
         true},
        {"a scene outside the scenario list skips the tick",
         [&] { Tick(NuevoBicho("A4", BANDO_ALEMAN, 9)); },
         {},
         "A4",
         true},
        {"a character whose vision goes off is dropped and recomputes next time",
         [&] {
             Bicho* a = NuevoBicho("A5", BANDO_ALEMAN, 0);
             Tick(a);
             colocacion.activas.erase(a);
             Tick(a);
         },
         {"dibuja", "recalcula:A5", "para"},
         "ninguno",
         false},
        {"another character takes the watch over",
         [&] {
             Tick(NuevoBicho("A6", BANDO_ALEMAN, 0));
             Tick(NuevoBicho("D6", BANDO_ALIADO, 0));
         },
         {"dibuja", "recalcula:A6", "dibuja"},  // stopped and started again in one tick
         "D6",
         true},
        {"no character ends the watch",
         [&] {
             Tick(NuevoBicho("A7", BANDO_ALEMAN, 0));
             Tick(nullptr);
         },
         {"dibuja", "recalcula:A7", "para"},
         "ninguno",
         false},
        {"a watched character deleted ends the watch without touching its vision",
         [&] {
             Tick(NuevoBicho("A8", BANDO_ALEMAN, 0));
             bichos.back()->SetVista(nullptr);
             bichos.pop_back();
             Tick(nullptr);
         },
         {"dibuja", "para"},
         "ninguno",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        c.pasos();
        EXPECT_EQ(efectos, c.efectos);
        EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), c.observado);
        EXPECT_EQ(AreaActiva(), c.activa);
    }
}

TEST_F(DibujoCono, DrawsOnlyWhenTheAreaAllowsItAndOnlyInTheShownScene)
{
    Limpia();
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    Tick(a);
    EXPECT_GT(Dibujados(0), 0);
    // The view deletes its per-step objects at its step; an eye moved off the floor gives an area
    // that cannot be drawn this tick.
    Grafico(0).Avanza();
    PoligonoMapa* suelo = a->GetPoligono();
    const Vector3D donde = a->GetPosicion();
    a->SetPoligono(nullptr);
    a->PonPosicion({donde.x + 1.0f, donde.y, donde.z});
    Tick(a);
    EXPECT_EQ(DibujadosTodos(), 0);
    // Back on the floor, in a scene that is not on show: nothing either.
    Coloca(*a, 0);
    graficos[0]->Muestra(false);
    Tick(a);
    EXPECT_EQ(DibujadosTodos(), 0);
    // The eye's scene decides where the pieces go: standing on the floor of scene 2.
    graficos[0]->Muestra(true);
    Coloca(*a, 2);
    Tick(a);
    EXPECT_EQ(Dibujados(0), 0);
    EXPECT_GT(Dibujados(2), 0);
    // An eye on a floor outside the world's scene list draws nothing.
    Grafico(2).Avanza();
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 400, 400, 0);
    const std::unique_ptr<ListaGeometriasEscenario> ajena = prueba::CargaEscena(malla.Termina("A", {}));
    ASSERT_TRUE(ajena);
    PoligonoMapa* fuera = ajena->GetGeometria(0)->GetPoligonoBajoPunto(100, 100, 1e6f);
    ASSERT_NE(fuera, nullptr);
    a->PonPosicion({100, 100, 0});
    a->SetPoligono(fuera);
    Tick(a);
    EXPECT_EQ(DibujadosTodos(), 0);
    EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), "A");
    a->SetPoligono(suelo);
    Dibujo().SetBichoObservado(nullptr);
}

TEST_F(DibujoCono, TheWatchedSceneIsTheWindowExitsWhileAtAWindow)
{
    Limpia();
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    EXPECT_EQ(Dibujo().GetEscenarioObservado(), -1);
    Tick(a);
    EXPECT_EQ(Dibujo().GetEscenarioObservado(), 0);
    Bicho ventana;
    a->SetObjetoPaso(PASO_VENTANA, &ventana);
    // A window that publishes no record: the character's own scene.
    EXPECT_EQ(Dibujo().GetEscenarioObservado(), 0);
    DatosVentana datos;
    datos.salida.poligono = mundo->GetGeometriaEscenario(2)->GetPoligono(0);
    colocacion.ventanas[&ventana] = datos;
    EXPECT_EQ(Dibujo().GetEscenarioObservado(), 2);
    PoligonoMapa fuera;
    colocacion.ventanas[&ventana].salida.poligono = &fuera;
    EXPECT_EQ(Dibujo().GetEscenarioObservado(), -1);
    a->SetObjetoPaso(PASO_VENTANA, nullptr);
}

TEST_F(DibujoCono, BandColoursFollowSideAlertAndTheScenariosOwnColours)
{
    Mundo& m = *mundo;
    m.Gestores().GetEscenarios()->GetEscenario(2)->coloresEnemigo[1] = 0x1234;
    m.Gestores().GetEscenarios()->GetEscenario(2)->coloresEnemigoDados[1] = 1;
    m.Gestores().GetEscenarios()->GetEscenario(1)->coloresAliado[2] = 0x0BAD;
    m.Gestores().GetEscenarios()->GetEscenario(1)->coloresAliadoDados[2] = 1;
    const uint32_t enemigo[3] = {m.GetColorVistaEnemigoCercaMundo(), m.GetColorVistaEnemigoLejosMundo(),
                                 m.GetColorVistaEnemigoFocoMundo()};
    const uint32_t aliado[3] = {m.GetColorVistaAliadoCercaMundo(), m.GetColorVistaAliadoLejosMundo(),
                                m.GetColorVistaAliadoFocoMundo()};
    const struct Caso {
        int32_t bando;
        bool alerta;
        int32_t escena;
        std::array<uint32_t, 3> colores;
    } casos[] = {
        // Neutral characters and alerted ones: fixed colours whatever the mission sets.
        {BANDO_NEUTRAL, false, 0, {0x4231, 0x18ED, 0x084B}},
        {BANDO_NEUTRAL, true, 1, {0x4231, 0x18ED, 0x084B}},
        {BANDO_ALEMAN, true, 1, {0x8A28, 0x68E3, 0x5841}},
        {BANDO_ALIADO, true, 2, {0x8A28, 0x68E3, 0x5841}},
        // The mission's colours; the ally's far band keeps its default, the mission not giving it.
        {BANDO_ALEMAN, false, 0, {enemigo[0], enemigo[1], enemigo[2]}},
        {BANDO_ALIADO, false, 0, {aliado[0], aliado[1], 0xF81F}},
        {BANDO_ALEMAN, false, -1, {enemigo[0], enemigo[1], enemigo[2]}},
        // A scenario's own colour replaces only the band it sets.
        {BANDO_ALEMAN, false, 2, {enemigo[0], 0x1234, enemigo[2]}},
        {BANDO_ALIADO, false, 2, {aliado[0], aliado[1], aliado[2]}},
        {BANDO_ALIADO, false, 1, {aliado[0], aliado[1], 0x0BAD}},
        {BANDO_ALEMAN, false, 1, {enemigo[0], enemigo[1], enemigo[2]}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "side " << c.bando << " alert " << c.alerta << " scene " << c.escena);
        Bicho b;
        b.SetBandoDefinido(c.bando);
        b.SetBandoActual(BANDO_ALIADO);  // the side it was defined with counts
        if (c.alerta) b.PonEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA);
        uint32_t colores[3] = {};
        DibujoConoVista::GetColores(m, b, c.escena, colores);
        EXPECT_EQ((std::array<uint32_t, 3>{colores[0], colores[1], colores[2]}), c.colores);
    }

    // A vision whose cone colour is not the usual one (a seeing delay's or a suspicious patrol's
    // blink) is drawn in it, the middle and far bands at three quarters and half; a neutral
    // character keeps its fixed colours; the usual colour leaves the side's.
    const struct CasoColor {
        int32_t bando;
        bool alerta;
        std::array<uint8_t, 3> cono;
        std::array<uint32_t, 3> colores;
    } colores[] = {
        {BANDO_ALEMAN, false, {0, 0, 129}, {0x0010, 0x000C, 0x0008}},
        {BANDO_ALEMAN, true, {0, 0, 129}, {0x0010, 0x000C, 0x0008}},
        {BANDO_ALIADO, false, {255, 255, 255}, {0xFFFF, 0xBDF7, 0x7BEF}},
        {BANDO_NEUTRAL, false, {0, 0, 129}, {0x4231, 0x18ED, 0x084B}},
        {BANDO_ALEMAN,
         false,
         {COLOR_CONO_INICIAL[0], COLOR_CONO_INICIAL[1], COLOR_CONO_INICIAL[2]},
         {enemigo[0], enemigo[1], enemigo[2]}},
        {BANDO_ALEMAN,
         true,
         {COLOR_CONO_INICIAL[0], COLOR_CONO_INICIAL[1], COLOR_CONO_INICIAL[2]},
         {0x8A28, 0x68E3, 0x5841}},
    };
    for (const CasoColor& c : colores) {
        SCOPED_TRACE(testing::Message() << "side " << c.bando << " colour " << int(c.cono[0]) << " " << int(c.cono[1])
                                        << " " << int(c.cono[2]));
        Bicho b;
        VistaTriangular vista;
        std::memcpy(vista.colorCono, c.cono.data(), 3);
        b.SetVista(&vista);
        b.SetBandoDefinido(c.bando);
        if (c.alerta) b.PonEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA);
        uint32_t salida[3] = {};
        DibujoConoVista::GetColores(m, b, 0, salida);
        EXPECT_EQ((std::array<uint32_t, 3>{salida[0], salida[1], salida[2]}), c.colores);
        b.SetVista(nullptr);
    }
}

// The objects of a view's per-step list, in order.
std::vector<GEObjetoGrafico*> Objetos(GEEscenario3D& g)
{
    std::vector<GEObjetoGrafico*> v;
    for (NodoAnillo* n = g.objetosTick.GetPrimero(); n != g.objetosTick.GetCabeza(); n = n->siguiente)
        v.push_back(CLista<GEObjetoGrafico*>::Valor(n));
    return v;
}

TEST_F(DibujoCono, EachPieceBecomesAFloorPolygonAroundItsOrigin)
{
    // A watcher on the grass north of the river looking south: its area lies on flat grass, on
    // the sloping bank and on the water.
    Limpia();
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    const float punto[2] = {1300.0f, 950.0f};
    Coloca(*a, 0, punto);
    a->SetAngulo(0x40000000u);
    Tick(a);
    const AreaVisible& area = *Dibujo().GetArea();
    std::vector<const PoligonoVisible*> piezas;
    for (const PoligonoVisible& p : area.GetPiezas())
        if (p.numVertices > 2) piezas.push_back(&p);
    const std::vector<GEObjetoGrafico*> objetos = Objetos(Grafico(0));
    ASSERT_EQ(objetos.size(), piezas.size());
    ASSERT_FALSE(objetos.empty());

    const uint32_t colores[3] = {mundo->GetColorVistaEnemigoFocoMundo(), mundo->GetColorVistaEnemigoLejosMundo(),
                                 mundo->GetColorVistaEnemigoCercaMundo()};
    int32_t llanas = 0, inclinadas = 0;
    for (size_t i = 0; i < objetos.size(); ++i) {
        SCOPED_TRACE(i);
        const GEObjetoGrafico& o = *objetos[i];
        const PoligonoVisible& pieza = *piezas[i];
        const PoligonoMapa& suelo = *pieza.fuente;
        const int32_t n = pieza.numVertices;
        // The origin: a flat floor's first vertex; on a sloped floor the lowest vertex, the first
        // of equal ones.
        int32_t k0 = 0;
        if (!suelo.IsPlano())
            for (int32_t k = 1; k < n; ++k)
                if (pieza.vertices[k][2] < pieza.vertices[k0][2]) k0 = k;
        const float* origen = pieza.vertices[k0];
        const std::array<float, 4> plano =
            suelo.IsPlano() ? std::array<float, 4>{0, 0, 1, 0}
                            : std::array<float, 4>{suelo.a, suelo.b, -1.0f,
                                                   suelo.a * origen[0] + suelo.b * origen[1] + suelo.c - origen[2]};
        (suelo.IsPlano() ? llanas : inclinadas)++;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(o.posicionReferencia[k], origen[k]);
            EXPECT_FLOAT_EQ(o.posicionDibujo[k], origen[k]);
        }
        const GEReferenciaOrden& r = o.GetReferencia();
        EXPECT_EQ(r.GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
        EXPECT_EQ((r.GetFlags() & GEReferenciaOrden::PLANO_GENERAL) != 0, !suelo.IsPlano());
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(r.GetPlano()[k], plano[size_t(k)]) << k;
        ASSERT_EQ(r.GetNumVertices(), uint32_t(n));
        ASSERT_EQ(o.GetNumPartes(), 1u);
        const auto* parte = dynamic_cast<const ParteConoVista*>(o.GetParte(0));
        ASSERT_NE(parte, nullptr);
        EXPECT_EQ(parte->color, colores[pieza.banda]);
        EXPECT_EQ(parte->modo, 5u);
        ASSERT_EQ(parte->numPuntos, uint32_t(n));
        for (int32_t k = 0; k < n; ++k) {
            const float* v = pieza.vertices[k];
            EXPECT_FLOAT_EQ(r.GetVertices()[k].x, v[0] - origen[0]);
            EXPECT_FLOAT_EQ(r.GetVertices()[k].y, v[1] - origen[1]);
            for (size_t c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(parte->puntos[size_t(k) * 3 + c], v[c] - origen[c]);
        }
    }
    EXPECT_GT(llanas, 0);
    EXPECT_GT(inclinadas, 0);
    // The view deletes them at its step.
    Grafico(0).Avanza();
    EXPECT_EQ(Dibujados(0), 0);
}

TEST_F(DibujoCono, ReleaseDropsTheAreaAndTheWatchAndANewMissionStartsAfresh)
{
    Limpia();
    Tick(NuevoBicho("A", BANDO_ALEMAN, 0));
    ASSERT_EQ(efectos, Registro{"dibuja"});
    // The world's contents go with the display and its area.
    mundo->LiberaContenido();
    EXPECT_FALSE(mundo->Gestores().GetVistaEnemigo());

    ASSERT_EQ(CargaDemo(), 0);
    EXPECT_TRUE(Dibujo().IsCreado());
    ASSERT_NE(Dibujo().GetArea(), nullptr);
    EXPECT_FALSE(Dibujo().GetArea()->IsActiva());
    EXPECT_EQ(Dibujo().GetBichoObservado(), nullptr);
}

TEST_F(DibujoCono, WithoutAnAreaObjectTheDisplayDrawsNothing)
{
    // A display released keeps no area object until the next mission makes one.
    Dibujo().Libera();
    EXPECT_FALSE(Dibujo().IsCreado());
    EXPECT_EQ(Dibujo().GetArea(), nullptr);
    for (VistaConGrafico* v : graficos) v->grafico.Avanza();
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    efectos.clear();
    Tick(a);
    a->GetVista()->configurada = 0;
    Tick(a);
    // Watched for a tick at a time, with no area to compute: its vision is told to start afresh.
    EXPECT_EQ(efectos, (Registro{"recalcula:A", "recalcula:A"}));
    EXPECT_EQ(Dibujo().GetBichoObservado(), nullptr);
    EXPECT_EQ(DibujadosTodos(), 0);

    ASSERT_EQ(CargaDemo(), 0);
    EXPECT_TRUE(Dibujo().IsCreado());
}

TEST_F(DibujoCono, TheWorldsTickShowsTheChosenCharacterWhileTheOptionsAskForCones)
{
    Limpia();
    Configuracion opciones;
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    auto* objetivo = new ObjetivoCono;
    objetivo->Inicializa();
    PonPropio(mundo->Gestores().GetGestorMarcadores(), objetivo);
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    objetivo->Fija(a, 1);

    mundo->ActualizaConoVista();
    EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), "A");
    const int32_t dibujados = Dibujados(0);
    EXPECT_GT(dibujados, 0);
    // A world tick runs the step too: the same pieces again.
    Grafico(0).Avanza();
    mundo->Actualiza();
    EXPECT_EQ(Dibujados(0), dibujados);

    // With the option off the step does nothing at all.
    opciones.permiteVistasAlemanes = false;
    objetivo->Suspende();
    mundo->ActualizaConoVista();
    EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), "A");
    // A suspended target shows nothing.
    opciones.permiteVistasAlemanes = true;
    mundo->ActualizaConoVista();
    EXPECT_EQ(Dibujo().GetBichoObservado(), nullptr);
    // Without a target in the world nothing is chosen.
    objetivo->Fija(a, 1);
    mundo->ActualizaConoVista();
    EXPECT_EQ(Dibujo().GetBichoObservado(), a);
    mundo->Gestores().GetGestorMarcadores().reset();
    mundo->ActualizaConoVista();
    EXPECT_EQ(Dibujo().GetBichoObservado(), nullptr);

    g_Configuracion = anteriores;
}

}  // namespace
