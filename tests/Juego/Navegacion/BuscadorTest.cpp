// The route search over small scenes made in code: the straight line, the search around what
// blocks it, the failure memory, the cost limit, ties, convex pieces and every passage kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "Juego/Navegacion/EscenaBusqueda.h"

namespace {

using prueba::EntornoBusquedaPrueba;
using prueba::EscenaRejilla;

constexpr uint32_t CAPACIDADES_ALIADO = 0x77F;

class BuscadorPrueba : public ::testing::Test {
public:
    void SetUp() override { ASSERT_EQ(buscador.Inicializa(256), 0); }

    // Loads a grid scene (see EscenaRejilla).
    void Escena(int32_t columnas, int32_t filas,
                const std::function<void(int32_t, int32_t, demo::PoligonoSector&)>& ajusta = {})
    {
        lista = EscenaRejilla(columnas, filas, ajusta);
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        this->columnas = columnas;
    }
    PoligonoMapa* P(int32_t c, int32_t r) { return g->GetPoligonoPorIndice(r * columnas + c); }
    PoligonoMapa* En(float x, float y) { return g->GetPoligonoEnPunto(x, y); }

    int32_t Busca(Vector3D desde, Vector3D hasta, int32_t clase = TMOV_ALIADO,
                  uint32_t capacidades = CAPACIDADES_ALIADO, float limite = -1.0f, Bicho* quien = nullptr)
    {
        return buscador.CompruebaMovimiento(quien ? quien : &bicho, En(desde.x, desde.y), desde, En(hasta.x, hasta.y),
                                            hasta, &resultado, clase, capacidades, &flags, 1, false, limite);
    }
    // The polygons of the result's steps, by index in the scene.
    std::vector<int32_t> Poligonos() const
    {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < resultado.GetNumPasos(); ++i)
            v.push_back(resultado.GetPasos()[i].poligono ? resultado.GetPasos()[i].poligono->indice : -1);
        return v;
    }
    std::vector<int32_t> Tipos() const
    {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < resultado.GetNumPasos(); ++i) v.push_back(resultado.GetPasos()[i].tipo);
        return v;
    }
    // Every step is numbered by its place, and every floor step but the last leaves by an edge of
    // its own polygon towards the next step's polygon.
    void CompruebaCadena() const
    {
        const LocalizacionMapa* pasos = resultado.GetPasos();
        for (int32_t i = 0; i < resultado.GetNumPasos(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            EXPECT_EQ(pasos[i].numeroPaso, i);
            if (i + 1 == resultado.GetNumPasos()) {
                EXPECT_EQ(pasos[i].indiceTramoSalida, -1);
                continue;
            }
            if (pasos[i].tipo == LOCALIZACION_SUELO && pasos[i + 1].tipo == LOCALIZACION_SUELO) {
                const int32_t e = pasos[i].indiceTramoSalida;
                ASSERT_GE(e, 0);
                ASSERT_LT(e, pasos[i].poligono->numTramos);
                EXPECT_EQ(pasos[i].poligono->tramos[e].vecino, pasos[i + 1].poligono);
            }
        }
    }

    EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    ResultadoRuta resultado;
    FlagsMovimiento flags;
    Bicho bicho;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    int32_t columnas = 0;
};

// Walls are boxes that are not walkable.
void Muro(demo::PoligonoSector& p) { p.flags &= ~POLIGONO_TRANSITABLE; }

