// A viewer's camera control over driven frames: glides, follows of a moving bicho, the level
// zoom and its snapping, turns and tilts, the camera points of a 3D scenario, the camera views of
// a flat one, and the camera memory per scenario and per mission.
#include <cmath>
#include <cstring>
#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"
#include "Juego/Comun/NivelesZoom.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "Juego/Vistas/VisorPrueba.h"
#include "data/Configuracion.h"

namespace {

using namespace prueba_visor;

const float kCentroInterior[3] = {1835.0f, 1710.0f, 0.0f};
constexpr double kGrado = 4294967296.0 / 360.0;

class VisorCamaraTest : public VisorTest {
protected:
    void SetUp() override
    {
        VisorTest::SetUp();
        ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
        visor.SetRectVisor({0, 0, 320, 240});
        entorno.deslizamientoReal = true;
    }
    void TearDown() override
    {
        visor.Libera();
        VisorTest::TearDown();
    }
    // Frames of the camera update until the motion ends, at most `maximo`; how many ran.
    int32_t HastaQueTermine(int32_t maximo)
    {
        int32_t n = 0;
        while (visor.GetMovimiento() && n < maximo) {
            visor.InicioFrame();
            visor.ActualizaCamara();
            ++n;
        }
        return n;
    }
    // The screen point where the bicho's position is drawn.
    void BichoEnPantalla(const Bicho& b, float p[2])
    {
        const float m[3] = {b.GetPosicion().x, b.GetPosicion().y, b.GetPosicion().z};
        EnPantalla(visor, m, p);
    }

    V_Visor visor;
};

TEST_F(VisorCamaraTest, UnDeslizamientoLlegaAlDestinoAcelerandoHastaSuMaximo)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 0.5f, nullptr, false);
    visor.Limitado = 0;
    float c0[2];
    visor.GetCentro(c0);
    // 360.55 units away: 4 + 8 + ... + 36 = 180 in nine frames, then 40 a frame.
    const float destino[2] = {c0[0] + 300.0f, c0[1] + 200.0f};
    visor.DesplazaA(destino, 4.0f, 40.0f);
    ASSERT_NE(visor.GetMovimiento(), nullptr);
    EXPECT_FALSE(visor.GetMovimiento()->IsSeguimiento());
    const CaraMovimientoVisor* primero = visor.GetMovimiento();
    struct Marca {
        int32_t frames;
        float recorrido;
    };
    int32_t hechos = 0;
    for (const Marca m : {Marca{1, 4.0f}, Marca{3, 24.0f}, Marca{9, 180.0f}, Marca{12, 300.0f}}) {
        while (hechos < m.frames) {
            visor.ActualizaCamara();
            ++hechos;
        }
        float c[2];
        visor.GetCentro(c);
        EXPECT_NEAR(std::hypot(c[0] - c0[0], c[1] - c0[1]), m.recorrido, 0.05f) << m.frames;
    }
    // Another glide while this one runs only moves its end point: 101.8 units on at full speed.
    const float otro[2] = {c0[0] + 320.0f, c0[1] + 240.0f};
    visor.DesplazaA(otro, 4.0f, 40.0f);
    EXPECT_EQ(visor.GetMovimiento(), primero);
    EXPECT_EQ(HastaQueTermine(50), 3);
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
    float c[2];
    visor.GetCentro(c);
    EXPECT_NEAR(c[0], otro[0], 0.01f);
    EXPECT_NEAR(c[1], otro[1], 0.01f);

    // A target within 3 units is reached in one frame, even from rest.
    const float cerca[2] = {c[0] + 2.0f, c[1] - 2.0f};
    visor.DesplazaA(cerca, 4.0f, 40.0f);
    EXPECT_EQ(HastaQueTermine(50), 1);
    visor.GetCentro(c);
    EXPECT_NEAR(c[0], cerca[0], 0.01f);

    // A scroll key ends the glide at the next update.
    visor.DesplazaA(destino, 4.0f, 40.0f);
    visor.DesplazaXMas(12.0f);
    visor.SetDesplazamientoManual(true);
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
}

