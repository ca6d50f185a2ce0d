// A video file read through FFmpeg's libraries (libavformat, libavcodec, libswscale,
// libswresample): the container is read from a `Fichero` of the data layer (a file on disk, or
// bytes in memory), never by a name that FFmpeg would open itself; the first video stream is
// decoded frame by frame on a clock of microseconds from the start, each frame converted on
// request into RGB565 or 32-bit pixels of the video's size, and the first audio stream (when
// asked for) into 16-bit stereo at the caller's rate.
//
// Outside input is not trusted: a container that refers to other files gets none (every nested
// open is refused), a picture larger than LADO_MAXIMO on a side or an audio format out of range
// is refused when the file opens, a frame time that goes back or jumps more than SALTO_MAXIMO
// ahead is replaced by the previous one plus a frame, and reading gives up with an error after
// PAQUETES_MAXIMOS packets without a picture. Every failure leaves a message in the text the
// caller passes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Fichero;

class FlujoVideo {
public:
    enum Resultado : int32_t { OK = 0, FIN = 1, ERROR = -1 };
    // Pixel formats of the converted frame.
    enum FormatoMuestra : int32_t {
        RGB565 = 0,  // 16 bits, red in the top five
        XRGB32 = 1,  // 32 bits: blue in the lowest byte, then green, then red, the top byte 0
    };

    static constexpr int32_t LADO_MAXIMO = 4096;
    static constexpr int64_t SALTO_MAXIMO = 10'000'000;  // microseconds
    static constexpr int32_t PAQUETES_MAXIMOS = 20000;
    // Packets of video read ahead while looking for audio, at most.
    static constexpr size_t COLA_MAXIMA = 256;
    // Decoded audio waiting to be taken, at most (seconds); older samples are dropped beyond it.
    static constexpr uint32_t SEGUNDOS_AUDIO_MAXIMOS = 10;

    FlujoVideo();
    ~FlujoVideo();
    FlujoVideo(const FlujoVideo&) = delete;
    FlujoVideo& operator=(const FlujoVideo&) = delete;

    // Opens the container on a stream that it takes over (closed with the video, or at once on
    // failure). With `frecuenciaAudio` 0 the audio is not decoded. OK, or ERROR with the reason in
    // `error`.
    int32_t Abre(Fichero* fichero, uint32_t frecuenciaAudio, std::string& error);
    void Cierra();
    bool IsAbierto() const;

    int32_t GetAncho() const;
    int32_t GetAlto() const;
    // The length the file declares for its video (else for the whole), in microseconds; -1 when
    // it declares none.
    int64_t GetDuracion() const;
    // One frame's time by the stream's frame rate (40 ms when the rate is missing or absurd).
    int64_t GetDuracionFotograma() const;
    bool TieneAudio() const;

    // Decodes until the frame to show at `tiempo` (microseconds from the start) is the current
    // one: the last frame whose time is not after it. OK; FIN once no frame is left and the last
    // one's time is over; ERROR (with the reason) when the file is damaged.
    int32_t Avanza(int64_t tiempo, std::string& error);
    // Whether a frame is current, its time, and whether it changed since the last conversion.
    bool HayFotograma() const;
    int64_t GetTiempoFotograma() const;
    bool IsFotogramaNuevo() const;
    // The end of the last frame decoded so far (its time plus a frame).
    int64_t GetFinUltimoFotograma() const;
    int32_t GetNumFotogramas() const;
    // Converts the current frame into a picture of the video's size with rows `pitch` bytes
    // apart. OK, or ERROR when there is no frame or the conversion cannot be made.
    int32_t ConvierteFotograma(uint8_t* destino, int32_t pitch, FormatoMuestra formato);

    // Takes up to `cuenta` stereo frames of decoded audio (reading ahead of the video as needed);
    // the number delivered, fewer only when the audio ends or lies too far ahead.
    uint32_t LeeAudio(int16_t* destino, uint32_t cuenta);
    // Drops up to `cuenta` frames of audio the same way; the number dropped.
    uint32_t DescartaAudio(uint32_t cuenta);
    // Whether the audio stream has given all it has.
    bool IsFinAudio() const;

    // Moves to `tiempo`: the next `Avanza` finds the frame of that time, and the audio goes on
    // from it. OK or ERROR.
    int32_t Busca(int64_t tiempo, std::string& error);

    // FFmpeg's objects, out of sight (FlujoVideoEstado.h).
    struct Estado;

private:
    std::unique_ptr<Estado> estado;
};
