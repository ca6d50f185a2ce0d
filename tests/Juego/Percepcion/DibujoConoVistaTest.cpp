// The vision-cone display on the demo mission's world: which character is watched from tick to
// tick and when the watch ends, the band colours, the graphic objects built from the visible area's
// pieces, the display's save block and the world's set-up, release and tick step.
#include <array>
#include <functional>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Motores/PathTool.h"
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
        ASSERT_NE(servicios.ultima, nullptr);
        servicios.registro.clear();
    }
    // One tick of the world's cone step with the character chosen.
    void Tick(Bicho* b)
    {
        Dibujo().SetBichoObservado(b);
        Dibujo().Actualiza();
    }
    // A fresh area, nothing watched, every view on show with no objects, the record empty.
    void Limpia()
    {
        Dibujo().Crea();
        for (VistaConGrafico* v : graficos) {
            v->Muestra(true);
            v->grafico.Avanza();
            v->grafico.padre = nullptr;
        }
        servicios.registro.clear();
        AreaPrueba& a = Area();
        a.escenaOjo = mundo->GetGeometriaEscenario(0);
        a.piezas = {{{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, BANDA_CONO_CERCA, &suelo}};
    }
    AreaPrueba& Area() { return *servicios.ultima; }

    PoligonoMapa suelo;
};

std::string Nombre(const Bicho* b) { return b ? b->GetNombre() : "ninguno"; }

TEST_F(DibujoCono, TheWatchFollowsTheChosenCharacterAndEndsWhenItCanNoLongerBeShown)
{
    suelo.flags = POLIGONO_PLANO;
    const struct Caso {
        const char* nombre;
        std::function<void()> pasos;
        Registro registro;
        const char* observado;
    } casos[] = {
        {"the same character every tick keeps one watch",
         [&] {
             Bicho* a = NuevoBicho("A1", BANDO_ALEMAN, 0);
             for (int i = 0; i < 3; ++i) Tick(a);
         },
         {"inicia:A1", "calcula", "calcula", "calcula"},
         "A1"},
        {"a character without an active vision is not watched",
         [&] { Tick(NuevoBicho("B1", BANDO_ALEMAN, 0, false)); },
         {"detiene"},  // an area with nothing to watch stays stopped
         "ninguno"},
        {"an area that cannot start ends the watch in the same tick",
         [&] {
             Bicho* c = NuevoBicho("C1", BANDO_ALEMAN, 0);
             Area().configuradas.erase(c->GetVista());
             Tick(c);
         },
         {"inicia:C1", "recalcula:C1", "detiene"},
         "ninguno"},
        {"a scene that is not on show keeps the watch and computes nothing",
         [&] {
             graficos[0]->Muestra(false);
             Bicho* a = NuevoBicho("A2", BANDO_ALEMAN, 0);
             Tick(a);
             Tick(a);
         },
         {"inicia:A2"},
         "A2"},
        {"a scene whose parent view is on show is computed",
         [&] {
             graficos[1]->Muestra(false);
             graficos[1]->grafico.padre = &graficos[0]->grafico;
             Tick(NuevoBicho("A3", BANDO_ALEMAN, 1));
         },
         {"inicia:A3", "calcula"},
         "A3"},
        {"a scene outside the scenario list skips the tick",
         [&] { Tick(NuevoBicho("A4", BANDO_ALEMAN, 9)); },
         {"inicia:A4"},
         "A4"},
        {"a character whose vision goes off is dropped and recomputes next time",
         [&] {
             Bicho* a = NuevoBicho("A5", BANDO_ALEMAN, 0);
             Tick(a);
             colocacion.activas.erase(a);
             Tick(a);
         },
         {"inicia:A5", "calcula", "recalcula:A5", "detiene"},
         "ninguno"},
        {"another character takes the watch over",
         [&] {
             Tick(NuevoBicho("A6", BANDO_ALEMAN, 0));
             Tick(NuevoBicho("D6", BANDO_ALIADO, 0));
         },
         {"inicia:A6", "calcula", "recalcula:A6", "detiene", "inicia:D6", "calcula"},
         "D6"},
        {"no character ends the watch",
         [&] {
             Tick(NuevoBicho("A7", BANDO_ALEMAN, 0));
             Tick(nullptr);
         },
         {"inicia:A7", "calcula", "recalcula:A7", "detiene", "detiene"},
         "ninguno"},
        {"a watched character deleted ends the watch without touching its vision",
         [&] {
             Tick(NuevoBicho("A8", BANDO_ALEMAN, 0));
             bichos.pop_back();
             Tick(nullptr);
         },
         {"inicia:A8", "calcula", "detiene"},
         "ninguno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpia();
        c.pasos();
        EXPECT_EQ(servicios.registro, c.registro);
        EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), c.observado);
    }
}

