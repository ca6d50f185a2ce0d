// The step of the world's per-tick collision pass that carries a character off a polygon the world
// links to another one. A sector door that shuts while someone stands in its doorway queues the
// doorway's flag change with the polygon in front of it; until that change is applied, a walker
// found on the doorway (a polygon flagged as an interior door, or the other linked-polygon bit) is
// stepped across their shared edge into the linked polygon by its own motor.
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/Motor.h"

namespace {

// The polygon bits that mark a floor linked to another polygon: an interior doorway, and a second
// kind that no data file names.
constexpr uint32_t POLIGONO_ENLAZADO = POLIGONO_PUERTA_INTERIOR | 0x10000000u;

}  // namespace

bool Mundo::PasaAPoligonoEnlazado(Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoColision() != COLISION_PEATON) return false;
    Motor* motor = bicho->GetMotor();
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (motor == nullptr || suelo == nullptr || bicho->GetVolumenColision() == nullptr || bicho->GetEscenario() < 0 ||
        (suelo->flags & POLIGONO_ENLAZADO) == 0)
        return false;
    void* enlace = BuscaCambioSector(suelo);
    if (enlace == nullptr) return false;
    motor->AplicaPoligonoEspecial(enlace);
    return true;
}
