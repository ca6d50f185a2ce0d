// The path arrow: where it stands around a spot (the eight directions in their order, the spot
// itself when none is on the floor), where it stands along a planned route (transfers, a door, a
// route that leaves the first scene and comes back, no step that gives a place), the viewed point
// moved back for a free view, and over the demo mission the "CAMINO" button: the way of a multiple
// selection's first member, the book's target before its viewer spot, a view that already shows
// the arrow's place, a spot inside the building (the arrow before the way in), the tooltip, the
// other click and the saved game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Interfaz/FlechaCamino.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/PaginasManual.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mundo/PlanificacionRuta.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/LocalizacionMapa.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The point `distancia` units back from (x, y) against the angle of `grados` degrees.
Vector3D Atras(float x, float y, double grados, float distancia = DISTANCIA_FLECHA)
{
    const double a = grados * kPi / 180.0;
    return {x - distancia * float(std::cos(a)), y - distancia * float(std::sin(a)), 0.0f};
}

uint32_t Binario(double grados) { return uint32_t(int64_t(grados * 4294967296.0 / 360.0)); }

// ---- Around a spot ----

TEST(FlechaCamino, AroundASpotTheEightDirectionsAreTriedOnceEachInTheirOrder)
{
    // The spot stands on a small square at (100, 100); one other square, when any, lies where the
    // try of that many degrees looks.
    struct Caso {
        const char* nombre;
        double suelo;  // the direction with floor; negative: none
        double angulo;  // the arrow's angle after the search, from the first
        bool enElPunto;
    };
    const Caso casos[] = {
        {"the first try", 0, 0, false}, {"the second, 45", 45, 45, false},  {"then 135", 135, 135, false},
        {"then 270", 270, 270, false},  {"then 90", 90, 90, false},         {"then 315", 315, 315, false},
        {"then 225", 225, 225, false},  {"the last, 180", 180, 180, false}, {"no floor 30 units back", -1, 180, true},
    };
    for (const double primero : {0.0, 30.0}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + ", first angle " + std::to_string(primero));
            demo::MallaSector malla;
            prueba::Caja(malla, 95, 95, 105, 105, 0);
            if (c.suelo >= 0) {
                const Vector3D p = Atras(100, 100, primero + c.suelo);
                prueba::Caja(malla, p.x - 3, p.y - 3, p.x + 3, p.y + 3, 0);
            }
            auto lista = prueba::CargaEscena(malla.Termina("PUNTO", {}));
            ASSERT_TRUE(lista);
            GeometriaEscenario& g = *lista->GetGeometria(0);
            PoligonoMapa* centro = g.GetPoligonoEnPunto(100, 100);
            ASSERT_NE(centro, nullptr);
            uint32_t angulo = Binario(primero);
            const ColocacionFlecha r = BuscaPuntoFlecha(centro, Vector3D{100, 100, 0}, angulo);
            ASSERT_NE(r.poligono, nullptr);
            EXPECT_EQ(angulo, Binario(primero + c.angulo));
            if (c.enElPunto) {
                EXPECT_EQ(r.poligono, centro);
                EXPECT_EQ(r.posicion.x, 100.0f);
                EXPECT_EQ(r.posicion.y, 100.0f);
            } else {
                const Vector3D esperado = Atras(100, 100, primero + c.suelo);
                EXPECT_NE(r.poligono, centro);
                EXPECT_NEAR(r.posicion.x, esperado.x, 0.01f);
                EXPECT_NEAR(r.posicion.y, esperado.y, 0.01f);
            }
        }
    }
    uint32_t angulo = 0;
    EXPECT_EQ(BuscaPuntoFlecha(nullptr, Vector3D{}, angulo).poligono, nullptr) << "no polygon, no place";
}

TEST(FlechaCamino, DegreesTurnABinaryAngleThroughDegreesAndWrap)
{
    EXPECT_EQ(GiraGrados(0, 45), ANGULO_45);
    EXPECT_EQ(GiraGrados(ANGULO_270, 135), ANGULO_45);
    EXPECT_EQ(GiraGrados(ANGULO_90, 1620), ANGULO_270);
    // Directions are truncated: a unit or so short of the exact quarter.
    EXPECT_EQ(DireccionFlecha(0, 0, 10, 0), 0u);
    EXPECT_LE(std::abs(int32_t(DireccionFlecha(0, 0, 0, 10) - ANGULO_90)), 2);
    EXPECT_LE(std::abs(int32_t(DireccionFlecha(0, 0, -10, 0) - ANGULO_180)), 0x10000);
}

