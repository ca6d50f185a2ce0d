// The scenery effect kinds that show pictures: the one-shot 2D animation, the falling lamp post,
// the smoke of explosions, the canister's puffs, the gas cloud, the fire, the shower and the
// harpoon's rope; their start, their ticks, when they finish, and their saves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GESistemaHumo.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ObjetosPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "formatos/EscritorGRL.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The views' services with the displayed scenarios of the test.
class ServiciosEfectos : public prueba_graficos::ServiciosObjetos {
public:
    bool IsEscenarioMostrado(int32_t i) override { return i == mostrado; }
    int32_t mostrado = 0;
};

bool s_red = false;
bool EnRed() { return s_red; }

class EfectosEscena : public prueba_graficos::ConObjetos {
protected:
    void SetUp() override
    {
        ConObjetos::SetUp();
        // The effects library: the smoke puffs and a flame.
        std::vector<demo::ImagenGRL> imagenes;
        for (const char* nombre : {"Smoke", "SmokeAdd", "SmokeSub", "Lanzallamas01"}) {
            demo::ImagenGRL im;
            im.nombre = nombre;
            im.ancho = 4;
            im.alto = 4;
            im.indices.assign(16, 3);
            imagenes.push_back(im);
        }
        Bytes grl;
        ASSERT_TRUE(demo::ConstruyeGRL(imagenes, {{"Paleta", std::vector<uint8_t>(768, 60)}}, grl));
        Escribe(GELibreriaFX::FICHERO_DEFECTO, grl);
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        fxAntes = g_LibreriaFX;
        g_LibreriaFX = &fx;
        // A set whose only animation plays once.
        EscribeTexto("DATA\\ANIMS\\UNAVEZ.AN2",
                     "[ .LIBRERIA OBJETOS.GRL .VELAVANCE 1 .SECUENCIAS (\r\n"
                     "  [ .NOMBRE a_CAE .LOOP 0 .FRAMES ( ( F5 ) ( F6 ) ( F7 ) ( F8 ) ( F9 ) ) ] ) ]\r\n");
        efectos.cache.Inicia();
        efectos.conjunto.Inicia();
        efectos.biblioteca = &biblioteca;
        efectos.directorioAnims = &directorio;
        PonServiciosAnimador(&efectos);
        PonDuenosPersonajes(&EnRed);
        s_red = false;
    }
    void TearDown() override
    {
        PonDuenosPersonajes(nullptr);
        PonServiciosAnimador(nullptr);
        efectos.conjunto.Libera();
        efectos.cache.Libera();
        g_LibreriaFX = fxAntes;
        ConObjetos::TearDown();
    }
    template <class T>
    std::unique_ptr<T> Crea(const char* tipo)
    {
        std::unique_ptr<ObjetoEfecto> o(CreaObjetoEfecto(tipo));
        T* t = dynamic_cast<T*>(o.get());
        EXPECT_NE(t, nullptr) << tipo;
        if (t != nullptr) o.release();
        return std::unique_ptr<T>(t);
    }
    static Bytes Graba(ObjetoEfecto& o)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); });
    }
    static int32_t Carga(ObjetoEfecto& o, const Bytes& b)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); }, b);
    }
    // Ticks an object the way the world does, marking its graphic drawn when `visto`: the ticks
    // until it finishes (-1 when it has not after `maximo`).
    int32_t TicksHastaTerminar(ObjetoEfecto& o, int32_t maximo, GEObjetoGrafico* (*grafico)(ObjetoEfecto&) = nullptr,
                               bool visto = true)
    {
        for (int32_t t = 1; t <= maximo; ++t) {
            ++efectos.frameMision;
            if (grafico != nullptr)
                if (GEObjetoGrafico* g = grafico(o)) g->frame = visto ? efectos.frameMision : efectos.frameMision - 1;
            o.Actualiza();
            if (o.IsTerminado()) return t;
        }
        return -1;
    }

    ServiciosEfectos efectos;
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = nullptr;
};

GEObjetoGrafico* GraficoAnim(ObjetoEfecto& o) { return static_cast<EfectoAnim2D&>(o).GetObjeto().GetGrafico(); }

