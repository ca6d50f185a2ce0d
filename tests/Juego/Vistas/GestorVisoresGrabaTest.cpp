// The viewers' saved block: a manager with its viewers saves and loads back into the same bytes
// and the same layout, cameras and memories; a damaged block fails whole and leaves nothing.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/VisorPrueba.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_visor;

class GestorVisoresGrabaTest : public VisorTest {
protected:
    void TearDown() override
    {
        original.Destruye();
        copia.Destruye();
        VisorTest::TearDown();
    }
    static auto Rutina(GestorVisores& g)
    {
        return [&g](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCarga(d, f); };
    }
    // A manager in layout 6 with the fourth viewer active, one viewer on the flat scenario and
    // a scenario memory.
    std::vector<uint8_t> Preparado()
    {
        EXPECT_EQ(original.Crea(nullptr), 0);
        original.SetDisposicion(6);
        const float punto[3] = {400.0f, 300.0f, 0.0f};
        original.GetVisor(1)->SetEscenario(kPlano, punto, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
        original.SetVisorActivo(original.GetVisor(3));
        V_Visor::RegistroEscenario r;
        r.escenario = kPlano;
        r.punto[0] = 12.5f;
        r.vista = 2;
        r.zoom = 0.5f;
        original.GetVisor(2)->Registros = {r, r};
        original.GetVisor(2)->Registros[1].escenario = kInterior;
        original.EscenarioRaton = 1;
        original.ModoMalla = 2;
        original.SinDesplazamientoBorde = 1;
        return GrabaEnMemoria(Rutina(original));
    }
    void EsperaVacio(const GestorVisores& g)
    {
        EXPECT_FALSE(g.IsCreado());
        for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) EXPECT_EQ(g.GetVisor(i), nullptr);
        EXPECT_EQ(g.GetVisorActivo(), nullptr);
    }

    GestorVisores original, copia;
};

TEST_F(GestorVisoresGrabaTest, ElBloqueVuelveIgualConSusVisores)
{
    const std::vector<uint8_t> bytes = Preparado();
    ASSERT_GT(bytes.size(), 38u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(std::memcmp(&bytes[1], "GVVI", 4), 0);
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    const std::vector<uint8_t> otra = GrabaEnMemoria(Rutina(copia));
    ASSERT_EQ(otra.size(), bytes.size());
    const auto dif = std::mismatch(otra.begin(), otra.end(), bytes.begin());
    EXPECT_EQ(dif.first, otra.end()) << "first difference at byte " << (dif.first - otra.begin());

    EXPECT_TRUE(copia.IsCreado());
    EXPECT_EQ(copia.GetDisposicion(), 6);
    EXPECT_EQ(copia.GetNumVisores(), 4);
    EXPECT_EQ(copia.EscenarioRaton, 1);
    EXPECT_EQ(copia.GetModoMalla(), 2);
    EXPECT_EQ(copia.SinDesplazamientoBorde, 1);
    // The viewers come back in their saved slots; the first is active and the order follows the
    // slots.
    EXPECT_EQ(copia.GetVisorActivo(), copia.GetVisor(0));
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) {
        SCOPED_TRACE(i);
        const V_Visor* a = original.GetVisor(i);
        const V_Visor* b = copia.GetVisor(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Orden, i);
        EXPECT_EQ(b->GetNumEscenario(), a->GetNumEscenario());
        EXPECT_EQ(b->GetRect().x, a->GetRect().x);
        EXPECT_EQ(b->GetRect().ancho, a->GetRect().ancho);
        EXPECT_EQ(b->Borde, a->Borde);
        EXPECT_EQ(b->Vista, a->Vista);
        EXPECT_NE(b->GetRender3D(), nullptr);
        EXPECT_NE(b->GetBotonCamara(), nullptr);
        EXPECT_FLOAT_EQ(b->GetCamara()->X, a->GetCamara()->X);
        EXPECT_FLOAT_EQ(b->GetCamara()->Y, a->GetCamara()->Y);
        EXPECT_FLOAT_EQ(b->GetZoom(), a->GetZoom());
        EXPECT_EQ(b->GetRender3D()->rotacion, a->GetRender3D()->rotacion);
        EXPECT_EQ(b->GetRender3D()->flags, a->GetRender3D()->flags);
    }
    EXPECT_EQ(copia.GetVisor(1)->GetNumEscenario(), kPlano);
    ASSERT_EQ(copia.GetVisor(2)->Registros.size(), 2u);
    EXPECT_EQ(copia.GetVisor(2)->Registros[1].escenario, kInterior);
    EXPECT_FLOAT_EQ(copia.GetVisor(2)->Registros[0].punto[0], 12.5f);
}

