// The viewer manager: the layout table and its placement of the six viewers, the activation order,
// the swallowed activating click, the keyboard camera commands and edge scrolling on the active
// viewer, the scroll inertia they drive, the dramatic inset's size and the view arcs.
#include "Juego/Vistas/GestorVisores.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Vistas/VisorPrueba.h"
#include "sound/GestorSndFis.h"
#include "utils/EventoInput.h"

namespace {

using namespace prueba_visor;

class EntornoGestorFalso : public CaraEntornoGestorVisores {
public:
    void GetTamanoPantalla(int32_t& a, int32_t& h) override
    {
        a = ancho;
        h = alto;
    }
    void RefrescaVentanaActiva() override { ++refrescos; }
    bool IsComandoActivo(int32_t c) override { return comandos.count(c) != 0; }
    bool IsTeclasCamaraPermitidas() override { return teclasPermitidas; }
    bool HayMision() override { return true; }
    bool GetRaton(int32_t& x, int32_t& y) override
    {
        x = ratonX;
        y = ratonY;
        return ratonDentro;
    }
    bool GetFormatoLibre(GERect& r) override
    {
        r = libre;
        return formatoLibre;
    }
    bool IsMargenesLibres() override { return margenesLibres; }
    bool IsDesplazamientoBorde() override { return bordeActivo; }
    bool IsGrabandoOReproduciendo() override { return grabando; }
    void EscribeTraza(const char* linea) override { trazas.push_back(linea); }

    int32_t ancho = 640, alto = 480;
    int32_t refrescos = 0;
    std::set<int32_t> comandos;
    bool teclasPermitidas = true;
    bool ratonDentro = false;
    int32_t ratonX = 100, ratonY = 100;
    bool formatoLibre = false;
    GERect libre{};
    bool margenesLibres = false;
    bool bordeActivo = true;
    bool grabando = false;
    std::vector<std::string> trazas;
};

struct R {
    int32_t x, y, ancho, alto;
};
bool operator==(const GERect& a, const R& b)
{
    return a.x == b.x && a.y == b.y && a.ancho == b.ancho && a.alto == b.alto;
}

struct CasoDisposicion {
    int32_t disposicion;
    std::vector<R> celdas;
};

// The eleven layouts on a 640 x 480 area.
const std::vector<CasoDisposicion> kDisposiciones = {
    {0, {{0, 0, 640, 480}}},
    {1, {{0, 0, 320, 480}, {320, 0, 320, 480}}},
    {2, {{0, 0, 640, 240}, {0, 240, 640, 240}}},
    {3, {{0, 0, 426, 480}, {426, 0, 214, 240}, {426, 240, 214, 240}}},
    {4, {{0, 0, 320, 480}, {320, 0, 320, 240}, {320, 240, 320, 240}}},
    {5, {{0, 0, 320, 240}, {0, 240, 320, 240}, {320, 0, 320, 480}}},
    {6, {{0, 0, 320, 240}, {320, 0, 320, 240}, {0, 240, 320, 240}, {320, 240, 320, 240}}},
    {7, {{0, 240, 640, 240}, {0, 0, 213, 240}, {213, 0, 213, 240}, {426, 0, 214, 240}}},
    {8, {{0, 240, 320, 240}, {320, 240, 320, 240}, {0, 0, 213, 240}, {213, 0, 213, 240}, {426, 0, 214, 240}}},
    {9,
     {{0, 0, 213, 240},
      {213, 0, 213, 240},
      {426, 0, 214, 240},
      {0, 240, 213, 240},
      {213, 240, 213, 240},
      {426, 240, 214, 240}}},
    {10, {}},
};

TEST(TablaDisposiciones, LasOnceDisposicionesEnUnaPantallaDe640x480)
{
    for (const CasoDisposicion& caso : kDisposiciones) {
        SCOPED_TRACE(caso.disposicion);
        EXPECT_EQ(TablaDisposiciones[caso.disposicion].cuenta, int32_t(caso.celdas.size()));
        for (size_t i = 0; i < caso.celdas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(GestorVisores::GetRectDisposicion(caso.disposicion, int32_t(i), 640, 480) == caso.celdas[i]);
        }
    }
}

TEST(TablaDisposiciones, UnaCeldaQueAcabaCercaDelBordeSeEstiraHastaEl)
{
    // An odd height: the lower half takes the pixel the halving lost.
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(2, 0, 640, 481) == (R{0, 0, 640, 240}));
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(2, 1, 640, 481) == (R{0, 240, 640, 241}));
    // Layout 3 with a width not divisible by 3.
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(3, 0, 800, 600) == (R{0, 0, 532, 600}));
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(3, 1, 800, 600) == (R{532, 0, 268, 300}));
    // Out of range: an empty rectangle.
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(11, 0, 640, 480) == (R{0, 0, 0, 0}));
    EXPECT_TRUE(GestorVisores::GetRectDisposicion(0, 6, 640, 480) == (R{0, 0, 0, 0}));
}

