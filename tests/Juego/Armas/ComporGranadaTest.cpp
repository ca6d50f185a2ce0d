// The thrown weapons, the fire and the gas cloud they leave, and the flamethrower's flame: in the
// running demo mission (a throw's flight, where the blast goes, the fire and the cloud made and
// named, the fire burning out), and on their own (whom the fire, the cloud and the flame hurt, and
// when; their saves).
#include "Juego/Armas/ComporGranada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EfectosEspia.h"
#include "Juego/Armas/ComporExplosionMolotov.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosLanzamiento.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Mapa/VolumenColision.h"
#include "MundoExplosionesPrueba.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr PalabraEstadoBicho PALABRA_PERCEPCION_B = PALABRA_COMPOR_8;

class LanzablesDemo : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = M().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        exterior = M().GetNumEscenario("EXTERIOR");
        ASSERT_EQ(comando->GetEscenario(), exterior);
        // The fire's and the cloud's ticks, as the game has them from its start.
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
    }
    void TearDown() override { g_ParGlobal = parametrosAntes; }
    // A new item of the macro, in the world's lists from the next tick on.
    Bicho* Nuevo(Bicho* objeto)
    {
        escena.Tick();
        return objeto;
    }
    Mundo& M() { return escena.GetMundo(); }
    PoligonoMapa* Suelo(int32_t escenario, float x, float y)
    {
        GeometriaEscenario* g = M().GetGeometriaEscenario(escenario);
        return g ? g->GetPoligonoBajoPunto(x, y, 1.0f) : nullptr;
    }
    // A throw by the commando at the point of the scene.
    void Lanza(Bicho* objeto, int32_t escenario, const Vector3D& punto)
    {
        ASSERT_NE(objeto, nullptr);
        DatosLanzamiento datos{comando, nullptr, {punto.x, punto.y, punto.z, Suelo(escenario, punto.x, punto.y)}};
        ASSERT_NE(datos.destino.poligono, nullptr);
        objeto->RecibeEvento(ComporLanzado::EVENTO_LANZADO, &datos);
    }
    // A point of the exterior that far east of the commando.
    Vector3D AlEste(float d) const
    {
        const Vector3D& p = comando->GetPosicion();
        return {p.x + d, p.y, p.z};
    }
    int32_t Explosiones()
    {
        return M().Efectos().GetExplosiones().GetCuenta() + M().Efectos().GetExplosionesNuevas().GetCuenta();
    }
    const Explosion* UltimaExplosion()
    {
        CListaPropia<Explosion>& nuevas = M().Efectos().GetExplosionesNuevas();
        CListaPropia<Explosion>& lista = nuevas.GetCuenta() > 0 ? nuevas : M().Efectos().GetExplosiones();
        return lista.GetCuenta() > 0 ? CListaPropia<Explosion>::Valor(lista.GetCabeza()->anterior) : nullptr;
    }

    ParGlobal parametros;
    ParGlobal* parametrosAntes = g_ParGlobal;
    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    int32_t exterior = -1;
};

TEST_F(LanzablesDemo, TheFlightIsATickForEveryThirtyUnitsAndTheGasBombFliesAtLeastOne)
{
    const struct {
        const char* clase;
        float distancia;
        int32_t ticksVuelo;
    } casos[] = {
        {"GRANADA", 29.0f, 0},  {"GRANADA", 30.0f, 1},  {"GRANADA", 95.0f, 3},
        {"BOMBAGAS", 29.0f, 1}, {"BOMBAGAS", 95.0f, 3}, {"MOLOTOV", 29.0f, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + std::to_string(c.distancia));
        Bicho* b = Nuevo(std::strcmp(c.clase, "GRANADA") == 0    ? CreaGranadaMacro(1)
                         : std::strcmp(c.clase, "BOMBAGAS") == 0 ? CreaBombaGasMacro(1)
                                                                 : CreaMolotovMacro(1));
        Lanza(b, exterior, AlEste(c.distancia));
        auto* lanzado = dynamic_cast<ComporLanzado*>(b->GetCompor());
        ASSERT_NE(lanzado, nullptr);
        EXPECT_EQ(lanzado->GetTicksVuelo(), c.ticksVuelo);
        EXPECT_EQ(lanzado->GetLanzador(), comando);
        // Still flying a tick later, out of the selectable and visible lists (one that landed is gone).
        if (c.ticksVuelo < 2) continue;
        escena.Tick();
        EXPECT_EQ(b->GetBitsListas() & (LISTA_SELE | LISTA_VISI), 0);
        EXPECT_NE(b->GetBitsListas() & LISTA_EJEC, 0);
    }
}

