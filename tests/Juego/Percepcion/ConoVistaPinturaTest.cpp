// The vision-cone display drawn in the demo mission's scene: the visible area of a watcher standing
// behind the commando, drawn as flat floor polygons in the enemy cone colours of the mission, band
// by band, over the scene as it is drawn without them.
#include <gtest/gtest.h>

#include <set>

#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

constexpr int32_t kAncho = 320, kAlto = 240;
const escena_demo::Encuadre kEncuadre{0, 1, 522.0f, 320.0f, 2.0f};

TEST(ConoVistaPintura, AWatchersAreaIsDrawnOnTheFloorInItsBandColours)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_TRUE(escena.Muestra(kEncuadre, kAncho, kAlto));
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.Gestores().GetVistaEnemigo());
    DibujoConoVista& dibujo = *m.Gestores().GetVistaEnemigo();
    const Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(comando->GetPoligono(), nullptr);

    prueba::LienzoPrueba sinCono(kAncho, kAlto);
    escena.Pinta(sinCono.lienzo);

    // A watcher of the enemy side in the shown scenario, behind the commando, looking south past
    // him with a vision of its own.
    Bicho vigia;
    vigia.SetNombre("Vigia");
    vigia.SetBandoDefinido(BANDO_ALEMAN);
    vigia.SetBandoActual(BANDO_ALEMAN);
    vigia.SetEscenario(0);
    vigia.SetEstadoFisico(FST_ANDANDO);
    const float x = comando->GetPosicion().x - 20.0f, y = comando->GetPosicion().y - 60.0f;
    PoligonoMapa* suelo = m.GetGeometriaEscenario(0)->GetPoligonoBajoPunto(x, y, 1e6f);
    ASSERT_NE(suelo, nullptr);
    vigia.PonPosicion({x, y, suelo->GetAlturaEn(x, y)});
    vigia.SetPoligono(suelo);
    vigia.SetAngulo(0x40000000u);
    VistaTriangular vista;
    vigia.SetVista(&vista);
    ASSERT_EQ(vista.Lee(nullptr, &vigia), 0);
    vista.SetRango(300.0f);
    dibujo.SetBichoObservado(&vigia);
    ASSERT_EQ(dibujo.GetBichoObservado(), &vigia);
    dibujo.Actualiza();
    int32_t piezas = 0;
    for (const PoligonoVisible& p : dibujo.GetArea()->GetPiezas()) piezas += p.numVertices > 2 ? 1 : 0;
    ASSERT_GT(piezas, 0);
    ASSERT_EQ(m.Gestores().GetEscenarios()->GetEscenario(0)->vista->GetGrafico()->objetosTick.GetCuenta(), piezas);

    prueba::LienzoPrueba conCono(kAncho, kAlto);
    escena.Pinta(conCono.lienzo);
    dibujo.SetBichoObservado(nullptr);
    vigia.SetVista(nullptr);
    // The pieces lie over the floor in front of the watcher (the renderer lays them over what is
    // below), in more than one colour: the picture changes there and nowhere behind the watcher.
    std::set<uint32_t> colores;
    int32_t cambiados = 0;
    for (int32_t py = 0; py < kAlto; ++py)
        for (int32_t px = 0; px < kAncho; ++px)
            if (conCono.Pixel(px, py) != sinCono.Pixel(px, py)) {
                ++cambiados;
                colores.insert(conCono.Pixel(px, py));
            }
    EXPECT_GT(cambiados, 5000);
    EXPECT_GE(colores.size(), 2u);
    EXPECT_TRUE(referencia::Compara(&conCono.Pixel(0, 0), kAncho, kAlto, "Juego/Percepcion", "cono_vista_vigia.bmp"));
}

}  // namespace
