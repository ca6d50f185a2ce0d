// Water currents set when a scenario is read, the 3D camera limits and the correspondence between
// an interior and the exterior.
#include <cmath>

#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenarios;

// A scene "RIO" of four squares in a row (x 0..40): water, water, shore, earth; the first two are
// in zone "FUENTE".
std::unique_ptr<ListaGeometriasEscenario> EscenaRio()
{
    demo::MallaSector malla;
    const uint8_t terrenos[4] = {TERRENO_AGUA, TERRENO_AGUA, TERRENO_ORILLA, TERRENO_TIERRA};
    for (int32_t i = 0; i < 4; ++i) {
        demo::PoligonoSector& p = prueba::Caja(malla, float(i * 10), 0.0f, float(i * 10 + 10), 10.0f, 0.0f);
        p.terreno = terrenos[i];
        if (i < 2) p.zonas[0] = 1;
    }
    return prueba::CargaEscena(malla.Termina("RIO", {"FUENTE"}));
}

struct Rio : ::testing::Test {
    Rio()
    {
        geometrias = EscenaRio();
        p.lista.SetGeometrias(geometrias.get());
    }
    PoligonoMapa& Pol(int32_t i) { return *geometrias->GetGeometria(0)->GetPoligono(i); }
    std::unique_ptr<ListaGeometriasEscenario> geometrias;
    ListaPrueba p;
};

TEST_F(Rio, CurrentsFromAPointThenFromLines)
{
    ASSERT_NE(geometrias, nullptr);
    ASSERT_EQ(p.Carga(R"([ .ESCENARIOS ( [ .NOMBRE RIO .TIPO 2D .CORRIENTES [
        .ZONAS ( [ .ZONA FUENTE .CORRIENTE ( DESDE_PUNTO [ .XYZ ( 5 5 0 ) .VEL 5 ] ) ]
                 [ .ZONA FUENTE .CORRIENTE ( OTRO_MODO [ .VEL 3 ] ) ] )
        .LINEAS ( [ .P0 ( 0 100 0 ) .P1 ( 40 100 0 ) .VEL 2 ] [ .P0 ( 40 -100 0 ) .P1 ( 0 -100 0 ) .VEL 3 ] ) ] ] ) ])"),
              0);
    // The polygon whose centre is the point: heading 0, strength 5 & 3 = 1.
    EXPECT_EQ(Pol(0).corriente, uint8_t(1 << 6));
    // The second flows away from (5, 5) along +x.
    EXPECT_EQ(Pol(1).corriente, uint8_t(1 << 6));
    // The shore takes the nearest line; both are 95 away: the first listed wins (along +x).
    EXPECT_EQ(Pol(2).corriente, uint8_t(2 << 6));
    // Earth gets no current.
    EXPECT_EQ(Pol(3).corriente, 0);
}

TEST_F(Rio, ASpeedOfFourStoresStrengthZero)
{
    ASSERT_EQ(p.Carga(R"([ .ESCENARIOS ( [ .NOMBRE RIO .TIPO 2D .CORRIENTES [
        .ZONAS ( [ .ZONA FUENTE .CORRIENTE ( DESDE_PUNTO [ .XYZ ( 5 -100 0 ) .VEL 4 ] ) ] ) ] ] ) ])"),
              0);
    EXPECT_EQ(Pol(0).corriente >> 6, 0);
    EXPECT_EQ(Pol(0).corriente & 63, 16);  // 90 degrees
}