TEST_F(LanzablesDemo, AGrenadeAt29UnitsBurstsOnTheNextTickAndAGasBombStillFliesOne)
{
    Bicho* granada = CreaGranadaMacro(1);
    Bicho* bomba = Nuevo(CreaBombaGasMacro(1));
    const int32_t antes = Explosiones();
    Lanza(granada, exterior, AlEste(29.0f));
    Lanza(bomba, exterior, AlEste(-29.0f));
    escena.Tick();
    EXPECT_EQ(Explosiones(), antes + 1) << "the grenade burst";
    const Explosion* e = UltimaExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetParte().autor, comando);
    EXPECT_NEAR(e->GetParte().x, AlEste(29.0f).x, 0.01f);
    EXPECT_EQ(M().BuscaBicho("13SAGNOISOLPXE1300000"), nullptr) << "the gas bomb still flies";
    escena.Tick();
    Bicho* nube = M().BuscaBicho("13SAGNOISOLPXE1300000");
    ASSERT_NE(nube, nullptr) << "the gas bomb landed";
    EXPECT_EQ(nube->GetTipoCompor(), ComporExplosionGas::TIPO);
    EXPECT_NEAR(nube->GetPosicion().x, AlEste(-29.0f).x, 0.01f);
}

TEST_F(LanzablesDemo, AGrenadeThrownIntoAnotherSceneBurstsThere)
{
    const int32_t interior = M().GetNumEscenario("INTERIOR");
    ASSERT_GE(interior, 0);
    ASSERT_NE(interior, exterior);
    Lanza(Nuevo(CreaGranadaMacro(1)), interior, {60.0f, 80.0f, 0.0f});
    const int32_t antes = Explosiones();
    for (int32_t i = 0; i < 400 && Explosiones() == antes; ++i) escena.Tick();
    const Explosion* e = UltimaExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(GetIndiceEscenarioPoligono(e->GetParte().poligono), interior);
    EXPECT_NEAR(e->GetParte().x, 60.0f, 0.01f);
    EXPECT_NEAR(e->GetParte().y, 80.0f, 0.01f);
}

TEST_F(LanzablesDemo, EachFireAndGasCloudHasANameOfItsOwnAndNoSceneMakesNone)
{
    const Vector3D p = AlEste(40.0f);
    Bicho* a = CreaExplosionMolotov(p, exterior);
    Bicho* b = CreaExplosionMolotov(p, exterior);
    Bicho* g = CreaExplosionGas(p, exterior);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(a->GetNombre(), "13VOTOLOMNOISOLPXE1300000");
    EXPECT_STREQ(b->GetNombre(), "13VOTOLOMNOISOLPXE1300001");
    EXPECT_STREQ(g->GetNombre(), "13SAGNOISOLPXE1300000");
    EXPECT_EQ(a->GetTipoCompor(), ComporExplosionMolotov::TIPO);
    EXPECT_NE(a->GetEstado(PALABRA_PERCEPCION_B) & ComporExplosionMolotov::PERCEPCION_B_FUEGO, 0u);
    EXPECT_NE(g->GetEstado(PALABRA_INTERFAZ) & RECOGIDA_ARMA, 0u);
    EXPECT_EQ(a->GetEscenario(), exterior);
    ASSERT_NE(a->GetVolumenColision(), nullptr);
    EXPECT_FLOAT_EQ(a->GetVolumenColision()->GetAltura(), 20.0f);
    EXPECT_FLOAT_EQ(g->GetVolumenColision()->GetAltura(), 50.0f);
    escena.Tick();
    EXPECT_NE(a->GetBitsListas() & LISTA_VISI, 0) << "the fire shows";
    EXPECT_EQ(g->GetBitsListas() & LISTA_VISI, 0) << "the cloud is its effect only";
    EXPECT_NE(g->GetBitsListas() & (LISTA_EJEC | LISTA_CHOC), 0);
    // A scene the world does not have: nothing is made.
    for (int32_t malo : {-1, M().GetNumEscenarios(), 1000}) {
        SCOPED_TRACE(malo);
        EXPECT_EQ(CreaExplosionMolotov(p, malo), nullptr);
        EXPECT_EQ(CreaExplosionGas(p, malo), nullptr);
    }
}

