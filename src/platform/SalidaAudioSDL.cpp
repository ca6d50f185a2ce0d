// The audio output on an SDL sound device: SDL's audio thread asks for each block of samples and
// the mixer fills it under the output's lock.
#include <SDL.h>

#include <string>

#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"

namespace plataforma {

namespace {

// Frames per block the device asks for: about 23 ms at 22050 Hz, short enough that the marks
// raised by the audio thread are seen within a couple of frames of the game.
constexpr Uint16 kMuestrasBloque = 512;

class SalidaAudioSDL : public SalidaAudio {
public:
    explicit SalidaAudioSDL(uint32_t frecuencia) : SalidaAudio(frecuencia) {}
    ~SalidaAudioSDL() override
    {
        if (dispositivo != 0) SDL_CloseAudioDevice(dispositivo);
        if (iniciado) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsNula() const override { return false; }

    bool Abre()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SalidaDepuracion((std::string("platform: SDL audio: ") + SDL_GetError() + "\n").c_str());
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
            SalidaDepuracion((std::string("platform: SDL audio device: ") + SDL_GetError() + "\n").c_str());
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

std::unique_ptr<SalidaAudio> CreaSalidaAudioSDL(uint32_t frecuencia)
{
    auto salida = std::make_unique<SalidaAudioSDL>(frecuencia);
    if (!salida->Abre()) return nullptr;
    return salida;
}

}  // namespace plataforma
