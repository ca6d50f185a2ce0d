// A knock on a wall heard in the running demo world. The soldiers who hear one knock sign up for
// it with the world's attention register, which lets the nearest of them go; the granted knock
// comes back to his senses the next tick and starts his look at it. A heard knock alerts whoever
// hears it, so even the door guard, who keeps to his place, walks to it: both he and the bridge
// sentry walk to the knock, wait there and look around before their routine. A knock too far away
// to be heard draws nobody.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoSoldados.h"
#include "data/ParGlobal.h"

namespace {

constexpr uint32_t GOLPE = CodigoCuatro("PUNE");  // heard within 100
constexpr uint32_t GOLPE_FUERTE = CodigoCuatro("PUFU");  // heard within 200

struct CasoGolpe {
    const char* nombre;
    const char* soldado;
    uint32_t ruido;
    float x, y;
    bool alertaAntes;  // whether he would leave his place before the knock
    std::vector<int32_t> fases;  // the phases of his look at the knock, in order
};

class EscenaGolpe : public prueba::MundoDemoSoldados {};

class GolpeDemo : public EscenaGolpe, public testing::WithParamInterface<CasoGolpe> {};

TEST_P(GolpeDemo, TheHearerIsGrantedTheKnockAndWalksToIt)
{
    const CasoGolpe& c = GetParam();
    SCOPED_TRACE(c.nombre);
    for (int32_t t = 0; t < 20; ++t) escena.Tick();
    Bicho* dueno = M().BuscaBicho(c.soldado);
    ASSERT_NE(dueno, nullptr);
    auto* soldado = dynamic_cast<ComporAlemanScript*>(dueno->GetCompor());
    ASSERT_NE(soldado, nullptr);
    GeometriaEscenario* g = M().GetGeometriaEscenario(0);
    PoligonoMapa* suelo = g->GetPoligonoBajoPunto(c.x, c.y, 1000.0f);
    ASSERT_NE(suelo, nullptr);
    const Vector3D punto{c.x, c.y, suelo->GetAlturaEn(c.x, c.y)};
    const bool alertaAntes = soldado->IsAlerta();
    ASSERT_TRUE(M().Gestores().GetGestorRuidos()->Emite(c.ruido, punto, suelo, M().BuscaBicho("RATERO")));

    std::vector<int32_t> fases;
    int32_t inicio = -1;
    bool alertaAlMirar = false;
    for (int32_t t = 1; t <= 1500; ++t) {
        escena.Tick();
        if (soldado->bloque.estado == SOLDADO_ACTIVIDAD && soldado->bloque.actividad == 16) {
            if (inicio < 0) {
                inicio = t;
                alertaAlMirar = soldado->IsAlerta();
            }
            if (fases.empty() || fases.back() != soldado->bloque.faseActividad)
                fases.push_back(soldado->bloque.faseActividad);
        } else if (inicio >= 0 || t > 10) {
            break;
        }
    }
    EXPECT_EQ(alertaAntes, c.alertaAntes);
    EXPECT_EQ(fases, c.fases);
    if (c.fases.empty()) return;
    // Heard on the knock's first tick and signed up for; granted by the register after that tick's
    // soldiers, and acted on the next.
    EXPECT_EQ(inicio, 2);
    EXPECT_TRUE(alertaAlMirar) << "a heard knock alerts whoever hears it";
    EXPECT_NE(soldado->bloque.actividad, 42) << "nobody shrugs a heard knock off";
}

// The register the running game gives the senses: who signs up for one heard knock on one tick
// shares its group, the nearest is chosen, and each gets back the whole description it signed up
// with; the same noise on another tick, or another noise, is a group of its own.
TEST_F(EscenaGolpe, TheWorldsRegisterGroupsOneKnockAndGrantsItToTheNearest)
{
    for (int32_t t = 0; t < 5; ++t) escena.Tick();
    RegistroIncidentes* registro = GetRegistroIncidentes();
    ASSERT_NE(registro, nullptr) << "the game installs the world's register";
    Bicho* cerca = M().BuscaBicho("CentinelaPuente");
    Bicho* lejos = M().BuscaBicho("Guardia1");
    Bicho* ratero = M().BuscaBicho("RATERO");
    ASSERT_NE(cerca, nullptr);
    ASSERT_NE(lejos, nullptr);
    RegistroIncidentes::Descripcion d;
    d.tipo = 2;
    d.posicion = {{1480.0f, 560.0f, 0.0f}, cerca->GetPoligono()};
    d.tick = 7;
    d.objeto = ratero;
    d.palabra = 41;
    d.ruido.palabra = 41;
    d.ruido.codigo = GOLPE_FUERTE;
    d.ruido.tipo = 14;
    d.ruido.fuente.Enlaza(ratero);
    struct Alta {
        Bicho* bicho;
        int32_t tick, palabra;
        int32_t grupo = -1, hueco = -1;
    } altas[] = {{lejos, 7, 41}, {cerca, 7, 41}, {cerca, 8, 41}, {lejos, 7, 42}};
    for (Alta& a : altas) {
        RegistroIncidentes::Descripcion e = d;
        e.tick = a.tick;
        e.palabra = e.ruido.palabra = a.palabra;
        ASSERT_TRUE(registro->Registra(a.bicho, 1, e, 1, a.grupo, a.hueco));
    }
    EXPECT_EQ(altas[0].grupo, altas[1].grupo) << "one knock, one tick: one group";
    EXPECT_NE(altas[2].grupo, altas[0].grupo) << "another tick";
    EXPECT_NE(altas[3].grupo, altas[0].grupo) << "another noise";
    EXPECT_NE(altas[3].grupo, altas[2].grupo);
    escena.Tick();  // the world's register chooses
    const int32_t esperadas[] = {2, 1, 1, 1};  // only the farther of the first group is refused
    for (size_t i = 0; i < std::size(altas); ++i) {
        RegistroIncidentes::Descripcion vuelta;
        EXPECT_EQ(registro->Consulta(altas[i].grupo, altas[i].hueco, vuelta), esperadas[i]) << i;
        EXPECT_EQ(vuelta.tipo, 2) << i;
        EXPECT_EQ(vuelta.tick, altas[i].tick) << i;
        EXPECT_EQ(vuelta.palabra, altas[i].palabra) << i;
        EXPECT_EQ(vuelta.objeto, ratero) << i;
        EXPECT_EQ(vuelta.posicion.posicion.x, 1480.0f) << i;
        EXPECT_EQ(vuelta.ruido.codigo, GOLPE_FUERTE) << i;
        EXPECT_EQ(vuelta.ruido.fuente.Get(), ratero) << i;
    }
    for (const Alta& a : altas) registro->Baja(a.grupo, a.hueco);
    RegistroIncidentes::Descripcion vacia;
    EXPECT_EQ(registro->Consulta(altas[0].grupo, altas[0].hueco, vacia), 0) << "a slot given back answers nothing";
    EXPECT_EQ(registro->Consulta(-1, 0, vacia), 0);
    EXPECT_EQ(registro->Consulta(1000, 0, vacia), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GolpeDemo,
    testing::Values(
        CasoGolpe{"a loud knock 130 west of the bridge sentry",
                  "CentinelaPuente",
                  GOLPE_FUERTE,
                  1480,
                  560,
                  true,
                  {61, 62, 63, 64}},
        CasoGolpe{
            "a soft knock 130 west of the bridge sentry is not heard", "CentinelaPuente", GOLPE, 1480, 560, true, {}},
        CasoGolpe{"a soft knock 80 south of the door guard, who keeps to his place",
                  "Guardia1",
                  GOLPE,
                  900,
                  560,
                  false,
                  {61, 62, 63, 64}}));

}  // namespace
