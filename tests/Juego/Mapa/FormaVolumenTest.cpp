// The selection-zone base ("Esfera"): its reader, the test protocol of points and rectangles, the
// hidden test against the scene, the fixed position and the save block of every kind.
#include <gtest/gtest.h>

#include <memory>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/PolySapelo.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

// Looking straight down: screen (x, -y), heights do not show.
GETransformacion VistaCenital() { return GETransformacion{}; }

std::unique_ptr<FormaVolumen> Lee(const char* clase, const char* texto)
{
    std::unique_ptr<FormaVolumen> f(RegistroFormasVolumen::CreaPorNombre(clase));
    EXPECT_NE(f, nullptr) << clase;
    if (!f) return f;
    Datos d(texto);
    EXPECT_EQ(f->Lee(d.Raiz()), 0) << texto;
    return f;
}

// Scene names the tests know: "EXTERIOR" is scene 0.
class Escenas : public prueba_mundo::EscenasNombradas {
public:
    Escenas() : EscenasNombradas({{"EXTERIOR", std::vector<float>{0, 0, 10, 10, 0}}}) {}
};

TEST(FormaVolumen, ThePlainShapeAndTheTestProtocol)
{
    auto esfera = Lee("Esfera", "[ .X 1 ]");
    EXPECT_EQ(esfera->GetTipo(), FORMA_ESFERA);
    EXPECT_EQ(esfera->radio, RADIO_ESFERA_DEFECTO);
    esfera->SetPosicion(100, -50, 0, 40);
    const GETransformacion vista = VistaCenital();
    EXPECT_EQ(esfera->GetPuntoPantallaCentro(vista), (PuntoPantalla{100, 50}));
    const struct {
        const char* caso;
        PuntoPantalla punto;
        bool dentro;
    } kCasos[] = {
        {"the centre", {100, 50}, true},
        {"exactly at the radius", {120, 50}, true},
        {"on the diagonal, inside", {112, 66}, true},  // 12^2 + 16^2 = 400
        {"just past the radius", {121, 50}, false},
        {"past it diagonally", {113, 66}, false},
    };
    for (const auto& c : kCasos) EXPECT_EQ(CompruebaZonaEnPunto(*esfera, vista, c.punto), c.dentro) << c.caso;
    // A centre projected some 2^31 pixels away, as a loaded shape may place it, and a point at the
    // other end of the screen's range: the distance overflows no product, and the point is not in.
    for (const float lejos : {-1e12f, 1e12f}) {
        esfera->SetPosicion(lejos, lejos, 0, 40);
        const PuntoPantalla c = esfera->GetPuntoPantallaCentro(vista);
        EXPECT_FALSE(
            CompruebaZonaEnPunto(*esfera, vista, {c.x > 0 ? INT32_MIN : INT32_MAX, c.y > 0 ? INT32_MIN : INT32_MAX}))
            << lejos;
        EXPECT_TRUE(CompruebaZonaEnPunto(*esfera, vista, c)) << lejos;
    }
    esfera->SetPosicion(100, -50, 0, 40);
    // A selection rectangle leaves out its right and bottom edges.
    EXPECT_TRUE(CompruebaZonaEnRectangulo(*esfera, vista, {100, 50, 1, 1}));
    EXPECT_FALSE(CompruebaZonaEnRectangulo(*esfera, vista, {90, 40, 10, 20}));
    EXPECT_FALSE(CompruebaZonaEnRectangulo(*esfera, vista, {90, 40, 20, 10}));
    ArrayPuntosPequeno contorno;
    esfera->GetContorno(vista, contorno);
    ASSERT_EQ(contorno.cuenta, 20u);
    EXPECT_NEAR(contorno.puntos[0].x, 120.0f, 1e-3f);
    EXPECT_NEAR(contorno.puntos[5].y, 70.0f, 1e-3f);  // 90 degrees
    EXPECT_EQ(esfera->GetNumPuntosMuestra(), 4);
}

