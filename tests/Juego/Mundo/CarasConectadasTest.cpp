// What the running game reaches through its narrow faces, checked on the demo mission's world read
// with the game's parts installed: each face is answered by the part that owns it.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Animacion/GEFiltrosMundo.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ZonaNombrada.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ParedGolpeable.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Mundo/LectorParedesGolpeables.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ListaEscondidos.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using escena_demo::EscenaDemo;

class CarasConectadas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), ""); }
    Mundo& M() { return escena.GetMundo(); }
    EscenaDemo escena;
};

// A renderer that only notes the blocks it is told about.
struct RenderEspia : RenderEscenario {
    std::vector<std::vector<int32_t>> bloques;
    int32_t Inicializa(GEEscenario3D*) override { return 0; }
    void Libera() override {}
    uint32_t GetFlags() const override { return 0; }
    const void* GetVistaActual() const override { return nullptr; }
    void PreparaFrame(int32_t) override {}
    void ActualizaClima() override {}
    void AvisaCambioBloque(int32_t a, int32_t b, int32_t c, int32_t f) override { bloques.push_back({a, b, c, f}); }
    void MarcaFondoSucio() override {}
};

// A patch of the indice background reaches the viewers of the scenario whose file it changed.
TEST_F(CarasConectadas, UnParcheDelFondoLlegaALosVisoresDeSuEscenario)
{
    {
        ListaEscenarios otra;
        ASSERT_TRUE(otra.CreaCargador(false));
        auto* cargador = dynamic_cast<GEGestorCargaDinamica*>(otra.GetCargador());
        ASSERT_NE(cargador, nullptr);
        EXPECT_EQ(cargador->GetAvisoCambio(), &otra.GetAvisoBloques());
        otra.PonCargador(nullptr);
    }
    ListaEscenarios& lista = *M().Gestores().GetEscenarios().get();
    const int32_t indice = 0;
    GEEscenario3D* grafico = lista.GetEscenario(indice)->vista->GetGrafico();
    ASSERT_NE(grafico, nullptr);
    RenderEspia espia;
    ASSERT_TRUE(grafico->GetRenders().Anade(&espia));
    lista.GetAvisoBloques().RefrescaBloque(indice, 1, 2, 3, 4);
    lista.GetAvisoBloques().RefrescaBloque(lista.GetNumEscenarios(), 1, 2, 3, 4);  // no such scenario
    grafico->GetRenders().QuitaNodo(grafico->GetRenders().BuscaValor(&espia));
    EXPECT_EQ(espia.bloques, (std::vector<std::vector<int32_t>>{{indice, 1, 3, 4}}));
}

// The models' palettes take the mission's three colour filters while its world exists.
TEST_F(CarasConectadas, LasPaletasTomanLosFiltrosDeColorDeLaMision)
{
    const GEFiltrosMundo* filtros = GetFiltrosMundo();
    ASSERT_NE(filtros, nullptr);
    EXPECT_TRUE(filtros->HayMundo());
    const GEFiltroColor* propios[] = {&FiltroMision, &FiltroOscuro, &FiltroMisionOscuro};
    for (int32_t i = 0; i < 3; ++i) {
        int32_t r = 200, g = 120, b = 40, r2 = 200, g2 = 120, b2 = 40;
        filtros->Aplica(i, r, g, b, 1.2f);
        propios[i]->Aplica(r2, g2, b2, 1.2f);
        EXPECT_EQ(std::vector<int32_t>({r, g, b}), std::vector<int32_t>({r2, g2, b2})) << i;
    }
    // The darkening filter is always set up; it changes a colour.
    int32_t r = 200, g = 120, b = 40;
    filtros->Aplica(1, r, g, b, 1.0f);
    EXPECT_LT(r, 200);
    Mundo* mundo = g_Mundo;
    InstalacionJuego::PublicaMundo(nullptr);
    EXPECT_FALSE(filtros->HayMundo());
    InstalacionJuego::PublicaMundo(mundo);
}

