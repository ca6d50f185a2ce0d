// The streamed sound manager: long sounds (music, long ambient sounds, speech) played from WAV
// files without loading them whole. Each playing sound has a buffer of about two seconds that is
// refilled half by half from its file while the other half plays: when the cursor reaches the
// start of the buffer the second half is refilled, at the half the first one. A sound may loop
// (over its "smpl" loop region when the file has one, else over the whole data) and may start at
// a byte offset. Names are relative to the registry's stream folder. A stack of pause snapshots
// works as the static manager's does.
//
// A new buffer has both halves filled before it plays on, so the first second after the first
// one is already there when the cursor gets to it. A sound that does not loop ends at the first
// end-of-data mark after all its data and at least half a buffer of silence were delivered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/LectorWav.h"

class DispositivoSonido;
class GELienzo;
class GestorDatosSonido;
struct BufferSonido;
struct DatosSonido;

struct CanalStream {
    uint8_t enUso = 0, bucle = 0, pausado = 0;
    BufferSonido* buffer = nullptr;  // owned while in use
    uint32_t manejador = 0;
    // The next byte of the data to deliver, from the data's start; it goes on past the length
    // while silence is delivered.
    uint32_t posLectura = 0;
    uint32_t mitad = 0;  // bytes of half the buffer
    uint32_t longitud = 0;
    uint32_t inicioBucle = 0;  // 0 without a loop region
    uint8_t silencio = 0;  // 0x80 for 8-bit sounds, else 0
    std::string nombre;  // up to 35 characters
    LectorWav lector;  // open while the channel plays
};

class GestorSonidosStream {
public:
    static constexpr uint32_t FLAG_BUCLE = 1;
    static constexpr size_t LONGITUD_NOMBRE = 35;
    static constexpr uint32_t BLOQUE_BUFFER = 2048;

    GestorSonidosStream() = default;
    ~GestorSonidosStream() { Libera(); }
    GestorSonidosStream(const GestorSonidosStream&) = delete;
    GestorSonidosStream& operator=(const GestorSonidosStream&) = delete;

    // 0, or 1 when the channels cannot be allocated; a second call first releases.
    int32_t Inicializa(DispositivoSonido* dispositivo, GestorDatosSonido* registro, uint32_t numCanales);
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // Plays a file (flags bit 0: loop) at a volume from a byte offset of its data. The handle, or
    // 0 when nothing started: no free channel, the start-up measurement running, a name longer
    // than 35 characters or leaving the folder, a file that does not open, an offset past the end
    // of a sound that does not loop, or no buffer.
    uint32_t Reproduce(const char* nombre, uint32_t flags, float volumen, uint32_t inicio);
    void Para(uint32_t manejador);
    void Pausa(uint32_t manejador);
    void Reanuda(uint32_t manejador);
    void SetVolumen(uint32_t manejador, float volumen);
    // The first channel in use whose file name is exactly that one (case counts).
    void SetVolumenPorNombre(const char* nombre, float volumen);
    bool IsActivo(uint32_t manejador) const;
    // Bytes read so far from the data (ahead of what is heard by up to one buffer); -1 when the
    // handle does not play.
    int32_t GetPosicion(uint32_t manejador);
    void PausaTodo();
    void ReanudaTodo();
    // Frees every channel in use (snapshots untouched).
    void ParaTodo();
    // Nothing is left playing or paused.
    void VaciaTodo();
    // Once a frame: the halves reported are refilled and sounds past their end freed.
    void Actualiza();
    void AjustaVolumenes();
    int32_t PintaEstado(GELienzo& lienzo);
    void SetFilaEstado(int32_t y) { filaEstado = y; }

    // Smaller services, by file name and by channel.
    void ParaPorNombre(const char* nombre);
    void PausaPorNombre(const char* nombre);
    void ReanudaPorNombre(const char* nombre);
    bool IsActivoPorNombre(const char* nombre) const;
    // The first channel in use playing that file; -1 when none.
    int32_t BuscaPorNombre(const char* nombre) const;
    void ParaCanal(uint32_t canal);
    void PausaCanal(uint32_t canal);
    void ReanudaCanal(uint32_t canal);
    void SetVolumenCanal(uint32_t canal, float volumen);
    bool IsPausado(uint32_t manejador) const;
    // The channel record of a handle inside the pause snapshots; null when none.
    CanalStream* BuscaEnInstantaneas(uint32_t manejador);
    // The whole buffer for a format: two seconds raised to a multiple of 2048 bytes.
    static uint32_t TamanoBuffer(const DatosSonido& formato);
    // Delivers `n` bytes of the channel's sound into `destino` (see the refill rules).
    void LeeEnCanal(CanalStream& canal, uint8_t* destino, uint32_t n);
    // Puts the channel's reader back at its loop start.
    void VuelveAInicioBucle(CanalStream& canal);

    uint32_t GetNumCanales() const { return uint32_t(canales.size()); }
    const CanalStream& GetCanal(uint32_t i) const { return canales[i]; }
    size_t GetNumInstantaneas() const { return pausas.size(); }
    uint32_t GetLecturasDisco() const { return lecturasDisco; }
    uint32_t GetSiguienteManejador() const { return siguienteManejador; }
    void SetSiguienteManejador(uint32_t manejador) { siguienteManejador = manejador == 0 ? 1 : manejador; }

private:
    int32_t BuscaCanal(uint32_t manejador) const;
    // The channel record of a handle: live channels first, then the snapshots from the oldest.
    CanalStream* BuscaRegistro(uint32_t manejador);
    void LiberaCanal(CanalStream& canal);
    void RellenaMitad(CanalStream& canal, bool segunda);
    void AvanzaManejador();

    bool inicializado = false;
    std::vector<CanalStream> canales;
    int32_t filaEstado = 0;
    uint32_t siguienteManejador = 1;
    uint32_t lecturasDisco = 0;
    std::vector<std::vector<CanalStream>> pausas;  // most recent last
    GestorDatosSonido* registro = nullptr;
    DispositivoSonido* dispositivo = nullptr;
    std::vector<uint32_t> inicios, mitades, fines;
};

// The program's one streamed sound manager (created by start-up).
extern GestorSonidosStream* g_GestorSonidosStream;
