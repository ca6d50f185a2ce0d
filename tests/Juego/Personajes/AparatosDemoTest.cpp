// End to end over the demo, with the game's own motor and the orders through the mission's
// dispatcher: the commando walks to the demo's switch and throws it off, which cuts the electric
// fence's current, then heals the spy with a first-aid kit he carries. Per tick: the commando's
// position and physical state, the running action, the spy's life, the kit's doses, the switch's
// state and whether the fence is live; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Juego/Bichos/ComporInterruptor.h"
#include "Juego/Bichos/ComporVallaElectrificable.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Personajes/AUUsarBotiquin.h"
#include "Juego/Personajes/AUUsarInterruptor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

TEST(AparatosDemo, TheCommandoThrowsTheSwitchThenHealsTheSpy)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    Bicho* espia = m.BuscaBicho("Espia");
    Bicho* interruptor = m.BuscaBicho("Interruptor");
    Bicho* kit = m.BuscaBicho("Botiquin");
    Bicho* valla = m.BuscaBicho("VallaElectrica");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(espia, nullptr);
    ASSERT_NE(interruptor, nullptr) << "the demo has a switch";
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(valla, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    auto* conmutador = dynamic_cast<ComporInterruptor*>(interruptor->GetCompor());
    auto* cerca = dynamic_cast<ComporVallaElectrificable*>(valla->GetCompor());
    ASSERT_NE(conmutador, nullptr);
    ASSERT_NE(cerca, nullptr);
    ASSERT_EQ(conmutador->datos.encendido, 1) << "the switch starts on";
    ASSERT_TRUE(cerca->IsViva());
    ASSERT_NE(comando->GetObjetosPortados(), nullptr);
    ASSERT_EQ(comando->GetObjetosPortados()->Anade(kit), 0);
    espia->SetVida(30);

    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        AccionUsuario* actual = compor->GetAccionActual();
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d action %d spy %d doses %d switch %d fence %d", t,
                      p.x, p.y, p.z, comando->GetEstadoFisico(),
                      actual != nullptr && actual->IsActiva() ? actual->GetIdAccion() : 0, espia->GetVida(),
                      GetPalabraObjeto(kit, 0), conmutador->datos.encendido, cerca->IsViva() ? 1 : 0);
        recorrido << linea << "\n";
    };
    Orden orden;
    orden.SetTipo(V_USA_INTERRUPTOR);
    orden.Get<ParametrosBicho>()->bicho = interruptor;
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    int32_t t = 0;
    for (; t < 400 && (t < 2 || (compor->GetAccionActual() != nullptr && compor->GetAccionActual()->IsActiva())); ++t)
        tick(t);
    EXPECT_EQ(conmutador->datos.encendido, 0) << "the commando threw the switch off\n" << recorrido.str();
    EXPECT_FALSE(cerca->IsViva()) << "the fence lost its current";

    orden = Orden{};
    orden.SetTipo(V_CURA_A_BICHO);
    orden.Get<ParametrosBicho>()->bicho = espia;
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    const int32_t inicioCura = t;
    for (; t < inicioCura + 400 &&
           (t < inicioCura + 2 || (compor->GetAccionActual() != nullptr && compor->GetAccionActual()->IsActiva()));
         ++t)
        tick(t);
    EXPECT_GT(espia->GetVida(), 30) << "the spy was healed\n" << recorrido.str();
    EXPECT_EQ(GetPalabraObjeto(kit, 0), 1) << "one dose taken";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "aparatos_demo.txt"));
    if (comando->GetObjetosPortados()->BuscaEntrada(kit) != nullptr)
        comando->GetObjetosPortados()->QuitaSinRestaurar(kit);
}

}  // namespace