TEST(GestorVisoresDrama, ElRecuadroDramaticoSegunSuCodigoDeTamano)
{
    struct Caso {
        int32_t codigo;
        R rect;
    };
    const Caso casos[] = {
        {0, {2, 45, 160, 120}}, {1, {2, 45, 320, 240}}, {2, {2, 45, 480, 360}}, {3, {2, 45, 0, 0}}, {-1, {2, 45, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_TRUE(GestorVisores::GetRectDrama(c.codigo, 640, 480) == c.rect);
    }
}

TEST(GestorVisoresArcos, DentroDeArcoConYSinVueltaPorCero)
{
    struct Caso {
        uint32_t angulo, desde, hasta;
        bool dentro;
    };
    const Caso casos[] = {
        {100, 50, 200, true},
        {50, 50, 200, true},
        {200, 50, 200, true},
        {201, 50, 200, false},
        {49, 50, 200, false},
        {0xF0000000u, 0xE0000000u, 0x10000000u, true},
        {5, 0xE0000000u, 0x10000000u, true},
        {0x80000000u, 0xE0000000u, 0x10000000u, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GestorVisores::DentroDeArco(c.angulo, c.desde, c.hasta), c.dentro) << c.angulo;
}

class GestorVisoresTest : public VisorTest {
protected:
    void SetUp() override
    {
        VisorTest::SetUp();
        GestorVisores::Entorno = &entornoGestor;
    }
    void TearDown() override
    {
        gestorVisores.Destruye();
        GestorVisores::Entorno = nullptr;
        VisorTest::TearDown();
    }
    void Crea() { ASSERT_EQ(gestorVisores.Crea(nullptr), 0); }

    EntornoGestorFalso entornoGestor;
    GestorVisores gestorVisores;
};

TEST_F(GestorVisoresTest, CreaSeisVisoresConElPrimeroActivoYLaDisposicionCero)
{
    Crea();
    EXPECT_TRUE(gestorVisores.IsCreado());
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        V_Visor* v = gestorVisores.GetVisor(i);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->GetNombre(), std::string("VISOR MUNDO"));
        EXPECT_EQ(v->GetGestorVisores(), &gestorVisores);
    }
    EXPECT_EQ(gestorVisores.GetVisorActivo(), gestorVisores.GetVisor(0));
    EXPECT_EQ(gestorVisores.GetVisor(0)->Activo, 1);
    EXPECT_EQ(gestorVisores.GetDisposicion(), 0);
    EXPECT_EQ(gestorVisores.GetNumVisores(), 1);
    EXPECT_EQ(gestorVisores.GetModoMalla(), 3);
    EXPECT_TRUE(gestorVisores.IsPixelEntero());
    EXPECT_EQ(gestorVisores.DesplazamientoBorde, 1);
    EXPECT_EQ(gestorVisores.GetEscenarioActivo(), kInterior);
    EXPECT_EQ(gestorVisores.GetIdDrama(), -1);
}

TEST_F(GestorVisoresTest, ElFormatoLibreDeEscritorioDejaUnVisorEnSuRectangulo)
{
    entornoGestor.formatoLibre = true;
    entornoGestor.libre = {10, 20, 300, 200};
    Crea();
    EXPECT_EQ(gestorVisores.GetDisposicion(), GestorVisores::DISPOSICION_RECT);
    EXPECT_EQ(gestorVisores.GetNumVisores(), 1);
    EXPECT_TRUE(gestorVisores.GetVisor(0)->GetRect() == (R{10, 20, 300, 200}));
    EXPECT_EQ(gestorVisores.GetVisor(0)->Borde, 0);
}

TEST_F(GestorVisoresTest, CadaDisposicionSituaYEnganchaLosVisoresQueMuestra)
{
    V_Ventana contenedor;
    ASSERT_EQ(contenedor.Crea(1, "CONTENEDOR", nullptr), 0);
    gestorVisores.SetContenedor(&contenedor);
    Crea();
    for (const CasoDisposicion& caso : kDisposiciones) {
        if (caso.disposicion == GestorVisores::DISPOSICION_RECT) continue;
        SCOPED_TRACE(caso.disposicion);
        const int32_t refrescos = entornoGestor.refrescos;
        gestorVisores.SetDisposicion(caso.disposicion);
        EXPECT_EQ(entornoGestor.refrescos, refrescos + 1);
        const int32_t n = int32_t(caso.celdas.size());
        EXPECT_EQ(gestorVisores.GetNumVisores(), n);
        for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
            V_Visor* v = gestorVisores.GetVisor(i);
            EXPECT_EQ(v->GetPadre(), i < n ? &contenedor : nullptr) << i;
            if (i >= n) continue;
            EXPECT_TRUE(v->GetRect() == caso.celdas[size_t(i)]) << i;
            EXPECT_EQ(v->Borde, n == 1 ? 0 : 2);
        }
    }
    // A layout number above 10 is ignored.
    gestorVisores.SetDisposicion(11);
    EXPECT_EQ(gestorVisores.GetDisposicion(), 9);
    // Layout 10: the first viewer alone at the explicit rectangle.
    gestorVisores.SetDisposicionRect({5, 6, 200, 100});
    EXPECT_EQ(gestorVisores.GetNumVisores(), 1);
    EXPECT_EQ(gestorVisores.GetVisor(0)->GetPadre(), &contenedor);
    EXPECT_EQ(gestorVisores.GetVisor(1)->GetPadre(), nullptr);
    EXPECT_TRUE(gestorVisores.GetVisor(0)->GetRect() == (R{5, 6, 200, 100}));
    // Back to one layout so that only the container's child is left for it to delete.
    gestorVisores.SetDisposicion(0);
    gestorVisores.Destruye();
    contenedor.Destruye();
}

TEST_F(GestorVisoresTest, ActivarUnVisorLoPoneElPrimeroEnElOrden)
{
    Crea();
    V_Visor* tercero = gestorVisores.GetVisor(2);
    gestorVisores.SetVisorActivo(tercero);
    EXPECT_EQ(gestorVisores.GetVisorActivo(), tercero);
    EXPECT_EQ(gestorVisores.GetVisor(0)->Activo, 0);
    EXPECT_EQ(tercero->Activo, 1);
    const int32_t esperados[] = {1, 2, 0, 3, 4, 5};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(gestorVisores.GetVisor(i)->Orden, esperados[i]) << i;
    // Sorting puts the most recently activated first.
    gestorVisores.Ordena();
    EXPECT_EQ(gestorVisores.GetVisor(0), tercero);
    // Activating the active one again changes nothing.
    gestorVisores.SetVisorActivo(tercero);
    EXPECT_EQ(tercero->Orden, 0);
    // The last one jumps over all five.
    V_Visor* ultimo = gestorVisores.GetVisor(5);
    gestorVisores.SetVisorActivo(ultimo);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(gestorVisores.GetVisor(i)->Orden, i + 1) << i;
    EXPECT_EQ(ultimo->Orden, 0);
    // With "MARGENES_UNLOCK" the activated viewer loses its limits.
    entornoGestor.margenesLibres = true;
    EXPECT_EQ(gestorVisores.GetVisor(3)->Limitado, 1);
    gestorVisores.SetVisorActivo(gestorVisores.GetVisor(3));
    EXPECT_EQ(gestorVisores.GetVisor(3)->Limitado, 0);
}

