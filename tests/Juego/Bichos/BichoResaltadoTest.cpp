// The bicho's graphics: highlight sequences over driven ticks, played on the real placed objects'
// highlight players, the visibility switches and the defaults of the forwarded requests without
// an animator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/ObjetosPrueba.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using V = std::vector<std::string>;

// A player's state as "<mode> <r>,<g>,<b>" while a mode runs, "off" once asked to stop or idle.
std::string Estado(const ReproductorGrafico* r)
{
    if (r == nullptr || r->GetModo() == ReproductorGrafico::MODO_PARADO || r->IsParando()) return "off";
    uint8_t rojo = 0, verde = 0, azul = 0;
    r->GetColor(rojo, verde, azul);
    return std::to_string(r->GetModo()) + " " + std::to_string(rojo) + "," + std::to_string(verde) + "," +
           std::to_string(azul);
}

class ResaltadoBicho : public prueba_graficos::ConObjetos {
protected:
    void SetUp() override
    {
        ConObjetos::SetUp();
        b.SetObjetoMundo(Objeto());
        // The running mission's request word holds the highlight switches.
        misionAnterior = g_Mision;
        InstalacionJuego::PublicaMision(&mision);
    }
    void TearDown() override
    {
        for (Bicho* x : {&b, &enemigo}) x->LiberaPartes();
        if (dummy) {
            dummy->Libera();
            dummy.reset();
        }
        InstalacionJuego::PublicaMision(misionAnterior);
        ConObjetos::TearDown();
    }
    // A placed object of the set "SOLDADO" in scenario 0.
    ObjetoMundo* Objeto()
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto("[ .ANI SOLDADO .VOL ( Cilindro [ .RADIO 4 .ALTURA 9 ] ) ]", nullptr), 0);
        auto* o = new ObjetoMundo;
        EXPECT_EQ(o->Lee(0, f.GetRaiz()), 0);
        return o;
    }
    // One tick of the bicho's highlight: the state of its object's player afterwards.
    std::string Tick(Bicho& x, bool* resultado = nullptr)
    {
        const bool r = x.LiberaSiluetaFlash();
        if (resultado != nullptr) *resultado = r;
        return Estado(x.GetObjetoMundo() != nullptr ? x.GetObjetoMundo()->GetReproductor() : nullptr);
    }

    Mision mision;
    Mision* misionAnterior = nullptr;
    Bicho b;
    Bicho enemigo;
    std::unique_ptr<Dummy> dummy;
};

TEST_F(ResaltadoBicho, ABlinkShowsTenTicksThenDropsItsBit)
{
    b.IniciaParpadeo();
    ASSERT_NE(b.GetObjetoMundo()->GetReproductor(), nullptr) << "the first flag prepares the player";
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_PARPADEO);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Tick(b), "4 216,24,8") << i;
    EXPECT_EQ(Tick(b), "off");
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, AFlashStopsABlinkAndBurstsOnce)
{
    b.IniciaParpadeo();
    Tick(b);
    b.IniciaFlash();
    EXPECT_EQ(b.GetContadorParpadeo(), 0);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_FLASH);
    EXPECT_EQ(Tick(b), "1 248,184,0");
    EXPECT_EQ(b.GetFlashPendiente(), 0) << "the burst is sent once";
    // Once the sweep has run its course no graphic shows it any more, and the flash bit goes.
    bool resultado = true;
    for (int i = 0; i < 1000 && resultado; ++i) Tick(b, &resultado);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, ARedPulseLastsItsCounter)
{
    b.IniciaDestelloRojo();
    EXPECT_EQ(Tick(b), "3 200,0,0");
    EXPECT_EQ(Tick(b), "off");
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
}

TEST_F(ResaltadoBicho, SteadyMarksGiveTheirColours)
{
    const struct {
        uint32_t bits;
        const char* esperado;
    } kCasos[] = {
        {DIBUJO_MARCA_OSCURA, "3 80,0,0"},
        {DIBUJO_MARCA_ROJA, "3 216,24,8"},
        {DIBUJO_MARCA_ROJA_2, "3 216,24,8"},
        {DIBUJO_MARCA_CIAN, "3 0,176,176"},
        {DIBUJO_MARCA_OSCURA | DIBUJO_MARCA_CIAN, "3 80,0,0"},
        {DIBUJO_MARCA_CIAN | DIBUJO_DESTELLO_ROJO, "3 0,176,176"},
    };
    for (const auto& c : kCasos) {
        b.SetEstado(PALABRA_DIBUJO, 0);
        b.PonFlagsPintado(c.bits);
        EXPECT_EQ(Tick(b), c.esperado) << c.bits;
        EXPECT_EQ(Tick(b), c.esperado) << "a steady mark stays";
    }
}

