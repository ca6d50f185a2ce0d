// The program: creates every long-lived manager in a fixed order, refuses a second instance,
// opens the main window, runs the loop until the quit message is taken and tears everything down
// in a fixed order.
#pragma once

class InfoProcesador;

// lineaComandos: the options after the program's name. mostrar: how to show the window (unused by
// this platform beyond showing it). Returns 0 in every case.
int WinMain(const char* lineaComandos, int mostrar);

// The name of the single-instance lock.
inline constexpr const char* kNombreCerrojoInstancia = "CerrojoBrandolar 2";

extern InfoProcesador* g_InfoProcesador;
