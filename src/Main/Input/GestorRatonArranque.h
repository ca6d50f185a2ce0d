// The input subsystem's steps of start-up, of every loop turn and of shutdown, so that the program
// creates and releases its input managers in the order they need, with one call per step.
#pragma once

#include <cstdint>

// Before the main window is created: the input event manager (the window's input receiver), the
// event queue, the recorder and the player; then the manager is initialised.
void CreaGestoresEntrada();
// After the main window: the joystick (no joystick is not a failure), the pointer and the input
// device of the kind the global parameter INTERFAZ_CONSOLAS asks for. Returns the joystick's
// result; non-zero stops start-up.
int32_t CreaDispositivosEntrada(bool interfazConsolas);
// Every loop turn after the main window's step: the input device, the pointer, then the input
// event manager, which dispatches the turn's events (or plays the recording's).
void ActualizaEntrada();
// Shutdown: the input device, the pointer and the joystick.
void LiberaDispositivosEntrada();
// Shutdown: a playback or recording in progress is closed; the managers are deleted.
void LiberaGestoresEntrada();
