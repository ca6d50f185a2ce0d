// The mobility rules as the installed game answers them on the demo map: the scene's moves of a
// mobility class, a bicho's own build read for its requirements (its entity word and what its body
// is doing), and a door kept for small characters.
#include <gtest/gtest.h>

#include "Juego/Motores/PathTool.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "comun/JuegoInstalado.h"

namespace {

using namespace prueba_mundo;

// A motor whose flag word the test sets (0x20 lets a crouched body under wire fences).
class MotorConFlags : public Motor {
public:
    explicit MotorConFlags(uint32_t valor) { flags = valor; }
};

class MovilidadJuego : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        ASSERT_EQ(CargaDemoComoJuego(), 0);
        exterior = mundo->GetGeometriaEscenario(0);
        ASSERT_NE(exterior, nullptr);
    }
    void TearDown() override
    {
        bicho.SetMotor(nullptr);
        EntornoMundo::TearDown();
    }

    prueba::JuegoInstalado juego;
    GeometriaEscenario* exterior = nullptr;
    Bicho bicho;
};

// South of the grass by the bridge's north end: the bank (dry) and then the river (deep water). A
// class move is let through once the game is installed, and refused at its start without the
// mobility services (as every one was before the installation filled them). The class's admission
// of each polygon entered and the mover's requirement set both count.
TEST_F(MovilidadJuego, ClassMovesOnTheDemoMap)
{
    // Each point on its floor.
    const auto sobre = [&](float x, float y) {
        PoligonoMapa* p = exterior->GetPoligonoEnPunto(x, y);
        EXPECT_NE(p, nullptr);
        return p != nullptr ? Vector3D{x, y, p->GetAlturaEn(x, y)} : Vector3D{x, y, 0};
    };
    const Vector3D desde = sobre(1470, 900), orilla = sobre(1470, 982), rio = sobre(1470, 1000);
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    ASSERT_NE(inicio, nullptr);
    ASSERT_NE(exterior->GetPoligonoEnPunto(orilla.x, orilla.y), inicio) << "the move crosses polygons";
    ASSERT_TRUE(IsTerrenoAgua(exterior->GetPoligonoEnPunto(rio.x, rio.y)->tipoTerreno));
    ASSERT_NE(g_ServiciosMovilidad.limitesClase, nullptr);
    ASSERT_NE(g_ServiciosMovilidad.aptoMovilidad, nullptr);
    FlagsMovimiento sinRequisitos, soloCanijos;
    soloCanijos.Activa(POLIGONO_SOLO_CANIJOS, REQUISITO_OBLIGATORIO);
    const struct {
        const char* caso;
        Vector3D hasta;
        int32_t clase;
        const FlagsMovimiento* filtro;
        bool libre;
    } casos[] = {
        {"an ally onto the bank", orilla, TMOV_ALIADO, nullptr, true},
        {"a German soldier with an empty set", orilla, TMOV_ALEMAN, &sinRequisitos, true},
        {"an ally into the river", rio, TMOV_ALIADO, nullptr, false},
        {"a swimmer onto dry land", orilla, TMOV_ALIADO_NADANDO, nullptr, false},
        {"a set that asks for a small-only floor", orilla, TMOV_ALIADO, &soloCanijos, false},
        {"no class of that number", orilla, NUM_CLASES_MOVILIDAD, nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PoligonoMapa* salida = nullptr;
        Vector3D punto{-1, -1, -1};
        EXPECT_EQ(exterior->MueveHastaConVolumen(desde, c.hasta, inicio, c.clase, &salida, &punto, c.filtro, nullptr),
                  c.libre);
        // The plain class walk takes no requirement set.
        EXPECT_EQ(exterior->IsCaminoMovilidad(desde, c.hasta, inicio, c.clase, &salida, &punto),
                  c.libre || c.filtro != nullptr);
    }
    const ServiciosMovilidad instalados = g_ServiciosMovilidad;
    g_ServiciosMovilidad = {};
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    EXPECT_FALSE(exterior->MueveHastaConVolumen(desde, orilla, inicio, TMOV_ALIADO, &salida, &punto, nullptr, nullptr));
    EXPECT_EQ(punto, desde);
    g_ServiciosMovilidad = instalados;
}

// What the installed reader gives of a bicho with a motor: its entity word (0x400 small, 0x80000000
// fence climber) and its physical state as the type code; a crouched body (state 11) passes wire
// fences with its motor's leave, whatever its behaviour's kind number.
TEST_F(MovilidadJuego, TheReaderGivesTheEntityWordAndWhatTheBodyIsDoing)
{
    const struct {
        const char* caso;
        uint32_t flagsMotor;
        uint32_t entidad;
        int32_t estadoFisico;
        int32_t tipoCompor;
        int32_t alambrada, canijos;
    } casos[] = {
        {"standing", 0x20, 0, FST_ANDANDO, 0, REQUISITO_PROHIBIDO, REQUISITO_PROHIBIDO},
        {"crouched with the motor's leave", 0x20, 0, FST_AGACHADO, 0, REQUISITO_LIBRE, REQUISITO_PROHIBIDO},
        {"crouched without it", 0, 0, FST_AGACHADO, 0, REQUISITO_PROHIBIDO, REQUISITO_PROHIBIDO},
        {"standing, behaviour kind 11", 0x20, 0, FST_ANDANDO, 11, REQUISITO_PROHIBIDO, REQUISITO_PROHIBIDO},
        {"a fence climber", 0x20, 0x80000000u, FST_ANDANDO, 0, REQUISITO_LIBRE, REQUISITO_PROHIBIDO},
        {"a small character", 0, 0x400, FST_ANDANDO, 0, REQUISITO_PROHIBIDO, REQUISITO_LIBRE},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        MotorConFlags motor(c.flagsMotor);
        Bicho b;
        b.SetMotor(&motor);
        b.SetEstado(PALABRA_ENTIDAD, c.entidad);
        b.SetEstadoFisico(c.estadoFisico);
        b.SetTipoCompor(c.tipoCompor, nullptr);
        MovilidadBicho datos;
        ASSERT_TRUE(LeeMovilidad(&b, datos));
        EXPECT_EQ(datos.flagsBicho, c.entidad);
        EXPECT_EQ(datos.codigoTipo, c.estadoFisico);
        FlagsMovimiento f;
        ASSERT_EQ(PreparaFlagsMovimientoBicho(&b, &f, 0), &f);
        EXPECT_EQ(f.GetModo(POLIGONO_ALAMBRADA), c.alambrada);
        EXPECT_EQ(f.GetModo(POLIGONO_SOLO_CANIJOS), c.canijos);
        b.SetMotor(nullptr);
    }
}

// The padlocked door west of the building, its padlock gone, kept for small characters
// ("SOLO_CANIJOS"): the route through it is found for a walker whose entity word has 0x400, and
// refused for any other.
TEST_F(MovilidadJuego, ADoorForSmallCharactersLetsOnlyThemThrough)
{
    GeometriaEscenario* interior = mundo->GetGeometriaEscenario(2);
    ASSERT_NE(interior, nullptr);
    PoligonoMapa* cesped = exterior->GetPoligonoEnPunto(1725, 1763);
    PoligonoMapa* planta = interior->GetPoligonoEnPunto(60, 80);
    ASSERT_TRUE(cesped && planta);
    Bicho* puerta = mundo->BuscaBicho("PuertaCandado");
    ASSERT_NE(puerta, nullptr);
    ASSERT_EQ(puerta->GetTipoCompor(), TIPO_COMPOR_PUERTA);
    ASSERT_EQ(puerta->GetPoligono(), cesped);
    DatosPuerta& datos = *static_cast<DatosPuerta*>(puerta->GetDatosTipo());
    ASSERT_EQ(datos.poligonoSalida, planta);
    datos.candada = 0;
    datos.soloCanijos = 1;
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    MotorConFlags motor(0);
    bicho.SetMotor(&motor);
    const Vector3D desde{1470, 900, 0}, hasta{60, 80, 0};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    ASSERT_NE(inicio, nullptr);
    const auto busca = [&] {
        movimiento->GetBuscador().ReiniciaContadores();
        FlagsMovimiento flags;
        ResultadoRuta r;
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, planta, &r, 0,
                                                         0x77F | FL_NO_USA_AUTOTRANSFERS, &flags, 1, 0, -1.0f);
    };
    EXPECT_EQ(busca(), 1) << "not small";
    bicho.PonEstado(PALABRA_ENTIDAD, 0x400);
    EXPECT_EQ(busca(), 0) << "small";
}

}  // namespace