TEST_F(BuscadorPrueba, LineaRectaORodeo)
{
    // A 5 x 3 grid; column 2 is a wall in rows 0 and 1.
    Escena(5, 3, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 2 && r < 2) Muro(p);
    });
    struct Caso {
        const char* nombre;
        Vector3D desde, hasta;
        uint8_t directa;
        std::vector<int32_t> poligonos;
    } casos[] = {
        {"one polygon", {5, 5, 0}, {7, 7, 0}, 1, {}},
        {"a clear line over several", {5, 25, 0}, {45, 25, 0}, 1, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ASSERT_EQ(Busca(k.desde, k.hasta), 0);
        EXPECT_EQ(resultado.directa, k.directa);
        EXPECT_EQ(Poligonos(), k.poligonos);
        EXPECT_EQ(resultado.poligonoInicio, En(k.desde.x, k.desde.y));
        EXPECT_EQ(resultado.poligonoDestino, En(k.hasta.x, k.hasta.y));
        EXPECT_EQ(resultado.bicho, &bicho);
        EXPECT_EQ(resultado.finDirecto[0], k.hasta.x);
        EXPECT_EQ(resultado.GetNumPasos(), 0);
    }
    // Round the wall: through the gap at (2, 2), one polygon per step, nine steps.
    ASSERT_EQ(Busca({5, 5, 0}, {45, 5, 0}), 0);
    EXPECT_EQ(resultado.directa, 0);
    const std::vector<int32_t> poligonos = Poligonos();
    ASSERT_EQ(poligonos.size(), 9u);
    EXPECT_EQ(poligonos.front(), 0);
    EXPECT_EQ(poligonos[4], 12);
    EXPECT_EQ(poligonos.back(), 4);
    EXPECT_GT(resultado.coste, 40.0f);
    EXPECT_EQ(resultado.poligonoDestino, P(4, 0));
    CompruebaCadena();
}

// A straight line down a cliff deeper than the class steps down is walked up to the cliff's edge
// and jumped there: one floor step per polygon crossed and a cliff step on the edge, never a
// direct leg that would drop the walker onto the floor below.
TEST_F(BuscadorPrueba, UnaRectaQueBajaUnAcantiladoSaltaEnSuBorde)
{
    const uint32_t sinSaltos = CAPACIDADES_ALIADO & ~FL_USA_SALTO_DE_ACANTILADOS;
    struct Caso {
        const char* nombre;
        float alto;  // of column 0; the rest lie at 0
        bool cerrado;  // the cliff's edge is closed to jumps
        Vector3D desde, hasta;
        uint32_t capacidades;
        int32_t encontrada;
        std::vector<int32_t> tipos, poligonos;
    } casos[] = {
        {"jumped on the way",
         80,
         false,
         {5, 5, 80},
         {35, 5, 0},
         CAPACIDADES_ALIADO,
         0,
         {0, 9, 0, 0, 0},
         {0, 0, 1, 2, 3}},
        {"jumped at the start", 80, false, {9, 5, 80}, {15, 5, 0}, CAPACIDADES_ALIADO, 0, {0, 9, 0}, {0, 0, 1}},
        {"a drop the class steps down", 8, false, {5, 5, 8}, {35, 5, 0}, CAPACIDADES_ALIADO, 0, {}, {}},
        {"no cliff jumps", 80, false, {5, 5, 80}, {35, 5, 0}, sinSaltos, 1, {}, {}},
        {"an edge closed to jumps", 80, true, {5, 5, 80}, {35, 5, 0}, CAPACIDADES_ALIADO, 1, {}, {}},
        {"up the cliff", 80, false, {35, 5, 0}, {5, 5, 80}, CAPACIDADES_ALIADO, 1, {}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Escena(4, 1, [&k](int32_t c, int32_t, demo::PoligonoSector& p) {
            if (c == 0) demo::PonPlano(p, k.alto);
        });
        TramoPoligono* borde = P(0, 0)->BuscaTramoVecino(P(1, 0));
        ASSERT_NE(borde, nullptr);
        if (k.cerrado) borde->flags |= TRAMO_SIN_ACANTILADO;
        buscador.ReiniciaContadores();
        ASSERT_EQ(Busca(k.desde, k.hasta, TMOV_ALIADO, k.capacidades), k.encontrada);
        if (k.encontrada != 0) continue;
        EXPECT_EQ(resultado.directa, k.tipos.empty() ? 1 : 0);
        EXPECT_EQ(Tipos(), k.tipos);
        EXPECT_EQ(Poligonos(), k.poligonos);
        EXPECT_EQ(resultado.poligonoDestino, En(k.hasta.x, k.hasta.y));
        EXPECT_EQ(resultado.finDirecto[0], k.hasta.x);
        if (k.tipos.empty()) continue;
        CompruebaCadena();
        const int32_t i = int32_t(borde - P(0, 0)->tramos);
        EXPECT_EQ(resultado.GetPasos()[0].indiceTramoSalida, i);
        EXPECT_EQ(resultado.GetPasos()[1].indicePaso, i) << "the cliff step names its edge";
        // The straight line alone answers the same.
        ResultadoRuta directo;
        ASSERT_EQ(buscador.CompruebaMovimientoDirecto(&bicho, En(k.desde.x, k.desde.y), k.desde,
                                                      En(k.hasta.x, k.hasta.y), k.hasta, &directo, TMOV_ALIADO,
                                                      k.capacidades, &flags, 1),
                  0);
        ASSERT_EQ(directo.GetNumPasos(), resultado.GetNumPasos());
        EXPECT_EQ(directo.GetPasos()[1].tipo, LOCALIZACION_ACANTILADO);
    }
}

TEST_F(BuscadorPrueba, UnaClaseSinSubidaNoPasaNingunEscalon)
{
    // Column 1 stands 5 higher: the allies' class climbs 10, the corpse's none.
    Escena(3, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 1) demo::PonPlano(p, 5.0f);
    });
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_ALIADO), 0);
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_CADAVER), 1);
    EXPECT_EQ(resultado.GetNumPasos(), 0);
    EXPECT_FLOAT_EQ(resultado.coste, -1.0f);
}

