// The Camino builder over small scenes of boxes: straight results, the funnel around a corner,
// the clearance from edge ends, transition points and the posture marks.
#include <gtest/gtest.h>

#include <cmath>

#include "EscenaBusqueda.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/ConstruyeCamino.h"
#include "Juego/Navegacion/ResultadoRuta.h"

namespace {

using prueba::Caja;
using prueba::CargaEscena;
using prueba::EscenaRejilla;

int32_t TramoHacia(const PoligonoMapa* p, const PoligonoMapa* q)
{
    for (uint16_t i = 0; i < p->numTramos; ++i)
        if (p->tramos[i].vecino == q) return i;
    ADD_FAILURE() << "no edge between polygons " << p->indice << " and " << q->indice;
    return -1;
}

// A search result over the polygons in order, each floor step leaving across the edge shared with
// the next one.
void Resultado(ResultadoRuta& r, const std::vector<PoligonoMapa*>& poligonos, Vector3D inicio, Vector3D fin)
{
    ASSERT_EQ(r.Reserva(static_cast<int32_t>(poligonos.size())), 0);
    for (size_t i = 0; i < poligonos.size(); ++i) {
        LocalizacionMapa& l = r.GetPasos()[i];
        l.poligono = poligonos[i];
        l.numeroPaso = static_cast<int32_t>(i);
        if (i + 1 < poligonos.size()) l.indiceTramoSalida = TramoHacia(poligonos[i], poligonos[i + 1]);
    }
    r.poligonoInicio = poligonos.front();
    r.poligonoDestino = poligonos.back();
    r.inicioDirecto[0] = inicio.x, r.inicioDirecto[1] = inicio.y, r.inicioDirecto[2] = inicio.z;
    r.finDirecto[0] = fin.x, r.finDirecto[1] = fin.y, r.finDirecto[2] = fin.z;
    r.directa = 0;
}

void ExpectPunto(const Vector3D& p, float x, float y, float tolerancia = 1e-3f)
{
    EXPECT_NEAR(p.x, x, tolerancia);
    EXPECT_NEAR(p.y, y, tolerancia);
}

TEST(Camino, CreaEtapasCountsAndBlankLegs)
{
    Camino c;
    c.Reinicia();
    EXPECT_EQ(c.GetNumEtapas(), 0);
    EXPECT_EQ(c.configurado, 1);
    ASSERT_EQ(c.CreaEtapas(4), 0);
    ASSERT_EQ(c.GetNumEtapas(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        const EtapaCamino* e = c.GetEtapa(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->tipo, LOCALIZACION_SUELO);
        EXPECT_EQ(e->poligono, nullptr);
        EXPECT_EQ(e->indicePaso, -1);
        EXPECT_EQ(e->indiceTramoSalida, -1);
        EXPECT_EQ(e->subtramo, -1);
        EXPECT_EQ(e->tipoPostura, POSTURA_NORMAL);
        EXPECT_EQ(e->cambiaPostura, 0);
    }
    EXPECT_EQ(c.GetEtapa(4), nullptr);
    EXPECT_EQ(c.GetEtapa(-1), nullptr);
    // No count frees the legs and leaves no leg to read.
    ASSERT_EQ(c.CreaEtapas(0), 0);
    EXPECT_EQ(c.GetNumEtapas(), 0);
    EXPECT_EQ(c.GetEtapa(1), nullptr);
    ASSERT_EQ(c.CreaEtapas(1), 0);
    EXPECT_EQ(c.GetNumEtapas(), 0);
}

class ConstruyeCaminoPrueba : public ::testing::Test {
public:
    void Escena(int32_t columnas, int32_t filas,
                const std::function<void(int32_t, int32_t, demo::PoligonoSector&)>& ajusta = {})
    {
        lista = EscenaRejilla(columnas, filas, ajusta);
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        this->columnas = columnas;
    }
    void Malla(const demo::MallaSector& malla)
    {
        lista = CargaEscena(malla.Termina("CAMINO", {"Z"}));
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
    }
    PoligonoMapa* P(int32_t c, int32_t r) { return g->GetPoligonoPorIndice(r * columnas + c); }
    PoligonoMapa* N(int32_t i) { return g->GetPoligonoPorIndice(i); }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    int32_t columnas = 0;
    BichoCamino bicho;
    ResultadoRuta resultado;
    Camino camino;
};

TEST_F(ConstruyeCaminoPrueba, MissingInputsFailBeforeAnythingChanges)
{
    Escena(2, 1);
    camino.Reinicia();
    camino.origen = {1, 2, 3};
    EXPECT_EQ(ConstruyeCamino(nullptr, &camino, &resultado, 0.0f, 0, 0, nullptr), 1);
    EXPECT_EQ(ConstruyeCamino(&bicho, nullptr, &resultado, 0.0f, 0, 0, nullptr), 1);
    EXPECT_EQ(ConstruyeCamino(&bicho, &camino, nullptr, 0.0f, 0, 0, nullptr), 1);
    EXPECT_EQ(camino.origen, (Vector3D{1, 2, 3}));
}

TEST_F(ConstruyeCaminoPrueba, StraightResultWithoutCrossingHasNoLegs)
{
    Escena(2, 1);
    resultado.directa = 1;
    resultado.poligonoInicio = resultado.poligonoDestino = P(0, 0);
    resultado.inicioDirecto[0] = 2, resultado.inicioDirecto[1] = 2;
    resultado.finDirecto[0] = 8, resultado.finDirecto[1] = 7;
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    EXPECT_EQ(camino.GetNumEtapas(), 0);
    EXPECT_EQ(camino.recto, 1);
    EXPECT_EQ(camino.etapa0.poligono, P(0, 0));
    EXPECT_EQ(camino.origen, (Vector3D{2, 2, 0}));
    EXPECT_EQ(camino.destino, (Vector3D{8, 7, 0}));
    EXPECT_EQ(camino.poligonoDestino, P(0, 0));
}

TEST_F(ConstruyeCaminoPrueba, StraightResultGetsOneLegPerCrossing)
{
    // The second box is 4 higher: with the height option the waypoint takes the higher floor.
    Escena(3, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 1) demo::PonPlano(p, 4.0f);
    });
    resultado.directa = 1;
    resultado.poligonoInicio = P(0, 0);
    resultado.poligonoDestino = P(2, 0);
    resultado.inicioDirecto[0] = 5, resultado.inicioDirecto[1] = 2;
    resultado.finDirecto[0] = 25, resultado.finDirecto[1] = 6;
    for (uint32_t opciones : {0u, CAMINO_OPCION_ALTURA}) {
        SCOPED_TRACE(opciones);
        ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, opciones, nullptr), 0);
        ASSERT_EQ(camino.GetNumEtapas(), 2);
        EXPECT_EQ(camino.GetEtapa(1)->poligono, P(1, 0));
        EXPECT_EQ(camino.GetEtapa(2)->poligono, P(2, 0));
        ExpectPunto(camino.GetEtapa(1)->punto, 10, 3);
        ExpectPunto(camino.GetEtapa(2)->punto, 20, 5);
        EXPECT_EQ(camino.GetEtapa(1)->punto.z, opciones ? 4.0f : 0.0f);
        EXPECT_NE(camino.GetEtapa(1)->tramo, nullptr);
    }
}

