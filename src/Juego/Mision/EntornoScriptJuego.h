// What the running scripts reach of the game above them, for the running mission: the world's
// script lists (their section and tick steps), the mission logic's group events, the viewers and
// the world's changes (`EntornoScript`). The game's installer calls these at a mission's start
// and end.
#pragma once

void InstalaScriptsJuego();
void RetiraScriptsJuego();
