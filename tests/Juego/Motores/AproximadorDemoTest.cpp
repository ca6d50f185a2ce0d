// The approach planner on the demo mission: the crate is approached at a point off its outline,
// and the lift inside the building is boarded at its lower stop and, once it has gone up, at its
// upper one.
#include <cmath>
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "comun/EscenaDemo.h"

namespace {

class AproximadorDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_escena = new escena_demo::EscenaDemo;
        ASSERT_EQ(s_escena->Carga(BRDL_DIR_DEMO, 1), "");
    }
    static void TearDownTestSuite()
    {
        delete s_escena;
        s_escena = nullptr;
    }
    Bicho* Busca(const char* nombre)
    {
        Bicho* b = s_escena->GetMundo().BuscaBicho(nombre);
        EXPECT_NE(b, nullptr) << nombre;
        return b;
    }
    static escena_demo::EscenaDemo* s_escena;
};

escena_demo::EscenaDemo* AproximadorDemo::s_escena = nullptr;

TEST_F(AproximadorDemo, TheCrateAndEachFloorOfTheLift)
{
    Bicho* caja = Busca("Caja");
    Bicho* ascensor = Busca("Ascensor");
    Bicho* centinela = Busca("Centinela");
    ASSERT_TRUE(caja && ascensor && centinela);
    auto* motor = dynamic_cast<MotorPuntos*>(ascensor->GetMotor());
    ASSERT_NE(motor, nullptr) << "the lift has its motor";

    Aproximador aprox;
    ASSERT_EQ(aprox.Inicializa(Busca("Comando")), 0);
    Vector3D p;
    PoligonoMapa* pol = nullptr;
    uint32_t angulo = 1;
    ASSERT_EQ(aprox.EmpiezaAproximacion(caja, MODO_APROX_NORMAL, TMOV_ALIADO, &p, &pol, &angulo), 0);
    // A simple solid: the point off its outline on the commando's side, the crate's radius (20)
    // plus his own (12) from its centre, on the line towards him.
    const Vector3D c = caja->GetPosicion(), yo = Busca("Comando")->GetPosicion();
    EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), 32.0f, 0.05f);
    EXPECT_NEAR((p.x - c.x) * (yo.y - c.y) - (p.y - c.y) * (yo.x - c.x), 0.0f,
                0.5f * std::hypot(yo.x - c.x, yo.y - c.y));
    EXPECT_NE(pol, nullptr);

    ASSERT_EQ(aprox.Inicializa(centinela), 0);
    struct Parada {
        int32_t indice;
        Vector3D punto;
    };
    for (const Parada& parada : {Parada{0, {140, 40, 0}}, Parada{1, {140, 40, 100}}}) {
        SCOPED_TRACE(parada.indice);
        motor->IrAPuntoDeRuta(parada.indice);
        for (int32_t i = 0; i < 2000 && motor->GetSubestado() == PUNTOS_VIAJANDO; ++i) motor->InicioTick();
        ASSERT_EQ(motor->GetPosicionRuta(), float(parada.indice));
        ASSERT_EQ(aprox.EmpiezaAproximacion(ascensor, MODO_APROX_NORMAL, TMOV_ALIADO, &p, &pol, &angulo), 0);
        EXPECT_EQ(p, parada.punto);
        EXPECT_EQ(angulo, 0u);
        ASSERT_NE(pol, nullptr);
        EXPECT_EQ(pol->GetAlturaEn(p.x, p.y), parada.punto.z) << "the floor of that stop";
    }
    // Back down for the tests that follow.
    motor->IrAPuntoDeRuta(0);
    for (int32_t i = 0; i < 2000 && motor->GetSubestado() == PUNTOS_VIAJANDO; ++i) motor->InicioTick();
}

}  // namespace