TEST_F(VisorCamaraTest, UnSeguimientoVaTrasElBichoYLoSigueAOtroEscenario)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    visor.Limitado = 0;
    Bicho bicho;
    bicho.SetEscenario(kInterior);
    bicho.PonPosicion({kCentroInterior[0] + 150.0f, kCentroInterior[1], 0.0f});
    visor.SigueBicho(&bicho, true, 4.0f, 40.0f);
    ASSERT_NE(visor.GetMovimiento(), nullptr);
    EXPECT_TRUE(visor.GetMovimiento()->IsSeguimiento());
    EXPECT_EQ(visor.GetMovimiento()->GetBicho(), &bicho);
    EXPECT_EQ(visor.Siguiendo, 1);
    EXPECT_EQ(visor.SeguimientoActivo, 1);

    // The bicho walks on; the follow never ends by itself and brings it back to the middle.
    for (int32_t frame = 0; frame < 60; ++frame) {
        if (frame < 30) bicho.PonPosicion({bicho.GetPosicion().x, bicho.GetPosicion().y + 4.0f, bicho.GetPosicion().z});
        visor.InicioFrame();
        visor.ActualizaCamara();
        ASSERT_NE(visor.GetMovimiento(), nullptr) << frame;
    }
    float p[2];
    BichoEnPantalla(bicho, p);
    EXPECT_NEAR(p[0], 160.0f, 4.0f);
    EXPECT_NEAR(p[1], 120.0f, 4.0f);

    // The bicho goes to the flat scenario: the viewer follows it there, and the follow starts
    // again at the next update with its lock.
    bicho.SetEscenario(kPlano);
    visor.ActualizaCamara();
    EXPECT_EQ(visor.GetNumEscenario(), kPlano);
    EXPECT_EQ(visor.BichoPendiente.Get(), &bicho);
    visor.ActualizaCamara();
    EXPECT_EQ(visor.BichoPendiente.Get(), nullptr);
    ASSERT_NE(visor.GetMovimiento(), nullptr);
    EXPECT_EQ(visor.GetMovimiento()->GetBicho(), &bicho);
    EXPECT_EQ(visor.Siguiendo, 1);

    visor.DetieneMovimiento();
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
    EXPECT_EQ(visor.Siguiendo, 0);
    // A follow of nothing is not made.
    visor.SigueBicho(nullptr, true, 4.0f, 40.0f);
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
}

// A bicho deleted while its follow waits to restart in the new scenario is not followed: the
// pending follow reads null.
TEST_F(VisorCamaraTest, UnSeguimientoPendienteDeUnBichoBorradoNoSeReanuda)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    auto bicho = std::make_unique<Bicho>();
    bicho->SetEscenario(kInterior);
    bicho->PonPosicion({kCentroInterior[0], kCentroInterior[1], 0.0f});
    visor.SigueBicho(bicho.get(), true, 4.0f, 40.0f);
    ASSERT_NE(visor.GetMovimiento(), nullptr);
    visor.SetEscenario(kPlano, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    ASSERT_EQ(visor.BichoPendiente.Get(), bicho.get());
    bicho.reset();
    EXPECT_EQ(visor.BichoPendiente.Get(), nullptr);
    visor.ActualizaCamara();
    EXPECT_TRUE(visor.GetMovimiento() == nullptr || !visor.GetMovimiento()->IsSeguimiento());
}

