// The two status values that everything moving a character polls: the state word of a motor and
// the status of a movement manager's current command. One header for both, so that every caller
// reads the same numbers.
#pragma once

#include <cstdint>

// A motor's state word (`Motor::GetEstadoMovimiento`), shared by every motor.
enum EstadoMotor : int32_t {
    MOV_PARADO = 0,  // idle, nothing requested
    MOV_EN_CURSO = 1,  // the last request is being carried out
    MOV_TERMINADO = 2,  // the last request ended at its goal
    MOV_BLOQUEADO = 3,  // the last request was refused or got blocked
};

// The status of a movement manager's current command (`GestorMovimiento::GetEstado`). Owners
// take both 2 and 4 as the end of the command, and 2 alone as its success.
enum EstadoGestorMovimiento : int32_t {
    GM_EN_CURSO = 1,
    GM_CONSEGUIDO = 2,
    GM_INACTIVO = 3,  // idle or paused: nothing running
    GM_FALLIDO = 4,  // ended without being accomplished
    GM_SUSPENDIDO = 5,
};
