// Collision volumes: reading, the polygon outline and its cache, the save block.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

std::unique_ptr<VolumenColision> Crea(const char* clase)
{
    return std::unique_ptr<VolumenColision>(RegistroVolumenesColision::CreaPorNombre(clase));
}

TEST(VolumenColision, ReadingEachKind)
{
    const struct {
        const char* clase;
        const char* texto;
        int32_t resultado;
        int32_t tipo;
        uint32_t puntos;
    } kCasos[] = {
        {"Cilindro", "[ .ALTURA 90 .RADIO 12 ]", 0, VOLUMEN_CILINDRO, 0},
        {"Cilindro", "[ .ALTURA 90 ]", 1, 0, 0},
        {"Cilindro", "[ .RADIO 12 ]", 1, 0, 0},
        {"Punto", "[ .ALTURA 7 ]", 0, VOLUMEN_PUNTO, 0},
        {"Punto", "[ .X 1 ]", 1, 0, 0},
        {"Poligono", "[ .ALTURA 30 .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 10 ) ( 10 0 ) ) ]", 0, VOLUMEN_POLIGONO, 4},
        {"Poligono", "[ .ALTURA 30 ]", 0, VOLUMEN_POLIGONO, 0},
        {"Poligono", "[ .ALTURA 30 .VERTICES ( ( 0 0 ) ( 5 5 ) ( 10 10 ) ) ]", 1, 0, 0},  // collinear
        {"Poligono", "[ .ALTURA 30 .VERTICES ( ( 0 0 ) ( 10 ) ( 10 10 ) ) ]", 1, 0, 0},  // a point is missing
        {"Poligono", "[ .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 0 ) ) ]", 1, 0, 0},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.texto);
        auto v = Crea(c.clase);
        ASSERT_NE(v, nullptr);
        Datos d(c.texto);
        EXPECT_EQ(v->Lee(d.Raiz()), c.resultado);
        EXPECT_EQ(v->IsConfigurado(), c.resultado == 0);
        if (c.resultado != 0) continue;
        EXPECT_EQ(v->GetTipo(), c.tipo);
        EXPECT_EQ(v->GetContornoLocal().cuenta, c.puntos);
    }
}

TEST(VolumenColision, APolygonIsStoredClockwiseAndItsVertexFlagsFollowTheReversal)
{
    auto v = Crea("Poligono");
    // Counter-clockwise in the data: stored reversed, so data index 0 is the last stored vertex.
    Datos d("[ .ALTURA 30 .VERTICES ( ( 0 0 ) ( 10 0 ) ( 10 10 ) ( 0 10 ) ) "
            ".VERTICES_CLOCKWISE_NOARRASCAR ( 0 7 ) .VERTICES_ANTICLOCKWISE_NOARRASCAR ( 1 ) ]");
    ASSERT_EQ(v->Lee(d.Raiz()), 0);
    const ArrayPuntos& c = v->GetContornoLocal();
    ASSERT_EQ(c.cuenta, 4u);
    EXPECT_EQ(c.puntos[0], (Punto2D{0, 10}));
    EXPECT_EQ(c.puntos[3], (Punto2D{0, 0}));
    EXPECT_LT(OrientacionConvexa(c.puntos, c.cuenta), 0.0f);
    EXPECT_FALSE(v->IsDeslizableHorario(3));  // data vertex 0
    EXPECT_TRUE(v->IsDeslizableAntihorario(3));
    EXPECT_FALSE(v->IsDeslizableAntihorario(2));  // data vertex 1
    EXPECT_TRUE(v->IsDeslizableHorario(0));
    EXPECT_FALSE(v->IsDeslizableHorario(4));  // past the outline

    // Without flags every vertex allows sliding, and the index equal to the count does not.
    const Punto2D tri[3] = {{0, 0}, {0, 10}, {10, 0}};
    ASSERT_EQ(v->SetPoligono(5, 3, tri), 0);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(v->IsDeslizableHorario(i) && v->IsDeslizableAntihorario(i));
    EXPECT_FALSE(v->IsDeslizableHorario(3));
    EXPECT_FALSE(v->IsDeslizableAntihorario(3));
}