TEST_F(GestorVisoresTest, UnaPulsacionEnUnVisorInactivoLoActivaYSeTraga)
{
    Crea();
    V_Visor* otro = gestorVisores.GetVisor(1);
    struct Caso {
        int32_t tipo;
        bool activa;
    };
    const Caso casos[] = {
        {EVT_RATON_MOVIDO, false},   {EVT_DERECHO_SOLTADO, false},  {EVT_RUEDA, false},
        {EVT_DERECHO_PULSADO, true}, {EVT_IZQUIERDO_PULSADO, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        gestorVisores.SetVisorActivo(gestorVisores.GetVisor(0));
        EventoInput e;
        e.tipo = c.tipo;
        EXPECT_EQ(gestorVisores.ClickEnVisor(otro, e), !c.activa);
        EXPECT_EQ(gestorVisores.GetVisorActivo(), c.activa ? otro : gestorVisores.GetVisor(0));
        // In the active viewer the same message goes on.
        EXPECT_TRUE(gestorVisores.ClickEnVisor(gestorVisores.GetVisorActivo(), e));
    }
}

TEST(GestorVisoresRitmo, ElRitmoDeLasTeclasDeCamara)
{
    struct Caso {
        std::set<int32_t> comandos;
        RitmoCamara ritmo;
    };
    const Caso casos[] = {
        {{}, {12.0f, 1.05f, 0, 1 << 26}},
        {{CMD_SCROLLYZOOM_RAPIDO}, {16.0f, 1.085f, 2, 1 << 27}},
        {{CMD_SCROLLYZOOM_LENTO}, {4.0f, 1.015f, 1, 1 << 25}},
        // Both held: the slow rates win.
        {{CMD_SCROLLYZOOM_RAPIDO, CMD_SCROLLYZOOM_LENTO}, {4.0f, 1.015f, 1, 1 << 25}},
    };
    for (const Caso& c : casos) {
        EntornoGestorFalso e;
        e.comandos = c.comandos;
        const RitmoCamara r = GestorVisores::GetRitmoCamara(e);
        EXPECT_FLOAT_EQ(r.velocidad, c.ritmo.velocidad);
        EXPECT_FLOAT_EQ(r.factorZoom, c.ritmo.factorZoom);
        EXPECT_EQ(r.tipoZoom, c.ritmo.tipoZoom);
        EXPECT_EQ(r.paso, c.ritmo.paso);
    }
}

TEST_F(GestorVisoresTest, LasTeclasDeDesplazamientoMuevenElVisorActivoYParanElSeguimiento)
{
    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    ASSERT_GE(v->GetZoom(), 1.0f);
    struct Caso {
        int32_t comando;
        float vx, vy;
    };
    // One frame of a held key at the normal rate: 12 x 1.5 / 15.
    const Caso casos[] = {
        {CMD_SCROLL_LEFT, -1.2f, 0.0f},
        {CMD_SCROLL_RIGHT, 1.2f, 0.0f},
        {CMD_SCROLL_UP, 0.0f, -1.2f},
        {CMD_SCROLL_DOWN, 0.0f, 1.2f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        v->VelocidadX = v->VelocidadY = 0.0f;
        v->Siguiendo = 1;
        v->SeguimientoActivo = 1;
        entornoGestor.comandos = {c.comando};
        const int32_t movimientos = gestorVisores.GetMovimientosTeclas();
        gestorVisores.Actualiza();
        EXPECT_EQ(gestorVisores.GetMovimientosTeclas(), movimientos + 1) << "one turn a key moved the viewer";
        EXPECT_NEAR(v->VelocidadX, c.vx, 1e-5f);
        EXPECT_NEAR(v->VelocidadY, c.vy, 1e-5f);
        EXPECT_FLOAT_EQ(v->PasoDesplazamiento, 18.0f);
        EXPECT_EQ(v->DesplazamientoManual, 1);
        EXPECT_EQ(v->Siguiendo, 0);
        EXPECT_EQ(v->SeguimientoActivo, 0);
    }
    // Without the mission's leave the keys do nothing.
    v->VelocidadX = v->VelocidadY = 0.0f;
    entornoGestor.teclasPermitidas = false;
    entornoGestor.comandos = {CMD_SCROLL_LEFT};
    const int32_t movimientos = gestorVisores.GetMovimientosTeclas();
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetMovimientosTeclas(), movimientos);
    EXPECT_EQ(v->VelocidadX, 0.0f);
    EXPECT_EQ(v->DesplazamientoManual, 0);
    // An inactive viewer is never scrolled by the keys.
    entornoGestor.teclasPermitidas = true;
    gestorVisores.Actualiza();
    EXPECT_EQ(gestorVisores.GetVisor(1)->VelocidadX, 0.0f);
}

TEST_F(GestorVisoresTest, ElDesplazamientoPorElBordeNoParaElSeguimiento)
{
    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    entornoGestor.ratonDentro = true;
    struct Caso {
        int32_t x, y;
        float vx, vy;
    };
    const Caso casos[] = {
        {0, 100, -1.2f, 0.0f},  {100, 0, 0.0f, -1.2f},  {638, 100, 1.2f, 0.0f},
        {100, 478, 0.0f, 1.2f}, {637, 477, 0.0f, 0.0f}, {0, 0, -1.2f, -1.2f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        v->VelocidadX = v->VelocidadY = 0.0f;
        v->Siguiendo = 1;
        entornoGestor.ratonX = c.x;
        entornoGestor.ratonY = c.y;
        gestorVisores.Actualiza();
        EXPECT_NEAR(v->VelocidadX, c.vx, 1e-5f);
        EXPECT_NEAR(v->VelocidadY, c.vy, 1e-5f);
        EXPECT_EQ(v->DesplazamientoManual, 0);
        EXPECT_EQ(v->Siguiendo, 1);
    }
    // Suspended edge scrolling, or a mouse outside the main window: nothing.
    for (int32_t vez = 0; vez < 2; ++vez) {
        gestorVisores.SinDesplazamientoBorde = vez == 0;
        entornoGestor.ratonDentro = vez != 0 ? false : true;
        v->VelocidadX = v->VelocidadY = 0.0f;
        entornoGestor.ratonX = 0;
        gestorVisores.Actualiza();
        EXPECT_EQ(v->VelocidadX, 0.0f) << vez;
    }
}

TEST_F(GestorVisoresTest, LaInerciaAcelera_SeLimitaYFrena)
{
    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    float antes[2], despues[2];
    v->GetPosicion(antes);
    // Held long enough the speed stops at the top speed.
    for (int32_t i = 0; i < 40; ++i) {
        v->DesplazaXMas(12.0f);
        v->AplicaVelocidad();
    }
    EXPECT_FLOAT_EQ(v->VelocidadX, 18.0f);
    EXPECT_TRUE(v->IsVelocidadAlta());
    v->GetPosicion(despues);
    EXPECT_NE(antes[0], despues[0]);
    // Released: the speed halves every frame and stops below 0.1.
    EXPECT_TRUE(v->AplicaVelocidad());
    EXPECT_FLOAT_EQ(v->VelocidadX, 9.0f);
    EXPECT_FALSE(v->IsVelocidadAlta());
    int32_t marcos = 0;
    while (v->AplicaVelocidad()) ++marcos;
    EXPECT_EQ(v->VelocidadX, 0.0f);
    EXPECT_EQ(marcos, 6);  // 4.5, 2.25, 1.125, 0.5625, 0.28, 0.14, then 0
    // An impulse below 0.1 is no impulse.
    v->ImpulsoX = 0.05f;
    EXPECT_FALSE(v->AplicaVelocidad());
    EXPECT_EQ(v->ImpulsoX, 0.0f);
}

TEST_F(GestorVisoresTest, ElVisorDramaticoSeAbreEnSuRecuadro_SeMueveYSeCierra)
{
    V_Ventana contenedor;
    ASSERT_EQ(contenedor.Crea(1, "CONTENEDOR", nullptr), 0);
    gestorVisores.SetContenedor(&contenedor);
    Crea();
    PeticionDrama p;
    p.escenario = kPlano;
    p.tamano = 1;
    p.punto[0] = 400.0f;
    p.punto[1] = 300.0f;
    p.botones = 0;
    p.giro = 0.0f;
    gestorVisores.CreaDrama(p);
    V_Visor* drama = gestorVisores.GetVisorDrama();
    ASSERT_NE(drama, nullptr);
    EXPECT_TRUE(gestorVisores.IsDramaActivo());
    EXPECT_EQ(drama->GetNombre(), std::string("VISOR MUNDO DRAMATICA"));
    // Ids count up through the whole run: one past every viewer of the manager belongs to none.
    int32_t libre = drama->Id;
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) libre = std::max(libre, gestorVisores.GetVisor(i)->Id);
    drama->Id = libre + 1;
    EXPECT_EQ(gestorVisores.GetIdDrama(), libre + 1);
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(libre + 1), drama);
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(libre + 2), nullptr);
    EXPECT_TRUE(drama->GetRect() == (R{2, 45, 320, 240}));
    EXPECT_EQ(drama->Borde, 2);
    EXPECT_EQ(drama->Limitado, 1);
    EXPECT_EQ(drama->BotonesVisibles, 0);
    EXPECT_EQ(drama->ConBotones, 1);
    EXPECT_NE(drama->GetBotonCerrar(), nullptr);
    EXPECT_EQ(drama->GetPadre(), &contenedor);
    EXPECT_EQ(drama->GetNumEscenario(), kPlano);
    EXPECT_EQ(drama->Vista, lista->GetEscenario(kPlano)->GetVistaCercana(0.0f));
    // A press in the inset never takes the activity from the player's viewer.
    EventoInput e;
    e.tipo = EVT_IZQUIERDO_PULSADO;
    EXPECT_TRUE(gestorVisores.ClickEnVisor(drama, e));
    EXPECT_EQ(gestorVisores.GetVisorActivo(), gestorVisores.GetVisor(0));
    // A second request reuses the viewer with its new size.
    p.tamano = 0;
    gestorVisores.CreaDrama(p);
    EXPECT_EQ(gestorVisores.GetVisorDrama(), drama);
    EXPECT_TRUE(drama->GetRect() == (R{2, 45, 160, 120}));
    // Moving it: the lock comes from the request.
    p.limitado = 0;
    p.escenario = kInterior;
    gestorVisores.SetDrama(p);
    EXPECT_EQ(drama->Limitado, 0);
    EXPECT_EQ(drama->GetNumEscenario(), kInterior);
    gestorVisores.CierraDramatico();
    EXPECT_EQ(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_FALSE(gestorVisores.IsDramaActivo());
    EXPECT_EQ(gestorVisores.GetIdDrama(), -1);
    // Closed, a move does nothing.
    gestorVisores.SetDrama(p);
    EXPECT_EQ(gestorVisores.GetVisorDrama(), nullptr);
    gestorVisores.SetDisposicion(0);
    gestorVisores.Destruye();
    contenedor.Destruye();
}

}  // namespace

