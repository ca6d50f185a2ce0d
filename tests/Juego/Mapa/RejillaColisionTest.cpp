// The collision grid: its cells, the bichos and objects of a tick, static solids and loose objects.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

std::vector<Bicho*> BichosDe(const CeldaColision* celda)
{
    std::vector<Bicho*> bichos;
    for (auto* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
        bichos.push_back(static_cast<Bicho*>(n->elemento));
    return bichos;
}

int32_t SolidosEn(RejillaColision& r, int32_t columna, int32_t fila, Bicho* b)
{
    const CeldaColision* c = r.GetCeldaEn(columna, fila);
    if (c == nullptr || !c->solidos) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < c->solidos->GetCuenta(); ++i) n += (*c->solidos)[i] == b;
    return n;
}

// A bicho at a point; the collision volume it is given is lent to it, and handed back.
struct BichoEn : Bicho {
    BichoEn(float x, float y, int32_t bando = BANDO_NEUTRAL)
    {
        PonPosicion({x, y, 0});
        SetBandoActual(bando);
    }
    ~BichoEn() override { SueltaVolumenColision(); }
};

TEST(RejillaColision, CellsOfPoints)
{
    RejillaColision r;
    ASSERT_EQ(r.Inicializa(0, 0, 128, 128, 16), 0);
    EXPECT_EQ(r.GetNumColumnas(), 3);  // ((128 + 1) >> 6) + 1, whatever cell size is asked
    EXPECT_EQ(r.GetNumFilas(), 3);
    const struct {
        Punto2D p;
        CoordCelda celda, acotada;
    } kCasos[] = {
        {{128, 0}, {2, 0}, {2, 0}},
        {{63.9f, 64}, {0, 1}, {0, 1}},
        {{-70, 10}, {-2, 0}, {0, 0}},  // truncation toward zero, then the arithmetic shift
        {{-0.5f, 10}, {0, 0}, {0, 0}},
        {{500, 500}, {7, 7}, {2, 2}},
        {{1e30f, -1e30f}, {16777216, -16777216}, {2, 0}},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(r.GetCelda(c.p.x, c.p.y), c.celda) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.GetCeldaAcotada(c.p.x, c.p.y), c.acotada) << c.p.x << "," << c.p.y;
    }
}

TEST(RejillaColision, BoundsThatCannotMakeAGridAreRefused)
{
    RejillaColision r;
    EXPECT_EQ(r.Inicializa(0, 0, 1e12f, 10), 1);
    EXPECT_FALSE(r.HayCeldas());
    EXPECT_EQ(r.Inicializa(0, 0, NAN, 10), 1);
    EXPECT_EQ(r.Inicializa(0, 0, 100000, 100000), 1);  // more cells than any scene has
    EXPECT_EQ(r.Vacia(), 1);
    BichoEn b(5, 5);
    EXPECT_EQ(r.AnadeBicho(&b), 0);
    EXPECT_EQ(r.Inicializa(0, 0, 100, 100), 0);
    EXPECT_EQ(r.AnadeBicho(&b), 1);
}

TEST(RejillaColision, BichosOfATickAndTheirEmptying)
{
    RejillaColision r;
    ASSERT_EQ(r.Inicializa(0, 0, 1000, 1000), 0);
    BichoEn a(10, 10), b(20, 20, BANDO_ALIADO), lejos(700, 10), fuera(-100, 10), masFuera(5000, 5000);
    EXPECT_EQ(r.AnadeBicho(&a), 1);
    EXPECT_EQ(r.AnadeBicho(&b), 2);
    EXPECT_EQ(r.AnadeBicho(&lejos), 3);
    // A point outside the grid is not entered (nothing is written past the cells).
    EXPECT_EQ(r.AnadeBicho(&fuera), 3);
    EXPECT_EQ(r.AnadeBicho(&masFuera), 3);
    EXPECT_EQ(BichosDe(r.GetCeldaEn(0, 0)), (std::vector<Bicho*>{&b, &a}));  // newest first
    EXPECT_EQ(r.GetNumCeldasUsadas(), 2);  // the shared cell is noted once
    EXPECT_TRUE(r.GetCeldaEn(0, 0)->aliado);
    EXPECT_FALSE(r.GetCeldaEn(10, 0)->aliado);
    EXPECT_TRUE(r.IsAliadoPresente());
    int objeto = 0;
    EXPECT_EQ(r.AnadeObjeto(reinterpret_cast<Dummy*>(&objeto), {300, 300, 0}), 1);
    EXPECT_EQ(r.AnadeObjeto(reinterpret_cast<Dummy*>(&objeto), {-300, 300, 0}), 1);
    // The cells that list bichos, as the walks over many cells find them; a cell with an object
    // alone lists none.
    EXPECT_TRUE(r.HayBichosEn(0, 0));
    EXPECT_TRUE(r.HayBichosEn(10, 0));
    EXPECT_FALSE(r.HayBichosEn(4, 4));
    EXPECT_FALSE(r.HayBichosEn(0, 1));
    EXPECT_FALSE(r.HayBichosEn(-1, 0));
    EXPECT_FALSE(r.HayBichosEn(0, 16));
    EXPECT_EQ(r.SiguienteFilaConBichos(0, 0, 15), 0);
    EXPECT_EQ(r.SiguienteFilaConBichos(0, 1, 15), 16);
    EXPECT_EQ(r.SiguienteFilaConBichos(4, 0, 15), 16);
    EXPECT_EQ(r.SiguienteFilaConBichos(16, 0, 15), 16);

    EXPECT_EQ(r.Vacia(), 0);
    EXPECT_FALSE(r.HayBichosEn(0, 0));
    EXPECT_EQ(r.SiguienteFilaConBichos(10, 0, 15), 16);
    EXPECT_TRUE(BichosDe(r.GetCeldaEn(0, 0)).empty());
    EXPECT_TRUE(r.GetCeldaEn(4, 4)->IsVacia());
    EXPECT_FALSE(r.GetCeldaEn(0, 0)->aliado);
    EXPECT_FALSE(r.IsAliadoPresente());
    EXPECT_EQ(r.GetNumBichos(), 0);
    EXPECT_EQ(r.GetNumCeldasUsadas(), 0);
    // The next tick fills it again from the rewound reserve.
    EXPECT_EQ(r.AnadeBicho(&lejos), 1);
    EXPECT_EQ(BichosDe(r.GetCeldaEn(10, 0)), (std::vector<Bicho*>{&lejos}));
    EXPECT_EQ(r.SiguienteFilaConBichos(10, 0, 15), 0);
    EXPECT_FALSE(r.HayBichosEn(0, 0));
}

