// The program: makes its global services in order, runs the loop until the quit message is taken
// and destroys the services in order.
#pragma once

// lineaComandos: the options after the program's name. mostrar: how to show the window (unused by
// this platform beyond showing it). Returns 0, or the exit code of AvisosArranque.h when another
// copy runs or the mission named by "-Warp" cannot be started.
int WinMain(const char* lineaComandos, int mostrar);