TEST_F(DibujoCono, DrawsOnlyWhenTheAreaAllowsItAndOnlyInTheShownScene)
{
    suelo.flags = POLIGONO_PLANO;
    Limpia();
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    Tick(a);
    EXPECT_EQ(Dibujados(0), 1);
    // The view deletes its per-step objects at its step; the next tick draws them again.
    Grafico(0).Avanza();
    Area().dibujable = false;
    Tick(a);
    EXPECT_EQ(Dibujados(0), 0);
    graficos[0]->Muestra(false);
    Area().dibujable = true;
    Tick(a);
    EXPECT_EQ(Dibujados(0), 0);
    // The eye's scene decides where the pieces go; an eye outside the scene list draws nothing.
    graficos[0]->Muestra(true);
    Area().escenaOjo = mundo->GetGeometriaEscenario(2);
    Tick(a);
    EXPECT_EQ(Dibujados(0), 0);
    EXPECT_EQ(Dibujados(2), 1);
    GeometriaEscenario ajena;
    Area().escenaOjo = &ajena;
    Tick(a);
    for (int32_t e = 0; e < 3; ++e) EXPECT_EQ(Dibujados(e), e == 2 ? 1 : 0) << e;
    EXPECT_EQ(Nombre(Dibujo().GetBichoObservado()), "A");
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
    Limpia();
    PoligonoMapa llano, rampa;
    llano.flags = POLIGONO_PLANO;
    llano.c = 40.0f;
    rampa.a = 0.5f;
    rampa.b = -0.25f;
    rampa.c = 10.0f;
    Area().piezas = {
        {{{100, 200, 40}, {140, 200, 40}, {140, 260, 40}, {100, 260, 40}}, BANDA_CONO_CERCA, &llano},
        {{{0, 0, 7}, {30, 0, 5}}, BANDA_CONO_MEDIA, &rampa},  // two vertices: nothing to draw
        {std::vector<std::array<float, 3>>(MAX_VERTICES_PIEZA_CONO + 1, {1, 2, 3}), BANDA_CONO_MEDIA, &llano},
        // The lowest vertex is the third; the fourth is as low and comes later.
        {{{20, 0, 12}, {60, 0, 30}, {60, 40, 3}, {20, 40, 3}, {0, 20, 9}}, BANDA_CONO_LEJOS, &rampa},
    };
    // A piece of more vertices than the copy buffer holds is not drawn either.
    Tick(NuevoBicho("A", BANDO_ALEMAN, 0));
    const std::vector<GEObjetoGrafico*> objetos = Objetos(Grafico(0));
    ASSERT_EQ(objetos.size(), 2u);

    const struct Esperado {
        std::array<float, 3> origen;
        uint32_t color;
        std::array<float, 4> plano;
        bool general;
        const AreaPrueba::Pieza* pieza;
    } esperados[] = {
        {{100, 200, 40}, mundo->GetColorVistaEnemigoCercaMundo(), {0, 0, 1, 0}, false, &Area().piezas[0]},
        {{60, 40, 3},
         mundo->GetColorVistaEnemigoFocoMundo(),
         {0.5f, -0.25f, -1.0f, 0.5f * 60 - 0.25f * 40 + 10 - 3},
         true,
         &Area().piezas[3]},
    };
    for (size_t i = 0; i < objetos.size(); ++i) {
        SCOPED_TRACE(i);
        const GEObjetoGrafico& o = *objetos[i];
        const Esperado& e = esperados[i];
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(o.posicionReferencia[k], e.origen[size_t(k)]);
            EXPECT_FLOAT_EQ(o.posicionDibujo[k], e.origen[size_t(k)]);
        }
        const GEReferenciaOrden& r = o.GetReferencia();
        const size_t n = e.pieza->vertices.size();
        EXPECT_EQ(r.GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
        EXPECT_EQ((r.GetFlags() & GEReferenciaOrden::PLANO_GENERAL) != 0, e.general);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(r.GetPlano()[k], e.plano[size_t(k)]) << k;
        ASSERT_EQ(r.GetNumVertices(), n);
        ASSERT_EQ(o.GetNumPartes(), 1u);
        const auto* parte = dynamic_cast<const ParteConoVista*>(o.GetParte(0));
        ASSERT_NE(parte, nullptr);
        EXPECT_EQ(parte->color, e.color);
        EXPECT_EQ(parte->modo, 5u);
        ASSERT_EQ(parte->numPuntos, n);
        for (size_t k = 0; k < n; ++k) {
            const std::array<float, 3>& v = e.pieza->vertices[k];
            EXPECT_FLOAT_EQ(r.GetVertices()[k].x, v[0] - e.origen[0]);
            EXPECT_FLOAT_EQ(r.GetVertices()[k].y, v[1] - e.origen[1]);
            for (size_t c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(parte->puntos[k * 3 + c], v[c] - e.origen[c]);
        }
    }
    // The view deletes them at its step.
    Grafico(0).Avanza();
    EXPECT_EQ(Dibujados(0), 0);
}

TEST_F(DibujoCono, ReleaseDropsTheAreaAndTheWatchAndANewMissionStartsAfresh)
{
    Limpia();
    Tick(NuevoBicho("A", BANDO_ALEMAN, 0));
    servicios.registro.clear();
    // The world's contents go with the display and its area.
    mundo->LiberaContenido();
    EXPECT_EQ(servicios.registro, Registro{"borrada"});
    EXPECT_FALSE(mundo->Gestores().GetVistaEnemigo());

    servicios.registro.clear();
    ASSERT_EQ(CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS"), 0);
    EXPECT_TRUE(Dibujo().IsCreado());
    EXPECT_EQ(Dibujo().GetArea(), servicios.ultima);
}

TEST_F(DibujoCono, WithoutAnAreaObjectTheDisplayDrawsNothing)
{
    servicios.hayAreas = false;
    EXPECT_EQ(Dibujo().Crea(), 1);
    servicios.ultima = nullptr;  // deleted by Crea
    EXPECT_FALSE(Dibujo().IsCreado());
    Bicho* a = NuevoBicho("A", BANDO_ALEMAN, 0);
    servicios.registro.clear();
    Tick(a);
    Tick(a);
    // Watched for a tick at a time, with no area to compute: its vision is told to start afresh.
    EXPECT_EQ(servicios.registro, (Registro{"recalcula:?", "recalcula:?"}));
    EXPECT_EQ(Dibujo().GetBichoObservado(), nullptr);
    for (int32_t e = 0; e < 3; ++e) EXPECT_EQ(Dibujados(e), 0);

    // A mission built where no area can be made still loads.
    ASSERT_EQ(CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS"), 0);
    EXPECT_FALSE(Dibujo().IsCreado());
}

TEST_F(DibujoCono, TheWorldsTickShowsTheChosenCharacterWhileTheOptionsAskForCones)
{
    Limpia();
    suelo.flags = POLIGONO_PLANO;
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
    EXPECT_EQ(Dibujados(0), 1);
    // A world tick runs the step too.
    mundo->Actualiza();
    EXPECT_EQ(servicios.registro, (Registro{"inicia:A", "calcula", "calcula"}));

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
