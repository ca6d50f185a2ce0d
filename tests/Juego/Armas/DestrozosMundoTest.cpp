// A blast in a world with the game's parts installed: the mission's detector, destruction steps and
// breakable line are read by the world's section readers, and the world's tick fires the detector,
// applies both steps through the world, breaks the line and deletes the spent detector.
#include <string>

#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "MundoExplosionesPrueba.h"
#include "comun/JuegoInstalado.h"
#include "data/FicheroDatos.h"

namespace {

using DestrozosMundo = PruebaExplosiones;

const char* const kMision =
    "[ .DETECTORES_EXPLOSION ( [ .TOKEN Deposito .POSMUNDO [ .XYZ ( 200 50 0 ) .ESC ALMACEN ] .RADIO 30 .ALTURA 30 "
    "    .INTENSIDAD_DETECCION EXPLOSION_MEDIANA .FLI_DESTRUCCION_LOGICA RUIN .FLI_DESTRUCCION_GRAFICA RUIN ] ) "
    "  .DESTROZOS_LOGICOS ( [ .FLI RUIN .LISTA_SECTORES ( [ .XYZ ( 200 50 0 ) .ESC ALMACEN ] ) ] ) "
    "  .DESTROZOS_GRAFICOS ( [ .FLI RUIN .ESCENARIO ALMACEN .LISTA_BLOQUES_ACTIVABLES ( RUINA ) ] ) "
    "  .LINEAS_PAREDES_ROMPIBLES ( [ .POS_INI ( 150 90 0 ) .POS_END ( 250 90 0 ) .ESCENARIO ALMACEN ] ) ]";

TEST_F(DestrozosMundo, AGrenadeAtTheStoreFiresItsDetectorRuinsItsFloorAndBreaksTheWall)
{
    prueba::JuegoInstalado juego;
    PonEscena(0);
    NombraEscena("ALMACEN");
    auto* cambios = new CambiosSectores;
    cambios->Inicializa();
    PonPropio(mundo->Gestores().GetCambiosSectores(), cambios);
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto(kMision, nullptr), 0);
    const struct {
        PasoMundo paso;
        const char* seccion;
    } secciones[] = {{PASO_DETECTORES_EXPLOSION, "DETECTORES_EXPLOSION"},
                     {PASO_DESTROZOS_LOGICOS, "DESTROZOS_LOGICOS"},
                     {PASO_DESTROZOS_GRAFICOS, "DESTROZOS_GRAFICOS"},
                     {PASO_PAREDES_ROMPIBLES, "LINEAS_PAREDES_ROMPIBLES"}};
    for (const auto& s : secciones) {
        LectorSeccionMundo* lector = GetLectorSeccionMundo(s.paso);
        ASSERT_NE(lector, nullptr) << s.seccion;
        ASSERT_EQ(lector->Lee(*mundo, fichero.GetRaiz()->GetHijo(s.seccion)), 0) << s.seccion;
    }
    ASSERT_EQ(mundo->Efectos().GetDetectoresExplosion().GetCuenta(), 1);
    ASSERT_TRUE(mundo->Gestores().GetDestrozosLogicos() && mundo->Gestores().GetDestrozosGraficos() &&
                mundo->Gestores().GetLineasParedesRompibles());
    PoligonoMapa* almacen = Suelo(200, 50);
    almacen->flags |= POLIGONO_TRANSITABLE;

    ASSERT_NE(mundo->CreaExplosion({190, 60, 0}, Suelo(190, 60), EXPLOSION_GRANADA, nullptr), nullptr);
    mundo->Actualiza();
    EXPECT_TRUE(mundo->Efectos().GetDetectoresExplosion().IsVacia()) << "fired, spent and deleted";
    EXPECT_EQ(almacen->flags & POLIGONO_TRANSITABLE, 0u) << "the store's floor is no longer walkable";
    EXPECT_EQ(mundo->Gestores().GetDestrozosLogicos()->GetDestrozos().GetCuenta(), 0);
    EXPECT_EQ(mundo->Gestores().GetDestrozosGraficos()->GetDestrozos().GetCuenta(), 0);
    EXPECT_TRUE(mundo->Gestores().GetLineasParedesRompibles()->GetBoquetes().empty())
        << "the blast's first radius is short of the wall";
    mundo->Actualiza();
    EXPECT_EQ(mundo->Gestores().GetLineasParedesRompibles()->GetBoquetes().size(), 1u);
}

}  // namespace
