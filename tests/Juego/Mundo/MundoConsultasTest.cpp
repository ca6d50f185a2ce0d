// The world's queries and forwarders on the demo mission's world: lookups by name and identifier,
// the scenario forwarders and their neutral answers, the vision-cone colours, the diving
// destinations, the marker forwarders, destruction and the explosion's pass over the windows.
#include <map>

#include "Juego/Motores/PathTool.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_mundo;

// Objects of the lists are tokens: addresses of the entries of a table of names.
struct Objetos : CaraObjetosMundo {
    const char* GetNombreCable(const Cable* c) override { return reinterpret_cast<const char*>(c); }
    int32_t GetIdFachada(const DescripcionFachada* d) override { return *reinterpret_cast<const int32_t*>(d); }
    const char* GetNombrePared(const ParedGolpeableDatos* p) override { return reinterpret_cast<const char*>(p); }
};

// A window's behaviour that keeps the events it receives, with a copy of the explosion's block.
class ComporVentana : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        codigos.push_back(codigo);
        if (codigo == EVENTO_EXPLOSION) {
            bloque = *static_cast<ParametrosExplosion*>(parametro);
            impacto = *bloque.impacto;
        }
    }
    std::vector<int32_t> codigos;
    ParametrosExplosion bloque;
    DescImpacto impacto;
};

class MundoConsultas : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        if (HasFatalFailure()) return;
        g_dificultad = 1;
        vistas.elementos = {"LUZ", "HUMO"};
        ASSERT_EQ(CargaDemo(), 0);
    }
    void TearDown() override
    {
        PonCaraObjetosMundo(nullptr);
        EntornoMundo::TearDown();
    }
};

TEST_F(MundoConsultas, FindsTheFirstObjectOfANameOrIdentifier)
{
    static char cableA[] = "Cable", cableB[] = "Cable", cableC[] = "cable2";
    static int32_t fachadas[] = {7, 9, 9};
    auto noLibera = [](auto*) {};
    for (char* c : {cableA, cableB, cableC})
        mundo->ObjetosEscena().GetCables().AnadePropio(reinterpret_cast<Cable*>(c), noLibera);
    for (int32_t& f : fachadas)
        mundo->ObjetosEscena().GetDescripcionesFachada().AnadePropio(reinterpret_cast<DescripcionFachada*>(&f),
                                                                     noLibera);
    mundo->ObjetosEscena().GetParedesGolpeables().AnadePropio(reinterpret_cast<ParedGolpeableDatos*>(cableC), noLibera);
    // Without the objects' face nothing is found.
    EXPECT_EQ(mundo->BuscaCable("Cable"), nullptr);
    Objetos objetos;
    PonCaraObjetosMundo(&objetos);
    EXPECT_EQ(mundo->BuscaCable("Cable"), reinterpret_cast<Cable*>(cableA));
    EXPECT_EQ(mundo->BuscaCable("CABLE"), nullptr);  // exact comparison
    EXPECT_EQ(mundo->BuscaCable(nullptr), nullptr);
    EXPECT_EQ(mundo->BuscaDescripcionFachada(9), reinterpret_cast<DescripcionFachada*>(&fachadas[1]));
    EXPECT_EQ(mundo->BuscaDescripcionFachada(8), nullptr);
    EXPECT_EQ(mundo->BuscaParedGolpeable("cable2"), reinterpret_cast<ParedGolpeableDatos*>(cableC));
    EXPECT_EQ(mundo->BuscaParedGolpeable("Cable2"), nullptr);
}

