// The flat selection zones: panels, extruded lines and door leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/LinExtru.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/Puertas.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

constexpr int32_t CUARTO = 0x40000000;

// Rotation 0, tilted 30 degrees from the horizontal: screen (x, -y sin b - z cos b), sin b = 0.5.
GETransformacion Vista30()
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(0, 0x15555555, origen);
    return v;
}

// The size of a kind's own save fields: its block less that of a plain shape with the same
// common fields.
size_t BytesPropios(FormaVolumen& forma)
{
    FormaVolumen plana;
    plana.inicializada = 1;
    return Graba(forma).size() - Graba(plana).size();
}

bool Contiene(FormaVolumen& f, const GETransformacion& v, PuntoPantalla p)
{
    return f.ContienePunto(v, p, f.GetPuntoPantallaCentro(v));
}

bool EnRectangulo(FormaVolumen& f, const GETransformacion& v, const RectanguloSeleccion& r)
{
    return f.IsEnRectangulo(v, r, f.GetPuntoPantallaCentro(v));
}

TEST(Mampara, PanelSeenFromEitherSide)
{
    const GETransformacion vista = Vista30();
    const float a[3] = {0, 0, 0}, b[3] = {100, 0, 0};
    Mampara frente;
    ASSERT_EQ(frente.SetMampara(a, b, 50, false), 0);
    EXPECT_TRUE(frente.IsInicializada());
    EXPECT_EQ(frente.radio, 55);  // from (50, 0, 25) to A
    EXPECT_EQ(frente.posicion[2], 25.0f);

    Mampara detras, dosCaras;
    ASSERT_EQ(detras.SetMampara(b, a, 50, false), 0);
    ASSERT_EQ(dosCaras.SetMampara(b, a, 50, true), 0);
    const PuntoPantalla dentro{50, -20}, fuera{50, 5};
    const RectanguloSeleccion rect{40, -30, 20, 20};
    const struct {
        const char* caso;
        Mampara* m;
        bool punto;
    } kCasos[] = {{"front", &frente, true}, {"behind", &detras, false}, {"behind, two-sided", &dosCaras, true}};
    for (const auto& c : kCasos) {
        EXPECT_EQ(Contiene(*c.m, vista, dentro), c.punto) << c.caso;
        EXPECT_FALSE(Contiene(*c.m, vista, fuera)) << c.caso;
        EXPECT_TRUE(EnRectangulo(*c.m, vista, rect)) << c.caso;  // a rectangle finds it from any side
    }

    // Seen from behind, a one-sided panel leaves the caller's outline as it was.
    ArrayPuntosPequeno contorno;
    ASSERT_EQ(contorno.Redimensiona(7), 0);
    detras.GetContorno(vista, contorno);
    EXPECT_EQ(contorno.cuenta, 7u);
    frente.GetContorno(vista, contorno);
    ASSERT_EQ(contorno.cuenta, 4u);
    EXPECT_NEAR(contorno.puntos[2].y, -43.30f, 0.01f);  // B raised by 50

    ASSERT_EQ(frente.GetNumPuntosMuestra(), 4);
    PuntoMuestra m[4];
    frente.GetPuntosMuestra(m, vista);
    EXPECT_EQ(m[1].x, 100.0f);
    EXPECT_EQ(m[2].altura, 50.0f);
    EXPECT_EQ(m[0].altura, 0.0f);
}

