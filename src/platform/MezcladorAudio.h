// The program's own audio mixer: PCM voices (buffers of 8-bit unsigned or 16-bit signed samples,
// mono or stereo, at any rate from 100 to 200000 Hz) mixed into one 16-bit stereo output at a
// fixed rate. Each voice has a play cursor, plays once or loops over its whole buffer, and has a
// volume and a pan in hundredths of a decibel and a playing rate of its own. Position marks on a
// voice are raised while it plays, when the cursor arrives at them; the owner takes them once a
// frame. The mixer is plain code with no thread and no lock: the audio outputs (SalidaAudio.h)
// run it from their own clock and guard it.
//
// The arithmetic is fixed so that a mix can be computed again sample by sample:
// - a voice's cursor is a frame position with 32 fractional bits; each output frame moves it by
//   (voice rate << 32) / output rate, truncated;
// - the sample read at a cursor is a + ((b - a) * f) >> 15, where a and b are the frame under the
//   cursor and the next one (the first frame after the last one when the voice loops, the last
//   frame itself otherwise) and f is bits 17 to 31 of the fraction; 8-bit samples count as
//   (byte - 128) * 256;
// - a channel's gain is round(65536 * 10^(c / 2000)) for c hundredths of a decibel, 0 at -10000
//   or below, where c = voice volume + master volume - the pan's cut on that side (a positive pan
//   cuts the left channel by that much, a negative one the right);
// - each voice adds (sample * gain) >> 16 to the channel's 32-bit sum; mono voices feed both
//   channels; the sums are clamped to -32768..32767.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace plataforma {

struct FormatoPCM {
    uint32_t frecuencia = 22050;  // frames per second
    uint16_t bits = 16;  // 8 (unsigned) or 16 (signed, little-endian)
    uint16_t canales = 2;  // 1 or 2
    // Bytes of one frame (the block alignment).
    uint32_t BytesPorMuestra() const { return uint32_t{bits} / 8u * canales; }
};

// Whether a format is one a voice can play.
bool IsFormatoVozValido(const FormatoPCM& formato);

// Status bits of a voice.
enum EstadoVoz : uint32_t { VOZ_SONANDO = 0x1, VOZ_EN_BUCLE = 0x4 };

constexpr int32_t CENTESIMAS_SILENCIO = -10000;
constexpr uint32_t FRECUENCIA_VOZ_MINIMA = 100, FRECUENCIA_VOZ_MAXIMA = 200000;

// The Q16 gain of an attenuation in hundredths of a decibel (0 = full, -10000 or below = silence).
int32_t GananciaDeCentesimas(int32_t centesimas);

// A mark a voice reached: the voice and the mark's index in the list given to `PonMarcas`.
struct MarcaVoz {
    uint32_t voz = 0;
    uint32_t indice = 0;
};

class MezcladorAudio {
public:
    static constexpr uint32_t MAXIMO_MARCAS = 8;

    explicit MezcladorAudio(uint32_t frecuenciaSalida);
    ~MezcladorAudio();
    MezcladorAudio(const MezcladorAudio&) = delete;
    MezcladorAudio& operator=(const MezcladorAudio&) = delete;

    uint32_t GetFrecuenciaSalida() const { return frecuenciaSalida; }

    // A new stopped voice of `tamano` bytes of silence, cursor at 0, full volume, centred, at the
    // format's own rate. Its id (never 0), or 0 when the format is not playable, the size holds
    // no whole frame or the memory cannot be had.
    uint32_t CreaVoz(const FormatoPCM& formato, uint32_t tamano);
    void DestruyeVoz(uint32_t voz);
    bool ExisteVoz(uint32_t voz) const;
    uint32_t GetNumVoces() const { return uint32_t(voces.size()); }
    // Size in bytes; 0 for an unknown voice.
    uint32_t GetTamano(uint32_t voz) const;

    // Copies bytes into a voice's buffer at an offset; false (nothing copied) when the range runs
    // past the buffer's end or the voice is unknown.
    bool Escribe(uint32_t voz, uint32_t desplazamiento, const void* datos, uint32_t cuenta);
    // Copies bytes out of a voice's buffer; false (nothing copied) as for `Escribe`.
    bool Lee(uint32_t voz, uint32_t desplazamiento, void* datos, uint32_t cuenta) const;

    // Replaces the voice's marks with up to MAXIMO_MARCAS byte offsets (each below the size).
    // A mark fires each time the playing cursor arrives at its frame or moves past it; a mark at
    // 0 fires when the cursor wraps. Starting, stopping and moving the cursor fire nothing.
    bool PonMarcas(uint32_t voz, const uint32_t* posiciones, uint32_t cuenta);

    // Plays from the cursor, over and over when `bucle`; a voice that does not loop stops at its
    // end with its cursor back at 0.
    void Reproduce(uint32_t voz, bool bucle);
    // Stops; the cursor stays where it is.
    void Para(uint32_t voz);
    // VOZ_* bits; 0 for an unknown voice.
    uint32_t GetEstado(uint32_t voz) const;
    // The cursor in bytes (whole frames).
    uint32_t GetPosicion(uint32_t voz) const;
    // The cursor's fraction of a frame (32 bits), which the bytes leave out.
    uint32_t GetFraccion(uint32_t voz) const;
    // False (cursor unchanged) when the offset is not inside the buffer; `fraccion` is the
    // fraction of a frame past it.
    bool SetPosicion(uint32_t voz, uint32_t posicion, uint32_t fraccion = 0);
    // The cursor where it would stand after the voice had played `milisegundos` from its start at
    // the output rate, as the mixing counts it (whole output frames, each one step); at its last
    // frame when that runs past the end. False for an unknown voice.
    bool SetTiempoReproducido(uint32_t voz, uint32_t milisegundos);

    void SetVolumen(uint32_t voz, int32_t centesimas);  // clamped to -10000..0
    int32_t GetVolumen(uint32_t voz) const;
    void SetPan(uint32_t voz, int32_t centesimas);  // clamped to -10000..10000
    int32_t GetPan(uint32_t voz) const;
    // False (unchanged) outside FRECUENCIA_VOZ_MINIMA..FRECUENCIA_VOZ_MAXIMA.
    bool SetFrecuencia(uint32_t voz, uint32_t frecuencia);
    uint32_t GetFrecuencia(uint32_t voz) const;

    void SetVolumenMaestro(int32_t centesimas);  // clamped to -10000..0
    int32_t GetVolumenMaestro() const { return volumenMaestro; }

    // Mixes `muestras` stereo frames into `salida` (left, right, left, ...), moving every
    // playing voice on and raising the marks it reaches.
    void Mezcla(int16_t* salida, uint32_t muestras);
    // Appends the marks raised since the last call, in the order they were reached.
    void TomaMarcas(std::vector<MarcaVoz>& marcas);

private:
    struct Voz;

    Voz* Busca(uint32_t voz);
    const Voz* Busca(uint32_t voz) const;
    void CalculaGanancias(Voz& v) const;
    void MezclaVoz(Voz& v, int32_t* suma, uint32_t muestras);
    void Avanza(Voz& v, uint32_t indiceAnterior);

    uint32_t frecuenciaSalida;
    int32_t volumenMaestro = 0;
    uint32_t siguienteId = 1;
    std::vector<std::unique_ptr<Voz>> voces;  // in creation order
    std::vector<MarcaVoz> marcas;
    std::vector<int32_t> suma;
};

}  // namespace plataforma
