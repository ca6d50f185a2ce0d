// End to end on the demo, with the game's own motors and the orders through the mission's
// dispatcher: the spy, carrying the pistol, drops it beside himself (the pistol leaves him at the
// drop animation's mark); the thief walks to the wire fence, turns to it and cuts it at the
// cutting mark of his animation. Per tick: both characters'
// positions and physical states, the spy's carried items, where the pistol lies and who carries
// it, and the events the fence has heard; the run equals a stored reference. Both are hidden from
// the soldiers, who would shoot them down at their work.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Personajes/AUCoger.h"
#include "Juego/Personajes/AUSoltarBicho.h"
#include "Juego/Personajes/AUUsarTenazas.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "comun/ImagenReferencia.h"

namespace {

// The wire fence's behaviour is not built: a fence of the test hears the cut.
class AlambradaAnotada : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// Its handling points, either side of the wire.
class PuntosAlambrada : public ServiciosPersonajes {
public:
    int32_t GetPuntosAlambrada(const Bicho* b, PosMundo* puntos) override
    {
        if (b != alambrada) return 0;
        puntos[0] = norte;
        puntos[1] = sur;
        return 2;
    }
    const Bicho* alambrada = nullptr;
    PosMundo norte;
    PosMundo sur;
};

class CogerDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        espia = m.BuscaBicho("ESPIA");
        ratero = m.BuscaBicho("RATERO");
        pistola = m.BuscaBicho("Pistola");
        ASSERT_NE(espia, nullptr);
        ASSERT_NE(ratero, nullptr);
        ASSERT_NE(pistola, nullptr);
        ocultos.Oculta(m, {"ESPIA", "RATERO"});
        ASSERT_NE(espia->GetObjetosPortados(), nullptr) << "the spy's data give him carried items";
        ASSERT_NE(espia->GetMochila(), nullptr) << "and a backpack";
        anterior = &GetServiciosPersonajes();
        PonServiciosPersonajes(&puntos);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(anterior);
        if (alambrada.GetCompor() == &oyente) alambrada.SueltaCompor();
    }
    PoligonoMapa* Suelo(float x, float y) { return espia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y); }
    PosMundo Punto(float x, float y)
    {
        PoligonoMapa* p = Suelo(x, y);
        return {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f, p};
    }
    void Coloca(Bicho* b, float x, float y)
    {
        const PosMundo p = Punto(x, y);
        ASSERT_NE(p.poligono, nullptr);
        b->SetPosicion({p.x, p.y, p.z}, p.poligono, b->GetAngulo());
    }
    // The state of a character's action of that id: 0 idle, -1 when he has none.
    static int32_t Estado(Bicho* b, int32_t id)
    {
        auto* compor = dynamic_cast<ComporUsuario*>(b->GetCompor());
        AccionUsuario* a = compor != nullptr ? compor->BuscaAccion(id) : nullptr;
        if (auto* c = dynamic_cast<AUCoger*>(a)) return c->GetEstado();
        if (auto* s = dynamic_cast<AUSoltarBicho*>(a)) return s->GetEstado();
        if (auto* t = dynamic_cast<AUUsarTenazas*>(a)) return t->GetEstado();
        return -1;
    }
    void Ordena(Bicho* b, Orden orden) { escena.GetMision().GetDespachador()->EnviaOrden(b, orden); }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& e = espia->GetPosicion();
            const Vector3D& p = pistola->GetPosicion();
            const Vector3D& r = ratero->GetPosicion();
            char linea[300];
            std::snprintf(linea, sizeof linea,
                          "%d spy %.2f %.2f %.2f fst %d items %d pistol %.2f %.2f %.2f carried %d shown %d thief "
                          "%.2f %.2f %.2f fst %d fence %zu actions %d %d %d mov %d\n",
                          tick, e.x, e.y, e.z, espia->GetEstadoFisico(), espia->GetNumObjetos(), p.x, p.y, p.z,
                          pistola->GetPortador() == espia ? 1 : 0, pistola->GetVisible(), r.x, r.y, r.z,
                          ratero->GetEstadoFisico(), oyente.eventos.size(), Estado(espia, AUCoger::ID),
                          Estado(espia, AUSoltarBicho::ID), Estado(ratero, AUUsarTenazas::ID),
                          dynamic_cast<ComporUsuario*>(espia->GetCompor())->GetEstadoMovimiento());
            recorrido << linea;
        }
    }

    escena_demo::EscenaDemo escena;
    prueba::EscuadraOculta ocultos;
    Bicho* espia = nullptr;
    Bicho* ratero = nullptr;
    Bicho* pistola = nullptr;
    Bicho alambrada;
    AlambradaAnotada oyente;
    PuntosAlambrada puntos;
    ServiciosPersonajes* anterior = nullptr;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(CogerDemo, TheSpyDropsThePistolAndTheThiefCutsTheWireFence)
{
    // The pistol's own behaviour is not built: it would publish its pick-up class.
    pistola->PonEstado(PALABRA_INTERFAZ, 0x10);
    // Both start near their work: the spy on the road, the thief on the grass north of the wire.
    Coloca(espia, 900.0f, 380.0f);
    Coloca(ratero, 2300.0f, 1520.0f);
    alambrada.SetEscenario(ratero->GetEscenario());
    const PosMundo enLaValla = Punto(2300.0f, 1582.0f);
    alambrada.SetPosicion({enLaValla.x, enLaValla.y, enLaValla.z}, enLaValla.poligono, 0);
    alambrada.PonCompor(&oyente);
    alambrada.SetTipoCompor(AUUsarTenazas::TIPO_ALAMBRADA, nullptr);
    puntos.alambrada = &alambrada;
    puntos.norte = Punto(2300.0f, 1560.0f);
    puntos.sur = Punto(2300.0f, 1606.0f);
    ASSERT_NE(puntos.norte.poligono, nullptr);
    Ticks(2);

    Orden corta;
    corta.SetTipo(V_CORTA_ALAMBRADA);
    corta.Get<ParametrosBicho>()->bicho = &alambrada;
    Ordena(ratero, corta);
    // The spy carries the pistol: taken into his backpack as a pick-up takes it, beside what he
    // carries from the start.
    const int32_t propios = espia->GetNumObjetos();
    ASSERT_TRUE(espia->CabeObjeto(pistola));
    espia->CogeObjeto(pistola, 0, -1, -1);
    Ticks(20);
    EXPECT_EQ(espia->GetNumObjetos(), propios + 1);

    Orden suelta;
    suelta.SetTipo(V_SUELTA_BICHO_DESDE_JUEGO);
    suelta.Get<ParametrosSoltarObjeto>()->portador = espia;
    suelta.Get<ParametrosSoltarObjeto>()->objeto = pistola;
    Ordena(espia, suelta);
    for (int32_t i = 0; i < 200 && pistola->GetPortador() == espia; ++i) Ticks(1);
    // It left him at the drop animation's mark, not when the animation started.
    EXPECT_GT(tick, 24);
    Ticks(40);
    EXPECT_EQ(pistola->GetPortador(), nullptr) << recorrido.str();
    EXPECT_EQ(espia->GetNumObjetos(), propios);
    const Vector3D& p = pistola->GetPosicion();
    const Vector3D& e = espia->GetPosicion();
    EXPECT_GT(std::abs(p.x - e.x) + std::abs(p.y - e.y), 10.0f) << "dropped beside him, not where he stands";
    EXPECT_EQ(oyente.eventos,
              (std::vector<int32_t>{AUUsarTenazas::EVENTO_EMPIEZA_CORTE, AUUsarTenazas::EVENTO_CORTADA}))
        << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "coger_demo.txt"));
}

}  // namespace