TEST(LinExtru, ReadingAndWidths)
{
    LinExtru leida;
    EXPECT_EQ(leida.Lee(Datos("[ .ALTURA 40 .ANCHURA 30 .DESP_ATRAS 10 ]").Raiz()), 0);
    EXPECT_EQ(leida.anchoDerecho, 30.0f);
    EXPECT_EQ(leida.anchoIzquierdo, 30.0f);
    EXPECT_EQ(leida.radio, 50);  // sqrt(40^2 + 10^2 + 30^2) = 50.99
    LinExtru simetrica;
    ASSERT_EQ(simetrica.SetLinExtruSimetrica(40, 30, 0, 0, CUARTO, false), 0);
    leida.SetAngulo(CUARTO);

    const GETransformacion vista{};  // straight down: screen (x, -y)
    ArrayPuntosPequeno q;
    leida.GetContorno(vista, q);
    ASSERT_EQ(q.cuenta, 4u);
    EXPECT_NEAR(q.puntos[0].x - q.puntos[2].x, 60.0f, 1e-3f);
    EXPECT_NEAR(q.puntos[0].y, 10.0f, 1e-3f);  // pushed back 10 from its heading (+y)
    simetrica.GetContorno(vista, q);
    EXPECT_NEAR(q.puntos[0].x - q.puntos[2].x, 30.0f, 1e-3f);

    const struct {
        const char* texto;
        int32_t esperado;
    } kLecturas[] = {
        {"[ .ANCHURA 30 ]", 1},  // no height
        {"[ .ALTURA 40 ]", 1},  // no width at all
        {"[ .ALTURA 40 .ANCHDER 5 .ANCHURA 30 ]", 0},  // the side widths win
    };
    for (const auto& c : kLecturas) {
        LinExtru l;
        EXPECT_EQ(l.Lee(Datos(c.texto).Raiz()), c.esperado) << c.texto;
        EXPECT_EQ(l.IsInicializada(), c.esperado == 0) << c.texto;
    }
    LinExtru lados;
    ASSERT_EQ(lados.Lee(Datos("[ .ALTURA 40 .ANCHDER 5 .ANCHURA 30 .DESP_Z 7 ]").Raiz()), 0);
    EXPECT_EQ(lados.anchoIzquierdo, 0.0f);
    EXPECT_EQ(lados.GetAlturaCentro(), 27.0f);
    EXPECT_EQ(lados.GetMargenOcultacion(), 35.0f);
}

TEST(LinExtru, HiddenWhenReversed)
{
    const GETransformacion vista = Vista30();
    const PuntoPantalla punto{0, -20};
    const struct {
        const char* caso;
        int32_t angulo;
        bool ocultar;
        bool dentro;
    } kCasos[] = {
        {"facing away, shown", CUARTO, false, true},
        {"facing away, hidden", CUARTO, true, false},
        {"facing the view, hidden when reversed", -CUARTO, true, true},
    };
    for (const auto& c : kCasos) {
        LinExtru l;
        ASSERT_EQ(l.SetLinExtru(50, 20, 20, 0, 0, c.angulo, c.ocultar), 0);
        EXPECT_EQ(Contiene(l, vista, punto), c.dentro) << c.caso;
        EXPECT_TRUE(EnRectangulo(l, vista, {-5, -25, 10, 10})) << c.caso;
    }
    LinExtru l;
    ASSERT_EQ(l.SetLinExtru(50, 20, 20, 0, 0, CUARTO, false), 0);
    PuntoMuestra m[4];
    l.GetPuntosMuestra(m, vista);
    EXPECT_EQ(m[1].altura, 50.0f);
    EXPECT_EQ(m[3].altura, 0.0f);
}

TEST(Puertas, ReadingTheLeaves)
{
    Puertas p;
    ASSERT_EQ(p.Lee(Datos("[ .ALTURA 200 .P1 ( 0 0 0 ) .P2 ( 100 0 0 ) ]").Raiz()), 0);
    EXPECT_EQ(p.GetTipo(), FORMA_PUERTAS);
    EXPECT_EQ(p.anchura, 100.0f);
    EXPECT_EQ(p.centroCaja[0], 50.0f);
    EXPECT_EQ(p.centroCaja[1], 50.0f);
    EXPECT_EQ(p.centroCaja[2], 100.0f);
    EXPECT_EQ(p.radio, 122);  // sqrt(50^2 + 50^2 + 100^2)
    const GETransformacion vista = Vista30();
    EXPECT_EQ(p.GetPuntoPantallaCentro(vista), (PuntoPantalla{50, -111}));  // -111.6 truncated

    const struct {
        const char* texto;
    } kMalas[] = {
        {"[ .P1 ( 0 0 0 ) .P2 ( 100 0 0 ) ]"},
        {"[ .ALTURA 200 .P2 ( 100 0 0 ) ]"},
        {"[ .ALTURA 200 .P1 ( 0 0 0 ) ]"},
        {"[ .ALTURA 200 .P1 ( 5 5 5 ) .P2 ( 5 5 5 ) ]"},  // hinges together: no width
    };
    for (const auto& c : kMalas) {
        Puertas mala;
        EXPECT_EQ(mala.Lee(Datos(c.texto).Raiz()), 1) << c.texto;
        EXPECT_FALSE(mala.IsInicializada()) << c.texto;
    }
}