TEST(FlechaCamino, MovingTheViewedPointBackEndsOffTheFloorOrAtTheLastFactor)
{
    // No scenario of the world holds this scene: no view ever sees the point, so the tries go on
    // until the point leaves the wide floor (the offset grows by the running product of the
    // factors) and the place and the angles stay as they were.
    demo::MallaSector malla;
    prueba::Caja(malla, -5000, -5000, 5000, 5000, 0);
    auto lista = prueba::CargaEscena(malla.Termina("ANCHO", {}));
    ASSERT_TRUE(lista);
    PoligonoMapa* suelo = lista->GetGeometria(0)->GetPoligonoEnPunto(0, 0);
    ASSERT_NE(suelo, nullptr);
    ColocacionFlecha lugar{{10, 20, 0}, suelo};
    uint32_t giro = ANGULO_45, inclinacion = ANGULO_30;
    RetrasaPuntoVista(lugar, giro, inclinacion, ANGULO_90);
    EXPECT_EQ(lugar.posicion.x, 10.0f);
    EXPECT_EQ(lugar.posicion.y, 20.0f);
    EXPECT_EQ(lugar.poligono, suelo);
    EXPECT_EQ(giro, ANGULO_45);
    EXPECT_EQ(inclinacion, ANGULO_30);
    ColocacionFlecha nada;
    RetrasaPuntoVista(nada, giro, inclinacion, 0);
    EXPECT_EQ(nada.poligono, nullptr);
}

// ---- Along a route ----

// Two scenes: A, a row of squares of 100 along x (the first at 0 to 100), B one square.
class RutaFlechaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector a;
        for (int32_t i = 0; i < 5; ++i) prueba::Caja(a, float(100 * i), 0, float(100 * i + 100), 100, 0);
        escenaA = prueba::CargaEscena(a.Termina("A", {}));
        demo::MallaSector b;
        prueba::Caja(b, 0, 500, 100, 600, 0);
        escenaB = prueba::CargaEscena(b.Termina("B", {}));
        ASSERT_TRUE(escenaA && escenaB);
    }
    PoligonoMapa* A(int32_t i) { return escenaA->GetGeometria(0)->GetPoligonoEnPunto(float(100 * i + 50), 50); }
    PoligonoMapa* B() { return escenaB->GetGeometria(0)->GetPoligonoEnPunto(50, 550); }
    struct Paso {
        int32_t tipo;
        PoligonoMapa* poligono;
    };
    // A route of those steps ending at (450, 50) on the last square of A.
    void Ruta(ResultadoRuta& r, const std::vector<Paso>& pasos)
    {
        ASSERT_EQ(r.Reserva(int32_t(pasos.size())), 0);
        for (size_t i = 0; i < pasos.size(); ++i) {
            r.GetPasos()[i].tipo = pasos[i].tipo;
            r.GetPasos()[i].poligono = pasos[i].poligono;
        }
        r.finDirecto[0] = 450.0f;
        r.finDirecto[1] = 50.0f;
        r.poligonoDestino = A(4);
    }
    std::unique_ptr<ListaGeometriasEscenario> escenaA, escenaB;
};

