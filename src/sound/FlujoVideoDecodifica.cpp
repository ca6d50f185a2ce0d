// Decoding of `FlujoVideo`: packets read in the file's order, video packets kept in a queue
// until the picture decoder wants them, audio packets decoded at once into 16-bit stereo.
#include <algorithm>
#include <cstring>

#include "platform/Plataforma.h"
#include "sound/FlujoVideoEstado.h"

namespace {

constexpr int kCanalesSalida = 2;
constexpr int kFrecuenciaMaxima = 384000;
constexpr int kCanalesMaximos = 64;
constexpr int kMuestrasTramaMaximas = 1 << 20;

// a - b, or INT64_MIN when it does not fit.
int64_t Resta(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_sub_overflow(a, b, &r) ? INT64_MIN : r;
}

}  // namespace

void FlujoVideo::Estado::AvisaAudio(const char* texto, int codigo)
{
    // Once per video: a damaged sound track would otherwise say it at every packet.
    if (audioAvisado) return;
    audioAvisado = true;
    std::string linea = std::string("video: ") + texto;
    if (codigo != 0) linea += ": " + TextoErrorAV(codigo);
    plataforma::SalidaDepuracion((linea + "\n").c_str());
}

int32_t FlujoVideo::Estado::LeePaquete(std::string& error)
{
    if (!errorLectura.empty()) {
        error = errorLectura;
        return ERROR;
    }
    if (finLectura) return OK;
    const int r = av_read_frame(formato, paquete);
    if (r == AVERROR_EOF || (r < 0 && avio_feof(formato->pb))) {
        finLectura = true;
        return OK;
    }
    if (r < 0) {
        errorLectura = "the file is damaged after " + std::to_string(numFotogramas) + " frames: " + TextoErrorAV(r);
        error = errorLectura;
        return ERROR;
    }
    if (paquete->stream_index == indiceVideo) {
        AVPacket* copia = av_packet_alloc();
        if (copia == nullptr) {
            av_packet_unref(paquete);
            error = errorLectura = "out of memory";
            return ERROR;
        }
        av_packet_move_ref(copia, paquete);
        cola.push_back(copia);
    } else if (paquete->stream_index == indiceAudio && audio != nullptr) {
        DecodificaAudio(paquete);
    }
    av_packet_unref(paquete);
    return OK;
}

int64_t FlujoVideo::Estado::TiempoDe(const AVFrame* trama, int indice) const
{
    const int64_t ts = trama->best_effort_timestamp != AV_NOPTS_VALUE ? trama->best_effort_timestamp : trama->pts;
    const AVRational base = formato->streams[indice]->time_base;
    if (ts == AV_NOPTS_VALUE || base.num <= 0 || base.den <= 0) return AV_NOPTS_VALUE;
    const int64_t t = av_rescale_q(ts, base, AV_TIME_BASE_Q);
    if (t == INT64_MIN || t == INT64_MAX) return AV_NOPTS_VALUE;
    const int64_t relativo = Resta(t, origen);
    return relativo == INT64_MIN ? AV_NOPTS_VALUE : relativo;
}

// A frame's time, kept moving forward: a missing time, one that goes back, or one that jumps
// further than SALTO_MAXIMO is the previous frame's plus one frame.
int64_t FlujoVideo::Estado::TiempoFotograma(const AVFrame* trama)
{
    int64_t t = TiempoDe(trama, indiceVideo);
    if (ultimoTiempo == INT64_MIN) {
        if (t == AV_NOPTS_VALUE || t < -SALTO_MAXIMO || t > tiempoEsperado + SALTO_MAXIMO) t = tiempoEsperado;
    } else if (const int64_t salto = Resta(t, ultimoTiempo);
               t == AV_NOPTS_VALUE || salto <= 0 || salto > SALTO_MAXIMO) {
        t = ultimoTiempo + duracionFotograma;
    }
    ultimoTiempo = t;
    finUltimo = t + duracionFotograma;
    return t;
}