TEST(VolumenColision, ThePlacedOutlineIsRebuiltOnlyWhenPositionOrHeadingChange)
{
    auto v = Crea("Poligono");
    const Punto2D cuadrado[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    ASSERT_EQ(v->SetPoligono(10, 4, cuadrado), 0);
    const Vector3D pos{100, 200, 5};
    const Poligono2D& p = v->GetPoligonoMundo(pos, 0);
    ASSERT_EQ(p.cuenta, 4u);
    EXPECT_FLOAT_EQ(p.vertices[0].x, 99.0f);
    EXPECT_FLOAT_EQ(p.vertices[0].y, 201.0f);
    // Mark the cached outline: an unchanged key must hand it back untouched.
    v->poligonoMundo.vertices[0].x = -777.0f;
    EXPECT_EQ(v->GetPoligonoMundo(pos, 0).vertices[0].x, -777.0f);
    // Changing only z rebuilds it, as does the heading.
    EXPECT_FLOAT_EQ(v->GetPoligonoMundo({100, 200, 6}, 0).vertices[0].x, 99.0f);
    v->poligonoMundo.vertices[0].x = -777.0f;
    const Poligono2D& girado = v->GetPoligonoMundo({100, 200, 6}, 0x40000000);  // a quarter turn
    EXPECT_NEAR(girado.vertices[0].x, 99.0f, 1e-4f);
    EXPECT_NEAR(girado.vertices[0].y, 199.0f, 1e-4f);
    // A changed vertex marks it stale and updates the radii.
    v->poligonoMundo.vertices[0].x = -777.0f;
    ASSERT_EQ(v->SetVertice(1, {3, 4}), 0);
    EXPECT_FLOAT_EQ(v->GetRadio(), 5.0f);
    EXPECT_FLOAT_EQ(v->GetRadioCuadrado(), 25.0f);
    EXPECT_NE(v->GetPoligonoMundo({100, 200, 6}, 0x40000000).vertices[0].x, -777.0f);
    EXPECT_EQ(v->SetVertice(4, {0, 0}), 1);
}

TEST(VolumenColision, SavesRoundTrip)
{
    const struct {
        const char* clase;
        const char* texto;
    } kCasos[] = {
        {"Cilindro", "[ .ALTURA 90 .RADIO 12 ]"},
        {"Punto", "[ .ALTURA 7 ]"},
        {"Poligono",
         "[ .ALTURA 30 .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 10 ) ( 10 0 ) ) .VERTICES_CLOCKWISE_NOARRASCAR ( 2 ) ]"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.texto);
        auto v = Crea(c.clase);
        Datos d(c.texto);
        ASSERT_EQ(v->Lee(d.Raiz()), 0);
        v->GetPoligonoMundo({1, 2, 3}, 12345);
        const std::vector<uint8_t> bytes = Graba(*v);
        auto copia = Crea(c.clase);
        bool todo = false;
        ASSERT_EQ(Carga(*copia, bytes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(Graba(*copia), bytes);
        EXPECT_TRUE(copia->IsConfigurado());
        EXPECT_EQ(copia->GetTipo(), v->GetTipo());
        EXPECT_EQ(copia->GetAltura(), v->GetAltura());
        EXPECT_EQ(copia->GetRadio(), v->GetRadio());
        ASSERT_EQ(copia->GetContornoLocal().cuenta, v->GetContornoLocal().cuenta);
        for (uint32_t i = 0; i < v->GetContornoLocal().cuenta; ++i) {
            EXPECT_EQ(copia->GetContornoLocal().puntos[i], v->GetContornoLocal().puntos[i]);
            EXPECT_EQ(copia->IsDeslizableHorario(i), v->IsDeslizableHorario(i));
        }
        // The placed outline is rebuilt after the load.
        EXPECT_EQ(copia->poligonoMundo.cuenta, v->poligonoMundo.cuenta);
    }
}

// A polygon read without points overlaps nothing and cannot be saved: the save fails and leaves the
// volume unconfigured, so that it saves as absent from then on.
TEST(VolumenColision, APolygonWithoutPointsCannotBeSaved)
{
    auto v = Crea("Poligono");
    Datos d("[ .ALTURA 30 ]");
    ASSERT_EQ(v->Lee(d.Raiz()), 0);
    ASSERT_TRUE(v->IsConfigurado());
    FlujoEscrituraMemoria flujo(64, 64);
    EXPECT_EQ(v->GrabaCarga(GRABA, &flujo), 1);
    EXPECT_FALSE(v->IsConfigurado());
    EXPECT_EQ(v->GetTipo(), VOLUMEN_NINGUNO);
    EXPECT_EQ(Graba(*v), (std::vector<uint8_t>{0}));
    // Nor is a block of one loaded: configured polygon, height 30, no points.
    std::vector<uint8_t> sinPuntos = {1, VOLUMEN_POLIGONO, 0, 0, 0, 0, 0, 0xF0, 0x41, 0, 0, 0, 0, 0, 0, 0, 0};
    sinPuntos.resize(sinPuntos.size() + 28, 0);
    auto cargado = Crea("Poligono");
    EXPECT_EQ(Carga(*cargado, sinPuntos), 1);
    EXPECT_FALSE(cargado->IsConfigurado());
}

TEST(VolumenColision, AnUnconfiguredVolumeSavesOneByte)
{
    auto v = Crea("Cilindro");
    EXPECT_EQ(Graba(*v), (std::vector<uint8_t>{0}));
    auto configurado = Crea("Cilindro");
    configurado->SetCilindro(5, 5);
    EXPECT_EQ(Carga(*configurado, {0}), 0);
    EXPECT_FALSE(configurado->IsConfigurado());
}

TEST(VolumenColision, BrokenSavesAreRefused)
{
    auto poligono = Crea("Poligono");
    const Punto2D tri[3] = {{0, 0}, {0, 10}, {10, 0}};
    poligono->SetPoligono(10, 3, tri);
    const std::vector<uint8_t> bueno = Graba(*poligono);

    std::vector<uint8_t> tipoMalo = bueno;
    tipoMalo[1] = 9;  // the kind
    std::vector<uint8_t> cuentaEnorme = bueno;
    cuentaEnorme[9] = 0xff;  // the outline count's low byte... and the high one
    cuentaEnorme[12] = 0x7f;
    std::vector<uint8_t> corto(bueno.begin(), bueno.end() - 3);
    for (const auto& bytes : {tipoMalo, cuentaEnorme, corto}) {
        auto v = Crea("Poligono");
        EXPECT_EQ(Carga(*v, bytes), 1);
        EXPECT_FALSE(v->IsConfigurado());
        // The volume can be loaded again afterwards.
        EXPECT_EQ(Carga(*v, bueno), 0);
    }
    // Loading into an outline that is not empty is refused.
    EXPECT_EQ(Carga(*poligono, bueno), 1);
}

}  // namespace
