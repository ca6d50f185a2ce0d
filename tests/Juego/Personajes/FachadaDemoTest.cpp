// End to end on the demo building's facades, with the game's own motor: the commando, standing in
// the street in front of the north facade, climbs onto it, climbs along and up it, and goes on
// sideways by direction input until he has turned the corner onto the east facade. Per tick:
// position, physical state, motor state and the facade climbed; the run equals a stored
// reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

TEST(FachadaDemo, TheCommandoClimbsTheBuildingAlongAndUpAndRoundTheCorner)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    DescripcionFachada* este = GetServiciosFachada().BuscaDescripcionFachada(2);
    ASSERT_NE(norte, nullptr);
    ASSERT_NE(este, nullptr);
    PoligonoMapa* calle = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f)}, calle, comando->GetAngulo());
    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1);
        recorrido << linea;
    };
    int32_t t = 0;
    motor->PegarseAFachada(norte);
    for (; t < 200 && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    ASSERT_EQ(motor->GetFachada(), norte) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA);
    // Along and up, to 20 short of the corner.
    const Vector3D arriba{1900.0f, 1638.0f, 120.0f};
    motor->FachadaIrA(&arriba);
    for (const int32_t fin = t + 400; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_NEAR(comando->GetPosicion().x, 1900.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 120.0f, 2.0f) << recorrido.str();
    // Sideways by direction input, every tick, until round the corner.
    for (const int32_t fin = t + 400; t < fin && motor->GetFachada() != este; ++t) {
        motor->FachadaSalDePie(0, 1);
        tick(t);
    }
    for (const int32_t fin = t + 100; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_edificio.txt"));
}

}  // namespace
