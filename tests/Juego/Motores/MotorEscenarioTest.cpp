// The motors' scenery step checks on the demo map, through a motor made for these tests: a bicho
// on the grass south of the house at (270, 230)-(380, 370), whose south wall runs along y = 230,
// steps into that wall with a cylinder, a point or a vehicle's rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "base/AngulosBinarios.h"
#include "base/Poligono2D.h"
#include "data/SistemaFicheros.h"

namespace {

constexpr uint32_t GRADO = 11930464;

uint32_t Grados(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(std::trunc(grados * 4294967296.0 / 360.0)));
}

bool Transitable(const PoligonoMapa* p, const void*) { return p->IsTransitable(); }

// A motor that stands on walkable floor and fits where its footprint covers walkable floor only.
class MotorParedes : public Motor {
public:
    explicit MotorParedes(Bicho* dueno)
    {
        SetBicho(dueno);
        filtroPoligono = &Transitable;
        tolerancia1 = tolerancia2 = 10.0f;
    }
    bool IsDestinoValido(Desplazamiento* paso) override
    {
        return paso->poligono != nullptr && paso->poligono->IsTransitable();
    }
    bool CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                   uint32_t rumbo) override
    {
        return CompruebaPoligonosBajoVolumen(*volumen, *posicion, poligono, static_cast<int32_t>(rumbo), &Transitable,
                                             this, 0.2f, false);
    }
};

class MotorEscenarioDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sectores.Carga({"DATA\\MISIONES\\DEMO\\EXTERIOR.SEC"}), "");
        lista = sectores.lista.get();
        g = lista->GetGeometria(0);
        g->MarcaTramosPared(false, false);
        sur = Suelo(325, 150);
        casa = g->GetPoligonoEnPunto(325, 300);
        ASSERT_NE(sur, nullptr);
        ASSERT_NE(casa, nullptr);
        ASSERT_FALSE(casa->IsTransitable()) << "the house block";
        bicho.SetCargado(1);
    }

    PoligonoMapa* Suelo(float x, float y) { return g->GetPoligonoBajoPunto(x, y, 0.0f); }

    // The bicho stands at (x, y) facing `rumbo`, with the volume; the motor is bound to it.
    MotorParedes& Situa(float x, float y, uint32_t rumbo, VolumenColision* volumen)
    {
        bicho.PonPosicion({x, y, 0.0f});
        bicho.SetPoligono(Suelo(x, y));
        bicho.SetAngulo(rumbo);
        bicho.SetVolumenColision(volumen);
        motor = std::make_unique<MotorParedes>(&bicho);
        return *motor;
    }
    Desplazamiento Paso(float x, float y, uint32_t rumbo, float z = 0.0f)
    {
        Desplazamiento paso;
        paso.angulo = rumbo;
        paso.destino = {x, y, z};
        paso.poligono = Suelo(x, y);
        return paso;
    }
    static VolumenColision* Cilindro(float radio)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(20.0f, radio);
        return v;
    }
    static VolumenColision* Punto()
    {
        auto* v = new VolumenColision;
        v->SetPunto(20.0f);
        return v;
    }
    // A vehicle 40 long and 20 wide, its front along +x.
    static VolumenColision* Vehiculo()
    {
        auto* v = new VolumenColision;
        const Punto2D esquinas[] = {{20, 10}, {20, -10}, {-20, -10}, {-20, 10}};
        v->SetPoligono(20.0f, 4, esquinas);
        return v;
    }

    prueba::SectoresDemoMontados sectores;
    ListaGeometriasEscenario* lista = nullptr;
    GeometriaEscenario* g = nullptr;
    PoligonoMapa* sur = nullptr;  // the grass south of the house
    PoligonoMapa* casa = nullptr;
    Bicho bicho;
    std::unique_ptr<MotorParedes> motor;
};