namespace {

constexpr double kGradoBinario = 4294967296.0 / 360.0;
const float kCentro[3] = {1835.0f, 1710.0f, 0.0f};

TEST_F(GestorVisoresTest, LasTeclasDeGiroInclinacionYZoomActuanSobreElVisorActivo)
{
    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    struct Caso {
        const char* que;
        std::set<int32_t> comandos;
        int32_t escenario;
        bool libre;  // free camera (and no level mode)
        int64_t giro;  // the rotation's change, binary
        int64_t inclinacion;
        float zoom;  // the zoom's factor
    };
    const int64_t grado = 11930464;
    const Caso casos[] = {
        {"turn left, normal", {CMD_CAMARA_LEFT}, kInterior, false, -(1 << 26), 0, 1.0f},
        {"turn right, fast", {CMD_CAMARA_RIGHT, CMD_SCROLLYZOOM_RAPIDO}, kInterior, false, 1 << 27, 0, 1.0f},
        {"turn right, slow wins",
         {CMD_CAMARA_RIGHT, CMD_SCROLLYZOOM_RAPIDO, CMD_SCROLLYZOOM_LENTO},
         kInterior,
         false,
         1 << 25,
         0,
         1.0f},
        {"no turn on a flat scenario", {CMD_CAMARA_LEFT}, kPlano, false, 0, 0, 1.0f},
        {"turn on a flat one with the free camera", {CMD_CAMARA_LEFT}, kPlano, true, -(1 << 26), 0, 1.0f},
        {"tilt only with the free camera", {CMD_CAMARA_UP}, kInterior, false, 0, 0, 1.0f},
        {"tilt up", {CMD_CAMARA_UP}, kInterior, true, 0, grado, 1.0f},
        {"tilt down", {CMD_CAMARA_DOWN}, kInterior, true, 0, -grado, 1.0f},
        {"zoom in", {CMD_ZOOM_IN}, kInterior, true, 0, 0, 1.05f},
        {"zoom in, fast", {CMD_ZOOM_IN, CMD_SCROLLYZOOM_RAPIDO}, kInterior, true, 0, 0, 1.085f},
        {"zoom out, slow", {CMD_ZOOM_OUT, CMD_SCROLLYZOOM_LENTO}, kInterior, true, 0, 0, 1.0f / 1.015f},
        {"zoom in wins over out", {CMD_ZOOM_IN, CMD_ZOOM_OUT}, kInterior, true, 0, 0, 1.05f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        v->SetEscenario(c.escenario, kCentro, 0, 40.0f, 20.0f, 1.0f, nullptr, false);
        v->CamaraLibre = c.libre ? 1 : 0;
        v->Limitado = c.libre ? 0 : 1;
        v->Cambiado = 0;
        int32_t g0 = 0, i0 = 0;
        v->GetAnguloGiro(g0);
        v->GetAnguloInclinacion(i0);
        const float z0 = v->GetZoom();
        entornoGestor.comandos = c.comandos;
        const int32_t movimientos = gestorVisores.GetMovimientosTeclas();
        gestorVisores.Actualiza();
        // A turn in which a key moved the viewer counts once; a key that did nothing, not at all.
        const bool mueve = c.giro != 0 || c.inclinacion != 0 || c.zoom != 1.0f;
        EXPECT_EQ(gestorVisores.GetMovimientosTeclas() - movimientos, mueve ? 1 : 0);
        int32_t g = 0, i = 0;
        v->GetAnguloGiro(g);
        v->GetAnguloInclinacion(i);
        EXPECT_EQ(int32_t(uint32_t(g) - uint32_t(g0)), int32_t(c.giro));
        EXPECT_EQ(int32_t(uint32_t(i) - uint32_t(i0)), int32_t(c.inclinacion));
        EXPECT_NEAR(v->GetZoom(), z0 * c.zoom, 1e-4f);
        if (c.zoom != 1.0f) {
            EXPECT_EQ(v->Cambiado, 1);
        }
    }
    entornoGestor.comandos.clear();

    // "ZOOM_NORMAL" brings the scenario's zoom back.
    v->SetEscenario(kInterior, kCentro, 0, 40.0f, 20.0f, 1.0f, nullptr, false);
    v->Limitado = 0;
    v->SetZoom(2.0f);
    entornoGestor.comandos = {CMD_ZOOM_NORMAL};
    gestorVisores.Actualiza();
    EXPECT_FLOAT_EQ(v->GetZoom(), lista->GetEscenario(kInterior)->zoomBase);

    // In level mode on a flat scenario the zoom keys start a level animation of the rate's kind.
    for (const auto& [comandos, tipo] : {std::pair{std::set<int32_t>{CMD_ZOOM_IN}, 0},
                                         std::pair{std::set<int32_t>{CMD_ZOOM_IN, CMD_SCROLLYZOOM_LENTO}, 1},
                                         std::pair{std::set<int32_t>{CMD_ZOOM_IN, CMD_SCROLLYZOOM_RAPIDO}, 2}}) {
        v->SetEscenario(kPlano, kCentro, 0, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
        v->CamaraLibre = 0;
        v->Limitado = 1;
        entornoGestor.comandos = comandos;
        gestorVisores.Actualiza();
        ASSERT_NE(v->GetAnimZoomAcerca(), nullptr) << tipo;
        EXPECT_EQ(v->GetAnimZoomAcerca()->GetTipo(), tipo);
        EXPECT_FLOAT_EQ(v->GetAnimZoomAcerca()->GetZoomFinal(), 1.4f);
    }
    entornoGestor.comandos.clear();
}

TEST_F(GestorVisoresTest, CadaVisorTieneSuIdYSeEncuentraPorEl)
{
    Crea();
    std::set<int32_t> ids;
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        V_Visor* v = gestorVisores.GetVisor(i);
        ids.insert(v->Id);
        EXPECT_EQ(gestorVisores.BuscaVisorPorId(v->Id), v) << i;
    }
    EXPECT_EQ(ids.size(), size_t(GestorVisores::NUM_VISORES));
    PeticionDrama p;
    p.escenario = kInterior;
    gestorVisores.CreaDrama(p);
    ASSERT_NE(gestorVisores.GetVisorDrama(), nullptr);
    EXPECT_EQ(ids.count(gestorVisores.GetIdDrama()), 0u);
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(gestorVisores.GetIdDrama()), gestorVisores.GetVisorDrama());
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(*ids.rbegin() + 1000), nullptr);
    gestorVisores.CierraDrama();
}

