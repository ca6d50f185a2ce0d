// Wall feet and wall chains.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Juego/Geometria/EscenaPrueba.h"

namespace {

using Punto = demo::MallaSector::Punto;

// Walkable ground along a wall that turns by `grados` at (100, 0): the ground's edges
// (0, 0)-(100, 0) and (100, 0)-corner run along a block 100 high on their right.
std::unique_ptr<ListaGeometriasEscenario> ParedEnAngulo(double grados)
{
    const float c = float(std::cos(grados * M_PI / 180.0)), s = float(std::sin(grados * M_PI / 180.0));
    const Punto p1{0, 0}, p2{100, 0}, p3{100 + 100 * c, 100 * s}, p4{0, 200};
    demo::MallaSector malla;
    demo::PoligonoSector& suelo = malla.Anade({p1, p2, p3, p4});
    demo::PonPlano(suelo, 0);
    suelo.flags |= POLIGONO_TRANSITABLE;
    demo::PoligonoSector& muro = malla.Anade({{0, -100}, {300, -100}, p3, p2, p1});
    demo::PonPlano(muro, 100);
    return prueba::CargaEscena(malla.Termina("ANGULO", {}));
}

TEST(Paredes, CadenasSegunElAnguloEntreTramos)
{
    struct Caso {
        double grados;
        bool unaCadena;
    };
    for (const Caso& caso : {Caso{0, true}, Caso{29, true}, Caso{31, false}, Caso{-29, true}, Caso{-31, false}}) {
        auto lista = ParedEnAngulo(caso.grados);
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        g.MarcaTramosPared(false, false);
        g.NumeraCadenasPared();
        PoligonoMapa& suelo = prueba::Poligono(g, 0);
        const TramoPoligono &primero = suelo.tramos[0], &segundo = suelo.tramos[1];
        ASSERT_TRUE(primero.flags & TRAMO_SOLIDA);
        ASSERT_TRUE(segundo.flags & TRAMO_CADENA_PARED);
        EXPECT_EQ(primero.cadena, 0) << caso.grados;
        EXPECT_EQ(segundo.cadena, caso.unaCadena ? 0 : 1) << caso.grados;
        EXPECT_EQ(suelo.tramos[2].cadena, SIN_CADENA) << "not a wall";
    }
}

// Two pieces of ground side by side, the second one `escalon` higher, both along a wall of
// height 100 on y = 0.
std::unique_ptr<ListaGeometriasEscenario> ParedSobreJunta(float escalon, uint32_t flagsSegundo = 0)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 50, 0);
    prueba::Caja(malla, 100, 0, 200, 50, escalon, POLIGONO_TRANSITABLE | flagsSegundo);
    demo::PonPlano(malla.Anade({{0, -50}, {200, -50}, {200, 0}, {100, 0}, {0, 0}}), 100);
    return prueba::CargaEscena(malla.Termina("JUNTA", {}));
}

TEST(Paredes, UnaCadenaCruzaUnaJuntaLlana)
{
    struct Caso {
        float escalon;
        bool misma;
    };
    for (const Caso& caso : {Caso{0, true}, Caso{0.1f, true}, Caso{10, true}, Caso{10.5f, false}, Caso{20, false}}) {
        auto lista = ParedSobreJunta(caso.escalon);
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        g.MarcaTramosPared(false, false);
        g.NumeraCadenasPared();
        // Both wall feet run along y = 0 in the direction of the ground's rings (+x).
        const TramoPoligono& a = prueba::Tramo(prueba::Poligono(g, 0), 0, 0, 100, 0);
        const TramoPoligono& b = prueba::Tramo(prueba::Poligono(g, 1), 100, 0, 200, 0);
        ASSERT_NE(a.cadena, SIN_CADENA);
        ASSERT_NE(b.cadena, SIN_CADENA);
        EXPECT_EQ(a.cadena == b.cadena, caso.misma) << caso.escalon;
    }
}