TEST_F(MundoConsultas, ForwardsToTheScenarios)
{
    Mundo& m = *mundo;
    EXPECT_EQ(m.GetNumEscenarios(), 5);
    EXPECT_EQ(m.GetEscenario("interior"), m.Gestores().GetEscenarios()->GetEscenario(2));
    EXPECT_EQ(m.GetEscenario("NINGUNO"), nullptr);
    EXPECT_STREQ(m.GetNombreEscenario(0), "EXTERIOR");
    EXPECT_EQ(m.GetNombreEscenario(5), nullptr);
    EXPECT_EQ(m.GetNombreEscenario(-1), nullptr);
    m.Gestores().GetEscenarios()->GetEscenario(1)->destinoSalidaBuceo = 2;
    EXPECT_EQ(m.GetEscenarioSalidaBuceo(1), 2);
    EXPECT_EQ(m.GetCargadorImagenes(), m.Gestores().GetEscenarios()->GetCargador());
    EXPECT_EQ(m.GetIndiceGraficoEscenario(0, "HUMO"), 1);
    EXPECT_EQ(m.GetIndiceGraficoEscenario(5, "HUMO"), -1);
    m.CambiaGraficoEscenario(0, 0, true);
    m.CambiaGraficoEscenarioPorNombre(0, "HUMO", true);
    m.CambiaGraficoEscenarioPorNombre(0, "NADA", true);
    m.CambiaGraficoEscenario(5, 0, true);
    EXPECT_EQ(m.Gestores().GetEscenarios()->GetEscenario(0)->graficosActivos, (std::vector<int32_t>{0, 1}));
    m.CambiaGraficoEscenarioPorNombre(0, "LUZ", false);
    EXPECT_EQ(m.Gestores().GetEscenarios()->GetEscenario(0)->graficosActivos, (std::vector<int32_t>{1}));

    // A world without a scenario list gives the neutral answers.
    Mundo vacio;
    EXPECT_EQ(vacio.GetNumEscenarios(), 0);
    EXPECT_EQ(vacio.GetEscenario("EXTERIOR"), nullptr);
    EXPECT_EQ(vacio.GetNumEscenario("EXTERIOR"), -1);
    EXPECT_EQ(vacio.GetNombreEscenario(0), nullptr);
    EXPECT_EQ(vacio.GetEscenarioSalidaBuceo(0), -1);
    EXPECT_EQ(vacio.GetCargadorImagenes(), nullptr);
    EXPECT_EQ(vacio.GetIndiceGraficoEscenario(0, "HUMO"), -1);
    vacio.CambiaGraficoEscenarioPorNombre(0, "HUMO", true);
    EXPECT_EQ(vacio.GetEscenarioBuceo(m.GetGeometriaEscenario(0)->GetPoligono(0)), -1);
}

TEST_F(MundoConsultas, AScenarioColourReplacesTheWorldsOnlyWhenGiven)
{
    Mundo& m = *mundo;
    Escenario* e = m.Gestores().GetEscenarios()->GetEscenario(1);
    e->coloresEnemigo[1] = 0x1234;
    e->coloresEnemigoDados[1] = 1;
    e->coloresAliado[2] = 0x4321;
    e->coloresAliadoDados[2] = 1;
    const struct {
        uint32_t (Mundo::*color)(int32_t) const;
        uint32_t delMundo;
        uint32_t propio;
    } casos[] = {
        {&Mundo::GetColorVistaEnemigoCerca, m.GetColorVistaEnemigoCercaMundo(), m.GetColorVistaEnemigoCercaMundo()},
        {&Mundo::GetColorVistaEnemigoLejos, m.GetColorVistaEnemigoLejosMundo(), 0x1234},
        {&Mundo::GetColorVistaEnemigoFoco, m.GetColorVistaEnemigoFocoMundo(), m.GetColorVistaEnemigoFocoMundo()},
        {&Mundo::GetColorVistaAliadoCerca, m.GetColorVistaAliadoCercaMundo(), m.GetColorVistaAliadoCercaMundo()},
        {&Mundo::GetColorVistaAliadoLejos, m.GetColorVistaAliadoLejosMundo(), m.GetColorVistaAliadoLejosMundo()},
        {&Mundo::GetColorVistaAliadoFoco, m.GetColorVistaAliadoFocoMundo(), 0x4321},
    };
    for (const auto& c : casos) {
        EXPECT_EQ((m.*c.color)(1), c.propio);
        EXPECT_EQ((m.*c.color)(0), c.delMundo);
        EXPECT_EQ((m.*c.color)(9), c.delMundo);
    }
    EXPECT_EQ(m.GetColorVistaEnemigoFocoMundo(), 0xF800u);  // the demo mission's own
}

TEST_F(MundoConsultas, ADiverGoesToTheLastMatchingZonesDestination)
{
    Mundo& m = *mundo;
    PoligonoMapa* p = m.GetGeometriaEscenario(0)->GetPoligono(0);
    ASSERT_NE(p, nullptr);
    Escenario* e = m.Gestores().GetEscenarios()->GetEscenario(0);
    p->zonas[0] = (1u << 3) | (1u << 5);
    p->zonas[1] = 0;
    e->destinoBuceo = 7;
    e->zonasBuceo.clear();
    EXPECT_EQ(m.GetEscenarioBuceo(p), 7);  // no entries: the scenario's own destination
    e->zonasBuceo = {{3, 0, 2}, {4, 0, 0}, {5, 0, 1}};
    EXPECT_EQ(m.GetEscenarioBuceo(p), 1);  // zones 3 and 5 match: the later one's
    e->zonasBuceo = {{5, 0, 2}, {4, 0, 0}};
    EXPECT_EQ(m.GetEscenarioBuceo(p), 2);
    e->zonasBuceo = {{4, 0, 0}, {40, 0, 0}};
    EXPECT_EQ(m.GetEscenarioBuceo(p), 7);
    e->destinoBuceo = -1;
    EXPECT_EQ(m.GetEscenarioBuceo(p), -1);
    EXPECT_EQ(m.GetEscenarioBuceo(nullptr), -1);
}