TEST_F(ResaltadoBicho, NeverFlashableTakesNoFlag)
{
    b.SetEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE);
    b.IniciaParpadeo();
    b.IniciaDestelloRojo();
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    b.IniciaFlash();
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), DIBUJO_NUNCA_FLASHEABLE);
    EXPECT_EQ(b.GetFlashPendiente(), 1);
    EXPECT_EQ(b.GetObjetoMundo()->GetReproductor(), nullptr);
}

TEST_F(ResaltadoBicho, ACarriedItemDoesNotBlink)
{
    Bicho portador;
    b.PonPortador(&portador);
    b.IniciaParpadeo();
    EXPECT_EQ(Tick(b), "off");
    EXPECT_EQ(b.GetContadorParpadeo(), 0);
    EXPECT_EQ(b.GetEstado(PALABRA_DIBUJO), 0u);
    b.PonPortador(nullptr);
}

TEST_F(ResaltadoBicho, EveryGraphicTakesTheHighlight)
{
    b.SetSilueta(Objeto());
    dummy = std::make_unique<Dummy>();
    dummy->inicializado = 1;
    dummy->objetoMundo = Objeto();
    b.SetDummy(dummy.get());
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    EXPECT_EQ(Tick(b), "3 0,176,176");
    EXPECT_EQ(Estado(b.GetSilueta()->GetReproductor()), "3 0,176,176");
    EXPECT_EQ(Estado(dummy->objetoMundo->GetReproductor()), "3 0,176,176");
    // A door shows it on its leaves instead of its own graphic (the door's own tests show the
    // leaves): a door bicho without its behaviour has none, and its object is left alone.
    b.GetObjetoMundo()->GetReproductor()->Reproduce(ReproductorGrafico::MODO_PARADO, 0);
    b.PonTipoCompor(2);
    b.LiberaSiluetaFlash();
    EXPECT_EQ(Estado(b.GetObjetoMundo()->GetReproductor()), "off");
    b.PonTipoCompor(0);
    b.SetDummy(nullptr);
}

TEST_F(ResaltadoBicho, ItemAndEnemyHighlights)
{
    mision.SetFlags(PETICION_RESALTE_OBJETOS);
    // An item in the FLAS list: the given colour, else the default one.
    b.SetBitsListas(LISTA_FLAS);
    EXPECT_EQ(Tick(b), "3 250,200,8");
    b.SetColorFlasheable(1, 2, 3);
    EXPECT_EQ(Tick(b), "3 1,2,3");
    // An enemy outside FLAS, in FLAE, while the enemy switch is on.
    enemigo.SetObjetoMundo(Objeto());
    enemigo.SetBandoActual(BANDO_ALEMAN);
    enemigo.SetBitsListas(LISTA_FLAE);
    EXPECT_EQ(Tick(enemigo), "off");
    mision.SetFlags(PETICION_RESALTE_ENEMIGOS);
    EXPECT_EQ(Tick(enemigo), "3 200,0,0");
    // The enemies of the requested scenario only: not while another one is requested.
    mision.QuitaFlags(PETICION_RESALTE_ENEMIGOS);
    mision.SetFlags(PETICION_RESALTE_ENEMIGOS_ESCENARIO);
    const int32_t escenario = GetIndiceEscenarioPoligono(enemigo.GetPoligono());
    mision.SetEscenarioPedido(escenario + 1);
    EXPECT_FALSE(enemigo.IsEnemigoResaltado());
    mision.SetEscenarioPedido(escenario);
    EXPECT_TRUE(enemigo.IsEnemigoResaltado());
    mision.QuitaFlags(PETICION_RESALTE_ENEMIGOS_ESCENARIO);
    EXPECT_FALSE(enemigo.IsEnemigoResaltado());
    mision.SetFlags(PETICION_RESALTE_ENEMIGOS);
    enemigo.PonEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
    EXPECT_EQ(Tick(enemigo), "off");
    // A counting rider hands the highlight to its vehicle (one with an animator).
    enemigo.QuitaEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
    Bicho vehiculo;
    vehiculo.SetAnimador(new AnimadorSimple);
    enemigo.PonVehiculo(&vehiculo);
    EXPECT_FALSE(enemigo.IsEnemigoResaltado());
    EXPECT_EQ(vehiculo.GetEstado(PALABRA_DIBUJO), DIBUJO_DESTELLO_ROJO);
    EXPECT_EQ(vehiculo.GetContadorFlash(), 1);
    enemigo.PonVehiculo(nullptr);
    vehiculo.LiberaPartes();
}

