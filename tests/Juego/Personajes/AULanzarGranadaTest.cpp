// Throwing grenades and setting smoke canisters down, on the demo commando (ExplosivosPrueba.h):
// which item flies, the release at the animation's mark, turning to the target, the smoke
// canister at the feet or beyond a window with its inset view, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ExplosivosPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Interfaz/ControlConsola.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"

namespace {

class AULanzarGranadaDemo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        lanzar = Accion<AULanzarGranada>();
    }
    // The throw at a point ahead of the commando (heading 90: along +y).
    Orden Ahi(int32_t tipo = V_LANZA_GRANADA) { return OrdenPunto(tipo, exterior, 1470.0f, 1100.0f); }
    // Ticks until the object has left the hand (at most a second).
    void HastaSoltar()
    {
        for (int32_t i = 0; i < 40 && lanzar->GetEstado() == AULanzarGranada::LANZAR_ANIMANDO; ++i) Tick(lanzar);
        ASSERT_TRUE(lanzar->GetEstado() != AULanzarGranada::LANZAR_ANIMANDO) << "never released";
    }
    AULanzarGranada* lanzar = nullptr;
};

// The last grenade is itself the projectile: it leaves the character and hears event 129 with
// the thrower and the target. From a stack of three the stack keeps two and stays carried; the
// projectile is a new grenade entity of the world.
TEST_F(AULanzarGranadaDemo, TheLastGrenadeFliesItselfAStackLeavesOneBehind)
{
    prueba::ExplosivoAnotado* anotada = nullptr;
    Bicho* ultima = Objeto(OBJ_GRANADA, 1, true, &anotada);
    const Orden o = Ahi();
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    EXPECT_EQ(lanzar->GetEstado(), AULanzarGranada::LANZAR_ANIMANDO);
    EXPECT_EQ(lanzar->GetResultado(), RESULTADO_ACEPTADA);
    HastaSoltar();
    EXPECT_FALSE(Llevado(ultima));
    ASSERT_EQ(anotada->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1);
    EXPECT_EQ(anotada->lanzamiento.lanzador, comando);
    EXPECT_EQ(anotada->lanzamiento.paso, nullptr);
    EXPECT_EQ(anotada->lanzamiento.destino, o.Get<ParametrosPunto>()->pos);
    lanzar->Finaliza(FIN_PROPIO);

    prueba::ExplosivoAnotado* pila = nullptr;
    Bicho* tres = Objeto(OBJ_GRANADA, 3, true, &pila);
    const std::set<Bicho*> antes = Bichos();
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    HastaSoltar();
    EXPECT_TRUE(Llevado(tres));
    EXPECT_EQ(GetPalabraObjeto(tres, 0), 2);
    EXPECT_EQ(pila->Cuenta(AULanzarGranada::EVENTO_LANZADO), 0) << "the stack stays in the hand";
    const std::vector<Bicho*> nuevos = Nuevos(antes);
    ASSERT_EQ(nuevos.size(), 1u) << "a fresh grenade flies";
    EXPECT_EQ(nuevos[0]->GetPortador(), nullptr);
}

// The throwing animation by logical state: standing, the demo figure's grenade throw, released at
// its mark; crouched, lacking the crouched grenade throw, the general crouched throw; lying, none,
// so the object leaves on the first tick.
TEST_F(AULanzarGranadaDemo, TheThrowingAnimationFollowsThePosture)
{
    struct Caso {
        int32_t logico;
        int32_t animacion;
        bool primerTick;
    } const casos[] = {
        {EL_NORMAL, ANIM_LANZA_GRANADA, false},
        {EL_AGACHADO, ANIM_LANZAR_OBJETO_EN_TIERRA, false},
        {EL_TUMBADO, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.logico);
        PonLogico(c.logico);
        Objeto(OBJ_GRANADA, 1);
        EXPECT_EQ(lanzar->GetAnimacionLanzar(), c.animacion);
        const Orden o = Ahi();
        ASSERT_TRUE(lanzar->ProcesaOrden(&o));
        Tick(lanzar);
        EXPECT_EQ(lanzar->GetEstado() != AULanzarGranada::LANZAR_ANIMANDO, c.primerTick);
        HastaSoltar();
        lanzar->Finaliza(FIN_PROPIO);
    }
    PonLogico(EL_NORMAL);
}