TEST_F(BuscadorPrueba, LosFallosSeRecuerdanHastaQueCambiaElMapa)
{
    Escena(3, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 1) Muro(p);
    });
    ASSERT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 1);
    EXPECT_EQ(buscador.GetMemoria().GetNumFallos(), 1);
    // The wall opens, but the same request fails at once until the map is said to have changed.
    P(1, 0)->flags |= POLIGONO_TRANSITABLE;
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 1);
    EXPECT_EQ(buscador.GetMemoria().GetNumFallos(), 1);
    buscador.ReiniciaContadores();
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 0);

    // A goal that is not walkable fails without a search, and is remembered.
    P(2, 0)->flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 1);
    ASSERT_EQ(buscador.GetMemoria().GetNumFallos(), 1);
    EXPECT_EQ(buscador.GetMemoria().GetFallo(0)->poligonoDestino, P(2, 0));
    EXPECT_EQ(buscador.GetMemoria().GetFallo(1), nullptr);
    // Not remembered: without a capability record, for a riding bicho, with a cost limit.
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(2, 0), {25, 5, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, nullptr, 1, false, -1.0f),
              1);
    entorno.bicho.montado = true;
    EXPECT_EQ(Busca({5, 5, 0}, {25, 6, 0}), 1);
    entorno.bicho.montado = false;
    EXPECT_EQ(Busca({5, 5, 0}, {25, 7, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO, 1000.0f), 1);
    EXPECT_EQ(buscador.GetMemoria().GetNumFallos(), 1);
    // The ring keeps the last 50.
    for (int32_t i = 0; i < 60; ++i) Busca({5, 5, 0}, {25, 5, 0}, i % 13);
    EXPECT_EQ(buscador.GetMemoria().GetNumFallos(), MemoriaFallosRuta::MAX_FALLOS);
    EXPECT_EQ(buscador.GetMemoria().GetFallo(0)->clase, 59 % 13);
}

TEST_F(BuscadorPrueba, UnLimiteDeCosteCortaLaBusquedaSinRecordarla)
{
    Escena(3, 2, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 1 && r == 0) Muro(p);
    });
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO, 5.0f), 1);
    EXPECT_EQ(buscador.GetMemoria().GetNumFallos(), 0);
    ASSERT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO, 1000.0f), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{0, 3, 4, 5, 2}));
    const float coste = resultado.coste;
    // A limit just under the highest cost any node reached fails; one at the route's cost passes.
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO, coste), 0);
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO, coste - 0.01f), 1);
}

