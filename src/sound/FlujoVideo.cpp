#include "sound/FlujoVideo.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "data/Fichero.h"
#include "sound/FlujoVideoEstado.h"

namespace {

constexpr int kTamanoBufferLectura = 32768;
// Container starts beyond this are taken as damaged and read as 0.
constexpr int64_t kOrigenMaximo = int64_t{1} << 50;
// Frame counts from a header beyond this are not believed.
constexpr int64_t kFotogramasDeclaradosMaximos = int64_t{1} << 30;

int LeeFichero(void* opaco, uint8_t* buffer, int cuenta)
{
    auto* e = static_cast<FlujoVideo::Estado*>(opaco);
    const int32_t leidos = e->fichero->Lee(buffer, cuenta);
    return leidos > 0 ? leidos : AVERROR_EOF;
}

// Positions are worked out here and checked against the stream's size before the stream moves.
int64_t BuscaEnFichero(void* opaco, int64_t desplazamiento, int origen)
{
    auto* e = static_cast<FlujoVideo::Estado*>(opaco);
    if (origen & AVSEEK_SIZE) return e->tamanoFichero;
    origen &= ~AVSEEK_FORCE;
    int64_t base = 0;
    if (origen == SEEK_CUR)
        base = e->fichero->Posicion();
    else if (origen == SEEK_END)
        base = e->tamanoFichero;
    else if (origen != SEEK_SET)
        return AVERROR(EINVAL);
    if (base < 0 || desplazamiento < -base || desplazamiento > e->tamanoFichero - base) return AVERROR(EINVAL);
    const int64_t destino = base + desplazamiento;
    if (e->fichero->Busca(static_cast<int32_t>(destino), BUSCA_INICIO) != 0) return AVERROR(EIO);
    return destino;
}

// A container may name other files (playlists, concatenations): none is ever opened.
int RehusaApertura(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// FFmpeg's own log would print every damaged packet; the player says what matters itself.
void SilenciaRegistro()
{
    static std::once_flag una;
    std::call_once(una, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Microseconds of one frame at a rate, or 0 when the rate is missing or out of 0.1 .. 1000 fps.
int64_t DuracionDeRitmo(AVRational ritmo)
{
    if (ritmo.num <= 0 || ritmo.den <= 0) return 0;
    const int64_t d = av_rescale(1'000'000, ritmo.den, ritmo.num);
    return d >= 1000 && d <= 10'000'000 ? d : 0;
}

}  // namespace

std::string TextoErrorAV(int codigo)
{
    char texto[AV_ERROR_MAX_STRING_SIZE] = {};
    av_make_error_string(texto, sizeof texto, codigo);
    return texto;
}

FlujoVideo::Estado::~Estado()
{
    CierraContenedor();
    if (fichero != nullptr) {
        fichero->Cierra();
        delete fichero;
    }
}

void FlujoVideo::Estado::VaciaEstado()
{
    for (AVPacket*& p : cola) av_packet_free(&p);
    cola.clear();
    if (actual != nullptr) av_frame_unref(actual);
    if (siguiente != nullptr) av_frame_unref(siguiente);
    finLectura = videoVaciado = videoAcabado = audioAcabado = false;
    hayActual = haySiguiente = nuevo = false;
    tiempoActual = -1;
    ultimoTiempo = INT64_MIN;
    audioPcm.clear();
    audioLeido = 0;
    descartaAudioHasta = -1;
}

void FlujoVideo::Estado::CierraContenedor()
{
    VaciaEstado();
    errorLectura.clear();
    av_frame_free(&actual);
    av_frame_free(&siguiente);
    av_frame_free(&tramaAudio);
    av_packet_free(&paquete);
    sws_freeContext(escalador);
    escalador = nullptr;
    swr_free(&remuestreo);
    av_channel_layout_uninit(&canalesRemuestreo);
    formatoRemuestreo = -1;
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&formato);
    if (avio != nullptr) av_freep(&avio->buffer);
    avio_context_free(&avio);
    indiceVideo = indiceAudio = -1;
}

int32_t FlujoVideo::Estado::AbreDecodificador(int indice, AVCodecContext*& contexto, std::string& error)
{
    const AVCodecParameters* par = formato->streams[indice]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (codec == nullptr) {
        error = std::string("no decoder for its ") + avcodec_get_name(par->codec_id) + " stream";
        return ERROR;
    }
    contexto = avcodec_alloc_context3(codec);
    if (contexto == nullptr) {
        error = "out of memory";
        return ERROR;
    }
    int r = avcodec_parameters_to_context(contexto, par);
    if (r >= 0) {
        // One thread: the frame loop drives decoding, and the order of work stays the same.
        contexto->thread_count = 1;
        // Pictures larger than the player takes are refused by the decoder itself, also when a
        // stream changes its size on the way.
        contexto->max_pixels = int64_t{LADO_MAXIMO} * LADO_MAXIMO;
        r = avcodec_open2(contexto, codec, nullptr);
    }
    if (r < 0) {
        error = std::string("its ") + avcodec_get_name(par->codec_id) + " stream cannot be decoded: " + TextoErrorAV(r);
        return ERROR;
    }
    return OK;
}

int32_t FlujoVideo::Estado::CompruebaVideo(std::string& error)
{
    ancho = video->width;
    alto = video->height;
    if (ancho <= 0 || alto <= 0 || ancho > LADO_MAXIMO || alto > LADO_MAXIMO) {
        error = "its picture size " + std::to_string(ancho) + " x " + std::to_string(alto) + " is not one from 1 to " +
                std::to_string(LADO_MAXIMO) + " on a side";
        return ERROR;
    }
    return OK;
}

void FlujoVideo::Estado::LeeTiempos()
{
    origen = formato->start_time != AV_NOPTS_VALUE && std::abs(formato->start_time) < kOrigenMaximo
                 ? formato->start_time
                 : 0;
    const AVStream* st = formato->streams[indiceVideo];
    duracionFotograma = DuracionDeRitmo(st->avg_frame_rate);
    if (duracionFotograma == 0) duracionFotograma = DuracionDeRitmo(st->r_frame_rate);
    if (duracionFotograma == 0) duracionFotograma = 40000;
    // The video stream's own length first: the container's may count a longer sound track. The
    // count of frames its header declares wins over a length that the reader measured in the
    // data present (a copy cut short measures short).
    duracion = -1;
    if (st->duration > 0 && st->duration != AV_NOPTS_VALUE && st->time_base.num > 0 && st->time_base.den > 0)
        duracion = av_rescale_q(st->duration, st->time_base, AV_TIME_BASE_Q);
    if (st->nb_frames > 0 && st->nb_frames < kFotogramasDeclaradosMaximos)
        duracion = std::max(duracion, st->nb_frames * duracionFotograma);
    if (duracion <= 0 && formato->duration > 0 && formato->duration != AV_NOPTS_VALUE) duracion = formato->duration;
    if (duracion <= 0 || duracion == INT64_MAX) duracion = -1;
}

int32_t FlujoVideo::Estado::AbreContenedor(std::string& error)
{
    const int64_t tamano = fichero->Tamano();
    tamanoFichero = tamano > 0 ? tamano : 0;
    if (fichero->Busca(0, BUSCA_INICIO) != 0) {
        error = "the file cannot be read";
        return ERROR;
    }
    auto* buffer = static_cast<uint8_t*>(av_malloc(kTamanoBufferLectura));
    if (buffer != nullptr)
        avio = avio_alloc_context(buffer, kTamanoBufferLectura, 0, this, &LeeFichero, nullptr, &BuscaEnFichero);
    if (avio == nullptr) av_free(buffer);
    formato = avformat_alloc_context();
    paquete = av_packet_alloc();
    actual = av_frame_alloc();
    siguiente = av_frame_alloc();
    tramaAudio = av_frame_alloc();
    if (avio == nullptr || formato == nullptr || paquete == nullptr || actual == nullptr || siguiente == nullptr ||
        tramaAudio == nullptr) {
        error = "out of memory";
        return ERROR;
    }
    formato->pb = avio;
    formato->flags |= AVFMT_FLAG_CUSTOM_IO;
    formato->io_open = &RehusaApertura;
    // On failure the context is freed by FFmpeg (and set to null); the reader stays ours.
    int r = avformat_open_input(&formato, nullptr, nullptr, nullptr);
    if (r < 0) {
        error = "it is not a video file FFmpeg can read: " + TextoErrorAV(r);
        return ERROR;
    }
    r = avformat_find_stream_info(formato, nullptr);
    if (r < 0) {
        error = "its streams cannot be made out: " + TextoErrorAV(r);
        return ERROR;
    }
    indiceVideo = av_find_best_stream(formato, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (indiceVideo < 0) {
        error = "it holds no video stream";
        return ERROR;
    }
    if (AbreDecodificador(indiceVideo, video, error) != OK || CompruebaVideo(error) != OK) return ERROR;
    if (frecuenciaAudio != 0) {
        indiceAudio = av_find_best_stream(formato, AVMEDIA_TYPE_AUDIO, -1, indiceVideo, nullptr, 0);
        std::string errorAudio;
        // A sound track that cannot be decoded leaves the video silent.
        if (indiceAudio >= 0 && AbreDecodificador(indiceAudio, audio, errorAudio) != OK) {
            AvisaAudio(("the sound track is left out: " + errorAudio).c_str(), 0);
            avcodec_free_context(&audio);
            indiceAudio = -1;
        }
    }
    LeeTiempos();
    return OK;
}

FlujoVideo::FlujoVideo() = default;

FlujoVideo::~FlujoVideo() = default;

int32_t FlujoVideo::Abre(Fichero* fichero, uint32_t frecuenciaAudio, std::string& error)
{
    Cierra();
    if (fichero == nullptr) {
        error = "no file";
        return ERROR;
    }
    SilenciaRegistro();
    estado = std::make_unique<Estado>();
    estado->fichero = fichero;
    estado->frecuenciaAudio = frecuenciaAudio;
    if (estado->AbreContenedor(error) != OK) {
        estado.reset();
        return ERROR;
    }
    return OK;
}

void FlujoVideo::Cierra() { estado.reset(); }

bool FlujoVideo::IsAbierto() const { return estado != nullptr; }

int32_t FlujoVideo::GetAncho() const { return estado ? estado->ancho : 0; }

int32_t FlujoVideo::GetAlto() const { return estado ? estado->alto : 0; }

int64_t FlujoVideo::GetDuracion() const { return estado ? estado->duracion : -1; }

int64_t FlujoVideo::GetDuracionFotograma() const { return estado ? estado->duracionFotograma : 0; }

bool FlujoVideo::TieneAudio() const { return estado && estado->indiceAudio >= 0; }

bool FlujoVideo::HayFotograma() const { return estado && estado->hayActual; }

int64_t FlujoVideo::GetTiempoFotograma() const { return estado && estado->hayActual ? estado->tiempoActual : -1; }

bool FlujoVideo::IsFotogramaNuevo() const { return estado && estado->nuevo; }

int64_t FlujoVideo::GetFinUltimoFotograma() const { return estado ? estado->finUltimo : 0; }

int32_t FlujoVideo::GetNumFotogramas() const { return estado ? estado->numFotogramas : 0; }

// Seeks through the container's index; a file without one (a cut copy has lost it) is opened
// again from its start, and the frames up to the time are decoded and passed over.
int32_t FlujoVideo::Busca(int64_t tiempo, std::string& error)
{
    if (!estado) {
        error = "the video is not open";
        return ERROR;
    }
    Estado& e = *estado;
    tiempo = std::clamp<int64_t>(tiempo, 0, kOrigenMaximo);
    int r = av_seek_frame(e.formato, -1, tiempo + e.origen, AVSEEK_FLAG_BACKWARD);
    if (r >= 0) {
        e.VaciaEstado();
        avcodec_flush_buffers(e.video);
        if (e.audio != nullptr) avcodec_flush_buffers(e.audio);
        swr_free(&e.remuestreo);
        e.formatoRemuestreo = -1;
    } else {
        const int32_t fotogramas = e.numFotogramas;
        e.CierraContenedor();
        if (e.AbreContenedor(error) != OK) {
            estado.reset();
            return ERROR;
        }
        e.numFotogramas = fotogramas;
    }
    e.errorLectura.clear();
    e.tiempoEsperado = r >= 0 ? tiempo : 0;
    e.finUltimo = tiempo;
    e.descartaAudioHasta = tiempo;
    return OK;
}
