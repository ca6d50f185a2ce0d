// The run-over warning zones: reading them, placing them in the world, the escape points and their
// save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

const char* const kDelante = ".ZONA_AVISO_ATROPELLO_DELANTE ( ( 0 -10 ) ( 40 -10 ) ( 40 10 ) ( 0 10 ) ) ";
const char* const kDetras = ".ZONA_AVISO_ATROPELLO_DETRAS ( ( 0 -10 ) ( -30 -10 ) ( -30 10 ) ( 0 10 ) ) ";
const char* const kAristasDelante = ".ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 3 ) ) ";
const char* const kAristasDetras = ".ARISTAS_ESCAPE_DETRAS ( ( 0 1 ) ( 3 2 ) ) ";

std::string Zonas() { return std::string("[ ") + kDelante + kDetras + kAristasDelante + kAristasDetras + "]"; }

TEST(AvisoAtropello, AllFourKeysWellFormedOrNothingIsKept)
{
    const struct {
        const char* caso;
        std::string texto;
        int32_t resultado;
    } kCasos[] = {
        {"complete", Zonas(), 0},
        {"no front zone", std::string("[ ") + kDetras + kAristasDelante + kAristasDetras + "]", 1},
        {"no rear edges", std::string("[ ") + kDelante + kDetras + kAristasDelante + "]", 1},
        {"three corners",
         std::string("[ .ZONA_AVISO_ATROPELLO_DELANTE ( ( 0 0 ) ( 1 0 ) ( 1 1 ) ) ") + kDetras + kAristasDelante +
             kAristasDetras + "]",
         1},
        {"five corners",
         std::string("[ ") + kDelante + ".ZONA_AVISO_ATROPELLO_DETRAS ( ( 0 0 ) ( 1 0 ) ( 1 1 ) ( 0 1 ) ( 0 2 ) ) " +
             kAristasDelante + kAristasDetras + "]",
         1},
        {"three edges",
         std::string("[ ") + kDelante + kDetras + ".ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 3 ) ( 1 2 ) ) " +
             kAristasDetras + "]",
         1},
        {"corner index 4",
         std::string("[ ") + kDelante + kDetras + ".ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 4 ) ) " + kAristasDetras + "]",
         1},
        {"negative corner index",
         std::string("[ ") + kDelante + kDetras + kAristasDelante + ".ARISTAS_ESCAPE_DETRAS ( ( -1 1 ) ( 2 3 ) ) ]", 1},
        // A corner that is not a pair is the origin.
        {"corner not a pair",
         std::string("[ .ZONA_AVISO_ATROPELLO_DELANTE ( 7 ( 40 -10 ) ( 40 10 ) ( 0 10 ) ) ") + kDetras +
             kAristasDelante + kAristasDetras + "]",
         0},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Datos datos(c.texto);
        AvisoAtropello aviso;
        EXPECT_EQ(aviso.Lee(datos.Raiz()), c.resultado);
        EXPECT_EQ(aviso.IsConfigurado(), c.resultado == 0);
        EXPECT_EQ(aviso.GetZonaDelante().cuenta, c.resultado == 0 ? 4u : 0u);
        EXPECT_EQ(aviso.GetZonaDelanteMundo().cuenta, c.resultado == 0 ? 4u : 0u);
    }
    AvisoAtropello aviso;
    EXPECT_EQ(aviso.Lee(nullptr), 1);
}

TEST(AvisoAtropello, AZoneIsPlacedAtThePositionWithTheLocalYMirrored)
{
    Datos datos(Zonas());
    AvisoAtropello aviso;
    ASSERT_EQ(aviso.Lee(datos.Raiz()), 0);
    const Punto2D p{100, 200};
    EXPECT_EQ(aviso.SituaZonaDelante(&p, 0), 4);
    const ArrayPuntos& z = aviso.GetZonaDelanteMundo();
    EXPECT_FLOAT_EQ(z.puntos[1].x, 140.0f);
    EXPECT_FLOAT_EQ(z.puntos[1].y, 210.0f);  // local (40, -10)
    // A quarter turn: x along +y.
    EXPECT_EQ(aviso.SituaZonaDetras(&p, 0x40000000), 4);
    const ArrayPuntos& t = aviso.GetZonaDetrasMundo();
    EXPECT_NEAR(t.puntos[1].x, 90.0f, 1e-3f);  // local (-30, -10)
    EXPECT_NEAR(t.puntos[1].y, 170.0f, 1e-3f);
    EXPECT_EQ(aviso.SituaZonaDelante(nullptr, 0), 0);
}

