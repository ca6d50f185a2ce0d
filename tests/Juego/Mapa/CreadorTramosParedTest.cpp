// The wall-section builder on a small scene built in code: two squares side by side, polygon 0
// from x 0 to 100 and polygon 1 from x 100 to 200 (y 0 to 100), sharing the edge x = 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

class CreadorTramos : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0);
        prueba::Caja(malla, 100, 0, 200, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("T", {}));
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(creador.Inicializa(), 0);
    }
    void TearDown() override
    {
        creador.Libera();
        for (auto& b : bichos) b->SueltaVolumenColision();
    }
    PoligonoMapa* P(int32_t i) { return &prueba::Poligono(*g, i); }
    // A cylinder of radius 10 standing at (x, y) on polygon p, joined to the list.
    Bicho* Cilindro(float x, float y, int32_t p)
    {
        auto volumen = std::make_unique<VolumenColision>();
        volumen->SetCilindro(50, 10);
        auto b = std::make_unique<Bicho>();
        b->PonPosicion(Vector3D{x, y, 0});
        b->SetPosicionAnterior(b->GetPosicion());
        b->SetPoligono(P(p));
        b->SetVolumenColision(volumen.get());
        volumenes.push_back(std::move(volumen));
        bichos.push_back(std::move(b));
        esqu.push_back(bichos.back().get());
        creador.AnadeBicho(bichos.back().get());
        return bichos.back().get();
    }
    void Actualiza() { creador.Actualiza(esqu.data(), static_cast<int32_t>(esqu.size())); }
    TramoPoligono& Tramo(int32_t p, float x0, float y0, float x1, float y1)
    {
        return prueba::Tramo(*P(p), x0, y0, x1, y1);
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    CreadorTramosPared creador;
    std::vector<std::unique_ptr<VolumenColision>> volumenes;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<CuerpoBicho*> esqu;
};

// The sections of an edge as (start x, start y, end x, end y).
std::vector<std::vector<float>> Tramos(const TramoPoligono& e)
{
    std::vector<std::vector<float>> r;
    if (!e.tramosPared) return r;
    for (const TramoPared& s : *e.tramosPared) r.push_back({s.inicio[0], s.inicio[1], s.fin[0], s.fin[1]});
    return r;
}

// The sections match within rounding.
void EsperaTramos(const TramoPoligono& e, const std::vector<std::vector<float>>& esperados)
{
    const std::vector<std::vector<float>> r = Tramos(e);
    ASSERT_EQ(r.size(), esperados.size());
    for (size_t i = 0; i < r.size(); ++i) {
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(r[i][k], esperados[i][k], 1e-3) << "section " << i;
    }
}

