// The camera motions a viewer steps every frame, on their own: the glide's arrival within three
// units, the follow's wait after a change of scenario and its scenarios shown through another, the
// zoom motions' last step and their pace while input is recorded or played, the turn to the
// nearest camera point and its save; and the viewer buttons' pictures.
#include <cmath>
#include <memory>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Bichos/Bicho.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "Juego/Vistas/VisorPrueba.h"

namespace {

using namespace prueba_visor;

const float kCentroInterior[3] = {1835.0f, 1710.0f, 0.0f};
constexpr double kGrado = 4294967296.0 / 360.0;

int32_t Binario(double grados) { return int32_t(uint32_t(int64_t(std::trunc(grados * kGrado)))); }

class MovimientosVisorTest : public VisorTest {
protected:
    void SetUp() override
    {
        VisorTest::SetUp();
        ASSERT_EQ(visor.Crea(&gestor, 4, "VISOR", nullptr, false), 0);
        visor.SetRectVisor({0, 0, 320, 240});
        visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
        visor.Limitado = 0;
    }
    void TearDown() override
    {
        visor.Libera();
        VisorTest::TearDown();
    }
    float DistanciaAlCentro(const float punto[2])
    {
        float c[2];
        visor.GetCentro(c);
        return std::hypot(punto[0] - c[0], punto[1] - c[1]);
    }

    V_Visor visor;
};

TEST_F(MovimientosVisorTest, UnDestinoATresUnidadesOMenosSeAlcanzaEnUnPaso)
{
    struct Caso {
        float distancia, aceleracion;
        int32_t pasos;
    };
    // Within 3 units the step lands even from rest; beyond, the speed first grows by the
    // acceleration, and a target nearer than that speed is landed on too.
    for (const Caso c : {Caso{0.5f, 0.0f, 1}, Caso{2.9f, 0.0f, 1}, Caso{2.9f, 1.0f, 1}, Caso{3.5f, 4.0f, 1},
                         Caso{3.5f, 1.0f, 2}, Caso{10.0f, 4.0f, 2}}) {
        float c0[2];
        visor.GetCentro(c0);
        MovimientoVisorPosicion m;
        m.IniciaPunto(&visor, c0[0] + c.distancia * 0.6f, c0[1] - c.distancia * 0.8f, c.aceleracion, 40.0f);
        int32_t pasos = 1;
        while (!m.Actualiza() && pasos < 20) ++pasos;
        EXPECT_EQ(pasos, c.pasos) << c.distancia << " " << c.aceleracion;
        EXPECT_LT(DistanciaAlCentro(m.Destino), 0.01f) << c.distancia;
        EXPECT_EQ(m.velocidad, 0.0f) << "a glide that arrives stops";
    }
}

TEST_F(MovimientosVisorTest, TrasCambiarDeEscenarioElSeguimientoEsperaDiezPasos)
{
    Bicho bicho;
    bicho.SetEscenario(kInterior);
    bicho.PonPosicion({kCentroInterior[0], kCentroInterior[1], 0.0f});
    MovimientoVisorPosicion m;
    m.IniciaBicho(&visor, &bicho, 4.0f, 40.0f);
    m.EsperaCambioEscenario();
    EXPECT_EQ(m.Espera, 10);
    bicho.PonPosicion({kCentroInterior[0] + 200.0f, kCentroInterior[1], 0.0f});
    float antes[2];
    visor.GetCentro(antes);
    int32_t quietos = 0;
    for (; quietos < 20; ++quietos) {
        EXPECT_FALSE(m.Actualiza());
        float c[2];
        visor.GetCentro(c);
        if (c[0] != antes[0] || c[1] != antes[1]) break;
    }
    // Nine frames count down without moving; the tenth ends the wait and steps.
    EXPECT_EQ(quietos, 9);
}

TEST_F(MovimientosVisorTest, UnEscenarioMostradoPorOtroSeSigueOCambiaElVisor)
{
    struct Caso {
        int32_t escenarioBicho;  // where the bicho goes
        int32_t alias;  // the scenario that one is shown through
        int32_t escenarioVisor;  // where the viewer is after one step
    };
    // No alias: the viewer goes to the bicho's scenario; an alias that is the viewer's own: the
    // follow goes on here; another alias: the viewer goes there.
    for (const Caso c : {Caso{kPlano, -1, kPlano}, Caso{kPlano, kInterior, kInterior}, Caso{kVacio, kPlano, kPlano}}) {
        visor.SetEscenario(kInterior, kCentroInterior, -1, FLT_MAX, FLT_MAX, 1.0f, nullptr, false);
        lista->GetEscenario(c.escenarioBicho)->padre = c.alias;
        Bicho bicho;
        bicho.SetEscenario(kInterior);
        bicho.PonPosicion({kCentroInterior[0], kCentroInterior[1], 0.0f});
        MovimientoVisorPosicion m;
        m.IniciaBicho(&visor, &bicho, 4.0f, 40.0f);
        bicho.SetEscenario(c.escenarioBicho);
        EXPECT_FALSE(m.Actualiza()) << "a follow never ends by itself";
        EXPECT_EQ(visor.GetNumEscenario(), c.escenarioVisor) << c.escenarioBicho << " " << c.alias;
        m.Libera();
        lista->GetEscenario(c.escenarioBicho)->padre = -1;
    }
}

TEST_F(MovimientosVisorTest, UnZoomHastaElObjetivoYaPasadoAcabaEnSuPrimerPaso)
{
    struct Caso {
        bool aumenta;
        float desde, hasta, factor;
    };
    for (const Caso c : {Caso{true, 2.0f, 1.5f, 1.05f}, Caso{true, 1.5f, 1.5f, 1.05f}, Caso{false, 0.5f, 0.75f, 1.05f},
                         Caso{false, 0.75f, 0.75f, 1.1266f}}) {
        std::unique_ptr<ZoomVisor> z;
        if (c.aumenta)
            z = std::make_unique<ZoomVisorAumenta>();
        else
            z = std::make_unique<ZoomVisorReduce>();
        z->IniciaHastaObjetivo(&visor, c.desde, c.hasta, c.factor, 0);
        EXPECT_TRUE(z->Actualiza()) << c.desde << " " << c.hasta;
        EXPECT_EQ(visor.GetZoom(), c.hasta) << "exactly the target";
    }
    // Counted steps: each step one factor, then the target and the step count -1.
    ZoomVisorAumenta z;
    z.Inicia(&visor, 1.0f, 1.2f, 1.0522f, 2, 0);
    EXPECT_FALSE(z.Actualiza());
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.0522f);
    EXPECT_FALSE(z.Actualiza());
    EXPECT_TRUE(z.Actualiza());
    EXPECT_EQ(visor.GetZoom(), 1.2f);
    EXPECT_EQ(z.Pasos, -1);
}

