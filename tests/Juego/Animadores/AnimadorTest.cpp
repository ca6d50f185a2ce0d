// The animator's configuration, per-tick update and placement, layers, hooking and carrying,
// the forced positions, and its registries.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using prueba::AnimadorAvanza;

class AnimadorBase : public prueba::ConAnimador {
protected:
    int32_t ConfiguraDeTexto(Animador& a, const std::string& texto, int32_t escenario = 0)
    {
        ficheros.push_back(std::make_unique<FicheroDatosTexto>());
        EXPECT_EQ(ficheros.back()->LeeTexto(texto.c_str(), nullptr), 0);
        return a.Configura(nullptr, ficheros.back()->GetRaiz(), escenario, true);
    }
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
};

TEST_F(AnimadorBase, ConfiguracionDesdeDatos)
{
    Figura("[ .SEC QUIETO ] [ .SEC ANDAR ]");
    struct Caso {
        const char* texto;
        int32_t esperado;
    } casos[] = {
        {"[ .VOL ( Cilindro [ .RADIO 12 .ALTURA 50 ] ) .ANIM FIGURA.ANI ]", 0},
        {"[ .VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 0 ) ) .ALTURA 7 ] ) .ANIM FIGURA.ANI ]", 0},
        {"[ .VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 10 0 ) ( 0 10 ) ) .TAPA ( ( 0 0 5 ) ( 1 0 5 ) ( 1 1 5 ) ) ] ) "
         ".ANIM FIGURA.ANI ]",
         0},
        {"[ .ANIM FIGURA.ANI ]", 1},
        {"[ .VOL ( Esfera [ .RADIO 1 ] ) .ANIM FIGURA.ANI ]", 1},
        {"[ .VOL ( Poligono [ .VERTICES ( ) ] ) .ANIM FIGURA.ANI ]", 1},
        {"[ .VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 1 1 ) ( 2 2 ) ) ] ) .ANIM FIGURA.ANI ]", 1},
        {"[ .VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 10 0 ) ( 0 10 ) ) .TAPA ( ( 0 0 5 ) ) ] ) .ANIM FIGURA.ANI ]", 1},
        {"[ .VOL ( Cilindro [ .RADIO 12 ] ) ]", 1},
        {"[ .VOL ( Cilindro [ .RADIO 12 ] ) .ANIM NOHAY.ANI ]", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Animador a;
        EXPECT_EQ(ConfiguraDeTexto(a, c.texto), c.esperado);
        EXPECT_EQ(a.IsConfigurado(), c.esperado == 0);
        EXPECT_EQ(a.GetObjetoPrincipal() != nullptr, c.esperado == 0);
        if (c.esperado != 0) {
            EXPECT_TRUE(servicios.capas[0].objetos.empty());
        }
    }
    EXPECT_TRUE(servicios.capas[0].objetos.empty());
}

TEST_F(AnimadorBase, ReferenciasDeOrdenLeidas)
{
    Figura("[ .SEC QUIETO ]");
    Animador a;
    ASSERT_EQ(ConfiguraDeTexto(a, "[ .VOL ( Cilindro [ .RADIO 12 .ALTURA 50 ] ) .ANIM FIGURA.ANI "
                                  ".ORDENACION_PREFERENTE 1 .MOTIONBLUR_CORRIENDO 1 ]"),
              0);
    const GEReferenciaOrden& r = a.GetObjetoPrincipal()->GetReferencia();
    EXPECT_EQ(r.GetTipo(), GEReferenciaOrden::TIPO_PUNTO);
    EXPECT_FLOAT_EQ(r.GetRadio(), 12.0f);
    EXPECT_FLOAT_EQ(r.GetAltura(), 50.0f);
    EXPECT_EQ(a.GetObjetoPrincipal()->capa, 1);
    EXPECT_TRUE(a.IsCapaPreferenteFija());
    EXPECT_TRUE(a.IsMotionBlurCorriendo());
    EXPECT_EQ(a.GetAnimacionActual(), GetIndiceAnimacion("QUIETO"));
    EXPECT_NE(a.GetParteModelo(), nullptr);
    EXPECT_EQ(a.GetObjetoPrincipal()->GetParte(Animador::kRanuraModelo), a.GetParteModelo());

    Animador b;
    ASSERT_EQ(ConfiguraDeTexto(b, "[ .VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 0 ) ) .TAPA ( ( 0 0 5 ) "
                                  "( 1 0 5 ) ( 1 1 6 ) ) ] ) .ANIM FIGURA.ANI ]"),
              0);
    const GEReferenciaOrden& p = b.GetObjetoPrincipal()->GetReferencia();
    ASSERT_EQ(p.GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
    EXPECT_EQ(p.GetNumVertices(), 3u);
    // Put counter-clockwise: the turn from each edge to the next is to the left.
    const Punto2D* v = p.GetVertices();
    const float cruz = (v[1].x - v[0].x) * (v[2].y - v[1].y) - (v[1].y - v[0].y) * (v[2].x - v[1].x);
    EXPECT_GT(cruz, 0.0f);
}

TEST_F(AnimadorBase, EscenarioSinVistaConfiguraSinGraficos)
{
    Figura("[ .SEC QUIETO ]");
    AnimadorAvanza a;
    EXPECT_EQ(ConfiguraDeTexto(a, "[ .VOL ( Cilindro [ .RADIO 12 ] ) .ANIM FIGURA.ANI ]", 2), 0);
    EXPECT_TRUE(a.IsConfigurado());
    EXPECT_EQ(a.GetObjetoPrincipal(), nullptr);
    a.Actualiza(nullptr, 5, 1, 2, 3, false);
    a.Coloca(5, 1, 2, 3, nullptr, 2);
    a.SetCapa3(true);
    a.SetActivo(false);
    a.SetSombraSeparada();
    EXPECT_EQ(a.GetPosicion(), (Vector3D{1, 2, 3}));
    EXPECT_EQ(a.ConfiguraPorNombre(2, "FIGURA.ANI", 1, 1, false), 1);
}

TEST_F(AnimadorBase, ColocacionConPosicionesFijadasYForzadas)
{
    Figura("[ .SEC QUIETO .FIJARPOSORD 1 .FIJARPOSREF 1 ] [ .SEC ANDAR .ORG ( 1 2 3 ) ]");
    AnimadorAvanza a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("QUIETO"), -1, 1), 0);
    a.Coloca(0, 10, 20, 30, nullptr, 0);
    a.Coloca(0, 11, 21, 31, nullptr, 0);
    GEObjetoGrafico* o = a.GetObjetoPrincipal();
    EXPECT_FLOAT_EQ(o->posicionDibujo[0], 10.0f);
    EXPECT_FLOAT_EQ(o->posicionReferencia[0], 10.0f);
    a.SetPosicionForzada({5, 6, 7});
    a.SetPosOrdenForzada({8, 9, 10});
    a.SetAnguloForzado(1234u);
    a.Coloca(0, 11, 21, 31, nullptr, 0);
    EXPECT_FLOAT_EQ(o->posicionReferencia[0], 5.0f);
    EXPECT_FLOAT_EQ(o->posicionDibujo[0], 8.0f);
    EXPECT_EQ(o->angulo, 1234);
    a.QuitaPosicionForzada();
    a.QuitaPosOrdenForzada();
    a.QuitaAnguloForzado();
    // An animation without the flags releases the frozen positions.
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1, 1), 0);
    a.Coloca(77, 12, 22, 32, nullptr, 0);
    EXPECT_FLOAT_EQ(o->posicionDibujo[0], 12.0f);
    EXPECT_EQ(o->angulo, 77);
    EXPECT_FLOAT_EQ(o->desplazamiento[2], 3.0f);
    EXPECT_EQ(a.GetPosOrdenFija().x, Animador::kSinFijar);
}