TEST_F(BuscadorPrueba, EntreTotalesIgualesGanaElUltimoInsertado)
{
    // A 3 x 3 grid whose middle row is a wall. The start's two neighbours, mirror images of each
    // other, are transfer polygons that both lead to the goal's polygon beyond the wall: they tie,
    // and the one inserted last (the western one: the start's ring meets its east edge first) is
    // expanded first and carries the route.
    Escena(3, 3, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (r == 1) Muro(p);
        if (r == 0 && c != 1) p.flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    });
    entorno.transfers[P(0, 0)] = {{15, 25, 0}, P(1, 2)};
    entorno.transfers[P(2, 0)] = {{15, 25, 0}, P(1, 2)};
    ASSERT_EQ(Busca({15, 5, 0}, {15, 25, 0}), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{1, 0, 7}));
    EXPECT_EQ(Tipos(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(resultado.GetPasos()[0].indiceTramoSalida, 3);  // the west edge
}

TEST_F(BuscadorPrueba, UnPoligonoEnPiezasSeEntraUnaVezPorPieza)
{
    // Row 10..20: A (0..10), Q (10..30) in two pieces split at x 20; row 0..10 under Q: C (10..20)
    // is a wall, G (20..30) the goal; row 20..30: E (10..30) over Q. Whole, Q leads from A to G;
    // in pieces, the west piece reaches the east one only through E.
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 10, 10, 20, 0);  // A 0
    demo::PoligonoSector& q = malla.Anade({{10, 10}, {20, 10}, {30, 10}, {30, 20}, {10, 20}});  // Q 1
    demo::PonPlano(q, 0);
    q.flags |= POLIGONO_TRANSITABLE;
    prueba::Caja(malla, 10, 0, 20, 10, 0, 0);  // C 2
    prueba::Caja(malla, 20, 0, 30, 10, 0);  // G 3
    prueba::Caja(malla, 10, 20, 30, 30, 0);  // E 4
    lista = prueba::CargaEscena(malla.Termina("PIEZAS", {"Z"}));
    ASSERT_TRUE(lista);
    g = lista->GetGeometria(0);
    PoligonoMapa& Q = *g->GetPoligonoPorIndice(1);
    ASSERT_EQ(Q.numTramos, 5);
    const auto busca = [&] { return Busca({5, 15, 0}, {25, 5, 0}); };
    ASSERT_EQ(busca(), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{0, 1, 3}));

    Q.numPiezas = 2;
    Q.piezas = std::make_unique<PiezaConvexa[]>(2);
    for (int32_t k = 0; k < 2; ++k) {
        Q.piezas[k].id = k;
        Q.piezas[k].numSemiplanos = 1;
        Q.piezas[k].semiplanos = std::make_unique<SemiplanoPieza[]>(1);
        Q.piezas[k].semiplanos[0] = k == 0 ? SemiplanoPieza{20, 10, 20, 20} : SemiplanoPieza{20, 20, 20, 10};
    }
    // Ring: (10,10)-(20,10) over C, (20,10)-(30,10) over G, the east side, the top under E, the
    // west side on A.
    Q.tramos[0].subtramos = {{{10, 10}, {20, 10}, 0}};
    Q.tramos[1].subtramos = {{{20, 10}, {30, 10}, 1}};
    Q.tramos[2].subtramos = {{{30, 10}, {30, 20}, 1}};
    Q.tramos[3].subtramos = {{{30, 20}, {20, 20}, 1}, {{20, 20}, {10, 20}, 0}};
    Q.tramos[4].subtramos = {{{10, 20}, {10, 10}, 0}};
    buscador.ReiniciaContadores();
    ASSERT_EQ(busca(), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{0, 1, 4, 1, 3}));
    CompruebaCadena();
    EXPECT_EQ(resultado.GetPasos()[1].indiceTramoSalida, 3);
    EXPECT_EQ(resultado.GetPasos()[1].indiceSubtramoSalida, 1);

    // The west piece's stretch of the top edge shorter than 0.3 is never crossed.
    Q.tramos[3].subtramos = {{{30, 20}, {10.2f, 20}, 1}, {{10.2f, 20}, {10, 20}, 0}};
    buscador.ReiniciaContadores();
    EXPECT_EQ(busca(), 1);
    Q.tramos[3].subtramos = {{{30, 20}, {10.4f, 20}, 1}, {{10.4f, 20}, {10, 20}, 0}};
    buscador.ReiniciaContadores();
    EXPECT_EQ(busca(), 0);
}

