// The world's collision pass on the demo map: the doorway between the two ground-floor rooms of the
// building is a polygon marked as an interior door. While a pending sector change of that doorway
// holds a polygon, a walker the tick finds standing on the doorway is stepped across their shared
// edge into that polygon by its motor, which ends the move refused (word 3), as a polygon step
// always does. Off a marked polygon, or without a pending change, nobody is moved.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

// Points of the exterior's copy of the building, on the ground floor: the doorway in the partition
// (x 1850 to 1856), the west room and the east room, and the meadow south of the building.
struct Punto2 {
    float x, y;
};
constexpr Punto2 PUERTA{1853.0f, 1730.0f};
constexpr Punto2 OESTE{1820.0f, 1730.0f};
constexpr Punto2 ESTE{1880.0f, 1730.0f};
constexpr Punto2 PRADO{1650.0f, 1900.0f};

enum Sitio { SITIO_NINGUNO, SITIO_PUERTA, SITIO_OESTE, SITIO_ESTE, SITIO_PRADO };

struct Caso {
    const char* nombre;
    Sitio dondeEsta;  // where the commando stands
    Sitio cambioEn;  // the polygon the pending change is for
    Sitio enlace;  // the polygon the change holds
    Sitio dondeAcaba;  // where he is after one tick
    int32_t palabra;  // the motor's word after the tick
    float xMin, xMax;  // where his x lies after the tick
};

TEST(MundoPoligonoEnlazado, AWalkerOnALinkedPolygonIsSteppedIntoTheLinkedOne)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* comando = mundo.BuscaBicho("Comando");
    auto* motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
    ASSERT_NE(motor, nullptr);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    PoligonoMapa* poligonos[] = {
        nullptr,
        exterior->GetPoligonoBajoPunto(PUERTA.x, PUERTA.y, 15.0f),
        exterior->GetPoligonoBajoPunto(OESTE.x, OESTE.y, 15.0f),
        exterior->GetPoligonoBajoPunto(ESTE.x, ESTE.y, 15.0f),
        exterior->GetPoligonoBajoPunto(PRADO.x, PRADO.y, 15.0f),
    };
    const Punto2 puntos[] = {{}, PUERTA, OESTE, ESTE, PRADO};
    for (int i = 1; i < 5; ++i) ASSERT_NE(poligonos[i], nullptr) << i;
    ASSERT_NE(poligonos[SITIO_PUERTA]->flags & POLIGONO_PUERTA_INTERIOR, 0u);
    ASSERT_EQ(poligonos[SITIO_OESTE]->flags & POLIGONO_PUERTA_INTERIOR, 0u);
    ASSERT_NE(poligonos[SITIO_PUERTA]->BuscaTramoVecino(poligonos[SITIO_ESTE]), nullptr);

    const Caso casos[] = {
        {"into the east room", SITIO_PUERTA, SITIO_PUERTA, SITIO_ESTE, SITIO_ESTE, MOV_BLOQUEADO, 1856.0f, 1856.21f},
        {"into the west room", SITIO_PUERTA, SITIO_PUERTA, SITIO_OESTE, SITIO_OESTE, MOV_BLOQUEADO, 1849.79f, 1850.0f},
        {"no pending change", SITIO_PUERTA, SITIO_NINGUNO, SITIO_NINGUNO, SITIO_PUERTA, MOV_TERMINADO, 1853.0f,
         1853.0f},
        {"a change of another polygon", SITIO_PUERTA, SITIO_OESTE, SITIO_ESTE, SITIO_PUERTA, MOV_TERMINADO, 1853.0f,
         1853.0f},
        {"off a marked polygon", SITIO_OESTE, SITIO_OESTE, SITIO_ESTE, SITIO_OESTE, MOV_TERMINADO, 1820.0f, 1820.0f},
        {"a linked polygon sharing no edge refuses", SITIO_PUERTA, SITIO_PUERTA, SITIO_PRADO, SITIO_PUERTA,
         MOV_BLOQUEADO, 1853.0f, 1853.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PoligonoMapa* suelo = poligonos[c.dondeEsta];
        const Punto2& p = puntos[c.dondeEsta];
        ASSERT_TRUE(comando->Desplaza({p.x, p.y, suelo->GetAlturaEn(p.x, p.y)}, 0, comando->GetEscenario(), suelo, 1));
        ASSERT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
        if (c.cambioEn != SITIO_NINGUNO) mundo.AnadeCambioSector(poligonos[c.cambioEn], poligonos[c.enlace], 0, 0);
        escena.Tick();
        EXPECT_EQ(comando->GetPoligono(), poligonos[c.dondeAcaba]);
        EXPECT_EQ(motor->GetEstadoMotor(), c.palabra);
        EXPECT_GE(comando->GetPosicion().x, c.xMin);
        EXPECT_LE(comando->GetPosicion().x, c.xMax);
        EXPECT_NEAR(comando->GetPosicion().y, p.y, 0.2f);
        mundo.AplicaCambiosSector();
    }
}

// Only a walker is handed the link: a body of another collision class is left where it stands.
TEST(MundoPoligonoEnlazado, OnlyAWalkerWithAMotorIsHandedTheLink)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* comando = mundo.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    PoligonoMapa* puerta = exterior->GetPoligonoBajoPunto(PUERTA.x, PUERTA.y, 15.0f);
    PoligonoMapa* este = exterior->GetPoligonoBajoPunto(ESTE.x, ESTE.y, 15.0f);
    ASSERT_TRUE(comando->Desplaza({PUERTA.x, PUERTA.y, 0.0f}, 0, comando->GetEscenario(), puerta, 1));
    mundo.AnadeCambioSector(puerta, este, 0, 0);
    EXPECT_FALSE(mundo.PasaAPoligonoEnlazado(nullptr));
    const int32_t clase = comando->GetTipoColision();
    comando->SetTipoColision(COLISION_PEATON + 1);
    EXPECT_FALSE(mundo.PasaAPoligonoEnlazado(comando));
    comando->SetTipoColision(clase);
    EXPECT_EQ(comando->GetPoligono(), puerta);
    EXPECT_TRUE(mundo.PasaAPoligonoEnlazado(comando));
    EXPECT_EQ(comando->GetPoligono(), este);
    mundo.AplicaCambiosSector();
}

}  // namespace
