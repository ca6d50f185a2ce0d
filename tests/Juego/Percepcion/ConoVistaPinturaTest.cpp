// The vision-cone display drawn in the demo mission's scene: two pieces of a visible area in front
// of the commando, one in the near band and one in the far band, drawn as flat floor polygons in
// the enemy cone colours of the mission, over the scene as it is drawn without them.
#include <gtest/gtest.h>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/ConoVistaPrueba.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

using namespace prueba_cono;

constexpr int32_t kAncho = 320, kAlto = 240;
const escena_demo::Encuadre kEncuadre{0, 1, 522.0f, 320.0f, 2.0f};

TEST(ConoVistaPintura, TwoPiecesAreDrawnOnTheFloorInTheirBandColours)
{
    ServiciosPrueba servicios;
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.Gestores().GetVistaEnemigo());
    // The game's parts made the display's area when the mission was built; the display makes a
    // new one from the test's services, whose pieces are set below.
    struct Restaura {
        ServiciosConoVista& instalados = GetServiciosConoVista();
        ~Restaura() { PonServiciosConoVista(&instalados); }
    } restaura;
    PonServiciosConoVista(&servicios);
    ASSERT_EQ(m.Gestores().GetVistaEnemigo()->Crea(), 0);
    ASSERT_NE(servicios.ultima, nullptr);
    const Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(comando->GetPoligono(), nullptr);

    prueba::LienzoPrueba sinCono(kAncho, kAlto);
    escena.Pinta(sinCono.lienzo);

    // A watcher of the enemy side in the shown scenario, its area two pieces on the commando's floor.
    char vision = 0;
    Bicho vigia;
    vigia.SetNombre("Vigia");
    vigia.SetBandoDefinido(BANDO_ALEMAN);
    vigia.SetEscenario(0);
    vigia.SetVista(reinterpret_cast<Vista*>(&vision));
    servicios.nombres[vigia.GetVista()] = "Vigia";
    AreaPrueba& area = *servicios.ultima;
    area.configuradas.insert(vigia.GetVista());
    area.escenaOjo = m.GetGeometriaEscenario(0);
    const PoligonoMapa* suelo = comando->GetPoligono();
    const float x = comando->GetPosicion().x - 20.0f, y = comando->GetPosicion().y + 100.0f;
    auto punto = [&](float dx, float dy) {
        return std::array<float, 3>{x + dx, y + dy, suelo->GetAlturaEn(x + dx, y + dy)};
    };
    area.piezas = {
        {{punto(-30, -30), punto(30, -30), punto(30, 30), punto(-30, 30)}, BANDA_CONO_CERCA, suelo},
        {{punto(40, -20), punto(90, 0), punto(40, 20)}, BANDA_CONO_LEJOS, suelo},
    };
    ColocacionPrueba colocacion;
    colocacion.activas.insert(&vigia);
    ServiciosColocacion& anterior = GetServiciosColocacion();
    PonServiciosColocacion(&colocacion);
    m.Gestores().GetVistaEnemigo()->SetBichoObservado(&vigia);
    m.Gestores().GetVistaEnemigo()->Actualiza();
    PonServiciosColocacion(&anterior);
    ASSERT_EQ(m.Gestores().GetEscenarios()->GetEscenario(0)->vista->GetGrafico()->objetosTick.GetCuenta(), 2);

    prueba::LienzoPrueba conCono(kAncho, kAlto);
    escena.Pinta(conCono.lienzo);
    // The pieces lie over the floor in front of the scene's background: the near square and the
    // far triangle change the picture there (the renderer lays them over what is below), and
    // nothing else changes.
    auto cambia = [&](int32_t px, int32_t py) { return conCono.Pixel(px, py) != sinCono.Pixel(px, py); };
    int32_t cambiados = 0;
    for (int32_t py = 0; py < kAlto; ++py)
        for (int32_t px = 0; px < kAncho; ++px) cambiados += cambia(px, py);
    EXPECT_GT(cambiados, 5000);
    EXPECT_TRUE(cambia(120, 80));  // inside the near square
    EXPECT_TRUE(cambia(260, 82));  // inside the far triangle
    EXPECT_FALSE(cambia(20, 200));
    EXPECT_NE(conCono.Pixel(120, 80), conCono.Pixel(260, 82));  // two bands, two colours
    EXPECT_TRUE(
        referencia::Compara(&conCono.Pixel(0, 0), kAncho, kAlto, "Juego/Percepcion", "cono_vista_dos_piezas.bmp"));

    m.Gestores().GetVistaEnemigo()->SetBichoObservado(nullptr);
}

}  // namespace
