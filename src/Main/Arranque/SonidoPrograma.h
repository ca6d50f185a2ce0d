// The sound subsystem's steps of start-up, of the loop and of shutdown, and the sound services
// the application reaches through the program.
//
// Start-up opens the sound device (16-bit stereo at 22050 Hz; a device that does not open leaves
// the game silent, and a game with no sound card or running headless plays on the silent output
// that follows the program's clock) and sets the master volume from the options unless the
// special mode is on; then the sound registry over "DATA\SONIDOS\", the static sound manager with
// 16 channels, the streamed one with 8 and the music facade: all four or none.
#pragma once

#include <cstdint>

#include "Main/Aplicacion/ServiciosAplicacion.h"

// Only while the status is 0: a device that cannot be created sets the status to 1.
int32_t CreaDispositivoSonido(int32_t estado);
// Only while the status is 0: 0 when all four managers initialised; otherwise all four
// are deleted and the status is 1.
int32_t CreaGestoresSonido(int32_t estado);
// At shutdown: the streamed manager, the static one, the registry, the music facade, then the
// device.
void LiberaSonido();
// After each presented frame: the streamed sounds are refilled, then the static ones that ended
// are collected.
void ActualizaSonido();
// The options' volumes applied again to the streamed and the static sounds (after the window is
// activated).
void AjustaVolumenesGestoresSonido();

// Pauses and resumes all sounds around long operations, and stops the music when a game closes.
class SonidoAplicacionPrograma : public SonidoAplicacion {
public:
    void PausaTodo() override;
    void ReanudaTodo() override;
    void ParaMusica() override;
};
