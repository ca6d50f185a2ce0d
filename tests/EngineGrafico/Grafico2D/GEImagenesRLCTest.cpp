// Picture sets: a background and animated elements read from an "rlcA" file, frame indices under
// the three repeat modes, drawing, and refused files.
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace {

// An "rlc " frame of 2 x 1 opaque pixels of one colour.
void Frame(std::vector<uint8_t>& b, uint16_t color)
{
    b.insert(b.end(), {'r', 'l', 'c', ' '});
    demo::AnadeU32(b, 2);
    demo::AnadeU32(b, 1);
    demo::AnadeU32(b, 0);
    demo::AnadeU32(b, 4 + 6);
    demo::AnadeU32(b, 0);  // row 0 at the start of the runs
    b.insert(b.end(), {0, 2});  // no transparent pixels, two opaque
    for (int i = 0; i < 2; ++i) b.insert(b.end(), {uint8_t(color), uint8_t(color >> 8)});
}

std::vector<uint8_t> Conjunto(float x, float y, int32_t frames)
{
    std::vector<uint8_t> b = {'r', 'l', 'c', 'A'};
    demo::AnadeU32(b, 4);
    demo::AnadeU32(b, 2);
    demo::AnadeU32(b, 1);
    for (int i = 0; i < 8; ++i) b.insert(b.end(), {0x1F, 0x00});  // blue background
    b.insert(b.end(), {'r', 'l', 'c', 'S'});
    std::string nombre = "Bandera";
    nombre.resize(32, '\0');
    b.insert(b.end(), nombre.begin(), nombre.end());
    demo::AnadeU32(b, uint32_t(frames));
    demo::AnadeU32(b, std::bit_cast<uint32_t>(x));
    demo::AnadeU32(b, std::bit_cast<uint32_t>(y));
    for (int i = 0; i < frames; ++i) Frame(b, uint16_t(0xF800 + i));
    return b;
}

class GEImagenesRLCTest : public prueba::ConFicheros {};

TEST_F(GEImagenesRLCTest, CargaDibujaYAnima)
{
    Escribe("DATA\\QUASK\\TST.ARLC", Conjunto(1.0f, 1.0f, 4));
    GEImagenesRLC conjunto;
    ASSERT_EQ(conjunto.Carga("DATA\\QUASK\\tst.arlc"), 0);
    EXPECT_EQ(conjunto.BuscaElemento("BANDERA"), 0);
    EXPECT_EQ(conjunto.BuscaElemento("Otra"), -1);
    GEImagenRLC* e = conjunto.GetElemento(0);
    ASSERT_NE(e, nullptr);
    float p;
    int32_t m;
    ASSERT_TRUE(e->GetPosicion(p, m));
    EXPECT_EQ(p, 1.0f);
    EXPECT_EQ(m, GEImagenRLC::REPITE_EXTREMOS);

    const struct {
        int32_t modo;
        std::vector<int32_t> indices;  // for positions 0, 1, 2, ...
    } casos[] = {
        {GEImagenRLC::REPITE_VAIVEN, {0, 1, 2, 3, 3, 2, 1, 0, 0}},
        {GEImagenRLC::REPITE_CICLO, {0, 1, 2, 3, 0}},
        {GEImagenRLC::REPITE_EXTREMOS, {0, 1, 2, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto& c : casos)
        for (size_t i = 0; i < c.indices.size(); ++i) {
            e->SetPosicion(float(i) + 0.5f, c.modo);
            EXPECT_EQ(e->GetIndiceFrame(), c.indices[i]) << c.modo << " at " << i;
        }
    // Negative positions count back from the end: n - (-p mod 2n) - 1 and n - (-p mod n) - 1.
    e->SetPosicion(-1.0f, GEImagenRLC::REPITE_VAIVEN);
    EXPECT_EQ(e->GetIndiceFrame(), 2);
    e->SetPosicion(-6.0f, GEImagenRLC::REPITE_VAIVEN);
    EXPECT_EQ(e->GetIndiceFrame(), 4 - (8 - 6 - 1) - 1);
    e->SetPosicion(-1.0f, GEImagenRLC::REPITE_CICLO);
    EXPECT_EQ(e->GetIndiceFrame(), 2);
    e->SetPosicion(-3.0f, GEImagenRLC::REPITE_EXTREMOS);
    EXPECT_EQ(e->GetIndiceFrame(), 0);

    e->SetPosicion(2.0f, GEImagenRLC::REPITE_EXTREMOS);
    prueba::LienzoPrueba lienzo(8, 4);
    EXPECT_FALSE(conjunto.Pinta(lienzo.lienzo, 2.0f, 1.0f));
    EXPECT_EQ(lienzo.Pixel(2, 1), 0x001F);
    EXPECT_EQ(lienzo.Pixel(5, 2), 0x001F);
    EXPECT_EQ(lienzo.Pixel(3, 2), 0xF802);  // frame 2 at (1, 1) over the position
    EXPECT_EQ(lienzo.Pixel(4, 2), 0xF802);
    EXPECT_EQ(lienzo.Pixel(6, 1), 0);

    conjunto.Libera();
    EXPECT_TRUE(conjunto.Pinta(lienzo.lienzo, 0.0f, 0.0f));
    EXPECT_EQ(conjunto.BuscaElemento("Bandera"), -1);
}

TEST_F(GEImagenesRLCTest, FicherosMalformadosNoSeCargan)
{
    const std::vector<uint8_t> bueno = Conjunto(0.0f, 0.0f, 3);
    GEImagenesRLC conjunto;
    for (size_t n = 0; n < bueno.size(); ++n) {
        Escribe("DATA\\C.ARLC", std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n)));
        EXPECT_EQ(conjunto.Carga("DATA\\C.ARLC"), 1) << n;
        EXPECT_FALSE(conjunto.IsCargado());
    }
    Escribe("DATA\\C.ARLC", Conjunto(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1));
    EXPECT_EQ(conjunto.Carga("DATA\\C.ARLC"), 1);
    std::vector<uint8_t> muchos = bueno;
    muchos[12] = 0xFF, muchos[13] = 0xFF, muchos[14] = 0xFF, muchos[15] = 0x7F;
    Escribe("DATA\\C.ARLC", muchos);
    EXPECT_EQ(conjunto.Carga("DATA\\C.ARLC"), 1);
    EXPECT_EQ(conjunto.Carga("DATA\\NOESTA.ARLC"), 1);
    // Not in the packs: the same name under the disc folder.
    std::filesystem::create_directories(carpeta / "CD" / "DATA");
    Escribe("CD\\DATA\\D.ARLC", bueno);
    EXPECT_EQ(conjunto.Carga("DATA\\D.ARLC", (base + "CD/").c_str()), 0);
    const GERect r = RectDesdeEsquinas(2, 3, 5, 3);
    EXPECT_EQ(r.ancho, 4);
    EXPECT_EQ(r.alto, 1);
}

}  // namespace
