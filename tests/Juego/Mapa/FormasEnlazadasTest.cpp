// The selection zones bound to map elements and owners: wall sections, fences, trip wires,
// ladders and hooks.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mapa/FormaLinea.h"
#include "Juego/Mapa/FormaPared.h"
#include "Juego/Mapa/FormaValla.h"

namespace {

using namespace prueba_mapa;

// Tilted 30 degrees from the horizontal, with the given rotation.
GETransformacion Vista(int32_t rotacion)
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(rotacion, 0x15555555, origen);
    return v;
}

bool Contiene(FormaVolumen& f, const GETransformacion& v, float x, float y)
{
    PuntoPantalla p{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    return f.ContienePunto(v, p, f.GetPuntoPantallaCentro(v));
}

// The screen point of a world point.
std::vector<float> Pantalla(const GETransformacion& v, float x, float y, float z)
{
    const float p[3] = {x, y, z};
    float s[2];
    v.Proyecta(s, p);
    return {s[0], s[1]};
}

std::vector<float> Punto(const ArrayPuntosPequeno& a, uint32_t i) { return {a.puntos[i].x, a.puntos[i].y}; }

// An edge from (0, 0) to (100, 0) of a polygon lying on the y > 0 side, with the polygon across it
// on the y < 0 side.
struct TramoPrueba {
    Punto2D p0{0, 0}, p1{100, 0};
    PoligonoMapa propio, vecino;
    TramoPoligono tramo;
    TramoPrueba(float zPropio, float zVecino, bool conVecino = true)
    {
        propio.flags = vecino.flags = POLIGONO_PLANO;
        propio.c = zPropio;
        vecino.c = zVecino;
        tramo.origen = &p0;
        tramo.destino = &p1;
        tramo.dx = 100;
        tramo.poligono = &propio;
        tramo.vecino = conVecino ? &vecino : nullptr;
    }
};

TEST(FormaPared, SettingTheSection)
{
    TramoPrueba escalon(0, 50);
    FormaPared pared;
    ASSERT_EQ(pared.SetTramo(&escalon.tramo), 0);
    EXPECT_TRUE(pared.IsInicializada());
    EXPECT_EQ(pared.posicion[2], 25.0f);
    EXPECT_EQ(pared.radio, 56);  // from (50, 0, 25) to (0, +-10, 0 or 50)

    TramoPrueba borde(0, 0, false);
    ASSERT_EQ(pared.SetTramo(&borde.tramo), 0);  // no upper surface: left as it is
    EXPECT_EQ(pared.radio, 0);

    // The own polygon slopes through the neighbour's level: the surfaces cross.
    TramoPrueba cruce(0, 0);
    cruce.propio.flags = 0;
    cruce.propio.a = 1.0f;
    cruce.propio.c = -50.0f;
    EXPECT_EQ(pared.SetTramo(&cruce.tramo), 1);
    EXPECT_FALSE(pared.IsInicializada());
}

TEST(FormaPared, FaceOrTopStripByTheViewsHeading)
{
    TramoPrueba escalon(0, 50);
    FormaPared pared;
    ASSERT_EQ(pared.SetTramo(&escalon.tramo), 0);
    EXPECT_EQ(pared.GetNumPuntosMuestra(), 0);
    const struct {
        const char* caso;
        int32_t rotacion;
        bool cara;
    } kCasos[] = {
        {"looking from the low side at the face", static_cast<int32_t>(0xC0000000u), true},
        {"edge-on", 0, false},
        {"within 0.1 of edge-on", static_cast<int32_t>(0xFF000000u), false},  // about -1.4 degrees
        {"from the high side", 0x40000000, false},
    };
    for (const auto& c : kCasos) {
        const GETransformacion v = Vista(c.rotacion);
        ArrayPuntosPequeno q;
        ASSERT_TRUE(pared.GetCuadrilatero(v, q)) << c.caso;
        ASSERT_EQ(q.cuenta, 4u);
        if (c.cara) {
            EXPECT_EQ(Punto(q, 0), Pantalla(v, 0, 0, 0)) << c.caso;
            EXPECT_EQ(Punto(q, 1), Pantalla(v, 0, 0, 50)) << c.caso;
            EXPECT_EQ(Punto(q, 2), Pantalla(v, 100, 0, 50)) << c.caso;
            EXPECT_EQ(Punto(q, 3), Pantalla(v, 100, 0, 0)) << c.caso;
        } else {
            // The strip lies on the higher surface, 10 to either side of the edge.
            EXPECT_EQ(Punto(q, 0), Pantalla(v, 0, 10, 50)) << c.caso;
            EXPECT_EQ(Punto(q, 1), Pantalla(v, 0, -10, 50)) << c.caso;
            EXPECT_EQ(Punto(q, 2), Pantalla(v, 100, -10, 50)) << c.caso;
            EXPECT_EQ(Punto(q, 3), Pantalla(v, 100, 10, 50)) << c.caso;
        }
    }
    // The zone follows the edge: raising the neighbour moves the strip without setting it again.
    const GETransformacion v = Vista(0);
    const std::vector<float> centro = Pantalla(v, 50, 0, 50);
    EXPECT_TRUE(Contiene(pared, v, centro[0], centro[1]));
    escalon.vecino.c = 200;
    EXPECT_FALSE(Contiene(pared, v, centro[0], centro[1]));
}

TEST(FormaValla, BoundToAFence)
{
    Bicho otro, valla;
    DatosValla datos;
    datos.posFin.x = 100;
    datos.altura = 40;
    valla.SetTipoCompor(COMPOR_VALLA, &datos);
    otro.SetTipoCompor(3, &datos);

    FormaValla forma;
    EXPECT_EQ(forma.SetValla(&otro), 0);  // not a fence: initialised, no size
    EXPECT_TRUE(forma.IsInicializada());
    EXPECT_EQ(forma.radio, 0);
    EXPECT_EQ(forma.GetDatosValla(), nullptr);

    ASSERT_EQ(forma.SetValla(&valla), 0);
    EXPECT_EQ(forma.GetDatosValla(), &datos);
    EXPECT_EQ(forma.radio, 53);  // from (50, 0, 20) to (0, 3, 0) and half the height
    EXPECT_EQ(forma.posicion[2], 20.0f);

    const GETransformacion v = Vista(0);
    ArrayPuntosPequeno s;
    ASSERT_TRUE(forma.GetSilueta(v, s));
    // Bottom corners from the left end to the right end, then the top corners from the one after.
    ASSERT_EQ(s.cuenta, 6u);
    EXPECT_EQ(Punto(s, 0), Pantalla(v, 0, 3, 0));
    EXPECT_EQ(Punto(s, 2), Pantalla(v, 100, -3, 0));
    EXPECT_EQ(Punto(s, 3), Pantalla(v, 100, 3, 40));

    const std::vector<float> medio = Pantalla(v, 50, 0, 20);
    EXPECT_TRUE(Contiene(forma, v, medio[0], medio[1]));
    EXPECT_FALSE(Contiene(forma, v, 150, medio[1]));
    datos.posFin.x = 200;  // the fence grows: the zone follows it
    EXPECT_TRUE(Contiene(forma, v, 150, medio[1]));
}

TEST(FormaLinea, FollowsItsOwner)
{
    Bicho dueno;
    FormaLinea linea;
    EXPECT_EQ(linea.SetLinea(nullptr, 1, 2, 3, 7), 0);
    EXPECT_EQ(linea.valor, -1);
    EXPECT_EQ(linea.dueno, nullptr);

    ASSERT_EQ(linea.SetLinea(&dueno, 100, 0, 0, 7), 0);
    EXPECT_EQ(linea.valor, 7);
    EXPECT_EQ(linea.radio, 0);  // until the end is set
    const float fin[3] = {100, 0, 0};
    linea.SetExtremo(fin);
    EXPECT_EQ(linea.radio, 100);

    const GETransformacion v = Vista(0);
    const std::vector<float> medio = Pantalla(v, 50, 0, 10);
    EXPECT_TRUE(Contiene(linea, v, medio[0], medio[1]));
    dueno.PonPosicion(Vector3D{0, 300, 0});  // the band now runs from far away
    EXPECT_FALSE(Contiene(linea, v, medio[0], medio[1]));
}

// A ladder standing at the origin, 100 long, 10 wide. A ladder publishes its edges' record, whose
// `zona` its zone reads.
struct EscalaPrueba {
    Bicho bicho;
    DatosTramosAcceso registro;
    DatosEscala& datos = registro.zona;
    Escala escala;
    explicit EscalaPrueba(int32_t tipo = COMPOR_ESCALA)
    {
        datos.longitud = 100;
        datos.alturaInferior = 10;
        datos.alturaSuperior = 0;
        datos.direccion[0] = 0;
        datos.direccion[1] = -1;  // faces the views of half a turn
        bicho.SetTipoCompor(tipo, &registro);
        Datos d("[ .SEMI_ANCHURA 5 ]");
        EXPECT_EQ(escala.Lee(d.Raiz()), 0);
    }
};

TEST(Escala, ReadingAndBinding)
{
    Escala e;
    Datos sin("[ .IGUAL_CUANDO_INVERTIDA 1 ]");
    EXPECT_EQ(e.Lee(sin.Raiz()), 1);
    EXPECT_FALSE(e.IsInicializada());

    Bicho nada;
    EscalaPrueba p;
    EXPECT_EQ(p.escala.radio, 5);
    EXPECT_EQ(p.escala.SetEscala(nullptr), 1);
    EXPECT_EQ(p.escala.SetEscala(&nada), 1);  // no ladder
    EXPECT_EQ(p.escala.bicho, nullptr);

    const struct {
        const char* caso;
        float inferior, superior;
        uint8_t propio;
        uint8_t estado0;
        int32_t resultado;
        float longitud;
    } kCasos[] = {
        {"standing, lower above upper", 10, 0, 0, 0, 0, 100},
        {"own heading", 0, 10, 1, 0, 0, 100},
        {"lower not above upper", 0, 10, 0, 0, 1, 0},
        {"stowed", 0, 10, 0, 1, 0, 0},
    };
    for (const auto& c : kCasos) {
        EscalaPrueba q;
        q.datos.alturaInferior = c.inferior;
        q.datos.alturaSuperior = c.superior;
        q.datos.anguloPropio = c.propio;
        q.datos.estados[0] = c.estado0;
        q.bicho.SetAngulo(0x10000000);
        EXPECT_EQ(q.escala.SetEscala(&q.bicho), c.resultado) << c.caso;
        EXPECT_EQ(q.escala.longitud, c.longitud) << c.caso;
        EXPECT_EQ(q.escala.bicho, &q.bicho) << c.caso;
        EXPECT_EQ(q.escala.alturaCaja, 10.0f) << c.caso;
    }
    // The heading comes from the direction record: atan2(dy, -dx).
    EXPECT_EQ(p.escala.SetEscala(&p.bicho), 0);
    EXPECT_NEAR(p.escala.angulo, -0x40000000, 2);  // a quarter turn clockwise
    EXPECT_EQ(p.escala.radio, 50);  // sqrt(50^2 + 5^2), truncated

    // A hook takes only hooks.
    Gancho g;
    EXPECT_EQ(g.SetGancho(&p.bicho), 1);
}

TEST(Escala, FrontBackAndTop)
{
    EscalaPrueba p;
    ASSERT_EQ(p.escala.SetEscala(&p.bicho), 0);
    const GETransformacion frente = Vista(static_cast<int32_t>(0x80000000u)), detras = Vista(0);
    ASSERT_TRUE(p.escala.IsDeFrente(frente));
    ASSERT_FALSE(p.escala.IsDeFrente(detras));

    const std::vector<float> medio = Pantalla(frente, 0, 0, 50);
    const std::vector<float> alto = Pantalla(frente, 0, 0, 95);
    EXPECT_TRUE(Contiene(p.escala, frente, medio[0], medio[1]));
    EXPECT_TRUE(p.escala.IsPuntoEnCimaEscala(frente, {static_cast<int32_t>(alto[0]), static_cast<int32_t>(alto[1])}));
    EXPECT_FALSE(
        p.escala.IsPuntoEnCimaEscala(frente, {static_cast<int32_t>(medio[0]), static_cast<int32_t>(medio[1])}));

    // From behind only the strip at the top answers, and no point is on the top.
    const std::vector<float> medioDetras = Pantalla(detras, 0, 0, 50), cima = Pantalla(detras, 0, 0, 100);
    EXPECT_FALSE(Contiene(p.escala, detras, medioDetras[0], medioDetras[1]));
    EXPECT_TRUE(Contiene(p.escala, detras, cima[0], cima[1]));
    EXPECT_FALSE(p.escala.IsPuntoEnCimaEscala(detras, {static_cast<int32_t>(cima[0]), static_cast<int32_t>(cima[1])}));
    p.escala.igualInvertida = 1;
    EXPECT_TRUE(Contiene(p.escala, detras, medioDetras[0], medioDetras[1]));

    // Stowed: the small box around the base, and never a top.
    p.datos.estados[0] = 1;
    const std::vector<float> base = Pantalla(frente, 0, 0, 0);
    EXPECT_TRUE(Contiene(p.escala, frente, base[0], base[1]));
    EXPECT_FALSE(Contiene(p.escala, frente, medio[0], medio[1]));
    EXPECT_FALSE(p.escala.IsPuntoEnCimaEscala(frente, {static_cast<int32_t>(alto[0]), static_cast<int32_t>(alto[1])}));
    ArrayPuntosPequeno contorno;
    p.escala.GetContorno(frente, contorno);
    EXPECT_EQ(contorno.cuenta, 4u);
    EXPECT_EQ(contorno.puntos[0].x, base[0] - 12.0f);
}

TEST(Escala, HooksAnswerTheirOwnTop)
{
    Bicho b;
    DatosTramosAcceso registro;
    DatosEscala& d = registro.zona;
    d.longitud = 60;
    d.anguloPropio = 1;
    d.desplegado = 1;
    b.SetTipoCompor(COMPOR_GANCHO, &registro);
    Gancho g;
    Datos datos("[ .SEMI_ANCHURA 5 ]");
    ASSERT_EQ(g.Lee(datos.Raiz()), 0);
    ASSERT_EQ(g.SetGancho(&b), 0);
    EXPECT_EQ(g.GetTipo(), FORMA_GANCHO);
    // With the bicho's heading 0 the zone faces the views of a quarter turn.
    const GETransformacion v = Vista(0x40000000);
    ASSERT_TRUE(g.IsDeFrente(v));
    const std::vector<float> alto = Pantalla(v, 0, 0, 55);
    const PuntoPantalla p{static_cast<int32_t>(alto[0]), static_cast<int32_t>(alto[1])};
    EXPECT_TRUE(g.IsPuntoEnCimaGancho(v, p));
    EXPECT_FALSE(g.IsPuntoEnCimaEscala(v, p));
    d.desplegado = 0;  // stowed
    EXPECT_FALSE(g.IsPuntoEnCimaGancho(v, p));
}

TEST(FormasEnlazadasGraba, OwnBlocks)
{
    EscalaPrueba p;
    ASSERT_EQ(p.escala.SetEscala(&p.bicho), 0);
    const std::vector<uint8_t> bloque = Graba(p.escala);
    Escala cargada;
    bool todo = false;
    ASSERT_EQ(Carga(cargada, bloque, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.semiAnchura, 5.0f);
    EXPECT_EQ(cargada.longitud, 100.0f);
    EXPECT_EQ(cargada.angulo, p.escala.angulo);
    EXPECT_EQ(cargada.radioCaja, 12.0f);
    EXPECT_EQ(cargada.bicho, nullptr);  // no world: saved as none

    Bicho dueno;
    FormaLinea linea;
    ASSERT_EQ(linea.SetLinea(&dueno, 1, 2, 3, 9), 0);
    FormaLinea lineaCargada;
    ASSERT_EQ(Carga(lineaCargada, Graba(linea), &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(lineaCargada.extremo[2], 3.0f);
    EXPECT_EQ(lineaCargada.valor, 9);

    // A cut block releases the shape.
    std::vector<uint8_t> corto = bloque;
    corto.resize(corto.size() - 3);
    EXPECT_EQ(Carga(cargada, corto), 1);
    EXPECT_FALSE(cargada.IsInicializada());
}

}  // namespace
