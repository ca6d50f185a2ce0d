// The sector file reader: what a file reads back as, the links and marks derived from its edges,
// the slots, and the refusal of damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Juego/Geometria/EscenaPrueba.h"

namespace {

using prueba::Caja;
using prueba::CargaEscena;
using prueba::Poligono;
using prueba::Tramo;

// Two boxes (the second sloped), an empty record and a deck over the first box, with zones
// whose names fill their whole field.
demo::SectorDescrito Basico()
{
    demo::MallaSector malla;
    demo::PoligonoSector& a = Caja(malla, 0, 0, 10, 10, 0, POLIGONO_TRANSITABLE | POLIGONO_RALENTIZA);
    a.terreno = TERRENO_ORILLA;
    a.grafico = TERRENOGRAFICO_ORILLA;
    a.zonas[1] = 0x80000001u;
    a.flagsTramos = {TRAMO_SIN_PARED, TRAMO_ESCALABLE, 0, TRAMO_SIN_GANCHO};
    demo::PoligonoSector& b = malla.Anade({{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    demo::PonPlanoPorPuntos(b, {10, 0, 1}, {20, 0, 6}, {10, 10, 1});
    b.flags |= POLIGONO_TRANSITABLE;
    b.grafico = TERRENOGRAFICO_GRAVILLA;
    malla.AnadeVacio();
    demo::PoligonoSector& d = Caja(malla, 2, 2, 8, 8, 3, POLIGONO_TRANSITABLE, true);
    d.vecinos.assign(4, -1);
    return malla.Termina("ESCENA_CON_UN_NOMBRE_DE_32_BYTES", {"UNO", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"});
}

TEST(CargadorSectores, UnFicheroDeNuestroEscritorSeLeeComoSeDescribio)
{
    const demo::SectorDescrito s = Basico();
    auto lista = CargaEscena(s);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    prueba::ComparaConDescripcion(g, s);
    EXPECT_EQ(std::string(g.nombre), "ESCENA_CON_UN_NOMBRE_DE_32_BYTES");
    EXPECT_EQ(std::string(g.fichero), "PRUEBA.SEC");
    EXPECT_EQ(g.numPoligonos, 3u);
    EXPECT_EQ(g.numPoligonosSuperiores, 1u);
    EXPECT_EQ(g.poligonosSuperiores, &Poligono(g, 3));
    EXPECT_EQ(g.numTramos, 12u);
    EXPECT_TRUE(g.rejilla.IsConstruida()) << "computed when the file has none";
    EXPECT_FALSE(g.rejilla.leida);

    PoligonoMapa& b = Poligono(g, 1);
    EXPECT_EQ(b.GetAlturaEn(20, 5), 6.0f);
    EXPECT_EQ(b.centro.x, 15.0f);
    EXPECT_EQ(b.centro.y, 5.0f);
    EXPECT_FLOAT_EQ(b.centro.z, 3.5f);
    EXPECT_EQ(b.minX, 10.0f);
    EXPECT_EQ(b.maxY, 10.0f);
    const TramoPoligono& t = Tramo(b, 10, 0, 20, 0);
    EXPECT_EQ(t.zOrigen, 1.0f);
    EXPECT_EQ(t.zDestino, 6.0f);
    EXPECT_EQ(t.dx, 10.0f);
    EXPECT_EQ(t.dy, 0.0f);
    EXPECT_EQ(t.cadena, SIN_CADENA);
    EXPECT_EQ(t.marcaVisita, 0);
    EXPECT_EQ(b.corriente, 0);
    EXPECT_EQ(b.puerta, nullptr);
    EXPECT_EQ(Poligono(g, 2).numTramos, 0) << "the empty record";
    EXPECT_EQ(g.GetPoligonoBajoPunto(15, 5, 3.5f), &b);
}

TEST(CargadorSectores, AlturaPlanaAjustadaAUnEntero)
{
    struct Caso {
        float a, c;
        bool plano;
        float leida;
    };
    for (const Caso& k :
         {Caso{0, 12.97f, false, 13.0f}, Caso{0, 12.94f, false, 12.94f}, Caso{0, 13.04f, true, 13.0f},
          Caso{0, -2.96f, false, -3.0f}, Caso{0.001f, 12.97f, false, 12.97f}, Caso{0.001f, 12.97f, true, 12.97f}}) {
        demo::MallaSector malla;
        demo::PoligonoSector& p = Caja(malla, 0, 0, 10, 10, 0);
        p.a = k.a;
        p.c = k.c;
        if (!k.plano) p.flags &= ~POLIGONO_PLANO;
        auto lista = CargaEscena(malla.Termina("AJUSTE", {}));
        ASSERT_TRUE(lista);
        PoligonoMapa& leido = Poligono(*lista->GetGeometria(0), 0);
        EXPECT_EQ(leido.c, k.leida) << k.a << " " << k.c;
        if (k.plano) {
            EXPECT_EQ(leido.GetAlturaEn(10, 10), k.leida) << "the flat flag keeps a and b out";
        }
    }
}

// Two boxes side by side, 100 x `lado`: the left one at hl, the right one at hr; the left one's
// edge (100, 0)-(100, lado) faces the right one.
struct DosCajas {
    float hl = 0, hr = 0, lado = 100;
    uint32_t flagsL = POLIGONO_TRANSITABLE, flagsR = POLIGONO_TRANSITABLE;
    uint8_t terrenoL = TERRENO_TIERRA, terrenoR = TERRENO_TIERRA;
    uint32_t tramoL = 0, tramoR = 0;

    std::unique_ptr<ListaGeometriasEscenario> Carga() const
    {
        demo::MallaSector malla;
        demo::PoligonoSector& l = Caja(malla, 0, 0, 100, lado, hl, flagsL);
        l.terreno = terrenoL;
        l.flagsTramos[1] = tramoL;
        demo::PoligonoSector& r = Caja(malla, 100, 0, 200, lado, hr, flagsR);
        r.terreno = terrenoR;
        r.flagsTramos[3] = tramoR;
        return CargaEscena(malla.Termina("DOS", {}));
    }
};

TEST(CargadorSectores, EscalonEncaramableEntre35y50)
{
    struct Caso {
        const char* que;
        DosCajas cajas;
        bool encaramable;
    };
    const auto Con = [](float hl, float hr) {
        DosCajas d;
        d.hl = hl, d.hr = hr;
        return d;
    };
    DosCajas aguaR = Con(0, 40), aguaL = Con(0, 40), sinL = Con(0, 40), sinR = Con(0, 40), noTransitable = Con(0, 40);
    aguaR.terrenoR = TERRENO_AGUA;
    aguaL.terrenoL = TERRENO_SUBMARINO;
    sinL.tramoL = TRAMO_SIN_ENCARAMAR;
    sinR.tramoR = TRAMO_SIN_ENCARAMAR;
    noTransitable.flagsR = 0;
    const Caso casos[] = {
        {"35", Con(0, 35), true},
        {"50", Con(0, 50), true},
        {"34.9", Con(0, 34.9f), false},
        {"50.1", Con(0, 50.1f), false},
        {"a drop of 40", Con(40, 0), true},
        {"water on the far side", aguaR, false},
        {"deep water on the near side", aguaL, false},
        {"kept out on the near side", sinL, false},
        {"kept out on the far side", sinR, false},
        {"far side not walkable", noTransitable, false},
    };
    for (const Caso& c : casos) {
        auto lista = c.cajas.Carga();
        ASSERT_TRUE(lista);
        const TramoPoligono& e = Tramo(Poligono(*lista->GetGeometria(0), 0), 100, 0, 100, 100);
        ASSERT_NE(e.gemelo, nullptr) << c.que;
        EXPECT_EQ((e.flags & TRAMO_ENCARAMABLE) != 0, c.encaramable) << c.que;
        EXPECT_EQ((e.flags & TRAMO_BAJADA) != 0, c.cajas.hr < c.cajas.hl) << c.que;
        EXPECT_NEAR(e.salto, std::fabs(c.cajas.hr - c.cajas.hl), 1e-4f) << c.que;
    }
}

TEST(CargadorSectores, SaltoConSignosOpuestosYDiferenciasPequenas)
{
    // The right box leans across the edge: 40 above at one corner, 40 below at the other.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    demo::PoligonoSector& r = malla.Anade({{100, 0}, {200, 0}, {200, 100}, {100, 100}});
    demo::PonPlanoPorPuntos(r, {100, 0, 40}, {200, 0, 40}, {100, 100, -40});
    r.flags |= POLIGONO_TRANSITABLE;
    auto lista = CargaEscena(malla.Termina("INCLINADA", {}));
    ASSERT_TRUE(lista);
    const TramoPoligono& e = Tramo(Poligono(*lista->GetGeometria(0), 0), 100, 0, 100, 100);
    EXPECT_FLOAT_EQ(e.salto, 40.0f);
    EXPECT_FALSE(e.flags & TRAMO_ENCARAMABLE) << "one corner up, the other down";
    EXPECT_TRUE(e.flags & TRAMO_BAJADA);

    DosCajas casi;
    casi.hr = 0.19f;
    auto plana = casi.Carga();
    ASSERT_TRUE(plana);
    const TramoPoligono& f = Tramo(Poligono(*plana->GetGeometria(0), 0), 100, 0, 100, 100);
    EXPECT_EQ(f.salto, 0.0f) << "differences below 0.2 count as none";
    EXPECT_FALSE(f.flags & TRAMO_BAJADA);
}

TEST(CargadorSectores, EscalaDesplegableYGanchoColgable)
{
    struct Caso {
        const char* que;
        DosCajas cajas;
        bool escala;
        bool gancho;
    };
    const auto Caida = [](float altura) {
        DosCajas d;
        d.hl = altura;
        return d;
    };
    DosCajas agua40 = Caida(40), agua39 = Caida(39), sinEscala = Caida(100), sinGancho = Caida(100);
    DosCajas valla = Caida(100), abajoNoTransitable = Caida(100), cortaEscala = Caida(100), cortaGancho = Caida(100);
    DosCajas desdeAgua = Caida(100), submarino = Caida(40);
    agua40.terrenoR = agua39.terrenoR = TERRENO_AGUA;
    submarino.terrenoR = TERRENO_SUBMARINO;
    sinEscala.tramoL = TRAMO_SIN_ESCALA;
    sinGancho.tramoL = TRAMO_SIN_GANCHO;
    valla.flagsL = POLIGONO_SECTOR_VALLA;
    abajoNoTransitable.flagsR = 0;
    cortaEscala.lado = 19;
    cortaGancho.lado = 11;
    desdeAgua.terrenoL = TERRENO_AGUA;
    const Caso casos[] = {
        {"a drop of exactly 60", Caida(60), true, false},
        {"a drop of 61", Caida(61), true, true},
        {"a drop of 59", Caida(59), false, false},
        {"40 onto water", agua40, true, false},
        {"39 onto water", agua39, false, false},
        {"40 onto deep water is not enough", submarino, false, false},
        {"no ladder here", sinEscala, false, true},
        {"no hook here", sinGancho, true, false},
        {"from a fence sector", valla, true, true},
        {"onto ground nobody walks", abajoNoTransitable, false, false},
        {"an edge of 19", cortaEscala, false, true},
        {"an edge of 11", cortaGancho, false, false},
        {"from water", desdeAgua, true, false},
    };
    for (const Caso& c : casos) {
        auto lista = c.cajas.Carga();
        ASSERT_TRUE(lista);
        const TramoPoligono& e = Tramo(Poligono(*lista->GetGeometria(0), 0), 100, 0, 100, c.cajas.lado);
        EXPECT_EQ((e.flags & TRAMO_ESCALA_DESPLEGABLE) != 0, c.escala) << c.que;
        EXPECT_EQ((e.flags & TRAMO_GANCHO_COLGABLE) != 0, c.gancho) << c.que;
        const TramoPoligono& abajo = *e.gemelo;
        EXPECT_FALSE(abajo.flags & (TRAMO_ESCALA_DESPLEGABLE | TRAMO_GANCHO_COLGABLE)) << "the lower side: " << c.que;
    }
}

TEST(CargadorSectores, GemelosYTramosEscalables)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0).flagsTramos[1] = TRAMO_ESCALABLE;
    Caja(malla, 100, 0, 200, 100, 0);
    Caja(malla, 300, 0, 400, 100, 0);
    demo::SectorDescrito s = malla.Termina("GEMELOS", {});
    s.poligonos[1].vecinos[0] = 2;  // a neighbour without the reversed edge
    auto lista = CargaEscena(s);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    TramoPoligono& e = Tramo(Poligono(g, 0), 100, 0, 100, 100);
    TramoPoligono& q = Tramo(Poligono(g, 1), 100, 100, 100, 0);
    EXPECT_EQ(e.gemelo, &q);
    EXPECT_EQ(q.gemelo, &e);
    EXPECT_TRUE(q.flags & TRAMO_ESCALABLE) << "shared with the twin";
    const TramoPoligono& sinPar = Poligono(g, 1).tramos[0];
    EXPECT_EQ(sinPar.vecino, &Poligono(g, 2));
    EXPECT_EQ(sinPar.gemelo, nullptr);
    EXPECT_EQ(sinPar.salto, 1e8f);
}

TEST(CargadorSectores, UnPoligonoSuperiorTomaElTramoDelSueloQueToca)
{
    // Ground, then a deck 40 high continuing it: the ground's edge, a border in the file, leads
    // onto the deck; the deck's step and climb mark are the ground edge's too.
    demo::MallaSector malla;
    demo::PoligonoSector& suelo = Caja(malla, 0, 0, 100, 100, 0);
    suelo.vecinos[1] = -1;
    Caja(malla, 100, 0, 200, 100, 40, POLIGONO_TRANSITABLE, true);
    auto lista = CargaEscena(malla.Termina("SUBIDA", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    TramoPoligono& e = Tramo(Poligono(g, 0), 100, 0, 100, 100);
    TramoPoligono& d = Tramo(Poligono(g, 1), 100, 100, 100, 0);
    EXPECT_EQ(e.vecino, &Poligono(g, 1));
    EXPECT_EQ(e.gemelo, &d);
    EXPECT_EQ(d.vecino, &Poligono(g, 0));
    EXPECT_EQ(e.salto, 40.0f);
    EXPECT_TRUE(d.flags & TRAMO_ENCARAMABLE);
    EXPECT_TRUE(e.flags & TRAMO_ENCARAMABLE);
}

TEST(CargadorSectores, PoligonosCubiertos)
{
    // Ground in three boxes; a deck 20 high over the middle one and reaching into the first; a
    // lower deck under it; a box of ground beyond; a deck where there is no ground.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    Caja(malla, 100, 0, 200, 100, 0);
    Caja(malla, 200, 0, 300, 100, 0);
    Caja(malla, 400, 0, 500, 100, 0);
    Caja(malla, 80, 20, 180, 80, 20, POLIGONO_TRANSITABLE, true);
    Caja(malla, 130, 30, 170, 70, 10, POLIGONO_TRANSITABLE, true);
    Caja(malla, 620, 20, 680, 80, 5, POLIGONO_TRANSITABLE, true);
    demo::SectorDescrito s = malla.Termina("CUBIERTA", {});
    for (size_t i = 4; i < 7; ++i) s.poligonos[i].vecinos.assign(4, -1);
    auto lista = CargaEscena(s);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    const bool cubiertos[] = {true, true, false, false, false, true, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ((Poligono(g, i).flags & POLIGONO_CUBIERTO) != 0, cubiertos[i]) << "polygon " << i;
}

TEST(CargadorSectores, HuecosYOrdenDeCarga)
{
    const std::vector<uint8_t> a = demo::EscribeSector(Basico());
    CargadorSectores c;
    EXPECT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 0), 1) << "not prepared";
    EXPECT_EQ(c.Prepara(0), 1);
    EXPECT_EQ(c.Prepara(-3), 1);

    ASSERT_EQ(c.Prepara(2), 0);
    EXPECT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 2), 1) << "beyond the slots";
    ASSERT_EQ(c.Prepara(2), 0);
    EXPECT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", -1), 1);

    ASSERT_EQ(c.Prepara(2), 0);
    ASSERT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 1), 0);
    EXPECT_EQ(c.GetLista(), nullptr) << "not every slot read";
    EXPECT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 1), 1) << "a slot read twice";
    EXPECT_EQ(c.GetNumCargadas(), 0) << "every slot freed, the first load included";
    EXPECT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 0), 1) << "later calls fail";

    ASSERT_EQ(c.Prepara(2), 0);
    ASSERT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "SEGUNDO", 1), 0);
    ASSERT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "PRIMERO", 0), 0);
    ASSERT_NE(c.GetLista(), nullptr);
    auto lista = c.TomaLista();
    ASSERT_TRUE(lista);
    EXPECT_EQ(c.GetLista(), nullptr);
    EXPECT_EQ(std::string(lista->GetGeometria(0)->fichero), "PRIMERO");
    EXPECT_EQ(std::string(lista->GetGeometria(1)->fichero), "SEGUNDO");
    EXPECT_EQ(lista->GetGeometria(1)->lista, lista.get());

    std::vector<uint8_t> malo = a;
    prueba::PonEntero(malo, 4, 2);
    ASSERT_EQ(c.Prepara(2), 0);
    ASSERT_EQ(c.CargaSectorDeMemoria(a.data(), a.size(), "A", 0), 0);
    EXPECT_EQ(c.CargaSectorDeMemoria(malo.data(), malo.size(), "B", 1), 1);
    EXPECT_EQ(c.GetNumCargadas(), 0) << "a damaged second file frees the first scene";
}

