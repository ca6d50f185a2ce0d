// The bicho's graphics: highlight sequences over driven ticks, the visibility switches and the
// defaults of the forwarded requests without an animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/ServiciosGraficosBicho.h"
#include "Juego/Mundo/Mundo.h"

namespace {

// Records the highlight each graphic is given, as "<graphic> <mode> <r>,<g>,<b>" once both the
// colour and the mode of a tick are known, and "<graphic> off" when it is removed.
class GraficosGrabadores : public ServiciosGraficosBicho {
public:
    GraficosGrabadores() { PonServiciosGraficosBicho(this); }
    ~GraficosGrabadores() override { PonServiciosGraficosBicho(nullptr); }

    void SetColorResaltado(Bicho*, GraficoBicho g, uint8_t r, uint8_t v, uint8_t a) override
    {
        color = std::to_string(r) + "," + std::to_string(v) + "," + std::to_string(a);
        (void)g;
    }
    void SetModoResaltado(Bicho*, GraficoBicho g, int32_t modo) override
    {
        anotados.push_back(Nombre(g) + " " + std::to_string(modo) + " " + color);
    }
    void ApagaResaltado(Bicho*, GraficoBicho g) override { anotados.push_back(Nombre(g) + " off"); }
    void PreparaResaltado(Bicho*, GraficoBicho g) override { anotados.push_back(Nombre(g) + " prepara"); }
    bool AvanzaResaltado(Bicho*, GraficoBicho) override { return muestra; }
    void Muestra(GraficoBicho g, bool si) override { anotados.push_back(Nombre(g) + (si ? " muestra" : " oculta")); }
    bool IsResaltadoObjetos() override { return objetos; }
    ResaltadoEnemigos GetResaltadoEnemigos() override { return enemigos; }
    Bicho* GetObjetoPortado(ObjetosPortados*, int32_t i) override
    {
        return i < static_cast<int32_t>(portados.size()) ? portados[static_cast<size_t>(i)] : nullptr;
    }
    int32_t GetNumFramesAnim(Animador*, int32_t) override { return 12; }

    static std::string Nombre(GraficoBicho g)
    {
        static const char* nombres[] = {"animador", "objeto", "silueta", "dummy", "puerta", "puerta_sector"};
        return nombres[g.tipo];
    }
    // What one tick of the highlight update records, and its result.
    std::vector<std::string> Tick(Bicho& b, bool* resultado = nullptr)
    {
        anotados.clear();
        const bool r = b.LiberaSiluetaFlash();
        if (resultado != nullptr) *resultado = r;
        return anotados;
    }

    std::vector<std::string> anotados;
    std::string color;
    bool muestra = true;
    bool objetos = false;
    ResaltadoEnemigos enemigos = RESALTADO_ENEMIGOS_NO;
    std::vector<Bicho*> portados;
};

using V = std::vector<std::string>;

// An opaque, never-dereferenced animator.
Animador* AnimadorFalso()
{
    static int marca;
    return reinterpret_cast<Animador*>(&marca);
}

struct ResaltadoBicho : ::testing::Test {
    GraficosGrabadores graficos;
    Bicho b;
    ResaltadoBicho() { b.animador = AnimadorFalso(); }
    ~ResaltadoBicho() override { b.animador = nullptr; }
};

TEST_F(ResaltadoBicho, ABlinkShowsTenTicksThenDropsItsBit)
{
    graficos.anotados.clear();
    b.IniciaParpadeo();
    EXPECT_EQ(graficos.anotados, V{"animador prepara"});
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_PARPADEO);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(graficos.Tick(b), V{"animador 4 216,24,8"}) << i;
    EXPECT_EQ(graficos.Tick(b), V{"animador off"});
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, AFlashStopsABlinkAndBurstsOnce)
{
    b.IniciaParpadeo();
    graficos.Tick(b);
    b.IniciaFlash();
    EXPECT_EQ(b.contadorParpadeo, 0);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_FLASH);
    EXPECT_EQ(graficos.Tick(b), V{"animador 1 248,184,0"});
    EXPECT_EQ(graficos.Tick(b), V{}) << "the burst is sent once";
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_FLASH);
    // Once no graphic shows it any more the flash bit goes.
    graficos.muestra = false;
    bool resultado = true;
    graficos.Tick(b, &resultado);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
    EXPECT_EQ(b.flashPendiente, 0);
}

