// JPEG decoding in pixels per second: our picture reader (two passes over the stream, header
// then pixels, into RGB565) beside libjpeg-turbo decoding the same picture from memory into
// RGB565 with the same settings, in one run, by each of its routes: its own RGB565 output, RGB
// packed afterwards, and four bytes a pixel packed afterwards (the fastest here, and the
// reference).
#include "ObjetivosBench.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELectorJPEG.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int32_t kAncho = 640, kAlto = 480;

// A picture with gradients and noise, quality 85, the library's default subsampling (4:2:0).
std::vector<uint8_t> Imagen()
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* salida = nullptr;
    unsigned long tam = 0;
    jpeg_mem_dest(&info, &salida, &tam);
    info.image_width = kAncho;
    info.image_height = kAlto;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> fila(size_t(kAncho) * 3);
    uint32_t x = 5;
    while (info.next_scanline < info.image_height) {
        const uint32_t y = info.next_scanline;
        for (int32_t c = 0; c < kAncho; ++c) {
            x = x * 1103515245u + 12345u;
            fila[3 * c] = uint8_t(c * 200 / kAncho + (x >> 28));
            fila[3 * c + 1] = uint8_t(y * 200 / kAlto + ((x >> 24) & 15));
            fila[3 * c + 2] = uint8_t((c + y) / 6 + ((x >> 20) & 15));
        }
        JSAMPROW p = fila.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(salida, salida + tam);
    jpeg_destroy_compress(&info);
    std::free(salida);
    return bytes;
}

const std::vector<uint8_t>& LaImagen()
{
    static const std::vector<uint8_t> imagen = Imagen();
    return imagen;
}

void Cuenta(benchmark::State& estado)
{
    estado.SetItemsProcessed(estado.iterations() * kAncho * kAlto);
    estado.SetBytesProcessed(estado.iterations() * kAncho * kAlto * 2);
}

void BM_Nuestro(benchmark::State& estado)
{
    std::vector<uint8_t> pixeles;
    int32_t w = 0, h = 0;
    for (auto _ : estado) {
        FlujoFicheroMemoria f(LaImagen());
        if (DecodificaJPEG(f, nullptr, pixeles, w, h) != 0) estado.SkipWithError("not decoded");
        benchmark::DoNotOptimize(pixeles.data());
    }
    Cuenta(estado);
}

// libjpeg-turbo alone, from memory: its RGB565 rows straight into the buffer, or RGB (3 bytes)
// or RGBX (4 bytes) rows packed afterwards.
void Libreria(benchmark::State& estado, J_COLOR_SPACE espacio)
{
    const std::vector<uint8_t>& jpeg = LaImagen();
    std::vector<uint8_t> pixeles(size_t(kAncho) * kAlto * 2), fila(size_t(kAncho) * 4);
    for (auto _ : estado) {
        jpeg_decompress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&info, TRUE);
        info.dct_method = JDCT_IFAST;
        info.out_color_space = espacio;
        info.dither_mode = JDITHER_NONE;
        jpeg_start_decompress(&info);
        const int paso = espacio == JCS_EXT_RGBX ? 4 : 3;
        while (info.output_scanline < info.output_height) {
            uint8_t* d = pixeles.data() + size_t(info.output_scanline) * kAncho * 2;
            JSAMPROW p = espacio == JCS_RGB565 ? d : fila.data();
            jpeg_read_scanlines(&info, &p, 1);
            if (espacio != JCS_RGB565)
                for (int32_t c = 0; c < kAncho; ++c) {
                    const uint16_t v = Color565(fila[paso * c], fila[paso * c + 1], fila[paso * c + 2]);
                    d[2 * c] = uint8_t(v);
                    d[2 * c + 1] = uint8_t(v >> 8);
                }
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixeles.data());
    }
    Cuenta(estado);
}

void BM_LibJPEGTurbo565(benchmark::State& estado) { Libreria(estado, JCS_RGB565); }
void BM_LibJPEGTurboRGB(benchmark::State& estado) { Libreria(estado, JCS_RGB); }
void BM_LibJPEGTurboRGBX(benchmark::State& estado) { Libreria(estado, JCS_EXT_RGBX); }

}  // namespace

BENCHMARK(BM_LibJPEGTurboRGBX);
BENCHMARK(BM_LibJPEGTurbo565);
BENCHMARK(BM_LibJPEGTurboRGB);
BENCHMARK(BM_Nuestro);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"JPEG 640x480 to RGB565 / libjpeg-turbo's fastest route", "BM_Nuestro", "BM_LibJPEGTurboRGBX", 0.9},
    {"libjpeg-turbo's own RGB565 output / its fastest route", "BM_LibJPEGTurbo565", "BM_LibJPEGTurboRGBX", -1},
    {"libjpeg-turbo RGB, then packed / its fastest route", "BM_LibJPEGTurboRGB", "BM_LibJPEGTurboRGBX", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