TEST_F(RutaFlechaTest, TheArrowStandsWhereTheRouteFirstTakesAPassage)
{
    Bicho puerta;
    puerta.SetPosicion(Vector3D{350, 10, 0}, A(3), ANGULO_90);
    A(3)->puerta = &puerta;
    const uint32_t este = 0;
    struct Caso {
        const char* nombre;
        std::vector<Paso> pasos;
        Vector3D lugar;  // where the arrow stands
        uint32_t angulo;
    };
    const Vector3D origen{10, 50, 0};
    const std::vector<Caso> casos = {
        // Past the second step: on the step before the transfer, 30 back from its centre, facing
        // along the way.
        {"a transfer past the second step",
         {{LOCALIZACION_SUELO, A(0)}, {LOCALIZACION_SUELO, A(1)}, {LOCALIZACION_TRANSFER, A(2)}},
         Atras(150, 50, 0),
         este},
        // The second step: the first step's centre itself, the angle as it was (no transfer list).
        {"the second step a transfer", {{LOCALIZACION_SUELO, A(0)}, {LOCALIZACION_TRANSFER, A(1)}}, {50, 50, 0}, 0},
        // The polygon's door: in front of it, facing away from it.
        {"a door",
         {{LOCALIZACION_SUELO, A(0)}, {LOCALIZACION_SUELO, A(1)}, {LOCALIZACION_PUERTA_ESCENARIO, A(3)}},
         Atras(350, 10, 270),
         ANGULO_270},
        // Out into B and back: the walk goes on from the last step back in A (a transfer, so the
        // arrow stands on the step before it), not from the step after the first (which would
        // have stood it on B).
        {"a route that leaves the first scene and comes back",
         {{LOCALIZACION_SUELO, A(0)},
          {LOCALIZACION_SUELO, B()},
          {LOCALIZACION_TRANSFER, A(1)},
          {LOCALIZACION_SUELO, A(2)},
          {LOCALIZACION_TRANSFER, A(3)}},
         Atras(250, 50, 0),
         este},
        // No step gives a place: short of the route's end, facing it from the character.
        {"no passage on the way",
         {{LOCALIZACION_SUELO, A(0)}, {LOCALIZACION_SUELO, A(1)}, {LOCALIZACION_NADA, A(2)}},
         Atras(450, 50, 0),
         este},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ResultadoRuta r;
        Ruta(r, c.pasos);
        uint32_t angulo = 12345;
        const ColocacionFlecha lugar = ColocaDesdeRuta(r, origen, angulo);
        ASSERT_NE(lugar.poligono, nullptr);
        EXPECT_NEAR(lugar.posicion.x, c.lugar.x, 0.01f);
        EXPECT_NEAR(lugar.posicion.y, c.lugar.y, 0.01f);
        EXPECT_EQ(angulo >> 8, c.angulo >> 8);
    }
    A(3)->puerta = nullptr;
}

// ---- The button over the demo mission ----

using escena_demo::EscenaDemo;

class CaminoDemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_escena = new EscenaDemo;
        ASSERT_EQ(s_escena->Carga(BRDL_DIR_DEMO, 1), "");
    }
    static void TearDownTestSuite()
    {
        delete s_escena;
        s_escena = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_escena, nullptr);
        ASSERT_TRUE(s_escena->Muestra(escena_demo::kEncuadreRecorrido, 800, 600));
        interfaz = s_escena->GetMision().GetInterfaz();
        libro = s_escena->GetMision().GetLibro();
        ASSERT_NE(interfaz, nullptr);
        ASSERT_NE(libro, nullptr);
        ASSERT_EQ(g_VentanasJuego, libro);
        exterior = s_escena->GetMundo().GetNumEscenario("EXTERIOR");
        ratero = s_escena->GetMundo().BuscaBicho("RATERO");
        espia = s_escena->GetMundo().BuscaBicho("ESPIA");
        ASSERT_NE(ratero, nullptr);
        ASSERT_NE(espia, nullptr);
    }
    void TearDown() override
    {
        interfaz->QuitaCamino();
        interfaz->Deselecciona();
        libro->Abre();
        libro->Cierra();
    }
    // An objective clicked in the book: its target and its secondary viewer spot, when given.
    void Marca(const float* destino, const float* secundario, const char* etiqueta = "La zona de huida")
    {
        ElementoObjetivo o;
        o.texto = etiqueta;
        if (destino) {
            o.destino.escenario = exterior;
            std::copy(destino, destino + 3, o.destino.pos);
            o.destino.valido = 1;
            o.destino.etiqueta = o.texto.c_str();
        }
        if (secundario) {
            o.secundario.escenario = exterior;
            std::copy(secundario, secundario + 3, o.secundario.pos);
            o.secundario.valido = 1;
        }
        libro->SeleccionaObjetivo(o);
    }
    void Selecciona(Bicho* b) { interfaz->ActivaSubInterfaz(interfaz->BuscaSubInterfaz(b)); }
    Vector3D Flecha() const { return interfaz->GetFlechaCamino()->GetInstancia().GetPosicion(); }
    float Distancia(const Vector3D& a, const float b[3]) const { return std::hypot(a.x - b[0], a.y - b[1]); }
    void PulsaCamino(bool primario)
    {
        if (primario)
            interfaz->PulsaElemento(0, GetIndiceElementoInterfaz("CAMINO"));
        else
            interfaz->PulsaElementoSecundario(0, GetIndiceElementoInterfaz("CAMINO"));
    }

    static EscenaDemo* s_escena;
    SupraInterfaz* interfaz = nullptr;
    VentanasJuego* libro = nullptr;
    int32_t exterior = -1;
    Bicho *ratero = nullptr, *espia = nullptr;
    // The escape point by the roads, and a place by the bridge.
    static constexpr float kHuida[3] = {2300, 1500, 0}, kPuente[3] = {1470, 900, 0};
};

