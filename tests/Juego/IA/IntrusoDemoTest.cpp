// Confronting an intruder and searching round an object in the running demo world, by day, with
// the bridge sentry: he goes round the safe on the grass west of the road (given the body of a box
// with four corners, left round, or given an outline with no corners), and he turns to the spy when
// he is told he sees him: while he chases him, and when he may not leave his post.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoSoldados.h"
#include "data/ParGlobal.h"

namespace {

constexpr double GRADO = 4294967296.0 / 360.0;
// A seen object that wants a look round.
constexpr int32_t OBJETO_A_RODEAR = 41;

float Distancia(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

// Nobody of the squad is recognised: the sentry does only what he is told he perceives.
class IntrusoDemo : public prueba::MundoDemoSoldados {
protected:
    IntrusoDemo() : MundoDemoSoldados({"COMANDO", "ESPIA", "RATERO"}) {}
    void SetUp() override
    {
        MundoDemoSoldados::SetUp();
        if (HasFatalFailure()) return;
        Bicho* b = M().BuscaBicho("CentinelaPuente");
        centinela = b != nullptr ? dynamic_cast<ComporAlemanScript*>(b->GetCompor()) : nullptr;
        ASSERT_NE(centinela, nullptr);
        objeto = M().BuscaBicho("CajaFuerte");
        espia = M().BuscaBicho("ESPIA");
        ASSERT_NE(objeto, nullptr);
        ASSERT_NE(espia, nullptr);
        ASSERT_NE(objeto->GetVolumenColision(), nullptr);
        for (int32_t t = 0; t < 20; ++t) escena.Tick();
        ASSERT_EQ(centinela->bloque.estado, SOLDADO_PUESTO);
    }
    Bicho& Yo() { return *centinela->GetDueno(); }
    static ReferenciaObjetivo Ref(Bicho* b)
    {
        ReferenciaObjetivo r;
        r.SetBicho(b);
        return r;
    }
    // The stimulus alone at the front of the sentry's queue, as new (as the senses leave a sight
    // they make again every pass).
    void Estimula(int32_t tipo, Bicho* objetivo)
    {
        Estimulo e;
        e.tipo = tipo;
        e.clase = GetTipoEstimulo(tipo).clase;
        e.objetivo.SetBicho(objetivo);
        Sentidos& s = *centinela->GetSentidos();
        s.cola.Vacia();
        ASSERT_TRUE(s.cola.AnadeAlFinal(e));
        s.frenteNuevo = 1;
    }
    bool EnActividad(int32_t a) const
    {
        return centinela->bloque.estado == SOLDADO_ACTIVIDAD && centinela->bloque.actividad == a;
    }
    int32_t Fase() const { return centinela->bloque.faseActividad; }
    // The phases of the activity, each once, in the order they came, over at most that many
    // ticks (with a stimulus before each tick when one is given).
    std::vector<int32_t> Fases(int32_t actividad, int32_t ticks, const std::function<void(int32_t)>& antes = {})
    {
        std::vector<int32_t> fases;
        for (int32_t t = 0; t < ticks && EnActividad(actividad); ++t) {
            if (antes) antes(t);
            escena.Tick();
            if (EnActividad(actividad) && (fases.empty() || fases.back() != Fase())) fases.push_back(Fase());
        }
        return fases;
    }

    ComporAlemanScript* centinela = nullptr;
    Bicho* objeto = nullptr;
    Bicho* espia = nullptr;
};

// One stop of the round: the corner, where the sentry stood, the way he faced, for how long.
struct Parada {
    int32_t esquina;
    Vector3D donde;
    uint32_t rumbo;
    int32_t ticks;
};

TEST_F(IntrusoDemo, ABoxIsLookedRoundFromTheNearestAndTheOppositeCornerPastTheOneBetween)
{
    // A box of 40 by 40, its outline as bodies keep it (clockwise).
    const Punto2D caja[] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}};
    ASSERT_EQ(objeto->GetVolumenColision()->SetPoligono(40, 4, caja), 0);
    const Vector3D centro = objeto->GetPosicion();
    auto esquina = [&](int32_t i) { return Punto2D{centro.x + caja[i].x, centro.y + caja[i].y}; };