// An order that replaces the action before the release still throws; a second throw order while
// one runs changes nothing.
TEST_F(AULanzarGranadaDemo, AnInterruptedThrowStillThrowsASecondOrderIsIgnored)
{
    prueba::ExplosivoAnotado* a = nullptr;
    Objeto(OBJ_GRANADA, 1, true, &a);
    Objeto(OBJ_MOLOTOV, 1);
    const Orden o = Ahi();
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    Tick(lanzar);
    ASSERT_EQ(lanzar->GetEstado(), AULanzarGranada::LANZAR_ANIMANDO);
    const Orden otra = Ahi(V_LANZA_MOLOTOV);
    voces.voces.clear();
    EXPECT_TRUE(lanzar->ProcesaOrden(&otra));
    EXPECT_EQ(lanzar->GetTipoObjeto(), OBJ_GRANADA);
    EXPECT_TRUE(voces.voces.empty());
    EXPECT_EQ(a->Cuenta(AULanzarGranada::EVENTO_LANZADO), 0);
    lanzar->Finaliza(FIN_ORDEN);
    EXPECT_EQ(a->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1);
    EXPECT_FALSE(lanzar->IsActiva());
}

// A target within 5 degrees of the heading, or in another scene, is thrown at without turning; 6
// degrees off, the character turns first (a turn command runs).
TEST_F(AULanzarGranadaDemo, TheCharacterTurnsOnlyToATargetOutsideFiveDegrees)
{
    struct Caso {
        const char* que;
        float grados;
        bool otraEscena;
        bool gira;
    } const casos[] = {
        {"straight ahead", 0.0f, false, false},
        {"4.5 degrees", 4.5f, false, false},
        {"6 degrees", 6.0f, false, true},
        {"behind, in another scene", 180.0f, true, false},
    };
    const uint32_t rumbo = comando->GetAngulo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        compor->DetieneMovimiento();
        comando->SetAngulo(rumbo);
        Objeto(OBJ_GRANADA, 1);
        const double a = double(rumbo) * (2.0 * 3.14159265358979 / 4294967296.0) + c.grados * 3.14159265358979 / 180.0;
        const Vector3D& p = comando->GetPosicion();
        const float x = p.x + 150.0f * float(std::cos(a)), y = p.y + 150.0f * float(std::sin(a));
        Orden o = OrdenPunto(V_LANZA_GRANADA, exterior, x, y);
        if (c.otraEscena) o.Get<ParametrosPunto>()->pos = {2450.0f, 1300.0f, 0.0f, fondoEstanque};
        ASSERT_TRUE(lanzar->ProcesaOrden(&o));
        EXPECT_EQ(compor->GetEstadoMovimiento() == GM_EN_CURSO, c.gira);
        lanzar->Finaliza(FIN_PROPIO);
    }
}

