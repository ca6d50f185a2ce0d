// The data layer's steps of start-up and shutdown, in the program's order: the data-file manager,
// the file system over the install folder with its two packs, the string table, the typed
// variables, the options and font configuration, and the global parameters.
//
// Each start-up step takes the start-up status and answers the new one: 0 while everything has
// succeeded. Managers are created whatever the status (so that shutdown finds them); their
// initialisation runs only while the status is still 0, except where a step says otherwise.
#pragma once

#include <cstdint>

class Instalacion;

// Creates and initialises the data-file manager (nothing in it can fail).
void CreaGestorFicherosDatos();

// The file system over the install folder; the removable pack is looked for in the install and
// disc folders of `instalacion`, and every file it opens is shown on the status line.
int32_t CreaSistemaFicheros(int32_t estado, const Instalacion* instalacion);

// Only while the status is 0: mounts "DATA.PCK" (a missing one is tolerated), loads the string
// table, finds and mounts "DATA2.PCK" and loads the typed variables. When the second pack is in
// neither folder a Retry/Cancel box asks for it; anything but Retry fails start-up.
int32_t CargaDatosIniciales(int32_t estado, const Instalacion* instalacion);

// The options (a missing options file is written with the defaults), then the font
// configuration.
int32_t CreaConfiguracion(int32_t estado);
// The options' special mode (any number of instances run, among other things); false without
// options.
bool IsModoEspecialConfiguracion();

// The global parameters, created always and loaded while the status is 0.
int32_t CreaParametrosGlobales(int32_t estado);

// Shutdown, each at its own place in the order.
void GrabaConfiguracionCambiada();  // the options, when changed
void LiberaTablaTextos();
void LiberaParametrosGlobales();
void LiberacionesFinalesDatos();  // options, fonts, variables, file system
void TerminaGestorFicherosDatos();