TEST_F(EfectosEscena, AOneShotAnimationGoesOneTickAfterItsEndOrAfterATickOffScreenAndALoopStays)
{
    struct Caso {
        const char* que;
        const char* conjunto;
        bool visto;
        int32_t ticks;  // until the world deletes it; -1 never
    };
    // Five frames stepped one a tick while drawn: the last frame shows on the fourth tick, where
    // it is found finished, and it goes on the fifth. Unseen, it does not step; the first call
    // does not look at the screen, the second finds it unseen, and it goes on the third.
    const Caso casos[] = {{"one shot, watched", "UNAVEZ.AN2", true, 5},
                          {"one shot, off screen", "UNAVEZ.AN2", false, 3},
                          {"looping", "SOLDADO", true, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto a = Crea<EfectoAnim2D>("ANIM_2D");
        ASSERT_EQ(a->Inicia(0, Vector3D{5, 6, 0}, 0, 10.0f, 20.0f, 0.0f, c.conjunto, 1), 0);
        EXPECT_TRUE(a->IsActivo());
        EXPECT_EQ(a->GetObjeto().posicion.x, 5.0f);
        EXPECT_EQ(TicksHastaTerminar(*a, 40, &GraficoAnim, c.visto), c.ticks);
    }
    auto a = Crea<EfectoAnim2D>("ANIM_2D");
    EXPECT_EQ(a->Inicia(0, Vector3D{}, 0, 1.0f, 1.0f, 0.0f, "NOHAY.AN2", 1), 1) << "a set that is not there";
    EXPECT_EQ(a->Lee(nullptr), 1);
}

TEST_F(EfectosEscena, TheLampPostVanishesOffScreenOrInANetworkGameAHundredTicksAfterItFell)
{
    for (const bool red : {false, true}) {
        SCOPED_TRACE(red ? "network" : "alone");
        s_red = red;
        auto p = Crea<EfectoPegable>("PEGABLE_Y_DESAPARECIBLE");
        ASSERT_EQ(p->Inicia("SOLDADO.ABI", 2, 0, Vector3D{1, 2, 3}, 0), 0);
        EXPECT_EQ(p->GetInstancia().GetVisibleEnVistas(), 0);
        int32_t caida = 0;
        for (; caida < 500 && !p->IsDesapareciendo(); ++caida) {
            p->Actualiza();
            EXPECT_FALSE(p->IsTerminado());
        }
        ASSERT_TRUE(p->IsDesapareciendo()) << "the animation ends";
        EXPECT_EQ(p->GetCuenta(), EfectoPegable::kTicksRed);
        EXPECT_EQ(p->GetInstancia().GetVisibleEnVistas(), 1);
        // Seen on screen, it stays (alone); the network counts its hundred ticks whatever is seen.
        int32_t ticks = 0;
        for (; ticks < 200; ++ticks) {
            ++efectos.frameMision;
            p->GetInstancia().GetObjeto()->frame = ticks < 150 ? efectos.frameMision : 0;
            if (p->IsTerminado()) break;
            p->Actualiza();
        }
        EXPECT_EQ(ticks, red ? EfectoPegable::kTicksRed : 150);
    }
    auto p = Crea<EfectoPegable>("PEGABLE_Y_DESAPARECIBLE");
    EXPECT_EQ(p->Inicia("NOHAY.ABI", 0, 0, Vector3D{}, 0), 1);
}

TEST_F(EfectosEscena, ExplosionSmokeStopsFeedingAfterItsDurationAndGoesWithItsLastPuff)
{
    auto h = Crea<EfectoHumo>("HUMO");
    ASSERT_EQ(h->Inicia(0, Vector3D{10, 20, 0}, 8, 0, 0, 60, nullptr), 0);
    ASSERT_NE(h->GetObjeto(), nullptr);
    EXPECT_TRUE(efectos.capas[0].Contiene(h->GetObjeto()));
    EXPECT_NE(h->GetObjeto()->flags & GEObjetoGrafico::EFECTO, 0u);
    EXPECT_EQ(h->GetObjeto()->GetReferencia().GetRadio(), 40.0f);
    for (int32_t t = 1; t <= 60; ++t) {
        h->Actualiza();
        ASSERT_FALSE(h->IsParado()) << t;
    }
    EXPECT_EQ(h->GetSistema()->CuentaVivas(), 8u);
    h->Actualiza();
    EXPECT_TRUE(h->IsParado()) << "the 61st tick";
    EXPECT_FALSE(h->IsTerminado()) << "the puffs still fade";
    int32_t resto = 0;
    while (!h->IsTerminado() && resto < 1000) {
        h->Actualiza();
        ++resto;
    }
    EXPECT_TRUE(h->IsTerminado());
    EXPECT_EQ(h->GetSistema()->CuentaVivas(), 0u);
    // Without a drift velocity it stays where it was made.
    EXPECT_EQ(h->GetObjeto()->posicionReferencia[0], 10.0f);
    EXPECT_EQ(h->GetObjeto()->posicionReferencia[2], 0.0f);
    // With one, the cloud rises and moves off, the push fading.
    auto v = Crea<EfectoHumo>("HUMO");
    const Vector3D empuje{10, 0, 0};
    ASSERT_EQ(v->Inicia(0, Vector3D{0, 0, 0}, 4, 0, 1, 5, &empuje), 0);
    EXPECT_NE(v->GetSistema()->flags & GESistemaHumo::OSCURO, 0u) << "dark smoke";
    v->Actualiza();
    EXPECT_EQ(v->GetObjeto()->posicionReferencia[0], 10.0f);
    EXPECT_EQ(v->GetObjeto()->posicionReferencia[2], 1.0f);
    v->Actualiza();
    EXPECT_NEAR(v->GetObjeto()->posicionReferencia[0], 8.8f, 1e-5f);
    v.reset();
    h.reset();
    EXPECT_EQ(efectos.capas[0].objetos.size(), 0u) << "deleting takes the graphic out of the view";
}

TEST_F(EfectosEscena, CanisterPuffsAreFedByTheirRate)
{
    struct Caso {
        int32_t bocanadas, divisor;
        std::vector<int32_t> emitidas;
    };
    const Caso casos[] = {{5, 4, {0, 1, 1, 1, 2}}, {1, 2, {0, 0, 1, 0, 1}}, {6, 2, {0, 3, 3, 3, 3}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bocanadas);
        auto b = Crea<EfectoHumoBote>("HUMO_BOTE");
        ASSERT_EQ(b->Inicia(0, Vector3D{}, c.bocanadas, 0, false, c.divisor, 100, nullptr, false), 0);
        std::vector<int32_t> emitidas;
        for (size_t t = 0; t < c.emitidas.size(); ++t) {
            b->Actualiza();
            emitidas.push_back(b->GetUltimaEmision());
        }
        EXPECT_EQ(emitidas, c.emitidas);
    }
    // The dark puffs go to the upper layer; a feed over no ticks is refused.
    auto b = Crea<EfectoHumoBote>("HUMO_BOTE");
    ASSERT_EQ(b->Inicia(0, Vector3D{}, 3, 0, true, 2, 3, nullptr, true), 0);
    EXPECT_EQ(b->GetObjeto()->capa, 1);
    EXPECT_NE(b->GetSistema()->flags & GESistemaHumo::OSCURO, 0u);
    EXPECT_EQ(b->Inicia(0, Vector3D{}, 3, 0, true, 0, 3, nullptr, true), 1);
    // Its duration over, it stops feeding and finishes when its puffs are gone.
    auto c = Crea<EfectoHumoBote>("HUMO_BOTE");
    ASSERT_EQ(c->Inicia(0, Vector3D{}, 2, 0, false, 2, 3, nullptr, false), 0);
    EXPECT_GT(TicksHastaTerminar(*c, 100), 3);
}

TEST_F(EfectosEscena, AShowerMovesOnlyWhileItsScenarioIsDisplayed)
{
    auto d = Crea<EfectoDucha>("DUCHA");
    ASSERT_EQ(d->Inicia(1, Vector3D{10, 10, 90}), 0);
    EXPECT_EQ(d->GetEmisores().posicion.z, 40.0f) << "the set stands 50 below the spray";
    efectos.mostrado = 0;
    for (int32_t t = 0; t < 5; ++t) d->Actualiza();
    EXPECT_EQ(d->GetEmisores().GetFrame(), 0);
    efectos.mostrado = 1;
    for (int32_t t = 0; t < 5; ++t) d->Actualiza();
    EXPECT_EQ(d->GetEmisores().GetFrame(), 5);
    EXPECT_FALSE(d->IsTerminado());
    // Saved, it is rebuilt where it was.
    auto e = Crea<EfectoDucha>("DUCHA");
    ASSERT_EQ(Carga(*e, Graba(*d)), 0);
    EXPECT_TRUE(e->GetEmisores().IsCreado());
    EXPECT_EQ(e->GetEmisores().GetEmisor(0)->posicion.z, 90.0f);
    // The block needs both keys (a scenario name needs a world to be found).
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .ESC X .POS ( 1 2 ) ]", nullptr), 0);
    EXPECT_EQ(d->Lee(f.GetRaiz()), 1);
    EXPECT_FALSE(d->IsActivo());
}

