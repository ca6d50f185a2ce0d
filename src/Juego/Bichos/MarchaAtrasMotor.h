// Whether a bicho's motor drives a wheeled vehicle in reverse, for the behaviours that drive it;
// defined with the vehicle motor, which sits above them.
#pragma once

class Motor;

// False for no motor and for a motor that is not a wheeled vehicle's.
bool IsMotorEnMarchaAtras(Motor* motor);