TEST_F(MovimientosVisorTest, ElPuntoDeCamaraMasCercanoYElSiguienteAlEstarEnUno)
{
    const CamaraEscenario propios[3] = {{10.0f, 30.0f}, {120.0f, 50.0f}, {250.0f, 40.0f}};
    struct Caso {
        const CamaraEscenario* puntos;
        int32_t cuenta;
        double giro, inclinacion;
        float giroEsperado, inclinacionEsperada;
    };
    for (const Caso c : {
             // Default points: 45 is as far from 0 as from 90, and the earlier point stays.
             Caso{nullptr, 0, 45.0, 40.0, 0.0f, 40.0f},
             Caso{nullptr, 0, 46.0, 40.0, 90.0f, 40.0f},
             Caso{nullptr, 0, 100.0, 60.0, 90.0f, 40.0f},
             // Exactly on point k: the turn goes to point k + 1, from the last to the first.
             Caso{nullptr, 0, 90.0, 40.0, 180.0f, 40.0f},
             Caso{nullptr, 0, 270.0, 40.0, 0.0f, 40.0f},
             Caso{nullptr, 0, 0.0, 40.0, 90.0f, 40.0f},
             // The short way round: 350 is 20 from 10.
             Caso{propios, 3, 350.0, 30.0, 10.0f, 30.0f},
             Caso{propios, 3, 120.0, 50.0, 250.0f, 40.0f},
             Caso{propios, 3, 250.0, 40.0, 10.0f, 30.0f},
             // Rotation and tilt count together: both 65 away in rotation, the tilt decides.
             Caso{propios, 3, 185.0, 50.0, 120.0f, 50.0f},
             Caso{propios, 3, 185.0, 40.0, 250.0f, 40.0f},
         }) {
        int32_t giro = 0, inclinacion = 0;
        GiroVisor::BuscaPuntoCercano(c.puntos, c.cuenta, Binario(c.giro), Binario(c.inclinacion), giro, inclinacion);
        EXPECT_EQ(giro, Binario(c.giroEsperado)) << c.giro << " " << c.inclinacion;
        EXPECT_EQ(inclinacion, Binario(c.inclinacionEsperada)) << c.giro << " " << c.inclinacion;
    }
}