// A viewer's number restored from a save (made by another run, whose count went further) is never
// given to a viewer made afterwards.
// What the next frame asks the renderer for comes back with each viewer: whether it must redraw
// the background, and the detail and mesh mode it last drew with (a change redraws).
TEST_F(GestorVisoresGrabaTest, ElRepintadoPendienteYLoUltimoPintadoVuelvenConCadaVisor)
{
    ASSERT_EQ(original.Crea(nullptr), 0);
    V_Visor* pintado = original.GetVisor(0);
    pintado->PendienteRepintar = 0;
    pintado->UltimoDetalleFondo = 3;
    pintado->UltimoModoMalla = 2;
    original.GetVisor(1)->PendienteRepintar = 1;
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    EXPECT_EQ(GrabaEnMemoria(Rutina(copia)), bytes);
    EXPECT_EQ(copia.GetVisor(0)->PendienteRepintar, 0);
    EXPECT_EQ(copia.GetVisor(0)->UltimoDetalleFondo, 3);
    EXPECT_EQ(copia.GetVisor(0)->UltimoModoMalla, 2);
    EXPECT_EQ(copia.GetVisor(1)->PendienteRepintar, 1);
}

// A still camera's frame is moved to an even column, away from the camera's own place: the loaded
// viewer keeps the saved frame origin (placing the loaded camera frames the view at its place).
TEST_F(GestorVisoresGrabaTest, ElOrigenDelEncuadreVuelveAunqueNoSeaElDeLaCamara)
{
    ASSERT_EQ(original.Crea(nullptr), 0);
    const float punto[3] = {400.0f, 300.0f, 0.0f};
    V_Visor* v = original.GetVisor(1);
    v->SetEscenario(kPlano, punto, -1, FLT_MAX, FLT_MAX, -1.0f, nullptr, false);
    ASSERT_NE(v->GetRender3D(), nullptr);
    const float x = v->GetCamara()->X, y = v->GetCamara()->Y;
    v->GetRender3D()->SetOrigenX(x - 1.0f);
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    const GERender3D* r = copia.GetVisor(1)->GetRender3D();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->desplazamiento[0], x - 1.0f);
    EXPECT_FLOAT_EQ(r->desplazamiento[1], v->GetRender3D()->desplazamiento[1]);
    EXPECT_FLOAT_EQ(copia.GetVisor(1)->GetCamara()->X, x);
    EXPECT_FLOAT_EQ(copia.GetVisor(1)->GetCamara()->Y, y);
    EXPECT_EQ(GrabaEnMemoria(Rutina(copia)), bytes);
}

TEST_F(GestorVisoresGrabaTest, LosVisoresNuevosNoRepitenUnNumeroCargado)
{
    EXPECT_EQ(original.Crea(nullptr), 0);
    original.GetVisor(0)->Id = 1000000;
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    ASSERT_EQ(copia.GetVisor(0)->Id, 1000000);
    V_Visor nuevo;
    EXPECT_GT(nuevo.Id, 1000000);
}

TEST_F(GestorVisoresGrabaTest, UnGestorSinCrearSeGuardaEnUnByte)
{
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    EXPECT_EQ(bytes, std::vector<uint8_t>{0});
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    EsperaVacio(copia);
}

// A viewer saved with its window not created gets its buttons again on load, in no window tree:
// the viewer deletes them when it goes (LeakSanitizer, which the tests run under, reports them
// otherwise).
TEST_F(GestorVisoresGrabaTest, UnVisorGuardadoSinVentanaBorraSusBotones)
{
    std::vector<uint8_t> bytes = Preparado();
    const char nombre[] = "VISOR MUNDO";
    const auto it = std::search(bytes.begin(), bytes.end(), nombre, nombre + sizeof nombre);
    ASSERT_NE(it, bytes.end());
    // After the name: the window's rectangle (four words), its id (a word) and the created byte.
    const size_t creada = size_t(it - bytes.begin()) + sizeof nombre + 5 * 4;
    ASSERT_EQ(bytes[creada], 1);
    bytes[creada] = 0;
    auto gestor = std::make_unique<GestorVisores>();
    ASSERT_EQ(CargaDeMemoria(Rutina(*gestor), bytes), 0);
    const V_Visor* v = gestor->GetVisor(0);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->IsCreada());
    ASSERT_NE(v->GetBotonCamara(), nullptr);
    EXPECT_EQ(v->GetBotonCamara()->GetPadre(), nullptr);
    gestor->Destruye();
    gestor.reset();
}