TEST_F(BuscadorPrueba, TransfersYAutotransfers)
{
    // A 5 x 1 strip cut by a wall at column 2; column 1 is a transfer polygon leading to column 4.
    Escena(5, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 2) Muro(p);
        if (c == 1) p.flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    });
    entorno.transfers[P(1, 0)] = {{45, 5, 0}, P(4, 0)};
    ASSERT_EQ(Busca({5, 5, 0}, {35, 5, 0}), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{0, 1, 4, 3}));
    EXPECT_EQ(Tipos(), (std::vector<int32_t>{0, 0, 1, 0}));
    CompruebaCadena();
    // No bicho, no transfer.
    EXPECT_EQ(buscador.CompruebaMovimiento(nullptr, P(0, 0), {5, 5, 0}, P(3, 0), {35, 5, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, false, -1.0f),
              1);
    // Without automatic transfers the transfer polygon is not entered by an edge, but a route
    // that starts on it still takes its transfer.
    EXPECT_EQ(Busca({5, 5, 0}, {35, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO | FL_NO_USA_AUTOTRANSFERS), 1);
    ASSERT_EQ(Busca({15, 5, 0}, {35, 5, 0}, TMOV_ALIADO, CAPACIDADES_ALIADO | FL_NO_USA_AUTOTRANSFERS), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{1, 4, 3}));
}

TEST_F(BuscadorPrueba, DosTransfersAlMismoSitioValenComoObjetivo)
{
    // A 3 x 3 grid with a wall in the middle column's two lower cells; the two cells east of it
    // both carry over to the north-west corner. The goal is the south-east one; reaching the
    // east-middle one first ends the search there, at its centre.
    Escena(3, 3, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 1 && r < 2) Muro(p);
        if (c == 2 && r < 2) p.flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    });
    entorno.transfers[P(2, 0)] = {{5, 25, 0}, P(0, 2)};
    entorno.transfers[P(2, 1)] = {{5, 25, 0}, P(0, 2)};
    ASSERT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 0);
    EXPECT_EQ(Poligonos(), (std::vector<int32_t>{0, 3, 6, 7, 8, 5}));
    EXPECT_EQ(resultado.poligonoDestino, P(2, 1));
    EXPECT_EQ(resultado.finDirecto[0], P(2, 1)->centro.x);
    EXPECT_EQ(resultado.finDirecto[1], P(2, 1)->centro.y);
}