class Ocultacion : public ::testing::Test {
protected:
    Ocultacion()
    {
        malla.Cuadrado(-1000, -1000, 2000);
        malla.Enlaza();
        esfera = Lee("Esfera", "[ .RADIO 10 ]");
        esfera->SetPosicion(0, 0, 0, 20);  // sample points at height 10
        esfera->escenario = 0;
    }
    // The scene under a screen point: a roof of that height right of x = umbral, else the floor.
    void Tejado(float umbral, float altura, bool borde)
    {
        malla.escena = [=, this](float x, float, PosicionPantalla& salida) {
            salida.poligono = malla.P(0);
            salida.punto = {x, 0, x > umbral ? altura : 0.0f};
            salida.tramo = borde && x > umbral ? Mapa(&malla.T(0, 0)) : nullptr;
            salida.alturaTramo = altura;
            return true;
        };
    }
    MallaPrueba malla;
    std::unique_ptr<FormaVolumen> esfera;
    GETransformacion vista = VistaCenital();
};

TEST_F(Ocultacion, AZoneIsHiddenOnlyWhenEverySamplePointIs)
{
    EXPECT_FALSE(esfera->IsApoyada(vista));  // nothing found under the points
    Tejado(-100, 30, false);  // every sample point under a roof at 30
    EXPECT_TRUE(esfera->IsApoyada(vista));
    EXPECT_FALSE(CompruebaZonaEnPunto(*esfera, vista, {0, 0}));
    Tejado(5, 30, false);  // the sample point at x = -10 is out in the open
    EXPECT_FALSE(esfera->IsApoyada(vista));
    EXPECT_TRUE(CompruebaZonaEnPunto(*esfera, vista, {0, 0}));
    EXPECT_TRUE(esfera->IsPuntoMuestraOculto(3, vista));  // (10, 0)
    EXPECT_FALSE(esfera->IsPuntoMuestraOculto(2, vista));  // (-10, 0)
    EXPECT_TRUE(esfera->IsPuntoMuestraOculto(4, vista));  // past the points
}

TEST_F(Ocultacion, AtAWallEdgeTheMarginIsTakenOff)
{
    Tejado(-100, 29, true);  // 29 - 20 is below the points' 10
    EXPECT_FALSE(esfera->IsApoyada(vista));
    Tejado(-100, 31, true);
    EXPECT_TRUE(esfera->IsApoyada(vista));
}

TEST_F(Ocultacion, AScenarioIndexThatNamesNoSceneHidesNothing)
{
    Tejado(-100, 30, false);
    for (int32_t escenario : {-1, 1, 999999, INT32_MIN}) {
        esfera->escenario = escenario;
        EXPECT_FALSE(esfera->IsApoyada(vista)) << escenario;
        EXPECT_TRUE(CompruebaZonaEnPunto(*esfera, vista, {0, 0})) << escenario;
    }
}

TEST(FormaVolumen, AFixedPositionFollowsOnlyTheOwnersHeight)
{
    Escenas escenas;
    auto f = Lee("Esfera", "[ .RADIO 5 ]");
    EXPECT_EQ(f->LeePosicionFija(Datos("[ .POSFIJA [ .XYZ ( 1 2 3 ) .ESC EXTERIOR ] ]").Raiz()), 0);
    EXPECT_TRUE(f->fija);
    EXPECT_EQ(f->escenario, 0);
    f->SetPosicion(50, 60, 70, 40);
    EXPECT_EQ(f->posicion[0], 1.0f);
    EXPECT_EQ(f->posicion[2], 3.0f);
    EXPECT_EQ(f->alturaDueno, 40.0f);
    const float centro[3] = {1, 2, 23};  // raised by half the new height
    int32_t esperado[2];
    GETransformacion vista;
    vista.Inicializa(0, 0x15555555, centro);  // any tilted view
    vista.ProyectaEntero(esperado, centro);
    EXPECT_EQ(f->GetPuntoPantallaCentro(vista), (PuntoPantalla{esperado[0], esperado[1]}));
    // An unknown scenario, or a malformed position, read as -1 and zero.
    EXPECT_EQ(f->LeePosicionFija(Datos("[ .POSFIJA [ .XYZ ( 1 2 ) .ESC DESCONOCIDO ] ]").Raiz()), 0);
    EXPECT_EQ(f->escenario, -1);
    EXPECT_EQ(f->posicion[0], 0.0f);
}