TEST_F(EfectosEscena, TheRopeIsActiveForTheWholeStretchesToTheTarget)
{
    struct Caso {
        float distancia;
        int32_t frames;
    };
    const Caso casos[] = {{100.0f, 4}, {99.0f, 3}, {24.0f, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.distancia);
        Bicho tirador;
        tirador.SetEscenario(0);
        tirador.PonPosicion(Vector3D{0, 0, 0});
        auto a = Crea<EfectoArpon>("ARPON");
        ASSERT_EQ(a->IniciaArpon(&tirador, Vector3D{c.distancia, 0, 0}), 0);
        EXPECT_EQ(a->GetFramesActivo(), c.frames);
        ASSERT_EQ(a->GetEmisores().GetNumEmisores(), EfectoArpon::kNumTramos);
        EXPECT_EQ(a->GetEmisores().GetEmisor(0)->ultimoFrame, c.frames - 1);
        EXPECT_NEAR(a->GetEmisores().GetEmisor(7)->posicion.x, 7 * 3.125f, 1e-4f);
        // One tick on, the eight stretches cover the next 25 units.
        a->Actualiza();
        EXPECT_NEAR(a->GetEmisores().GetEmisor(0)->posicion.x, 25.0f, 1e-4f);
    }
    auto a = Crea<EfectoArpon>("ARPON");
    EXPECT_EQ(a->IniciaArpon(nullptr, Vector3D{}), 1);
}

