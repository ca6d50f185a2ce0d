// A bottle lying about in the running demo world, by day, where soldiers walk and arrive. The
// demo's bottle is laid on the grass before the bridge sentry (who is free to leave his post and is
// given a backpack to take it into): he sees it and walks to it, claiming it so that no other
// soldier sets out for it too. Taken by the thief while he walks or while he stands beside it, the
// sentry goes back to his routine without it and lets go of his claim: while the thief holds it he
// does not go for it again, and once it lies on the grass again he fetches it. Left alone, he picks
// it up and drinks it at his next idle gesture. The bottle's behaviour belongs to the items, which
// are not built: a test object behind its row publishes the kind and the marks the soldiers' senses
// read, and records the events it hears.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoSoldados.h"
#include "data/ParGlobal.h"

namespace {

// Marks of the owner: a bottle to pick up, a bottle to be seen.
constexpr uint32_t RECOGIDA_BOTELLA = 0x40;
constexpr uint32_t VISTA_BOTELLA = 0x40;

// The events the bottle heard; kept apart from it, since a drunk bottle leaves the world.
std::vector<int32_t> g_oidos;

// A bottle: kind 17 without a record. Seen by the soldiers only once the test lays it down.
class BotellaVista : public Compor {
public:
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) {
            b->SetTipoCompor(OBJ_BOTELLA, nullptr);
            b->PonEstado(PALABRA_INTERFAZ, RECOGIDA_BOTELLA);
        }
        return 0;
    }
    void RecibeEvento(int32_t codigo, void*) override { g_oidos.push_back(codigo); }
    void Muestra() { dueno->PonEstado(PALABRA_CRIATURA_2, VISTA_BOTELLA); }
};

// When the thief takes the bottle: in a phase of activity 36, so many ticks after it began.
struct CasoBotella {
    const char* nombre;
    int32_t faseToma;  // 0: never taken
    int32_t ticksEnFase;
    // The sentry's phases of activity 36 in order, each time he starts it apart ("|").
    const char* historia;
};

class EscenaBotella : public prueba::MundoDemoSoldados {
protected:
    void SetUp() override
    {
        g_oidos.clear();
        MundoDemoSoldados::SetUp();
    }

    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporBotella"),
                                              Entrada<BotellaVista, Compor>("")};
};

class BotellaDemo : public EscenaBotella, public testing::WithParamInterface<CasoBotella> {};
using BotellaDemoReclamo = EscenaBotella;

TEST_P(BotellaDemo, ABottleTakenBeforeHeHasItSendsHimBackToHisRoutineAndIsFetchedOnceLaidDownAgain)
{
    const CasoBotella& c = GetParam();
    SCOPED_TRACE(c.nombre);
    for (int32_t t = 0; t < 20; ++t) escena.Tick();
    Bicho* centinela = M().BuscaBicho("CentinelaPuente");
    Bicho* ratero = M().BuscaBicho("RATERO");
    Bicho* botella = M().BuscaBicho("Botella");
    ASSERT_NE(centinela, nullptr);
    ASSERT_NE(ratero, nullptr);
    ASSERT_NE(botella, nullptr);
    auto* s = dynamic_cast<ComporAlemanScript*>(centinela->GetCompor());
    auto* vista = dynamic_cast<BotellaVista*>(botella->GetCompor());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(ratero->GetObjetosPortados(), nullptr) << "the thief carries a backpack";
    // The demo's soldiers carry no backpack: the sentry is given one to take the bottle into.
    if (centinela->GetObjetosPortados() == nullptr) {
        auto* portados = new ObjetosPortados;
        centinela->SetObjetosPortados(portados);
        portados->Inicializa(centinela);
    }
    if (centinela->GetMochila() == nullptr) centinela->SetMochila(centinela->CreaMochila(4, 6, 0));
    ASSERT_TRUE(centinela->CabeObjeto(botella));

    // On the grass north-west of his post, in his view.
    GeometriaEscenario* g = M().GetGeometriaEscenario(0);
    constexpr float X = 1470.0f, Y = 450.0f;
    PoligonoMapa* suelo = g->GetPoligonoBajoPunto(X, Y, 1000.0f);
    ASSERT_NE(suelo, nullptr);
    botella->SetPosicion({X, Y, suelo->GetAlturaEn(X, Y)}, suelo, 0);
    vista->Muestra();

    std::string historia, registro;
    int32_t fase = 0, enFase = 0, tomado = -1, idas = 0;
    float distanciaAlVolver = -1.0f;
    bool enActividad = false;
    auto corre = [&](int32_t ticks, bool roba) {
        for (int32_t t = 0; t < ticks; ++t) {
            escena.Tick();
            const bool bebe = s->bloque.estado == SOLDADO_ACTIVIDAD && s->bloque.actividad == 36;
            const Vector3D& p = centinela->GetPosicion();
            char linea[96];
            std::snprintf(linea, sizeof linea, "%d (%.1f %.1f) %d/%d/%d\n", t, double(p.x), double(p.y),
                          s->bloque.estado, s->bloque.actividad, s->bloque.faseActividad);
            registro += linea;
            if (!bebe) {
                if (enActividad && distanciaAlVolver < 0.0f) distanciaAlVolver = std::hypot(p.x - X, p.y - Y);
                enActividad = false;
                continue;
            }
            if (!enActividad) {
                if (!historia.empty()) historia += "|";
                fase = 0;
            }
            enActividad = true;
            if (s->bloque.faseActividad != fase) {
                fase = s->bloque.faseActividad;
                historia += historia.empty() || historia.back() == '|' ? "" : " ";
                historia += std::to_string(fase);
                enFase = 0;
                if (fase == 123) ++idas;
            }
            if (roba && tomado < 0 && fase == c.faseToma && enFase == c.ticksEnFase) {
                ratero->CogeObjeto(botella, 0, -1, -1);
                ASSERT_EQ(botella->GetPortador(), ratero);
                tomado = t;
            }
            ++enFase;
        }
    };
    corre(1500, true);
    SCOPED_TRACE(registro);
    EXPECT_EQ(historia, c.historia);
    EXPECT_EQ(idas, 1) << "he does not walk to it again";
    EXPECT_EQ(tomado >= 0, c.faseToma != 0);
    if (c.faseToma != 0) {
        EXPECT_EQ(botella->GetPortador(), ratero);
    } else {
        EXPECT_EQ(M().BuscaBicho("Botella"), nullptr) << "drunk: gone from the world";
    }
    // He went back to his routine from beside it: his walk had arrived, it did not fail.
    EXPECT_GE(distanciaAlVolver, 0.0f);
    EXPECT_LT(distanciaAlVolver, 20.0f);
    EXPECT_EQ(s->GetSentidos()->memoria[46].ticksBloqueo, 0);
    if (c.faseToma == 0) return;

    // His claim went with his errand: laid down again where it was, the bottle is fetched again.
    EXPECT_FALSE(botella->IsEstado(PALABRA_CRIATURA_2, 0x800)) << "no claim left on it";
    ASSERT_EQ(ratero->SacaObjetoDeGrupo(botella, X, Y, suelo->GetAlturaEn(X, Y), suelo, 0), 0);
    ASSERT_EQ(botella->GetPortador(), nullptr);
    vista->Muestra();
    corre(1500, false);
    EXPECT_EQ(idas, 2) << "he walks to it once more";
    EXPECT_EQ(historia, std::string(c.historia) + "|123 124 125|126");
    EXPECT_EQ(M().BuscaBicho("Botella"), nullptr) << "drunk: gone from the world";
}