TEST_F(LanzablesDemo, AMolotovFireBurnsUntilBothCountsRunOutAndGoes)
{
    Lanza(Nuevo(CreaMolotovMacro(1)), exterior, AlEste(60.0f));
    const char* nombre = "13VOTOLOMNOISOLPXE1300000";
    int32_t ticks = 0;
    for (; ticks < 10 && M().BuscaBicho(nombre) == nullptr; ++ticks) escena.Tick();
    Bicho* fuego = M().BuscaBicho(nombre);
    ASSERT_NE(fuego, nullptr);
    EXPECT_EQ(ticks, 3) << "two ticks of flight, then the landing";
    auto* compor = dynamic_cast<ComporExplosionMolotov*>(fuego->GetCompor());
    ASSERT_NE(compor, nullptr);
    EXPECT_EQ(compor->ticksFuego, 125);
    EXPECT_EQ(compor->ticksAnimacion, 50);
    int32_t vida = 0;
    for (; vida < 200 && M().BuscaBicho(nombre) != nullptr; ++vida) escena.Tick();
    EXPECT_EQ(vida, 125) << "burnt out on its 125th tick and deleted at its end";
}

// ---- On their own ----------------------------------------------------------------------------

// A bicho of its own with a behaviour bound to it, and one that records what reaches it.
struct Dueno {
    explicit Dueno(Compor* c) { b.SetCompor(c); }
    ~Dueno() { b.SueltaCompor(); }
    Bicho b;
};
struct Tocador {
    Tocador() { b.PonCompor(&espia); }
    ~Tocador() { b.SueltaCompor(); }
    ComporEspia espia;
    Bicho b;
    int32_t Cuenta(int32_t codigo) const
    {
        int32_t n = 0;
        for (int32_t c : espia.codigos) n += c == codigo;
        return n;
    }
};

TEST(ComporExplosionMolotov, HurtsOnlyWhileItsBurningTicksLastAndStaysUntilBothRunOut)
{
    ComporExplosionMolotov fuego;
    fuego.InicializaDefecto();
    Dueno dueno(&fuego);
    fuego.ticksFuego = 2;
    fuego.ticksAnimacion = 4;
    EXPECT_NE(dueno.b.GetEstado(PALABRA_PERCEPCION_B) & ComporExplosionMolotov::PERCEPCION_B_FUEGO, 0u);
    Tocador t;
    std::vector<int32_t> heridas, encendido;
    for (int32_t tick = 0; tick < 5; ++tick) {
        fuego.RecibeEvento(38, &t.b);
        heridas.push_back(t.Cuenta(EVENTO_IMPACTO));
        fuego.Actualiza();
        encendido.push_back((dueno.b.GetEstado(PALABRA_PERCEPCION_B) & ComporExplosionMolotov::PERCEPCION_B_FUEGO) !=
                            0);
    }
    EXPECT_EQ(heridas, (std::vector<int32_t>{1, 2, 2, 2, 2}));
    EXPECT_EQ(encendido, (std::vector<int32_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(t.espia.descriptor.codigo, GetPlantillaImpacto(13).codigo);
    EXPECT_EQ(t.espia.impacto.fuente, nullptr);
}

TEST(ComporExplosionGas, NoGasInTheFirstTwelveTicksThenWhileItsTicksLast)
{
    ComporExplosionGas gas;
    gas.InicializaDefecto();
    Dueno dueno(&gas);
    gas.ticksGas = 3;
    Tocador t;
    std::vector<int32_t> gaseado;
    for (int32_t tick = 0; tick < 17; ++tick) {
        gas.RecibeEvento(38, &t.b);
        gaseado.push_back(t.Cuenta(ComporExplosionGas::EVENTO_GASEADO));
        gas.Actualiza();
    }
    std::vector<int32_t> esperado(12, 0);
    esperado.insert(esperado.end(), {1, 2, 3, 3, 3});
    EXPECT_EQ(gaseado, esperado);
}

TEST(ComporExplosionMolotov, SavesBothCountsAndRefusesNegativeOnes)
{
    const struct {
        int32_t fuego, animacion;
        bool carga;
    } casos[] = {{125, 50, true}, {0, 3, true}, {-1, 3, false}, {4, -2, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.fuego) + " " + std::to_string(c.animacion));
        ComporExplosionMolotov f;
        f.InicializaDefecto();
        f.ticksFuego = c.fuego;
        f.ticksAnimacion = c.animacion;
        const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* s) { return f.Serializa(d, s); });
        ComporExplosionMolotov leido;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* s) { return leido.Serializa(d, s); }, bytes) == 0,
                  c.carga);
        EXPECT_EQ(leido.IsInicializado(), c.carga);
        if (c.carga) EXPECT_EQ(leido.ticksFuego, c.fuego);
    }
    const struct {
        int32_t gas, retardo;
        bool carga;
    } nubes[] = {{200, 12, true}, {5, 0, true}, {5, 13, false}, {-1, 0, false}};
    for (const auto& c : nubes) {
        ComporExplosionGas g;
        g.InicializaDefecto();
        g.ticksGas = c.gas;
        g.retardo = c.retardo;
        const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* s) { return g.Serializa(d, s); });
        ComporExplosionGas leido;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* s) { return leido.Serializa(d, s); }, bytes) == 0,
                  c.carga)
            << c.gas << " " << c.retardo;
    }
}

