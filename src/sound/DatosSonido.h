// A PCM sound loaded whole from a WAV file: what a static buffer of the sound device plays.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/MezcladorAudio.h"

struct DatosSonido {
    uint32_t frecuencia = 0;  // samples per second
    uint32_t bits = 0;  // bits per sample, 8 or 16
    uint32_t canales = 0;  // 1 or 2
    uint32_t longitud = 0;  // bytes of PCM data
    uint32_t inicioBucle = 0;  // byte offset of the loop region's start; 0 = no loop region
    uint32_t codigo = 0;  // four-character code of the registered sound
    std::vector<uint8_t> pcm;  // `longitud` bytes; empty when only the format was read

    // Frees any previous PCM, reads the WAV file's header and then its `longitud` bytes of data,
    // closes the file and keeps the code. 0 on success; 1 when the file cannot be opened, is
    // malformed or cannot be read whole (the record then holds no PCM).
    int32_t Carga(const char* ruta, uint32_t codigo);
    void Libera();

    const uint8_t* GetPCM() const { return pcm.empty() ? nullptr : pcm.data(); }
    // Bytes of one sample frame (bits / 8 x channels).
    uint32_t BytesPorMuestra() const { return bits / 8 * canales; }
    plataforma::FormatoPCM GetFormato() const;
    // A loop region exists when its start lies inside the data.
    bool TieneRegionBucle() const { return inicioBucle > 0 && inicioBucle < longitud; }
};