INSTANTIATE_TEST_SUITE_P(Casos, BotellaDemo,
                         testing::Values(CasoBotella{"left where it lies: picked up, then drunk at an idle gesture", 0,
                                                     0, "123 124 125|126"},
                                         CasoBotella{"taken while he walks to it", 123, 10, "123"},
                                         CasoBotella{"taken while he stands beside it", 124, 10, "123 124"}));

// A claim raised by another soldier is his to let go: the sentry who finds a bottle claimed goes
// back to his routine and leaves the claim standing, and one who turns from the bottle he walks to
// towards a claimed one lets go of his own and only of his own.
TEST_F(BotellaDemoReclamo, HeLetsGoOfHisOwnClaimOnlyAndLeavesAnotherSoldiersStanding)
{
    for (const bool andaAOtra : {false, true}) {
        SCOPED_TRACE(andaAOtra ? "walking to another bottle first" : "idle at his post");
        for (int32_t t = 0; t < 20; ++t) escena.Tick();
        Bicho* centinela = M().BuscaBicho("CentinelaPuente");
        Bicho* suya = M().BuscaBicho("Botella");
        Bicho* ajena = M().BuscaBicho("Botella2");
        ASSERT_NE(centinela, nullptr);
        ASSERT_NE(suya, nullptr);
        ASSERT_NE(ajena, nullptr);
        auto* s = dynamic_cast<ComporAlemanScript*>(centinela->GetCompor());
        ASSERT_NE(s, nullptr);
        GeometriaEscenario* g = M().GetGeometriaEscenario(0);
        constexpr float X = 1470.0f, Y = 450.0f;
        PoligonoMapa* suelo = g->GetPoligonoBajoPunto(X, Y, 1000.0f);
        ASSERT_NE(suelo, nullptr);
        for (Bicho* b : {suya, ajena}) {
            b->SetPosicion({X, Y, suelo->GetAlturaEn(X, Y)}, suelo, 0);
            b->QuitaEstado(PALABRA_CRIATURA_2, 0x800);
        }
        ReferenciaObjetivo aSuya, aAjena;
        aSuya.SetBicho(suya);
        aAjena.SetBicho(ajena);
        if (andaAOtra) {
            s->IniciaBeberBotella(aSuya);
            ASSERT_EQ(s->bloque.actividad, 36);
            ASSERT_EQ(s->bloque.faseActividad, 123);
            ASSERT_TRUE(suya->IsEstado(PALABRA_CRIATURA_2, 0x800)) << "he claims the one he walks to";
        }
        ajena->PonEstado(PALABRA_CRIATURA_2, 0x800);  // another soldier walks to it
        s->IniciaBeberBotella(aAjena);
        EXPECT_FALSE(s->bloque.estado == SOLDADO_ACTIVIDAD && s->bloque.actividad == 36) << "back to his routine";
        EXPECT_TRUE(ajena->IsEstado(PALABRA_CRIATURA_2, 0x800)) << "the other soldier's claim stands";
        EXPECT_FALSE(suya->IsEstado(PALABRA_CRIATURA_2, 0x800)) << "his own is let go";
        ajena->QuitaEstado(PALABRA_CRIATURA_2, 0x800);
    }
}

}  // namespace