TEST_F(BuscadorPrueba, CadaPasoPorSuCapacidad)
{
    Bicho valla, puerta, escala, marca;
    CLista<Bicho*> marcas;
    marcas.Anade(&marca);
    struct Caso {
        const char* nombre;
        int32_t columnas;
        std::function<void(int32_t, int32_t, demo::PoligonoSector&)> escena;
        std::function<void(BuscadorPrueba&)> prepara;
        Vector3D desde, hasta;
        int32_t clase;
        uint32_t capacidad;  // the capability the passage needs
        std::vector<int32_t> tipos;
    };
    const auto muroEnMedio = [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 1) Muro(p);
    };
    const auto alto = [](float h) {
        return [h](int32_t c, int32_t, demo::PoligonoSector& p) {
            if (c == 1) demo::PonPlano(p, h);
        };
    };
    const Caso casos[] = {
        {"fence",
         3,
         muroEnMedio,
         [&](BuscadorPrueba& t) {
             const int32_t k = t.P(0, 0)->auxiliares.Anade(1);
             t.P(0, 0)->auxiliares[k] = {{9, 5, 0}, {21, 5, 0}, t.P(2, 0), 0, 0, &valla};
         },
         {5, 5, 0},
         {25, 5, 0},
         TMOV_ALIADO,
         FL_USA_VALLAS,
         {0, 7, 0}},
        {"special fence",
         3,
         muroEnMedio,
         [&](BuscadorPrueba& t) {
             const int32_t k = t.P(0, 0)->auxiliares.Anade(1);
             t.P(0, 0)->auxiliares[k] = {{9, 5, 0}, {21, 5, 0}, t.P(2, 0), 0, 0, &valla};
             t.entorno.especiales[&valla] = 1;
         },
         {5, 5, 0},
         {25, 5, 0},
         TMOV_ALIADO,
         FL_USA_VALLAS_ESPECIALES,
         {0, 7, 0}},
        {"ledge", 2, alto(40), nullptr, {5, 5, 0}, {15, 5, 40}, TMOV_ALIADO, FL_USA_ENCARAMARSE, {0, 8, 0}},
        {"cliff into water",
         2,
         [](int32_t c, int32_t, demo::PoligonoSector& p) {
             demo::PonPlano(p, c == 0 ? 60.0f : 0.0f);
             if (c == 1) p.terreno = TERRENO_AGUA;
         },
         nullptr,
         {5, 5, 60},
         {15, 5, 0},
         TMOV_ALIADO_SIGUIENTE_OBJETIVO,
         FL_USA_SALTO_DE_ACANTILADOS_A_AGUA,
         {0, 9, 0}},
        {"door into another scenario",
         3,
         muroEnMedio,
         [&](BuscadorPrueba& t) {
             t.P(0, 0)->puerta = &puerta;
             PuertaRuta d;
             d.posicion = {8, 5, 0};
             d.salida = {{25, 5, 0}, t.P(2, 0)};
             t.entorno.puertas[&puerta] = d;
         },
         {5, 5, 0},
         {25, 5, 0},
         TMOV_ALIADO,
         FL_USA_TRANSFERS,
         {0, 4, 0}},
        {"ladder on an edge",
         2,
         alto(100),
         [&](BuscadorPrueba& t) {
             t.P(0, 0)->tramos[1].escala = &escala;
             EscalaRuta e;
             e.longitud = 100;
             e.accesos[0] = {{8, 5, 0}, t.P(0, 0)};
             e.accesos[1] = {{12, 5, 100}, t.P(1, 0)};
             t.entorno.escalas[&escala] = e;
         },
         {5, 5, 0},
         {15, 5, 100},
         TMOV_ALIADO,
         FL_USA_ESCALAS,
         {0, 2, 0}},
        {"ladder from its end marker",
         2,
         alto(100),
         [&](BuscadorPrueba& t) {
             EscalaRuta e;
             e.longitud = 100;
             e.accesos[0] = {{8, 5, 0}, t.P(0, 0)};
             e.accesos[1] = {{12, 5, 100}, t.P(1, 0)};
             t.entorno.escalas[&escala] = e;
             t.entorno.marcas[t.P(0, 0)] = &marcas;
             t.entorno.datosMarcas[&marca] = {{8, 5, 0}, 1, &escala};
         },
         {5, 5, 0},
         {15, 5, 100},
         TMOV_ALIADO,
         FL_USA_ESCALAS,
         {0, 3, 0}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        entorno = EntornoBusquedaPrueba();
        Escena(k.columnas, 1, k.escena);
        if (k.prepara) k.prepara(*this);
        const uint32_t sin =
            CAPACIDADES_ALIADO & ~(FL_USA_VALLAS | FL_USA_VALLAS_ESPECIALES | FL_USA_ENCARAMARSE | FL_USA_TRANSFERS |
                                   FL_USA_ESCALAS | FL_USA_SALTO_DE_ACANTILADOS | FL_USA_SALTO_DE_ACANTILADOS_A_AGUA);
        buscador.ReiniciaContadores();
        EXPECT_EQ(Busca(k.desde, k.hasta, k.clase, sin), 1) << "without the capability";
        buscador.ReiniciaContadores();
        ASSERT_EQ(Busca(k.desde, k.hasta, k.clase, sin | k.capacidad), 0);
        EXPECT_EQ(Tipos(), k.tipos);
        EXPECT_EQ(resultado.GetPasos()[1].poligono, resultado.GetPasos()[0].poligono);
        EXPECT_EQ(resultado.GetPasos()[2].poligono, En(k.hasta.x, k.hasta.y));
        EXPECT_GT(resultado.coste, 0.0f);
    }
}