TEST_F(CreadorTramos, ACylinderInsideOnePolygon)
{
    Bicho* b = Cilindro(50, 50, 0);
    Actualiza();
    ASSERT_EQ(P(0)->ocupantes.GetCuenta(), 1);
    EXPECT_EQ(P(0)->ocupantes[0]->GetBicho(), b);
    EXPECT_TRUE(P(0)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    EXPECT_FALSE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    // No cuts: one section per edge spanning it, and no chord.
    EsperaTramos(Tramo(0, 100, 0, 100, 100), {{100, 0, 100, 100}});
    EXPECT_FALSE(Tramo(1, 100, 100, 100, 0).tramosPared);
    ASSERT_EQ(P(0)->contornos.size(), 1u);
    EXPECT_TRUE(P(0)->contornos[0].cuerdas.empty());
}

TEST_F(CreadorTramos, ACylinderAcrossAnEdgeGivesMirroredSections)
{
    Bicho* b = Cilindro(100, 50, 0);
    Actualiza();
    const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
    const TramoPoligono& gemelo = Tramo(1, 100, 100, 100, 0);
    EsperaTramos(e, {{100, 0, 100, 40}, {100, 60, 100, 100}});
    EsperaTramos(gemelo, {{100, 100, 100, 60}, {100, 40, 100, 0}});
    EXPECT_EQ((*e.tramosPared)[0].solidoFin.GetBicho(), b);
    EXPECT_EQ((*e.tramosPared)[0].solidoInicio.GetBicho(), nullptr);
    EXPECT_EQ((*e.tramosPared)[1].solidoInicio.GetBicho(), b);
    EXPECT_EQ((*e.tramosPared)[1].indiceInicio, -1);
    // Both polygons hold the cylinder; each has one region closed by the chord across it.
    for (int32_t p : {0, 1}) {
        SCOPED_TRACE(p);
        ASSERT_EQ(P(p)->ocupantes.GetCuenta(), 1);
        ASSERT_EQ(P(p)->contornos.size(), 1u);
        EXPECT_EQ(P(p)->contornos[0].region, 1);
        ASSERT_EQ(P(p)->contornos[0].cuerdas.size(), 1u);
    }
    const CuerdaContorno& c = P(0)->contornos[0].cuerdas[0];
    EXPECT_NEAR(c.y0, 40, 1e-3);
    EXPECT_NEAR(c.y1, 60, 1e-3);
    EXPECT_EQ(c.x0, 100);
}

TEST_F(CreadorTramos, TwoCylindersOnOneEdgeGiveThreeSections)
{
    Bicho* a = Cilindro(100, 25, 0);
    Bicho* b = Cilindro(100, 75, 0);
    Actualiza();
    const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
    EsperaTramos(e, {{100, 0, 100, 15}, {100, 35, 100, 65}, {100, 85, 100, 100}});
    ASSERT_EQ(Tramos(e).size(), 3u);
    EXPECT_EQ((*e.tramosPared)[1].solidoInicio.GetBicho(), a);
    EXPECT_EQ((*e.tramosPared)[1].solidoFin.GetBicho(), b);
}

TEST_F(CreadorTramos, OnlyMovedSolidsAndTheirNeighboursAreProcessedAgain)
{
    Bicho* a = Cilindro(30, 50, 0);
    Bicho* b = Cilindro(40, 50, 0);  // shares polygon 0 with a
    Bicho* c = Cilindro(170, 50, 1);
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<CuerpoBicho*>{a, b, c}));
    Actualiza();  // nothing moved
    EXPECT_TRUE(creador.GetProcesados().empty());
    EXPECT_EQ(P(0)->ocupantes.GetCuenta(), 2);

    c->PonPosicion({150, c->GetPosicion().y, c->GetPosicion().z});  // alone in its polygon
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<CuerpoBicho*>{c}));
    a->PonPosicion({a->GetPosicion().x, 60, a->GetPosicion().z});  // b shares its polygon: both are rebuilt
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<CuerpoBicho*>{a, b}));
    EXPECT_EQ(P(0)->ocupantes.GetCuenta(), 2);
    EXPECT_EQ(P(1)->ocupantes.GetCuenta(), 1);
}

// A moved solid that an earlier one took as its neighbour still takes the solids of the
// polygons it moves onto: c's polygon gets b's chord, and c is rebuilt with it.
TEST_F(CreadorTramos, AMovedNeighbourStillTakesTheSolidsWhereItArrives)
{
    Bicho* a = Cilindro(30, 50, 0);
    Bicho* b = Cilindro(60, 50, 0);  // shares polygon 0 with a, before it in no list
    Bicho* c = Cilindro(150, 50, 1);
    Actualiza();
    ASSERT_EQ(P(1)->contornos.size(), 1u);
    EXPECT_TRUE(P(1)->contornos[0].cuerdas.empty());
    a->PonPosicion({a->GetPosicion().x, 55, a->GetPosicion().z});  // takes b, which moves too
    b->PonPosicion({95, b->GetPosicion().y, b->GetPosicion().z});  // now across x = 100
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<CuerpoBicho*>{a, b, c}));
    ASSERT_EQ(P(1)->ocupantes.GetCuenta(), 2);
    ASSERT_EQ(P(1)->contornos.size(), 1u);
    ASSERT_EQ(P(1)->contornos[0].cuerdas.size(), 1u);
    EXPECT_EQ(P(1)->contornos[0].cuerdas[0].x0, 100);
    EsperaTramos(Tramo(1, 100, 100, 100, 0),
                 {{100, 100, 100, 50 + 5 * 1.7320508f}, {100, 50 - 5 * 1.7320508f, 100, 0}});
}