TEST_F(GestorVisoresTest, LaDisposicionSeGuardaYSeRestaura)
{
    Crea();
    gestorVisores.SetDisposicion(6);
    const float punto[3] = {400.0f, 300.0f, 0.0f};
    gestorVisores.GetVisor(1)->SetEscenario(kPlano, punto, 0, FLT_MAX, FLT_MAX, 0.5f, nullptr, false);
    gestorVisores.GetVisor(2)->SetEscenario(kInterior, kCentro, -1, 35.0f, 70.0f, 2.0f, nullptr, false);
    gestorVisores.MarcaSinCambios();
    gestorVisores.GetVisor(1)->Cambiado = 1;
    const std::unique_ptr<RegistroDisposicion> r = gestorVisores.GuardaDisposicion();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->disposicion, 6);
    EXPECT_EQ(r->visores[1].escenario, kPlano);
    EXPECT_EQ(r->visores[1].vista, 0);
    EXPECT_FLOAT_EQ(r->visores[1].zoom, 0.5f);
    EXPECT_EQ(r->visores[1].cambiado, 1);
    EXPECT_NEAR(r->visores[2].giro, 70.0f, 1e-3f);
    EXPECT_NEAR(r->visores[2].inclinacion, 35.0f, 1e-3f);

    gestorVisores.SetDisposicion(0);
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i)
        gestorVisores.GetVisor(i)->SetEscenario(kInterior, kCentro, -1, 40.0f, 0.0f, 1.0f, nullptr, false);
    gestorVisores.RestauraDisposicion(*r);
    EXPECT_EQ(gestorVisores.GetDisposicion(), 6);
    EXPECT_EQ(gestorVisores.GetNumVisores(), 4);
    V_Visor* v1 = gestorVisores.GetVisor(1);
    EXPECT_EQ(v1->GetNumEscenario(), kPlano);
    EXPECT_FLOAT_EQ(v1->GetZoom(), 0.5f);
    EXPECT_EQ(v1->Cambiado, 1);
    EXPECT_EQ(gestorVisores.GetVisor(2)->Cambiado, 0);
    EXPECT_FLOAT_EQ(gestorVisores.GetVisor(2)->GetZoom(), 2.0f);
    int32_t giro = 0;
    gestorVisores.GetVisor(2)->GetAnguloGiro(giro);
    EXPECT_NEAR(double(giro) / kGradoBinario, 70.0, 1e-3);
}