TEST_F(VisorCamaraTest, LaPosicionSeguidaSubeVeinticincoConVolumenDeColision)
{
    Bicho bicho;
    bicho.PonPosicion({10.0f, 20.0f, 30.0f});
    float p[3];
    MovimientoVisorPosicion::GetPosicionSeguida(bicho, p);
    EXPECT_EQ(p[2], 30.0f);
    bicho.SetVolumenColision(reinterpret_cast<VolumenColision*>(&bicho));  // only its presence is read
    MovimientoVisorPosicion::GetPosicionSeguida(bicho, p);
    EXPECT_EQ(p[2], 55.0f);
    bicho.SueltaVolumenColision();
}

TEST_F(VisorCamaraTest, PasosDeZoomPorTipo)
{
    struct Caso {
        int32_t tipo, pasos;
        float factor;
    };
    for (const Caso c :
         {Caso{0, 6, 1.0522f}, Caso{1, 13, 1.0258f}, Caso{2, 2, 1.1266f}, Caso{3, 0, 1.0f}, Caso{-1, 0, 1.0f}}) {
        int32_t pasos = -7;
        float factor = 0.0f;
        V_Visor::GetPasosZoom(c.tipo, pasos, factor);
        EXPECT_EQ(pasos, c.pasos) << c.tipo;
        EXPECT_EQ(factor, c.factor) << c.tipo;
    }
}

class VisorNivelesTest : public VisorCamaraTest {
protected:
    void SetUp() override
    {
        VisorCamaraTest::SetUp();
        // The flat scenario's whole-map view, large enough for every level.
        visor.SetEscenario(kPlano, kCentroInterior, 0, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
        ASSERT_TRUE(visor.IsModoNiveles());
    }
    void PonZoom(float z)
    {
        float c[2];
        visor.GetCentro(c);
        visor.GetCamara()->SetPosicionZoom(c, z, true);
        ASSERT_FLOAT_EQ(visor.GetZoom(), z);
    }
    // Frames until no zoom animation runs.
    int32_t Anima()
    {
        int32_t n = 0;
        while ((visor.GetAnimZoomAcerca() || visor.GetAnimZoomAleja()) && n < 100) {
            visor.ActualizaCamara();
            ++n;
        }
        return n;
    }
};

TEST_F(VisorNivelesTest, EnReposoElZoomSeAjustaAUnNivel)
{
    struct Caso {
        float desde, hasta;
    };
    for (const Caso c : {Caso{1.2f, 1.4f}, Caso{0.7f, 0.7f}, Caso{0.8f, 1.0f}, Caso{0.3f, 0.35f}, Caso{0.26f, 0.35f},
                         Caso{3.9f, 4.0f}, Caso{1.0f, 1.0f}}) {
        PonZoom(c.desde);
        visor.ActualizaCamara();
        EXPECT_FLOAT_EQ(visor.GetZoom(), c.hasta) << c.desde;
    }
    // Out of level mode the zoom stays where it is.
    visor.CamaraLibre = 1;
    PonZoom(1.2f);
    visor.ActualizaCamara();
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.2f);
}

TEST_F(VisorNivelesTest, AcercarPorNivelesAnimaHastaElNivelSiguiente)
{
    struct Caso {
        float desde;
        int32_t tipo;
        float hasta;
        int32_t frames;  // the animation's steps and the frame that takes the target
    };
    const Caso casos[] = {
        {1.0f, 0, 1.4f, 7},  // 1.0522^6 = 1.357, then 1.4
        {1.0f, 1, 1.4f, 14},  {1.0f, 2, 1.4f, 3},
        {1.2f, 0, 1.4f, 3},  // the start grows past 1.2 in four steps: two left
        {0.17f, 0, 0.25f, 7}, {0.5f, 3, 0.7f, 1},  // a kind without steps jumps
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        SCOPED_TRACE(c.tipo);
        PonZoom(c.desde);
        visor.ZoomAcercaNivel(c.tipo);
        ASSERT_NE(visor.GetAnimZoomAcerca(), nullptr);
        EXPECT_FLOAT_EQ(visor.GetAnimZoomAcerca()->GetZoomFinal(), c.hasta);
        // A second request while it runs is ignored.
        const CaraAnimacionVisor* anim = visor.GetAnimZoomAcerca();
        visor.ZoomAcercaNivel(c.tipo);
        EXPECT_EQ(visor.GetAnimZoomAcerca(), anim);
        EXPECT_EQ(Anima(), c.frames);
        EXPECT_FLOAT_EQ(visor.GetZoom(), c.hasta);
    }
    // The closest level goes no closer; below the farthest the zoom steps by the factor.
    PonZoom(4.0f);
    visor.ZoomAcercaNivel(0);
    EXPECT_EQ(visor.GetAnimZoomAcerca(), nullptr);
    EXPECT_FLOAT_EQ(visor.GetZoom(), 4.0f);
}