TEST(Puertas, OneOrTwoLeaves)
{
    const GETransformacion vista = Vista30();
    const PuntoPantalla hoja1{50, -50}, hoja2{150, -50};
    for (const bool doble : {false, true}) {
        Puertas p;
        const std::string texto =
            std::string("[ .ALTURA 200 .P1 ( 0 0 0 ) .P2 ( 100 0 0 ) .DOBLE ") + (doble ? "1" : "0") + " ]";
        ASSERT_EQ(p.Lee(Datos(texto).Raiz()), 0);
        EXPECT_TRUE(Contiene(p, vista, hoja1));
        EXPECT_EQ(Contiene(p, vista, hoja2), doble);
        EXPECT_EQ(EnRectangulo(p, vista, {140, -60, 20, 20}), doble);
        ArrayPuntosPequeno contorno;
        p.GetContorno(vista, contorno);
        ASSERT_EQ(contorno.cuenta, 4u);
        EXPECT_NEAR(contorno.puntos[1].x, 100.0f, 1e-3f);  // leaf 1 only
    }
    // The behaviour turns leaf 1 a quarter turn open: it now stands along +y.
    Puertas p;
    ASSERT_EQ(p.Lee(Datos("[ .ALTURA 200 .P1 ( 0 0 0 ) .P2 ( 100 0 0 ) ]").Raiz()), 0);
    p.anguloHoja1 = CUARTO;
    EXPECT_FALSE(Contiene(p, vista, hoja1));
    ArrayPuntosPequeno contorno;
    p.GetContorno(vista, contorno);
    EXPECT_NEAR(contorno.puntos[1].x, 0.0f, 1e-3f);
    EXPECT_NEAR(contorno.puntos[1].y, -50.0f, 1e-3f);
}

// Each kind's own fields after the common block, and a load that rebuilds the same zone.
TEST(FormasPlanasGraba, OwnBlocksRoundTrip)
{
    const float a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
    Mampara m;
    ASSERT_EQ(m.SetMampara(a, b, 7, true), 0);
    LinExtru l;
    ASSERT_EQ(l.SetLinExtru(50, 20, 10, 3, 4, 12345, true), 0);
    Puertas p;
    ASSERT_EQ(p.Lee(Datos("[ .ALTURA 200 .P1 ( 0 0 0 ) .P2 ( 100 0 0 ) .DOBLE 1 .OCULTAR_INVERTIDO 1 ]").Raiz()), 0);
    p.anguloHoja2 = -77;
    const struct {
        const char* clase;
        FormaVolumen* forma;
        size_t bytes;
    } kCasos[] = {{"Mampara", &m, 29}, {"LinExtru", &l, 28}, {"Puertas", &p, 60}};
    for (const auto& c : kCasos) {
        EXPECT_EQ(BytesPropios(*c.forma), c.bytes) << c.clase;
        const std::vector<uint8_t> bytes = Graba(*c.forma);
        std::unique_ptr<FormaVolumen> copia(RegistroFormasVolumen::CreaPorNombre(c.clase));
        ASSERT_NE(copia, nullptr) << c.clase;
        bool todo = false;
        ASSERT_EQ(Carga(*copia, bytes, &todo), 0) << c.clase;
        EXPECT_TRUE(todo) << c.clase;
        EXPECT_EQ(Graba(*copia), bytes) << c.clase;
        // A truncated block is refused and leaves the zone not initialised.
        std::unique_ptr<FormaVolumen> corta(RegistroFormasVolumen::CreaPorNombre(c.clase));
        const std::vector<uint8_t> mitad(bytes.begin(), bytes.end() - 5);
        EXPECT_NE(Carga(*corta, mitad), 0) << c.clase;
        EXPECT_FALSE(corta->IsInicializada()) << c.clase;
    }
    EXPECT_EQ(p.doble, 1);
    Puertas copia;
    ASSERT_EQ(Carga(copia, Graba(p)), 0);
    EXPECT_EQ(copia.anguloHoja2, -77);
    EXPECT_EQ(copia.ocultarInvertido, 1);
    EXPECT_EQ(copia.centroCaja[1], 50.0f);
}

}  // namespace