// Fitting the layout to the screen in force (a game loaded, the mission screen entered again)
// leaves every camera as it was: the main one caught mid-scroll on half a pixel, and the others
// where they were last aligned. Laying the viewers out again would re-centre the main camera on
// its renderer's whole-pixel origin and align the others to it, each counted as a move. On another
// screen size the layout is applied.
TEST_F(GestorVisoresTest, AjustarLaDisposicionALaPantallaEnCursoNoMueveNingunaCamara)
{
    Crea();
    gestorVisores.SetDisposicion(6);
    gestorVisores.MarcaSinCambios();
    const auto coloca = [&](int32_t i, float x, float y) {
        CamaraVisor* c = gestorVisores.GetVisor(i)->GetCamara();
        c->SetPosicion({x, y, 1.0f});
        c->CuentaQuieto = 7;
    };
    coloca(0, 112.0f, 287.5f);
    coloca(1, 431.0f, 527.0f);
    const auto esperaEn = [&](int32_t i, float x, float y) {
        SCOPED_TRACE(i);
        const CamaraVisor* c = gestorVisores.GetVisor(i)->GetCamara();
        EXPECT_EQ(c->X, x);
        EXPECT_EQ(c->Y, y);
        EXPECT_EQ(c->CuentaQuieto, 7);
    };
    const int32_t refrescos = entornoGestor.refrescos;
    gestorVisores.AjustaDisposicion();
    esperaEn(0, 112.0f, 287.5f);
    esperaEn(1, 431.0f, 527.0f);
    EXPECT_EQ(entornoGestor.refrescos, refrescos + 1);
    // Laid out again, the main camera takes its whole-pixel origin.
    gestorVisores.AplicaDisposicion();
    EXPECT_EQ(gestorVisores.GetVisor(0)->GetCamara()->Y, 287.0f);
    EXPECT_EQ(gestorVisores.GetVisor(0)->GetCamara()->CuentaQuieto, 0);

    entornoGestor.ancho = 800;
    entornoGestor.alto = 600;
    gestorVisores.AjustaDisposicion();
    EXPECT_TRUE(gestorVisores.GetVisor(3)->GetRect() == (R{400, 300, 400, 300}));
    // The layout that the viewers stand in is no longer the screen's when the count of viewers it
    // shows or a border differs.
    gestorVisores.GetVisor(0)->Borde = 0;
    gestorVisores.AjustaDisposicion();
    EXPECT_EQ(gestorVisores.GetVisor(0)->Borde, 2);
}