TEST_F(MotorEscenarioDemo, AStepWithoutDestinationPolygonIsRefusedByEveryCheck)
{
    for (VolumenColision* volumen : {Cilindro(10), Punto(), Vehiculo()}) {
        SCOPED_TRACE(volumen->GetTipo());
        MotorParedes& m = Situa(325, 150, ANGULO_90, volumen);
        Desplazamiento paso = Paso(325, 225, ANGULO_90);
        paso.poligono = nullptr;
        EXPECT_FALSE(m.CompruebaPasoEscenario(&paso));
        EXPECT_FALSE(m.CompruebaCilindroEscenario(&paso, volumen));
        EXPECT_FALSE(m.CompruebaPoligonoEscenario(&paso, volumen));
        EXPECT_EQ(paso.destino.y, 225.0f) << "the step is left as it was";
    }
    // Without a collision volume there is nothing to check with.
    bicho.SetVolumenColision(nullptr);
    Desplazamiento paso = Paso(325, 225, ANGULO_90);
    EXPECT_FALSE(motor->CompruebaPasoEscenario(&paso));
}

TEST_F(MotorEscenarioDemo, ACylinderSlidesAlongTheWallOrIsPushedOffItsCorner)
{
    // Radius 10: the slid point lies radius + 0.1 off the wall, or off the corner (270, 230).
    const float a = 10.1f / std::sqrt(2.0f);
    const struct {
        const char* caso;
        float x0, y0;  // where the bicho stands, facing north
        float x, y;  // the step's point
        float xEsperado, yEsperado;
        uint32_t rumboEsperado;
    } kCasos[] = {
        {"mid-wall, straight ahead: heading kept", 325, 150, 325, 225, 325, 219.9f, ANGULO_90},
        {"mid-wall, within 2 degrees of the heading: kept", 324, 150, 325, 225, 325, 219.9f, ANGULO_90},
        {"mid-wall, 8 degrees to the right: one degree right", 300, 150, 310, 225, 310, 219.9f, ANGULO_90 - GRADO},
        {"mid-wall, 8 degrees to the left: one degree left", 350, 150, 340, 225, 340, 219.9f, ANGULO_90 + GRADO},
        {"at the corner: straight away from it, heading kept", 300, 150, 265, 225, 270 - a, 230 - a, ANGULO_90},
        // Measured from the house's own edge, whose far side the motor may stand on.
        {"from inside the house: out to the grass side", 325, 150, 325, 235, 325, 219.9f, ANGULO_90},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        VolumenColision* cilindro = Cilindro(10);
        MotorParedes& m = Situa(c.x0, c.y0, ANGULO_90, cilindro);
        Desplazamiento paso = Paso(c.x, c.y, ANGULO_90);
        if (paso.poligono == nullptr) paso.poligono = casa;
        ASSERT_TRUE(m.CompruebaPasoEscenario(&paso));
        EXPECT_NEAR(paso.destino.x, c.xEsperado, 1e-3f);
        EXPECT_NEAR(paso.destino.y, c.yEsperado, 1e-3f);
        EXPECT_EQ(paso.angulo, c.rumboEsperado);
        EXPECT_EQ(paso.poligono, Suelo(paso.destino.x, paso.destino.y));
    }
    // Far from any wall there is nothing to slide along: refused, unchanged.
    MotorParedes& m = Situa(325, 100, ANGULO_90, Cilindro(10));
    Desplazamiento libre = Paso(325, 120, ANGULO_90);
    EXPECT_FALSE(m.CompruebaPasoEscenario(&libre));
    EXPECT_EQ(libre.destino.y, 120.0f);
}