TEST_F(AnimadorBase, CapasYReferencia)
{
    Figura("[ .SEC QUIETO ] [ .SEC ANDAR .ORDENACION_PREFERENTE 1 ]");
    Animador a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    GEObjetoGrafico* o = a.GetObjetoPrincipal();
    EXPECT_EQ(o->capa, 0);
    a.SetCapa3(false);
    EXPECT_EQ(o->capa, 3);
    a.SetCapaPreferente(false);
    EXPECT_EQ(o->capa, 1);
    EXPECT_FALSE(a.IsEnCapa3());
    a.SetCapa3(false);
    a.AplicaCambioOrden();
    EXPECT_EQ(o->capa, 0);
    EXPECT_FALSE(a.IsEnCapa3());
    // The definition's preferred ordering moves it while the layer is not fixed.
    a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1, 1);
    EXPECT_EQ(o->capa, 1);
    a.PonAnimacionEnFrame(GetIndiceAnimacion("QUIETO"), -1, 1);
    EXPECT_EQ(o->capa, 0);

    float radio = 0.0f;
    EXPECT_TRUE(a.GetRadioOrden(radio));
    EXPECT_FLOAT_EQ(radio, 10.0f);
    EXPECT_FALSE(a.SetRadioOrden(0.0f));
    a.SetSinResaltadoEnEscena(1);
    EXPECT_TRUE(a.GetRadioOrden(radio));
    EXPECT_FLOAT_EQ(radio, 15.0f);
    EXPECT_FLOAT_EQ(o->GetReferencia().GetAltura(), 0.0f);
    EXPECT_EQ(o->capa, 1);
    EXPECT_EQ(a.GetResaltadoVistas(), 1);

    a.SetRectanguloOrden(0.0f, 0, 4, 2, 0);
    EXPECT_EQ(o->GetReferencia().GetTipo(), GEReferenciaOrden::TIPO_PUNTO);
    a.SetRectanguloOrden(5.0f, 0, 4, 2, 0);
    ASSERT_EQ(o->GetReferencia().GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
    EXPECT_FALSE(a.GetRadioOrden(radio));
    a.SetEscalaOrden(2.0f);
    EXPECT_FLOAT_EQ(o->GetReferencia().GetVertices()[1].x, 8.0f);
}