// A game saved with the rope on its way goes on as the one that was not saved, though the shooter
// has turned and stepped aside since the shot: the rope stays where it was shot from, goes on from
// the stretch it had reached and ends on the same tick.
TEST_F(EfectosEscena, ALoadedRopeGoesOnAsTheOneThatWasNotSaved)
{
    Bicho tirador;
    tirador.SetNombre("Tirador");
    tirador.SetEscenario(0);
    tirador.PonPosicion(Vector3D{0, 0, 0});
    MundoGrabaCargaBichos gancho({&tirador}, nullptr);
    auto a = Crea<EfectoArpon>("ARPON");
    ASSERT_EQ(a->IniciaArpon(&tirador, Vector3D{200, 0, 0}), 0);
    for (int32_t t = 0; t < 3; ++t) a->Actualiza();
    tirador.PonPosicion(Vector3D{40, 30, 0});
    tirador.SetAngulo(0x40000000u);
    const Bytes grabado = Graba(*a);
    auto b = Crea<EfectoArpon>("ARPON");
    ASSERT_EQ(Carga(*b, grabado), 0);
    EXPECT_EQ(Graba(*b), grabado);
    for (int32_t t = 0;; ++t) {
        ASSERT_LT(t, 50) << "the rope never ends";
        SCOPED_TRACE(t);
        a->Actualiza();
        b->Actualiza();
        EXPECT_EQ(b->GetEmisores().GetFrame(), a->GetEmisores().GetFrame());
        for (int32_t i = 0; i < EfectoArpon::kNumTramos; ++i) {
            const EmisorEfecto* ea = a->GetEmisores().GetEmisor(i);
            const EmisorEfecto* eb = b->GetEmisores().GetEmisor(i);
            ASSERT_NE(ea, nullptr);
            ASSERT_NE(eb, nullptr);
            EXPECT_NEAR(eb->posicion.x, ea->posicion.x, 1e-3f) << i;
            EXPECT_NEAR(eb->posicion.y, ea->posicion.y, 1e-3f) << i;
        }
        EXPECT_EQ(Graba(*b), Graba(*a));
        if (a->GetEmisores().GetFrame() >= a->GetFramesActivo()) break;
    }
    // A damaged save (a frame before the rope's start) is refused.
    Bytes malo = grabado;
    for (size_t i = malo.size() - 4; i < malo.size(); ++i) malo[i] = 0xFF;
    auto c = Crea<EfectoArpon>("ARPON");
    EXPECT_EQ(Carga(*c, malo), 1);
    EXPECT_FALSE(c->IsActivo());
}