TEST(Paredes, PieDeParedSegunAlturasTerrenoYFlags)
{
    struct Caso {
        const char* que;
        float alturaMuro;
        uint32_t flagsSuelo;
        uint8_t terrenoSuelo;
        uint8_t terrenoMuro;
        uint32_t flagsTramo;
        bool solida;
        bool cadena;
    };
    const Caso casos[] = {
        {"a rise of 51", 51, POLIGONO_TRANSITABLE, TERRENO_TIERRA, TERRENO_TIERRA, 0, true, true},
        {"a rise of exactly 50", 50, POLIGONO_TRANSITABLE, TERRENO_TIERRA, TERRENO_TIERRA, 0, false, false},
        {"ground that is not walkable", 100, 0, TERRENO_TIERRA, TERRENO_TIERRA, 0, false, false},
        {"ground in water", 100, POLIGONO_TRANSITABLE, TERRENO_AGUA, TERRENO_TIERRA, 0, false, false},
        {"a wall of deep water", 100, POLIGONO_TRANSITABLE, TERRENO_TIERRA, TERRENO_SUBMARINO, 0, false, false},
        {"an edge kept out", 100, POLIGONO_TRANSITABLE, TERRENO_TIERRA, TERRENO_TIERRA, TRAMO_SIN_PARED, false, false},
        {"crouching ground: a wall foot out of chains", 100, POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO,
         TERRENO_TIERRA, TERRENO_TIERRA, 0, true, false},
        {"automatic transfer ground", 100, POLIGONO_TRANSITABLE | POLIGONO_AUTOTRANSFER_PEATONES, TERRENO_TIERRA,
         TERRENO_TIERRA, 0, true, false},
    };
    for (const Caso& c : casos) {
        demo::MallaSector malla;
        demo::PoligonoSector& suelo = prueba::Caja(malla, 0, 0, 100, 50, 0, c.flagsSuelo);
        suelo.terreno = c.terrenoSuelo;
        suelo.flagsTramos[0] = c.flagsTramo;
        prueba::Caja(malla, 0, -50, 100, 0, c.alturaMuro, 0).terreno = c.terrenoMuro;
        auto lista = prueba::CargaEscena(malla.Termina("PIE", {}));
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        g.MarcaTramosPared(false, true);
        g.NumeraCadenasPared();
        const TramoPoligono& pie = prueba::Tramo(prueba::Poligono(g, 0), 0, 0, 100, 0);
        EXPECT_EQ((pie.flags & TRAMO_SOLIDA) != 0, c.solida) << c.que;
        EXPECT_EQ((pie.flags & TRAMO_GOLPEABLE) != 0, c.solida) << c.que;
        EXPECT_EQ((pie.flags & TRAMO_CADENA_PARED) != 0, c.cadena) << c.que;
        EXPECT_EQ(pie.cadena != SIN_CADENA, c.cadena) << c.que;
    }
}

TEST(Paredes, BordesDelMapa)
{
    for (const bool bordes : {false, true})
        for (const uint32_t flags : {POLIGONO_TRANSITABLE, POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO}) {
            demo::MallaSector malla;
            prueba::Caja(malla, 0, 0, 100, 50, 0, flags);
            auto lista = prueba::CargaEscena(malla.Termina("BORDE", {}));
            ASSERT_TRUE(lista);
            GeometriaEscenario& g = *lista->GetGeometria(0);
            g.MarcaTramosPared(bordes, false);
            const TramoPoligono& borde = prueba::Poligono(g, 0).tramos[0];
            EXPECT_EQ((borde.flags & TRAMO_SOLIDA) != 0, bordes);
            EXPECT_FALSE(borde.flags & TRAMO_GOLPEABLE);
            EXPECT_EQ((borde.flags & TRAMO_CADENA_PARED) != 0, bordes && !(flags & POLIGONO_SOLOAGACHADO));
        }
}

TEST(Paredes, UnaCadenaRodeaUnBloqueSoloSiLasEsquinasSonSuaves)
{
    // Ground around an octagon-like block whose sides turn by 22.5 degrees: the ground's edges
    // along it (a ring of pieces, one per side) form one chain; around a square block (90
    // degrees) every side is a chain of its own.
    for (const int lados : {4, 16}) {
        demo::MallaSector malla;
        std::vector<Punto> interior, exterior;
        for (int i = 0; i < lados; ++i) {
            const double a = 2 * M_PI * (i + 0.5) / lados;
            interior.push_back({float(500 + 100 * std::cos(a)), float(500 + 100 * std::sin(a))});
            exterior.push_back({float(500 + 300 * std::cos(a)), float(500 + 300 * std::sin(a))});
        }
        for (int i = 0; i < lados; ++i) {
            const int j = (i + 1) % lados;
            demo::PoligonoSector& p = malla.Anade({exterior[i], exterior[j], interior[j], interior[i]});
            demo::PonPlano(p, 0);
            p.flags |= POLIGONO_TRANSITABLE;
        }
        demo::PonPlano(malla.Anade(interior), 200);
        auto lista = prueba::CargaEscena(malla.Termina("BLOQUE", {}));
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        g.MarcaTramosPared(false, false);
        g.NumeraCadenasPared();
        std::set<uint16_t> cadenas;
        for (int i = 0; i < lados; ++i) {
            const TramoPoligono& pie = prueba::Poligono(g, i).tramos[2];
            ASSERT_TRUE(pie.flags & TRAMO_SOLIDA) << i;
            cadenas.insert(pie.cadena);
        }
        EXPECT_EQ(cadenas.size(), lados == 4 ? 4u : 1u);
        EXPECT_EQ(cadenas.count(SIN_CADENA), 0u);
    }
}

}  // namespace