EscenaDemo* CaminoDemoTest::s_escena = nullptr;

TEST_F(CaminoDemoTest, TheArrowGoesWhereTheBookMarksForTheSelectionsFirstCharacter)
{
    const struct {
        const char* nombre;
        const float* destino;
        const float* secundario;
        int32_t seleccion;  // 0 none, 1 the thief, 2 the spy then the thief in a multiple selection, 3 an empty one
        const float* esperado;  // null: no arrow
    } casos[] = {
        {"nothing selected", kHuida, nullptr, 0, nullptr},
        {"nothing marked", nullptr, nullptr, 1, nullptr},
        {"the target", kHuida, nullptr, 1, kHuida},
        {"the target wins over the viewer spot", kHuida, kPuente, 1, kHuida},
        {"the viewer spot alone", nullptr, kPuente, 1, kPuente},
        {"a multiple selection: its first member", kHuida, nullptr, 2, kHuida},
        {"an empty multiple selection", kHuida, nullptr, 3, nullptr},
    };
    SubInterfaz* multiple = interfaz->GetPanelMultiple();
    ASSERT_NE(multiple, nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        interfaz->Deselecciona();
        multiple->VaciaBichos();
        Marca(c.destino, c.secundario);
        Bicho* esperado = nullptr;
        if (c.seleccion == 1) {
            Selecciona(ratero);
            esperado = ratero;
        } else if (c.seleccion == 2) {
            interfaz->SeleccionaLista({espia, ratero});
            esperado = espia;
        } else if (c.seleccion == 3) {
            interfaz->ActivaSubInterfaz(multiple);
        }
        if (c.seleccion == 2) ASSERT_EQ(interfaz->GetSubInterfazActual(), multiple);
        EXPECT_EQ(interfaz->GetBichoCamino(), esperado);
        PulsaCamino(true);
        if (c.esperado == nullptr) {
            EXPECT_EQ(interfaz->GetFlechaCamino(), nullptr);
            continue;
        }
        ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
        EXPECT_TRUE(interfaz->GetFlechaCamino()->IsActivo());
        EXPECT_EQ(interfaz->GetFlechaCamino()->GetInstancia().GetEscenario(), exterior);
        // Out of doors the way is straight: the arrow stands 30 units short of the spot.
        EXPECT_NEAR(Distancia(Flecha(), c.esperado), DISTANCIA_FLECHA, 0.5f);
        // The other click removes it.
        PulsaCamino(false);
        EXPECT_EQ(interfaz->GetFlechaCamino(), nullptr);
    }
}

