// Tobacco lying about in the running demo world, by day, where soldiers walk and arrive. The
// demo's pack of cigarettes is laid on the grass before the bridge sentry (who is free to leave his
// post and is given a backpack to take it into): he sees it, claims it and walks to it. Taken by
// the thief at some point of the way, of the wait beside it or of the pick-up, the sentry goes back
// to his routine with the claim let go and no second walk; left alone, he waits beside it and picks
// it up. The tobacco's behaviour belongs to the items, which are not built: a test object behind
// its row publishes the kind, the marks the soldiers' senses read and the claim, and records the
// events it hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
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
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

constexpr int32_t RECLAMA = 167;
constexpr int32_t SUELTA_RECLAMO = 168;
// Marks of the owner: tobacco to pick up, tobacco to be seen, claimed.
constexpr uint32_t RECOGIDA_TABACO = 0x80;
constexpr uint32_t VISTO_TABACO = 0x1000000;
constexpr uint32_t RECLAMADO = 0x800;

struct EventoOido {
    int32_t codigo;
    const void* parametro;
};

// Cigarettes: kind 19 with {cigarettes, units, claim, 0}. A claim (event 167) keeps its claimant,
// whom a release (168) forgets. Seen by the soldiers only once the test lays it down.
class TabacoVisto : public Compor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        if (int32_t e = Compor::Inicializa(nodo)) return e;
        datos[0] = nodo != nullptr ? nodo->GetInt("NUMCIGARROS", 0) : 0;
        datos[1] = nodo != nullptr ? nodo->GetInt("NUMUNIDADES", 1) : 1;
        return 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) {
            b->SetTipoCompor(OBJ_TABACO, &datos);
            b->PonEstado(PALABRA_INTERFAZ, RECOGIDA_TABACO);
        }
        return 0;
    }
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        oidos.push_back({codigo, parametro});
        if (codigo == RECLAMA && parametro != nullptr) {
            reclamante = static_cast<Bicho*>(parametro);
            datos[2] = 1;
            dueno->PonEstado(PALABRA_CRIATURA_2, RECLAMADO);
        } else if (codigo == SUELTA_RECLAMO) {
            reclamante = nullptr;
            datos[2] = 0;
            dueno->QuitaEstado(PALABRA_CRIATURA_2, RECLAMADO);
        }
    }
    void Muestra() { dueno->PonEstado(PALABRA_CRIATURA, VISTO_TABACO); }
    size_t Veces(int32_t codigo) const
    {
        return size_t(
            std::count_if(oidos.begin(), oidos.end(), [&](const EventoOido& e) { return e.codigo == codigo; }));
    }

    int32_t datos[4] = {};
    Bicho* reclamante = nullptr;
    std::vector<EventoOido> oidos;
};

// When the thief takes the tobacco: in a phase of activity 27, so many ticks after it began.
struct CasoTabaco {
    const char* nombre;
    int32_t faseToma;  // 0: never taken
    int32_t ticksEnFase;
    // The sentry's phases of activity 27 in order, each time he starts it apart ("|").
    const char* historia;
};

class TabacoDemo : public prueba::MundoDemoSoldados, public testing::WithParamInterface<CasoTabaco> {
protected:
    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporTabaco"),
                                              Entrada<TabacoVisto, Compor>("")};
};

