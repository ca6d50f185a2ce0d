// Grenades and decoys in the running demo world, by day, where soldiers walk and the world's tick
// sets grenades off. The second guard (a grenadier with two grenades) throws at a point of the open
// ground south of the guard post: the blast is announced while the throw runs, the grenade goes to
// the world's grenade queue when the throw animation ends, and ten ticks later the world holds a
// grenade explosion at that point, with nothing flying in between. The bridge sentry, free to leave
// his post, walks up to a decoy on the grass, waits and searches it; a decoy on a house's roof,
// which no walk reaches, sends him back to his post once his walk fails.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoSoldados.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t GRANADERO = 0x1000000;

class GranadasDemo : public prueba::MundoDemoSoldados {
protected:
    GranadasDemo() : MundoDemoSoldados({"COMANDO", "ESPIA", "RATERO"}) {}
    ComporAlemanScript* Soldado(const char* nombre)
    {
        Bicho* b = M().BuscaBicho(nombre);
        return b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
    }
    PosicionObjetivo Suelo(float x, float y)
    {
        GeometriaEscenario* g = M().GetGeometriaEscenario(0);
        PoligonoMapa* p = g != nullptr ? g->GetPoligonoBajoPunto(x, y, 10.0f) : nullptr;
        return {{x, y, 0.0f}, p};
    }
    int32_t Granadas() { return M().Gestores().GetAvisosZona()->GetCuenta(); }
    // The grenade explosions the world holds near (x, y).
    int32_t ExplosionesEn(float x, float y)
    {
        int32_t n = 0;
        CIteradorLista<Explosion*> it;
        for (it.Inicia(&M().Efectos().GetExplosiones(), true); !it.IsFinal(); it.Avanza()) {
            const Explosion* e = it.Actual();
            if (e == nullptr || e->GetParte().tipo != EXPLOSION_GRANADA) continue;
            const float dx = e->GetParte().x - x, dy = e->GetParte().y - y;
            if (dx * dx + dy * dy < 1.0f) ++n;
        }
        it.Termina();
        return n;
    }
};

TEST_F(GranadasDemo, AThrowAtAPointBurstsThereTenTicksAfterTheThrowThroughTheWorldsQueue)
{
    for (int32_t t = 0; t < 20; ++t) escena.Tick();
    ComporAlemanScript* granadero = Soldado("Guardia2");
    ASSERT_NE(granadero, nullptr);
    Bicho* dueno = granadero->GetDueno();
    EXPECT_EQ(granadero->numGranadas, 2);
    // The grenadier's flag comes with the weapon in his hand, which needs the weapons' behaviours;
    // he is given it here as the grenadier his definition makes him.
    dueno->PonEstado(PALABRA_ENTIDAD, GRANADERO);
    const PosicionObjetivo punto = Suelo(940.0f, 760.0f);
    ASSERT_NE(punto.poligono, nullptr);
    ASSERT_TRUE(granadero->PuedeLanzarA(punto)) << "open ground 240 away";
    ASSERT_TRUE(granadero->IniciaActividadEnPosicion(10, punto));
    ASSERT_EQ(granadero->bloque.faseActividad, 44) << "thrown from where he stands";
    const int32_t animacion = granadero->args.act10Palabras[0];
    ASSERT_GT(animacion, 0) << "the throw animation has frames";
    ASSERT_EQ(M().GetAnunciosExplosion().GetAnuncios().size(), 1u) << "the blast is announced at once";
    EXPECT_EQ(M().GetAnunciosExplosion().GetAnuncios()[0].posicion.x, 940.0f);
    EXPECT_EQ(M().GetAnunciosExplosion().GetAnuncios()[0].posicion.y, 760.0f);

    // The throw: nothing on its way until the animation has run.
    int32_t lanzado = -1;
    for (int32_t t = 1; t <= 200 && lanzado < 0; ++t) {
        escena.Tick();
        if (Granadas() > 0) lanzado = t;
        if (lanzado < 0) ASSERT_EQ(ExplosionesEn(940.0f, 760.0f), 0) << t;
    }
    ASSERT_EQ(lanzado, animacion) << "the grenade leaves his hand when the animation ends";
    EXPECT_NE(granadero->bloque.estado, SOLDADO_ACTIVIDAD) << "one throw, then back to his routine";
    EXPECT_EQ(granadero->numGranadas, 1);
    EXPECT_EQ(Granadas(), 1);

    // The fuse: ten ticks in the queue, then the world's explosion at the point.
    int32_t estalla = -1;
    for (int32_t t = 1; t <= 20 && estalla < 0; ++t) {
        escena.Tick();
        if (ExplosionesEn(940.0f, 760.0f) > 0) estalla = t;
        if (estalla < 0) ASSERT_EQ(Granadas(), 1) << t;
    }
    EXPECT_EQ(estalla, 10);
    EXPECT_EQ(Granadas(), 0) << "it left the queue";
    EXPECT_EQ(granadero->numGranadas, 1) << "only one was thrown";
    // The announcement is withdrawn once the throw and the fuse are over.
    for (int32_t t = 0; t < 5; ++t) escena.Tick();
    EXPECT_TRUE(M().GetAnunciosExplosion().GetAnuncios().empty());
}