TEST_F(MotorEscenarioDemo, APointSlidesToTheFootOfTheWallNearTheFloorsCentre)
{
    // The grass piece's centre lies at (325, 115): the foot (340, 230) moves 0.2 towards it.
    const float largo = std::sqrt(15.0f * 15.0f + 115.0f * 115.0f);
    const float xPie = 340.0f - 0.2f * 15.0f / largo, yPie = 230.0f - 0.2f * 115.0f / largo;
    const struct {
        const char* caso;
        bool limite;  // the plain slide without filter, which keeps the step's height
        float zEsperada;
    } kCasos[] = {
        {"the point check", false, 0.0f},
        {"the plain slide", true, 5.0f},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        VolumenColision* punto = Punto();
        MotorParedes& m = Situa(325, 150, ANGULO_90, punto);
        // A free step is accepted at once and left alone.
        Desplazamiento libre = Paso(330, 200, ANGULO_90 + 5 * GRADO, 5.0f);
        EXPECT_TRUE(c.limite ? m.CompruebaLimiteEscenario(&libre, punto)
                             : m.CompruebaMovimientoEscenario(&libre, punto, &Transitable));
        EXPECT_EQ(libre.angulo, ANGULO_90 + 5 * GRADO);
        EXPECT_EQ(libre.destino.x, 330.0f);
        EXPECT_EQ(libre.destino.z, 5.0f);

        Desplazamiento paso = Paso(340, 240, ANGULO_90, 5.0f);
        paso.poligono = sur;
        ASSERT_TRUE(c.limite ? m.CompruebaLimiteEscenario(&paso, punto)
                             : m.CompruebaMovimientoEscenario(&paso, punto, &Transitable));
        EXPECT_NEAR(paso.destino.x, xPie, 1e-3f);
        EXPECT_NEAR(paso.destino.y, yPie, 1e-3f);
        EXPECT_FLOAT_EQ(paso.destino.z, c.zEsperada);
        EXPECT_EQ(paso.poligono, sur);
        EXPECT_EQ(paso.angulo, ANGULO_90 - GRADO) << "the foot lies right of the bicho's heading";
    }
    // Through the entry, a point volume takes the point check with the motor's filter.
    MotorParedes& m = Situa(325, 150, ANGULO_90, Punto());
    Desplazamiento paso = Paso(340, 240, ANGULO_90);
    paso.poligono = sur;
    ASSERT_TRUE(m.CompruebaPasoEscenario(&paso));
    EXPECT_NEAR(paso.destino.y, yPie, 1e-3f);
}

TEST_F(MotorEscenarioDemo, ThePointCheckPullsTowardsWhereItStoppedThePlainSlideTowardsWhereItStands)
{
    // From the grass west of the house across the diagonal into the grass south of it, then into
    // the south wall at (300, 230). The point check pulls the foot towards the centre of the grass
    // where its walk stopped, (325, 115); the plain slide towards the centre of the owner's own
    // grass, (260, 250), which takes the foot into the house: the second walk fails.
    PoligonoMapa* oeste = Suelo(255, 200);
    ASSERT_NE(oeste, sur);
    VolumenColision* punto = Punto();
    MotorParedes& m = Situa(255, 200, Grados(30), punto);
    ASSERT_EQ(bicho.GetPoligono(), oeste);

    Desplazamiento paso = Paso(300, 240, Grados(30));
    paso.poligono = sur;
    ASSERT_TRUE(m.CompruebaMovimientoEscenario(&paso, punto, &Transitable));
    const float largo = std::sqrt(25.0f * 25.0f + 115.0f * 115.0f);
    EXPECT_NEAR(paso.destino.x, 300.0f + 0.2f * 25.0f / largo, 1e-3f);
    EXPECT_NEAR(paso.destino.y, 230.0f - 0.2f * 115.0f / largo, 1e-3f);
    EXPECT_EQ(paso.poligono, sur);
    EXPECT_EQ(paso.angulo, Grados(30) + GRADO) << "the foot lies left of the bicho's heading";

    Desplazamiento plano = Paso(300, 240, Grados(30));
    plano.poligono = sur;
    EXPECT_FALSE(m.CompruebaLimiteEscenario(&plano, punto));
    EXPECT_EQ(plano.destino, (Vector3D{300, 240, 0}));
    EXPECT_EQ(plano.angulo, Grados(30));
}