// A viewer's serial number restored from a save is taken from 0 up to 2^30: viewers made after
// the load count on from it, and a number near 2^31 would overflow them.
TEST_F(GestorVisoresGrabaTest, UnNumeroDeVisorFueraDeRangoSeRechaza)
{
    Preparado();
    original.GetVisor(2)->Id = 0x00ABCDEF;
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    const uint8_t marca[4] = {0xEF, 0xCD, 0xAB, 0x00};
    const auto it = std::search(bytes.begin(), bytes.end(), marca, marca + 4);
    ASSERT_NE(it, bytes.end());
    const size_t pos = size_t(it - bytes.begin());
    for (const int32_t id : {0x00ABCDF0, 0x40000000, INT32_MAX, -1}) {
        SCOPED_TRACE(id);
        std::vector<uint8_t> otros = bytes;
        for (int32_t i = 0; i < 4; ++i) otros[pos + size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
        const bool valido = id >= 0 && id < 0x40000000;
        EXPECT_EQ(CargaDeMemoria(Rutina(copia), otros), valido ? 0 : 1);
        if (valido) {
            EXPECT_EQ(copia.GetVisor(2)->Id, id);
            V_Visor nuevo;
            EXPECT_GT(nuevo.Id, id);
        } else {
            EsperaVacio(copia);
        }
    }
}

TEST_F(GestorVisoresGrabaTest, UnBloqueDanadoFallaEnteroSinDejarNada)
{
    const std::vector<uint8_t> bytes = Preparado();
    // The name of the first viewer window: its length word comes right before it.
    const char nombre[] = "VISOR MUNDO";
    const auto it = std::search(bytes.begin(), bytes.end(), nombre, nombre + sizeof nombre);
    ASSERT_NE(it, bytes.end());
    const size_t posNombre = size_t(it - bytes.begin());
    struct Caso {
        const char* que;
        size_t pos;
        uint8_t valor;
    };
    const Caso casos[] = {
        {"six viewers is the most a layout shows", 6, 7},
        {"a layout number past 10", 10, 11},
        {"a window name longer than any", posNombre - 1, 0x7f},
        {"a window name without its zero", posNombre + sizeof nombre - 1, 'X'},
        {"a request queue marked set up without its block", bytes.size() - 15, 1},
        // The window's rectangle follows the name: x, y, width and height, four bytes each.
        {"a window 2^30 pixels away", posNombre + sizeof nombre + 3, 0x40},
        {"a window of negative width", posNombre + sizeof nombre + 11, 0x80},
        {"a window whose bottom lies past 32 bits", posNombre + sizeof nombre + 15, 0x7f},
        // The window's id follows its rectangle.
        {"a window id of 2^31 - 1", posNombre + sizeof nombre + 19, 0x7f},
        {"a negative window id", posNombre + sizeof nombre + 19, 0x80},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malos = bytes;
        malos[c.pos] = c.valor;
        EXPECT_NE(CargaDeMemoria(Rutina(copia), malos), 0);
        EsperaVacio(copia);
    }
    // A block cut anywhere fails: a viewer record that ends early takes the whole block with it.
    for (size_t n = 1; n < bytes.size(); n += std::max<size_t>(1, n / 3)) {
        SCOPED_TRACE(n);
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        EXPECT_NE(CargaDeMemoria(Rutina(copia), corto), 0);
        EsperaVacio(copia);
    }
    // The mark itself is not checked.
    std::vector<uint8_t> otraMarca = bytes;
    otraMarca[1] = 'X';
    EXPECT_EQ(CargaDeMemoria(Rutina(copia), otraMarca), 0);
    EXPECT_TRUE(copia.IsCreado());
}

}  // namespace

