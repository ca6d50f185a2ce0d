// The river patrol of the running demo mission with what its orders need of the demo: the spy,
// taken prisoner, walks after the squad's rows as the patrol's follow step tells him, at the rows'
// catch-up speed, and leaves the squad when his arrest ends; its soldiers play their stations'
// animations and their kick. The player's characters match no vision while the tests run (their
// category flags are cleared), so that the squad does not take them up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ConsultaPatrullero.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Patrullas/EntePatrullaPresos.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaPatrullaDemo.h"
#include "comun/EscenaDemoCompartida.h"

namespace {

class PatrullaDemo : public prueba::EscenaPatrullaDemo {
protected:
    static float Distancia(const Vector3D& a, const Vector3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// First in the suite, while the mission stands as it loaded.
TEST_F(PatrullaDemo, EachSoldierIsMadeOnHisOwnFloorAtHisSlotBehindTheCorporal)
{
    Bicho* sargento = M().BuscaBicho("PATRULLA_RIO_S");
    ASSERT_NE(sargento, nullptr);
    const Vector3D s = sargento->GetPosicion();
    struct Caso {
        const char* nombre;
        float atras;
    };
    for (const Caso c : {Caso{"PATRULLA_RIO_0_0", 45.0f}, Caso{"PATRULLA_RIO_1_0", 90.0f}}) {
        SCOPED_TRACE(c.nombre);
        Bicho* b = M().BuscaBicho(c.nombre);
        ASSERT_NE(b, nullptr);
        const Vector3D& u = b->GetPosicion();
        ASSERT_NE(b->GetPoligono(), nullptr);
        EXPECT_TRUE(b->GetPoligono()->ContienePunto(u.x, u.y));
        EXPECT_NEAR(Distancia(u, s), c.atras, 0.5f);
    }
}

TEST_F(PatrullaDemo, AHeldCharacterWalksAfterTheRowsAndLeavesWhenLetGo)
{
    for (int32_t t = 0; t < 5; ++t) s_escena->Tick();
    Bicho* sargento = M().BuscaBicho("PATRULLA_RIO_S");
    Bicho* espia = M().BuscaBicho("ESPIA");
    ASSERT_NE(sargento, nullptr);
    ASSERT_NE(espia, nullptr);
    Ente* patrulla = M().BuscaEnte("PATRULLA_RIO");
    ASSERT_NE(patrulla, nullptr);
    // The patrol's catch-up speed is what the held character asks of it: two rows behind the
    // corporal, 50 units or less give 2 / 3, and more give what lies beyond 50, over 3.
    EXPECT_FLOAT_EQ(GetVelocidadFilaPatrulla(patrulla, 40.0f), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(GetVelocidadFilaPatrulla(patrulla, 95.0f), 15.0f);
    EXPECT_FLOAT_EQ(GetVelocidadFilaPatrulla(M().BuscaEnte("Alarma"), 95.0f), 0.0f);

    ASSERT_TRUE(prueba_patrulla::TomaPrisionero(sargento, espia));
    ASSERT_EQ(prueba_patrulla::IndiceEnPatrulla(sargento, espia), 1) << "right behind the corporal";
    // The squad walks on along its route; the first row is the spy now, who walks after the
    // corporal.
    const float antes = Distancia(espia->GetPosicion(), sargento->GetPosicion());
    const Vector3D desde = espia->GetPosicion();
    for (int32_t t = 0; t < 60; ++t) s_escena->Tick();
    EXPECT_GT(Distancia(espia->GetPosicion(), desde), 20.0f) << "he walks";
    EXPECT_LT(Distancia(espia->GetPosicion(), sargento->GetPosicion()), antes) << "after the corporal";

    // The patrol lets him go (event 53): his arrest ends, and so does his place in the squad.
    espia->RecibeEvento(53, nullptr);
    s_escena->Tick();
    EXPECT_EQ(prueba_patrulla::IndiceEnPatrulla(sargento, espia), -1);
    EXPECT_NE(prueba_patrulla::IndiceEnPatrulla(sargento, sargento), -1);
}

TEST_F(PatrullaDemo, ItsSoldiersPlayTheirStationsAndTheirKick)
{
    for (int32_t t = 0; t < 5; ++t) s_escena->Tick();
    Bicho* sargento = M().BuscaBicho("PATRULLA_RIO_S");
    Bicho* fusilero = M().BuscaBicho("PATRULLA_RIO_1_0");
    ASSERT_NE(sargento, nullptr);
    ASSERT_NE(fusilero, nullptr);
    for (const char* nombre : {"PATADA", "PERIODICO_A_CICLICA", "PERIODICO_B_CICLICA", "LIMPIAR_ARMA_A_CICLICA",
                               "LIMPIAR_ARMA_B_CICLICA", "CARTAS_CICLICA", "CARTAS_INQUIETO"}) {
        EXPECT_TRUE(sargento->TieneAnimacion(GetIndiceAnimacion(nombre))) << nombre;
        EXPECT_TRUE(fusilero->TieneAnimacion(GetIndiceAnimacion(nombre))) << nombre;
    }
    // A station where he stands: the paper first, and with a chance of 1 the second one after it;
    // the station never ends by itself.
    ASSERT_TRUE(prueba_patrulla::PonPuesto(sargento, "PERIODICO_A_CICLICA", "PERIODICO_B_CICLICA", 1.0f));
    const int32_t primera = GetIndiceAnimacion("PERIODICO_A_CICLICA");
    const int32_t segunda = GetIndiceAnimacion("PERIODICO_B_CICLICA");
    bool vistaPrimera = false, vistaSegunda = false;
    for (int32_t t = 0; t < 400 && !vistaSegunda; ++t) {
        s_escena->Tick();
        const int32_t a = prueba_patrulla::AnimacionPatrullero(sargento);
        vistaPrimera = vistaPrimera || a == primera;
        vistaSegunda = vistaPrimera && a == segunda;
    }
    EXPECT_TRUE(vistaPrimera);
    EXPECT_TRUE(vistaSegunda);
    EXPECT_FALSE(prueba_patrulla::IsOrdenAcabada(sargento));
}

}  // namespace