TEST_F(AnimadorBase, EngancheYPorte)
{
    Figura("[ .SEC QUIETO ]");
    // The bichos own their animators.
    auto* portador = new AnimadorAvanza;
    auto* llevado = new AnimadorAvanza;
    auto* sinGraficos = new AnimadorAvanza;
    ASSERT_EQ(portador->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    ASSERT_EQ(llevado->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    Bicho bPortador, bLlevado, bSin;
    bPortador.SetAnimador(portador);
    bLlevado.SetAnimador(llevado);
    bSin.SetAnimador(sinGraficos);
    llevado->EnganchaABicho(&bPortador);
    EXPECT_EQ(llevado->GetEnganchadoA(), &bPortador);
    ASSERT_EQ(portador->GetParteModelo()->GetNumEnlaces(), 1u);
    EXPECT_EQ(portador->GetParteModelo()->GetEnlace(0).parte, llevado->GetParteModelo());
    llevado->Desengancha();
    EXPECT_EQ(portador->GetParteModelo()->GetNumEnlaces(), 0u);
    EXPECT_EQ(llevado->GetEnganchadoA(), nullptr);
    // A bicho whose animator has no model part: the link is kept, no part link is made.
    llevado->EnganchaABicho(&bSin);
    EXPECT_EQ(llevado->GetEnganchadoA(), &bSin);
    EXPECT_EQ(llevado->GetParteModelo()->GetPadre(), nullptr);
    llevado->EnganchaABicho(nullptr);
    EXPECT_EQ(llevado->GetEnganchadoA(), nullptr);

    // Carrying: the carried bicho is placed and ticked only through its carrier.
    llevado->SetPortador(&bLlevado, &bPortador);
    EXPECT_EQ(portador->GetPortado(), &bLlevado);
    EXPECT_EQ(llevado->GetPortador(), &bPortador);
    bLlevado.PonPosicion({100, 200, 300});
    bLlevado.SetAngulo(99);
    llevado->Coloca(0, 1, 1, 1, nullptr, 0);
    EXPECT_FLOAT_EQ(llevado->GetObjetoPrincipal()->posicionDibujo[0], 0.0f);
    llevado->Actualiza(nullptr, 0, 1, 1, 1, false);
    EXPECT_EQ(llevado->GetPosicion(), Vector3D{});
    portador->Coloca(0, 5, 5, 5, nullptr, 0);
    EXPECT_FLOAT_EQ(portador->GetObjetoPrincipal()->posicionDibujo[0], 5.0f);
    EXPECT_FLOAT_EQ(llevado->GetObjetoPrincipal()->posicionDibujo[0], 100.0f);
    EXPECT_EQ(llevado->GetObjetoPrincipal()->angulo, 99);
    portador->Actualiza(nullptr, 0, 5, 5, 5, false);
    EXPECT_EQ(llevado->GetPosicion(), (Vector3D{100, 200, 300}));
    llevado->SueltaPortado();
    EXPECT_EQ(portador->GetPortado(), nullptr);
    EXPECT_EQ(llevado->GetPortador(), nullptr);
    llevado->Coloca(0, 1, 1, 1, nullptr, 0);
    EXPECT_FLOAT_EQ(llevado->GetObjetoPrincipal()->posicionDibujo[0], 1.0f);
}

// A carrier and the bicho it carries, hooked to it, released in either order: the one left keeps
// no link to the animator that went (the sanitizers catch a use of it).
TEST_F(AnimadorBase, ACarrierAndItsLoadLetGoOfEachOtherInEitherOrder)
{
    Figura("[ .SEC QUIETO ]");
    for (const bool portadorPrimero : {true, false}) {
        SCOPED_TRACE(portadorPrimero ? "the carrier goes first" : "the load goes first");
        auto bPortador = std::make_unique<Bicho>();
        auto bLlevado = std::make_unique<Bicho>();
        auto* portador = new AnimadorAvanza;
        auto* llevado = new AnimadorAvanza;
        ASSERT_EQ(portador->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
        ASSERT_EQ(llevado->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
        bPortador->SetAnimador(portador);
        bLlevado->SetAnimador(llevado);
        llevado->EnganchaABicho(bPortador.get());
        llevado->SetPortador(bLlevado.get(), bPortador.get());
        ASSERT_EQ(portador->GetParteModelo()->GetNumEnlaces(), 1u);
        if (portadorPrimero) {
            bPortador.reset();
            EXPECT_EQ(llevado->GetEnganchadoA(), nullptr);
            EXPECT_EQ(llevado->GetPortador(), nullptr);
            EXPECT_EQ(llevado->GetParteModelo()->GetPadre(), nullptr);
            bLlevado.reset();
        } else {
            bLlevado.reset();
            EXPECT_EQ(portador->GetPortado(), nullptr);
            EXPECT_EQ(portador->GetParteModelo()->GetNumEnlaces(), 0u);
            bPortador.reset();
        }
    }
}

TEST_F(AnimadorBase, CambioDeEscenarioYActivo)
{
    Figura("[ .SEC QUIETO .SOMBRASEPARADA 1 ]");
    Animador a;
    ASSERT_EQ(ConfiguraDeTexto(a, "[ .VOL ( Cilindro [ .RADIO 12 ] ) .ANIM FIGURA.ANI ]"), 0);
    ASSERT_NE(a.GetObjetoSombra(), nullptr);
    EXPECT_EQ(a.GetObjetoSombra()->capa, 1);
    EXPECT_EQ(servicios.capas[0].objetos.size(), 2u);
    a.CambiaEscenario(1, nullptr);
    EXPECT_EQ(a.GetEscenario(), 1);
    EXPECT_EQ(servicios.capas[0].objetos.size(), 0u);
    EXPECT_EQ(servicios.capas[1].objetos.size(), 2u);
    a.CambiaEscenario(2, nullptr);  // no view there: nothing moves
    EXPECT_EQ(a.GetEscenario(), 1);
    a.SetActivo(false);
    EXPECT_TRUE(a.GetObjetoPrincipal()->IsOculto());
    EXPECT_TRUE(a.GetObjetoSombra()->IsOculto());
    a.SetActivo(true);
    EXPECT_FALSE(a.GetObjetoPrincipal()->IsOculto());
    a.Libera();
    EXPECT_FALSE(a.IsConfigurado());
    EXPECT_TRUE(servicios.capas[1].objetos.empty());
}

// A concrete animator that corrects its visual angle for the turn of each tick.
class AnimadorGira : public Animador {
public:
    void ActualizaEstado() override { CorrigeAnguloGiro(nominal, pedido); }
    uint32_t nominal = 0, pedido = 1;
};

TEST_F(AnimadorBase, AnguloDeGiroCorregido)
{
    struct Caso {
        uint32_t anterior, actual, nominal, pedido, inicial, esperado;
    } casos[] = {
        {0, 1000, 90, 90, 500, 500},  // nominal equal to the request: unchanged
        {0, 1000, 180, 90, 0, uint32_t(-1000)},  // k = 1: the visual angle goes back by the turn
        {1000, 0, 180, 90, 0, 1000},  // a negative turn makes it grow
        {0, 1000, 45, 90, 0, 500},  // k = -0.5
    };
    for (const Caso& c : casos) {
        AnimadorGira a;
        a.Actualiza(nullptr, c.anterior, 0, 0, 0, false);
        a.SetAnguloForzado(c.inicial);
        a.nominal = c.nominal;
        a.pedido = c.pedido;
        a.Actualiza(nullptr, c.actual, 0, 0, 0, false);
        EXPECT_EQ(a.GetAnguloVisual(), c.esperado);
    }
}

TEST(RegistroAnimadores, TablasYNombres)
{
    EXPECT_EQ(RegistroAnimador::GetNumClases(), 12u);
    EXPECT_STREQ(RegistroAnimador::GetNombrePorIndice(0), "AnimadorSimple");
    EXPECT_STREQ(RegistroAnimador::GetNombrePorIndice(5), "AnimadorVehiculoTanque");
    EXPECT_STREQ(RegistroAnimador::GetNombrePorIndice(11), "AnimadorAnimalCaballo");
    EXPECT_EQ(RegistroAnimador::GetNombrePorIndice(12), nullptr);
    EXPECT_EQ(RegistroAnimador::GetNombrePorIndice(uint32_t(-1)), nullptr);
    EXPECT_NE(RegistroAnimador::BuscaEntrada("AnimadorHumano"), nullptr);
    EXPECT_EQ(RegistroAnimador::BuscaEntrada("animadorhumano"), nullptr);
    EXPECT_EQ(RegistroAnimador::CreaPorNombre("AnimadorMarciano"), nullptr);
    Animador suelto;
    EXPECT_EQ(RegistroAnimador::GetNombreDeObjeto(&suelto), nullptr);
    EXPECT_EQ(RegistroAccion::GetNumClases(), 3u);
    EXPECT_STREQ(RegistroAccion::GetNombrePorIndice(2), "Ac_DejarPisadasGraficas");
    EXPECT_EQ(RegistroAccion::GetNombrePorIndice(3), nullptr);
}

}  // namespace

namespace {

TEST_F(AnimadorBase, ReenviosAlControlDePose)
{
    EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC QUIETO ]", "", "SOLDADO"));
    Representacion::creaControl = &Representacion::CreaControlRegistro;
    Animador sin;
    sin.SetGiroCuerpo(3.0f);  // no model: nothing
    Animador a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
    auto* control = dynamic_cast<ControlModeloSoldado*>(a.GetModelo()->GetControlModelo());
    ASSERT_NE(control, nullptr);
    a.SetGiroCuerpo(1.5f);
    EXPECT_FLOAT_EQ(control->GetGiroCuerpo(), 1.5f);
    a.SetGiroRaiz(77);
    a.SetTorsion(0.25f, 0.5f);
    EXPECT_EQ(control->GetGiroRaiz(), 77);
    EXPECT_FLOAT_EQ(control->GetTorsion()[1], 0.5f);
    // The parts hand the engine controller to the renderer at every placement.
    a.Coloca(0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(a.GetParteModelo()->controlador, control->GetControlMotor());
}

}  // namespace
