// Puts a demo soldier on its feet for the patrols' run (PatrullasDemoTest.cpp), apart from it because
// the pedestrian motor's header and the movement manager's do not go into one source together.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

// The loaded world leaves a pedestrian motor without a posture; false when the soldier has none
// or cannot stand.
bool PonDePieSoldado(Bicho* bicho)
{
    auto* motor = bicho != nullptr ? dynamic_cast<MotorPeaton*>(bicho->GetMotor()) : nullptr;
    if (motor == nullptr) return false;
    motor->IniciaCambioPostura(FST_ANDANDO);
    return motor->GetActividad() == ACT_LIBRE;
}