TEST_F(EfectosEscena, SavedEffectsComeBackAndAStoppedGasCloudComesBackFinished)
{
    auto g = Crea<EfectoHumoGas>("HUMO_GAS");
    ASSERT_EQ(g->Inicia(0, Vector3D{1, 2, 3}, 6, 0, 3, 2), 0);
    g->Actualiza();
    auto copia = Crea<EfectoHumoGas>("HUMO_GAS");
    ASSERT_EQ(Carga(*copia, Graba(*g)), 0);
    EXPECT_FALSE(copia->IsTerminado());
    EXPECT_EQ(Graba(*copia), Graba(*g));
    for (int32_t t = 0; t < 3; ++t) g->Actualiza();
    ASSERT_TRUE(g->IsParado());
    auto parada = Crea<EfectoHumoGas>("HUMO_GAS");
    ASSERT_EQ(Carga(*parada, Graba(*g)), 0);
    EXPECT_EQ(parada->GetSistema(), nullptr);
    EXPECT_TRUE(parada->IsTerminado());

    // Smoke keeps its puffs; fire and the canister's puffs come back alike.
    auto h = Crea<EfectoHumo>("HUMO");
    ASSERT_EQ(h->Inicia(0, Vector3D{10, 20, 0}, 8, 0, 0, 60, nullptr), 0);
    for (int32_t t = 0; t < 5; ++t) h->Actualiza();
    auto h2 = Crea<EfectoHumo>("HUMO");
    ASSERT_EQ(Carga(*h2, Graba(*h)), 0);
    EXPECT_EQ(h2->GetSistema()->CuentaVivas(), h->GetSistema()->CuentaVivas());
    EXPECT_EQ(Graba(*h2), Graba(*h));
    auto f = Crea<EfectoFuego>("FUEGO");
    ASSERT_EQ(f->Inicia(0, Vector3D{}, 30, 5, 2, Vector3D{0, 0, 1}), 0);
    auto f2 = Crea<EfectoFuego>("FUEGO");
    ASSERT_EQ(Carga(*f2, Graba(*f)), 0);
    EXPECT_EQ(Graba(*f2), Graba(*f));

    // A rope whose shooter cannot be found again is not rebuilt.
    Bicho tirador;
    tirador.SetEscenario(0);
    auto a = Crea<EfectoArpon>("ARPON");
    ASSERT_EQ(a->IniciaArpon(&tirador, Vector3D{100, 0, 0}), 0);
    Bytes b = Graba(*a);
    auto a2 = Crea<EfectoArpon>("ARPON");
    EXPECT_EQ(Carga(*a2, b), 1);
    EXPECT_FALSE(a2->IsActivo());

    // Every cut of a save fails cleanly.
    const Bytes completo = Graba(*h);
    for (size_t n = 0; n < completo.size(); n += 7) {
        auto x = Crea<EfectoHumo>("HUMO");
        EXPECT_EQ(Carga(*x, Bytes(completo.begin(), completo.begin() + long(n))), 1) << n;
        EXPECT_FALSE(x->IsActivo());
    }
}

