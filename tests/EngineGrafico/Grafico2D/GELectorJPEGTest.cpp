// JPEG pictures through libjpeg: RGB565 and palette indices, a missing end marker, corrupt data
// refused without ending the program, libraries made from a picture, and the picture buffers' hook.
#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/GEBufferImagen.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELectorJPEG.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>

namespace {

// A picture of one colour, compressed at full quality (flat blocks decode exactly).
std::vector<uint8_t> JPEGLiso(int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b, bool gris = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* salida = nullptr;
    unsigned long tam = 0;
    jpeg_mem_dest(&info, &salida, &tam);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = gris ? 1 : 3;
    info.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> fila;
    for (int32_t x = 0; x < w; ++x) {
        if (gris)
            fila.push_back(r);
        else
            fila.insert(fila.end(), {r, g, b});
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = fila.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(salida, salida + tam);
    jpeg_destroy_compress(&info);
    std::free(salida);
    return bytes;
}

// A picture with gradients and noise in every channel (grey: one channel), compressed at
// quality 75 with the library's default subsampling.
std::vector<uint8_t> JPEGVariado(int32_t w, int32_t h, bool gris)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* salida = nullptr;
    unsigned long tam = 0;
    jpeg_mem_dest(&info, &salida, &tam);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = gris ? 1 : 3;
    info.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    AleatorioPrueba azar(0x1FE6);
    std::vector<uint8_t> fila(size_t(w) * 3);
    while (info.next_scanline < info.image_height) {
        const int32_t y = int32_t(info.next_scanline);
        for (int32_t x = 0; x < w; ++x)
            for (int k = 0; k < info.input_components; ++k)
                fila[size_t(x) * info.input_components + k] =
                    static_cast<uint8_t>((x * 255 / w) * (k != 1) + (y * 255 / h) * (k != 0) / 2 + azar.Menor(40));
        JSAMPROW p = fila.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(salida, salida + tam);
    jpeg_destroy_compress(&info);
    std::free(salida);
    return bytes;
}

// How the pictures were decoded before the library wrote RGB565 itself: RGB with the fast
// transform, then the top bits of each channel packed low byte first.
std::vector<uint8_t> RGB565EnDosPasos(const std::vector<uint8_t>& jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_IFAST;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<uint8_t> pixeles, fila(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW p = fila.data();
        jpeg_read_scanlines(&info, &p, 1);
        for (size_t x = 0; x < info.output_width; ++x) {
            const uint16_t v = Color565(fila[3 * x], fila[3 * x + 1], fila[3 * x + 2]);
            pixeles.push_back(static_cast<uint8_t>(v));
            pixeles.push_back(static_cast<uint8_t>(v >> 8));
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixeles;
}

class GELectorJPEGTest : public prueba::ConFicheros {};

TEST_F(GELectorJPEGTest, RGB565DirectoDaLosMismosPixelesQueEnDosPasos)
{
    // Odd and even sizes, colour (subsampled chroma) and grey: the library's own RGB565 output,
    // undithered, is exactly the packing of its RGB output.
    struct Caso {
        int32_t w, h;
        bool gris;
    };
    for (const Caso c : {Caso{37, 23, false}, Caso{64, 48, false}, Caso{1, 1, false}, Caso{33, 17, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.gris ? " grey" : ""));
        const std::vector<uint8_t> jpeg = JPEGVariado(c.w, c.h, c.gris);
        Escribe("DATA\\VARIADO.JPG", jpeg);
        std::vector<uint8_t> pixeles;
        int32_t w = 0, h = 0;
        ASSERT_EQ(CargaJPEG("DATA\\VARIADO.JPG", nullptr, pixeles, w, h), 0);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_TRUE(pixeles == RGB565EnDosPasos(jpeg));
    }
}

TEST_F(GELectorJPEGTest, BlancoPuroEs0xFFFFYConPaletaDaIndices)
{
    Escribe("DATA\\MENUS\\BLANCO.JPG", JPEGLiso(24, 16, 255, 255, 255));
    std::vector<uint8_t> pixeles;
    int32_t w = 0, h = 0;
    ASSERT_EQ(CargaJPEG("DATA\\MENUS\\BLANCO.JPG", nullptr, pixeles, w, h), 0);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 16);
    ASSERT_EQ(pixeles.size(), 24u * 16u * 2u);
    for (size_t i = 0; i < pixeles.size(); ++i) ASSERT_EQ(pixeles[i], 0xFF) << i;

    Escribe("DATA\\MENUS\\ROJO.JPG", JPEGLiso(16, 8, 255, 0, 0));
    GEPaleta paleta;
    ASSERT_EQ(paleta.Crea(4, 1), 0);
    const uint8_t rgb[12] = {0, 0, 0, 255, 255, 255, 250, 5, 5, 0, 255, 0};
    std::memcpy(paleta.GetRGB(), rgb, 12);
    for (uint32_t flags : {0u, JPEG_SIN_TRAMADO}) {
        ASSERT_EQ(CargaJPEGFlags("DATA\\MENUS\\ROJO.JPG", &paleta, pixeles, w, h, flags), 0);
        ASSERT_EQ(pixeles.size(), 16u * 8u);
        for (uint8_t v : pixeles) EXPECT_EQ(v, 2);
    }
    // Grey pictures come out as RGB too.
    Escribe("DATA\\GRIS.JPG", JPEGLiso(8, 8, 255, 0, 0, true));
    ASSERT_EQ(CargaJPEG("DATA\\GRIS.JPG", nullptr, pixeles, w, h), 0);
    EXPECT_EQ(pixeles[0], 0xFF);
}

TEST_F(GELectorJPEGTest, SinMarcaDeFinTambienSeDecodifica)
{
    std::vector<uint8_t> b = JPEGLiso(16, 16, 255, 255, 255);
    ASSERT_EQ(b[b.size() - 2], 0xFF);
    ASSERT_EQ(b[b.size() - 1], 0xD9);
    b.resize(b.size() - 2);
    Escribe("DATA\\SINFIN.JPG", b);
    std::vector<uint8_t> pixeles;
    int32_t w, h;
    ASSERT_EQ(CargaJPEG("DATA\\SINFIN.JPG", nullptr, pixeles, w, h), 0);
    EXPECT_EQ(pixeles[2 * 255], 0xFF);
}

TEST_F(GELectorJPEGTest, DatosCorruptosFallanSinTerminarElPrograma)
{
    std::vector<uint8_t> pixeles;
    int32_t w = 1, h = 1;
    EXPECT_EQ(CargaJPEG("DATA\\NOESTA.JPG", nullptr, pixeles, w, h), 1);
    Escribe("DATA\\BASURA.JPG", std::vector<uint8_t>(300, 0x5A));
    EXPECT_EQ(CargaJPEG("DATA\\BASURA.JPG", nullptr, pixeles, w, h), 1);
    EXPECT_TRUE(pixeles.empty());
    EXPECT_EQ(w, 0);
    const std::vector<uint8_t> bueno = JPEGLiso(32, 24, 10, 200, 30);
    for (size_t n = 0; n < 200 && n < bueno.size(); n += 5) {
        Escribe("DATA\\CORTO.JPG", std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n)));
        EXPECT_EQ(CargaJPEG("DATA\\CORTO.JPG", nullptr, pixeles, w, h), 1) << n;
    }
    AleatorioPrueba azar(99);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        std::vector<uint8_t> b = bueno;
        for (int k = 0; k < 3; ++k) b[azar.Menor(uint32_t(b.size()))] = uint8_t(azar.Siguiente());
        Escribe("DATA\\MAL.JPG", b);
        if (CargaJPEG("DATA\\MAL.JPG", nullptr, pixeles, w, h) == 0) {
            EXPECT_EQ(pixeles.size(), size_t(w) * h * 2);
        }
    }
}