// The mission's walls that can be struck are read with the world, each with its wall object.
TEST_F(CarasConectadas, LasParedesGolpeablesSeLeenConLaMision)
{
    ASSERT_EQ(M().ObjetosEscena().GetParedesGolpeables().GetCuenta(), 1);
    const ParedGolpeableDatos* datos =
        CLista<ParedGolpeableDatos*>::Valor(M().ObjetosEscena().GetParedesGolpeables().GetPrimero());
    EXPECT_STREQ(datos->GetNombre(), "TAPIA_EDIFICIO");
    EXPECT_FLOAT_EQ(datos->altura, 80.0f);
    const ParedGolpeable* pared = nullptr;
    for (NodoAnillo* n = M().ObjetosEscena().GetAreas().GetPrimero(); n != M().ObjetosEscena().GetAreas().GetCabeza();
         n = n->siguiente)
        if (auto* p = dynamic_cast<ParedGolpeable*>(CLista<Area*>::Valor(n))) pared = p;
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(pared->GetDatos(), datos);
    EXPECT_STREQ(pared->nombre, "TAPIA_EDIFICIO");
    EXPECT_EQ(M().BuscaParedGolpeable("TAPIA_EDIFICIO"), datos);
    // A refused entry (no height) fails the step; an absent section reads nothing.
    LectorParedesGolpeables lector;
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( [ .NOMBRE OTRA .ESCENARIO EXTERIOR .BASEIZ ( 0 0 0 ) .BASEDER ( 10 0 0 ) ] )", nullptr), 0);
    EXPECT_EQ(lector.Lee(M(), f.GetRaiz()), 1);
    EXPECT_EQ(lector.Lee(M(), nullptr), 0);
    EXPECT_EQ(M().ObjetosEscena().GetParedesGolpeables().GetCuenta(), 1);
}

// What lies out of play: the polygons of a zone get the out-of-map flag through the world's record
// of changes, and the named facades lose their "read" bit.
TEST_F(CarasConectadas, LoQueQuedaFueraDeJuego)
{
    struct Cambios : CaraCambiosSectores {
        std::vector<std::pair<PoligonoMapa*, uint32_t>> puestos;
        void PonFlagsSector(PoligonoMapa* p, uint32_t f) override { puestos.push_back({p, f}); }
        void QuitaFlagsSector(PoligonoMapa*, uint32_t) override {}
    } cambios;
    GeometriaEscenario* g = M().GetGeometriaEscenario(0);
    ASSERT_NE(g, nullptr);
    const ZonaNombrada* zona = g->GetZona(0);
    ASSERT_NE(zona, nullptr);
    const std::string nombreZona = zona->nombre;
    uint32_t enZona = 0;
    for (uint32_t i = 0; i < g->GetNumPoligonosTotal(); ++i)
        enZona += g->GetPoligonoPorIndice(int32_t(i))->zonas[0] & 1u;
    ASSERT_GT(enZona, 0u);
    DescripcionFachada* fachada =
        CLista<DescripcionFachada*>::Valor(M().ObjetosEscena().GetDescripcionesFachada().GetPrimero());
    ASSERT_TRUE(fachada->flags & FACHADA_LEIDA);
    const std::string nombreEscena = M().Gestores().GetEscenarios()->GetEscenario(0)->nombre;
    const std::string texto = "( [ .ESC " + nombreEscena + " .ZONA_SECTORES " + nombreZona + " .FACHADAS ( " +
                              std::to_string(fachada->id) + " 99999 ) ] [ .ESC NINGUNO .ZONA_SECTORES X ] )";
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto(texto.c_str(), nullptr), 0);
    LectorFueraDeJuego lector;
    // Without a record of changes the polygons keep their flags; the facades are still changed.
    EXPECT_EQ(lector.Lee(M(), f.GetRaiz()), 0);
    EXPECT_FALSE(fachada->flags & FACHADA_LEIDA);
    PonPropio(M().Gestores().GetCambiosSectores(), reinterpret_cast<CambiosSectores*>(&cambios), &cambios,
              [](CambiosSectores*) {});
    EXPECT_EQ(lector.Lee(M(), f.GetRaiz()), 0);
    M().Gestores().GetCambiosSectores().reset();
    EXPECT_EQ(cambios.puestos.size(), enZona);
    for (const auto& [p, flags] : cambios.puestos) {
        EXPECT_EQ(flags, POLIGONO_FUERA_MAPA);
        EXPECT_TRUE(p->zonas[0] & 1u);
    }
}