// The smoke bomb thrown at a point is set down at the character's own feet, facing the target. At
// a window the character walks there, sets it on the window's far side facing that side's
// heading, and an inset view of it opens.
TEST_F(AULanzarGranadaDemo, TheSmokeCanisterAtTheFeetAndBeyondAWindow)
{
    Objeto(OBJ_BOMBA_HUMO, 3);
    const Orden o = Ahi(V_USA_BOMBA_HUMO);
    std::set<Bicho*> antes = Bichos();
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    HastaSoltar();
    std::vector<Bicho*> nuevos = Nuevos(antes);
    ASSERT_EQ(nuevos.size(), 1u) << "the canister";
    Bicho* bote = nuevos[0];
    const Vector3D& pie = comando->GetPosicion();
    EXPECT_NEAR(bote->GetPosicion().x, pie.x, 0.01f);
    EXPECT_NEAR(bote->GetPosicion().y, pie.y, 0.01f);
    EXPECT_NEAR(double(bote->GetAngulo()), double(0x40000000u), 2.0) << "towards +y";
    EXPECT_TRUE(vistas.vistas.empty());
    lanzar->Finaliza(FIN_PROPIO);

    Bicho ventana, fuera;
    DatosVentana datos, datosFuera;
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    fuera.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosFuera);
    datos.enlazada = &fuera;
    datosFuera.enlazada = &ventana;
    const Vector3D& c = comando->GetPosicion();
    ventana.SetEscenario(exterior);
    ventana.SetPosicion({c.x + 40.0f, c.y, c.z}, Suelo(exterior, c.x + 40.0f, c.y), 0);
    fuera.SetEscenario(exterior);
    fuera.SetPosicion({c.x + 80.0f, c.y + 10.0f, c.z}, Suelo(exterior, c.x + 80.0f, c.y + 10.0f), 0x20000000u);
    const Orden enVentana = OrdenBicho(V_USA_BOMBA_HUMO_EN_VENTANA, &ventana);
    antes = Bichos();
    ASSERT_TRUE(lanzar->ProcesaOrden(&enVentana));
    ASSERT_EQ(lanzar->GetEstado(), AULanzarGranada::LANZAR_A_VENTANA);
    TerminaMarcha(true);
    Tick(lanzar);
    ASSERT_EQ(lanzar->GetEstado(), AULanzarGranada::LANZAR_BOTE_EN_VENTANA);
    for (int32_t i = 0; i < 40 && lanzar->GetEstado() == AULanzarGranada::LANZAR_BOTE_EN_VENTANA; ++i) Tick(lanzar);
    nuevos = Nuevos(antes);
    ASSERT_EQ(nuevos.size(), 1u) << "the canister";
    bote = nuevos[0];
    EXPECT_NEAR(bote->GetPosicion().x, c.x + 80.0f, 0.01f);
    EXPECT_NEAR(bote->GetPosicion().y, c.y + 10.0f, 0.01f);
    EXPECT_EQ(bote->GetAngulo(), 0x20000000u);
    ASSERT_EQ(vistas.vistas.size(), 1u);
    EXPECT_NEAR(vistas.vistas[0].x, c.x + 80.0f, 0.01f);
    EXPECT_EQ(GetPalabraObjeto(comando->BuscaObjetoDeTipo(OBJ_BOMBA_HUMO), 0), 1);
    lanzar->Finaliza(FIN_PROPIO);
}

// Through a passage without the item: refused with voice 3, nothing starts. With it, the throw
// goes to the passage and opens an inset view of it at the release.
TEST_F(AULanzarGranadaDemo, APassageThrowWithoutTheItemIsRefused)
{
    Bicho puerta;
    DatosPuerta datos;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    const Vector3D& c = comando->GetPosicion();
    puerta.SetEscenario(exterior);
    puerta.SetPosicion({c.x, c.y + 60.0f, c.z}, comando->GetPoligono(), 0);
    const Orden o = OrdenBicho(V_LANZA_GRANADA_POR_TRANSFER, &puerta);
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    EXPECT_FALSE(lanzar->IsActiva());
    EXPECT_EQ(lanzar->GetResultado(), RESULTADO_RECHAZADA);
    ASSERT_FALSE(voces.voces.empty());
    EXPECT_EQ(voces.voces.back(), VOZ_RECHAZO);

    prueba::ExplosivoAnotado* a = nullptr;
    Objeto(OBJ_GRANADA, 1, true, &a);
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    EXPECT_EQ(lanzar->GetResultado(), RESULTADO_ACEPTADA);
    HastaSoltar();
    ASSERT_EQ(a->Cuenta(AULanzarGranada::EVENTO_LANZADO), 1);
    EXPECT_EQ(a->lanzamiento.paso, &puerta);
    ASSERT_EQ(vistas.vistas.size(), 1u);
    EXPECT_NEAR(vistas.vistas[0].y, c.y + 60.0f, 0.01f);
    lanzar->Finaliza(FIN_PROPIO);
}

