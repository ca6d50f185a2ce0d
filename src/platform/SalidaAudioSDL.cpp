// The audio output on an SDL sound device: SDL's audio thread asks for each block of samples and
// the mixer fills it under the output's lock.
#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"
#include "platform/SondeoSonido.h"

namespace plataforma {

namespace {

// Frames per block the device asks for: about 23 ms at 22050 Hz, short enough that the marks
// raised by the audio thread are seen within a couple of frames of the game.
constexpr Uint16 kMuestrasBloque = 512;

// ALSA writes each of its errors to standard error itself ("ALSA lib ... Unknown PCM default"),
// also when SDL only asks whether a device opens. While the device is opened its error handler
// is one that says nothing; SDL's own error is what the program reports. The library is the one
// SDL loads, so it is loaded here first when the probe lets SDL try ALSA, and left as it was after.
class SilencioAlsa {
public:
    explicit SilencioAlsa(const std::string& drivers)
    {
        if (drivers.find("alsa") == std::string::npos) return;
        biblioteca = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (biblioteca == nullptr) return;
        pon = reinterpret_cast<PonManejador>(dlsym(biblioteca, "snd_lib_error_set_handler"));
        if (pon != nullptr) pon(&Calla);
    }
    ~SilencioAlsa()
    {
        if (pon != nullptr) pon(nullptr);  // ALSA's own handler again
        if (biblioteca != nullptr) dlclose(biblioteca);
    }
    SilencioAlsa(const SilencioAlsa&) = delete;
    SilencioAlsa& operator=(const SilencioAlsa&) = delete;

private:
    using Manejador = void (*)(const char*, int, const char*, int, const char*, ...);
    using PonManejador = int (*)(Manejador);
    static void Calla(const char*, int, const char*, int, const char*, ...) {}

    void* biblioteca = nullptr;
    PonManejador pon = nullptr;
};

class SalidaAudioSDL : public SalidaAudio {
public:
    explicit SalidaAudioSDL(uint32_t frecuencia) : SalidaAudio(frecuencia) {}
    ~SalidaAudioSDL() override
    {
        if (dispositivo != 0) SDL_CloseAudioDevice(dispositivo);
        if (iniciado) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsNula() const override { return false; }

    // Only the drivers that have a device are tried, each once; none when the machine has no
    // device. The reason of a failure is SDL's, or empty when nothing was there to try.
    bool Abre(std::string& motivo)
    {
        motivo.clear();
        const std::string drivers = DriversSonido(EntornoSonidoProceso());
        if (drivers.empty()) return false;
        SilencioAlsa silencio(drivers);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            motivo = SDL_GetError();
            return false;
        }
        iniciado = true;
        SDL_AudioSpec pedido{};
        pedido.freq = static_cast<int>(GetFrecuencia());
        pedido.format = AUDIO_S16SYS;
        pedido.channels = 2;
        pedido.samples = kMuestrasBloque;
        pedido.callback = &SalidaAudioSDL::Rellena;
        pedido.userdata = this;
        // No change allowed: SDL converts to whatever the device really plays.
        SDL_AudioSpec obtenido{};
        dispositivo = SDL_OpenAudioDevice(nullptr, 0, &pedido, &obtenido, 0);
        if (dispositivo == 0) {
            motivo = SDL_GetError();
            return false;
        }
        SDL_PauseAudioDevice(dispositivo, 0);
        return true;
    }

private:
    static void SDLCALL Rellena(void* usuario, Uint8* flujo, int bytes)
    {
        auto* salida = static_cast<SalidaAudioSDL*>(usuario);
        std::lock_guard<std::mutex> guarda(salida->cerrojo);
        salida->mezclador.Mezcla(reinterpret_cast<int16_t*>(flujo), static_cast<uint32_t>(bytes) / 4);
    }

    SDL_AudioDeviceID dispositivo = 0;
    bool iniciado = false;
};

}  // namespace

std::unique_ptr<SalidaAudio> CreaSalidaAudioSDL(uint32_t frecuencia, std::string& motivo)
{
    auto salida = std::make_unique<SalidaAudioSDL>(frecuencia);
    if (!salida->Abre(motivo)) return nullptr;
    return salida;
}

}  // namespace plataforma