// Every cable of the world is stepped each tick: an elastic cable with nobody on it stops sagging.
TEST_F(CarasConectadas, LosCablesAvanzanCadaTick)
{
    EXPECT_NE(GetActorTickMundo(TICK_CABLES), nullptr);
    auto* cable = new Cable;
    cable->numNodos = 2;
    cable->nodos.resize(2);
    cable->nodos[0].longitud = 100.0f;
    cable->nodos[1].x = 100.0f;
    cable->elasticidad = 1.0f;
    cable->flecha = 123.0f;
    ASSERT_TRUE(M().ObjetosEscena().GetCables().AnadePropio(cable));
    escena.Tick();
    EXPECT_EQ(cable->flecha, 0.0f);
}

// The viewers ask the running world for its cables, drawn as they hang, and for the automatic
// camera zones of its scenarios.
TEST_F(CarasConectadas, LosVisoresVenLosCablesYLasZonasDeCamaraDelMundo)
{
    ASSERT_NE(g_EntornoVisor, nullptr);
    CaraEntornoVisor& entorno = *g_EntornoVisor;
    const int32_t antes = entorno.GetNumCables();
    auto* cable = new Cable;
    cable->escenario = 0;
    cable->numNodos = 2;
    cable->nodos.resize(2);
    cable->nodos[0] = {nullptr, 10, 20, 0, 100, 50, 0};
    cable->nodos[1].x = 60;
    ASSERT_TRUE(M().ObjetosEscena().GetCables().AnadePropio(cable));
    EXPECT_EQ(entorno.GetNumCables(), antes + 1);
    CableVisor visto;
    ASSERT_TRUE(entorno.GetCable(antes, visto));
    EXPECT_EQ(visto.escenario, 0);
    ASSERT_EQ(visto.nodos.size(), 2u);
    EXPECT_EQ(visto.nodos[0].altura, 100.0f);
    EXPECT_EQ(visto.nodos[1].x, 60.0f);
    EXPECT_FALSE(entorno.GetCable(antes + 1, visto));

    const MundoMovimientoCamara* zonas = entorno.GetZonasCamara();
    ASSERT_NE(zonas, nullptr);
    EXPECT_EQ(zonas->GetNumEscenarios(), M().GetNumEscenarios());
    PoligonoMapa* suelo = M().GetGeometriaEscenario(0)->GetPoligono(0);
    ASSERT_NE(suelo, nullptr);
    EXPECT_EQ(zonas->GetIndiceGeometria(suelo), 0);
    Escenario* e = M().Gestores().GetEscenarios()->GetEscenario(0);
    ZonaCamaraAutomatica z;
    z.zona = 5;
    z.giro = 30.0f;
    z.zoom = 2.0f;
    e->zonasCamara.push_back(z);
    const uint32_t zonasAntes = suelo->zonas[0];
    ZonaCamaraMovimiento hallada;
    suelo->zonas[0] &= ~(1u << 5);
    EXPECT_FALSE(zonas->BuscaZona(0, suelo, &hallada));
    suelo->zonas[0] |= 1u << 5;
    ASSERT_TRUE(zonas->BuscaZona(0, suelo, &hallada));
    EXPECT_EQ(hallada.zona, 5);
    EXPECT_EQ(hallada.giro, 30.0f);
    EXPECT_EQ(hallada.zoom, 2.0f);
    suelo->zonas[0] = zonasAntes;
    e->zonasCamara.pop_back();
}