TEST_F(VisorNivelesTest, AlejarPorNivelesYEscalaAnimada)
{
    PonZoom(1.4f);
    visor.ZoomAlejaNivel(0);
    ASSERT_NE(visor.GetAnimZoomAleja(), nullptr);
    EXPECT_FLOAT_EQ(visor.GetAnimZoomAleja()->GetZoomFinal(), 1.0f);
    EXPECT_EQ(Anima(), 7);
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.0f);

    // `SetEscala` animates towards the smaller zoom, or the larger; a change under 0.001 is none.
    visor.SetEscala(1.0f, 1.0005f);
    EXPECT_EQ(visor.GetAnimZoomAleja(), nullptr);
    EXPECT_EQ(visor.GetAnimZoomAcerca(), nullptr);
    visor.SetEscala(2.0f, 1.0f);
    ASSERT_NE(visor.GetAnimZoomAleja(), nullptr);
    EXPECT_EQ(visor.AnimacionZoom, 1);
    visor.SetEscala(1.0f, 2.0f);
    EXPECT_EQ(visor.GetAnimZoomAleja(), nullptr);
    ASSERT_NE(visor.GetAnimZoomAcerca(), nullptr);
    EXPECT_FLOAT_EQ(visor.GetAnimZoomAcerca()->GetZoomFinal(), 2.0f);
    EXPECT_EQ(Anima(), 1);
    // 2.0 is a level: it stays.
    EXPECT_FLOAT_EQ(visor.GetZoom(), 2.0f);
    EXPECT_EQ(visor.CuentaFundido, V_Visor::kFundidoZoom);
}

TEST_F(VisorCamaraTest, RestauraVistaDevuelveElZoomYLaInclinacionPorDefecto)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, 70.0f, 30.0f, 2.0f, nullptr, false);
    visor.RestauraVista();
    EXPECT_FLOAT_EQ(visor.GetZoom(), lista->GetEscenario(kInterior)->zoomBase);
    int32_t inclinacion = 0, giro = 0;
    visor.GetAnguloInclinacion(inclinacion);
    visor.GetAnguloGiro(giro);
    EXPECT_NEAR(double(inclinacion) / kGrado, 40.0, 0.01) << "no camera points: 40 degrees";
    EXPECT_NEAR(double(giro) / kGrado, 30.0, 0.01) << "the rotation stays";
    EXPECT_EQ(visor.CuentaFundido, V_Visor::kFundidoZoom);
    EXPECT_EQ(visor.PuntoCamara[0], FLT_MAX);
}

