#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"
#include "EngineGrafico/Escena/FondoPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace {

// Worked out by hand from the conversion rule: R = (256Y + 358Cr - 45875) >> 8, G = (256Y - 183Cr
// - 87Cb + 34667) >> 8, B = (256Y + 454Cb - 58129) >> 8, clamped, then packed as RGB565.
TEST(TablasColorFondo, ConvierteLosEjemplosCalculadosAMano)
{
    struct Caso {
        int32_t y, cb, cr;
        int32_t r, g, b;
        uint16_t pixel;
    } const kCasos[] = {
        {128, 128, 128, 127, 128, 127, 0x7C0F},  // grey
        {0, 0, 0, 0, 135, 0, 0x0420},  // red and blue clamp at 0
        {255, 255, 255, 255, 121, 255, 0xFBDF},  // red and blue clamp at 255
        {16, 128, 128, 15, 16, 15, 0x0881},     {100, 200, 60, 4, 124, 227, 0x03FC},
    };
    for (const Caso& c : kCasos) {
        int32_t rgb[3];
        EXPECT_EQ(TablasColorFondo::ConvierteYUV(c.y, c.cb, c.cr, rgb), c.pixel) << c.y << " " << c.cb << " " << c.cr;
        EXPECT_EQ(rgb[0], c.r);
        EXPECT_EQ(rgb[1], c.g);
        EXPECT_EQ(rgb[2], c.b);
    }
}

TEST(TablasColorFondo, CadaEntradaSaleDeSuConjuntoCromaYLuminancia)
{
    // Every entry of tables whose values spread over all bytes, and of the extremes where every
    // channel clamps.
    demo::TablaYUV mezcla{}, ceros{}, altos{}, cruzada{};
    for (int32_t i = 0; i < 320; ++i) {
        mezcla[size_t(i)] = uint8_t(i * 37 + 11);
        altos[size_t(i)] = 255;
        cruzada[size_t(i)] = i < 256 ? uint8_t(i) : uint8_t(i & 1 ? 255 : 0);
    }
    const demo::TablaYUV* tablas[] = {&mezcla, &ceros, &altos, &cruzada};
    for (size_t k = 0; k < std::size(tablas); ++k) {
        const demo::TablaYUV* yuv = tablas[k];
        TablasColorFondo t;
        ASSERT_TRUE(t.Crea(yuv->data(), nullptr));
        EXPECT_EQ(t.GetFiltrada(), nullptr);
        EXPECT_EQ(t.GetTabla(true), t.GetNormal());
        int32_t distintas = 0;
        for (int32_t s = 0; s < 16; ++s)
            for (int32_t cb = 0; cb < 32; ++cb)
                for (int32_t cr = 0; cr < 32; ++cr)
                    for (int32_t y = 0; y < 16; ++y)
                        distintas += t.GetNormal()[TablasColorFondo::Indice(s, cb, cr, y)] !=
                                     TablasColorFondo::ConvierteYUV((*yuv)[size_t(s * 16 + y)],
                                                                    (*yuv)[size_t(256 + cb)], (*yuv)[size_t(288 + cr)]);
        EXPECT_EQ(distintas, 0) << "table " << k;
    }
}

TEST(TablasColorFondo, ConFiltroLaTablaDeNocheEsOtraYSinElNo)
{
    const demo::TablaYUV yuv = demo::TablaYUVDemo();
    const GEFiltroColor noche = prueba::FiltroNoche();
    TablasColorFondo t;
    ASSERT_TRUE(t.Crea(yuv.data(), &noche));
    ASSERT_NE(t.GetFiltrada(), nullptr);
    EXPECT_EQ(t.GetTabla(true), t.GetFiltrada());
    EXPECT_EQ(t.GetTabla(false), t.GetNormal());
    const int32_t i = TablasColorFondo::Indice(0, 16, 16, 15);  // white
    int32_t rgb[3];
    TablasColorFondo::ConvierteYUV(255, 128, 128, rgb);
    noche.Aplica(rgb[0], rgb[1], rgb[2], 1.0f);
    EXPECT_EQ(t.GetFiltrada()[i], ((rgb[0] >> 3) << 11) | ((rgb[1] >> 2) << 5) | (rgb[2] >> 3));
    EXPECT_NE(t.GetFiltrada()[i], t.GetNormal()[i]);
    t.Libera();
    EXPECT_FALSE(t.IsCreada());
    EXPECT_EQ(t.GetNormal(), nullptr);
}

// A cell built bit by bit: every pixel must come from its quadrant's set, its 2 x 2 area's chroma
// code and its own nibble.
TEST(DecodificaCelda, CadaPixelTomaSuConjuntoSuCromaYSuNibble)
{
    std::vector<uint16_t> tabla(TablasColorFondo::NUM_ENTRADAS);
    for (size_t i = 0; i < tabla.size(); ++i) tabla[i] = uint16_t((i * 2654435761u) >> 13);
    const uint32_t conjuntos[4] = {3, 14, 0, 9};
    uint32_t codigos[16];
    for (uint32_t k = 0; k < 16; ++k) codigos[k] = (k * 97 + 5) & 0x3FF;
    uint32_t w[14] = {(conjuntos[0] << 12) | (conjuntos[1] << 8) | (conjuntos[2] << 4) | conjuntos[3] | 0xABCD0000u};
    for (uint32_t k = 0; k < 16; ++k)
        for (uint32_t b = 0; b < 10; ++b)
            if (codigos[k] & (0x200u >> b)) w[1 + (k * 10 + b) / 32] |= 0x80000000u >> ((k * 10 + b) % 32);
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t c = 0; c < 8; ++c) w[6 + r] |= ((r * 3 + c * 5) & 15) << (28 - 4 * c);
    uint8_t celda[56];
    for (int32_t i = 0; i < 14; ++i)
        for (int32_t b = 0; b < 4; ++b) celda[i * 4 + b] = uint8_t(w[i] >> (8 * b));

    uint16_t destino[10 * 12] = {};
    DecodificaCelda(tabla.data(), destino + 12 + 2, 24, celda);
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t c = 0; c < 8; ++c) {
            const uint32_t s = conjuntos[(r / 4) * 2 + c / 4], codigo = codigos[(r / 2) * 4 + c / 2];
            EXPECT_EQ(destino[(r + 1) * 12 + c + 2], tabla[s * 16384 + codigo * 16 + ((r * 3 + c * 5) & 15)])
                << r << "," << c;
        }
    // Nothing outside the 8 x 8 area is written.
    for (int32_t c = 0; c < 12; ++c) EXPECT_EQ(destino[c], 0);
    for (int32_t r = 0; r < 10; ++r) EXPECT_EQ(destino[r * 12 + 1], 0);
}

