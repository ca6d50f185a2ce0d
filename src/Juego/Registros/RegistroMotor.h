// The class registry of the bichos' movement engines (`Motor`), apart from the other registries
// so that only the code that reads or saves a motor's class name sees the name `Motor`. Its
// rows are named until the motors are built.
#pragma once

#include "Juego/Registros/Registros.h"

class Motor;

class RegistroMotor : public RegistroNombrado<RegistroMotor, Motor> {
public:
    static RegistroClases<Motor>& Registro();
};