TEST_F(CaminoDemoTest, ASpotInsideTheBuildingPutsTheArrowBeforeTheWayIn)
{
    // The world's planner takes the thief round by the road to the building's door, where a
    // transfer leads into the interior: the arrow stands out of doors, 30 units short of the
    // threshold, facing it along the way.
    Selecciona(ratero);
    const int32_t interior = s_escena->GetMundo().GetNumEscenario("INTERIOR");
    ASSERT_GE(interior, 0);
    ElementoObjetivo o;
    o.texto = "El centinela";
    o.destino.escenario = interior;
    o.destino.pos[0] = 60;
    o.destino.pos[1] = 80;
    o.destino.valido = 1;
    libro->SeleccionaObjetivo(o);
    PoligonoMapa* dentro = s_escena->GetMundo().GetGeometriaEscenario(interior)->GetPoligonoEnPunto(60, 80);
    ASSERT_NE(dentro, nullptr);
    ResultadoRuta ruta;
    ruta.Inicializa();
    FlagsMovimiento flags;
    PreparaFlagsMovimientoBicho(ratero, &flags, CAPACIDADES_RUTA_MOSTRADA);
    ASSERT_EQ(PlanificaRutaBicho(ratero, ratero->GetPosicion(), ratero->GetPoligono(), Vector3D{60, 80, 0}, dentro,
                                 &ruta, &flags),
              0)
        << "a planned route";
    const int32_t n = ruta.GetNumPasos();
    ASSERT_GE(n, 3);
    const LocalizacionMapa* pasos = ruta.GetPasos();
    ASSERT_EQ(pasos[n - 1].tipo, LOCALIZACION_TRANSFER);
    EXPECT_EQ(pasos[n - 1].poligono, dentro);
    const Vector3D umbral = pasos[n - 2].poligono->centro, antes = pasos[n - 3].poligono->centro;
    const double a = std::atan2(umbral.y - antes.y, umbral.x - antes.x);
    PulsaCamino(true);
    ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
    EXPECT_EQ(interfaz->GetFlechaCamino()->GetInstancia().GetEscenario(), exterior);
    EXPECT_NEAR(Flecha().x, umbral.x - DISTANCIA_FLECHA * float(std::cos(a)), 0.5f);
    EXPECT_NEAR(Flecha().y, umbral.y - DISTANCIA_FLECHA * float(std::sin(a)), 0.5f);
}