// Encoding then decoding gives back the picture within the format's quantisation: each 2 x 2 area
// of the fixture has one colour difference, so the loss is only the luminance step of the chosen
// set, the chroma step of 8 and the truncation to RGB565.
TEST(DecodificaCelda, LoCodificadoVuelveDentroDeLaCuantizacion)
{
    const demo::TablaYUV yuv = demo::TablaYUVDemo();
    const demo::CodificadorCeldas cod(yuv);
    TablasColorFondo tablas;
    ASSERT_TRUE(tablas.Crea(yuv.data(), nullptr));
    int32_t peor = 0;
    for (uint32_t semilla = 0; semilla < 40; ++semilla) {
        uint8_t rgb[64 * 3];
        for (int32_t r = 0; r < 8; ++r)
            for (int32_t c = 0; c < 8; ++c) {
                // A grey level per pixel plus a tint shared by its 2 x 2 area.
                const int32_t gris = 40 + int32_t((semilla * 13 + uint32_t(r * 7 + c * 3)) % 150);
                const int32_t tinte = int32_t((semilla * 31 + uint32_t((r / 2) * 4 + c / 2) * 9) % 60) - 30;
                uint8_t* p = rgb + (r * 8 + c) * 3;
                p[0] = uint8_t(gris + tinte);
                p[1] = uint8_t(gris);
                p[2] = uint8_t(gris - tinte);
            }
        uint8_t celda[56];
        cod.Codifica(rgb, celda);
        uint16_t salida[64];
        DecodificaCelda(tablas.GetNormal(), salida, 16, celda);
        for (int32_t i = 0; i < 64; ++i) {
            const int32_t canales[3] = {(salida[i] >> 11) << 3, ((salida[i] >> 5) & 63) << 2, (salida[i] & 31) << 3};
            for (int32_t k = 0; k < 3; ++k) peor = std::max(peor, std::abs(canales[k] - int32_t(rgb[i * 3 + k])));
        }
    }
    EXPECT_LE(peor, 24);
}

TEST(ImagenCargaDinamica, RejillaParchesYAvisos)
{
    ImagenCargaDinamica im;
    EXPECT_FALSE(im.Crea(0, 10, 0));
    EXPECT_FALSE(im.HayRejilla());
    ASSERT_TRUE(im.Crea(130, 64, 4));
    EXPECT_EQ(im.GetBloquesX(), 3u);
    EXPECT_EQ(im.GetBloquesY(), 1u);
    EXPECT_EQ(im.GetBloque(2, 0), ImagenCargaDinamica::SIN_BLOQUE);
    EXPECT_EQ(im.GetBloque(3, 0), ImagenCargaDinamica::SIN_BLOQUE);  // outside: none
    const ParcheFondo parches[4] = {{7, 0, 0, 11}, {8, 1, 0, 12}, {7, 2, 0, 13}, {7, 3, 0, 14}};
    std::copy(parches, parches + 4, im.GetParches());

    struct Oyente : AvisoCambioFondo {
        std::vector<std::array<int32_t, 5>> avisos;
        void RefrescaBloque(int32_t e, int32_t v, int32_t n, int32_t c, int32_t f) override
        {
            avisos.push_back({e, v, n, c, f});
        }
    } oyente;
    im.AplicaParches(4, 1, 2, 7, &oyente);
    EXPECT_EQ(im.GetBloque(0, 0), 11);
    EXPECT_EQ(im.GetBloque(1, 0), ImagenCargaDinamica::SIN_BLOQUE);  // another key
    EXPECT_EQ(im.GetBloque(2, 0), 13);
    // The patch naming column 3 lies outside the grid: refused, and nobody is told.
    ASSERT_EQ(oyente.avisos.size(), 2u);
    EXPECT_EQ(oyente.avisos[1], (std::array<int32_t, 5>{4, 1, 2, 2, 0}));
}

TEST(VistaCargaDinamica, SinCuentasQuedaVacia)
{
    VistaCargaDinamica v;
    EXPECT_FALSE(v.Crea(0, 3));
    EXPECT_FALSE(v.Crea(2, 0));
    EXPECT_EQ(v.AplicaParches(0, 0, nullptr), 0u);
    ASSERT_TRUE(v.Crea(2, 3));
    EXPECT_NE(v.GetNivel(1, 2), nullptr);
    EXPECT_EQ(v.GetNivel(2, 0), nullptr);
    EXPECT_EQ(v.GetNivel(0, -1), nullptr);
    EXPECT_EQ(v.AplicaParches(0, 0, nullptr), 2u);
}

}  // namespace
