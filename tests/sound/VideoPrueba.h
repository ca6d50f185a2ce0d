// What the video tests share: the demo data set's video copied into a data folder of the test's
// own (with the sound device on the silent output under the hand-moved clock), a target surface,
// and the reading of the frame number that every frame of the demo video carries along its top
// edge.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "SonidoPrueba.h"
#include "formatos/VideoDemo.h"
#include "sound/ReproductorVideo.h"

namespace prueba {

constexpr const char* kVideoDemo = "DATA\\QUASK\\DATAKA.POP";
constexpr int64_t kFotograma = 1'000'000 / demo::kFpsVideoDemo;  // microseconds

inline std::vector<uint8_t> LeeVideoDemo()
{
    std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/QUASK/DATAKA.POP", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Whether the pixel at (x, y) is light (the green channel past its half), for 16- and 32-bit
// surfaces.
inline bool IsClaro(GESuperficie& s, int32_t x, int32_t y)
{
    GEVistaSuperficie* v = nullptr;
    if (s.Bloquea(v) != 0) return false;
    const uint8_t* p = v->pixeles + int64_t(y) * v->pitch + int64_t(x) * v->bytesPixel;
    bool claro;
    if (v->bytesPixel == 2)
        claro = ((p[0] | p[1] << 8) >> 5 & 63) > 31;
    else
        claro = p[1] > 127;
    s.Desbloquea(v);
    return claro;
}

// The frame number drawn at (x, y) with blocks of `lado` pixels (the centre of each is read).
inline int32_t NumeroEn(GESuperficie& s, int32_t x, int32_t y, double lado)
{
    int32_t n = 0;
    for (int32_t bit = 0; bit < demo::kBitsNumeroVideo; ++bit)
        n = n << 1 | (IsClaro(s, x + int32_t((bit + 0.5) * lado), y + int32_t(lado / 2)) ? 1 : 0);
    return n;
}

// One colour in every pixel of a 16-bit surface.
inline void Llena(GESuperficie& s, uint16_t color)
{
    GEVistaSuperficie* v = nullptr;
    if (s.Bloquea(v) != 0) return;
    for (int32_t y = 0; y < v->alto; ++y)
        for (int32_t x = 0; x < v->ancho; ++x)
            reinterpret_cast<uint16_t*>(v->pixeles + int64_t(y) * v->pitch)[x] = color;
    s.Desbloquea(v);
}

inline uint16_t Pixel16(GESuperficie& s, int32_t x, int32_t y)
{
    GEVistaSuperficie* v = nullptr;
    if (s.Bloquea(v) != 0) return 0;
    const uint16_t p = reinterpret_cast<const uint16_t*>(v->pixeles + int64_t(y) * v->pitch)[x];
    s.Desbloquea(v);
    return p;
}

class EntornoVideo : public EntornoSonido {
protected:
    void SetUp() override
    {
        EntornoSonido::SetUp();
        video = LeeVideoDemo();
        ASSERT_GT(video.size(), 1000u) << "the demo data set holds no video";
        Video("DATAKA.POP", video);
        anteriorDispositivo = g_DispositivoSonido;
        g_DispositivoSonido = &dispositivo;
        ASSERT_EQ(destino.CreaOffscreen(demo::kAnchoVideoDemo, demo::kAltoVideoDemo, 16, 0xF800, 0x07E0, 0x001F), 0);
    }
    void TearDown() override
    {
        reproductor.Libera();
        g_DispositivoSonido = anteriorDispositivo;
        EntornoSonido::TearDown();
    }

    // A file in "DATA\QUASK\".
    void Video(const std::string& nombre, const std::vector<uint8_t>& bytes)
    {
        carpeta.Fichero("DATA/QUASK/" + nombre, std::string(bytes.begin(), bytes.end()));
    }
    static void AvanzaTiempo(int64_t microsegundos) { plataforma::headless::AvanzaReloj(microsegundos); }
    // The number of the frame in the target, drawn at full size at its corner.
    int32_t NumeroEnDestino() { return NumeroEn(destino, 0, 0, demo::kLadoNumeroVideo); }

    std::vector<uint8_t> video;
    DispositivoSonido* anteriorDispositivo = nullptr;
    GESuperficieMemoria destino;
    ReproductorVideo reproductor;
};

}  // namespace prueba
