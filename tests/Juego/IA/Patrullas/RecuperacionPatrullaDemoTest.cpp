// The river patrol of the running demo mission gets its soldiers back: a soldier pushed down gets
// up, walks to his sergeant and is taken back into the squad when he reaches him; an undressed
// one, unfit, runs to the map's exit points instead and leaves the world when he gets there. The
// squad's characters match no vision while a test runs (their category flags are cleared), so that
// nothing else calls the soldiers.
#include <gtest/gtest.h>

#include <vector>

#include "ConsultaPatrullero.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/EscenaPatrullaDemo.h"
#include "comun/EscenaDemoCompartida.h"

namespace {

class RecuperacionPatrullaDemo : public prueba::EscenaPatrullaDemo {
protected:
    // The river patrol's member of that index, once the squad has formed.
    Bicho* Soldado(int32_t indice)
    {
        for (int32_t t = 0; t < 5; ++t) s_escena->Tick();
        sargento = M().BuscaBicho("PATRULLA_RIO_S");
        return prueba_patrulla::MiembroDePatrulla(sargento, indice);
    }
    // Ticks until the soldier leaves the state (at most `tope` ticks); false when it did not.
    bool HastaSalirDe(Bicho* b, int32_t estado, int32_t tope)
    {
        for (int32_t t = 0; t < tope && prueba_patrulla::EstadoPatrullero(b) == estado; ++t) s_escena->Tick();
        return prueba_patrulla::EstadoPatrullero(b) != estado;
    }

    // The states of the soldier's own business used here.
    static constexpr int32_t REFUGIO = 46, VOLVIENDO = 47, ATONTADO = 49;
    Bicho* sargento = nullptr;
};

TEST_F(RecuperacionPatrullaDemo, APushedSoldierWalksBackAndIsTakenBackOnArrival)
{
    Bicho* b = Soldado(2);
    ASSERT_NE(b, nullptr);
    using prueba_patrulla::IndiceEnPatrulla;
    // Moved well away from the squad first, then pushed down where he stands.
    const Vector3D desde = sargento->GetPosicion();
    b->SetPosicion({desde.x + 150.0f, desde.y, desde.z}, b->GetPoligono(), b->GetAngulo());
    b->RecibeEvento(153, nullptr);
    EXPECT_EQ(IndiceEnPatrulla(sargento, b), -1);
    ASSERT_TRUE(HastaSalirDe(b, ATONTADO, 600));
    ASSERT_EQ(prueba_patrulla::EstadoPatrullero(b), VOLVIENDO);
    EXPECT_EQ(IndiceEnPatrulla(sargento, b), -1) << "not back before he gets there";
    for (int32_t t = 0;
         t < 1500 && !prueba_patrulla::IsReadmitido(b) && prueba_patrulla::EstadoPatrullero(b) == VOLVIENDO; ++t)
        s_escena->Tick();
    EXPECT_TRUE(prueba_patrulla::IsReadmitido(b));
    EXPECT_GE(IndiceEnPatrulla(sargento, b), 1) << "a soldier comes back behind his corporal";
    const Vector3D& a = b->GetPosicion();
    const Vector3D& c = sargento->GetPosicion();
    EXPECT_LT((a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y), 100.0f * 100.0f) << "he walked to him";
}

TEST_F(RecuperacionPatrullaDemo, AnUndressedSoldierRunsToTheExitAndLeaves)
{
    ASSERT_GT(M().GetNumPuntosSalida(), 0) << "the demo map has exit points";
    Bicho* b = Soldado(1);
    ASSERT_NE(b, nullptr);
    b->RecibeEvento(149, nullptr);
    b->RecibeEvento(153, nullptr);
    ASSERT_TRUE(HastaSalirDe(b, ATONTADO, 600));
    ASSERT_EQ(prueba_patrulla::EstadoPatrullero(b), REFUGIO);
    EXPECT_TRUE(b->IsEstado(PALABRA_ENTIDAD, 1u << 23));
    const Vector3D inicio = b->GetPosicion();
    for (int32_t t = 0; t < 4000 && b->GetVisible(); ++t) s_escena->Tick();
    EXPECT_EQ(b->GetVisible(), 0) << "gone once he got there";
    const Vector3D& fin = b->GetPosicion();
    EXPECT_GT((fin.x - inicio.x) * (fin.x - inicio.x) + (fin.y - inicio.y) * (fin.y - inicio.y), 100.0f * 100.0f)
        << "he ran away from where he fell";
}

}  // namespace