// The smoke's puffs are saved with the world and draw from the saved effects' stream, which the
// world's save keeps; their drifts come from each object's id; what only draws (a particle hose
// of the scenery) takes the scenery's stream. So a world saved with puffs drifting and loaded in
// a fresh program (its streams started again, the hose drawing other numbers) goes on as the world
// that was not saved. A save of the older form, without the stream, still loads; a bad opening
// word is refused.
TEST_F(EfectosEscena, AWorldLoadedWithItsPuffsGoesOnAsTheOneThatWasNotSaved)
{
    auto graba = [](Mundo& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaObjetosEfecto(d, f); });
    };
    auto carga = [](Mundo& m, const Bytes& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaObjetosEfecto(d, f); }, b);
    };
    GEDescEmisor chorro;
    chorro.numParticulas = 20;
    chorro.porEmision = 3;
    chorro.radio = 5;
    chorro.dispersion[0] = 1.0f;
    chorro.particula.vida = 7;
    GESistemaParticulas manguera;
    ASSERT_EQ(manguera.Crea(1), 0);
    manguera.SetDescripcion(0, &chorro);
    manguera.Enciende();
    auto tick = [&](Mundo& m, int32_t chorros) {
        for (int32_t i = 0; i < chorros; ++i) manguera.Actualiza();
        m.ActualizaObjetosEfecto();
    };

    ReiniciaAleatorioEfectos();
    Mundo sigue;
    const Vector3D deriva{0.5f, -0.25f, 0};
    for (float x : {10.0f, 200.0f}) {
        auto h = Crea<EfectoHumo>("HUMO");
        ASSERT_EQ(h->Inicia(0, Vector3D{x, 20, 0}, 8, 0, 0, 60, &deriva), 0);
        ASSERT_TRUE(sigue.AnadeObjetoEfecto(h.release()));
    }
    auto b = Crea<EfectoHumoBote>("HUMO_BOTE");
    ASSERT_EQ(b->Inicia(0, Vector3D{50, 50, 0}, 6, 4, false, 2, 40, &deriva, false), 0);
    ASSERT_TRUE(sigue.AnadeObjetoEfecto(b.release()));
    for (int32_t t = 0; t < 5; ++t) tick(sigue, 1);
    const Bytes grabado = graba(sigue);
    for (int32_t t = 0; t < 10; ++t) tick(sigue, 1);

    ReiniciaAleatorioEfectos();
    Mundo cargado;
    ASSERT_EQ(carga(cargado, grabado), 0);
    for (int32_t t = 0; t < 10; ++t) tick(cargado, 3);
    EXPECT_EQ(graba(cargado), graba(sigue));

    // The older form opens with the count; its load starts the stream again.
    ASSERT_GE(grabado.size(), 12u);
    const Bytes antiguo(grabado.begin() + 8, grabado.end());
    (void)AleatorioEfectos();
    Mundo viejo;
    ASSERT_EQ(carga(viejo, antiguo), 0);
    EXPECT_EQ(viejo.Efectos().GetObjetosEfecto().GetCuenta(), 3);
    const uint32_t inicio = GetEstadoAleatorioEfectos();
    ReiniciaAleatorioEfectos();
    EXPECT_EQ(inicio, GetEstadoAleatorioEfectos());
    // A negative opening word other than the stream's mark, and every cut, are refused.
    Bytes malo = grabado;
    malo[0] = 0xFE;
    Mundo rechazado;
    EXPECT_EQ(carga(rechazado, malo), 1);
    EXPECT_TRUE(rechazado.Efectos().GetObjetosEfecto().IsVacia());
    for (size_t n : {size_t(0), size_t(3), size_t(4), size_t(7), size_t(8), size_t(11)}) {
        Mundo corto;
        EXPECT_EQ(carga(corto, Bytes(grabado.begin(), grabado.begin() + long(n))), 1) << n;
    }
}