TEST_F(GestorVisoresTest, SetMundoYReiniciaVistasLlevanLosSeisVisores)
{
    Crea();
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        gestorVisores.GetVisor(i)->Cambiado = 1;
        gestorVisores.GetVisor(i)->SetEscala(1.0f, 2.0f);
    }
    RegistroCreacionVisor r;
    r.escenario = kPlano;
    r.punto[0] = 500.0f;
    r.punto[1] = 400.0f;
    r.vista = 0;
    gestorVisores.SetMundo(r);
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        const V_Visor* v = gestorVisores.GetVisor(i);
        EXPECT_EQ(v->GetNumEscenario(), kPlano) << i;
        EXPECT_EQ(v->Vista, 0) << i;
        EXPECT_EQ(v->Cambiado, 0) << i;
    }
    const float destino[2] = {10.0f, 10.0f};
    gestorVisores.GetVisor(3)->DesplazaA(destino, 4.0f, 40.0f);
    gestorVisores.GetVisor(4)->SetEscala(1.0f, 2.0f);
    gestorVisores.ReiniciaVistas();
    EXPECT_EQ(gestorVisores.GetVisor(3)->GetMovimiento(), nullptr);
    EXPECT_EQ(gestorVisores.GetVisor(4)->GetAnimZoomAcerca(), nullptr);
}

