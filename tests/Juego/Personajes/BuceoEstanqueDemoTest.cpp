// End to end over the demo pond, with the game's own motor and the orders through the mission's
// dispatcher: the commando, swimming on the pond, dives into the scenario under it, swims under
// water to a point above its floor and comes up again. Per tick: position, scenario, physical state and the splashes running; the run equals a
// stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUBucear.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

int32_t CuentaEfectos(Mundo& m)
{
    CListaPropia<EfectoAnimado>& lista = m.Efectos().GetEfectosAnimados();
    int32_t n = 0;
    for (NodoAnillo* x = lista.GetPrimero(); x != lista.GetCabeza(); x = x->siguiente) ++n;
    return n;
}

TEST(BuceoEstanqueDemo, TheCommandoDivesSwimsUnderThePondAndComesUpAgain)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    const int32_t exterior = comando->GetEscenario();
    PoligonoMapa* estanque = comando->GetPoligono()->geometria->GetPoligonoEnPunto(2450.0f, 1300.0f);
    ASSERT_NE(estanque, nullptr);
    ASSERT_TRUE(motor->EntraANadar({2450.0f, 1300.0f, estanque->GetAlturaEn(2450.0f, 1300.0f)}, estanque));
    std::ostringstream recorrido;
    int32_t fondo = -1, vueltaArriba = -1;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f scene %d fst %d splashes %d\n", t, p.x, p.y, p.z,
                      comando->GetEscenario(), comando->GetEstadoFisico(), CuentaEfectos(m));
        recorrido << linea;
    };
    int32_t t = 0;
    for (; t < 20; ++t) tick(t);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_NADANDO) << recorrido.str();
    Orden orden;
    orden.SetTipo(V_SUMERGETE);
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (; t < 120; ++t) {
        tick(t);
        if (fondo < 0 && comando->GetEscenario() != exterior) fondo = t;
    }
    EXPECT_GE(fondo, 0) << "he went down into the scenario under the pond\n" << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_BUCEANDO);
    // Under water he swims to a point of the pond's floor, 20 above it.
    PoligonoMapa* suelo = comando->GetPoligono();
    ASSERT_NE(suelo, nullptr);
    PoligonoMapa* fondoEstanque = suelo->geometria->GetPoligonoEnPunto(2420.0f, 1250.0f);
    ASSERT_NE(fondoEstanque, nullptr);
    orden.SetTipo(V_BUCEA_A_PUNTO);
    orden.Get<ParametrosPunto>()->pos = {2420.0f, 1250.0f, fondoEstanque->GetAlturaEn(2420.0f, 1250.0f), fondoEstanque};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (; t < 300; ++t) tick(t);
    orden = Orden{};
    orden.SetTipo(V_EMERGE);
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (; t < 440; ++t) {
        tick(t);
        if (vueltaArriba < 0 && comando->GetEscenario() == exterior) vueltaArriba = t;
    }
    EXPECT_GE(vueltaArriba, 0) << "he came up into the exterior\n" << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "buceo_estanque.txt"));
}

}  // namespace