TEST(CargadorSectores, RejillaLeidaIgualALaCalculada)
{
    const demo::SectorDescrito sinRejilla = Basico();
    auto calculada = CargaEscena(sinRejilla);
    ASSERT_TRUE(calculada);
    RejillaPoligonos& esperada = calculada->GetGeometria(0)->rejilla;
    esperada.OrdenaCeldas();
    for (demo::RejillaSector tipo : {demo::RejillaSector::Hash, demo::RejillaSector::Has2}) {
        auto leida = CargaEscena(prueba::ConRejilla(sinRejilla, tipo));
        ASSERT_TRUE(leida);
        const RejillaPoligonos& r = leida->GetGeometria(0)->rejilla;
        EXPECT_TRUE(r.leida);
        EXPECT_EQ(r.celdasPropias, tipo == demo::RejillaSector::Hash);
        prueba::ComparaRejillas(r, esperada);
    }
}

TEST(CargadorSectores, UnaCeldaLeidaSinPoligonosNoTieneNadaYElOrdenEsPorAltura)
{
    // Three boxes stacked at one place (a ground and two decks), listed lowest first in the file.
    demo::MallaSector malla;
    Caja(malla, 0, 0, 200, 100, 0);
    Caja(malla, 10, 10, 50, 50, 10, POLIGONO_TRANSITABLE, true);
    Caja(malla, 10, 10, 50, 50, 20, POLIGONO_TRANSITABLE, true);
    Caja(malla, 12, 12, 40, 40, 20, POLIGONO_TRANSITABLE, true);
    demo::SectorDescrito s = malla.Termina("PILA", {});
    for (size_t i = 1; i < 4; ++i) s.poligonos[i].vecinos.assign(4, -1);
    s.rejilla = demo::RejillaSector::Hash;
    s.columnas = 4;
    s.filas = 2;
    s.celdas = {{0, 1, 2, 3}, {0}, {0}, {0}, {0}, {}, {0}, {0}};
    auto lista = CargaEscena(s);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    int32_t n = 0;
    PoligonoMapa** celda = g.rejilla.GetPoligonosCelda(0, 0, n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(celda[0]->indice, 2) << "highest first; equal heights in file order";
    EXPECT_EQ(celda[1]->indice, 3);
    EXPECT_EQ(celda[2]->indice, 1);
    EXPECT_EQ(celda[3]->indice, 0);
    EXPECT_EQ(g.rejilla.GetPoligonosCelda(1, 1, n), nullptr);
    EXPECT_EQ(g.rejilla.GetCeldaPoligonos(1, 1)->cuenta, CELDA_SIN_NADA);
    EXPECT_EQ(g.GetPoligonoBajoPunto(70, 70, 0), nullptr) << "a cell that holds nothing finds nothing";
    EXPECT_EQ(g.GetPoligonoBajoPunto(20, 20, 30), &Poligono(g, 2));
    EXPECT_EQ(g.GetPoligonoBajoPunto(20, 20, 15), &Poligono(g, 1));
}

TEST(CargadorSectores, FicherosDanadosSeRechazan)
{
    const demo::SectorDescrito s = prueba::ConRejilla(Basico(), demo::RejillaSector::Has2);
    const std::vector<uint8_t> bueno = demo::EscribeSector(s);
    {
        CargadorSectores c;
        ASSERT_EQ(prueba::Carga(bueno, c), 0) << c.GetError();
    }
    const prueba::PartesFichero partes(s);
    const size_t cuentas = partes.cuentas, tramos = partes.tramos, poligono = partes.poligonos[0],
                 rejilla = partes.rejilla;
    const int32_t total = 4, v = int32_t(s.vertices.size());
    ASSERT_EQ(s.celdas.size(), 1u);
    ASSERT_EQ(s.celdas[0].size(), size_t(total));
    struct Parche {
        const char* que;
        size_t posicion;
        int32_t valor;
    };
    const Parche parches[] = {
        {"version 2", 4, 2},
        {"129 zones", 8, 129},
        {"a negative zone count", 8, -1},
        {"zones beyond the end", 8, 100},
        {"no vertices", cuentas, 0},
        {"a negative vertex count", cuentas, -5},
        {"vertices beyond the end", cuentas, 1 << 28},
        {"edges beyond the end", cuentas + 4, 1 << 27},
        {"a negative edge count", cuentas + 4, -1},
        {"no polygons", cuentas + 8, 0},
        {"polygons beyond the end", cuentas + 8, 100000},
        {"more upper polygons than polygons", cuentas + 12, 5},
        {"a negative upper count", cuentas + 12, -1},
        {"a ring using more edges than the file has", poligono, 13},
        {"a ring of 21 corners", poligono, 21},
        {"a negative ring", poligono, -1},
        {"an edge index beyond the edges", poligono + 72, 12},
        {"a negative edge index", poligono + 72, -1},
        {"a vertex index beyond the vertices", tramos, v},
        {"a negative vertex index", tramos, -1},
        {"a neighbour beyond the polygons", tramos + 12, 4},
        {"a neighbour of -2", tramos + 12, -2},
        {"an unknown grid tag", rejilla, 0x48415349},
        {"an entry total above the cells'", rejilla + 4, total + 1},
        {"an entry total below the cells'", rejilla + 4, total - 1},
        {"a negative entry total", rejilla + 4, -1},
        {"an entry total beyond the end", rejilla + 4, 1 << 29},
        {"more columns than the bounds give", rejilla + 12, 2},
        {"fewer rows than the bounds give", rejilla + 16, 0},
        {"a cell count of 65535", rejilla + 20, 65535},
        {"a cell count above 65535", rejilla + 20, 0x1FFFF},
        {"a negative cell count", rejilla + 20, -1},
        {"a grid index beyond the polygons", rejilla + 24, 4},
        {"a negative grid index", rejilla + 24, -1},
    };
    for (const Parche& p : parches) {
        std::vector<uint8_t> malo = bueno;
        prueba::PonEntero(malo, p.posicion, p.valor);
        CargadorSectores c;
        EXPECT_EQ(prueba::Carga(malo, c), 1) << p.que;
        EXPECT_FALSE(c.GetError().empty()) << p.que;
        EXPECT_EQ(c.GetLista(), nullptr) << p.que;
    }

    // The same faults in a grid of separate cells: what was allocated for them is freed.
    std::vector<uint8_t> hash = demo::EscribeSector(prueba::ConRejilla(Basico(), demo::RejillaSector::Hash));
    for (const Parche& p : {Parche{"a grid index beyond the polygons", rejilla + 20, 4},
                            Parche{"a cell count of 65535", rejilla + 16, 65535}}) {
        std::vector<uint8_t> malo = hash;
        prueba::PonEntero(malo, p.posicion, p.valor);
        CargadorSectores c;
        EXPECT_EQ(prueba::Carga(malo, c), 1) << p.que;
    }

    // A first word other than 1 means no grid section: what follows is not read.
    std::vector<uint8_t> sinMarca = bueno;
    prueba::PonEntero(sinMarca, 0, 2);
    CargadorSectores c;
    ASSERT_EQ(prueba::Carga(sinMarca, c), 0);
    EXPECT_FALSE(c.GetLista()->GetGeometria(0)->rejilla.leida);
}

TEST(CargadorSectores, UnFicheroCortadoEnCualquierPuntoSeRechaza)
{
    for (demo::RejillaSector tipo :
         {demo::RejillaSector::Ninguna, demo::RejillaSector::Hash, demo::RejillaSector::Has2}) {
        const std::vector<uint8_t> entero = demo::EscribeSector(prueba::ConRejilla(Basico(), tipo));
        for (size_t n = 0; n < entero.size(); ++n) {
            const std::vector<uint8_t> cortado(entero.begin(), entero.begin() + ptrdiff_t(n));
            CargadorSectores c;
            ASSERT_EQ(prueba::Carga(cortado, c), 1) << "cut at " << n << " of " << entero.size();
        }
        CargadorSectores c;
        EXPECT_EQ(prueba::Carga(entero, c), 0);
    }
}

TEST(CargadorSectores, EscenasDemasiadoGrandesSeRechazan)
{
    // More cells than a grid may have.
    demo::MallaSector ancha;
    Caja(ancha, 0, 0, 40000, 40000, 0);
    CargadorSectores c;
    EXPECT_EQ(prueba::Carga(demo::EscribeSector(ancha.Termina("ANCHA", {})), c), 1);

    // Within the grid, but 300 polygons each spanning the whole map: entering them would test
    // more than 256 cells per cell of the grid.
    demo::MallaSector solapada;
    for (int i = 0; i < 300; ++i) {
        demo::PoligonoSector& p = solapada.Anade({{0, 0}, {32000, float(i)}, {0, 32000}});
        demo::PonPlano(p, float(i));
        p.vecinos.assign(3, -1);
    }
    const demo::SectorDescrito s = solapada.Termina("SOLAPADA", {});
    EXPECT_EQ(prueba::Carga(demo::EscribeSector(s), c), 1);
    EXPECT_NE(c.GetError().find("grid"), std::string::npos) << c.GetError();
}

}  // namespace
