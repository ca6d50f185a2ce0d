#include "formatos/EscritorVideo.h"

#include "formatos/EscritorBytes.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace demo {
namespace {

// The container is written into memory: the AVI writer goes back to fill in its sizes.
struct Memoria {
    std::vector<uint8_t> bytes;
    int64_t posicion = 0;
};

int EscribeMemoria(void* opaco, uint8_t* datos, int cuenta)
{
    auto* m = static_cast<Memoria*>(opaco);
    if (cuenta < 0) return AVERROR(EINVAL);
    const size_t fin = size_t(m->posicion) + size_t(cuenta);
    if (fin > m->bytes.size()) m->bytes.resize(fin);
    if (cuenta > 0) std::memcpy(m->bytes.data() + m->posicion, datos, size_t(cuenta));
    m->posicion = int64_t(fin);
    return cuenta;
}

int64_t BuscaMemoria(void* opaco, int64_t desplazamiento, int origen)
{
    auto* m = static_cast<Memoria*>(opaco);
    const auto tamano = int64_t(m->bytes.size());
    if (origen & AVSEEK_SIZE) return tamano;
    origen &= ~AVSEEK_FORCE;
    const int64_t base = origen == SEEK_CUR ? m->posicion : origen == SEEK_END ? tamano : 0;
    if (base + desplazamiento < 0) return AVERROR(EINVAL);
    m->posicion = base + desplazamiento;
    return m->posicion;
}

std::string TextoError(int codigo)
{
    char texto[AV_ERROR_MAX_STRING_SIZE] = {};
    av_make_error_string(texto, sizeof texto, codigo);
    return texto;
}

class Codificador {
public:
    explicit Codificador(const DescripcionVideo& descripcion) : v(descripcion) {}
    ~Codificador()
    {
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        av_frame_free(&trama);
        av_frame_free(&tramaAudio);
        av_packet_free(&paquete);
        sws_freeContext(escalador);
        avformat_free_context(salida);
        if (avio != nullptr) av_freep(&avio->buffer);
        avio_context_free(&avio);
    }

    std::vector<uint8_t> Construye(std::string& error)
    {
        if (!Prepara(error) || !Codifica(error)) return {};
        return std::move(memoria.bytes);
    }

private:
    bool Falla(std::string& error, const std::string& que, int codigo = 0)
    {
        error = que + (codigo != 0 ? ": " + TextoError(codigo) : std::string());
        return false;
    }