TEST_F(GELectorJPEGTest, LibreriaDeUnaImagen)
{
    Escribe("DATA\\MENUS\\FONDO.JPG", JPEGLiso(16, 8, 255, 0, 0));
    std::vector<uint8_t> pal(768, 0);
    pal[3] = 255;  // entry 1 red
    Escribe("DATA\\MENUS\\FONDO.PAL", pal);
    GELibreriaGrafica lib;
    ASSERT_EQ(lib.CargaDeImagen("DATA\\MENUS\\FONDO.JPG", "Fondo", "DATA\\MENUS\\FONDO.PAL"), 0);
    EXPECT_EQ(lib.GetNumPaletas(), 1u);
    GEImagen* im = lib.BuscaImagen("FONDO");
    ASSERT_NE(im, nullptr);
    EXPECT_EQ(im->BytesPixel(), 1);
    EXPECT_EQ(im->paleta, lib.GetPaleta(0));
    EXPECT_EQ(im->GetDatos()[im->GetTablaFilas()[7] + 15], 1);

    ASSERT_EQ(lib.CargaDeImagen("DATA\\MENUS\\FONDO.JPG", "Fondo", nullptr), 0);
    EXPECT_EQ(lib.GetNumPaletas(), 0u);
    im = lib.BuscaImagen("Fondo");
    ASSERT_NE(im, nullptr);
    EXPECT_EQ(im->BytesPixel(), 2);
    EXPECT_EQ(im->paleta, nullptr);
    EXPECT_EQ(im->GetDatos()[1], 0xF8);

    // A missing palette file leaves black colours; a missing picture an empty library.
    ASSERT_EQ(lib.CargaDeImagen("DATA\\MENUS\\FONDO.JPG", "Fondo", "DATA\\NOESTA.PAL"), 0);
    EXPECT_EQ(lib.GetPaleta(0)->GetRGB()[3], 0);
    EXPECT_EQ(lib.CargaDeImagen("DATA\\NOESTA.JPG", "Fondo", nullptr), 1);
    EXPECT_EQ(lib.BuscaImagen("Fondo"), nullptr);
}

TEST_F(GELectorJPEGTest, ElBufferDeImagenDecodificaConElGancho)
{
    Escribe("DATA\\B.JPG", JPEGLiso(8, 8, 255, 255, 255));
    const DecodificadorBufferImagen anterior = g_DecodificadorBufferImagen;
    g_DecodificadorBufferImagen = &CargaJPEG;
    GEBufferImagen buffer;
    EXPECT_EQ(buffer.Carga("DATA\\B.JPG", nullptr), 0);
    EXPECT_EQ(buffer.GetAncho(), 8);
    EXPECT_EQ(buffer.Carga("DATA\\NO.JPG", nullptr), 1);
    g_DecodificadorBufferImagen = anterior;
}

}  // namespace
