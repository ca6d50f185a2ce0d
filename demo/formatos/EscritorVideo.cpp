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
    explicit Codificador(const DescripcionVideo& v) : v_(v) {}
    ~Codificador()
    {
        avcodec_free_context(&video_);
        avcodec_free_context(&audio_);
        av_frame_free(&trama_);
        av_frame_free(&tramaAudio_);
        av_packet_free(&paquete_);
        sws_freeContext(escalador_);
        avformat_free_context(salida_);
        if (avio_ != nullptr) av_freep(&avio_->buffer);
        avio_context_free(&avio_);
    }

    std::vector<uint8_t> Construye(std::string& error)
    {
        if (!Prepara(error) || !Codifica(error)) return {};
        return std::move(memoria_.bytes);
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
            if (salida_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        return c;
    }

    bool AbreFlujo(AVCodecContext* c, AVStream*& flujo, std::string& error)
    {
        const int r = avcodec_open2(c, c->codec, nullptr);
        if (r < 0) return Falla(error, std::string("the ") + c->codec->name + " encoder does not open", r);
        flujo = avformat_new_stream(salida_, nullptr);
        if (flujo == nullptr || avcodec_parameters_from_context(flujo->codecpar, c) < 0)
            return Falla(error, "no stream");
        flujo->time_base = c->time_base;
        return true;
    }

    bool PreparaVideo(std::string& error)
    {
        video_ = NuevoCodificador(AV_CODEC_ID_MPEG4, error);
        if (video_ == nullptr) return false;
        video_->width = v_.ancho;
        video_->height = v_.alto;
        video_->time_base = {1, v_.fotogramasPorSegundo};
        video_->framerate = {v_.fotogramasPorSegundo, 1};
        video_->pix_fmt = AV_PIX_FMT_YUV420P;
        video_->gop_size = v_.intervaloClave;
        video_->max_b_frames = 0;
        video_->flags |= AV_CODEC_FLAG_QSCALE;
        video_->global_quality = FF_QP2LAMBDA * v_.calidad;
        if (!AbreFlujo(video_, flujoVideo_, error)) return false;
        trama_ = av_frame_alloc();
        if (trama_ == nullptr) return Falla(error, "out of memory");
        trama_->format = AV_PIX_FMT_YUV420P;
        trama_->width = v_.ancho;
        trama_->height = v_.alto;
        if (av_frame_get_buffer(trama_, 0) < 0) return Falla(error, "out of memory");
        escalador_ = sws_getContext(v_.ancho, v_.alto, AV_PIX_FMT_RGB24, v_.ancho, v_.alto, AV_PIX_FMT_YUV420P,
                                    SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
        return escalador_ != nullptr || Falla(error, "no RGB to YUV conversion");
    }

    bool PreparaAudio(std::string& error)
    {
        audio_ = NuevoCodificador(AV_CODEC_ID_MP2, error);
        if (audio_ == nullptr) return false;
        audio_->sample_fmt = AV_SAMPLE_FMT_S16;
        audio_->sample_rate = static_cast<int>(v_.frecuenciaAudio);
        av_channel_layout_default(&audio_->ch_layout, 1);
        audio_->bit_rate = 64000;
        audio_->time_base = {1, audio_->sample_rate};
        if (!AbreFlujo(audio_, flujoAudio_, error)) return false;
        tramaAudio_ = av_frame_alloc();
        if (tramaAudio_ == nullptr) return Falla(error, "out of memory");
        tramaAudio_->format = AV_SAMPLE_FMT_S16;
        tramaAudio_->sample_rate = audio_->sample_rate;
        tramaAudio_->nb_samples = audio_->frame_size;
        av_channel_layout_default(&tramaAudio_->ch_layout, 1);
        return av_frame_get_buffer(tramaAudio_, 0) >= 0 || Falla(error, "out of memory");
    }

    bool Prepara(std::string& error)
    {
        if (v_.ancho <= 0 || v_.alto <= 0 || (v_.ancho | v_.alto) & 1 || v_.fotogramasPorSegundo <= 0 ||
            v_.fotogramas <= 0 || !v_.pinta)
            return Falla(error, "the description of the video is not valid");
        if (avformat_alloc_output_context2(&salida_, nullptr, "avi", nullptr) < 0 || salida_ == nullptr)
            return Falla(error, "FFmpeg has no AVI writer");
        salida_->flags |= AVFMT_FLAG_BITEXACT;
        paquete_ = av_packet_alloc();
        if (paquete_ == nullptr || !PreparaVideo(error) || (v_.sonido && !PreparaAudio(error))) return false;
        constexpr int kBuffer = 32768;
        auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
        if (buffer != nullptr)
            avio_ = avio_alloc_context(buffer, kBuffer, 1, &memoria_, nullptr, &EscribeMemoria, &BuscaMemoria);
        if (avio_ == nullptr) {
            av_free(buffer);
            return Falla(error, "out of memory");
        }
        salida_->pb = avio_;
        salida_->flags |= AVFMT_FLAG_CUSTOM_IO;
        const int r = avformat_write_header(salida_, nullptr);
        return r >= 0 || Falla(error, "the AVI header cannot be written", r);
    }

    // Sends a frame (null: the end) and writes every packet that comes out.
    bool Envia(AVCodecContext* c, AVStream* flujo, const AVFrame* trama, std::string& error)
    {
        int r = avcodec_send_frame(c, trama);
        if (r < 0) return Falla(error, "encoding failed", r);
        while ((r = avcodec_receive_packet(c, paquete_)) == 0) {
            av_packet_rescale_ts(paquete_, c->time_base, flujo->time_base);
            paquete_->stream_index = flujo->index;
            r = av_interleaved_write_frame(salida_, paquete_);
            if (r < 0) return Falla(error, "a packet cannot be written", r);
        }
        return r == AVERROR(EAGAIN) || r == AVERROR_EOF || Falla(error, "encoding failed", r);
    }

    bool CodificaFotograma(int32_t n, std::vector<uint8_t>& rgb, std::string& error)
    {
        std::fill(rgb.begin(), rgb.end(), 0);
        v_.pinta(n, rgb);
        if (av_frame_make_writable(trama_) < 0) return Falla(error, "out of memory");
        const uint8_t* origen[1] = {rgb.data()};
        const int paso[1] = {v_.ancho * 3};
        sws_scale(escalador_, origen, paso, 0, v_.alto, trama_->data, trama_->linesize);
        trama_->pts = n;
        return Envia(video_, flujoVideo_, trama_, error);
    }

    // The sound up to `hasta` samples, in whole frames of the encoder (the last one padded with
    // silence).
    bool CodificaAudioHasta(int64_t hasta, std::string& error)
    {
        while (audio_ != nullptr && muestrasAudio_ < hasta) {
            if (av_frame_make_writable(tramaAudio_) < 0) return Falla(error, "out of memory");
            auto* pcm = reinterpret_cast<int16_t*>(tramaAudio_->data[0]);
            const int64_t total = int64_t(v_.fotogramas) * v_.frecuenciaAudio / v_.fotogramasPorSegundo;
            for (int i = 0; i < tramaAudio_->nb_samples; ++i) {
                const int64_t s = muestrasAudio_ + i;
                const double valor = s < total ? v_.sonido(double(s) / v_.frecuenciaAudio) : 0.0;
                pcm[i] = static_cast<int16_t>(std::lround(std::clamp(valor, -1.0, 1.0) * 32767.0));
            }
            tramaAudio_->pts = muestrasAudio_;
            muestrasAudio_ += tramaAudio_->nb_samples;
            if (!Envia(audio_, flujoAudio_, tramaAudio_, error)) return false;
        }
        return true;
    }

    bool Codifica(std::string& error)
    {
        std::vector<uint8_t> rgb(size_t(v_.ancho) * size_t(v_.alto) * 3);
        for (int32_t n = 0; n < v_.fotogramas; ++n) {
            const int64_t hasta = int64_t(n + 1) * v_.frecuenciaAudio / v_.fotogramasPorSegundo;
            if (!CodificaAudioHasta(hasta, error) || !CodificaFotograma(n, rgb, error)) return false;
        }
        if (!Envia(video_, flujoVideo_, nullptr, error)) return false;
        if (audio_ != nullptr && !Envia(audio_, flujoAudio_, nullptr, error)) return false;
        const int r = av_write_trailer(salida_);
        if (r < 0) return Falla(error, "the AVI index cannot be written", r);
        avio_flush(avio_);
        return true;
    }

    const DescripcionVideo& v_;
    Memoria memoria_;
    AVFormatContext* salida_ = nullptr;
    AVIOContext* avio_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVStream* flujoVideo_ = nullptr;
    AVStream* flujoAudio_ = nullptr;
    AVFrame* trama_ = nullptr;
    AVFrame* tramaAudio_ = nullptr;
    AVPacket* paquete_ = nullptr;
    SwsContext* escalador_ = nullptr;
    int64_t muestrasAudio_ = 0;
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
