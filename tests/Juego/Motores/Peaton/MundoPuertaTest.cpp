// The demo's commando, placed on the meadow south-west of the building, is ordered to the west room
// of the building's ground floor, in the interior scenario, as the player orders him: a go-to order
// posted through the mission's order dispatcher, which his player behaviour hands to its walk. The
// route reaches the building's door, whose polygon is an automatic transfer into the interior, the
// commando is carried through it and walks on to the room, where he stops. Positions, scenario, the
// walk's state, the motor's state and word, and the main view's scenario and camera per tick equal
// a stored reference, and a second run in a fresh world gives the same lines.
//
// The walk crosses by its route's own transfer, so the go-to action's arrival on a transfer polygon,
// which turns the camera after its character, does not run. In the game the selection's panel
// moves the view: a followed character now in the scenario behind the transfer it crosses, while
// the view still shows the scenario it left, has the camera follow it at the view's current angle.
// That panel is not built (the selection's stand-in does not follow cameras): the test does its
// part on the first tick in the new scenario.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/Peaton/referencias).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Personajes/ComporUsuario.h"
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
    if (!escena.Selecciona({comando})) return "error: the interface selects nobody";
    // The commando starts on the meadow south-west of the building.
    PoligonoMapa* prado = comando->GetPoligono()->geometria->GetPoligonoEnPunto(PRADO_X, PRADO_Y);
    if (prado == nullptr || !comando->Desplaza({PRADO_X, PRADO_Y, prado->GetAlturaEn(PRADO_X, PRADO_Y)}, 0,
                                               comando->GetEscenario(), prado, 1))
        return "error: the commando cannot stand on the meadow";
    PoligonoMapa* sala = interior->GetPoligonoEnPunto(SALA_X, SALA_Y);
    if (sala == nullptr) return "error: no floor in the room";
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    auto* irA = compor != nullptr ? dynamic_cast<AUGoTo*>(compor->BuscaAccion(AUGoTo::ID)) : nullptr;
    if (irA == nullptr || escena.GetMision().GetDespachador() == nullptr)
        return "error: the commando is not a player character";
    Orden orden;
    if (!orden.SetTipo(V_VETE_A_PUNTO)) return "error: no go-to order";
    orden.Get<ParametrosPunto>()->pos = {SALA_X, SALA_Y, sala->GetAlturaEn(SALA_X, SALA_Y), sala};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);

    std::ostringstream salida;
    char linea[192];
    int32_t tick = 0;
    bool andando = false;
    int32_t escenarioAntes = comando->GetEscenario();
    for (; tick < MAX_TICKS; ++tick) {
        escena.Tick();
        // The selection's panel: the view follows its character through the transfer.
        if (comando->GetEscenario() != escenarioAntes && escena.GetVisor().GetNumEscenario() == escenarioAntes) {
            const Vector3D& p = comando->GetPosicion();
            const float objetivo[3] = {p.x, p.y, p.z};
            CamaraSigueBicho(comando, objetivo, GetAnguloCamaraVisor());
        }
        escenarioAntes = comando->GetEscenario();
        // The walk has ended once it was under way and is idle again.
        if (irA->GetEstado() == AUGoTo::GOTO_ANDANDO)
            andando = true;
        else if (andando && irA->GetEstado() == AUGoTo::GOTO_QUIETO)
            break;
        const Vector3D& p = comando->GetPosicion();
        const PosicionCamara camara = escena.GetVisor().GetCamara()->GetPosicion();
        std::snprintf(linea, sizeof linea, "%d %d %.3f %.3f %.3f %u %d %d %d %d view %d %.1f %.1f\n", tick,
                      comando->GetEscenario(), p.x, p.y, p.z, comando->GetAngulo(), irA->GetEstado(),
                      compor->GetEstadoMovimiento(), motor->GetEstadoPeaton(), motor->GetEstadoMotor(),
                      escena.GetVisor().GetNumEscenario(), camara.x, camara.y);
        salida << linea;
    }
    const Vector3D& p = comando->GetPosicion();
    std::snprintf(linea, sizeof linea, "walk %s after %d ticks in scenario %d at %.1f %.1f %.1f, the view in %d\n",
                  andando && irA->GetEstado() == AUGoTo::GOTO_QUIETO ? "ended" : "running", tick,
                  comando->GetEscenario(), p.x, p.y, p.z, escena.GetVisor().GetNumEscenario());
    salida << linea;
    return salida.str();
}

TEST(MundoPuerta, TheCommandoWalksThroughTheDoorIntoTheBuildingAndStops)
{
    const std::string recorrido = Recorrido();
    ASSERT_EQ(recorrido.rfind("error", 0), std::string::npos) << recorrido;
    const std::string ultima = recorrido.substr(recorrido.rfind('\n', recorrido.size() - 2) + 1);
    EXPECT_EQ(ultima.rfind("walk ended after", 0), 0u) << ultima;
    EXPECT_NE(ultima.find("in scenario 2 at 60.0 95.0"), std::string::npos) << "he stops in the room: " << ultima;
    EXPECT_NE(ultima.find("the view in 2\n"), std::string::npos) << "the view follows him inside: " << ultima;
    EXPECT_EQ(Recorrido(), recorrido) << "a second run in a fresh world moves the same way";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido, "Juego/Motores/Peaton", "recorrido_puerta.txt"));
}

}  // namespace