TEST_F(CreadorTramos, ASolidThatLeavesIsClearedInTheNextUpdate)
{
    Bicho* b = Cilindro(100, 50, 0);
    Actualiza();
    ASSERT_TRUE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    esqu.clear();
    creador.QuitaBicho(b);
    Actualiza();
    for (int32_t p : {0, 1}) {
        EXPECT_FALSE(P(p)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) << p;
        EXPECT_EQ(P(p)->ocupantes.GetCuenta(), 0) << p;
        EXPECT_TRUE(P(p)->contornos.empty()) << p;
    }
    // No stale sections stay behind on the edge it covered.
    EXPECT_FALSE(Tramo(0, 100, 0, 100, 100).tramosPared);
}

TEST_F(CreadorTramos, APolygonVolumeAcrossTheEdgeWhicheverWayItsOutlineTurns)
{
    const std::vector<Punto2D> kContornos[] = {
        {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},  // anticlockwise
        {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}},  // clockwise
    };
    for (const std::vector<Punto2D>& puntos : kContornos) {
        auto volumen = std::make_unique<VolumenColision>();
        ASSERT_EQ(volumen->SetPoligono(50, 4, puntos.data()), 0);
        auto b = std::make_unique<Bicho>();
        b->PonPosicion(Vector3D{95, 50, 0});
        b->SetPoligono(P(0));
        b->SetVolumenColision(volumen.get());
        volumenes.push_back(std::move(volumen));
        bichos.push_back(std::move(b));
        esqu.assign(1, bichos.back().get());
        creador.AnadeBicho(bichos.back().get());
        Actualiza();
        EXPECT_TRUE(P(0)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
        EXPECT_TRUE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
        const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
        EsperaTramos(e, {{100, 0, 100, 40}, {100, 60, 100, 100}});
        EsperaTramos(Tramo(1, 100, 100, 100, 0), {{100, 100, 100, 60}, {100, 40, 100, 0}});
        if (e.tramosPared && e.tramosPared->size() == 2) {
            EXPECT_GE((*e.tramosPared)[1].indiceInicio, 0);  // the outline edge that cuts it
        }
        creador.QuitaBicho(bichos.back().get());
        esqu.clear();
        Actualiza();
    }
}

// A builder that keeps what it clears and reuses it tick after tick leaves on the map what a new
// builder leaves for the same poses. Three cylinders walk along three rows of a 3 x 3 grid of
// squares (never sharing a polygon, so that the order of the occupants is the same for both),
// crossing edges and leaving polygons that another then enters; one leaves the list for a while.
struct Rejilla {
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    std::vector<std::unique_ptr<VolumenColision>> volumenes;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<CuerpoBicho*> esqu;
    CreadorTramosPared creador;

