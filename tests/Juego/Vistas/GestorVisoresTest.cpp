// The viewer manager: the layout table and its placement of the six viewers, the activation order,
// the swallowed activating click, the keyboard camera commands and edge scrolling on the active
// viewer, the scroll inertia they drive, the dramatic inset's size and the view arcs.
#include "Juego/Vistas/GestorVisores.h"

#include <set>
#include <vector>

#include "Juego/Vistas/VisorPrueba.h"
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
    V_Ventana* GetContenedor() override { return contenedor; }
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

    int32_t ancho = 640, alto = 480;
    V_Ventana* contenedor = nullptr;
    int32_t refrescos = 0;
    std::set<int32_t> comandos;
    bool teclasPermitidas = true;
    bool ratonDentro = false;
    int32_t ratonX = 100, ratonY = 100;
    bool formatoLibre = false;
    GERect libre{};
    bool margenesLibres = false;
    bool bordeActivo = true;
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
    entornoGestor.contenedor = &contenedor;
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
        gestorVisores.Actualiza();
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
    gestorVisores.Actualiza();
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
    entornoGestor.contenedor = &contenedor;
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
    drama->Id = 7;
    EXPECT_EQ(gestorVisores.GetIdDrama(), 7);
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(7), drama);
    EXPECT_EQ(gestorVisores.BuscaVisorPorId(8), nullptr);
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