int32_t FlujoVideo::Estado::DecodificaSiguiente(std::string& error)
{
    for (int32_t leidos = 0;;) {
        int r = avcodec_receive_frame(video, siguiente);
        if (r == 0) {
            tiempoSiguiente = TiempoFotograma(siguiente);
            haySiguiente = true;
            ++numFotogramas;
            return OK;
        }
        if (r == AVERROR_EOF) {
            videoAcabado = true;
            return FIN;
        }
        if (r != AVERROR(EAGAIN)) {
            error = "frame " + std::to_string(numFotogramas + 1) + " cannot be decoded: " + TextoErrorAV(r);
            return ERROR;
        }
        if (!cola.empty()) {
            AVPacket* p = cola.front();
            cola.pop_front();
            r = avcodec_send_packet(video, p);
            av_packet_free(&p);
            if (r < 0 && r != AVERROR(EAGAIN)) {
                error = "frame " + std::to_string(numFotogramas + 1) + " is damaged: " + TextoErrorAV(r);
                return ERROR;
            }
            continue;
        }
        if (finLectura) {
            if (videoVaciado) {
                videoAcabado = true;
                return FIN;
            }
            avcodec_send_packet(video, nullptr);
            videoVaciado = true;
            continue;
        }
        if (++leidos > PAQUETES_MAXIMOS) {
            error = "no picture in " + std::to_string(PAQUETES_MAXIMOS) + " packets";
            return ERROR;
        }
        if (LeePaquete(error) != OK) return ERROR;
    }
}

void FlujoVideo::Estado::DecodificaAudio(const AVPacket* p)
{
    const int r = avcodec_send_packet(audio, p);
    if (r < 0 && r != AVERROR(EAGAIN) && r != AVERROR_EOF) {
        AvisaAudio("a damaged piece of the sound track is left out", r);
        return;
    }
    RecogeAudio();
}

void FlujoVideo::Estado::RecogeAudio()
{
    for (;;) {
        const int r = avcodec_receive_frame(audio, tramaAudio);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0) {
            AvisaAudio("a damaged piece of the sound track is left out", r);
            return;
        }
        ConvierteAudio(tramaAudio);
        av_frame_unref(tramaAudio);
    }
}

bool FlujoVideo::Estado::PreparaRemuestreo(const AVFrame* t)
{
    if (t->sample_rate <= 0 || t->sample_rate > kFrecuenciaMaxima || t->ch_layout.nb_channels <= 0 ||
        t->ch_layout.nb_channels > kCanalesMaximos || t->nb_samples < 0 || t->nb_samples > kMuestrasTramaMaximas) {
        AvisaAudio("the sound track has a format the player does not take; it is left out", 0);
        return false;
    }
    if (remuestreo != nullptr && formatoRemuestreo == t->format && frecuenciaRemuestreo == t->sample_rate &&
        av_channel_layout_compare(&canalesRemuestreo, &t->ch_layout) == 0)
        return true;
    swr_free(&remuestreo);
    av_channel_layout_uninit(&canalesRemuestreo);
    formatoRemuestreo = -1;
    AVChannelLayout estereo;
    av_channel_layout_default(&estereo, kCanalesSalida);
    int r = av_channel_layout_copy(&canalesRemuestreo, &t->ch_layout);
    if (r >= 0)
        r = swr_alloc_set_opts2(&remuestreo, &estereo, AV_SAMPLE_FMT_S16, static_cast<int>(frecuenciaAudio),
                                &canalesRemuestreo, static_cast<AVSampleFormat>(t->format), t->sample_rate, 0, nullptr);
    if (r >= 0) r = swr_init(remuestreo);
    av_channel_layout_uninit(&estereo);
    if (r < 0) {
        swr_free(&remuestreo);
        AvisaAudio("the sound track cannot be converted; it is left out", r);
        return false;
    }
    formatoRemuestreo = t->format;
    frecuenciaRemuestreo = t->sample_rate;
    return true;
}