TEST_P(TabacoDemo, TobaccoTakenFromUnderHisNoseEndsHisErrandWithTheClaimLetGo)
{
    const CasoTabaco& c = GetParam();
    SCOPED_TRACE(c.nombre);
    for (int32_t t = 0; t < 20; ++t) escena.Tick();
    Bicho* centinela = M().BuscaBicho("CentinelaPuente");
    Bicho* ratero = M().BuscaBicho("RATERO");
    Bicho* tabaco = M().BuscaBicho("Tabaco");
    ASSERT_NE(centinela, nullptr);
    ASSERT_NE(ratero, nullptr);
    ASSERT_NE(tabaco, nullptr);
    auto* s = dynamic_cast<ComporAlemanScript*>(centinela->GetCompor());
    auto* cigarros = dynamic_cast<TabacoVisto*>(tabaco->GetCompor());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cigarros, nullptr);
    ASSERT_NE(ratero->GetObjetosPortados(), nullptr) << "the thief carries a backpack";
    // A soldier reads his waits as he loads, before the test can put the demo's global parameters
    // in place: the sentry is given the demo's wait beside the tobacco.
    s->tiempoTabaco = parametros.GetDatoInt(parametros.BuscaDato("TIEMPO_TABACO"), 0);
    ASSERT_GT(s->tiempoTabaco, 20);
    // The demo's soldiers carry no backpack: the sentry is given one to take the tobacco into.
    if (centinela->GetObjetosPortados() == nullptr) {
        auto* portados = new ObjetosPortados;
        centinela->SetObjetosPortados(portados);
        portados->Inicializa(centinela);
    }
    if (centinela->GetMochila() == nullptr) centinela->SetMochila(centinela->CreaMochila(4, 6, 0));
    ASSERT_TRUE(centinela->CabeObjeto(tabaco));

    // On the grass north-west of his post, in his view.
    GeometriaEscenario* g = M().GetGeometriaEscenario(0);
    constexpr float X = 1470.0f, Y = 450.0f;
    PoligonoMapa* suelo = g->GetPoligonoBajoPunto(X, Y, 1000.0f);
    ASSERT_NE(suelo, nullptr);
    tabaco->SetPosicion({X, Y, suelo->GetAlturaEn(X, Y)}, suelo, 0);
    cigarros->Muestra();

    std::string historia, registro;
    int32_t fase = 0, enFase = 0, tomado = -1, idas = 0;
    float distanciaAlVolver = -1.0f;
    bool enActividad = false;
    for (int32_t t = 0; t < 1500; ++t) {
        escena.Tick();
        const bool fumar = s->bloque.estado == SOLDADO_ACTIVIDAD && s->bloque.actividad == 27;
        const Vector3D& p = centinela->GetPosicion();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d (%.1f %.1f) %d/%d/%d claim %s\n", t, double(p.x), double(p.y),
                      s->bloque.estado, s->bloque.actividad, s->bloque.faseActividad,
                      cigarros->reclamante != nullptr ? cigarros->reclamante->GetNombre() : "-");
        registro += linea;
        if (!fumar) {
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
            if (fase == 88) ++idas;
        }
        if (fase == 88) {
            ASSERT_EQ(cigarros->reclamante, centinela) << "claimed by him as he sets off\n" << registro;
            ASSERT_NE(cigarros->datos[2], 0);
            ASSERT_TRUE(tabaco->IsEstado(PALABRA_CRIATURA_2, RECLAMADO));
        }
        if (tomado < 0 && fase == c.faseToma && enFase == c.ticksEnFase) {
            ratero->CogeObjeto(tabaco, 0, -1, -1);
            ASSERT_EQ(tabaco->GetPortador(), ratero);
            tomado = t;
        }
        ++enFase;
    }
    SCOPED_TRACE(registro);
    EXPECT_EQ(historia, c.historia);
    EXPECT_EQ(idas, 1) << "he does not walk to it again";
    EXPECT_EQ(tomado >= 0, c.faseToma != 0);
    EXPECT_EQ(cigarros->Veces(RECLAMA), 1u);
    EXPECT_EQ(cigarros->Veces(SUELTA_RECLAMO), 1u) << "the claim is let go once";
    EXPECT_EQ(cigarros->datos[2], 0);
    EXPECT_EQ(cigarros->reclamante, nullptr);
    EXPECT_FALSE(tabaco->IsEstado(PALABRA_CRIATURA_2, RECLAMADO));
    EXPECT_EQ(tabaco->GetPortador(), c.faseToma != 0 ? ratero : centinela);
    // He went back to his routine from beside it: his walk had arrived, it did not fail.
    EXPECT_GE(distanciaAlVolver, 0.0f);
    EXPECT_LT(distanciaAlVolver, 20.0f);
    EXPECT_EQ(s->GetSentidos()->memoria[47].ticksBloqueo, 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TabacoDemo,
                         testing::Values(CasoTabaco{"left where it lies: picked up, then smoked at an idle gesture", 0,
                                                    0, "88 89 90|91"},
                                         CasoTabaco{"taken while he walks to it", 88, 10, "88"},
                                         CasoTabaco{"taken while he waits beside it", 89, 10, "88 89"},
                                         CasoTabaco{"taken as he bends to pick it up", 90, 0, "88 89 90"}));

}  // namespace
