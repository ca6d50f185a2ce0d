// The path tool in the running demo mission: the commando's tool plans routes over the loaded
// world with the search the game installs (sized for the world once it is loaded), and the
// search reads the bicho's kind from what its body is doing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(PathToolDemo, ElBuscadorLeeElTipoDelBichoDeSuEstadoFisico)
{
    // The kind filter and the ladder start read the body's state code, whatever the motor's build.
    EntornoBuscadorMundo entorno;
    for (const int32_t estado : {FST_ANDANDO, FST_ESCALANDO, FST_NADANDO, FST_AGACHADO, FST_SOLTANDO_ESCALA,
                                 FST_ENFACHADA, FST_PASANDO_CABLE}) {
        Bicho bicho;
        bicho.SetEstadoFisico(estado);
        BichoRuta datos;
        entorno.LeeBicho(&bicho, datos);
        EXPECT_EQ(datos.tipo, estado);
    }
}

struct CasoRuta {
    const char* nombre;
    Vector3D destino;
    uint32_t respuesta;  // 0 accepted, 1 refused (the tool then reads failed)
    std::vector<int32_t> poligonos;  // the exterior's polygons the search's legs stand on (none: straight)
};

TEST(PathToolDemo, ElComandoPlanificaEnElMundoCargado)
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 2);
    ASSERT_TRUE(error.empty()) << error;
    InicializaRegistrosClases();
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(comando->GetMotor(), nullptr);
    // The mission sized the path tools' search for its world: twice its largest scene.
    ASSERT_NE(GetBuscadorPathTools(), nullptr);
    uint32_t mayor = 0;
    for (int32_t i = 0; i < escena.GetMundo().GetNumEscenariosMundo(); ++i)
        if (const GeometriaEscenario* g = escena.GetMundo().GetGeometriaEscenario(i))
            mayor = std::max(mayor, g->GetNumPoligonosTotal());
    EXPECT_EQ(GetBuscadorPathTools()->GetCapacidad(), int32_t(2 * mayor));

    PathTool* tool = nullptr;
    ASSERT_EQ(CreaPathTool(&tool), 0);
    ASSERT_EQ(tool->Inicializa(), 0);
    ASSERT_EQ(tool->SetBicho(comando), 0);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    // The commando stands on the grass by the north end of the bridge (1470, 900).
    const CasoRuta casos[] = {
        {"a few steps over the grass", {1420, 860, 0}, 0, {}},
        {"onto the road", {1530, 860, 0}, 0, {}},
        // Down the road, over the bridge's deck (341), then east to the door.
        {"over the bridge's deck to the building's door",
         {1835, 1790, 0},
         0,
         {97, 98, 341, 231, 230, 261, 262, 280, 300, 301, 305, 304}},
        {"into the river's deep water", {1300, 1155, -45}, 1, {}},
    };
    for (const CasoRuta& c : casos) {
        SCOPED_TRACE(c.nombre);
        PoligonoMapa* suelo = exterior->GetPoligonoEnPunto(c.destino.x, c.destino.y);
        ASSERT_NE(suelo, nullptr);
        EXPECT_EQ(tool->PideRuta(suelo, c.destino, 3.0f, 0, 0, FL_USA_TRANSFERS, 0.0f, 1), c.respuesta);
        EXPECT_EQ(tool->GetEstado() == PATHTOOL_FALLIDO, c.respuesta != 0);
        if (c.respuesta != 0) continue;
        const Camino* camino = tool->GetCamino();
        ASSERT_NE(camino, nullptr);
        EXPECT_EQ(camino->poligonoDestino, suelo);
        EXPECT_GE(camino->GetNumEtapas(), 1);
        std::vector<int32_t> usados;
        const ResultadoRuta* r = tool->GetResultado();
        for (int32_t i = 0; i < r->GetNumPasos(); ++i) usados.push_back(r->GetPasos()[i].poligono->indice);
        EXPECT_EQ(usados, c.poligonos);
        tool->Cancela();
    }
    LiberaPathTool(&tool);
}

}  // namespace
