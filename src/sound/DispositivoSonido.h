// The program's only door to the sound output: it opens the output, creates and releases the
// buffers that the static and streamed sound managers play, applies volume, pan and frequency
// with the program's own unit conversions, and reports, when polled once a frame, which buffers
// reached one of their position marks. It also sets and reads the master volume and draws a
// two-line status text for the sound overlay.
//
// Volumes passed around the program are linear factors 0.0 to 1.0 and pans -1.0 (left) to +1.0
// (right); the device turns them into hundredths of a decibel (0 full, -10000 silence), the unit
// of the platform's mixer. Frequencies are factors of a sound's own sample rate.
//
// A buffer is a voice of the platform's mixer. Where a sound card would signal events, the mixer
// raises marks from its audio thread; the polls take them and report each buffer at most once per
// mark and poll, in creation order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/MezcladorAudio.h"

namespace plataforma {
class SalidaAudio;
}
class GELienzo;
struct DatosSonido;

// Linear volume (clamped to 0..1) to hundredths of a decibel: -10000 below 0.01, otherwise
// -1000 x ln(1/v) / ln 2 (ln 2 held in single precision), truncated toward zero.
int32_t LinealACentesimas(float volumen);
// Hundredths of a decibel (clamped to -10000..0) to a linear volume: 2^(u / 1000).
float CentesimasALineal(int32_t centesimas);

// One buffer of the device, owned by it from its creation to its release through it.
struct BufferSonido {
    // Which mark a report stands for: a static buffer has only the end one.
    enum Senal : int32_t { SENAL_INICIO = 0, SENAL_MITAD = 1, SENAL_FIN = 2 };

    uint8_t bucle = 0;  // static buffers as asked; streamed buffers always 1
    const DatosSonido* datos = nullptr;  // the sound a static buffer plays; null for streamed ones
    uint32_t valorUsuario = 0;  // the handle of the manager that asked for it; the polls report it
    uint32_t tamanoBloqueado = 0;  // set by `BloqueaBuffer`
    uint8_t* punteroBloqueado = nullptr;

    uint32_t voz = 0;  // the platform's voice
    uint32_t tamano = 0;  // bytes
    plataforma::FormatoPCM formato;
    // Marks reached and not yet reported, by `Senal`.
    bool senales[3] = {};
    // The buffer's bytes while it is locked; written back whole when it is unlocked.
    std::vector<uint8_t> copia;
};

class DispositivoSonido {
public:
    static constexpr uint32_t CAPACIDAD_INICIAL = 10;
    static constexpr int32_t FILA_ESTADO_INICIAL = 5;

    DispositivoSonido();
    ~DispositivoSonido();
    DispositivoSonido(const DispositivoSonido&) = delete;
    DispositivoSonido& operator=(const DispositivoSonido&) = delete;

    // Opens the program's output (16-bit stereo at the rate given; with no sound device the
    // silent output on the program's clock). Closes first when open. 0 on success, 1 when the
    // output cannot be had (the device then stays closed: every creation answers null, the
    // setters do nothing, the polls report nothing).
    int32_t Abre(uint32_t frecuencia, uint32_t bits, uint32_t canales);
    // The same on an output made by the caller (tests run the device on a null output).
    int32_t AbreEnSalida(std::unique_ptr<plataforma::SalidaAudio> salida);
    // Releases every static buffer, then every streamed one, then the output; closed.
    void Libera();
    bool IsAbierto() const { return abierto; }

    // A static buffer holding the whole sound, already playing; null when closed or on failure.
    BufferSonido* CreaBufferStatic(const DatosSonido* datos, uint32_t valorUsuario, float volumen, float pan,
                                   float frecuencia, uint8_t bucle, uint32_t inicio);
    // A streamed buffer of `tamano` bytes in the format of `formato` (its PCM is not used), whose
    // first half receives tamano / 2 bytes of `datos`; already playing looped. Null when closed or
    // on failure.
    BufferSonido* CreaBufferStream(const DatosSonido& formato, const uint8_t* datos, uint32_t tamano,
                                   uint32_t valorUsuario, float volumen);
    // Stops and releases the buffer, removes it from its list and deletes it.
    void LiberaBufferStatic(BufferSonido* buffer);
    void LiberaBufferStream(BufferSonido* buffer);