TEST_F(ConstruyeCaminoPrueba, PointNearAnEdgeEndIsMovedClear)
{
    // Box (3, 2) is ground no one may stand on, at the end of the edge x = 30 of box (2, 1); the
    // edge x = 20 of box (1, 1) has only walkable floor around it.
    Escena(4, 3, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 3 && r == 2) p.flags = 0;
    });
    TramoPoligono* abierto = &P(1, 1)->tramos[TramoHacia(P(1, 1), P(2, 1))];  // x = 20, y 10..20
    TramoPoligono* junto = &P(2, 1)->tramos[TramoHacia(P(2, 1), P(3, 1))];  // x = 30, y 10..20
    struct Caso {
        const char* nombre;
        TramoPoligono* tramo;
        Punto2D punto;
        float margen;
        Punto2D esperado;
    };
    const Caso casos[] = {
        {"open ground, 0.005 from the start", abierto, {20, 10.005f}, 1.5f, {20, 10.015f}},
        {"open ground, 0.005 from the end", abierto, {20, 19.995f}, 1.5f, {20, 19.985f}},
        {"open ground, clear of both ends", abierto, {20, 15}, 1.5f, {20, 15}},
        {"beside the solid box, near it", junto, {30, 19.5f}, 1.5f, {30, 18.5f}},
        {"beside the solid box, margin 0", junto, {30, 19.995f}, 0.0f, {30, 19.985f}},
        {"beside the solid box, far end", junto, {30, 10.5f}, 1.5f, {30, 10.5f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Punto2D p = AjustaPuntoEnTramo(c.tramo, -1, c.punto, c.margen, 0, nullptr);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-4f);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-4f);
    }
}

