// The world's static solids enter and leave their scenario's contact grid.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/Mundo.h"

namespace {

struct BichoConPartes : Bicho {
    ~BichoConPartes() override { LiberaPartes(); }
};

TEST(SolidosEstaticos, EnterAndLeaveTheListAndTheContactGrid)
{
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 200, 0);
        Mundo mundo;
        PonPropio(mundo.Gestores().GetGeometrias(), prueba::CargaEscena(malla.Termina("UNA", {})).release());
        ASSERT_TRUE(mundo.Gestores().GetGeometrias());
        RejillaColision* rejilla = mundo.Gestores().GetGeometrias()->GetGeometria(0)->rejillaColision.get();
        ASSERT_NE(rejilla, nullptr);

        BichoConPartes b;
        b.SetVolumenColision(new VolumenColision);
        b.GetVolumenColision()->SetCilindro(80, 10);
        b.PonPosicion({60, 60, 0});
        b.SetEscenario(0);
        mundo.AnadeSolidoEstatico(&b);
        mundo.AnadeSolidoEstatico(&b);  // once only
        EXPECT_EQ(mundo.Listas().GetSolidosEstaticos().GetCuenta(), 1);
        EXPECT_EQ(rejilla->GetNumSolidos(), 1);
        ASSERT_NE(rejilla->GetCeldaEn(0, 0)->solidos, nullptr);
        EXPECT_EQ(rejilla->GetCeldaEn(0, 0)->solidos->GetCuenta(), 1);

        // Moved since it was entered: it still leaves the cells it was entered into.
        b.PonPosicion({150, 150, 0});
        mundo.QuitaSolidoEstatico(&b);
        EXPECT_EQ(mundo.Listas().GetSolidosEstaticos().GetCuenta(), 0);
        EXPECT_EQ(rejilla->GetNumSolidos(), 0);
        EXPECT_EQ(rejilla->GetCeldaEn(0, 0)->solidos->GetCuenta(), 0);
        mundo.QuitaSolidoEstatico(&b);  // not in: nothing

        // A scenario index that names no scene: the list only.
        b.SetEscenario(7);
        mundo.AnadeSolidoEstatico(&b);
        EXPECT_EQ(mundo.Listas().GetSolidosEstaticos().GetCuenta(), 1);
        EXPECT_EQ(rejilla->GetNumSolidos(), 0);
        mundo.QuitaSolidoEstatico(&b);
        EXPECT_EQ(mundo.Listas().GetSolidosEstaticos().GetCuenta(), 0);
    }
}

}  // namespace