    Rejilla()
    {
        demo::MallaSector malla;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                prueba::Caja(malla, i * 100.0f, j * 100.0f, i * 100.0f + 100, j * 100.0f + 100, 0);
        lista = prueba::CargaEscena(malla.Termina("R", {}));
        g = lista ? lista->GetGeometria(0) : nullptr;
        for (int k = 0; k < 3; ++k) {
            volumenes.push_back(std::make_unique<VolumenColision>());
            volumenes.back()->SetCilindro(50, 12);
            bichos.push_back(std::make_unique<Bicho>());
            bichos.back()->SetVolumenColision(volumenes.back().get());
        }
        creador.Inicializa();
    }
    ~Rejilla()
    {
        creador.Libera();
        for (auto& b : bichos) b->SueltaVolumenColision();
    }
    // The poses of a tick: cylinder k on row k, walking right (the middle one left), the last
    // one out of the list from tick 9 to tick 14.
    void Coloca(int tick)
    {
        esqu.clear();
        for (int k = 0; k < 3; ++k) {
            Bicho& b = *bichos[size_t(k)];
            const float x = k == 1 ? 290.0f - 11.0f * tick : 5.0f + 13.0f * tick + 4.0f * k;
            b.PonPosicion(Vector3D{std::clamp(x, 1.0f, 299.0f), 50.0f + 100.0f * k + (tick % 3) * 13.0f - 13.0f, 0});
            b.SetPoligono(g->GetPoligonoPorIndice(k * 3 + std::min(2, int(b.GetPosicion().x / 100.0f))));
            const bool dentro = k != 2 || tick < 9 || tick >= 14;
            if (dentro) esqu.push_back(&b);
        }
    }
    int32_t Indice(const CuerpoBicho* b) const
    {
        for (size_t k = 0; k < bichos.size(); ++k)
            if (bichos[k].get() == b) return int32_t(k);
        return b == nullptr ? -1 : -2;
    }
    // Everything the builder left on the map, in words.
    std::string Mapa() const
    {
        std::string r;
        auto num = [&r](double v) { r += std::to_string(v) + " "; };
        for (uint32_t i = 0; i < g->GetNumPoligonosTotal(); ++i) {
            const PoligonoMapa& p = *g->GetPoligonoPorIndice(int32_t(i));
            r += "P" + std::to_string(i) + ((p.flags & POLIGONO_HAY_BICHOS_ESQUIVAR) ? "+ " : " ");
            for (int32_t k = 0; k < p.ocupantes.GetCuenta(); ++k) num(Indice(p.ocupantes[k]->GetBicho()));
            for (const ContornoPoligono& c : p.contornos) {
                r += "C";
                num(c.region);
                for (const CuerdaContorno& k : c.cuerdas) num(k.x0), num(k.y0), num(k.x1), num(k.y1);
            }
            for (uint16_t t = 0; t < p.numTramos; ++t) {
                const TramoPoligono& e = p.tramos[t];
                r += e.tramosPared ? "[" : "-";
                if (!e.tramosPared) continue;
                for (const TramoPared& s : *e.tramosPared) {
                    num(s.inicio[0]), num(s.inicio[1]), num(s.fin[0]), num(s.fin[1]);
                    num(Indice(s.solidoInicio.GetBicho())), num(Indice(s.solidoFin.GetBicho()));
                    num(s.indiceInicio), num(s.indiceFin), num(s.region);
                }
                r += "]";
            }
            r += "\n";
        }
        return r;
    }
};

TEST(CreadorTramosReutiliza, TickTrasTickComoUnoNuevo)
{
    Rejilla vieja;
    ASSERT_NE(vieja.g, nullptr);
    std::vector<CuerpoBicho*> dentro;
    for (int tick = 0; tick < 24; ++tick) {
        SCOPED_TRACE(tick);
        vieja.Coloca(tick);
        // Tell the builder who joined and who left.
        for (auto& b : vieja.bichos) {
            const bool esta = std::find(vieja.esqu.begin(), vieja.esqu.end(), b.get()) != vieja.esqu.end();
            const bool estaba = std::find(dentro.begin(), dentro.end(), b.get()) != dentro.end();
            if (esta && !estaba) vieja.creador.AnadeBicho(b.get());
            if (!esta && estaba) vieja.creador.QuitaBicho(b.get());
        }
        dentro = vieja.esqu;
        vieja.creador.Actualiza(vieja.esqu.data(), int32_t(vieja.esqu.size()));

        Rejilla nueva;
        nueva.Coloca(tick);
        for (CuerpoBicho* b : nueva.esqu) nueva.creador.AnadeBicho(b);
        nueva.creador.Actualiza(nueva.esqu.data(), int32_t(nueva.esqu.size()));
        ASSERT_EQ(vieja.Mapa(), nueva.Mapa());
    }
    EXPECT_GT(vieja.creador.GetMemoria(), 0u);
}

}  // namespace