TEST_F(ConstruyeCaminoPrueba, MarginOnAShortEdgeBesideAWallStopsAtItsMiddle)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 10, 2, 0.0f);
    Caja(malla, 10, 0, 20, 2, 0.0f);
    Malla(malla);
    for (float y : {0.3f, 1.7f}) {
        SCOPED_TRACE(y);
        Resultado(resultado, {N(0), N(1)}, {5, y, 0}, {15, y, 0});
        ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 1.5f, 0, 0, nullptr), 0);
        ASSERT_EQ(camino.GetNumEtapas(), 1);
        ExpectPunto(camino.GetEtapa(1)->punto, 10, 1);
    }
    // A margin that fits leaves the straight crossing alone.
    Resultado(resultado, {N(0), N(1)}, {5, 0.9f, 0}, {15, 0.9f, 0});
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.5f, 0, 0, nullptr), 0);
    ExpectPunto(camino.GetEtapa(1)->punto, 10, 0.9f);
}

TEST_F(ConstruyeCaminoPrueba, FunnelPullsTheRouteTightAroundACorner)
{
    // Row 0 from (5, 5) to box (2, 0), then up into box (2, 1); box (1, 1) is solid.
    Escena(3, 2, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 1 && r == 1) p.flags = 0;
    });
    Resultado(resultado, {P(0, 0), P(1, 0), P(2, 0), P(2, 1)}, {5, 5, 0}, {25, 15, 0});
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    ASSERT_EQ(camino.GetNumEtapas(), 3);
    EXPECT_EQ(camino.recto, 0);
    ExpectPunto(camino.GetEtapa(1)->punto, 10, 5.0f + 5.0f / 3.0f);
    ExpectPunto(camino.GetEtapa(2)->punto, 20, 9.99f);
    ExpectPunto(camino.GetEtapa(3)->punto, 20.01f, 10);
    // With a margin the corner waypoints keep it from the solid box.
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 2.0f, 0, 0, nullptr), 0);
    ExpectPunto(camino.GetEtapa(2)->punto, 20, 8);
    ExpectPunto(camino.GetEtapa(3)->punto, 22, 10);
    // A route with room to go straight is not bent.
    Resultado(resultado, {P(0, 0), P(1, 0), P(2, 0)}, {5, 5, 0}, {25, 7, 0});
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    ExpectPunto(camino.GetEtapa(1)->punto, 10, 5.5f);
    ExpectPunto(camino.GetEtapa(2)->punto, 20, 6.5f);
}

TEST_F(ConstruyeCaminoPrueba, ShallowIntoDeepWaterMarksAHeadFirstJump)
{
    Escena(3, 1,
           [](int32_t c, int32_t, demo::PoligonoSector& p) { p.terreno = c == 0 ? TERRENO_ORILLA : TERRENO_AGUA; });
    bicho.poligono = P(0, 0);
    bicho.posicion = {5, 5, 0};
    Resultado(resultado, {P(0, 0), P(1, 0), P(2, 0)}, {5, 5, 0}, {25, 5, 0});
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    const EtapaCamino& p = *camino.GetEtapa(0);
    EXPECT_EQ(p.cambiaPostura, 1);
    EXPECT_EQ(p.tipoPostura, POSTURA_SALTO_CABEZA);
    EXPECT_EQ(p.puntoPostura, camino.GetEtapa(1)->punto);
    EXPECT_EQ(camino.GetEtapa(1)->cambiaPostura, 0);
    EXPECT_EQ(camino.GetEtapa(2)->cambiaPostura, 0);
}

TEST_F(ConstruyeCaminoPrueba, SwimmerClimbingOutStandsUpBeyondTheShore)
{
    Escena(3, 1,
           [](int32_t c, int32_t, demo::PoligonoSector& p) { p.terreno = c == 0 ? TERRENO_AGUA : TERRENO_ORILLA; });
    bicho.poligono = P(0, 0);
    bicho.posicion = {5, 5, 0};
    bicho.estadoFisico = 5;
    Resultado(resultado, {P(0, 0), P(1, 0), P(2, 0)}, {5, 5, 0}, {29, 5, 0});
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    const EtapaCamino& q = *camino.GetEtapa(1);
    EXPECT_EQ(q.cambiaPostura, 1);
    EXPECT_EQ(q.tipoPostura, POSTURA_NORMAL);
    // From the shore edge (10, 5) moved 0.2 into the shallow box, then 10 on towards (20, 5):
    // nearer than 12, so half way.
    EXPECT_NEAR(q.puntoPostura.x, 15.1f, 1e-3f);
    EXPECT_NEAR(q.puntoPostura.y, 5.0f, 1e-2f);
}