TEST_F(MundoConsultas, TheMarkerAndTheConeTarget)
{
    Mundo& m = *mundo;
    Bicho* guardia = m.BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    PoligonoMapa* suelo = m.GetGeometriaEscenario(0)->GetPoligono(0);
    const float pos[3] = {12, 0, 0};
    auto* testigo = new Testigo(m);
    auto* cono = new ObjetivoCono;
    PonPropio(m.Gestores().GetTestigo(), testigo);
    PonPropio(m.Gestores().GetGestorMarcadores(), cono);
    testigo->Crea();
    cono->Inicializa();
    EXPECT_TRUE(testigo->IsCreado());
    EXPECT_FALSE(testigo->IsVisible());

    // Showing a character's cone hides the marker; placing the marker suspends the cone.
    m.MarcaBicho(guardia);
    EXPECT_EQ(cono->GetBicho(), guardia);
    EXPECT_EQ(m.MuestraTestigo(pos, nullptr), 0);
    EXPECT_EQ(m.MuestraTestigo(pos, suelo), 1);
    EXPECT_TRUE(testigo->IsVisible());
    EXPECT_EQ(testigo->GetPosicion()[0], 12.0f);
    EXPECT_EQ(cono->GetBicho(), nullptr);
    m.MarcaBichoPrioritario(guardia);
    EXPECT_FALSE(testigo->IsVisible());
    EXPECT_EQ(cono->GetBicho(), guardia);
    EXPECT_EQ(cono->GetPrioridad(), 2);
    m.MarcaBicho(guardia);  // priority 1 is set whatever was before
    EXPECT_EQ(cono->GetPrioridad(), 1);
    m.ApagaMarcador();
    EXPECT_EQ(cono->GetBicho(), nullptr);
    EXPECT_EQ(m.OcultaTestigo(), 0);
    m.MuestraTestigo(pos, suelo);
    EXPECT_EQ(m.OcultaTestigo(), 1);

    // Without members the forwarders answer neutrally.
    m.Gestores().GetTestigo().reset();
    m.Gestores().GetGestorMarcadores().reset();
    EXPECT_EQ(m.MuestraTestigo(pos, suelo), 0);
    EXPECT_EQ(m.OcultaTestigo(), 0);
    m.MarcaBicho(guardia);
    m.AvisaTestigo(guardia);
    m.QuitaCandidatoMarcador(guardia);
    m.SetModoMarcador(1);
}

TEST_F(MundoConsultas, DestructionForwarders)
{
    Mundo& m = *mundo;
    m.Gestores().GetDestrozosLogicos().reset();
    m.Gestores().GetDestrozosGraficos().reset();
    m.AplicaDestrozoLogico(1);
    m.AplicaDestrozoGrafico(4);
    EXPECT_EQ(m.GetEstadoScriptDestruccion(2), 0);
    // Each table applies the step of its code, and only that one.
    auto* logicos = new GestorDestrozosLogicos;
    auto* graficos = new GestorDestrozosGraficos;
    PonPropio(m.Gestores().GetDestrozosLogicos(), logicos);
    PonPropio(m.Gestores().GetDestrozosGraficos(), graficos);
    for (uint32_t codigo : {1u, 4u}) {
        auto* logico = new DestrozoLogico;
        logico->codigo = codigo;
        logicos->GetDestrozos().Anade(logico);
        auto* grafico = new DestrozoGrafico;
        grafico->fli = codigo;
        graficos->GetDestrozos().Anade(grafico);
    }
    m.AplicaDestrozoLogico(1);
    m.AplicaDestrozoGrafico(4);
    ASSERT_EQ(logicos->GetDestrozos().GetCuenta(), 1);
    EXPECT_EQ(CLista<DestrozoLogico*>::Valor(logicos->GetDestrozos().GetPrimero())->codigo, 4u);
    ASSERT_EQ(graficos->GetDestrozos().GetCuenta(), 1);
    EXPECT_EQ(CLista<DestrozoGrafico*>::Valor(graficos->GetDestrozos().GetPrimero())->fli, 1u);
    // The key starts the world's own event scripts of that key, and only those.
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("( [ .FLI CAE1 .LISTA_EVENTOS ( [ .TIPO DESTRUCCION_LOGICA .TICK 9 .FLI A ] ) ]"
                             "  [ .FLI CAE2 .LISTA_EVENTOS ( [ .TIPO DESTRUCCION_LOGICA .TICK 9 .FLI B ] ) ] )",
                             nullptr),
              0);
    auto* scripts = new ScriptsEventosDestruccion;
    PonPropio(m.Gestores().GetScriptsEventosDestruccion(), scripts);
    ASSERT_EQ(scripts->Lee(texto.GetRaiz()), 0);
    EXPECT_EQ(m.GetEstadoScriptDestruccion(int32_t(CodigoCuatroLetras("CAE2"))), 0);
    EXPECT_FALSE(scripts->GetScript(0)->activo);
    EXPECT_TRUE(scripts->GetScript(1)->activo);
}