TEST_F(ResaltadoBicho, VisibilityReachesThePlacedObject)
{
    b.SetPintable(0);
    b.SetVisible(1);
    EXPECT_EQ(b.GetDibujado(), 0);
    EXPECT_EQ(b.GetObjetoMundo()->visible, 0);
    b.SetPintable(1);
    EXPECT_EQ(b.GetDibujado(), 1);
    EXPECT_EQ(b.GetObjetoMundo()->visible, 1);
}

TEST(GraficosBicho, DefaultsWithoutAnimator)
{
    Bicho b;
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
}

TEST(GraficosBicho, TheFirstFlagEntersTheWorldsHighlightList)
{
    Mundo mundo;
    Mundo* antes = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    Bicho b;
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    b.PonFlagsPintado(DIBUJO_MARCA_OSCURA);
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.Listas().GetListaParpadeo().EstaraEnLista(&b));
    mundo.Listas().GetListaParpadeo().EncolaQuita(&b);
    mundo.AplicaOperacionesListas();
    InstalacionJuego::PublicaMundo(antes);
}

TEST_F(ResaltadoBicho, TheFlashListsReachTheBichosHighlight)
{
    EntidadesMundo::Instancia().CreaSiluetaFlash(&b, 0);
    ASSERT_NE(b.GetObjetoMundo()->GetReproductor(), nullptr);
    EntidadesMundo::Instancia().ActivaSiluetaFlash(&b, ReproductorGrafico::MODO_FIJO);
    EXPECT_EQ(b.GetObjetoMundo()->GetReproductor()->GetModo(), ReproductorGrafico::MODO_FIJO);
    b.PonFlagsPintado(DIBUJO_MARCA_CIAN);
    EXPECT_EQ(EntidadesMundo::Instancia().LiberaSiluetaFlash(&b), 1);
}

TEST(GraficosBicho, TheInformationPageOpensOncePerKind)
{
    struct Paginas : ServiciosPersonajeBicho, ServiciosInterfazBicho {
        Paginas()
        {
            PonServiciosPersonajeBicho(this);
            PonServiciosInterfazBicho(this);
        }
        ~Paginas() override
        {
            PonServiciosInterfazBicho(nullptr);
            PonServiciosPersonajeBicho(nullptr);
        }
        const char* GetPaginaTipo(int32_t tipo) override { return tipo == 30 ? "SOLDADO" : ""; }
        void AbreManual(const char* pagina) override { abiertas.push_back(pagina); }
        V abiertas;
    } paginas;
    Mundo mundo;
    Mundo* antes = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    Bicho soldado;
    soldado.PonTipoCompor(30);
    soldado.MuestraRotulo(false);
    EXPECT_TRUE(paginas.abiertas.empty()) << "a zero interface word shows nothing";
    soldado.SetEstado(PALABRA_INTERFAZ, 0x2);
    soldado.MuestraRotulo(false);
    soldado.MuestraRotulo(false);
    soldado.MuestraRotulo(true);
    Bicho traje;
    DatosTraje seduccion;
    seduccion.tipoTraje = 3;
    traje.PonTipoCompor(80);
    traje.SetDatosTipo(&seduccion);
    traje.SetEstado(PALABRA_INTERFAZ, 0x2);
    traje.MuestraRotulo(false);
    traje.SetDatosTipo(nullptr);
    EXPECT_EQ(paginas.abiertas, (V{"SOLDADO", "SOLDADO", "SEDUCCION"}));
    InstalacionJuego::PublicaMundo(antes);
}

}  // namespace