TEST_F(ConstruyeCaminoPrueba, CrouchIsMarkedTwelveUnitsBeforeACrouchOnlyEdge)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 30, 10, 0.0f);
    Caja(malla, 30, 0, 40, 10, 0.0f, POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO);
    Malla(malla);
    struct Caso {
        float origenX;
        float esperadoX;
    };
    for (const Caso& c : {Caso{2, 18}, Caso{25, 27.5f}}) {
        SCOPED_TRACE(c.origenX);
        bicho.poligono = N(0);
        bicho.posicion = {c.origenX, 5, 0};
        Resultado(resultado, {N(0), N(1)}, {c.origenX, 5, 0}, {35, 5, 0});
        ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
        const EtapaCamino& p = *camino.GetEtapa(0);
        EXPECT_EQ(p.cambiaPostura, 1);
        EXPECT_EQ(p.tipoPostura, POSTURA_AGACHADO);
        ExpectPunto(p.puntoPostura, c.esperadoX, 5);
    }
}

TEST_F(ConstruyeCaminoPrueba, FenceLegGetsTakeOffAndLandingPoints)
{
    Escena(3, 1);
    PasoValla v;
    v.inicio = {8, 5, 0};
    v.llegada = {22, 5, 0};
    v.poligonoLlegada = P(2, 0);
    const int32_t k = P(0, 0)->auxiliares.Anade(1);
    ASSERT_EQ(k, 0);
    P(0, 0)->auxiliares[k] = v;
    ASSERT_EQ(resultado.Reserva(3), 0);
    LocalizacionMapa* l = resultado.GetPasos();
    l[0].poligono = P(0, 0);
    l[1].poligono = P(0, 0);
    l[1].tipo = LOCALIZACION_VALLA;
    l[1].indicePaso = 0;
    l[2].poligono = P(2, 0);
    resultado.poligonoInicio = P(0, 0);
    resultado.poligonoDestino = P(2, 0);
    resultado.inicioDirecto[0] = 2, resultado.inicioDirecto[1] = 5;
    resultado.finDirecto[0] = 27, resultado.finDirecto[1] = 5;
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    ASSERT_EQ(camino.GetNumEtapas(), 2);
    EXPECT_EQ(camino.GetEtapa(1)->punto, v.inicio);
    EXPECT_EQ(camino.GetEtapa(2)->punto, v.llegada);
    EXPECT_EQ(camino.GetEtapa(2)->tramo, nullptr);
    // A fence entry that does not exist leaves the points blank; the route is still built.
    l[1].indicePaso = 3;
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 0.0f, 0, 0, nullptr), 0);
    EXPECT_EQ(camino.GetEtapa(2)->punto, Vector3D{});
}

TEST_F(ConstruyeCaminoPrueba, RouteFromTheSearchKeepsItsMarginAroundAWall)
{
    // Box (1, 0) is a wall: the search goes round it through row 1.
    Escena(3, 2, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 1 && r == 0) p.flags &= ~POLIGONO_TRANSITABLE;
    });
    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    ASSERT_EQ(buscador.Inicializa(64), 0);
    FlagsMovimiento flags;
    Bicho quien;
    ASSERT_EQ(buscador.CompruebaMovimiento(&quien, P(0, 0), {5, 5, 0}, P(2, 0), {25, 5, 0}, &resultado, 0, 0x77F,
                                           &flags, 1, false, -1.0f),
              0);
    ASSERT_EQ(ConstruyeCamino(&bicho, &camino, &resultado, 1.0f, 0, 0, &entorno), 0);
    ASSERT_EQ(camino.GetNumEtapas(), 4);
    const PoligonoMapa* poligonos[] = {P(0, 0), P(0, 1), P(1, 1), P(2, 1), P(2, 0)};
    const Punto2D esperados[] = {{9, 10}, {10, 11}, {20, 11}, {21, 10}};
    for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(camino.GetEtapa(i)->poligono, poligonos[i]) << i;
    for (int32_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const EtapaCamino& e = *camino.GetEtapa(i);
        ASSERT_NE(e.tramo, nullptr);
        EXPECT_EQ(e.tramo->vecino, e.poligono);
        ExpectPunto(e.punto, esperados[i - 1].x, esperados[i - 1].y);
    }
}

}  // namespace
