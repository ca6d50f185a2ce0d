// The inside of `FlujoVideo`: FFmpeg's objects and the decoding state. Only the two sources of
// the video stream include it, so that FFmpeg's headers stay out of every other file.
#pragma once

#include "sound/FlujoVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct FlujoVideo::Estado {
    ~Estado();

    // The stream of bytes and FFmpeg's reader over it.
    Fichero* fichero = nullptr;
    int64_t tamanoFichero = 0;
    AVIOContext* avio = nullptr;
    AVFormatContext* formato = nullptr;
    int indiceVideo = -1;
    int indiceAudio = -1;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* escalador = nullptr;
    SwrContext* remuestreo = nullptr;
    // The input the resampler was made for.
    int formatoRemuestreo = -1;
    int frecuenciaRemuestreo = 0;
    AVChannelLayout canalesRemuestreo{};
    AVPacket* paquete = nullptr;
    AVFrame* actual = nullptr;  // the frame on show
    AVFrame* siguiente = nullptr;  // decoded, not yet due
    AVFrame* tramaAudio = nullptr;
    // Video packets read while the audio was read ahead, oldest first.
    std::deque<AVPacket*> cola;

    int32_t ancho = 0, alto = 0;
    uint32_t frecuenciaAudio = 0;
    int64_t origen = 0;  // the container's start, microseconds
    int64_t duracion = -1;
    int64_t duracionFotograma = 40000;

    bool finLectura = false;  // the container gave its last packet
    std::string errorLectura;  // the container failed: every later read fails the same way
    bool videoVaciado = false;  // the decoder was told the packets are over
    bool videoAcabado = false;  // and has given its last frame
    bool audioAcabado = false;

    bool hayActual = false, haySiguiente = false, nuevo = false;
    int64_t tiempoActual = -1, tiempoSiguiente = 0;
    // The time of the last frame decoded; INT64_MIN before the first one after opening or a seek,
    // whose time is expected near `tiempoEsperado`.
    int64_t ultimoTiempo = INT64_MIN;
    int64_t tiempoEsperado = 0;
    int64_t finUltimo = 0;
    int32_t numFotogramas = 0;

    // Decoded audio, 16-bit stereo frames interleaved, from `audioLeido` on.
    std::vector<int16_t> audioPcm;
    size_t audioLeido = 0;
    // After a seek, audio before this time is dropped; -1 when none is.
    int64_t descartaAudioHasta = -1;
    bool audioAvisado = false;

    // --- Opening and closing (FlujoVideo.cpp) ---
    int32_t AbreContenedor(std::string& error);
    int32_t AbreDecodificador(int indice, AVCodecContext*& contexto, std::string& error);
    int32_t CompruebaVideo(std::string& error);
    void LeeTiempos();
    void CierraContenedor();
    void VaciaEstado();

    // --- Decoding (FlujoVideoDecodifica.cpp) ---
    // Reads one packet: video into the queue, audio decoded. OK (also at the end of the file,
    // which sets `finLectura`), or ERROR.
    int32_t LeePaquete(std::string& error);
    int32_t DecodificaSiguiente(std::string& error);
    int64_t TiempoDe(const AVFrame* trama, int indice) const;
    int64_t TiempoFotograma(const AVFrame* trama);
    void DecodificaAudio(const AVPacket* paquete);
    void RecogeAudio();
    void ConvierteAudio(const AVFrame* trama);
    bool PreparaRemuestreo(const AVFrame* trama);
    void AnadeAudio(const int16_t* muestras, uint32_t cuenta, int64_t tiempo);
    void TerminaAudio();
    size_t AudioDisponible() const { return (audioPcm.size() - audioLeido) / 2; }
    void AvisaAudio(const char* texto, int codigo);
};

// FFmpeg's text for an error code.
std::string TextoErrorAV(int codigo);