TEST_F(CaminoDemoTest, AViewThatShowsThePlaceStaysAndOneThatDoesNotTurnsToIt)
{
    Selecciona(ratero);
    Marca(kHuida, nullptr);
    GestorVisores* visores = s_escena->GetMision().GetVisores();
    V_Visor* activo = visores->GetVisorActivo();
    ASSERT_NE(activo, nullptr);
    float antes[3], despues[3];
    // The view far from the spot: it goes to the arrow.
    activo->SetEscenario(exterior, kPuente, 1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    activo->GetPosicionCamara(antes, true);
    PulsaCamino(true);
    ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
    activo->GetPosicionCamara(despues, true);
    EXPECT_GT(std::hypot(despues[0] - antes[0], despues[1] - antes[1]), 100.0f) << "the view turned to the arrow";
    EXPECT_LT(std::hypot(despues[0] - Flecha().x, despues[1] - Flecha().y), 200.0f);
    // Pressed again with the view already on it: the arrow is placed again, the view stays.
    activo->GetPosicionCamara(antes, true);
    PulsaCamino(true);
    ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
    activo->GetPosicionCamara(despues, true);
    EXPECT_NEAR(despues[0], antes[0], 0.5f);
    EXPECT_NEAR(despues[1], antes[1], 0.5f);
}

TEST_F(CaminoDemoTest, AViewOfTheExteriorThatSeesThePlaceGivesItsAnglesAndThePlaceStays)
{
    // Out in the open every pre-rendered view sees the point: the first try takes the angles of
    // the last view (the views are tried from the last), and the place is the point itself.
    const GeometriaEscenario* g = s_escena->GetMundo().GetGeometriaEscenario(exterior);
    ASSERT_NE(g, nullptr);
    ColocacionFlecha lugar{{kHuida[0], kHuida[1], 0}, g->GetPoligonoEnPunto(kHuida[0], kHuida[1])};
    ASSERT_NE(lugar.poligono, nullptr);
    const PoligonoMapa* antes = lugar.poligono;
    uint32_t giro = 12345, inclinacion = 678;
    RetrasaPuntoVista(lugar, giro, inclinacion, ANGULO_90);
    EXPECT_EQ(lugar.posicion.x, kHuida[0]);
    EXPECT_EQ(lugar.posicion.y, kHuida[1]);
    EXPECT_EQ(lugar.poligono, antes);
    EXPECT_TRUE(giro != 12345u || inclinacion != 678u) << "a view's angles were taken";
}

TEST_F(CaminoDemoTest, TheButtonShowsWithAMarkedSpotNamedInItsTooltip)
{
    const int32_t camino = GetIndiceElementoInterfaz("CAMINO");
    auto descriptor = [&]() {
        DescriptorElemento d[64];
        const int32_t n = interfaz->LlenaDescriptoresGlobales(d, 64);
        for (int32_t i = 0; i < n; ++i)
            if (d[i].id == camino) return d[i];
        ADD_FAILURE() << "no descriptor for CAMINO";
        return DescriptorElemento{};
    };
    libro->Abre();
    libro->Cierra();
    EXPECT_FALSE(interfaz->IsConDestinoLibro());
    EXPECT_EQ(descriptor().disponible, 0);
    EXPECT_EQ(descriptor().boton.apagado, 1);
    Marca(kHuida, nullptr);
    Selecciona(ratero);
    EXPECT_EQ(descriptor().disponible, 1);
    EXPECT_EQ(descriptor().boton.apagado, 0);
    char texto[128];
    ASSERT_TRUE(interfaz->GetTextoAyuda(0, camino, nullptr, 0, texto, sizeof texto));
    EXPECT_STREQ(texto, "La zona de huida");
    // A long name is cut at its last blank before 61 characters.
    const std::string largo = "Llega a la zona de huida por la carretera del norte sin que los guardias te vean";
    Marca(kHuida, nullptr, largo.c_str());
    ASSERT_TRUE(interfaz->GetTextoAyuda(0, camino, nullptr, 0, texto, sizeof texto));
    EXPECT_STREQ(texto, "Llega a la zona de huida por la carretera del norte sin que ...");
}

TEST_F(CaminoDemoTest, TheArrowIsSavedWithTheInterfaceAndComesBack)
{
    Selecciona(ratero);
    Marca(kHuida, nullptr);
    PulsaCamino(true);
    ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
    const Vector3D lugar = Flecha();
    const uint32_t angulo = interfaz->GetFlechaCamino()->GetInstancia().GetAngulo();
    auto rutina = [&](int32_t d, FlujoGrabaCarga* f) { return interfaz->GrabaCarga(d, f); };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina);
    interfaz->QuitaCamino();
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_NE(interfaz->GetFlechaCamino(), nullptr);
    EXPECT_EQ(GrabaEnMemoria(rutina), bytes) << "saved again alike";
    EXPECT_EQ(Flecha().x, lugar.x);
    EXPECT_EQ(Flecha().y, lugar.y);
    EXPECT_EQ(interfaz->GetFlechaCamino()->GetInstancia().GetAngulo(), angulo);
    EXPECT_TRUE(interfaz->GetFlechaCamino()->GetInstancia().IsCreado());

    // The arrow's record: its scenario, then its position. An arrow of a scenario that cannot
    // show it is dropped and the rest loads; a position that is not a number fails the load.
    size_t x = 0;
    for (; x + 4 <= bytes.size(); ++x)
        if (std::memcmp(bytes.data() + x, &lugar.x, 4) == 0 && std::memcmp(bytes.data() + x + 4, &lugar.y, 4) == 0)
            break;
    ASSERT_LT(x + 8, bytes.size());
    std::vector<uint8_t> otroEscenario = bytes;
    const int32_t ninguno = 99;
    std::memcpy(otroEscenario.data() + x - 4, &ninguno, 4);
    ASSERT_EQ(CargaDeMemoria(rutina, otroEscenario, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(interfaz->GetFlechaCamino(), nullptr);
    EXPECT_NE(interfaz->GetSubInterfazActual(), nullptr) << "the rest of the interface came back";
    std::vector<uint8_t> noNumero = bytes;
    const float nan = std::nanf("");
    std::memcpy(noNumero.data() + x, &nan, 4);
    EXPECT_NE(CargaDeMemoria(rutina, noNumero), 0);
    EXPECT_EQ(interfaz->GetFlechaCamino(), nullptr);
    ASSERT_EQ(CargaDeMemoria(rutina, bytes), 0);
}

}  // namespace