// The bridge sentry sent to look at the decoy laid at (x, y): the phases he goes through, in order,
// until the decoy's search is over. Each case is a test of its own, so each gets a freshly loaded
// world.
struct CasoSenuelo {
    const char* nombre;
    float x, y;
    std::vector<int32_t> fases;
};

class SenueloDemo : public GranadasDemo, public testing::WithParamInterface<CasoSenuelo> {};

TEST_P(SenueloDemo, AnAlertSoldierSearchesAReachableDecoyAndGivesUpOnOneNoWalkReaches)
{
    const CasoSenuelo& c = GetParam();
    SCOPED_TRACE(c.nombre);
    for (int32_t t = 0; t < 20; ++t) escena.Tick();
    ComporAlemanScript* centinela = Soldado("CentinelaPuente");
    Bicho* senuelo = M().BuscaBicho("Senuelo");
    ASSERT_NE(centinela, nullptr);
    ASSERT_NE(senuelo, nullptr);
    GeometriaEscenario* g = M().GetGeometriaEscenario(0);
    PoligonoMapa* suelo = g->GetPoligonoBajoPunto(c.x, c.y, 1000.0f);
    ASSERT_NE(suelo, nullptr);
    senuelo->SetPosicion({c.x, c.y, suelo->GetAlturaEn(c.x, c.y)}, suelo, 0);
    Registro40 registro;
    registro.pos = {senuelo->GetPosicion(), suelo};
    registro.bicho = senuelo;
    centinela->IniciaInvestigarSenuelo(registro);
    std::vector<int32_t> fases;
    for (int32_t t = 0; t < 1500; ++t) {
        if (centinela->bloque.estado != SOLDADO_ACTIVIDAD || centinela->bloque.actividad != 18) break;
        if (fases.empty() || fases.back() != centinela->bloque.faseActividad)
            fases.push_back(centinela->bloque.faseActividad);
        escena.Tick();
    }
    EXPECT_EQ(fases, c.fases);
    EXPECT_FALSE(centinela->bloque.estado == SOLDADO_ACTIVIDAD && centinela->bloque.actividad == 18)
        << "the decoy's search is over";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SenueloDemo,
    testing::Values(CasoSenuelo{"on the grass south of his post", 1610.0f, 700.0f, {67, 68, 69, 70}},
                    CasoSenuelo{"on the roof of the house east of his post", 1750.0f, 575.0f, {67, 68}}));

TEST_F(GranadasDemo, AGrenadiersOwnMarksAreNotWhatHisComradesSeeHimAs)
{
    // The second guard is bound a grenadier with the weapon in his hand. His marks go on his
    // general flags; on his creature state, which the senses sort a seen bicho by, the same bits
    // mean what a comrade sees: cigarettes, a body, a held soldier, a two-point object.
    Bicho* granadero = M().BuscaBicho("Guardia2");
    Bicho* guardia = M().BuscaBicho("Guardia1");
    ASSERT_NE(granadero, nullptr);
    ASSERT_NE(guardia, nullptr);
    ComporAlemanScript* comp = Soldado("Guardia1");
    ASSERT_NE(comp, nullptr);
    ASSERT_NE(comp->GetSentidos(), nullptr);
    constexpr int32_t ESTIMULOS_NO_COMPANERO[] = {47, 31, 36, 32};
    constexpr int32_t ACTIVIDAD_TABACO = 42;
    for (int32_t t = 0; t < 200; ++t) {
        escena.Tick();
        const Estimulo& e = comp->GetSentidos()->estimulo;
        if (e.objetivo.GetBicho() == granadero)
            for (int32_t tipo : ESTIMULOS_NO_COMPANERO) ASSERT_NE(e.tipo, tipo) << "tick " << t;
        ASSERT_FALSE(comp->bloque.estado == SOLDADO_ACTIVIDAD && comp->bloque.actividad == ACTIVIDAD_TABACO)
            << "tick " << t;
    }
    EXPECT_TRUE(granadero->IsEstado(PALABRA_ENTIDAD, GRANADERO)) << "he still has his grenades";
    // The marks a bound soldier writes on himself, none of them on the creature state.
    const uint32_t marcas = 0x10000 | 0x40000 | 0x200000 | GRANADERO | 0x8000000;
    for (Bicho* b : {granadero, guardia}) EXPECT_EQ(b->GetEstado(PALABRA_CRIATURA) & marcas, 0u) << b->GetNombre();
}

}  // namespace