namespace {

using namespace prueba_visor;

TEST_F(GestorVisoresGrabaTest, UnDeslizamientoEnCursoSeGuardaYSigueIgualTrasCargar)
{
    entorno.deslizamientoReal = true;
    ASSERT_EQ(original.Crea(nullptr), 0);
    V_Visor* v = original.GetVisor(0);
    v->Limitado = 0;
    float c0[2];
    v->GetCentro(c0);
    const float destino[2] = {c0[0] + 300.0f, c0[1] - 200.0f};
    v->DesplazaA(destino, 4.0f, 40.0f);
    for (int32_t i = 0; i < 4; ++i) v->ActualizaCamara();  // halfway up to speed
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria(Rutina(copia)), bytes);

    V_Visor* w = copia.GetVisor(0);
    w->Limitado = 0;
    ASSERT_NE(w->GetMovimiento(), nullptr);
    EXPECT_FALSE(w->GetMovimiento()->IsSeguimiento());
    // Both go on frame by frame to the same place and end on the same frame.
    for (int32_t frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        v->ActualizaCamara();
        w->ActualizaCamara();
        float a[2], b[2];
        v->GetCentro(a);
        w->GetCentro(b);
        EXPECT_FLOAT_EQ(a[0], b[0]);
        EXPECT_FLOAT_EQ(a[1], b[1]);
        EXPECT_EQ(v->GetMovimiento() == nullptr, w->GetMovimiento() == nullptr);
    }
    EXPECT_EQ(w->GetMovimiento(), nullptr);
    float c[2];
    w->GetCentro(c);
    EXPECT_NEAR(c[0], destino[0], 0.01f);
    EXPECT_NEAR(c[1], destino[1], 0.01f);
}

TEST_F(GestorVisoresGrabaTest, LaZoomDeDestinoEsLaDelFinDeLaAnimacion)
{
    ASSERT_EQ(original.Crea(nullptr), 0);
    struct Caso {
        float desde, hasta;
    };
    for (const Caso c : {Caso{1.0f, 2.0f}, Caso{1.0f, 0.5f}}) {
        original.GetVisor(2)->SetEscala(c.desde, c.hasta);
        const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
        ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
        EXPECT_EQ(copia.GetVisor(2)->ZoomObjetivo, c.hasta);
        EXPECT_EQ(copia.GetVisor(2)->AnimacionZoom, 1);
        EXPECT_EQ(copia.GetVisor(1)->ZoomObjetivo, original.GetVisor(1)->GetZoom()) << "no animation: its own zoom";
    }
}

// A turn running when the game is saved is in the viewer's record (its reserved item of 29
// bytes): it loads and goes on alike; a viewer without one writes zeros there, as older saves have.
TEST_F(GestorVisoresGrabaTest, UnGiroEnCursoSeGuardaYSigueIgualTrasCargar)
{
    ASSERT_EQ(original.Crea(nullptr), 0);
    V_Visor* v = original.GetVisor(0);
    const float punto[3] = {1835.0f, 1710.0f, 0.0f};
    v->SetEscenarioGirando(punto, punto, kInterior, 0.0f, 30.0f, 70.0f, 1.0f);
    ASSERT_NE(v->GetAnimGiro(), nullptr);
    v->ActualizaCamara();
    const std::vector<uint8_t> bytes = GrabaEnMemoria(Rutina(original));
    ASSERT_EQ(CargaDeMemoria(Rutina(copia), bytes), 0);
    EXPECT_EQ(GrabaEnMemoria(Rutina(copia)), bytes);
    V_Visor* w = copia.GetVisor(0);
    ASSERT_NE(w->GetAnimGiro(), nullptr);
    EXPECT_EQ(copia.GetVisor(1)->GetAnimGiro(), nullptr);
    for (int32_t frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        v->ActualizaCamara();
        w->ActualizaCamara();
        int32_t a = 0, b = 0;
        v->GetAnguloInclinacion(a);
        w->GetAnguloInclinacion(b);
        EXPECT_EQ(a, b);
        EXPECT_EQ(v->GetAnimGiro() == nullptr, w->GetAnimGiro() == nullptr);
    }
    EXPECT_EQ(w->GetAnimGiro(), nullptr) << "the loaded turn ended on its target";
}

}  // namespace
