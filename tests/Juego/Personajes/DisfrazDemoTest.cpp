// End to end over the demo world, with the game's own motor and the orders through the mission's
// dispatcher: the thief puts on the soldier's uniform he carries and walks past the sentry at the
// guard post. Per tick: his position, physical state, side, whether enemies recognise him, whether
// they take him for one of theirs, his disguise flag and the suit he wears; the run equals a stored
// reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"

namespace {

TEST(DisfrazDemo, ASquadMemberInASoldiersUniformWalksPastTheSentry)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    // The soldiers keep out of their rounds and posts: the sentry stands where the thief passes him.
    ASSERT_GT(ApartaSoldados(m), 0);
    Bicho* ladron = m.BuscaBicho("RATERO");
    ASSERT_NE(ladron, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(ladron->GetCompor());
    ASSERT_NE(compor, nullptr);
    Bicho* uniforme = nullptr;
    ASSERT_NE(ladron->GetObjetosPortados(), nullptr);
    CIteradorLista<EntradaObjetoPortado*> it;
    for (it.Inicia(&ladron->GetObjetosPortados()->GetLista(), true); !it.IsFinal(); it.Avanza())
        if (std::strcmp(it.Actual()->objeto->GetNombre(), "UniformeSoldado") == 0) uniforme = it.Actual()->objeto;
    it.Termina();
    ASSERT_NE(uniforme, nullptr);
    Bicho* centinela = m.BuscaBicho("Guardia1");
    ASSERT_NE(centinela, nullptr);
    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = ladron->GetPosicion();
        const Vector3D& c = centinela->GetPosicion();
        const float dx = p.x - c.x, dy = p.y - c.y;
        char linea[200];
        std::snprintf(linea, sizeof linea,
                      "%d %.2f %.2f %.2f fst %d side %d known %d taken %d disguised %d suit %s sentry %.0f\n", t, p.x,
                      p.y, p.z, ladron->GetEstadoFisico(), ladron->GetBandoActual(),
                      ladron->IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE) ? 1 : 0,
                      ladron->IsEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO) ? 1 : 0,
                      (compor->GetFlags() & FL_DISFRAZADO) != 0 ? 1 : 0,
                      compor->trajePuesto != nullptr ? compor->trajePuesto->GetNombre() : "-", dx * dx + dy * dy);
        recorrido << linea;
    };
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    int32_t t = 0;
    for (; t < 5; ++t) tick(t);
    EXPECT_EQ(ladron->GetBandoActual(), BANDO_ALIADO);
    Orden orden;
    orden.SetTipo(V_USA_DISFRAZ_SOLDADO);
    despachador->EnviaOrden(ladron, orden);
    for (; t < 10; ++t) tick(t);
    EXPECT_EQ(compor->trajePuesto, uniforme) << recorrido.str();
    EXPECT_EQ(ladron->GetBandoActual(), BANDO_ALIADO) << "only the spy changes side";
    EXPECT_TRUE(ladron->IsEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO));
    orden = Orden{};
    orden.SetTipo(V_VETE_A_PUNTO);
    PoligonoMapa* suelo = ladron->GetPoligono()->geometria->GetPoligonoEnPunto(960.0f, 560.0f);
    ASSERT_NE(suelo, nullptr);
    orden.Get<ParametrosPunto>()->pos = {960.0f, 560.0f, suelo->GetAlturaEn(960.0f, 560.0f), suelo};
    despachador->EnviaOrden(ladron, orden);
    float masCerca = 1.0e12f;
    for (; t < 400; ++t) {
        tick(t);
        const Vector3D& p = ladron->GetPosicion();
        const Vector3D& c = centinela->GetPosicion();
        masCerca = std::min(masCerca, (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y));
    }
    EXPECT_LT(masCerca, 150.0f * 150.0f) << "he passed close to the sentry\n" << recorrido.str();
    EXPECT_EQ(compor->trajePuesto, uniforme) << "this uniform does not wear out";
    EXPECT_TRUE(ladron->IsEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO)) << "no weapon drawn gave him away";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "disfraz_demo.txt"));
}

}  // namespace
