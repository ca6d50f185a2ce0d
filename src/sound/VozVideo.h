// The sound track of a playing video: one streamed buffer of the sound device, 16-bit stereo at
// the output's rate, looping over one second. The buffer starts with half a second of the
// track; then, each frame, the play cursor's progress is measured and the track is written on
// so that half a second always lies ahead of it. When the track is over (or lies too far ahead
// in the file) silence is written instead. A cursor that overtook the writing (the frame loop
// stalled) drops the audio it passed, so that sound and picture stay together.
//
// The buffer carries the user value 0, which no streamed sound manager's channel has: the
// manager's refills pass it by.
#pragma once

#include <cstdint>
#include <vector>

class DispositivoSonido;
class FlujoVideo;
struct BufferSonido;

class VozVideo {
public:
    VozVideo() = default;
    ~VozVideo() { Libera(); }
    VozVideo(const VozVideo&) = delete;
    VozVideo& operator=(const VozVideo&) = delete;

    // Starts the track of the video (playing) on the device. 0 also when there is nothing to
    // play (no device, a closed one, or a video without sound); 1 when the buffer cannot be made.
    int32_t Crea(DispositivoSonido* sonido, FlujoVideo& flujo);
    void Libera();
    // Writes what the cursor has freed.
    void Alimenta(FlujoVideo& flujo);
    void Para();
    void Reproduce();

    bool IsActiva() const { return buffer != nullptr; }
    BufferSonido* GetBuffer() { return buffer; }
    uint32_t GetTamano() const { return tamano; }
    // Bytes written and bytes played since the start.
    uint64_t GetEscritos() const { return escritos; }
    uint64_t GetReproducidos() const { return reproducidos; }

private:
    // Fills `bloque` with `bytes` of the track, silence after its end.
    void LeePista(FlujoVideo& flujo, uint32_t bytes);

    DispositivoSonido* dispositivo = nullptr;
    BufferSonido* buffer = nullptr;
    uint32_t tamano = 0;
    uint32_t ultimaPosicion = 0;
    uint64_t escritos = 0;
    uint64_t reproducidos = 0;
    std::vector<int16_t> bloque;
};