TEST_F(MotorEscenarioDemo, AVehicleSlidesAlongTheWallOnlyForSmallCorrections)
{
    // One corner of the vehicle crosses the house's south wall (y = 230) or the map's border
    // (y = 0, where no polygon lies beyond): the slide lays the vehicle along the obstacle
    // (heading 0), 0.4 further off it. A correction of more than 10 degrees from where the bicho
    // faces now is refused.
    const struct {
        const char* caso;
        float y;
        double grados;
        bool aceptado;
        float yEsperada;
    } kCasos[] = {
        {"wall, 5 degrees", 219.5f, 5, true, 219.1f},   {"wall, 9 degrees", 219.5f, 9, true, 219.1f},
        {"wall, 12 degrees", 219.5f, 12, false, 0},     {"wall, 15 degrees", 219.5f, 15, false, 0},
        {"border, -5 degrees", 10.5f, -5, true, 10.9f}, {"border, -12 degrees", 10.5f, -12, false, 0},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        const uint32_t rumbo = Grados(c.grados < 0 ? c.grados + 360 : c.grados);
        VolumenColision* vehiculo = Vehiculo();
        MotorParedes& m = Situa(300, 100, rumbo, vehiculo);
        Desplazamiento paso = Paso(320, c.y, rumbo);
        const Desplazamiento antes = paso;
        EXPECT_EQ(m.CompruebaPasoEscenario(&paso), c.aceptado);
        if (c.aceptado) {
            EXPECT_NEAR(double(static_cast<int32_t>(paso.angulo)), 0.0, 4.0) << "laid along the obstacle";
            EXPECT_NEAR(paso.destino.x, 320.0f, 1e-4f);
            EXPECT_NEAR(paso.destino.y, c.yEsperada, 1e-4f);
            EXPECT_EQ(paso.destino.z, 0.0f);
            EXPECT_EQ(paso.poligono, sur);
        } else {
            EXPECT_EQ(paso.angulo, antes.angulo);
            EXPECT_EQ(paso.destino, antes.destino);
        }
    }
}

TEST_F(MotorEscenarioDemo, AVertexThatMayNotSlideThatWayKeepsTheVehicleOffTheWall)
{
    // The 5-degree case above, with the front left corner barred from sliding clockwise: the
    // turn onto the wall is not allowed, and no small turn clears the wall.
    const struct {
        int32_t flags;
        bool aceptado;
    } kCasos[] = {{0, true}, {VERTICE_SIN_DESLIZAR_ANTIHORARIO, true}, {VERTICE_SIN_DESLIZAR_HORARIO, false}};
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.flags);
        VolumenColision* vehiculo = Vehiculo();
        vehiculo->flagsVertices.reset(new int32_t[4]{c.flags, 0, 0, 0});
        MotorParedes& m = Situa(300, 100, Grados(5), vehiculo);
        Desplazamiento paso = Paso(320, 219.5f, Grados(5));
        EXPECT_EQ(m.CompruebaPasoEscenario(&paso), c.aceptado);
        EXPECT_EQ(paso.angulo == Grados(5), !c.aceptado);
    }
}

TEST_F(MotorEscenarioDemo, AVehicleWithTwoCornersInTheWallIsRefusedAndOneInTheOpenIsAccepted)
{
    VolumenColision* vehiculo = Vehiculo();
    MotorParedes& m = Situa(325, 150, ANGULO_90, vehiculo);
    Desplazamiento contraPared = Paso(325, 215, ANGULO_90);
    EXPECT_FALSE(m.CompruebaPoligonoEscenario(&contraPared, vehiculo)) << "both front corners in the house";
    EXPECT_EQ(contraPared.destino.y, 215.0f);
    EXPECT_EQ(contraPared.angulo, ANGULO_90);

    Desplazamiento libre = Paso(325, 160, ANGULO_90 + 20 * GRADO);
    EXPECT_TRUE(m.CompruebaPoligonoEscenario(&libre, vehiculo));
    EXPECT_EQ(libre.angulo, ANGULO_90 + 20 * GRADO) << "nothing to correct";
    EXPECT_EQ(libre.destino.y, 160.0f);
}