TEST_F(ResaltadoBicho, ARedPulseLastsItsCounter)
{
    b.IniciaDestelloRojo();
    EXPECT_EQ(graficos.Tick(b), V{"animador 3 200,0,0"});
    EXPECT_EQ(graficos.Tick(b), V{"animador off"});
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, SteadyMarksGiveTheirColours)
{
    const struct {
        uint32_t bits;
        const char* esperado;
    } kCasos[] = {
        {DIBUJO_MARCA_OSCURA, "animador 3 80,0,0"},
        {DIBUJO_MARCA_ROJA, "animador 3 216,24,8"},
        {DIBUJO_MARCA_ROJA_2, "animador 3 216,24,8"},
        {DIBUJO_MARCA_CIAN, "animador 3 0,176,176"},
        {DIBUJO_MARCA_OSCURA | DIBUJO_MARCA_CIAN, "animador 3 80,0,0"},
        {DIBUJO_MARCA_CIAN | DIBUJO_DESTELLO_ROJO, "animador 3 0,176,176"},
    };
    for (const auto& c : kCasos) {
        b.estados[PALABRA_DIBUJO] = 0;
        b.PonFlagsPintado(c.bits);
        EXPECT_EQ(graficos.Tick(b), V{c.esperado}) << c.bits;
        EXPECT_EQ(graficos.Tick(b), V{c.esperado}) << "a steady mark stays";
    }
}

TEST_F(ResaltadoBicho, NeverFlashableTakesNoFlag)
{
    b.estados[PALABRA_DIBUJO] = DIBUJO_NUNCA_FLASHEABLE;
    b.IniciaParpadeo();
    b.IniciaDestelloRojo();
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    b.IniciaFlash();
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_NUNCA_FLASHEABLE);
    EXPECT_EQ(b.flashPendiente, 1);
}

TEST_F(ResaltadoBicho, ACarriedItemDoesNotBlink)
{
    Bicho portador;
    b.portador = &portador;
    b.IniciaParpadeo();
    EXPECT_EQ(graficos.Tick(b), V{"animador off"});
    EXPECT_EQ(b.contadorParpadeo, 0);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, EveryGraphicTakesTheHighlight)
{
    int silueta = 0, dummy = 0;
    b.silueta = reinterpret_cast<ObjetoMundo*>(&silueta);
    b.dummy = reinterpret_cast<Dummy*>(&dummy);
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    EXPECT_EQ(graficos.Tick(b), (V{"animador 3 0,176,176", "silueta 3 0,176,176", "dummy 3 0,176,176"}));
    b.tipoCompor = 2;  // a door shows it on its pieces
    EXPECT_EQ(graficos.Tick(b), (V{"puerta 3 0,176,176", "silueta 3 0,176,176", "dummy 3 0,176,176"}));
    b.silueta = nullptr;
    b.dummy = nullptr;
}

TEST_F(ResaltadoBicho, ItemAndEnemyHighlights)
{
    graficos.objetos = true;
    // An item in the FLAS list: the given colour, else the default one.
    b.bitsListas = LISTA_FLAS;
    EXPECT_EQ(graficos.Tick(b), V{"animador 3 250,200,8"});
    b.SetColorFlasheable(1, 2, 3);
    EXPECT_EQ(graficos.Tick(b), V{"animador 3 1,2,3"});
    // An enemy outside FLAS, in FLAE, while the enemy switch is on.
    Bicho enemigo;
    enemigo.animador = AnimadorFalso();
    enemigo.bandoActual = BANDO_ALEMAN;
    enemigo.bitsListas = LISTA_FLAE;
    EXPECT_EQ(graficos.Tick(enemigo), V{"animador off"});
    graficos.enemigos = RESALTADO_ENEMIGOS_TODAS;
    EXPECT_EQ(graficos.Tick(enemigo), V{"animador 3 200,0,0"});
    enemigo.PonEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
    EXPECT_EQ(graficos.Tick(enemigo), V{"animador off"});
    // A counting rider hands the highlight to its vehicle.
    enemigo.QuitaEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
    Bicho vehiculo;
    vehiculo.animador = AnimadorFalso();
    enemigo.vehiculo = &vehiculo;
    EXPECT_FALSE(enemigo.IsEnemigoResaltado());
    EXPECT_EQ(vehiculo.GetEstado(PALABRA_DIBUJO), DIBUJO_DESTELLO_ROJO);
    EXPECT_EQ(vehiculo.contadorFlash, 1);
    enemigo.animador = vehiculo.animador = nullptr;
}