// Each carried stack is published in its own count with its own capability, from the units of
// the stack; a stack of no units offers nothing, and a throw is seen on the next rebuild. The
// capabilities are the equipment bits of the interface's items ("IT_GRANADA_S" 23, "IT_BOMBA_GAS_S"
// 61, "IT_BOMBA_HUMO_S" 58, "IT_MOLOTOV_S" 33), and the pad's item menu offers the grenades and
// the gas bombs (the backpack's keys 38 and 108) by them.
TEST_F(AULanzarGranadaDemo, TheCarriedStacksArePublishedInTheirOwnCounts)
{
    using PP = ParametrosPersonaje;
    struct Caso {
        const char* que;
        int32_t tipo;
        int32_t unidades;
        int32_t PP::*cuenta;
        int32_t capacidad;
        int32_t claveMenuPad;  // 0: no row of the pad's item menu
    } const casos[] = {
        {"three grenades", OBJ_GRANADA, 3, &PP::numGranadas, 23, 38},
        {"two gas bombs", OBJ_BOMBA_GAS, 2, &PP::numBombasGas, 61, 108},
        {"a smoke bomb stack of none", OBJ_BOMBA_HUMO, 0, &PP::numBombasHumo, 58, 0},
        {"one Molotov", OBJ_MOLOTOV, 1, &PP::numMolotovs, 33, 0},
    };
    compor->ActualizaParametros();
    for (const Caso& c : casos) {
        EXPECT_EQ(compor->GetParametros().*c.cuenta, 0) << c.que;
        EXPECT_FALSE(compor->GetParametros().IsCapacidad(c.capacidad)) << c.que;
    }
    for (const Caso& c : casos) Objeto(c.tipo, c.unidades);
    compor->ActualizaParametros();
    for (const Caso& c : casos) {
        EXPECT_EQ(compor->GetParametros().*c.cuenta, c.unidades) << c.que;
        EXPECT_EQ(compor->GetParametros().IsCapacidad(c.capacidad), c.unidades > 0) << c.que;
        if (c.claveMenuPad != 0)
            EXPECT_NE(BuscaAccionInventario(&compor->GetParametros(), c.claveMenuPad), nullptr) << c.que;
    }
    const Orden o = Ahi();
    ASSERT_TRUE(lanzar->ProcesaOrden(&o));
    HastaSoltar();
    lanzar->Finaliza(FIN_PROPIO);
    compor->ActualizaParametros();
    EXPECT_EQ(compor->GetParametros().numGranadas, 2);
    EXPECT_EQ(compor->GetParametros().numBombasGas, 2);
}

