// The campaign's steps of start-up and shutdown: the load screen after the global parameters, the
// player profiles after the application object (which loads the mission list), the player
// session's way to both, and the extra mission list of the command line's "Em".
//
// Each start-up step takes the start-up status and answers the new one: 0 while everything has
// succeeded. The objects are created whatever the status, so that shutdown finds them.
#pragma once

#include <cstdint>

class SesionJugador;

// The load screen, only when the global parameters loaded; its initialisation gives the status.
// It draws on the main window's display and pumps the program's messages.
int32_t CreaPantallaCarga(int32_t estado);
// The profiles; a failed creation, or while the status is 0 a failed initialisation, sets 1. The
// data layer's difficulty comes from them from here on.
int32_t CreaPerfiles(int32_t estado);
// The session reaches the profiles, the mission list and the load screen.
void ConectaCampanaSesion(SesionJugador& sesion);
// "Em" with one word of up to 255 characters: that list file's entries join the application's
// mission list (only while the status is 0).
void LeeMisionesExtra(int32_t estado);

// Shutdown, each at its own place in the order.
void BorraPerfiles();
void BorraPantallaCarga();