// Every kind a world saves comes back by its kind name, and a save made right after the load
// names every object again, in its order, byte for byte. (The rope is left out: its load finds
// its shooter again among the world's creatures, which this world has none of.)
TEST_F(EfectosEscena, ASaveRightAfterALoadNamesEveryEffect)
{
    auto graba = [](Mundo& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaObjetosEfecto(d, f); });
    };
    auto carga = [](Mundo& m, const Bytes& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaObjetosEfecto(d, f); }, b);
    };
    const Vector3D deriva{0.5f, 0, 0};
    struct Caso {
        const char* tipo;
        std::function<int32_t(ObjetoEfecto&)> inicia;
    };
    const Caso casos[] = {
        {"CHUMINADA", [](ObjetoEfecto& o) { return o.Inicializa(); }},
        {"ANIM_2D",
         [](ObjetoEfecto& o) {
             return static_cast<EfectoAnim2D&>(o).Inicia(0, Vector3D{5, 6, 0}, 0, 10.0f, 20.0f, 0.0f, "UNAVEZ.AN2", 1);
         }},
        {"ANIM_SIMPLE",
         [](ObjetoEfecto& o) {
             return static_cast<ObjetoAnimado&>(o).Crea("SOLDADO.ABI", "", 0, {1, 2, 3}, 0, 0, 30, 30, 0);
         }},
        {"HUMO",
         [&](ObjetoEfecto& o) {
             return o.Inicia(0, Vector3D{10, 20, 0}, 8, 0, 0, 60, &deriva);
         }},
        {"HUMO_BOTE",
         [&](ObjetoEfecto& o) {
             return static_cast<EfectoHumoBote&>(o).Inicia(0, Vector3D{50, 50, 0}, 6, 4, true, 2, 40, &deriva, true);
         }},
        {"HUMO_GAS",
         [](ObjetoEfecto& o) {
             return static_cast<EfectoHumoGas&>(o).Inicia(0, Vector3D{1, 2, 3}, 6, 0, 3, 20);
         }},
        {"PEGABLE_Y_DESAPARECIBLE",
         [](ObjetoEfecto& o) {
             return static_cast<EfectoPegable&>(o).Inicia("SOLDADO.ABI", 2, 0, Vector3D{1, 2, 3}, 0);
         }},
        {"FUEGO",
         [](ObjetoEfecto& o) {
             return static_cast<EfectoFuego&>(o).Inicia(0, Vector3D{}, 30, 5, 2, Vector3D{0, 0, 1});
         }},
        {"DUCHA",
         [](ObjetoEfecto& o) {
             return static_cast<EfectoDucha&>(o).Inicia(0, Vector3D{120, 40, 90});
         }},
    };
    Mundo mundo;
    std::vector<std::string> tipos;
    for (const Caso& c : casos) {
        ObjetoEfecto* o = CreaObjetoEfecto(c.tipo);
        ASSERT_NE(o, nullptr) << c.tipo;
        ASSERT_EQ(c.inicia(*o), 0) << c.tipo;
        ASSERT_TRUE(mundo.AnadeObjetoEfecto(o)) << c.tipo;
        tipos.push_back(c.tipo);
    }
    for (int32_t t = 0; t < 2; ++t) mundo.ActualizaObjetosEfecto();
    ASSERT_EQ(mundo.Efectos().GetObjetosEfecto().GetCuenta(), int32_t(tipos.size()));
    const Bytes grabado = graba(mundo);
    Mundo cargado;
    ASSERT_EQ(carga(cargado, grabado), 0);
    std::vector<std::string> nombres;
    for (NodoAnillo* n = cargado.Efectos().GetObjetosEfecto().GetPrimero();
         n != cargado.Efectos().GetObjetosEfecto().GetCabeza(); n = n->siguiente) {
        const char* nombre = RegistroEfectos::GetNombreDe(CLista<ObjetoEfecto*>::Valor(n));
        nombres.push_back(nombre != nullptr ? nombre : "");
    }
    EXPECT_EQ(nombres, tipos);
    EXPECT_EQ(graba(cargado), grabado);
}

}  // namespace
