// The audio output: the program's mixer (MezcladorAudio.h) fed to a sound device. On SDL the
// device's audio thread asks the mixer for each block of samples; with no sound device, or
// headless, a null output moves the voices on by the program's clock instead (the headless clock
// when the tests drive it), so the game runs silent and tests see exactly the time they ask for.
//
// Every operation takes the output's lock, so the main thread and the audio thread never meet
// inside the mixer; the null output catches up with the clock each time it is locked.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/MezcladorAudio.h"

namespace plataforma {

class SalidaAudio {
public:
    virtual ~SalidaAudio() = default;
    SalidaAudio(const SalidaAudio&) = delete;
    SalidaAudio& operator=(const SalidaAudio&) = delete;

    // True for the silent output that runs on the program's clock.
    virtual bool IsNula() const = 0;
    uint32_t GetFrecuencia() const { return mezclador.GetFrecuenciaSalida(); }

    // The mixer's operations, under the lock (MezcladorAudio.h says what each does).
    uint32_t CreaVoz(const FormatoPCM& formato, uint32_t tamano);
    void DestruyeVoz(uint32_t voz);
    bool Escribe(uint32_t voz, uint32_t desplazamiento, const void* datos, uint32_t cuenta);
    bool Lee(uint32_t voz, uint32_t desplazamiento, void* datos, uint32_t cuenta);
    bool PonMarcas(uint32_t voz, const uint32_t* posiciones, uint32_t cuenta);
    void Reproduce(uint32_t voz, bool bucle);
    void Para(uint32_t voz);
    uint32_t GetEstado(uint32_t voz);
    bool ExisteVoz(uint32_t voz);
    uint32_t GetPosicion(uint32_t voz);
    uint32_t GetFraccion(uint32_t voz);
    bool SetPosicion(uint32_t voz, uint32_t posicion, uint32_t fraccion = 0);
    bool SetTiempoReproducido(uint32_t voz, uint32_t milisegundos);
    void SetVolumen(uint32_t voz, int32_t centesimas);
    int32_t GetVolumen(uint32_t voz);
    void SetPan(uint32_t voz, int32_t centesimas);
    int32_t GetPan(uint32_t voz);
    bool SetFrecuencia(uint32_t voz, uint32_t frecuencia);
    uint32_t GetFrecuencia(uint32_t voz);
    void SetVolumenMaestro(int32_t centesimas);
    int32_t GetVolumenMaestro();
    void TomaMarcas(std::vector<MarcaVoz>& marcas);

protected:
    explicit SalidaAudio(uint32_t frecuencia) : mezclador(frecuencia) {}

    // Runs under the lock before each operation.
    virtual void AlBloquear() {}

    class Cerrojo {
    public:
        explicit Cerrojo(SalidaAudio& s) : guarda(s.cerrojo) { s.AlBloquear(); }

    private:
        std::lock_guard<std::mutex> guarda;
    };

    std::mutex cerrojo;
    MezcladorAudio mezclador;
};

// Opens the output of the program: 16-bit stereo at `frecuencia` (8000 to 48000 Hz). Null when the
// format asked for is not that one. Headless, or when SDL cannot open a sound device, the null
// output (said in one line on the debug output, with SDL's reason when SDL tried a device).
std::unique_ptr<SalidaAudio> AbreSalidaAudio(uint32_t frecuencia, uint16_t bits, uint16_t canales);

// The null output, whatever the backend.
std::unique_ptr<SalidaAudio> CreaSalidaAudioNula(uint32_t frecuencia);

// The SDL output; null when SDL cannot open a device, with SDL's reason, or an empty reason when
// the machine has no device to try (SalidaAudioSDL.cpp).
std::unique_ptr<SalidaAudio> CreaSalidaAudioSDL(uint32_t frecuencia, std::string& motivo);

}  // namespace plataforma