// The animators' scenario effects run while a viewer on screen can show the scenario this tick.
TEST_F(CarasConectadas, LosEfectosDeUnEscenarioSiguenASuByteDelMundo)
{
    ServiciosAnimador& s = GetServiciosAnimador();
    ASSERT_TRUE(M().GetBytesEscenario());
    for (const uint8_t valor : {0, 1}) {
        M().GetBytesEscenario()[0] = valor;
        EXPECT_EQ(s.IsEfectosEscenario(0), valor != 0);
    }
    EXPECT_FALSE(s.IsEfectosEscenario(-1));
    EXPECT_FALSE(s.IsEfectosEscenario(M().GetNumEscenariosMundo()));
}

// A scenery dummy of a shown scenario is placed for drawing where it stands.
TEST_F(CarasConectadas, UnDummySeColocaParaPintarseDondeEsta)
{
    InterfazEntidadesMundo* entidades = M().GetEntidades();
    ASSERT_NE(entidades, nullptr);
    Dummy d;
    d.objetoMundo = new ObjetoMundo;
    d.posicion = {7, 8, 9};
    d.angulo = 100;
    d.desfaseAngulo = 5;
    entidades->PreparaPintadoDummy(&d);
    EXPECT_EQ(d.objetoMundo->posicion, (Vector3D{7, 8, 9}));
    EXPECT_EQ(d.objetoMundo->angulo, 105);
}

// The bichos and the sound ask the running mission for its main viewer: the scenario it shows, its
// screen mapping and camera angles, a point of its picture on the world's ground, and the
// scenario of the active viewer.
TEST_F(CarasConectadas, LaMisionContestaPorSuVisorPrincipal)
{
    ServiciosConsultasBicho& consultas = GetServiciosConsultasBicho();
    ASSERT_TRUE(escena.Muestra({0, 1, 1400.0f, 500.0f, 1.0f}, 320, 240));
    V_Visor& visor = escena.GetVisor();
    ASSERT_EQ(&visor, escena.GetMision().GetVisores()->GetVisor(0));
    EXPECT_EQ(consultas.GetEscenaVisor(), 0);
    EXPECT_EQ(GetServiciosAudio().GetEscenarioActivo(), 0);
    float e[4];
    visor.GetEscalaPantalla(e);
    Vector3D origen;
    float escala = 0.0f;
    ASSERT_TRUE(consultas.GetEscalaPantalla(origen, escala));
    EXPECT_EQ(origen.x, e[0]);
    EXPECT_EQ(origen.y, e[1]);
    EXPECT_EQ(escala, e[2]);
    int32_t giro = 0, inclinacion = 0;
    visor.GetAnguloGiro(giro);
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(consultas.GetAnguloGiroVisor(), uint32_t(giro));
    EXPECT_EQ(consultas.GetAnguloInclinacionVisor(), uint32_t(inclinacion));
    // A ground point seen in the picture is found again from its pixel.
    const float suelo[3] = {1450.0f, 520.0f, 0.0f};
    float plano[2];
    visor.GetTransformacion().Proyecta(plano, suelo);
    const float pixel[2] = {(plano[0] - e[0]) * e[2], (plano[1] - e[1]) * e[2]};
    Vector3D hallado;
    ASSERT_TRUE(GetServiciosEscondites().PantallaAMundo(pixel, hallado));
    EXPECT_NEAR(hallado.x, suelo[0], 0.05f);
    EXPECT_NEAR(hallado.y, suelo[1], 0.05f);
    EXPECT_NEAR(hallado.z, 0.0f, 0.05f);
}

}  // namespace
