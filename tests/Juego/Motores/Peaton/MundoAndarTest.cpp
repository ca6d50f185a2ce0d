// A soldier of the demo world walks a route of three legs in the running world, to its end: its
// positions tick by tick equal a stored reference, and a second run in a fresh world gives the
// same positions.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/Peaton/referencias).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "comun/ImagenReferencia.h"

namespace {

constexpr int32_t TICKS_POR_TRAMO = 300;

// The commando walks west past the crate (round it, as the floor there holds occupants), then runs on, one leg after the other, each asked of
// its motor once the last one ended: one line per tick (the tick, x, y, z, the heading, the
// motor's state word), then how each leg ended. He is hidden from the soldiers, who would shoot him
// down on the way.
std::string Recorrido()
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 2);
    if (!error.empty()) return "error: " + error;
    InicializaRegistrosClases();
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    auto* motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
    if (motor == nullptr) return "error: no commando with a pedestrian motor";
    prueba::EscuadraOculta ocultos;
    ocultos.Oculta(escena.GetMundo(), {"Comando"});
    // The loaded world leaves the motor without a posture: the commando is put on its feet.
    motor->IniciaCambioPostura(FST_ANDANDO);
    if (motor->GetActividad() != ACT_LIBRE) return "error: the commando does not stand";
    struct Tramo {
        Vector3D punto;
        float velocidad;
        uint32_t opciones;
    };
    const Tramo tramos[] = {{{1330, 700, 0}, 3.0f, 0}, {{1260, 560, 0}, 3.0f, 0x2}, {{1050, 560, 0}, 6.0f, 0x1}};
    std::ostringstream s;
    char linea[128];
    int32_t tick = 0;
    for (const Tramo& t : tramos) {
        // As the route follower asks: round the occupants of a floor that holds some.
        GeometriaEscenario* g = comando->GetPoligono()->geometria;
        PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoEnPunto(t.punto.x, t.punto.y) : nullptr;
        const PosMundo punto{t.punto.x, t.punto.y, t.punto.z, suelo};
        if (suelo != nullptr && (suelo->flags & POLIGONO_HAY_BICHOS_ESQUIVAR))
            motor->IrAPosicionEntreOcupantes(&punto, t.velocidad, t.opciones);
        else
            motor->IrAPosicion(&punto, t.velocidad, t.opciones);
        int32_t ticks = 0;
        for (; ticks < TICKS_POR_TRAMO && motor->GetEstadoMotor() == MOV_EN_CURSO; ++ticks, ++tick) {
            escena.Tick();
            const Vector3D& p = comando->GetPosicion();
            std::snprintf(linea, sizeof linea, "%d %.3f %.3f %.3f %u %d\n", tick, p.x, p.y, p.z, comando->GetAngulo(),
                          motor->GetEstadoMotor());
            s << linea;
        }
        const Vector3D& p = comando->GetPosicion();
        std::snprintf(linea, sizeof linea, "leg to %.0f %.0f: state %d after %d ticks, %.1f units off\n", t.punto.x,
                      t.punto.y, motor->GetEstadoMotor(), ticks, std::hypot(p.x - t.punto.x, p.y - t.punto.y));
        s << linea;
    }
    return s.str();
}

TEST(MundoAndar, TheCommandoWalksItsLegsToTheEnd)
{
    const std::string recorrido = Recorrido();
    ASSERT_EQ(recorrido.rfind("error", 0), std::string::npos) << recorrido;
    // Every leg ended arrived (the last runs and brakes, so it ends within the brake's reach).
    size_t desde = 0;
    int32_t llegados = 0;
    while ((desde = recorrido.find("leg to", desde)) != std::string::npos) {
        const std::string fin = recorrido.substr(desde, recorrido.find('\n', desde) - desde);
        EXPECT_NE(fin.find("state 2"), std::string::npos) << fin;
        // A stopped motor ends its leg too: arrived means at the point.
        float lejos = -1.0f;
        EXPECT_EQ(std::sscanf(fin.c_str() + fin.find("ticks, "), "ticks, %f units off", &lejos), 1) << fin;
        EXPECT_LT(lejos, 2.5f) << fin;
        ++llegados;
        ++desde;
    }
    EXPECT_EQ(llegados, 3);
    EXPECT_EQ(Recorrido(), recorrido) << "a second run in a fresh world walks the same way";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido, "Juego/Motores/Peaton", "recorrido_comando.txt"));
}

}  // namespace