TEST_F(VisorCamaraTest, GirosEInclinacionesPorEscenario)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, 40.0f, 0.0f, 1.0f, nullptr, false);
    int32_t giro = 0, inclinacion = 0;
    visor.GiraMas(1 << 26);
    visor.GetAnguloGiro(giro);
    EXPECT_EQ(giro, 1 << 26);
    EXPECT_EQ(visor.Moviendose, 1);
    EXPECT_EQ(visor.PendienteRepintar, 1);
    visor.GiraMenos(1 << 27);
    visor.GetAnguloGiro(giro);
    EXPECT_EQ(giro, -(1 << 26));
    visor.GiraMas(0);
    visor.GetAnguloGiro(giro);
    EXPECT_EQ(giro, -(1 << 26));
    visor.GetAnguloInclinacion(inclinacion);
    const int32_t antes = inclinacion;
    visor.InclinaMas();
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(inclinacion, antes + 11930464);
    visor.InclinaMenos();
    visor.InclinaMenos();
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(inclinacion, antes - 11930464);

    // A flat scenario keeps its tilt between 0 and 90 degrees.
    visor.SetEscenario(kPlano, kCentroInterior, 0, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    visor.GetAnguloInclinacion(inclinacion);
    ASSERT_EQ(inclinacion, 0x40000000) << "the demo's view 0 looks straight down";
    visor.InclinaMas();
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(inclinacion, 0x40000000) << "91 degrees is refused";
    visor.InclinaMenos();
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(inclinacion, 0x40000000 - 11930464);
}

TEST_F(VisorCamaraTest, ElPuntoDeCamaraSiguienteYAnterior)
{
    Escenario* e = lista->GetEscenario(kInterior);
    e->camaras = {{0.0f, 40.0f}, {90.0f, 30.0f}, {180.0f, 50.0f}, {270.0f, 40.0f}};
    struct Caso {
        float giro;
        bool adelante;
        float angulo, inclinacion;
    };
    const Caso casos[] = {
        {100.0f, true, 180.0f, 50.0f},  // h = 280, the largest
        {100.0f, false, 90.0f, 30.0f},  // h = 10, the smallest
        {90.0f, true, 180.0f, 50.0f},  // on a point: the next one
        {90.0f, false, 0.0f, 40.0f},   {270.0f, true, 0.0f, 40.0f},  // past the last: the first
        {0.0f, false, 270.0f, 40.0f},  {-10.0f, true, 0.0f, 40.0f},  // 350: h = 350 for the point at 0
    };
    for (const Caso& c : casos) {
        visor.SetEscenario(kInterior, kCentroInterior, -1, 40.0f, c.giro, 1.0f, nullptr, false);
        int32_t g = 0, i = 0;
        visor.BuscaPuntoCamara(c.adelante, g, i);
        EXPECT_EQ(g, int32_t(uint32_t(int64_t(double(c.angulo) * V_Visor::kGradosABinario))))
            << c.giro << " " << c.adelante;
        EXPECT_EQ(i, int32_t(double(c.inclinacion) * V_Visor::kGradosABinario)) << c.giro << " " << c.adelante;
    }
    // Turning to the next point ends a follow.
    visor.SetEscenario(kInterior, kCentroInterior, -1, 40.0f, 100.0f, 1.0f, nullptr, false);
    Bicho bicho;
    bicho.SetEscenario(kInterior);
    bicho.PonPosicion({kCentroInterior[0], kCentroInterior[1], 0.0f});
    visor.SigueBicho(&bicho, false, 4.0f, 40.0f);
    visor.GiraPuntoSiguiente();
    int32_t g = 0;
    visor.GetAnguloGiro(g);
    EXPECT_NEAR(double(uint32_t(g)) / kGrado, 180.0, 1e-4);
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
    visor.GiraPuntoAnterior();
    visor.GetAnguloGiro(g);
    EXPECT_NEAR(double(uint32_t(g)) / kGrado, 90.0, 1e-4);
    e->camaras.clear();
}