TEST(FormaVolumen, EveryKindSavesAndLoadsBack)
{
    const struct {
        const char* clase;
        const char* texto;
    } kCasos[] = {
        {"Esfera", "[ .RADIO 33 ]"},
        {"Poly3d", "[ .ALTURA 40 .VERTICES ( ( 0 0 ) ( 10 0 ) ( 10 10 ) ) .POSFIJA [ .XYZ ( 4 5 6 ) ] ]"},
        {"PolySapelo", "[ .ABSOLUTO 1 .POLIGONOS ( [ .VERTICES ( ( 0 0 ) ( 4 0 ) ( 4 4 ) ) ] [ ] "
                       "[ .VERTICES ( ( 1 1 ) ( 9 1 ) ( 9 9 ) ( 1 9 ) ) ] ) ]"},
        {"Bitmap", "[ ]"},
        {"Poliedro", "[ ]"},
        {"Cilindro", "[ .RADIO 12 .ALTURA 80 ]"},
        {"Charco", "[ .RADIO 14 ]"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.clase);
        auto f = Lee(c.clase, c.texto);
        f->SetPosicion(7, 8, 9, 30);
        f->escenario = 2;
        const std::vector<uint8_t> bytes = Graba(*f);
        std::unique_ptr<FormaVolumen> copia(RegistroFormasVolumen::CreaPorNombre(c.clase));
        bool todo = false;
        ASSERT_EQ(Carga(*copia, bytes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_TRUE(copia->IsInicializada());
        EXPECT_EQ(Graba(*copia), bytes);
        EXPECT_EQ(copia->radio, f->radio);
        EXPECT_EQ(copia->escenario, 2);
        const GETransformacion vista = VistaCenital();
        ArrayPuntosPequeno a, b;
        f->GetContorno(vista, a);
        copia->GetContorno(vista, b);
        ASSERT_EQ(a.cuenta, b.cuenta);
        for (uint32_t i = 0; i < a.cuenta; ++i) EXPECT_EQ(a.puntos[i], b.puntos[i]);
        // A broken block is refused and leaves the shape not initialised.
        std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
        EXPECT_EQ(Carga(*copia, corto), 1);
        EXPECT_FALSE(copia->IsInicializada());
    }
}

TEST(FormaVolumen, PolygonsOfADrawnZoneSurviveASave)
{
    auto f = Lee("PolySapelo", "[ .ABSOLUTO 0 .POLIGONOS ( [ .VERTICES ( ( 0 0 ) ) ] [ ] "
                               "[ .VERTICES ( ( -3 -3 ) ( 3 -3 ) ( 3 3 ) ) ] ) ]");
    const std::vector<uint8_t> bytes = Graba(*f);
    PolySapelo copia;
    ASSERT_EQ(Carga(copia, bytes), 0);
    ASSERT_EQ(copia.numPoligonos, 3);
    EXPECT_EQ(copia.poligonos[1].cuenta, 0u);
    ASSERT_EQ(copia.poligonos[2].cuenta, 3u);
    EXPECT_EQ(copia.poligonos[2].puntos[2], (Punto2D{3, 3}));
    // A polygon count the block cannot hold is refused before anything is allocated.
    std::vector<uint8_t> enorme = bytes;
    enorme[1 + 25] = 0xff;  // the count follows the common fields
    enorme[1 + 28] = 0x7f;
    EXPECT_EQ(Carga(copia, enorme), 1);
}

TEST(FormaVolumen, ANotInitialisedShapeSavesOneByteAndLoadingItClearsTheCommonFields)
{
    auto f = Lee("Charco", "[ .RADIO 9 ]");
    f->SetPosicion(1, 2, 3, 4);
    std::unique_ptr<FormaVolumen> vacia(RegistroFormasVolumen::CreaPorNombre("Charco"));
    EXPECT_EQ(Graba(*vacia), (std::vector<uint8_t>{0}));
    ASSERT_EQ(Carga(*f, {0}), 0);
    EXPECT_FALSE(f->IsInicializada());
    EXPECT_EQ(f->radio, 0);
    EXPECT_EQ(f->posicion[0], 0.0f);
    EXPECT_EQ(f->alturaDueno, 0.0f);
}

}  // namespace