// A bicho at a point, on no floor.
struct Amenazado : Bicho {
    Amenazado(float x, float y) { PonPosicion({x, y, 7.0f}); }
};

TEST(AvisoAtropello, TheEscapePointLiesOnTheNearerEdgeAwayFromItsEnds)
{
    // The placed front zone at the origin with heading 0: corners (0,10) (40,10) (40,-10) (0,-10);
    // edge 0 from corner 0 to 1 (y = 10), edge 1 from corner 2 to 3 (y = -10).
    Datos datos(Zonas());
    AvisoAtropello aviso;
    ASSERT_EQ(aviso.Lee(datos.Raiz()), 0);
    const Punto2D origen{0, 0};
    aviso.SituaZonaDelante(&origen, 0);
    const struct {
        const char* caso;
        float x, y;
        Vector3D esperado;
    } kCasos[] = {
        {"near edge 0, middle", 20, 5, {20, 10, 0}},
        {"near edge 1, middle", 20, -5, {20, -10, 0}},
        {"equal distances: the first edge", 20, 0, {20, 10, 0}},
        {"before the start: clamped to the first tenth", -50, 5, {4, 10, 0}},
        {"past the end: clamped to the last tenth", 90, 5, {36, 10, 0}},
        {"on the perpendicular through the first corner", 0, 5, {4, 10, 0}},
        {"edge 1 runs backwards", 39, -5, {36, -10, 0}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Amenazado b(c.x, c.y);
        Vector3D salida{1, 1, 1};
        aviso.PuntoEscapeDelante(&b, &salida);
        EXPECT_NEAR(salida.x, c.esperado.x, 1e-4f);
        EXPECT_NEAR(salida.y, c.esperado.y, 1e-4f);
        EXPECT_EQ(salida.z, 0.0f);  // no floor: no height
    }
}

TEST(AvisoAtropello, AnEdgeOfOneCornerGivesThatCorner)
{
    ArrayPuntos zona;
    ASSERT_EQ(zona.Redimensiona(4), 0);
    zona.puntos[0] = {1, 1};
    zona.puntos[1] = {5, 1};
    zona.puntos[2] = {5, 5};
    zona.puntos[3] = {1, 5};
    const AristaEscape aristas[2] = {{2, 2}, {2, 2}};
    Amenazado b(3, 3);
    Vector3D salida;
    CalculaPuntoEscape(zona, aristas, &b, &salida);
    EXPECT_EQ(salida, (Vector3D{5, 5, 0}));
}

int32_t Graba(AvisoAtropello& a, int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }

TEST(AvisoAtropello, TheZonesSaveAndLoadToTheSameBytesAndBadBlocksAreRefused)
{
    Datos datos(Zonas());
    AvisoAtropello aviso;
    ASSERT_EQ(aviso.Lee(datos.Raiz()), 0);
    const Punto2D p{3, 4};
    aviso.SituaZonaDelante(&p, 123456);
    aviso.SituaZonaDetras(&p, 654321);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(aviso, d, f); });
    // The flag, 33 bytes of edges and the flag again, four zones of a count and four points.
    ASSERT_EQ(bytes.size(), 1u + 33u + 4u * (4u + 32u));
    AvisoAtropello cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(cargado, d, f); }, bytes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(cargado, d, f); }), bytes);

    const size_t primeraZona = 1 + 33;
    const size_t primeraArista = 1;
    const struct {
        const char* caso;
        size_t offset;
        int32_t valor;
    } kCasos[] = {
        {"a zone of 3 corners", primeraZona, 3},
        {"a zone of 5 corners", primeraZona, 5},
        {"a zone of no corners", primeraZona, 0},
        {"a corner index of 4", primeraArista, 4},
        {"a negative corner index", primeraArista + 12, -1},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        std::vector<uint8_t> roto = bytes;
        std::memcpy(&roto[c.offset], &c.valor, 4);
        AvisoAtropello malo;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(malo, d, f); }, roto), 1);
        EXPECT_FALSE(malo.IsConfigurado());
        EXPECT_EQ(malo.GetZonaDelante().cuenta, 0u);
    }
    for (size_t n = 1; n < bytes.size(); ++n) {
        AvisoAtropello corto;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(corto, d, f); }, parte), 1) << n;
    }
    AvisoAtropello vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return Graba(vacio, d, f); }),
              std::vector<uint8_t>{0});
}

}  // namespace