TEST(ComporLanzado, AThrownGrenadeSavesItsFlightAndRefusesNegativeCounts)
{
    ComporGranada g;
    ASSERT_EQ(g.Inicializa(nullptr), 0);
    EXPECT_EQ(g.cuenta, 1) << "one unit without data";
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* s) { return g.Serializa(d, s); });
    ComporGranada leido;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* s) { return leido.Serializa(d, s); }, bytes), 0);
    EXPECT_EQ(leido.cuenta, 1);
    EXPECT_EQ(leido.GetTicksVuelo(), 0);
    // The units are the last word: below 0 they fail the load and leave the behaviour released.
    std::vector<uint8_t> malo = bytes;
    std::fill(malo.end() - 4, malo.end(), uint8_t{0xFF});
    ComporGranada otro;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* s) { return otro.Serializa(d, s); }, malo), 0);
    EXPECT_FALSE(otro.IsInicializado());
}

// The flame: a scene with a wall from x = 100 to 110; the carrier at (50, 50).
class LlamaPrueba : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        PonEscena(100.0f);
        NombraEscena("EXPLOSIONES");
    }
};

TEST_F(LlamaPrueba, TheFlameSparesItsCarrierAndWhoeverAWallHides)
{
    Bicho* portador = NuevoBicho(50, 50);
    ComporLlama llama;
    llama.InicializaDefecto();
    llama.portador = portador;
    const struct {
        const char* quien;
        float x;
        int32_t heridas;
    } casos[] = {{"in the open", 80, 1}, {"behind the wall", 150, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quien);
        Bicho* tocado = NuevoBicho(c.x, 50);
        llama.RecibeEvento(ComporLlama::EVENTO_TOCADO, tocado);
        int32_t n = 0;
        for (int32_t codigo : Compor(tocado).codigos) n += codigo == EVENTO_IMPACTO;
        EXPECT_EQ(n, c.heridas);
        if (n > 0) {
            EXPECT_EQ(Compor(tocado).impacto.fuente, portador);
            EXPECT_EQ(Compor(tocado).descriptor.codigo, GetPlantillaImpacto(13).codigo);
        }
    }
    llama.RecibeEvento(ComporLlama::EVENTO_TOCADO, portador);
    EXPECT_TRUE(Compor(portador).codigos.empty()) << "never its own carrier";
    // Without a carrier nobody is hurt.
    llama.portador = nullptr;
    Bicho* otro = NuevoBicho(70, 50);
    llama.RecibeEvento(ComporLlama::EVENTO_TOCADO, otro);
    EXPECT_TRUE(Compor(otro).codigos.empty());
}

}  // namespace