TEST_F(BuscadorPrueba, PuertasCerradasYEscalasOcupadas)
{
    Escena(3, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 1) Muro(p);
    });
    Bicho puerta;
    P(0, 0)->puerta = &puerta;
    PuertaRuta d;
    d.posicion = {8, 5, 0};
    d.salida = {{25, 5, 0}, P(2, 0)};
    struct Caso {
        const char* nombre;
        void (*cambia)(PuertaRuta&);
        int32_t clase;
        uint8_t selector;
        int32_t esperado;
    } casos[] = {
        {"shut", [](PuertaRuta&) {}, TMOV_ALIADO, 1, 0},
        {"blocked", [](PuertaRuta& p) { p.bloqueada = true; }, TMOV_ALIADO, 1, 1},
        {"blocked, for the next target too", [](PuertaRuta& p) { p.bloqueada = true; }, TMOV_ALIADO_SIGUIENTE_OBJETIVO,
         1, 1},
        {"open, with selector 1", [](PuertaRuta& p) { p.abierta = true; }, TMOV_ALIADO, 1, 1},
        {"open, with selector 0", [](PuertaRuta& p) { p.abierta = true; }, TMOV_ALIADO, 0, 0},
        {"open, for the next target", [](PuertaRuta& p) { p.abierta = true; }, TMOV_ALIADO_SIGUIENTE_OBJETIVO, 1, 0},
        {"held, with selector 0", [](PuertaRuta& p) { p.retencion = true; }, TMOV_ALIADO, 0, 1},
        {"for small ones only", [](PuertaRuta& p) { p.soloMarcados = true; }, TMOV_ALIADO, 1, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        PuertaRuta esta = d;
        k.cambia(esta);
        entorno.puertas[&puerta] = esta;
        buscador.ReiniciaContadores();
        EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(2, 0), {25, 5, 0}, &resultado, k.clase,
                                               CAPACIDADES_ALIADO, &flags, k.selector, false, -1.0f),
                  k.esperado);
    }
    // A small one passes the small ones' door.
    entorno.bicho.flags = 0x400;
    buscador.ReiniciaContadores();
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 0);
}

TEST_F(BuscadorPrueba, EntradasQueFaltanYPoolsPequenos)
{
    Escena(3, 2, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
        if (c == 1 && r == 0) Muro(p);
    });
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, nullptr, {5, 5, 0}, P(2, 0), {25, 5, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, false, -1.0f),
              1);
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(2, 0), {25, 5, 0}, nullptr, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, false, -1.0f),
              1);
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}, 13), 1) << "no such class";
    // The kind filter: a bicho whose kind no path tool moves is not searched for.
    entorno.bicho.tipo = 3;
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(0, 0), {6, 6, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, true, -1.0f),
              1);
    // The refusal is remembered like any failure.
    entorno.bicho.tipo = 1;
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(0, 0), {6, 6, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, true, -1.0f),
              1);
    buscador.ReiniciaContadores();
    EXPECT_EQ(buscador.CompruebaMovimiento(&bicho, P(0, 0), {5, 5, 0}, P(0, 0), {6, 6, 0}, &resultado, 0,
                                           CAPACIDADES_ALIADO, &flags, 1, true, -1.0f),
              0);
    // A pool too small for the route drops nodes and finds nothing; no pool, no search.
    ASSERT_EQ(buscador.Inicializa(3), 0);
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 1);
    EXPECT_EQ(buscador.Inicializa(0), 1);
    buscador.ReiniciaContadores();
    EXPECT_EQ(Busca({5, 5, 0}, {25, 5, 0}), 1);
    // The straight line alone.
    ASSERT_EQ(buscador.Inicializa(16), 0);
    EXPECT_EQ(buscador.CompruebaMovimientoDirecto(&bicho, P(0, 0), {5, 5, 0}, P(0, 1), {5, 15, 0}, &resultado, 0,
                                                  CAPACIDADES_ALIADO, &flags, 1),
              0);
    EXPECT_EQ(resultado.directa, 1);
    EXPECT_EQ(buscador.CompruebaMovimientoDirecto(&bicho, P(0, 0), {5, 5, 0}, P(2, 0), {25, 5, 0}, &resultado, 0,
                                                  CAPACIDADES_ALIADO, &flags, 1),
              1);
}

}  // namespace