TEST_F(MotorEscenarioDemo, AWallCornerInsideTheFootprintIsClearedByASmallTurn)
{
    // The vehicle heads 10 degrees south of east with its left side just over the house's south
    // west corner (270, 230): every vertex stands on the grass, but the footprint takes a sliver
    // of the house. Turning clockwise by a little under 10 degrees leaves the corner just outside.
    const uint32_t rumbo = 0u - Grados(10);
    const Punto2D izquierda{std::cos(80.0f * 3.14159265f / 180.0f), std::sin(80.0f * 3.14159265f / 180.0f)};
    const Punto2D delantera{285, 228}, trasera{285 - 40 * izquierda.y, 228 + 40 * izquierda.x};
    const float x = 0.5f * (delantera.x + trasera.x) - 10 * izquierda.x;
    const float y = 0.5f * (delantera.y + trasera.y) - 10 * izquierda.y;
    const struct {
        const char* caso;
        uint32_t rumboBicho;
        bool aceptado;
    } kCasos[] = {
        {"facing as the step: a turn under 10 degrees", rumbo, true},
        {"facing 5 degrees north of east: over 10 degrees", Grados(5), false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        VolumenColision* vehiculo = Vehiculo();
        MotorParedes& m = Situa(x, y, c.rumboBicho, vehiculo);
        Desplazamiento paso = Paso(x, y, rumbo);
        ASSERT_FALSE(m.CompruebaVolumenEnDestino(vehiculo, &paso.destino, paso.poligono, rumbo));
        EXPECT_EQ(m.CompruebaPoligonoEscenario(&paso, vehiculo), c.aceptado);
        EXPECT_EQ(paso.destino.x, x);
        EXPECT_EQ(paso.destino.y, y);
        const int32_t giro = static_cast<int32_t>(paso.angulo - rumbo);
        if (!c.aceptado) {
            EXPECT_EQ(giro, 0);
            continue;
        }
        EXPECT_LT(giro, -int32_t(8 * GRADO));
        EXPECT_GT(giro, -int32_t(10 * GRADO));
        Poligono2D contorno;
        TransformaContornoVolumen(contorno, *vehiculo, {x, y}, static_cast<int32_t>(paso.angulo));
        EXPECT_FALSE(contorno.IsPuntoDentro({270, 230}));
    }
}

TEST_F(MotorEscenarioDemo, TheHeadingTurnsAlongAWallAheadWithinThirtyDegrees)
{
    const struct {
        const char* caso;
        double rumbo;  // of the vehicle and of its move
        double movimiento;
        float y;
        bool gira;
        double esperado;
    } kCasos[] = {
        {"20 degrees into the wall heading east: along it, 1 degree beyond", 20, 20, 219.5f, true, -1},
        {"the same heading west", 160, 160, 219.5f, true, 181},
        {"45 degrees into it: too sharp a turn", 45, 45, 215.0f, false, 45},
        {"moving away from the wall", 20, 340, 219.5f, false, 20},
        {"moving along it", 20, 0, 219.5f, false, 20},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        MotorParedes& m = Situa(300, 200, Grados(c.rumbo), Vehiculo());
        Desplazamiento paso = Paso(320, c.y, Grados(c.rumbo));
        const uint32_t movimiento = Grados(c.movimiento);
        uint32_t destino = 12345;
        m.AjustaRumboParedes(&paso, &movimiento, &destino);
        const uint32_t esperado = Grados(c.esperado < 0 ? c.esperado + 360 : c.esperado);
        EXPECT_NEAR(double(static_cast<int32_t>(paso.angulo - esperado)), 0.0, 2.0 * GRADO / 100);
        EXPECT_EQ(destino, c.gira ? paso.angulo : 12345u);
    }
    // A cylinder has no outline to turn.
    MotorParedes& m = Situa(300, 200, Grados(20), Cilindro(10));
    Desplazamiento paso = Paso(320, 219.5f, Grados(20));
    const uint32_t movimiento = Grados(20);
    m.AjustaRumboParedes(&paso, &movimiento, nullptr);
    EXPECT_EQ(paso.angulo, Grados(20));
}

}  // namespace