TEST_F(MovimientosVisorTest, UnGiroEmpiezaHaciaElPuntoSiguienteYLoAlcanza)
{
    // The interior has no camera points of its own: the four defaults.
    visor.SetAngulos(Binario(90.0), Binario(40.0));
    GiroVisor g;
    g.Inicia(&visor, 0.5f, 5.0f);
    EXPECT_EQ(g.GiroObjetivo, Binario(180.0));
    EXPECT_EQ(g.InclinacionObjetivo, Binario(40.0));
    int32_t pasos = 1;
    while (!g.Actualiza() && pasos < 100) ++pasos;
    EXPECT_LT(pasos, 100);
    int32_t giro = 0;
    visor.GetAnguloGiro(giro);
    EXPECT_EQ(giro, Binario(180.0));

    g.Resetea();
    EXPECT_EQ(g.Activo, 0);
    EXPECT_EQ(g.GiroObjetivo, 0);
    EXPECT_EQ(g.InclinacionObjetivo, Binario(40.0));
    EXPECT_TRUE(g.Actualiza()) << "a reset turn has no viewer and ends";
}

// While input is recorded or played back the steps run one a frame whatever the camera does; the
// zoom-in then settles six frames on its target, the zoom-out six frames after its first step.
TEST_F(MovimientosVisorTest, GrabandoOReproduciendoLosZoomsSeAsientanSeisPasos)
{
    const auto pasosHastaAcabar = [](ZoomVisor& z) {
        int32_t pasos = 1;
        while (!z.Actualiza() && pasos < 50) ++pasos;
        return pasos;
    };
    entorno.reproduciendo = true;
    ZoomVisorAumenta a;
    a.Inicia(&visor, 1.0f, 1.2f, 1.0522f, 2, 0);
    EXPECT_FALSE(a.Actualiza());
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.0522f);
    EXPECT_FALSE(a.Actualiza());
    EXPECT_FALSE(a.Actualiza());
    EXPECT_EQ(visor.GetZoom(), 1.2f) << "the target, then six frames of settling";
    EXPECT_EQ(pasosHastaAcabar(a), 6);

    ZoomVisorReduce r;
    r.Inicia(&visor, 1.0f, 0.8f, 1.0522f, 3, 0);
    EXPECT_FALSE(r.Actualiza());
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.0f / 1.0522f);
    EXPECT_EQ(r.Pasos, 2);
    for (int32_t i = 0; i < 6; ++i) EXPECT_FALSE(r.Actualiza()) << "settling " << i;
    EXPECT_FLOAT_EQ(visor.GetZoom(), 1.0f / 1.0522f);
    EXPECT_EQ(pasosHastaAcabar(r), 3);
    EXPECT_EQ(visor.GetZoom(), 0.8f);
    EXPECT_EQ(r.Pasos, -1);

    // Live, with the view still, the camera may move: a step a frame and no settling.
    entorno.reproduciendo = false;
    ZoomVisorReduce vivo;
    vivo.Inicia(&visor, 1.0f, 0.8f, 1.0522f, 2, 0);
    EXPECT_EQ(pasosHastaAcabar(vivo), 3);
    EXPECT_TRUE(visor.IsMovimientoCamaraPermitido());
}