void FlujoVideo::Estado::ConvierteAudio(const AVFrame* t)
{
    if (!PreparaRemuestreo(t)) return;
    const int salida = swr_get_out_samples(remuestreo, t->nb_samples);
    if (salida <= 0) return;
    std::vector<int16_t> pcm(size_t(salida) * kCanalesSalida);
    uint8_t* destino[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
    const int n =
        swr_convert(remuestreo, destino, salida, const_cast<const uint8_t**>(t->extended_data), t->nb_samples);
    if (n > 0) AnadeAudio(pcm.data(), uint32_t(n), TiempoDe(t, indiceAudio));
}

// Appends converted audio; after a seek, what comes before the time sought is dropped.
void FlujoVideo::Estado::AnadeAudio(const int16_t* muestras, uint32_t cuenta, int64_t tiempo)
{
    if (descartaAudioHasta >= 0) {
        if (tiempo != AV_NOPTS_VALUE && tiempo < descartaAudioHasta) {
            const int64_t sobran = av_rescale(descartaAudioHasta - tiempo, frecuenciaAudio, 1'000'000);
            if (sobran >= int64_t{cuenta}) return;
            muestras += sobran * kCanalesSalida;
            cuenta -= static_cast<uint32_t>(sobran);
        }
        descartaAudioHasta = -1;
    }
    if (audioLeido > 0 && audioLeido >= audioPcm.size() / 2) {
        audioPcm.erase(audioPcm.begin(), audioPcm.begin() + static_cast<std::ptrdiff_t>(audioLeido));
        audioLeido = 0;
    }
    audioPcm.insert(audioPcm.end(), muestras, muestras + size_t(cuenta) * kCanalesSalida);
    // Nobody takes this much: the oldest part goes.
    const size_t maximo = size_t(SEGUNDOS_AUDIO_MAXIMOS) * frecuenciaAudio;
    if (AudioDisponible() > maximo) audioLeido += (AudioDisponible() - maximo) * kCanalesSalida;
}

void FlujoVideo::Estado::TerminaAudio()
{
    if (audioAcabado) return;
    audioAcabado = true;
    if (audio == nullptr) return;
    avcodec_send_packet(audio, nullptr);
    RecogeAudio();
    if (remuestreo == nullptr) return;
    const int resto = swr_get_out_samples(remuestreo, 0);
    if (resto <= 0) return;
    std::vector<int16_t> pcm(size_t(resto) * kCanalesSalida);
    uint8_t* destino[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
    const int n = swr_convert(remuestreo, destino, resto, nullptr, 0);
    if (n > 0) AnadeAudio(pcm.data(), uint32_t(n), AV_NOPTS_VALUE);
}

int32_t FlujoVideo::Avanza(int64_t tiempo, std::string& error)
{
    if (!estado) {
        error = "the video is not open";
        return ERROR;
    }
    Estado& e = *estado;
    for (;;) {
        if (!e.haySiguiente && !e.videoAcabado && e.DecodificaSiguiente(error) == ERROR) return ERROR;
        if (!e.haySiguiente || e.tiempoSiguiente > tiempo) break;
        av_frame_unref(e.actual);
        av_frame_move_ref(e.actual, e.siguiente);
        e.tiempoActual = e.tiempoSiguiente;
        e.hayActual = e.nuevo = true;
        e.haySiguiente = false;
    }
    return !e.haySiguiente && e.videoAcabado && tiempo >= e.finUltimo ? FIN : OK;
}

int32_t FlujoVideo::ConvierteFotograma(uint8_t* destino, int32_t pitch, FormatoMuestra formato)
{
    if (!estado || !estado->hayActual || destino == nullptr) return ERROR;
    Estado& e = *estado;
    const AVFrame* t = e.actual;
    if (t->width <= 0 || t->height <= 0 || t->format < 0) return ERROR;
    const AVPixelFormat salida = formato == RGB565 ? AV_PIX_FMT_RGB565 : AV_PIX_FMT_BGR0;
    e.escalador = sws_getCachedContext(e.escalador, t->width, t->height, static_cast<AVPixelFormat>(t->format), e.ancho,
                                       e.alto, salida, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (e.escalador == nullptr) return ERROR;
    uint8_t* planos[4] = {destino, nullptr, nullptr, nullptr};
    const int pasos[4] = {pitch, 0, 0, 0};
    if (sws_scale(e.escalador, t->data, t->linesize, 0, t->height, planos, pasos) <= 0) return ERROR;
    e.nuevo = false;
    return OK;
}

uint32_t FlujoVideo::LeeAudio(int16_t* destino, uint32_t cuenta)
{
    if (!estado || estado->indiceAudio < 0) return 0;
    Estado& e = *estado;
    std::string error;
    for (int32_t leidos = 0; e.AudioDisponible() < cuenta && leidos < PAQUETES_MAXIMOS; ++leidos) {
        if (e.finLectura) {
            e.TerminaAudio();
            break;
        }
        if (e.cola.size() >= COLA_MAXIMA || e.LeePaquete(error) != OK) break;
    }
    const uint32_t n = static_cast<uint32_t>(std::min<size_t>(cuenta, e.AudioDisponible()));
    if (destino != nullptr && n > 0)
        std::memcpy(destino, e.audioPcm.data() + e.audioLeido, size_t(n) * kCanalesSalida * sizeof(int16_t));
    e.audioLeido += size_t(n) * kCanalesSalida;
    return n;
}

uint32_t FlujoVideo::DescartaAudio(uint32_t cuenta) { return LeeAudio(nullptr, cuenta); }

bool FlujoVideo::IsFinAudio() const
{
    return !estado || estado->indiceAudio < 0 || (estado->audioAcabado && estado->AudioDisponible() == 0);
}
