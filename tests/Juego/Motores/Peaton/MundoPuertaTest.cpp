// The demo's commando, placed on the meadow south-west of the building, is sent to the west room of
// the building's ground floor, in the interior scenario, through a movement manager as a soldier's
// behaviour would send it: the route reaches the building's door, whose polygon is an automatic
// transfer into the interior, the commando is carried through it and walks on to the room, where
// it stops. Positions, scenario, the manager's status, the motor's state and word, and
// the main view's scenario and camera per tick equal
// a stored reference, and a second run in a fresh world gives the same lines.
//
// The player's behaviour, which moves the main view after its character when the motor marks a
// scene change, is not built: the test does its part, asking the view to follow the commando (as
// the interface's character) on the first tick of the mark.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/Peaton/referencias).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/SeleccionPanel.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/V_Visor.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

constexpr int32_t MAX_TICKS = 600;
// Where the commando starts, on the meadow.
constexpr float PRADO_X = 1650.0f;
constexpr float PRADO_Y = 1900.0f;
// The west room of the ground floor, in the interior's own coordinates.
constexpr float SALA_X = 60.0f;
constexpr float SALA_Y = 95.0f;

std::string Recorrido()
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 2);
    if (!error.empty()) return "error: " + error;
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* comando = mundo.BuscaBicho("Comando");
    auto* motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
    GeometriaEscenario* interior = mundo.GetGeometriaEscenarioPorNombre("INTERIOR");
    if (motor == nullptr || interior == nullptr) return "error: the demo world is incomplete";
    if (!escena.Muestra(escena_demo::kEncuadreRecorrido, 320, 240)) return "error: the main view cannot show";
    escena.GetMision().GetSeleccion()->Selecciona(comando);
    // The commando starts on the meadow south-west of the building.
    PoligonoMapa* prado = comando->GetPoligono()->geometria->GetPoligonoEnPunto(PRADO_X, PRADO_Y);
    if (prado == nullptr || !comando->Desplaza({PRADO_X, PRADO_Y, prado->GetAlturaEn(PRADO_X, PRADO_Y)}, 0,
                                               comando->GetEscenario(), prado, 1))
        return "error: the commando cannot stand on the meadow";
    PoligonoMapa* sala = interior->GetPoligonoEnPunto(SALA_X, SALA_Y);
    if (sala == nullptr) return "error: no floor in the room";
    GestorMovimiento gestor;
    if (gestor.Inicializa(nullptr) != 0 || gestor.SetBicho(comando) != 0) return "error: no manager";
    const PosMundo punto{SALA_X, SALA_Y, sala->GetAlturaEn(SALA_X, SALA_Y), sala};
    if (gestor.IrAPosicion(punto, 3.0f, 0, 0, 1, 0, FL_USA_TRANSFERS)) return "error: the order fails at once";

    std::ostringstream salida;
    char linea[192];
    int32_t tick = 0;
    bool marcado = false;
    for (; tick < MAX_TICKS && gestor.GetEstado() == GM_EN_CURSO; ++tick) {
        gestor.Actualiza();
        escena.Tick();
        // The player's behaviour: the view follows its character into the new scene.
        if (motor->IsCambioEscenario() && !marcado) {
            const Vector3D& p = comando->GetPosicion();
            const float objetivo[3] = {p.x, p.y, p.z};
            CamaraSigueBicho(comando, objetivo, 0);
        }
        marcado = motor->IsCambioEscenario();
        const Vector3D& p = comando->GetPosicion();
        const PosicionCamara camara = escena.GetVisor().GetCamara()->GetPosicion();
        std::snprintf(linea, sizeof linea, "%d %d %.3f %.3f %.3f %u %d %d %d view %d %.1f %.1f\n", tick,
                      comando->GetEscenario(), p.x, p.y, p.z, comando->GetAngulo(), gestor.GetEstado(),
                      motor->GetEstadoPeaton(), motor->GetEstadoMotor(), escena.GetVisor().GetNumEscenario(), camara.x,
                      camara.y);
        salida << linea;
    }
    const Vector3D& p = comando->GetPosicion();
    std::snprintf(linea, sizeof linea, "status %d after %d ticks in scenario %d at %.1f %.1f %.1f, the view in %d\n",
                  gestor.GetEstado(), tick, comando->GetEscenario(), p.x, p.y, p.z,
                  escena.GetVisor().GetNumEscenario());
    salida << linea;
    gestor.Finaliza();
    return salida.str();
}

TEST(MundoPuerta, TheCommandoWalksThroughTheDoorIntoTheBuildingAndStops)
{
    const std::string recorrido = Recorrido();
    ASSERT_EQ(recorrido.rfind("error", 0), std::string::npos) << recorrido;
    const std::string ultima = recorrido.substr(recorrido.rfind('\n', recorrido.size() - 2) + 1);
    EXPECT_EQ(ultima.rfind("status 2 after", 0), 0u) << ultima;
    EXPECT_EQ(Recorrido(), recorrido) << "a second run in a fresh world moves the same way";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido, "Juego/Motores/Peaton", "recorrido_puerta.txt"));
}

}  // namespace
