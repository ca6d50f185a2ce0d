// What the game's parts ask of the application, handed to them at start-up and taken back at
// shutdown: for the bichos, the text-and-picture screen showing a file, whether the mouse manager
// is busy replaying or recording input and the change to the menu screen; for the music, the voice
// replies and the weather, the application's current screen and whether the mouse manager is free
// of a replay.
#pragma once

void InstalaCarasJuego();
void RetiraCarasJuego();
