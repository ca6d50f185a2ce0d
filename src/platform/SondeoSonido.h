// The sound devices of the machine, found without opening any: which of SDL's audio drivers have
// something to play on. SDL then tries those drivers alone, once, and nothing at all when there is
// none, so that a machine with no sound card starts at once and prints nothing from the sound
// libraries (ALSA writes its own complaints to standard error when asked for a card that does not
// exist).
#pragma once

#include <string>

namespace plataforma {

// What the probe looks at: the environment of the process, and the root folder under which
// /dev, /run and /tmp are looked for (another one in tests).
struct EntornoSonido {
    std::string driverPedido;  // SDL_AUDIODRIVER: the user's own choice, taken as it is
    std::string servidorPulse;  // PULSE_SERVER
    std::string carpetaPulse;  // PULSE_RUNTIME_PATH
    std::string carpetaUsuario;  // XDG_RUNTIME_DIR
    std::string carpetaPipewire;  // PIPEWIRE_RUNTIME_DIR
    std::string remotoPipewire;  // PIPEWIRE_REMOTE
    std::string dispositivoSndio;  // AUDIODEVICE
    std::string raiz = "/";
};

// The environment of this process, with the root folder "/".
EntornoSonido EntornoSonidoProceso();

// The drivers to try, in SDL's order and separated by commas (the form SDL_AUDIODRIVER takes):
// "pulseaudio" when a PulseAudio server is named or its socket exists, "alsa" when a playback
// device exists in /dev/snd, "sndio" when its server is named or its socket folder exists,
// "pipewire" when its socket exists, "dsp" when /dev/dsp exists. The user's SDL_AUDIODRIVER
// replaces the whole list. Empty when there is nothing to play on.
std::string DriversSonido(const EntornoSonido& entorno);

}  // namespace plataforma