TEST_F(MundoConsultas, AnExplosionHitsEachWindowInItsReachOnce)
{
    Mundo& m = *mundo;
    Bicho* ventana = m.BuscaBicho("Caja");  // (1300, 600, 0)
    Bicho* autor = m.BuscaBicho("Barril");
    Escenario* e = m.Gestores().GetEscenarios()->GetEscenario(0);
    e->ventanas = {nullptr, autor, ventana};
    autor->PonPosicion(ventana->GetPosicion());
    // An explosion of radius 100 and half-height 50 at a centre, on the window's floor.
    auto explota = [&](Explosion& explosion, float x, float y, float z, PoligonoMapa* poligono) {
        const float centro[3] = {x, y, z};
        return explosion.Inicia(centro, poligono, 100.0f, 100.0f, 50.0f, 0.0f, 10, 0, autor);
    };
    const struct {
        const char* caso;
        float x, y, z;
        bool golpea;
    } casos[] = {
        {"at the centre", 1300, 600, 0, true},          {"inside the radius", 1399, 600, 0, true},
        {"on the radius", 1400, 600, 0, false},         {"on the diagonal, outside", 1371, 671, 0, false},
        {"inside the band", 1300, 600, 49, true},       {"on the band's top", 1300, 600, -50, false},
        {"on the band's bottom", 1300, 600, 50, false},
    };
    auto* compor = new ComporVentana;
    ventana->SetCompor(compor);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        compor->codigos.clear();
        Explosion explosion;
        ASSERT_EQ(explota(explosion, c.x, c.y, c.z, ventana->GetPoligono()), 0);
        m.AplicaExplosionVentanas(&explosion);
        EXPECT_EQ(explosion.IsGolpeado(ventana), c.golpea);
        EXPECT_FALSE(explosion.IsGolpeado(autor)) << "its author is never hit";
        // A second pass of the same explosion hits nothing new.
        m.AplicaExplosionVentanas(&explosion);
        EXPECT_EQ(compor->codigos.size(), c.golpea ? 1u : 0u);
    }
    // The window's behaviour receives the explosion event with its block.
    compor->codigos.clear();
    Explosion explosion;
    ASSERT_EQ(explota(explosion, 1310, 590, 5, ventana->GetPoligono()), 0);
    m.AplicaExplosionVentanas(&explosion);
    ASSERT_EQ(compor->codigos, std::vector<int32_t>{EVENTO_EXPLOSION});
    EXPECT_EQ(compor->bloque.autor, autor);
    EXPECT_EQ(compor->bloque.reservado, nullptr);
    EXPECT_EQ(compor->bloque.x, 1310.0f);
    EXPECT_EQ(compor->bloque.y, 590.0f);
    EXPECT_EQ(compor->bloque.z, 5.0f);
    EXPECT_EQ(compor->bloque.poligono, ventana->GetPoligono());
    EXPECT_EQ(compor->bloque.reservado2, 0);
    EXPECT_TRUE(compor->impacto.IsValido());
    EXPECT_EQ(compor->impacto.codigo, GetPlantillaImpacto(IMPACTO_EXPLOSION_VENTANA).codigo);
    EXPECT_EQ(compor->impacto.dano, GetPlantillaImpacto(IMPACTO_EXPLOSION_VENTANA).dano);

    // An explosion on no scene of the world, or none at all, does nothing.
    compor->codigos.clear();
    Explosion fuera;
    ASSERT_EQ(explota(fuera, 1300, 600, 0, nullptr), 0);
    m.AplicaExplosionVentanas(&fuera);
    m.AplicaExplosionVentanas(nullptr);
    EXPECT_FALSE(fuera.IsGolpeado(ventana));
    EXPECT_TRUE(compor->codigos.empty());
}

}  // namespace
