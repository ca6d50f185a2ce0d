// What a developer may command a patrol to do from a recorded run, through the patrol's own chains
// of states: march its squad to a point, and surround a point. A stimulus the squad takes up ends
// a command as it ends a route's step; the patrol regroups afterwards and takes up its route.
// Declared apart from the patrol's class, so that the program's developer switches need not see it.
#pragma once

#include "Juego/Comun/PosMundo.h"

class Ente;
class EntePatrulla;

// The patrol an ente is; null for any other ente or none.
EntePatrulla* GetEntePatrulla(Ente* ente);
// Where the patrol's sergeant stands; false without a sergeant.
bool GetPosSargentoPatrulla(const EntePatrulla& patrulla, PosMundo& salida);

// Both first stop the whole squad, then:
// - the march: the sergeant walks to the point, facing on the way he goes (at his own speed,
//   running with `corre`), and the rows follow him (state 78); once there the soldiers form their
//   columns behind him (79), and then the squad stands (80) until something moves it;
// - the surrounding: the sergeant walks to the point and his soldiers stand round it on a half
//   circle on his side, as round a comrade the squad visits (`EntePatrulla::Rodea`); once every
//   member stands, the squad stands there (79, then 80).
// False, doing nothing, for a patrol that has not started yet (its first tick sets it up) or has
// no soldier left to lead it.
bool MarchaPatrulla(EntePatrulla& patrulla, const PosMundo& destino, bool corre);
bool RodeaPatrulla(EntePatrulla& patrulla, const PosMundo& punto, bool corre);