    ASSERT_TRUE(centinela->IniciaActividadConReferencia(14, Ref(objeto)));
    ASSERT_TRUE(EnActividad(14));
    const int32_t buscar = GetIndiceAnimacion("BUSCAR");
    std::vector<int32_t> fases;
    std::vector<Parada> paradas;
    std::vector<int32_t> pasadas;
    bool buscando = false;
    int32_t cercana = -1;
    const int32_t* w = centinela->args.act14Palabras;
    for (int32_t t = 0; t < 800 && EnActividad(14); ++t) {
        const Vector3D antes = Yo().GetPosicion();
        const int32_t subpaso = w[2];
        escena.Tick();
        if (!EnActividad(14)) break;
        if (fases.empty() || fases.back() != Fase()) {
            fases.push_back(Fase());
            if (Fase() == 56) {
                // The corner nearest to where he stood when the round began.
                float mejor = 1e30f;
                for (int32_t i = 0; i < 4; ++i) {
                    const float d = Distancia(esquina(i).x, esquina(i).y, antes.x, antes.y);
                    if (d < mejor) mejor = d, cercana = i;
                }
            }
        }
        if (Fase() == 55 && centinela->animacionEspecial == buscar) buscando = true;
        if (Fase() != 56) continue;
        if (w[2] == 3 && subpaso != 3) paradas.push_back({w[0], Yo().GetPosicion(), Yo().GetAngulo(), 0});
        if (w[2] == 3) ++paradas.back().ticks;
        if (w[2] == 1 && subpaso != 1) pasadas.push_back(w[0]);
    }
    EXPECT_EQ(fases, (std::vector<int32_t>{54, 55, 56}));
    EXPECT_TRUE(buscando) << "the search animation plays by the object";
    ASSERT_EQ(paradas.size(), 2u);
    EXPECT_EQ(paradas[0].esquina, cercana) << "he stops first at the corner nearest to him";
    EXPECT_EQ(paradas[1].esquina, (cercana + 2) % 4) << "then at the one diagonally opposite";
    EXPECT_EQ(pasadas, (std::vector<int32_t>{(cercana + 1) % 4})) << "walking past the corner between them";
    for (const Parada& p : paradas) {
        SCOPED_TRACE(p.esquina);
        const Punto2D c = esquina(p.esquina);
        // About 30 units out from the corner, away from the box, facing from its centre outwards.
        EXPECT_NEAR(Distancia(p.donde.x, p.donde.y, c.x, c.y), 30.0f, 5.0f);
        EXPECT_GT(Distancia(p.donde.x, p.donde.y, centro.x, centro.y), Distancia(c.x, c.y, centro.x, centro.y));
        const uint32_t fuera = uint32_t(AnguloDeVector(c.x - centro.x, c.y - centro.y));
        EXPECT_LT(std::abs(int32_t(p.rumbo - fuera)), int32_t(3 * GRADO));
        EXPECT_GE(p.ticks, 40);
        EXPECT_LE(p.ticks, 42);
    }
    EXPECT_EQ(centinela->bloque.estado, SOLDADO_PUESTO) << "then back to his post";
}