TEST(GraficosBicho, VisibilityAndDefaultsWithoutAnimator)
{
    GraficosGrabadores graficos;
    Bicho b;
    b.SetPintable(0);
    b.SetVisible(1);
    EXPECT_EQ(b.dibujado, 0);
    b.SetPintable(1);
    EXPECT_EQ(b.dibujado, 1);
    EXPECT_TRUE(graficos.anotados.empty()) << "no graphic to show";
    EXPECT_EQ(b.PonAnimacion(5, 1.0f, 1.0f), 0);
    EXPECT_EQ(b.GetFramesAnimacion(5), 1);
    EXPECT_FALSE(b.TieneAnimacion(5));
    EXPECT_EQ(b.SetAnimacionObjetoMundo("ABRE"), 1);
    EXPECT_EQ(b.PoseConsulta(2), 0);
    EXPECT_EQ(b.PonIconoSobreCabeza(3), 0);
    EXPECT_EQ(b.QuitaModeloArmaDeCompor(), 0);
    Vector3D d{1, 1, 1};
    b.GetDesplazamientoAnimacion(5, d);
    EXPECT_EQ(d.x, 0.0f);
    b.animador = AnimadorFalso();
    EXPECT_EQ(b.GetFramesAnimacion(5), 12);
    b.SetVisible(0);
    EXPECT_EQ(graficos.anotados, V{"animador oculta"});
    b.animador = nullptr;
}

TEST(GraficosBicho, TheFirstFlagEntersTheWorldsHighlightList)
{
    GraficosGrabadores graficos;
    Mundo mundo;
    Mundo* antes = g_Mundo;
    g_Mundo = &mundo;
    Bicho b;
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    b.PonFlagsPintado(DIBUJO_MARCA_OSCURA);
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.listaParpadeo.EstaraEnLista(&b));
    mundo.listaParpadeo.EncolaQuita(&b);
    mundo.AplicaOperacionesListas();
    g_Mundo = antes;
}

TEST(GraficosBicho, TheFlashListsReachTheBichosHighlight)
{
    GraficosGrabadores graficos;
    Bicho b;
    b.animador = AnimadorFalso();
    graficos.anotados.clear();
    EntidadesMundo::Instancia().CreaSiluetaFlash(&b, 0);
    EntidadesMundo::Instancia().ActivaSiluetaFlash(&b, 0);
    EXPECT_EQ(graficos.anotados, (V{"animador prepara", "animador 0 "}));
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    EXPECT_EQ(EntidadesMundo::Instancia().LiberaSiluetaFlash(&b), 1);
    graficos.muestra = false;
    EXPECT_EQ(EntidadesMundo::Instancia().LiberaSiluetaFlash(&b), 0);
    b.animador = nullptr;
}

TEST(GraficosBicho, TheInformationPageOpensOncePerKind)
{
    struct Paginas : GraficosGrabadores {
        const char* GetPaginaTipo(int32_t tipo) override { return tipo == 30 ? "SOLDADO" : ""; }
        int32_t GetTipoTraje(const Bicho*) override { return 3; }
        void AbreManual(const char* pagina) override { abiertas.push_back(pagina); }
        V abiertas;
    } paginas;
    Mundo mundo;
    Mundo* antes = g_Mundo;
    g_Mundo = &mundo;
    Bicho soldado;
    soldado.tipoCompor = 30;
    soldado.MuestraRotulo(false);
    EXPECT_TRUE(paginas.abiertas.empty()) << "a zero interface word shows nothing";
    soldado.estados[PALABRA_INTERFAZ] = 0x2;
    soldado.MuestraRotulo(false);
    soldado.MuestraRotulo(false);
    soldado.MuestraRotulo(true);
    Bicho traje;
    traje.tipoCompor = 80;
    traje.estados[PALABRA_INTERFAZ] = 0x2;
    traje.MuestraRotulo(false);
    EXPECT_EQ(paginas.abiertas, (V{"SOLDADO", "SOLDADO", "SEDUCCION"}));
    g_Mundo = antes;
}

}  // namespace