TEST_F(GestorVisoresTest, LosEscenariosVisiblesSonLosDeLosVisoresEnPantalla)
{
    V_Ventana contenedor;
    ASSERT_EQ(contenedor.Crea(1, "CONTENEDOR", nullptr), 0);
    gestorVisores.SetContenedor(&contenedor);
    Crea();
    gestorVisores.SetDisposicion(1);
    const float punto[3] = {400.0f, 300.0f, 0.0f};
    gestorVisores.GetVisor(1)->SetEscenario(kPlano, punto, 0, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    // Hidden viewers are not listed, whatever they show.
    gestorVisores.GetVisor(4)->SetEscenario(kPlano, punto, 1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    std::vector<VisorEscenario> visores;
    EXPECT_EQ(gestorVisores.ListaEscenariosVisibles(visores), 2);
    ASSERT_EQ(visores.size(), 2u);
    EXPECT_EQ(visores[0].escenario, kInterior);
    EXPECT_EQ(visores[0].giro, gestorVisores.GetVisor(0)->GetAnguloGiro());
    EXPECT_EQ(visores[1].escenario, kPlano);
    EXPECT_EQ(visores[1].vistaCamara, 0);
    // The dramatic viewer comes last while it is on screen.
    PeticionDrama p;
    p.escenario = kPlano;
    gestorVisores.CreaDrama(p);
    visores.clear();
    EXPECT_EQ(gestorVisores.ListaEscenariosVisibles(visores), 3);
    EXPECT_EQ(visores[2].escenario, kPlano);
    // The scenario list marks what they show.
    lista->EmpiezaFotograma(visores);
    EXPECT_EQ(lista->GetEscenario(kInterior)->mostrado, 1);
    EXPECT_EQ(lista->GetEscenario(kPlano)->mostrado, 1);
    EXPECT_EQ(lista->GetEscenario(kVacio)->mostrado, 0);
    gestorVisores.CierraDrama();
    gestorVisores.SetDisposicion(0);
    gestorVisores.Destruye();
    contenedor.Destruye();
}

TEST_F(GestorVisoresTest, LaLineaDeTrazaSoloSeEscribeGrabandoOReproduciendo)
{
    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    v->SetEscenario(kInterior, kCentro, -1, 40.0f, 90.0f, 1.0f, nullptr, false);
    gestorVisores.Actualiza();
    EXPECT_TRUE(entornoGestor.trazas.empty());
    entornoGestor.grabando = true;
    gestorVisores.Actualiza();
    ASSERT_EQ(entornoGestor.trazas.size(), 1u);
    float posicion[2];
    v->GetPosicion(posicion);
    char esperada[256];
    std::snprintf(esperada, sizeof esperada, "Visor %5.2f %5.2f  Esc:  INTERIOR  Cam: %d  Ang: 90.0\r\n",
                  double(posicion[0]), double(posicion[1]), v->Vista);
    EXPECT_EQ(entornoGestor.trazas[0], esperada);
}

TEST_F(GestorVisoresTest, LosOyentesSiguenAlVisorActivoYAlDramatico)
{
    PonPropio(mundo->Gestores().GetGestorSndFis(), new GestorSndFis);
    Crea();
    gestorVisores.Actualiza();
    const GestorSndFis& s = *mundo->Gestores().GetGestorSndFis().get();
    V_Visor* v = gestorVisores.GetVisorActivo();
    EXPECT_EQ(s.GetOyenteIndice(0).activo, 1);
    EXPECT_EQ(s.GetOyenteIndice(0).escenario, v->GetNumEscenario());
    const GERect r = v->GetRender3D()->GetRectPantalla();
    EXPECT_EQ(s.GetOyenteIndice(0).rect[2], r.ancho);
    EXPECT_EQ(s.GetOyenteIndice(1).activo, 0);
    PeticionDrama p;
    p.escenario = kPlano;
    gestorVisores.CreaDrama(p);
    gestorVisores.Actualiza();
    EXPECT_EQ(s.GetOyenteIndice(1).activo, 1);
    EXPECT_EQ(s.GetOyenteIndice(1).escenario, kPlano);
    gestorVisores.CierraDrama();
    gestorVisores.ActualizaOyente();
    EXPECT_EQ(s.GetOyenteIndice(1).activo, 0);
    gestorVisores.SetVisorActivo(nullptr);
    gestorVisores.ActualizaOyente();
    EXPECT_EQ(s.GetOyenteIndice(0).activo, 0);
}

TEST_F(GestorVisoresTest, ReenviosAlVisorActivo)
{
    // Without an active viewer the forwarders do nothing.
    RegistroVistaVisor registro;
    EXPECT_EQ(gestorVisores.GetVistaCamara(registro), 0);
    EXPECT_FALSE(gestorVisores.IsVisibleActivo(kCentro));
    gestorVisores.ZoomPorFactorActivo(2.0f);
    gestorVisores.EscenarioSiguiente();
    gestorVisores.ConmutaLimites();

    Crea();
    V_Visor* v = gestorVisores.GetVisorActivo();
    v->SetEscenario(kInterior, kCentro, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    v->Limitado = 0;
    EXPECT_EQ(gestorVisores.GetVistaCamara(registro), 28);
    EXPECT_TRUE(gestorVisores.IsVisibleActivo(kCentro));

    // Scenarios step with wrapping, only while the mission allows the camera keys.
    const struct {
        bool siguiente;
        int32_t desde, hasta;
    } pasos[] = {
        {true, kInterior, kPlano}, {true, kVacio, kInterior}, {false, kInterior, kVacio}, {false, kPlano, kInterior}};
    for (const auto& p : pasos) {
        v->SetEscenarioNumero(p.desde);
        v->NumEscenario = p.desde;  // the scenario without graphics binds nothing
        if (p.siguiente)
            gestorVisores.EscenarioSiguiente();
        else
            gestorVisores.EscenarioAnterior();
        // The scenario without graphics is taken as the one shown, with no renderer.
        EXPECT_EQ(v->GetDatosEscenario(), lista->GetEscenario(p.hasta)) << p.desde << " " << p.siguiente;
    }
    entornoGestor.teclasPermitidas = false;
    gestorVisores.EscenarioSiguiente();
    EXPECT_EQ(v->GetDatosEscenario(), lista->GetEscenario(kInterior));
    entornoGestor.teclasPermitidas = true;

    // Zoom by a factor marks the viewer changed.
    v->Limitado = 0;
    v->Cambiado = 0;
    const float z = v->GetZoom();
    gestorVisores.ZoomPorFactorActivo(2.0f);
    EXPECT_NEAR(v->GetZoom(), z * 2.0f, 1e-4f);
    EXPECT_EQ(v->Cambiado, 1);
    gestorVisores.ZoomEntreFactorActivo(2.0f);
    EXPECT_NEAR(v->GetZoom(), z, 1e-4f);
    gestorVisores.SetZoomActivo(0.5f);
    EXPECT_FLOAT_EQ(v->GetZoom(), 0.5f);

    // A bicho in another scenario takes the viewer there; one out of sight is centred.
    Bicho bicho;
    bicho.SetEscenario(kPlano);
    bicho.PonPosicion({600.0f, 500.0f, 0.0f});
    gestorVisores.CentraEnBicho(&bicho);
    EXPECT_EQ(v->GetNumEscenario(), kPlano);
    bicho.SetEscenario(kInterior);
    bicho.PonPosicion({kCentro[0], kCentro[1], 0.0f});
    v->SetEscenario(kInterior, kCentro, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    v->Limitado = 0;
    const float lejos[3] = {kCentro[0] + 3000.0f, kCentro[1], 0.0f};
    v->CentraEnPunto(lejos);
    EXPECT_FALSE(gestorVisores.IsEntidadVisible(&bicho));
    gestorVisores.CentraEnBicho(&bicho);
    EXPECT_TRUE(gestorVisores.IsVisibleActivo(kCentro));
    EXPECT_TRUE(gestorVisores.IsEntidadVisible(&bicho));
    gestorVisores.SigueBichoActivo(&bicho, true);
    ASSERT_NE(v->GetMovimiento(), nullptr);
    EXPECT_EQ(v->Siguiendo, 1);
    gestorVisores.DetieneActivo();
    EXPECT_EQ(v->GetMovimiento(), nullptr);

    // The developer toggles.
    const struct {
        void (GestorVisores::*conmuta)();
        uint8_t V_Visor::*campo;
    } interruptores[] = {
        {&GestorVisores::ConmutaLimites, &V_Visor::Limitado},
        {&GestorVisores::ConmutaCamaraLibre, &V_Visor::CamaraLibre},
        {&GestorVisores::ConmutaPintaEscenario, &V_Visor::PintaEscenario},
        {&GestorVisores::ConmutaMarcaMalla1Activo, &V_Visor::MarcaMalla1},
        {&GestorVisores::ConmutaMarcaMalla2Activo, &V_Visor::MarcaMalla2},
        {&GestorVisores::ConmutaMarcaFondoActivo, &V_Visor::MarcaFondo},
    };
    for (const auto& c : interruptores) {
        const uint8_t antes = v->*c.campo;
        (gestorVisores.*c.conmuta)();
        EXPECT_EQ(v->*c.campo, antes ? 0 : 1);
        (gestorVisores.*c.conmuta)();
        EXPECT_EQ(v->*c.campo, antes);
    }
    const int32_t opciones = v->GetOpcionesRender().opciones;
    gestorVisores.ConmutaMarcoActivo();
    EXPECT_EQ(v->GetOpcionesRender().opciones, opciones ^ 0x2);
    gestorVisores.ConmutaSinEscenarioActivo();
    EXPECT_EQ(v->GetOpcionesRender().opciones, opciones ^ 0x6);
    gestorVisores.ConmutaMarcadorActivo(3);
    EXPECT_TRUE(v->TieneMarcador(3));
    gestorVisores.ConmutaMarcadorActivo(3);
    EXPECT_FALSE(v->TieneMarcador(3));
}

}  // namespace