TEST(RejillaColision, ManyBichosInManyCells)
{
    RejillaColision r;
    ASSERT_EQ(r.Inicializa(0, 0, 4000, 4000), 0);
    std::deque<BichoEn> bichos;
    for (int i = 0; i < 2000; ++i)
        bichos.emplace_back(static_cast<float>(i % 60) * 64 + 1, static_cast<float>(i / 60) * 64 + 1);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (BichoEn& b : bichos) r.AnadeBicho(&b);
        EXPECT_EQ(r.GetNumBichos(), 2000);
        EXPECT_EQ(r.GetNumCeldasUsadas(), 2000);
        EXPECT_EQ(BichosDe(r.GetCeldaEn(19, 33)), (std::vector<Bicho*>{&bichos[1999]}));
        r.Vacia();
    }
}

TEST(RejillaColision, StaticSolids)
{
    RejillaColision r;
    ASSERT_EQ(r.Inicializa(0, 0, 1000, 1000), 0);
    BichoEn solido(160, 160);  // the centre of cell (2, 2)
    VolumenColision volumen;
    volumen.SetCilindro(10, 70);
    solido.SetVolumenColision(&volumen);
    r.AnadeSolido(&solido);
    EXPECT_EQ(r.GetNumSolidos(), 1);
    for (int32_t f = 0; f < 6; ++f)
        for (int32_t c = 0; c < 6; ++c)
            EXPECT_EQ(SolidosEn(r, c, f, &solido), c >= 1 && c <= 3 && f >= 1 && f <= 3 ? 1 : 0) << c << "," << f;
    // Emptying the tick's lists keeps it.
    r.Vacia();
    EXPECT_EQ(SolidosEn(r, 2, 2, &solido), 1);
    EXPECT_EQ(r.GetNumSolidos(), 1);

    // Moved before it is taken out: it leaves the cells it was entered into, and only those.
    BichoEn otro(600, 600);
    otro.SetVolumenColision(&volumen);
    r.AnadeSolido(&otro);
    solido.PonPosicion({600, 600, 0});
    r.QuitaSolido(&solido);
    for (int32_t f = 0; f < 16; ++f)
        for (int32_t c = 0; c < 16; ++c) EXPECT_EQ(SolidosEn(r, c, f, &solido), 0) << c << "," << f;
    EXPECT_EQ(SolidosEn(r, 9, 9, &otro), 1);
    EXPECT_EQ(r.GetNumSolidos(), 1);
    // A solid partly off the grid enters the cells inside it; one without a volume none.
    BichoEn borde(5, 5), sinVolumen(100, 100);
    borde.SetVolumenColision(&volumen);
    r.AnadeSolido(&borde);
    r.AnadeSolido(&sinVolumen);
    EXPECT_EQ(SolidosEn(r, 0, 0, &borde), 1);
    EXPECT_EQ(SolidosEn(r, 1, 1, &borde), 1);
    EXPECT_EQ(SolidosEn(r, 1, 1, &sinVolumen), 0);
    EXPECT_EQ(r.GetNumSolidos(), 2);
}

TEST(RejillaColision, LooseObjectsLeaveTheCellTheyWereEnteredInto)
{
    RejillaColision r;
    ASSERT_EQ(r.Inicializa(0, 0, 1000, 1000), 0);
    VolumenColision volumen;
    volumen.SetCilindro(10, 5);
    BichoEn barril(10, 10), otro(12, 12);
    otro.SetVolumenColision(&volumen);
    barril.SetVolumenColision(&volumen);
    r.AnadeSuelto(&barril);
    r.AnadeSuelto(&otro);
    r.AnadeSuelto(&barril);
    EXPECT_EQ(r.GetNumSueltos(), 3);
    barril.PonPosicion({900, 900, 0});  // rolled away before it is taken out
    r.QuitaSuelto(&barril);
    EXPECT_EQ(r.GetNumSueltos(), 1);
    const CeldaColision* celda = r.GetCeldaEn(0, 0);
    ASSERT_TRUE(celda->sueltos);
    ASSERT_EQ(celda->sueltos->GetCuenta(), 1);
    EXPECT_EQ((*celda->sueltos)[0], &otro);
    r.Vacia();
    EXPECT_EQ(r.GetNumSueltos(), 1);
}

}  // namespace
