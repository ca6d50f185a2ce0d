// What the action of a character held by a patrol asks of that patrol, named by the ente pointer
// the character keeps: the speed to walk after the squad at, and letting it go. Declared apart from
// the patrol's class for the part that answers the player characters' face.
#pragma once

class Bicho;
class Ente;

// The rows' catch-up speed at that path distance (`EntePatrulla::GetVelocidadFila`); 0 for an ente
// that is no patrol.
float GetVelocidadFilaPatrulla(const Ente* ente, float distancia);
// The patrol takes the character out of its squad (`EntePatrulla::SueltaPrisionero`); nothing for
// an ente that is no patrol.
void SueltaPrisioneroPatrulla(Ente* ente, Bicho* bicho);