    AVCodecContext* NuevoCodificador(AVCodecID id, std::string& error)
    {
        const AVCodec* codec = avcodec_find_encoder(id);
        if (codec == nullptr) {
            Falla(error, std::string("FFmpeg has no ") + avcodec_get_name(id) + " encoder");
            return nullptr;
        }
        AVCodecContext* c = avcodec_alloc_context3(codec);
        if (c != nullptr) {
            c->flags |= AV_CODEC_FLAG_BITEXACT;
            c->thread_count = 1;
            if (salida->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        return c;
    }

    bool AbreFlujo(AVCodecContext* c, AVStream*& flujo, std::string& error)
    {
        const int r = avcodec_open2(c, c->codec, nullptr);
        if (r < 0) return Falla(error, std::string("the ") + c->codec->name + " encoder does not open", r);
        flujo = avformat_new_stream(salida, nullptr);
        if (flujo == nullptr || avcodec_parameters_from_context(flujo->codecpar, c) < 0)
            return Falla(error, "no stream");
        flujo->time_base = c->time_base;
        return true;
    }

    bool PreparaVideo(std::string& error)
    {
        video = NuevoCodificador(AV_CODEC_ID_MPEG4, error);
        if (video == nullptr) return false;
        video->width = v.ancho;
        video->height = v.alto;
        video->time_base = {1, v.fotogramasPorSegundo};
        video->framerate = {v.fotogramasPorSegundo, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->gop_size = v.intervaloClave;
        video->max_b_frames = 0;
        video->flags |= AV_CODEC_FLAG_QSCALE;
        video->global_quality = FF_QP2LAMBDA * v.calidad;
        if (!AbreFlujo(video, flujoVideo, error)) return false;
        trama = av_frame_alloc();
        if (trama == nullptr) return Falla(error, "out of memory");
        trama->format = AV_PIX_FMT_YUV420P;
        trama->width = v.ancho;
        trama->height = v.alto;
        if (av_frame_get_buffer(trama, 0) < 0) return Falla(error, "out of memory");
        escalador = sws_getContext(v.ancho, v.alto, AV_PIX_FMT_RGB24, v.ancho, v.alto, AV_PIX_FMT_YUV420P,
                                   SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
        return escalador != nullptr || Falla(error, "no RGB to YUV conversion");
    }

    bool PreparaAudio(std::string& error)
    {
        audio = NuevoCodificador(AV_CODEC_ID_MP2, error);
        if (audio == nullptr) return false;
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        audio->sample_rate = static_cast<int>(v.frecuenciaAudio);
        av_channel_layout_default(&audio->ch_layout, 1);
        audio->bit_rate = 64000;
        audio->time_base = {1, audio->sample_rate};
        if (!AbreFlujo(audio, flujoAudio, error)) return false;
        tramaAudio = av_frame_alloc();
        if (tramaAudio == nullptr) return Falla(error, "out of memory");
        tramaAudio->format = AV_SAMPLE_FMT_S16;
        tramaAudio->sample_rate = audio->sample_rate;
        tramaAudio->nb_samples = audio->frame_size;
        av_channel_layout_default(&tramaAudio->ch_layout, 1);
        return av_frame_get_buffer(tramaAudio, 0) >= 0 || Falla(error, "out of memory");
    }

    bool Prepara(std::string& error)
    {
        if (v.ancho <= 0 || v.alto <= 0 || (v.ancho | v.alto) & 1 || v.fotogramasPorSegundo <= 0 || v.fotogramas <= 0 ||
            !v.pinta)
            return Falla(error, "the description of the video is not valid");
        if (avformat_alloc_output_context2(&salida, nullptr, "avi", nullptr) < 0 || salida == nullptr)
            return Falla(error, "FFmpeg has no AVI writer");
        salida->flags |= AVFMT_FLAG_BITEXACT;
        paquete = av_packet_alloc();
        if (paquete == nullptr || !PreparaVideo(error) || (v.sonido && !PreparaAudio(error))) return false;
        constexpr int kBuffer = 32768;
        auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
        if (buffer != nullptr)
            avio = avio_alloc_context(buffer, kBuffer, 1, &memoria, nullptr, &EscribeMemoria, &BuscaMemoria);
        if (avio == nullptr) {
            av_free(buffer);
            return Falla(error, "out of memory");
        }
        salida->pb = avio;
        salida->flags |= AVFMT_FLAG_CUSTOM_IO;
        const int r = avformat_write_header(salida, nullptr);
        return r >= 0 || Falla(error, "the AVI header cannot be written", r);
    }

    // Sends a frame (null: the end) and writes every packet that comes out.
    bool Envia(AVCodecContext* c, AVStream* flujo, const AVFrame* fotograma, std::string& error)
    {
        int r = avcodec_send_frame(c, fotograma);
        if (r < 0) return Falla(error, "encoding failed", r);
        while ((r = avcodec_receive_packet(c, paquete)) == 0) {
            av_packet_rescale_ts(paquete, c->time_base, flujo->time_base);
            paquete->stream_index = flujo->index;
            r = av_interleaved_write_frame(salida, paquete);
            if (r < 0) return Falla(error, "a packet cannot be written", r);
        }
        return r == AVERROR(EAGAIN) || r == AVERROR_EOF || Falla(error, "encoding failed", r);
    }

    bool CodificaFotograma(int32_t n, std::vector<uint8_t>& rgb, std::string& error)
    {
        std::fill(rgb.begin(), rgb.end(), 0);
        v.pinta(n, rgb);
        if (av_frame_make_writable(trama) < 0) return Falla(error, "out of memory");
        const uint8_t* origen[1] = {rgb.data()};
        const int paso[1] = {v.ancho * 3};
        sws_scale(escalador, origen, paso, 0, v.alto, trama->data, trama->linesize);
        trama->pts = n;
        return Envia(video, flujoVideo, trama, error);
    }

    // The sound up to `hasta` samples, in whole frames of the encoder (the last one padded with
    // silence).
    bool CodificaAudioHasta(int64_t hasta, std::string& error)
    {
        while (audio != nullptr && muestrasAudio < hasta) {
            if (av_frame_make_writable(tramaAudio) < 0) return Falla(error, "out of memory");
            auto* pcm = reinterpret_cast<int16_t*>(tramaAudio->data[0]);
            const int64_t total = int64_t(v.fotogramas) * v.frecuenciaAudio / v.fotogramasPorSegundo;
            for (int i = 0; i < tramaAudio->nb_samples; ++i) {
                const int64_t s = muestrasAudio + i;
                const double valor = s < total ? v.sonido(double(s) / v.frecuenciaAudio) : 0.0;
                pcm[i] = static_cast<int16_t>(std::lround(std::clamp(valor, -1.0, 1.0) * 32767.0));
            }
            tramaAudio->pts = muestrasAudio;
            muestrasAudio += tramaAudio->nb_samples;
            if (!Envia(audio, flujoAudio, tramaAudio, error)) return false;
        }
        return true;
    }

    bool Codifica(std::string& error)
    {
        std::vector<uint8_t> rgb(size_t(v.ancho) * size_t(v.alto) * 3);
        for (int32_t n = 0; n < v.fotogramas; ++n) {
            const int64_t hasta = int64_t(n + 1) * v.frecuenciaAudio / v.fotogramasPorSegundo;
            if (!CodificaAudioHasta(hasta, error) || !CodificaFotograma(n, rgb, error)) return false;
        }
        if (!Envia(video, flujoVideo, nullptr, error)) return false;
        if (audio != nullptr && !Envia(audio, flujoAudio, nullptr, error)) return false;
        const int r = av_write_trailer(salida);
        if (r < 0) return Falla(error, "the AVI index cannot be written", r);
        avio_flush(avio);
        return true;
    }

    const DescripcionVideo& v;
    Memoria memoria;
    AVFormatContext* salida = nullptr;
    AVIOContext* avio = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* flujoVideo = nullptr;
    AVStream* flujoAudio = nullptr;
    AVFrame* trama = nullptr;
    AVFrame* tramaAudio = nullptr;
    AVPacket* paquete = nullptr;
    SwsContext* escalador = nullptr;
    int64_t muestrasAudio = 0;
};

}  // namespace

std::vector<uint8_t> ConstruyeVideo(const DescripcionVideo& video, std::string* error)
{
    std::string texto;
    std::vector<uint8_t> bytes = Codificador(video).Construye(texto);
    if (bytes.empty() && error != nullptr) *error = texto.empty() ? "nothing was written" : texto;
    return bytes;
}

bool EscribeVideo(const std::filesystem::path& ruta, const DescripcionVideo& video, std::string* error)
{
    const std::vector<uint8_t> bytes = ConstruyeVideo(video, error);
    return !bytes.empty() && GuardaBytes(ruta, bytes, error);
}

}  // namespace demo