// A throw through a passage aims at the passage's own point, or, through a ladder access, at the
// point of the ladder it belongs to. Through anything else the order is taken and nothing starts.
TEST_F(AULanzarGranadaDemo, AThrowThroughAPassageAimsAtItsPoint)
{
    constexpr int32_t TIPO_SOLDADO = 30;
    const Vector3D& c = comando->GetPosicion();
    auto coloca = [&](Bicho& b, float dx, float dy) {
        b.SetEscenario(exterior);
        b.SetPosicion({c.x + dx, c.y + dy, c.z}, Suelo(exterior, c.x + dx, c.y + dy), 0);
    };
    Bicho puerta, escala, acceso, soldado;
    DatosPuerta datosPuerta;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPuerta);
    coloca(puerta, 0.0f, 60.0f);
    int32_t datosEscala = 0;
    escala.SetTipoCompor(3, &datosEscala);
    coloca(escala, 30.0f, 120.0f);
    auto* comporAcceso = new ComporAccesoEscala;
    comporAcceso->escala = &escala;
    acceso.PonCompor(comporAcceso);
    acceso.SetTipoCompor(TIPO_COMPOR_ACCESO_ESCALA, &comporAcceso->superior);
    coloca(acceso, -20.0f, 40.0f);
    soldado.SetTipoCompor(TIPO_SOLDADO, &datosEscala);
    coloca(soldado, 0.0f, 80.0f);
    struct Caso {
        const char* que;
        Bicho* paso;
        const Bicho* punto;  // null: nothing starts
    } const casos[] = {
        {"a door", &puerta, &puerta},
        {"a ladder", &escala, &escala},
        {"a ladder access: its ladder", &acceso, &escala},
        {"a soldier", &soldado, nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        Objeto(OBJ_GRANADA, 1);
        const Orden o = OrdenBicho(V_LANZA_GRANADA_POR_TRANSFER, k.paso);
        EXPECT_TRUE(lanzar->ProcesaOrden(&o));
        EXPECT_EQ(lanzar->IsActiva(), k.punto != nullptr);
        if (k.punto != nullptr) {
            EXPECT_EQ(lanzar->GetTransfer(), k.paso);
            EXPECT_NEAR(lanzar->GetDestino().x, k.punto->GetPosicion().x, 0.01f);
            EXPECT_NEAR(lanzar->GetDestino().y, k.punto->GetPosicion().y, 0.01f);
            EXPECT_EQ(lanzar->GetDestino().poligono, k.punto->GetPoligono());
        }
        lanzar->Finaliza(FIN_PROPIO);
    }
}

// The main view the inset of a throw takes its camera from.
class VistaFija : public CaraVistaPrincipal {
public:
    bool HayVista() override { return true; }
    uint32_t GetGiro() override { return 0x10000000u; }
    uint32_t GetInclinacion() override { return 0x08000000u; }
    float GetZoom() override { return 1.5f; }
};

// The inset of a throw through a door looks with the main view's tilt and zoom. Into a scene the
// main camera follows into, it keeps the main view's rotation; into a scene shown apart it turns
// as the view turns through the door: by the door's exit heading, less its own heading and half
// a turn.
TEST_F(AULanzarGranadaDemo, TheInsetOfAThrowLooksAsTheMainViewThroughThePassage)
{
    VistaFija principal;
    struct Guarda {
        CaraVistaPrincipal* antes = g_VistaPrincipal;
        ~Guarda() { g_VistaPrincipal = antes; }
    } guarda;
    g_VistaPrincipal = &principal;
    Bicho puerta;
    DatosPuerta datos;
    datos.anguloSalida = 0x50000000u;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    const Vector3D& c = comando->GetPosicion();
    puerta.SetEscenario(exterior);
    puerta.SetPosicion({c.x, c.y + 60.0f, c.z}, comando->GetPoligono(), 0x20000000u);
    struct Caso {
        const char* que;
        bool aparte;
        uint32_t giro;
    } const casos[] = {
        {"a scene the main camera follows into", false, 0x10000000u},
        {"a scene shown apart", true, 0x10000000u + 0x50000000u - 0x20000000u - 0x80000000u},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        vistas.vistas.clear();
        vistas.angulos.clear();
        vistas.aparte.clear();
        if (k.aparte) vistas.aparte.insert(GetEscenarioDePoligono(comando->GetPoligono()));
        Objeto(OBJ_GRANADA, 1);
        const Orden o = OrdenBicho(V_LANZA_GRANADA_POR_TRANSFER, &puerta);
        ASSERT_TRUE(lanzar->ProcesaOrden(&o));
        HastaSoltar();
        ASSERT_EQ(vistas.angulos.size(), 1u);
        EXPECT_EQ(vistas.angulos[0].giro, k.giro);
        EXPECT_EQ(vistas.angulos[0].inclinacion, 0x08000000u);
        EXPECT_EQ(vistas.angulos[0].zoom, 1.5f);
        lanzar->Finaliza(FIN_PROPIO);
    }
}

}  // namespace
