// Blasts in the running demo mission: over the exterior's road, grass and river the world gets the
// pictures, the scorch mark, the smoke and the fires the blast's kind and floor call for, each made
// from the images of the demo's effects library; and a grenade's blast at the fuel store (the first
// house of the first row) breaks its south wall, fires its detector, burns its roof on the
// background and leaves the yard in front of it unwalkable.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EngineGrafico/Efectos/GEEfectoImpacto.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"

namespace {

// What a blast added to the world: impacts by their debris groups, sequences, marks, smoke, fires.
struct Anadido {
    std::vector<uint32_t> impactos;
    int32_t secuencias = 0, marcas = 0, humos = 0, fuegos = 0;
};

class EfectoExplosionDemo : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // The effects' pictures, as the game has them from its start.
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        g_LibreriaFX = &fx;
        exterior = M().GetNumEscenario("EXTERIOR");
        ASSERT_GE(exterior, 0);
    }
    void TearDown() override { g_LibreriaFX = fxAntes; }
    Mundo& M() { return escena.GetMundo(); }
    PoligonoMapa* Suelo(float x, float y)
    {
        GeometriaEscenario* g = M().GetGeometriaEscenario(exterior);
        return g ? g->GetPoligonoBajoPunto(x, y, 1.0f) : nullptr;
    }
    int32_t Marcas()
    {
        GEMarcas* marcas = GetMarcasSueloMundoEnCurso(exterior);
        return marcas != nullptr ? marcas->GetNumImagenes() : -1;
    }
    // The blast's graphics at the point, and what the world's lists gained.
    Anadido Explota(float x, float y, int32_t tipo)
    {
        Anadido a;
        PoligonoMapa* suelo = Suelo(x, y);
        EXPECT_NE(suelo, nullptr);
        CListaPropia<GEEfecto>& graficos = M().Efectos().GetEfectosGraficos();
        CLista<ObjetoEfecto*>& objetos = M().Efectos().GetObjetosEfecto();
        NodoAnillo* ultimoGrafico = graficos.GetCabeza()->anterior;
        NodoAnillo* ultimoObjeto = objetos.GetCabeza()->anterior;
        const int32_t marcas = Marcas();
        M().CreaEfectosExplosion({x, y, 0.0f}, suelo, tipo);
        for (NodoAnillo* n = ultimoGrafico->siguiente; n != graficos.GetCabeza(); n = n->siguiente) {
            GEEfecto* e = CListaPropia<GEEfecto>::Valor(n);
            if (auto* impacto = dynamic_cast<GEEfectoImpacto*>(e)) a.impactos.push_back(impacto->numGrupos);
            if (dynamic_cast<GEEfectoSecuencia*>(e) != nullptr) ++a.secuencias;
        }
        for (NodoAnillo* n = ultimoObjeto->siguiente; n != objetos.GetCabeza(); n = n->siguiente) {
            ObjetoEfecto* o = CLista<ObjetoEfecto*>::Valor(n);
            if (dynamic_cast<EfectoFuego*>(o) != nullptr) ++a.fuegos;
            if (dynamic_cast<EfectoHumo*>(o) != nullptr) ++a.humos;
        }
        a.marcas = Marcas() - marcas;
        return a;
    }

    GELibreriaFX fx;
    GELibreriaFX* fxAntes = g_LibreriaFX;
    escena_demo::EscenaDemo escena;
    int32_t exterior = -1;
};

TEST_F(EfectoExplosionDemo, EachKindShowsItsPicturesOnTheExteriorsFloors)
{
    ASSERT_EQ(Suelo(1000, 430)->terrenoGrafico, TERRENOGRAFICO_ASFALTO) << "the east-west road";
    ASSERT_EQ(Suelo(1300, 1155)->terrenoGrafico, TERRENOGRAFICO_AGUA_PROFUNDA) << "the river";
    ASSERT_GE(Marcas(), 0) << "the exterior's view keeps ground marks";
    const struct {
        float x, y;
        int32_t tipo;
        std::vector<uint32_t> impactos;
        int32_t secuencias, marcas, humos, fuegos;
    } casos[] = {
        // A grenade on the road: the flash with eight pieces of debris and the added flash.
        {1000, 430, EFECTO_EXPLOSION_GRANADA, {8, 0}, 0, 0, 0, 0},
        // A detector's blast on the grass scorches it.
        {1000, 300, EFECTO_EXPLOSION_DETECTOR, {5, 0}, 0, 1, 0, 0},
        // Smoke, scorch and the ring of eleven fires.
        {1000, 250, 9, {0, 0}, 0, 1, 1, 11},
        {1000, 200, 7, {8, 0}, 0, 1, 1, 0},
        // Over the deep river: the splash alone.
        {1300, 1155, EFECTO_EXPLOSION_GRANADA, {}, 1, 0, 0, 0},
        // A kind outside the table shows nothing.
        {1000, 150, 11, {}, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const Anadido a = Explota(c.x, c.y, c.tipo);
        EXPECT_EQ(a.impactos, c.impactos);
        EXPECT_EQ(a.secuencias, c.secuencias);
        EXPECT_EQ(a.marcas, c.marcas);
        EXPECT_EQ(a.humos, c.humos);
        EXPECT_EQ(a.fuegos, c.fuegos);
    }
}

TEST_F(EfectoExplosionDemo, AGrenadeAtTheFuelStoreBreaksItsWallBurnsItsRoofAndClosesItsYard)
{
    PoligonoMapa* patio = Suelo(175, 385);
    ASSERT_NE(patio, nullptr);
    ASSERT_NE(patio->flags & POLIGONO_TRANSITABLE, 0u) << "the yard is walkable before the blast";
    ASSERT_EQ(M().Efectos().GetDetectoresExplosion().GetCuenta(), 1);
    const LineasParedesRompibles* paredes = M().Gestores().GetLineasParedesRompibles().get();
    ASSERT_NE(paredes, nullptr);
    Escenario* e = M().Gestores().GetEscenarios()->GetEscenario(exterior);
    ASSERT_NE(e, nullptr);
    const int32_t quemada = M().GetIndiceGraficoEscenario(exterior, "CASA_QUEMADA");
    ASSERT_GE(quemada, 0);
    const auto Quemada = [&] {
        return std::find(e->graficosActivos.begin(), e->graficosActivos.end(), quemada) != e->graficosActivos.end();
    };
    EXPECT_FALSE(Quemada());

    ASSERT_NE(M().CreaExplosion({175, 395, 0}, Suelo(175, 395), EXPLOSION_GRANADA, nullptr), nullptr);
    M().ActualizaExplosiones();
    EXPECT_EQ(patio->flags & POLIGONO_TRANSITABLE, 0u) << "the yard is no longer walkable";
    EXPECT_TRUE(Quemada()) << "the background shows the burnt roof";
    EXPECT_TRUE(paredes->GetBoquetes().empty()) << "the blast's first radius is short of the wall";
    for (int32_t i = 0; i < 5; ++i) M().ActualizaExplosiones();
    ASSERT_EQ(paredes->GetBoquetes().size(), 1u) << "one breach in the south wall";
    EXPECT_NEAR(paredes->GetBoquetes()[0]->posicion.y, 370.0f, 0.01f);
}

}  // namespace
