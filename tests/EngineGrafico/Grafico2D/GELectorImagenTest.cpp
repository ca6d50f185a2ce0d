// Plain picture files: each format decodes a fixture to the pixels it was written from, the
// format's own variants decode as specified, and malformed files are refused without harm.
#include "comun/CarpetaUnica.h"
#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Lector = int32_t (*)(const uint8_t*, size_t, uint8_t*, size_t, uint8_t*, int32_t&, int32_t&, int32_t&);

demo::ImagenIndexada Picture(int32_t w, int32_t h)
{
    demo::ImagenIndexada im;
    im.ancho = w;
    im.alto = h;
    for (int i = 0; i < 768; ++i) im.paleta.push_back(uint8_t(i * 7));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) im.indices.push_back(uint8_t(x < w / 3 ? 200 : (x * 5 + y * 11) % 256));
    return im;
}

struct Leida {
    int32_t resultado = 0, ancho = 0, alto = 0, bits = 0;
    std::vector<uint8_t> pixeles, paleta;
};

// The reader's two calls: the size first, then the pixels.
Leida Lee(Lector lector, const std::vector<uint8_t>& bytes)
{
    Leida r;
    r.paleta.assign(768, 0xEE);
    r.resultado = lector(bytes.data(), bytes.size(), nullptr, 0, nullptr, r.ancho, r.alto, r.bits);
    if (r.resultado != 1) return r;
    r.pixeles.assign(TamPixelesImagen(r.ancho, r.alto, r.bits), 0xEE);
    r.resultado = lector(bytes.data(), bytes.size(), r.pixeles.data(), r.pixeles.size(), r.paleta.data(), r.ancho,
                         r.alto, r.bits);
    return r;
}

void EsperaIgual(const Leida& r, const demo::ImagenIndexada& im, const char* que)
{
    ASSERT_EQ(r.resultado, 1) << que;
    EXPECT_EQ(r.ancho, im.ancho) << que;
    EXPECT_EQ(r.alto, im.alto) << que;
    EXPECT_EQ(r.bits, 8) << que;
    EXPECT_EQ(r.pixeles, im.indices) << que;
    EXPECT_EQ(r.paleta, im.paleta) << que;
}

TEST(GELectorImagen, CadaFormatoDevuelveLosPixelesDeLosQueSeEscribio)
{
    for (int32_t w : {13, 64, 301}) {
        const demo::ImagenIndexada im = Picture(w, 7);
        std::vector<uint8_t> b;
        ASSERT_TRUE(demo::BytesBMP8(im, false, b));
        EsperaIgual(Lee(&LeeBMP, b), im, "BMP");
        ASSERT_TRUE(demo::BytesBMP8(im, true, b));
        EsperaIgual(Lee(&LeeBMP, b), im, "BMP RLE8");
        ASSERT_TRUE(demo::BytesPCX8(im, b));
        EsperaIgual(Lee(&LeePCX, b), im, "PCX");
        ASSERT_TRUE(demo::BytesIFF(im, false, b));
        EsperaIgual(Lee(&LeeIFF, b), im, "IFF");
        ASSERT_TRUE(demo::BytesIFF(im, true, b));
        EsperaIgual(Lee(&LeeIFF, b), im, "IFF ByteRun1");
        ASSERT_TRUE(demo::BytesTGA8(im, false, b));
        EsperaIgual(Lee(&LeeTGA, b), im, "TGA");
        ASSERT_TRUE(demo::BytesTGA8(im, true, b));
        EsperaIgual(Lee(&LeeTGA, b), im, "TGA RLE");
    }
}