TEST_F(VisorCamaraTest, LasVistasDelEscenarioPlanoSeRecorrenEnCiclo)
{
    visor.SetEscenario(kPlano, kCentroInterior, 0, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    GEEscenario3D& g = Grafico(kPlano);
    ASSERT_EQ(g.numVistas, 4u);
    ASSERT_EQ(g.ordenado, 1);
    // Four views, the last one special: the cycle holds views 0 to 2 both ways; the extra view is 3.
    visor.VistaSiguiente();
    EXPECT_EQ(visor.Vista, 1);
    visor.VistaSiguiente();
    EXPECT_EQ(visor.Vista, 2);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), g.GetVista(2));
    visor.VistaExtra();
    EXPECT_EQ(visor.Vista, 3);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), g.GetVista(3));
    visor.VistaSiguiente();
    EXPECT_EQ(visor.Vista, 0);
    EXPECT_EQ(visor.GetRender3D()->GetVistaCamara(), g.GetVista(0));
    visor.VistaAnterior();
    EXPECT_EQ(visor.Vista, 2);
    // A glide to a point ends on a view step; a follow goes on.
    const float punto[2] = {0.0f, 0.0f};
    visor.DesplazaA(punto, 4.0f, 40.0f);
    visor.VistaSiguiente();
    EXPECT_EQ(visor.GetMovimiento(), nullptr);

    // The cycle's arithmetic over five views, with and without the special last view (the views
    // past the four the demo has bind nothing).
    g.numVistas = 5;
    struct Caso {
        uint8_t ordenado;
        bool siguiente;
        std::vector<int32_t> vistas;
    };
    const Caso casos[] = {
        {1, true, {1, 2, 3, 0, 1}},
        {1, false, {3, 2, 1, 0, 3}},
        {0, true, {1, 2, 3, 4, 0}},
        {0, false, {4, 3, 2, 1, 0}},
    };
    for (const Caso& c : casos) {
        g.ordenado = c.ordenado;
        visor.Vista = 0;
        std::vector<int32_t> vistas;
        for (size_t i = 0; i < c.vistas.size(); ++i) {
            if (c.siguiente)
                visor.VistaSiguiente();
            else
                visor.VistaAnterior();
            vistas.push_back(visor.Vista);
        }
        EXPECT_EQ(vistas, c.vistas) << int(c.ordenado) << c.siguiente;
    }
    g.ordenado = 1;
    visor.VistaExtra();
    EXPECT_EQ(visor.Vista, 4);
    g.ordenado = 0;
    visor.Vista = 2;
    visor.VistaExtra();
    EXPECT_EQ(visor.Vista, 2) << "no special view without the order byte";
    g.numVistas = 4;
    g.ordenado = 1;
    visor.CambiaVista(0);
    // On a 3D scenario the view steps do nothing.
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    const int32_t vista = visor.Vista;
    visor.VistaSiguiente();
    visor.VistaExtra();
    EXPECT_EQ(visor.Vista, vista);
}

TEST_F(VisorCamaraTest, LaMemoriaDeCamaraGuardaYDevuelvePorEscenario)
{
    V_Visor::RegistroEscenario r;
    // Without a record: the scenario's defaults, its "POSGIRO" pivot when it has one.
    ASSERT_TRUE(visor.GetRegistroEscenario(kInterior, r));
    EXPECT_EQ(r.escenario, kInterior);
    EXPECT_EQ(r.punto[0], 1835.0f);
    EXPECT_EQ(r.punto[1], 1710.0f);
    EXPECT_EQ(r.vista, -1);
    EXPECT_EQ(r.giro, FLT_MAX);
    EXPECT_EQ(r.inclinacion, FLT_MAX);
    EXPECT_EQ(r.zoom, -1.0f);
    EXPECT_FALSE(visor.GetRegistroEscenario(7, r));
    EXPECT_FALSE(visor.GetRegistroEscenario(-1, r));

    const float a[3] = {1.0f, 2.0f, 3.0f}, b[3] = {4.0f, 5.0f, 6.0f};
    visor.GuardaRegistroEscenario(kPlano, a, 1, 45.0f, 90.0f, 0.5f);
    visor.GuardaRegistroEscenario(kInterior, b, -1, 30.0f, 10.0f, 2.0f);
    // A second record of a scenario replaces the first.
    visor.GuardaRegistroEscenario(kPlano, b, 0, 50.0f, 80.0f, 0.7f);
    ASSERT_EQ(visor.Registros.size(), 2u);
    ASSERT_TRUE(visor.GetRegistroEscenario(kPlano, r));
    EXPECT_EQ(r.punto[0], 4.0f);
    EXPECT_EQ(r.vista, 0);
    EXPECT_EQ(r.inclinacion, 50.0f);
    EXPECT_EQ(r.giro, 80.0f);
    EXPECT_EQ(r.zoom, 0.7f);
    ASSERT_TRUE(visor.GetRegistroEscenario(kInterior, r));
    EXPECT_EQ(r.zoom, 2.0f);
    visor.OlvidaRegistros();
    EXPECT_TRUE(visor.Registros.empty());
    ASSERT_TRUE(visor.GetRegistroEscenario(kPlano, r));
    EXPECT_EQ(r.zoom, -1.0f);
}

