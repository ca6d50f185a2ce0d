// A knock on a wall heard in the running demo world. The soldiers who hear one knock sign up for
// it with the world's attention register, which lets the nearest of them go; the granted knock
// comes back to his senses the next tick and starts his look at it. A heard knock alerts whoever
// hears it, so even the door guard, who keeps to his place, walks to it: both he and the bridge
// sentry walk to the knock, wait there and look around before their routine. A knock too far away
// to be heard draws nobody.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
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

class GolpeDemo : public testing::TestWithParam<CasoGolpe> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        anterior = g_ParGlobal;
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
        ocultos.Oculta(M(), {"COMANDO", "ESPIA", "RATERO", "BRUNDO"});
    }
    void TearDown() override
    {
        ocultos.Muestra();
        GetRelacionesBichos().Vacia();
        g_ParGlobal = anterior;
    }
    Mundo& M() { return escena.GetMundo(); }

    escena_demo::EscenaDemo escena;
    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
    prueba::EscuadraOculta ocultos;
};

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
