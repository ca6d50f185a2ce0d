// The motors' class registry, in table order (the index is the row number). Each motor fills its
// row when it is built; until then a row is only its name, and a bicho whose definition names it
// is read without a motor.
#include "Juego/Motores/MotorAnimal.h"
#include "Juego/Motores/MotorGlobo.h"
#include "Juego/Motores/MotorLanchaMotora.h"
#include "Juego/Motores/MotorMaquinaTren.h"
#include "Juego/Motores/MotorMina.h"
#include "Juego/Motores/MotorObjeto.h"
#include "Juego/Motores/MotorOrugas.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Motores/MotorRailes.h"
#include "Juego/Motores/MotorRebote.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/MotorTiburon.h"
#include "Juego/Motores/MotorZodiac.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Registros/RegistroMotor.h"

namespace {

EntradaRegistro<Motor> s_motores[] = {
    Entrada<MotorPeaton, Motor>("MotorPeaton"),           Entrada<MotorOrugas, Motor>("MotorOrugas"),
    Entrada<MotorRuedas, Motor>("MotorRuedas"),           Entrada<MotorZodiac, Motor>("MotorZodiac"),
    Entrada<MotorObjeto, Motor>("MotorObjeto"),           Entrada<MotorRailes, Motor>("MotorRailes"),
    Entrada<MotorPuntos, Motor>("MotorPuntos"),           Entrada<MotorMina, Motor>("MotorMina"),
    Entrada<MotorTiburon, Motor>("MotorTiburon"),         Entrada<MotorRebote, Motor>("MotorRebote"),
    Entrada<MotorAnimal, Motor>("MotorAnimal"),           Entrada<MotorLanchaMotora, Motor>("MotorLanchaMotora"),
    Entrada<MotorMaquinaTren, Motor>("MotorMaquinaTren"), Entrada<MotorGlobo, Motor>("MotorGlobo"),
};

}  // namespace

RegistroClases<Motor>& RegistroMotor::Registro()
{
    static RegistroClases<Motor> registro(s_motores);
    return registro;
}
