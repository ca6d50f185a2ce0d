// End to end over the demo world, headless: the otter is ridden south across the river, walking
// into the water, swimming and climbing out on the far bank; the shark under the deep river swims
// a round of 3D points and, immobilised, settles above the river bed. Per tick: each animal's
// position, heading, sub-state and physical state (and the shark's body bends); the run equals a
// stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <sstream>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/MotorAnimal.h"
#include "Juego/Motores/MotorTiburon.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// The shark's round under the deep river, then where it is immobilised.
const float kRonda[][3] = {{820.0f, 1350.0f, -80.0f}, {760.0f, 1330.0f, -125.0f}, {730.0f, 1380.0f, -90.0f}};

TEST(NutriaTiburonDemo, TheOtterIsRiddenAcrossTheRiverAndTheSharkSwimsItsRound)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* nutria = m.BuscaBicho("Nutria");
    Bicho* tiburon = m.BuscaBicho("Tiburon");
    ASSERT_NE(nutria, nullptr);
    ASSERT_NE(tiburon, nullptr);
    auto* anfibio = dynamic_cast<MotorAnimal*>(nutria->GetMotor());
    auto* nadador = dynamic_cast<MotorTiburon*>(tiburon->GetMotor());
    ASSERT_NE(anfibio, nullptr);
    ASSERT_NE(nadador, nullptr);
    ASSERT_TRUE(anfibio->IsAnfibio());
    ASSERT_NE(nutria->GetPoligono(), nullptr);
    ASSERT_EQ(nutria->GetPoligono()->tipoTerreno, TERRENO_TIERRA);
    ASSERT_NE(tiburon->GetPoligono(), nullptr);
    ASSERT_EQ(tiburon->GetPoligono()->tipoTerreno, TERRENO_SUBMARINO);

    ASSERT_TRUE(anfibio->Conduce(0x02000000u, 3.0f, 5.0f, 0.0f, 2.0f));
    size_t siguiente = 0;
    bool inmovilizado = false;
    int32_t cambios = 0, ultimoFisico = nutria->GetEstadoFisico();
    std::ostringstream recorrido;
    for (int32_t t = 0; t < 200; ++t) {
        anfibio->ControlManual(CONTROL_ADELANTE);
        const int32_t s = nadador->GetEstadoTiburon();
        if (s == TIBURON_PARADO || s == TIBURON_LLEGADO) {
            if (siguiente < std::size(kRonda)) {
                PosMundo p;
                p.x = kRonda[siguiente][0];
                p.y = kRonda[siguiente][1];
                p.z = kRonda[siguiente][2];
                ++siguiente;
                nadador->IrAPosicion3D(&p, 3.0f, 0);
            } else if (!inmovilizado) {
                // Still moving (a last go-to) so that the settling runs.
                PosMundo p;
                p.x = 780.0f;
                p.y = 1360.0f;
                p.z = -100.0f;
                nadador->IrAPosicion3D(&p, 3.0f, 0);
                nadador->Inmoviliza();
                inmovilizado = true;
            }
        }
        escena.Tick();
        if (nutria->GetEstadoFisico() != ultimoFisico) {
            ++cambios;
            ultimoFisico = nutria->GetEstadoFisico();
        }
        const Vector3D& a = nutria->GetPosicion();
        const Vector3D& b = tiburon->GetPosicion();
        const float* f = nadador->GetTorsion();
        char linea[320];
        std::snprintf(linea, sizeof linea,
                      "%d otter %.2f %.2f %.2f heading %u sub %d state %d count %d shark %.2f %.2f %.2f heading %u "
                      "sub %d bends %.4f %.4f %.4f %.4f %.4f\n",
                      t, a.x, a.y, a.z, nutria->GetAngulo(), anfibio->GetEstadoVehiculo(), nutria->GetEstadoFisico(),
                      anfibio->GetCuentaMedio(), b.x, b.y, b.z, tiburon->GetAngulo(), nadador->GetEstadoTiburon(), f[0],
                      f[1], f[2], f[3], f[4]);
        recorrido << linea;
    }
    // Into the water and out of it on the far bank.
    EXPECT_EQ(cambios, 2) << recorrido.str();
    EXPECT_EQ(nutria->GetEstadoFisico(), FST_ANDANDO);
    EXPECT_GT(nutria->GetPosicion().y, 1340.0f) << recorrido.str();
    EXPECT_EQ(siguiente, std::size(kRonda)) << recorrido.str();
    EXPECT_TRUE(inmovilizado) << recorrido.str();
    EXPECT_EQ(nadador->GetEstadoTiburon(), TIBURON_INMOVIL) << recorrido.str();
    EXPECT_FLOAT_EQ(tiburon->GetPosicion().z,
                    tiburon->GetPoligono()->GetAlturaEn(tiburon->GetPosicion().x, tiburon->GetPosicion().y) +
                        ALTURA_REPOSO_TIBURON);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores", "nutria_tiburon_demo.txt"));
}

}  // namespace