// A BMP header for hand-made pixel data.
std::vector<uint8_t> CabeceraBMP(int32_t w, int32_t h, uint32_t bits, uint32_t compresion, uint32_t colores,
                                 uint32_t entradasPaleta)
{
    std::vector<uint8_t> b;
    auto u16 = [&](uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto u32 = [&](uint32_t v) {
        b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    };
    b.insert(b.end(), {'B', 'M'});
    u32(0);
    u32(0);
    u32(54 + 4 * entradasPaleta);
    u32(40);
    u32(uint32_t(w));
    u32(uint32_t(h));
    u16(1);
    u16(bits);
    u32(compresion);
    u32(0);
    u32(0);
    u32(0);
    u32(colores);
    u32(0);
    for (uint32_t i = 0; i < entradasPaleta; ++i) u32(0x00102030u + i);  // blue 0x30, green 0x20, red 0x10 + i
    return b;
}

TEST(GELectorImagen, BMPConRLEYPaletasCortas)
{
    // RLE8, bottom-up 4 x 3: row 0 of the file (the bottom row) "1 1", a delta of 1 right and 1 up,
    // then "7" twice; the picture ends there.
    std::vector<uint8_t> b = CabeceraBMP(4, 3, 8, 1, 0, 256);
    b.insert(b.end(), {2, 1, 0, 2, 1, 1, 2, 7, 0, 1});
    Leida r = Lee(&LeeBMP, b);
    ASSERT_EQ(r.resultado, 1);
    const std::vector<uint8_t> esperado = {0, 0, 0, 0, /**/ 0, 0, 0, 7 /* cut: row ends */, 1, 1, 0, 0};
    // After the delta the output is at x 3 of the middle row: "7 7" writes one pixel, the second
    // would pass the row's end and is dropped.
    EXPECT_EQ(r.pixeles, esperado);
    EXPECT_EQ(r.paleta[0], 0x10);
    EXPECT_EQ(r.paleta[2], 0x30);
    EXPECT_EQ(r.paleta[3 * 255 + 2], uint8_t(0x30 + 255));

    // RLE4 with a run of odd length and an absolute run of 3 nibbles, top-down.
    b = CabeceraBMP(6, -1, 4, 2, 0, 16);
    b.insert(b.end(), {3, 0xAB, 0, 3, 0x12, 0x30, 0, 1});
    r = Lee(&LeeBMP, b);
    ASSERT_EQ(r.resultado, 1);
    EXPECT_EQ(r.pixeles, (std::vector<uint8_t>{0xA, 0xB, 0xA, 1, 2, 3}));
    EXPECT_EQ(r.paleta[3 * 15 + 2], 0x30 + 15);
    EXPECT_EQ(r.paleta[3 * 16], 0);  // used colours 0 with 4 bits: 16 entries

    // Uncompressed 4 bits, rows padded to 4 bytes; and 24 bits kept as they are.
    b = CabeceraBMP(3, 2, 4, 0, 0, 16);
    b.insert(b.end(), {0x12, 0x30, 0, 0, 0x45, 0x60, 0, 0});
    r = Lee(&LeeBMP, b);
    EXPECT_EQ(r.pixeles, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
    b = CabeceraBMP(1, 1, 24, 0, 0, 0);
    b.insert(b.end(), {9, 8, 7, 0});
    r = Lee(&LeeBMP, b);
    EXPECT_EQ(r.bits, 24);
    EXPECT_EQ(r.pixeles, (std::vector<uint8_t>{9, 8, 7}));
}

TEST(GELectorImagen, PCXDeUnBitPorPlanoYCuatroPlanos)
{
    std::vector<uint8_t> b(128, 0);
    b[0] = 10, b[1] = 5, b[2] = 1, b[3] = 1;
    b[8] = 12;  // xmax: width 13
    b[10] = 0;  // one row
    b[65] = 4;
    b[66] = 2;  // 2 bytes a plane row
    for (int i = 0; i < 48; ++i) b[16 + size_t(i)] = uint8_t(i);
    // Plane 0: all set (a run of 2 bytes 0xFF); plane 1: 0x80 0x08; planes 2 and 3 empty.
    b.insert(b.end(), {0xC2, 0xFF, 0x80, 0x08, 0xC2, 0x00, 0xC1, 0x00, 0x00});
    Leida r = Lee(&LeePCX, b);
    ASSERT_EQ(r.resultado, 1);
    EXPECT_EQ(r.ancho, 13);
    EXPECT_EQ(r.bits, 1);
    ASSERT_EQ(r.pixeles.size(), 13u);
    EXPECT_EQ(r.pixeles[0], 3);
    EXPECT_EQ(r.pixeles[12], 3);
    EXPECT_EQ(r.pixeles[1], 1);
    EXPECT_EQ(r.paleta[47], 47);
    EXPECT_EQ(r.paleta[48], 0);
    b[65] = 2;  // 1 bit in 2 planes: no palette to give
    std::vector<uint8_t> paleta(768);
    int32_t w, h, bits;
    EXPECT_EQ(LeePCX(b.data(), b.size(), nullptr, 0, paleta.data(), w, h, bits), 0);
    EXPECT_EQ(LeePCX(b.data(), b.size(), nullptr, 0, nullptr, w, h, bits), 1);
    b[3] = 8;  // 8 bits in more than one plane
    EXPECT_EQ(LeePCX(b.data(), b.size(), nullptr, 0, nullptr, w, h, bits), 0);
}

TEST(GELectorImagen, TGAExigeElPieYLeePaletasDe16Bits)
{
    std::vector<uint8_t> b = {0, 1, 1, 0, 0, 2, 0, 16, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0};
    b.insert(b.end(), {0x00, 0x7C, 0xE0, 0x03});  // red, green
    b.insert(b.end(), {1, 0});
    const std::vector<uint8_t> sinPie = b;
    b.resize(b.size() + 8, 0);
    const char firma[18] = "TRUEVISION-XFILE.";
    b.insert(b.end(), firma, firma + 18);
    Leida r = Lee(&LeeTGA, b);
    ASSERT_EQ(r.resultado, 1);
    EXPECT_EQ(r.paleta[0], 248);
    EXPECT_EQ(r.paleta[1], 0);
    EXPECT_EQ(r.paleta[2], 0);
    EXPECT_EQ(r.paleta[4], 248);
    EXPECT_EQ(r.pixeles, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(Lee(&LeeTGA, sinPie).resultado, 0);
}

// The 26-byte footer closes a TGA file: pixels, runs and the colour map that would need its bytes
// are a short read, not pixels.
TEST(GELectorImagen, TGAElPieNoEsParteDeLosPixeles)
{
    const char firma[18] = "TRUEVISION-XFILE.";
    auto conPie = [&](std::vector<uint8_t> b, std::vector<uint8_t> offsets) {
        b.insert(b.end(), offsets.begin(), offsets.end());
        b.insert(b.end(), firma, firma + 18);
        return b;
    };
    auto cabecera = [](uint8_t tipo, uint16_t largoMapa, uint16_t w, uint16_t h) {
        std::vector<uint8_t> b = {0,
                                  1,
                                  tipo,
                                  0,
                                  0,
                                  uint8_t(largoMapa),
                                  uint8_t(largoMapa >> 8),
                                  24,
                                  0,
                                  0,
                                  0,
                                  0,
                                  uint8_t(w),
                                  uint8_t(w >> 8),
                                  uint8_t(h),
                                  uint8_t(h >> 8),
                                  8,
                                  0};
        for (uint16_t i = 0; i < largoMapa; ++i) b.insert(b.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
        return b;
    };
    const std::vector<uint8_t> ceros(8, 0);
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
        int32_t esperado;
    };
    std::vector<uint8_t> dosFilas = cabecera(1, 2, 3, 9);
    dosFilas.insert(dosFilas.end(), {1, 0, 1, 0, 1, 0});  // 2 of the 9 rows of 3 pixels
    std::vector<uint8_t> nueveFilas = cabecera(1, 2, 3, 9);
    nueveFilas.resize(nueveFilas.size() + 27, 1);
    // Run-length rows: the first row only; the footer's offsets would read as four runs of four.
    std::vector<uint8_t> unaFila = cabecera(9, 2, 4, 4);
    unaFila.insert(unaFila.end(), {0x83, 1});
    std::vector<uint8_t> todasLasFilas = unaFila;
    todasLasFilas.insert(todasLasFilas.end(), {0x83, 1, 0x83, 0, 0x83, 1, 0x83, 0});
    // A colour map of 10 entries with room for 2 before the footer.
    std::vector<uint8_t> mapaLargo = cabecera(1, 2, 1, 1);
    mapaLargo[5] = 10;
    const Caso casos[] = {
        {"9 rows declared, 2 present", conPie(dosFilas, ceros), 0},
        {"9 rows present", conPie(nueveFilas, ceros), 1},
        {"runs of 1 row of 4", conPie(unaFila, {0x83, 7, 0x83, 7, 0x83, 7, 0x83, 7}), 0},
        {"runs of 4 rows", conPie(todasLasFilas, {0x83, 7, 0x83, 7, 0x83, 7, 0x83, 7}), 1},
        {"colour map into the footer", conPie(mapaLargo, ceros), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Leida r;
        r.paleta.assign(768, 0);
        int32_t w = 0, h = 0, bits = 0;
        r.resultado = LeeTGA(c.bytes.data(), c.bytes.size(), nullptr, 0, r.paleta.data(), w, h, bits);
        if (r.resultado == 1) {
            std::vector<uint8_t> pixeles(TamPixelesImagen(w, h, bits));
            r.resultado = LeeTGA(c.bytes.data(), c.bytes.size(), pixeles.data(), pixeles.size(), nullptr, w, h, bits);
        }
        EXPECT_EQ(r.resultado, c.esperado);
    }
}

// Every reader refuses a side above 16384 when it is first asked for the size, before its caller
// allocates for the pixels; 16384 itself is accepted.
TEST(GELectorImagen, LadoMaximoEnLaPrimeraPasada)
{
    const demo::ImagenIndexada im = Picture(6, 5);
    struct Formato {
        const char* nombre;
        Lector lector;
        std::vector<uint8_t> bytes;
        void (*pon)(std::vector<uint8_t>&, bool ancho, uint32_t lado);
    };
    std::vector<Formato> formatos = {
        {"BMP",
         &LeeBMP,
         {},
         [](std::vector<uint8_t>& b, bool ancho, uint32_t lado) { PonU32(&b[ancho ? 18 : 22], lado); }},
        {"PCX",
         &LeePCX,
         {},
         [](std::vector<uint8_t>& b, bool ancho, uint32_t lado) {
             PonU16(&b[ancho ? 8 : 10], lado - 1);  // the minimum corner is 0
             if (ancho) PonU16(&b[66], lado);  // a plane row that holds the width
         }},
        {"IFF",
         &LeeIFF,
         {},
         [](std::vector<uint8_t>& b, bool ancho, uint32_t lado) {
             const std::string_view marca = "BMHD";
             const size_t bmhd = size_t(std::search(b.begin(), b.end(), marca.begin(), marca.end()) - b.begin()) + 8;
             b[bmhd + (ancho ? 0 : 2)] = uint8_t(lado >> 8);
             b[bmhd + (ancho ? 1 : 3)] = uint8_t(lado);
         }},
        {"TGA",
         &LeeTGA,
         {},
         [](std::vector<uint8_t>& b, bool ancho, uint32_t lado) { PonU16(&b[ancho ? 12 : 14], lado); }},
    };
    ASSERT_TRUE(demo::BytesBMP8(im, false, formatos[0].bytes));
    ASSERT_TRUE(demo::BytesPCX8(im, formatos[1].bytes));
    ASSERT_TRUE(demo::BytesIFF(im, false, formatos[2].bytes));
    ASSERT_TRUE(demo::BytesTGA8(im, false, formatos[3].bytes));
    for (const Formato& f : formatos) {
        for (bool ancho : {true, false}) {
            for (auto [lado, esperado] : {std::pair{16384u, 1}, {16385u, 0}, {65535u, 0}}) {
                SCOPED_TRACE(std::string(f.nombre) + (ancho ? " width " : " height ") + std::to_string(lado));
                std::vector<uint8_t> b = f.bytes;
                f.pon(b, ancho, lado);
                int32_t w = 0, h = 0, bits = 0;
                EXPECT_EQ(f.lector(b.data(), b.size(), nullptr, 0, nullptr, w, h, bits), esperado);
                if (esperado == 1) {
                    EXPECT_EQ(ancho ? w : h, int32_t(lado));
                }
            }
        }
    }
}

TEST(GELectorImagen, LeeImagenFicheroProbandoCadaFormato)
{
    const demo::ImagenIndexada im = Picture(16, 16);
    const auto carpeta = CreaCarpetaUnica("brdl_graficos_LeeImagenFichero_");
    std::filesystem::create_directories(carpeta);
    const std::pair<const char*, bool (*)(const demo::ImagenIndexada&, std::vector<uint8_t>&)> formatos[] = {
        {"a.bmp", [](const demo::ImagenIndexada& i, std::vector<uint8_t>& b) { return demo::BytesBMP8(i, false, b); }},
        {"a.pcx", &demo::BytesPCX8},
        {"a.iff", [](const demo::ImagenIndexada& i, std::vector<uint8_t>& b) { return demo::BytesIFF(i, true, b); }},
        {"a.tga", [](const demo::ImagenIndexada& i, std::vector<uint8_t>& b) { return demo::BytesTGA8(i, true, b); }},
    };
    for (const auto& [nombre, escribe] : formatos) {
        std::vector<uint8_t> b;
        ASSERT_TRUE(escribe(im, b));
        ASSERT_TRUE(demo::GuardaBytes(carpeta / nombre, b));
        const std::string ruta = (carpeta / nombre).string();
        int32_t w, h, bits;
        ASSERT_EQ(LeeImagenFichero(ruta.c_str(), nullptr, 0, nullptr, w, h, bits), 1) << nombre;
        std::vector<uint8_t> pixeles(size_t(w) * h), paleta(768);
        ASSERT_EQ(LeeImagenFichero(ruta.c_str(), pixeles.data(), pixeles.size(), paleta.data(), w, h, bits), 1);
        EXPECT_EQ(pixeles, im.indices) << nombre;
        EXPECT_EQ(LeeImagenFichero(ruta.c_str(), pixeles.data(), pixeles.size() - 1, nullptr, w, h, bits), 0);
    }
    const std::string nada = (carpeta / "nada.bmp").string();
    int32_t w, h, bits;
    EXPECT_EQ(LeeImagenFichero(nada.c_str(), nullptr, 0, nullptr, w, h, bits), 0);
    std::filesystem::remove_all(carpeta);
}

// Cuts and flipped bytes of every format: a reader may refuse or accept, but never reads or
// writes out of bounds (the sanitizers watch), and what it accepts has a sane size.
TEST(GELectorImagen, FicherosCortadosOCorruptosNoHacenDano)
{
    const demo::ImagenIndexada im = Picture(21, 9);
    std::vector<std::pair<Lector, std::vector<uint8_t>>> casos(7);
    demo::BytesBMP8(im, false, casos[0].second);
    demo::BytesBMP8(im, true, casos[1].second);
    demo::BytesPCX8(im, casos[2].second);
    demo::BytesIFF(im, false, casos[3].second);
    demo::BytesIFF(im, true, casos[4].second);
    demo::BytesTGA8(im, false, casos[5].second);
    demo::BytesTGA8(im, true, casos[6].second);
    const Lector lectores[] = {&LeeBMP, &LeeBMP, &LeePCX, &LeeIFF, &LeeIFF, &LeeTGA, &LeeTGA};
    AleatorioPrueba azar(12345);
    for (size_t c = 0; c < casos.size(); ++c) {
        const std::vector<uint8_t>& bueno = casos[c].second;
        for (size_t n = 0; n < bueno.size(); n += 3) {
            Leida r = Lee(lectores[c], std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n)));
            if (r.resultado == 1) {
                EXPECT_LE(size_t(r.ancho) * r.alto, 21u * 9u) << c << " cut at " << n;
            }
        }
        for (int vuelta = 0; vuelta < 300; ++vuelta) {
            std::vector<uint8_t> b = bueno;
            for (int k = 0; k < 4; ++k) b[azar.Menor(uint32_t(b.size()))] = uint8_t(azar.Siguiente());
            Lee(lectores[c], b);
        }
    }
    // Cut files of the formats that can tell are refused.
    for (size_t c : {0u, 3u, 4u, 5u, 6u}) {
        const std::vector<uint8_t>& bueno = casos[c].second;
        const size_t sinFinal = c == 5 || c == 6 ? bueno.size() - 30 : bueno.size() - 1;
        EXPECT_EQ(Lee(lectores[c], std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(sinFinal))).resultado, 0)
            << c;
    }
}

}  // namespace