TEST_F(VisorCamaraTest, LaPosicionDeLaMisionSeLeeYSeGuardaEnLaMemoria)
{
    Configuracion configuracion;
    Configuracion* anterior = g_Configuracion;
    g_Configuracion = &configuracion;
    PosicionMision m;
    std::strcpy(m.mision, "DEMO");
    std::strcpy(m.escenario, "INTERIOR");
    m.x = 100.0f, m.y = 200.0f, m.z = 0.0f;
    m.camara = 1;
    m.angulo = 45.0f;
    m.zoom = 0.5f;
    m.tienePosicion = true;
    configuracion.posicionesMision.push_back(m);

    // No running mission: nothing is read or stored.
    visor.LeePosicionMision();
    visor.ReiniciaCamara();
    EXPECT_TRUE(visor.Registros.empty());

    entorno.mision = "DEMO";
    visor.EscenarioGuardado = 5;
    visor.LeePosicionMision();
    EXPECT_EQ(visor.EscenarioGuardado, kInterior);
    EXPECT_EQ(visor.PosicionGuardada[1], 200.0f);
    EXPECT_EQ(visor.VistaGuardada, 1);
    visor.EscenarioAnterior = 5;
    visor.CuentaFundido = 3;
    visor.SetEscala(1.0f, 2.0f);
    visor.ReiniciaCamara();
    EXPECT_EQ(visor.CuentaFundido, 0);
    EXPECT_EQ(visor.GetAnimZoomAcerca(), nullptr);
    EXPECT_EQ(visor.EscenarioAnterior, kInterior);
    V_Visor::RegistroEscenario r;
    ASSERT_TRUE(visor.GetRegistroEscenario(kInterior, r));
    EXPECT_EQ(r.punto[0], 100.0f);
    EXPECT_EQ(r.vista, 1);
    EXPECT_EQ(r.giro, 45.0f);
    EXPECT_EQ(r.inclinacion, FLT_MAX);
    EXPECT_EQ(r.zoom, 0.5f);
    g_Configuracion = anterior;
}

