// What the sound tests share: WAV files made here, a data folder of their own with a file system
// over it, and the sound device on the silent output under the headless clock moved by hand, so
// that every play, refill and end happens at the frame the test asks for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/SistemaFicheros.h"
#include "formatos/EscritorWav.h"
#include "platform/CarpetaTemporal.h"
#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"

namespace prueba {

constexpr uint32_t kFrecuencia = 22050;

// 16-bit PCM whose every sample is its own frame number (wrapping at 32768), on each channel:
// what the tests read back tells where in the file it came from.
inline std::vector<uint8_t> Rampa16(uint32_t muestras, uint16_t canales)
{
    std::vector<uint8_t> pcm;
    for (uint32_t i = 0; i < muestras; ++i)
        for (uint16_t c = 0; c < canales; ++c) {
            const uint16_t v = static_cast<uint16_t>(i % 32768);
            pcm.push_back(uint8_t(v));
            pcm.push_back(uint8_t(v >> 8));
        }
    return pcm;
}

inline demo::SonidoWav Wav(uint32_t muestras, uint16_t canales = 1, uint16_t bits = 16,
                           uint32_t frecuencia = kFrecuencia)
{
    demo::SonidoWav s;
    s.frecuencia = frecuencia;
    s.bits = bits;
    s.canales = canales;
    s.pcm = bits == 16 ? Rampa16(muestras, canales) : std::vector<uint8_t>(size_t(muestras) * canales, 0x90);
    return s;
}

// A data folder with "DATA\SONIDOS\" and the file system over it as the program's own.
class EntornoSonido : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::headless::RelojManual(true);
        ASSERT_EQ(sistema.Inicializa(carpeta.Base().c_str()), 0);
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        ASSERT_EQ(dispositivo.AbreEnSalida(plataforma::CreaSalidaAudioNula(kFrecuencia)), 0);
    }
    void TearDown() override
    {
        dispositivo.Libera();
        g_SistemaFicheros = anterior;
        plataforma::headless::RelojManual(false);
    }

    void Fichero(const std::string& nombre, const std::vector<uint8_t>& bytes)
    {
        carpeta.Fichero("DATA/SONIDOS/" + nombre, std::string(bytes.begin(), bytes.end()));
    }
    void Sonido(const std::string& nombre, const demo::SonidoWav& wav) { Fichero(nombre, demo::ConstruyeWav(wav)); }
    void Lista(const std::string& texto) { carpeta.Fichero("DATA/SONIDOS/SONIDOS.LIS", texto); }

    // Moves the clock on until the output has played `muestras` more frames.
    void Avanza(uint64_t muestras)
    {
        muestrasTotales += muestras;
        const int64_t objetivo = static_cast<int64_t>((muestrasTotales * 1'000'000 + kFrecuencia - 1) / kFrecuencia);
        plataforma::headless::AvanzaReloj(objetivo - microsegundos);
        microsegundos = objetivo;
    }

    CarpetaTemporal carpeta;
    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
    DispositivoSonido dispositivo;
    uint64_t muestrasTotales = 0;
    int64_t microsegundos = 0;
};

}  // namespace prueba