TEST_F(MovimientosVisorTest, UnGiroGuardadoSeCargaEnSuVisorYSigue)
{
    visor.SetAngulos(Binario(90.0), Binario(40.0));
    GiroVisor g;
    g.IniciaHacia(&visor, 0.5f, 5.0f, Binario(180.0), Binario(30.0));
    EXPECT_FALSE(g.Actualiza());
    FlujoEscrituraMemoria escrito(64, 64);
    ASSERT_EQ(g.GrabaCarga(1, &escrito, &visor), 0);
    uint32_t longitud = 0;
    const uint8_t* datos = escrito.GetDatos(longitud);
    EXPECT_EQ(longitud, 25u) << "the active byte and 24 bytes";

    FlujoLecturaMemoria leido;
    leido.SetDatos(datos, longitud);
    GiroVisor h;
    ASSERT_EQ(h.GrabaCarga(0, &leido, &visor), 0);
    EXPECT_EQ(h.Activo, 1);
    EXPECT_EQ(h.GiroObjetivo, Binario(180.0));
    EXPECT_EQ(h.InclinacionObjetivo, Binario(30.0));
    EXPECT_EQ(h.Velocidad, g.Velocidad);
    EXPECT_EQ(h.Maxima, 5.0f);
    int32_t pasos = 1;
    while (!h.Actualiza() && pasos < 100) ++pasos;
    int32_t giro = 0;
    visor.GetAnguloGiro(giro);
    EXPECT_EQ(giro, Binario(180.0)) << "the loaded turn goes on to its target";

    // An inactive turn is its one byte; a cut record fails and leaves the turn inactive.
    GiroVisor quieto;
    quieto.Resetea();
    FlujoEscrituraMemoria corto(8, 8);
    ASSERT_EQ(quieto.GrabaCarga(1, &corto, &visor), 0);
    corto.GetDatos(longitud);
    EXPECT_EQ(longitud, 1u);
    leido.SetDatos(datos, 10);
    EXPECT_NE(h.GrabaCarga(0, &leido, &visor), 0);
    EXPECT_EQ(h.Activo, 0);
}

// A button with a picture is only its drawn pixels, mirrored with it; its shade follows the press
// and the mouse.
TEST_F(MovimientosVisorTest, UnBotonConImagenNoReaccionaEnSusPixelesTransparentes)
{
    GELibreriaGrafica cursores;
    ASSERT_EQ(cursores.Carga("DATA\\INTERFAZ\\CURSORES.GRL"), 0);
    GEImagen* flecha = cursores.BuscaImagen("Flecha");
    ASSERT_NE(flecha, nullptr);
    BotonVisor boton(nullptr, 0, 1, "CamaraV");
    boton.SetRect({100, 50, 40, 20});
    EXPECT_TRUE(boton.ContienePunto(139, 69)) << "without a picture the whole box";
    boton.SetImagenes(flecha);
    EXPECT_EQ(boton.GetRect().ancho, 12);
    EXPECT_EQ(boton.GetRect().alto, 19);
    EXPECT_TRUE(boton.ContienePunto(100, 53)) << "the arrow's left edge";
    EXPECT_FALSE(boton.ContienePunto(111, 53)) << "transparent right of the arrow";
    EXPECT_FALSE(boton.ContienePunto(99, 53)) << "outside the rectangle";
    boton.SetEspejo(true);
    EXPECT_FALSE(boton.ContienePunto(100, 53));
    EXPECT_TRUE(boton.ContienePunto(111, 53));

    EXPECT_EQ(boton.GetNivel(), BotonVisor::NIVEL_NORMAL);
    boton.EntraRaton();
    EXPECT_EQ(boton.GetNivel(), BotonVisor::NIVEL_RATON);
    EventoInput pulsa;
    pulsa.tipo = EVT_DERECHO_PULSADO;
    boton.ProcesaRaton(0, pulsa);
    EXPECT_EQ(boton.GetNivel(), BotonVisor::NIVEL_PULSADO);
    boton.PierdeCaptura();
    boton.SaleRaton();
    EXPECT_EQ(boton.GetNivel(), BotonVisor::NIVEL_NORMAL);
}

}  // namespace