TEST_F(VisorCamaraTest, EntrarGirandoDejaLaInclinacionParaDespuesDelSeguimiento)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, 40.0f, 0.0f, 1.0f, nullptr, false);
    const float desde[3] = {kCentroInterior[0] - 50.0f, kCentroInterior[1], 0.0f};
    // Without a follow a turn animation brings the tilt to its end value over the frames.
    visor.SetEscenarioGirando(kCentroInterior, desde, kInterior, 0.0f, 40.0f, 60.0f, 1.0f);
    ASSERT_NE(visor.GetAnimGiro(), nullptr);
    EXPECT_EQ(visor.GiroPendiente, 0);
    visor.Limitado = 0;
    int32_t frames = 0;
    while (visor.GetAnimGiro() && frames < 100) {
        visor.ActualizaCamara();
        ++frames;
    }
    int32_t inclinacion = 0;
    visor.GetAnguloInclinacion(inclinacion);
    EXPECT_EQ(inclinacion, int32_t(60.0 * V_Visor::kGradosABinario));
    // Speeds 0.5, 1, 1.5 ... 4 degrees a frame cover 18 of the 20 degrees in eight frames; the
    // last 2, within 3 degrees, are taken at once.
    EXPECT_EQ(frames, 9);

    // With a follow the tilt waits for the follow's motion to end.
    Bicho bicho;
    bicho.SetEscenario(kInterior);
    bicho.PonPosicion({kCentroInterior[0], kCentroInterior[1], 0.0f});
    visor.SigueBicho(&bicho, false, 4.0f, 40.0f);
    visor.SetEscenarioGirando(kCentroInterior, desde, kInterior, 0.0f, 40.0f, 20.0f, 1.0f);
    EXPECT_EQ(visor.GetAnimGiro(), nullptr);
    EXPECT_EQ(visor.GiroPendiente, 1);
    EXPECT_EQ(visor.GiroObjetivo, int32_t(20.0 * V_Visor::kGradosABinario));
    ASSERT_NE(visor.GetMovimiento(), nullptr);
    EXPECT_TRUE(visor.GetMovimiento()->IsSeguimiento()) << "the entry keeps following the bicho";
    visor.DesplazamientoManual = 1;
    visor.ActualizaCamara();
    EXPECT_EQ(visor.GetMovimiento(), nullptr);
    EXPECT_NE(visor.GetAnimGiro(), nullptr);
    EXPECT_EQ(visor.GiroPendiente, 0);
}

TEST_F(VisorCamaraTest, VisibilidadDeUnPuntoConElBordeDerechoFuera)
{
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    EXPECT_TRUE(visor.IsPuntoVisible(kCentroInterior));
    const float lejos[3] = {kCentroInterior[0] + 5000.0f, kCentroInterior[1], 0.0f};
    EXPECT_FALSE(visor.IsPuntoVisible(lejos));
    V_Visor sinRender;
    EXPECT_FALSE(sinRender.IsPuntoVisible(kCentroInterior));
}

}  // namespace

namespace {

TEST_F(VisorCamaraTest, ElSubescenarioBajoUnPuntoYLaPosicionDeLaVista)
{
    visor.SetEscenario(kPlano, kCentroInterior, 0, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    Escenario* plano = lista->GetEscenario(kPlano);
    EscenarioAdicional a;
    a.escenario = kVacio;
    a.visibilidad = std::make_unique<VisibilidadAdicional>();
    a.visibilidad->seleccion[0] = std::make_unique<std::vector<Punto2D>>(
        std::vector<Punto2D>{{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 100.0f}});
    plano->adicionales.push_back(std::move(a));
    struct Caso {
        int32_t vista;
        float x, y;
        int32_t escenario;
    };
    for (const Caso c : {Caso{0, 50.0f, 50.0f, kVacio}, Caso{0, 150.0f, 50.0f, kPlano}, Caso{1, 50.0f, 50.0f, kPlano},
                         Caso{5, 50.0f, 50.0f, kPlano}}) {
        visor.Vista = c.vista;
        const float p[2] = {c.x, c.y};
        EXPECT_EQ(visor.EscenarioEnPunto(p), c.escenario) << c.vista << " " << c.x;
    }
    visor.Vista = 0;
    plano->adicionales.clear();

    // The flat view's ground: the middle's point and the visible extent.
    float punto[3], direccion[3];
    visor.GetPosicionVista(punto, direccion);
    EXPECT_NE(direccion[0], 0.0f);
    EXPECT_NE(direccion[1], 0.0f);
    EXPECT_EQ(direccion[2], 0.0f);
    // A 3D scenario gives zeros.
    visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
    visor.GetPosicionVista(punto, direccion);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(punto[i], 0.0f);
        EXPECT_EQ(direccion[i], 0.0f);
    }
}

}  // namespace