TEST_F(Rio, SavedCurrentsRoundTrip)
{
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE RIO .TIPO 2D ] ) ]"), 0);
    Escenario& e = *p.lista.GetEscenario(0);
    Pol(0).SetCorriente(2, int32_t(0x80000000u));  // along -x
    Pol(1).SetCorriente(3, 0x40000000);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(e.GrabaCargaEstado(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    // Two empty queues, no marks, then two bytes for each of the three water polygons, then no
    // weather.
    ASSERT_EQ(n, 4u + 4u + 4u + 6u + 4u);
    EXPECT_EQ(d[12], 128);
    EXPECT_EQ(d[13], 32);
    for (int32_t i = 0; i < 3; ++i) Pol(i).corriente = 0;
    FlujoLecturaMemoria r;
    r.SetDatos(d, n);
    ASSERT_EQ(e.GrabaCargaEstado(CARGA, &r), 0);
    EXPECT_EQ(Pol(0).corriente, uint8_t((2 << 6) | 32));
    EXPECT_EQ(Pol(1).corriente, uint8_t((3 << 6) | 16));
}

TEST(Correspondencia, KindsAndMaps)
{
    struct Caso {
        const char* bloque;
        int32_t tipo;
        Vector3D exterior;  // of the point (1, 1, 1)
    };
    const Caso casos[] = {
        {"", Correspondencia::NINGUNA, {0, 0, 0}},
        {".CORRESPONDENCIA [ .TIPO SINCRONA ]", Correspondencia::SINCRONA, {1, 1, 1}},
        {".CORRESPONDENCIA [ .TIPO PUNTUAL .PUNTO ( 7 8 9 ) ]", Correspondencia::PUNTUAL, {7, 8, 9}},
        // Lower case is not "SINCRONA": a linear map with every vector 0.
        {".CORRESPONDENCIA [ .TIPO sincrona ]", Correspondencia::LINEAL, {0, 0, 0}},
        // Interior box (0,0,0)..(2,4,1) onto a box of 20 x 40 x 10 turned 90 degrees, at (100, 0, 5).
        {".CORRESPONDENCIA [ .PUNTO_0_INTERIOR ( 0 0 0 ) .PUNTO_1_INTERIOR ( 2 4 1 ) .VECTOR_DIRECCION ( 0 1 0 ) "
         ".VECTOR_DIMENSION ( 20 40 10 ) .PUNTO_EXTERIOR ( 100 0 5 ) ]",
         Correspondencia::LINEAL,
         {90, 10, 15}},
    };
    for (const Caso& c : casos) {
        Datos d(std::string("[ ") + c.bloque + " ]");
        Escenario e;
        e.LeeCorrespondencia(*d.Raiz());
        EXPECT_EQ(e.correspondencia.tipo, c.tipo) << c.bloque;
        EXPECT_EQ(e.correspondencia.IsDefinida(), c.tipo != 0);
        const Vector3D v = e.correspondencia.GetPosicionExterior({1, 1, 1});
        EXPECT_NEAR(v.x, c.exterior.x, 1e-3) << c.bloque;
        EXPECT_NEAR(v.y, c.exterior.y, 1e-3) << c.bloque;
        EXPECT_NEAR(v.z, c.exterior.z, 1e-3) << c.bloque;
    }
    Correspondencia s;
    s.tipo = Correspondencia::SINCRONA;
    EXPECT_EQ(s.GetPosicionCentral({3, 4, 5}), (Vector3D{3, 4, 5}));
}

TEST(Correspondencia, InteriorPointsSharingACoordinateDoNotDivideByZero)
{
    Correspondencia c;
    c.tipo = Correspondencia::LINEAL;
    c.a = {0, 0, 0};
    c.b = {10, 0, 0};  // same y and z
    c.dimension = {100, 50, 50};
    c.direccion = {1, 0, 0};
    c.exterior = {1, 2, 3};
    const Vector3D v = c.GetPosicionExterior({5, 7, 9});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(v.x, 51.0f, 1e-3);
    EXPECT_NEAR(v.y, 2.0f, 1e-3);
    EXPECT_NEAR(v.z, 3.0f, 1e-3);
    const Vector3D m = c.GetPosicionCentral({});
    EXPECT_TRUE(std::isfinite(m.y));
}

TEST(LimitesCamara3D, BoxesPivotsAndFailures)
{
    const CajaLimite3D caja = CajaLimite3D::DesdeEsquinas({0, 0, 0}, {10, 20, 5});
    const Vector3D esperado[8] = {{10, 20, 5}, {10, 0, 5}, {0, 0, 5}, {0, 20, 5},
                                  {10, 20, 0}, {10, 0, 0}, {0, 0, 0}, {0, 20, 0}};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(caja.esquinas[i], esperado[i]) << i;

    struct Caso {
        const char* bloque;
        bool lee;
        int32_t pivote;
        bool cajaLimite;
    };
    const Caso casos[] = {
        {"[ .CAJA_LIMITE_3D ( ( 0 0 0 ) ( 1 1 1 ) ) ]", false, 0, false},
        {"[ .USA_STANDARD 1 ]", true, PivoteCamara3D::TIENDE_A_POSGIRO, false},
        {"[ .PIVOTADO3D [ .TIPO limite_circular .RADIO 3 ] ]", false, 0, false},
        {"[ .PIVOTADO3D [ .TIPO POLILINEA .PUNTOS ( ( 0 0 0 ) ( 1 0 0 ) ) ] ]", true, PivoteCamara3D::POLILINEA, false},
        {"[ .USA_STANDARD 1 .PIVOTADO3D [ .TIPO POLILINEA .PUNTOS ( ( 0 0 0 ) ) ] ]", true, PivoteCamara3D::NINGUNO,
         false},
        {"[ .PIVOTADO3D [ .TIPO TIENDE_A_POSGIRO ] .CAJA_LIMITE_3D ( ( 0 0 0 ) ( 1 1 1 ) ( 2 2 2 ) ) ]", true,
         PivoteCamara3D::TIENDE_A_POSGIRO, false},
        {"[ .PIVOTADO3D [ .TIPO OTRO ] .CAJA_LIMITE_3D ( ( 0 0 0 ) ( 1 1 1 ) ) ]", true, PivoteCamara3D::NINGUNO, true},
    };
    for (const Caso& c : casos) {
        Datos d(c.bloque);
        Escenario e;
        EXPECT_EQ(e.LeeControladorLimites(*d.Raiz()), c.lee ? 0 : 1) << c.bloque;
        if (!c.lee) {
            EXPECT_EQ(e.controladorLimites, nullptr);
            continue;
        }
        ASSERT_NE(e.controladorLimites, nullptr);
        EXPECT_EQ(e.controladorLimites->pivote.tipo, c.pivote) << c.bloque;
        EXPECT_EQ(e.controladorLimites->cajaLimite != nullptr, c.cajaLimite) << c.bloque;
    }
    Datos circular("[ .USA_STANDARD 1 .PIVOTADO3D [ .TIPO LIMITE_CIRCULAR ] ]");
    Escenario e;
    ASSERT_EQ(e.LeeControladorLimites(*circular.Raiz()), 0);
    EXPECT_FLOAT_EQ(e.controladorLimites->pivote.valor, 1.0f);
    Datos posgiro("[ .PIVOTADO3D [ .TIPO TIENDE_A_POSGIRO ] .USA_STANDARD 1 ]");
    ASSERT_EQ(e.LeeControladorLimites(*posgiro.Raiz()), 0);
    EXPECT_FLOAT_EQ(e.controladorLimites->pivote.valor, 0.17f);
}

}  // namespace