TEST_F(IntrusoDemo, AnObjectWithNoCornersToGoRoundEndsTheSearchRightAfterTheAnimation)
{
    // The safe's own round body, then an outline whose two points make no corner.
    const Punto2D raya[] = {{-20, 0}, {20, 0}};
    struct Caso {
        const char* que;
        bool raya;
    } casos[] = {{"a round body", false}, {"an outline with no corners", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Vector3D desde = Yo().GetPosicion();
        ASSERT_TRUE(centinela->IniciaActividadConReferencia(14, Ref(objeto)));
        // The outline is read once the search animation is over.
        EXPECT_EQ(Fases(14, 800,
                        [&](int32_t) {
                            if (c.raya && Fase() == 55)
                                ASSERT_EQ(objeto->GetVolumenColision()->SetPoligono(40, 2, raya), 0);
                        }),
                  (std::vector<int32_t>{54, 55}));
        EXPECT_FALSE(EnActividad(14));
        const Vector3D& aqui = Yo().GetPosicion();
        EXPECT_GT(Distancia(desde.x, desde.y, aqui.x, aqui.y), 100.0f) << "he walked to the object";
        EXPECT_EQ(centinela->paresPuntos.cuenta, 0u);
        // Back at his post for the next one.
        for (int32_t t = 0; t < 600 && centinela->bloque.tipoEstado8 != 1; ++t) escena.Tick();
        ASSERT_EQ(centinela->bloque.tipoEstado8, 1);
    }
}

TEST_F(IntrusoDemo, AnIntruderSeenAgainWhileChasedIsLookedAtAndAimedAtInstead)
{
    ASSERT_TRUE(centinela->IniciaActividadConReferencia(13, Ref(espia)));
    // Not seen after the first look: he runs to where the spy was.
    EXPECT_EQ(Fases(13, 20), (std::vector<int32_t>{50, 52}));
    ASSERT_EQ(Fase(), 52);
    GestorMovimiento& gestor = *centinela->GetGestorMovimiento();
    EXPECT_EQ(gestor.GetEstado(), GM_EN_CURSO);
    // Seen again on the way: the run stops, he looks at him and aims while he sees him. The aim
    // ends in a shot, which a spy of ten times his health lives through, to be chased again.
    const int32_t vida = 10 * espia->GetVida();
    espia->SetVida(vida);
    const Vector3D alli = Yo().GetPosicion();
    EXPECT_EQ(Fases(13, 12, [&](int32_t) { Estimula(ESTIMULO_ALARMA_VISTA, espia); }), (std::vector<int32_t>{50, 51}));
    EXPECT_NE(gestor.GetEstado(), GM_EN_CURSO);
    EXPECT_LT(Distancia(alli.x, alli.y, Yo().GetPosicion().x, Yo().GetPosicion().y), 10.0f);
    // Lost again: the aim goes on to its shots, which hit him; then the chase to his last place,
    // the watch there, and back to the routine.
    const std::vector<int32_t> resto = Fases(13, 400);
    EXPECT_EQ(resto, (std::vector<int32_t>{51, 52, 53}));
    EXPECT_LT(espia->GetVida(), vida) << "hit by his shots";
    EXPECT_FALSE(EnActividad(13));
    const Vector3D& e = espia->GetPosicion();
    EXPECT_LT(Distancia(e.x, e.y, Yo().GetPosicion().x, Yo().GetPosicion().y), 30.0f);
}

TEST_F(IntrusoDemo, ASentryWhoMayNotLeaveHisPostWatchesTheIntruderAndNeverChases)
{
    centinela->flags &= ~SOLDADO_PUEDE_IRSE;
    const Vector3D puesto = Yo().GetPosicion();
    ASSERT_TRUE(centinela->IniciaActividadConReferencia(13, Ref(espia)));
    // Seen for a few ticks after the first look, then no more.
    const std::vector<int32_t> fases = Fases(13, 400, [&](int32_t t) {
        if (t >= 3 && t < 10) Estimula(ESTIMULO_ALARMA_VISTA, espia);
    });
    EXPECT_EQ(fases, (std::vector<int32_t>{50, 51, 53}));
    EXPECT_FALSE(EnActividad(13));
    EXPECT_LT(Distancia(puesto.x, puesto.y, Yo().GetPosicion().x, Yo().GetPosicion().y), 1.0f);
}

TEST_F(IntrusoDemo, WhatIsSeenMeanwhileHandsOver)
{
    auto espera = [&](int32_t actividad) {
        for (int32_t t = 0; t < 10 && !EnActividad(actividad); ++t) escena.Tick();
        return EnActividad(actividad);
    };
    // An object that wants a look round, seen while he looks at an intruder (once the look has
    // turned him): he goes round it.
    ASSERT_TRUE(centinela->IniciaActividadConReferencia(13, Ref(espia)));
    Estimula(OBJETO_A_RODEAR, objeto);
    ASSERT_TRUE(espera(14));
    EXPECT_EQ(BichoDeEnlace(centinela->args.act14.enlace), objeto);
    // An intruder seen while he goes to it: he turns to the intruder.
    escena.Tick();
    Estimula(ESTIMULO_ALARMA_VISTA, espia);
    ASSERT_TRUE(espera(13));
    EXPECT_EQ(BichoDeEnlace(centinela->args.act13.enlace), espia);
    // A sentry who may not leave his post ignores such objects for a while and shrugs.
    centinela->flags &= ~SOLDADO_PUEDE_IRSE;
    Estimula(OBJETO_A_RODEAR, objeto);
    ASSERT_TRUE(espera(42));
    EXPECT_GT(centinela->GetSentidos()->memoria[OBJETO_A_RODEAR].ticksBloqueo, 2990);
    // An enemy seen while he goes round an object: the attack takes over.
    centinela->flags |= SOLDADO_PUEDE_IRSE;
    ASSERT_TRUE(centinela->IniciaActividadConReferencia(14, Ref(objeto)));
    escena.Tick();
    ASSERT_TRUE(EnActividad(14));
    Estimula(ESTIMULO_ENEMIGO, espia);
    escena.Tick();
    EXPECT_FALSE(EnActividad(14));
    EXPECT_FALSE(EnActividad(13));
}

TEST_F(IntrusoDemo, ARoundAskedForWithTheWeaponDrawnStartsOnceItIsHolstered)
{
    // Looking at a point with the weapon drawn: the round waits for the holster, then starts on
    // the object kept for it.
    centinela->IniciaMirarPunto({objeto->GetPosicion(), objeto->GetPoligono()});
    centinela->GetDisparador()->desenfundado = 1;
    ASSERT_TRUE(centinela->IniciaActividadConReferencia(14, Ref(objeto)));
    EXPECT_EQ(centinela->bloque.estado, SOLDADO_ESPERA_PETICION);
    EXPECT_EQ(centinela->actividadPendiente, 14);
    EXPECT_EQ(centinela->GetDisparador()->estado, DISPARADOR_ENFUNDANDO);
    for (int32_t t = 0; t < 50 && !EnActividad(14); ++t) escena.Tick();
    ASSERT_TRUE(EnActividad(14));
    EXPECT_EQ(Fase(), 54);
    EXPECT_EQ(BichoDeEnlace(centinela->args.act14.enlace), objeto);
    EXPECT_EQ(centinela->GetGestorMovimiento()->GetEstado(), GM_EN_CURSO) << "on his way to it";
}

}  // namespace