    // Stops (the play position stays) / plays from the current position, looping when the
    // buffer's loop flag is set.
    void ParaBuffer(BufferSonido* buffer);
    void ReproduceBuffer(BufferSonido* buffer);
    // Setters answer 0 (also when closed: they then do nothing).
    int32_t SetVolumenBuffer(BufferSonido* buffer, float volumen);
    // Pan p (clamped to -1..1): a = LinealACentesimas(1 - |p|); -a for p > 0, a otherwise.
    int32_t SetPanBuffer(BufferSonido* buffer, float pan);
    // The sound's rate x factor, truncated, applied only when strictly between 100 and 100000 Hz;
    // buffers without sound data ignore it.
    int32_t SetFrecuenciaBuffer(BufferSonido* buffer, float factor);
    float GetVolumenBuffer(BufferSonido* buffer);  // 0 when closed
    uint32_t GetPosicionBuffer(BufferSonido* buffer);  // bytes; 0 when closed
    // The play cursor's fraction of a frame past those bytes (32 bits); 0 when closed.
    uint32_t GetFraccionBuffer(BufferSonido* buffer);
    int32_t SetPosicionBuffer(BufferSonido* buffer, uint32_t posicion, uint32_t fraccion = 0);
    // The play cursor where it would stand after the buffer had played that long from its start.
    int32_t SetTiempoBuffer(BufferSonido* buffer, uint32_t milisegundos);
    // Locks the whole buffer for writing: its bytes (size and pointer also kept in the record);
    // null when closed.
    uint8_t* BloqueaBuffer(BufferSonido* buffer);
    void DesbloqueaBuffer(BufferSonido* buffer);

    // The handles (user values) of static buffers whose mark was reached since the last poll, in
    // creation order. A looping buffer with a loop region has its cursor moved back into the
    // first copy of the region.
    void ConsultaStatics(std::vector<uint32_t>& manejadores);
    // The same for streamed buffers, one list per mark: start of buffer, half, end of data.
    void ConsultaStreams(std::vector<uint32_t>& inicio, std::vector<uint32_t>& mitad, std::vector<uint32_t>& fin);

    // Master volume; reading gives 0 when closed.
    int32_t SetVolumen(float volumen);
    float GetVolumen();

    // Status words of a buffer ("LOOPING ", "PLAYING ", "LOCSOFTWARE "...), each only while it
    // fits in `tamano` (always terminated); empty when closed.
    void GetTextoEstadoBuffer(char* texto, size_t tamano, BufferSonido* buffer);
    // Draws the device's status; the next free y.
    int32_t PintaEstado(GELienzo& lienzo);

    // Direct controls in hundredths of a decibel, and other small services.
    int32_t SetVolumenBufferCentesimas(BufferSonido* buffer, int32_t centesimas);
    int32_t GetVolumenBufferCentesimas(BufferSonido* buffer);
    int32_t SilenciaBuffer(BufferSonido* buffer);
    uint32_t GetFrecuenciaBuffer(BufferSonido* buffer);  // Hz; 0 when closed
    float GetFrecuenciaRelativaBuffer(BufferSonido* buffer);  // 1.0 when closed or without sound data
    bool IsBufferSonando(BufferSonido* buffer);
    // Writes bytes at an offset of the buffer; 0 on success.
    int32_t EscribeBuffer(BufferSonido* buffer, uint32_t desplazamiento, const void* datos, uint32_t cuenta);
    // The loop jump of the poll, now, for one buffer.
    void RepiteBucle(BufferSonido* buffer);

    // Whether a streamed buffer is still one of the device's (closing the device frees them all).
    bool IsBufferStream(const BufferSonido* buffer) const;
    size_t GetNumStatics() const { return statics.size(); }
    size_t GetNumStreams() const { return streams.size(); }
    uint32_t GetCapacidadTablas() const { return capacidadTablas; }
    plataforma::SalidaAudio* GetSalida() { return salida.get(); }

private:
    static void Quita(std::vector<std::unique_ptr<BufferSonido>>& lista, BufferSonido* buffer);
    void LiberaVoz(BufferSonido* buffer);
    // Takes the marks the output raised and keeps them on their buffers until reported.
    void RecogeMarcas();
    void CreceTablas();
    BufferSonido* CreaVoz(const plataforma::FormatoPCM& formato, uint32_t tamano, const uint32_t* marcas,
                          uint32_t numMarcas);

    bool abierto = false;
    std::unique_ptr<plataforma::SalidaAudio> salida;
    std::vector<std::unique_ptr<BufferSonido>> statics;
    std::vector<std::unique_ptr<BufferSonido>> streams;
    uint32_t capacidadTablas = 0;
    int32_t filaEstado = 0;
    std::vector<plataforma::MarcaVoz> marcas;
};

// The program's one sound device (created by start-up).
extern DispositivoSonido* g_DispositivoSonido;
