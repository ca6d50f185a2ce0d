// Bitmap fonts: each kind loads from a file written by the demo data set's writers, measures and
// draws; colour escapes; double-byte sharing and half size; malformed files are refused.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEFuenteBFT.h"
#include "EngineGrafico/Grafico2D/GEFuenteFNC.h"
#include "EngineGrafico/Grafico2D/GEFuenteTextoAjustado.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::LienzoPrueba;

demo::GlifoDemo Glifo(uint8_t c, int32_t w, int32_t h, int32_t offset, uint8_t valor = 2, bool presente = true)
{
    demo::GlifoDemo g;
    g.caracter = c;
    g.ancho = w;
    g.alto = h;
    g.offsetVertical = offset;
    g.presente = presente;
    g.pixeles.assign(size_t(w) * size_t(h), valor);
    return g;
}

// 'A' 3 x 4 and 'C' 2 x 4 sit 4 above the line, 'B' 5 x 6 sits 6 above with an edge pixel at its
// top-left corner; a blank advances 4 and draws nothing.
demo::FuenteDemo FuentePrueba(uint32_t altoLinea = 10)
{
    demo::FuenteDemo f;
    f.espaciado = 1;
    f.altoLinea = altoLinea;
    f.glifos = {Glifo('A', 3, 4, 4), Glifo('B', 5, 6, 6), Glifo('C', 2, 4, 4), Glifo(' ', 4, 0, 0, 0, false)};
    f.glifos[1].pixeles[0] = 1;
    return f;
}

class GEFuenteTest : public prueba::ConFicheros {
protected:
    std::unique_ptr<GEFuente> CargaFNM(const demo::FuenteDemo& f, const char* nombre = "DATA\\FONTS\\P.FNM")
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(demo::ConstruyeFNM(f, bytes));
        Escribe(nombre, bytes);
        return GEFuente::Crea(nombre);
    }
};

TEST_F(GEFuenteTest, MideTextosConEscapesLineasYCaracteresAusentes)
{
    auto f = CargaFNM(FuentePrueba());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetAnchoTexto("ABC"), 4 + 6 + 3);
    EXPECT_EQ(f->GetAnchoTexto("AB\t900C"), 13);
    EXPECT_EQ(f->GetAnchoTexto("AB\t9"), 10);  // ends inside the escape
    EXPECT_EQ(f->GetAnchoTexto("abc"), 13);  // no lower case: folded
    EXPECT_EQ(f->GetAnchoTexto("AZ"), 4 + 1);  // an absent character adds the spacing
    EXPECT_EQ(f->GetAnchoTexto("A\nBB"), 12);
    EXPECT_EQ(f->GetAnchoTexto(""), 0);
    EXPECT_EQ(f->GetAltoTexto("A\nBB"), 6);
    EXPECT_EQ(f->GetAltoTexto("AZ\n"), 4);
    EXPECT_EQ(f->GetAltoTexto("Z"), 0);
    GERect r;
    f->GetRectTexto(0, 0, "A\nBB", r);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.ancho, 12);
    EXPECT_EQ(r.y, -4);
    EXPECT_EQ(r.alto, 14);  // B's bottom on the second line, 10 down
    EXPECT_EQ(f->offsetVerticalComun, GEFuente::OFFSET_VARIABLE);
    EXPECT_FALSE(f->distingueMayusculas);
}

TEST_F(GEFuenteTest, UnaMinusculaHaceLaFuenteSensibleAMayusculas)
{
    demo::FuenteDemo d = FuentePrueba();
    d.glifos.push_back(Glifo('a', 7, 4, 4));
    auto f = CargaFNM(d);
    EXPECT_TRUE(f->distingueMayusculas);
    EXPECT_EQ(f->GetAnchoTexto("a"), 8);
    EXPECT_EQ(f->GetAnchoTexto("A"), 4);
    EXPECT_EQ(f->GetAnchoTexto("b"), 1);
}

TEST_F(GEFuenteTest, AlturaDeLineaCalculadaYDesplazamientoComun)
{
    auto f = CargaFNM(FuentePrueba(0));
    EXPECT_EQ(f->altoLinea, 6u + 6u / 4u);
    demo::FuenteDemo igual;
    igual.glifos = {Glifo('X', 2, 3, 5), Glifo('Y', 2, 3, 5)};
    auto g = CargaFNM(igual, "DATA\\FONTS\\Q.fnm");
    EXPECT_EQ(g->offsetVerticalComun, 5);
}

TEST_F(GEFuenteTest, PintaTextoEnSusColoresYComoSeMide)
{
    auto f = CargaFNM(FuentePrueba());
    LienzoPrueba p(64, 40);
    const uint16_t blanco = 0xFFFF;
    p.lienzo.PintaTexto(f.get(), 10, 20, blanco, "A\t900B\nC", 1);
    const uint16_t rojo = uint16_t(p.lienzo.GetColor(255, 0, 0));
    EXPECT_EQ(rojo, 0xF800);
    // A in white at x 10..12, rows 16..19.
    EXPECT_EQ(p.Pixel(10, 16), blanco);
    EXPECT_EQ(p.Pixel(12, 19), blanco);
    EXPECT_EQ(p.Pixel(13, 19), 0);
    // B in red from x 14, rows 14..19; its edge pixel blends red with the background.
    EXPECT_EQ(p.Pixel(14, 14), uint16_t(MediaColor565(0, rojo)));
    EXPECT_EQ(p.Pixel(15, 14), rojo);
    EXPECT_EQ(p.Pixel(18, 19), rojo);
    // C on the next line from the starting x, still red.
    EXPECT_EQ(p.Pixel(10, 26), rojo);
    EXPECT_EQ(p.Pixel(11, 29), rojo);
    // Every pixel drawn lies inside the measured rectangle, and its edges are reached.
    GERect r;
    f->GetRectTexto(10, 20, "A\t900B\nC", r);
    int32_t minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (p.Pixel(x, y) != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, r.x);
    EXPECT_EQ(minY, r.y);
    EXPECT_EQ(maxY, r.y + r.alto - 1);
    EXPECT_EQ(maxX, r.x + f->GetAnchoTexto("AB") - 1 - f->espaciado);

    p.Llena(0);
    p.lienzo.PintaTexto(f.get(), 0, 10, blanco, "\t555A", 1);
    EXPECT_EQ(p.Pixel(0, 6), uint16_t(p.lienzo.GetColor(141, 141, 141)));
}

TEST_F(GEFuenteTest, ModosDeUnaFuenteMonocolor)
{
    auto f = CargaFNM(FuentePrueba());
    const uint16_t fondo = 0x4208, c = 0x8410;
    const uint16_t mitad = (c >> 1) & 0x7BEF;
    const struct {
        uint32_t modo;
        uint16_t cuerpo, borde;
    } casos[] = {
        {1, c, uint16_t(MediaColor565(fondo, c))},
        {3, uint16_t(MediaColor565(fondo, c)), fondo},
        {5, uint16_t(SumaColor565(fondo, c)), uint16_t(SumaColor565(fondo, mitad))},
        {2, uint16_t(RestaColor565(fondo, c)), uint16_t(RestaColor565(fondo, mitad))},
        {0x11, uint16_t(RestaColor565(fondo, c)), uint16_t(RestaColor565(fondo, mitad))},
    };
    for (const auto& k : casos) {
        LienzoPrueba p(16, 16);
        p.Llena(fondo);
        p.lienzo.PintaCaracter(f.get(), 0, 6, 'B', c, k.modo);
        EXPECT_EQ(p.Pixel(1, 0), k.cuerpo) << k.modo;
        EXPECT_EQ(p.Pixel(0, 0), k.borde) << k.modo;
    }
}

TEST_F(GEFuenteTest, GlifoRecortadoPorElBordeIzquierdo)
{
    demo::FuenteDemo d;
    d.glifos = {Glifo('R', 4, 2, 0)};
    for (int32_t x = 0; x < 4; ++x) d.glifos[0].pixeles[size_t(x)] = x % 2 ? 2 : 0;
    auto f = CargaFNM(d);
    LienzoPrueba p(8, 4);
    p.lienzo.PintaCaracter(f.get(), -1, 0, 'R', 0xFFFF, 1);
    // Columns 1 and 3 of the glyph are inked: at x 0 and 2.
    EXPECT_EQ(p.Pixel(0, 0), 0xFFFF);
    EXPECT_EQ(p.Pixel(1, 0), 0);
    EXPECT_EQ(p.Pixel(2, 0), 0xFFFF);
    EXPECT_EQ(p.Pixel(0, 1), 0xFFFF);
}

TEST_F(GEFuenteTest, FuenteDeColorUsaElNivelBrillanteConElBit0x10)
{
    demo::FuenteDemo d;
    d.espaciado = 0;
    d.paleta = {0, 0, 0, 100, 50, 20};
    d.glifos = {Glifo('K', 3, 2, 2, 1), Glifo('L', 2, 2, 2, 1, false)};
    d.glifos[0].pixeles[0] = 0;  // one transparent pixel
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(demo::ConstruyeFNC(d, bytes));
    Escribe("DATA\\FONTS\\C.FNC", bytes);
    int32_t resultado = -1;
    auto f = GEFuente::Crea("DATA\\FONTS\\c.fnc", &resultado);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(resultado, GEFuente::CARGA_CORRECTA);
    EXPECT_TRUE(f->EsColor());
    EXPECT_EQ(f->GetAnchoTexto("KL"), 5);
    LienzoPrueba p(8, 8);
    const uint16_t normal = uint16_t(g_FormatoRGB565.Empaqueta(100, 50, 20));
    const uint16_t brillante = uint16_t(g_FormatoRGB565.Empaqueta(140, 70, 28));
    p.lienzo.PintaTexto(f.get(), 0, 2, 0, "K", 1);
    EXPECT_EQ(p.Pixel(0, 0), 0);
    EXPECT_EQ(p.Pixel(1, 0), normal);
    EXPECT_EQ(p.Pixel(2, 1), normal);
    p.lienzo.PintaTexto(f.get(), 3, 4, 0, "KL", 0x11);
    EXPECT_EQ(p.Pixel(4, 2), brillante);
    EXPECT_EQ(p.Cuenta(brillante), 5);
}

// Double-byte glyphs: width, height, bytes per row, rows (0 ink).
std::vector<demo::GlifoDoble> GlifosDobles()
{
    demo::GlifoDoble a{'A', 4, 4, std::vector<uint8_t>(16, 1)};
    demo::GlifoDoble k{0x8241, 6, 4, std::vector<uint8_t>(24, 0)};
    for (int x = 0; x < 6; ++x) k.tinta[size_t(x)] = 1;  // the top row inked
    k.tinta[6 + 5] = 1;  // and the last pixel of row 1
    return {a, k};
}

TEST_F(GEFuenteTest, FuentesDeDobleByteCompartenLaTablaYSeDibujanAMitad)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(demo::ConstruyeBFT(GlifosDobles(), 32, bytes));
    Escribe("DATA\\FONTS\\FONT.BFT", bytes);
    auto grande = GEFuente::Crea("DATA\\FONTS\\FONT.BFT");
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(GEFuenteBFT::GetNumUsuarios(), 1);
    std::filesystem::remove(carpeta / "DATA" / "FONTS" / "FONT.BFT");  // the second reads nothing
    auto pequena = GEFuente::Crea("DATA\\FONTS\\FONT.BFT");
    ASSERT_NE(pequena, nullptr);
    EXPECT_EQ(GEFuenteBFT::GetNumUsuarios(), 2);
    pequena->altoLinea = 16;
    pequena->offsetVerticalComun = 16;

    EXPECT_TRUE(grande->EsPrimerByteDoble(0x82));
    EXPECT_FALSE(grande->EsPrimerByteDoble(0x83));
    EXPECT_EQ(grande->GetAnchoTexto("\x82\x41"
                                    "A"),
              6 + 2 + 4 + 2);
    EXPECT_EQ(pequena->GetAnchoTexto("\x82\x41"
                                     "A"),
              3 + 2 + 2 + 2);
    EXPECT_EQ(grande->GetAltoTexto("\x82\x41"), 4);
    EXPECT_EQ(pequena->GetAltoTexto("\x82\x41"), 2);
    EXPECT_EQ(grande->GetAnchoTexto("\x83\x41"), 2 + 4 + 2);  // 0x83 is no lead byte

    LienzoPrueba p(16, 40);
    p.lienzo.PintaTexto(grande.get(), -2, 32, 0xFFFF, "\x82\x41", 1);
    // The top row minus the two columns cut off, and the pixel at the end of row 1.
    EXPECT_EQ(p.Cuenta(0xFFFF), 4 + 1);
    EXPECT_EQ(p.Pixel(3, 1), 0xFFFF);
    p.Llena(0);
    p.lienzo.PintaTexto(pequena.get(), 0, 16, 0xFFFF, "\x82\x41", 1);
    // Half size: 3 x 2 pixels; row 0 covers glyph rows 0 and 1, all inked somewhere.
    EXPECT_EQ(p.Cuenta(0xFFFF), 3);
    EXPECT_EQ(p.Pixel(2, 0), 0xFFFF);

    grande.reset();
    EXPECT_TRUE(GEFuenteBFT::IsTablaCargada());
    EXPECT_EQ(pequena->GetAltoTexto("\x82\x41"), 2);
    pequena.reset();
    EXPECT_EQ(GEFuenteBFT::GetNumUsuarios(), 0);
    EXPECT_FALSE(GEFuenteBFT::IsTablaCargada());
}

TEST_F(GEFuenteTest, ExtensionDesconocidaOFicheroAusente)
{
    EXPECT_EQ(GEFuente::Crea("DATA\\FONTS\\X.TTF"), nullptr);
    EXPECT_EQ(GEFuente::Crea("DATA\\FONTS\\FNM"), nullptr);
    int32_t resultado = -1;
    auto f = GEFuente::Crea("DATA\\FONTS\\NOESTA.FNM", &resultado);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(resultado, GEFuente::CARGA_SIN_FICHERO);
    EXPECT_TRUE(f->IsCargada());
    EXPECT_EQ(f->GetAnchoTexto("AB"), 4);
    EXPECT_EQ(f->GetAltoTexto("AB"), 0);
    LienzoPrueba p(8, 8);
    p.lienzo.PintaTexto(f.get(), 0, 4, 0xFFFF, "AB", 1);
    EXPECT_EQ(p.Cuenta(0xFFFF), 0);
}

// Every cut of a valid file, and hand-made hostile headers, fail the load and leave a font that
// measures the spacing alone.
TEST_F(GEFuenteTest, FicherosMalformadosSeRechazan)
{
    std::vector<uint8_t> fnm, fnc, bft;
    demo::FuenteDemo d = FuentePrueba();
    ASSERT_TRUE(demo::ConstruyeFNM(d, fnm));
    d.paleta = {1, 2, 3, 4, 5, 6};
    for (auto& g : d.glifos)
        for (auto& v : g.pixeles) v = 1;
    ASSERT_TRUE(demo::ConstruyeFNC(d, fnc));
    ASSERT_TRUE(demo::ConstruyeBFT(GlifosDobles(), 32, bft));
    for (const auto& [nombre, bytes] : {std::pair{"DATA\\T.FNM", fnm}, std::pair{"DATA\\T.FNC", fnc}}) {
        for (size_t n = 0; n < bytes.size(); n += (n < 300 ? 1 : 7)) {
            Escribe(nombre, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n)));
            int32_t resultado = -1;
            auto f = GEFuente::Crea(nombre, &resultado);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(resultado, GEFuente::CARGA_MALFORMADA) << nombre << " cut at " << n;
            EXPECT_EQ(f->GetAnchoTexto("AB"), 4) << nombre << " cut at " << n;
        }
    }
    for (size_t n = 0; n < bft.size(); ++n) {
        Escribe("DATA\\T.BFT", std::vector<uint8_t>(bft.begin(), bft.begin() + long(n)));
        auto f = GEFuente::Crea("DATA\\T.BFT");
        EXPECT_EQ(f->GetAnchoTexto("\x82\x41"), 4) << "cut at " << n;
        f.reset();
        EXPECT_FALSE(GEFuenteBFT::IsTablaCargada());
    }
    auto corrompe = [&](std::vector<uint8_t> b, size_t pos, uint32_t v) {
        demo::PonU32En(b, pos, v);
        Escribe("DATA\\T.FNM", b);
        return GEFuente::Crea("DATA\\T.FNM")->GetAnchoTexto("AB");
    };
    EXPECT_EQ(corrompe(fnm, 0, 0xFFFFFFF0u), 4);  // glyph data size
    EXPECT_EQ(corrompe(fnm, 272, 0x80000000u), 4);  // negative width
    EXPECT_EQ(corrompe(fnm, 272 + 64, 5000), 4);  // glyph offset past the data
    std::vector<uint8_t> largo = fnm;
    std::fill(largo.begin() + 4, largo.begin() + 264, uint8_t('A'));  // no terminator
    Escribe("DATA\\T.FNM", largo);
    EXPECT_EQ(GEFuente::Crea("DATA\\T.FNM")->GetAnchoTexto("AB"), 4);
    // A double-byte glyph whose rows do not hold its width is no glyph.
    std::vector<uint8_t> estrecho = bft;
    estrecho[8 + 12 + 2] = 0;
    Escribe("DATA\\T.BFT", estrecho);
    EXPECT_EQ(GEFuente::Crea("DATA\\T.BFT")->GetAnchoTexto("A"), 2);
}

TEST_F(GEFuenteTest, TextoCentradoAjustadoPartePorPalabras)
{
    auto f = CargaFNM(FuentePrueba());
    // "AA" is 8 wide, "AA AA" 21 (a blank advances 5), "AA AA AA" 34.
    EXPECT_EQ(CortaLinea(*f, "AA AA AA", 22), 5);
    EXPECT_EQ(CortaLinea(*f, "AA AA AA", 21), 2);
    EXPECT_EQ(CortaLinea(*f, "AAAAAA A", 8), 6);  // the first word whole
    EXPECT_EQ(CortaLinea(*f, "AA A", 100), 4);
    LienzoPrueba p(40, 40);
    p.Llena(0xFFFF);
    // The pop-ups' name for the centred caption: a line holds words while it measures no more than
    // the width, trailing blank included ("AA AA " is 26), and lines are one line height (10) apart.
    PintaTextoCentradoAjustado(p.lienzo, f.get(), 20, 10, 26, "AA AA AA");
    // "AA AA " centred at x 7, "AA" at x 16 one line height lower, in black.
    EXPECT_EQ(p.Cuenta(0), 6 * 12);
    EXPECT_EQ(p.Pixel(7, 6), 0);
    EXPECT_EQ(p.Pixel(6, 6), 0xFFFF);
    EXPECT_EQ(p.Pixel(16, 16), 0);
    EXPECT_EQ(p.Pixel(15, 16), 0xFFFF);
    PintaTextoCentradoAjustado(p.lienzo, f.get(), 20, 10, 0, " A  ");  // ends
}

TEST_F(GEFuenteTest, AjustaTextoPartePalabrasConSuBlanco)
{
    auto f = CargaFNM(FuentePrueba());
    // "AA " is 13 wide, "AA AA " 26, "AA AA AA" 34, "AAAAAA" 24.
    struct Caso {
        const char* texto;
        int32_t ancho;
        const char* esperado;
    };
    const Caso casos[] = {
        {"AA AA AA", 26, "AA AA \nAA\n"},  // the first two words with their blanks, then the third
        {"AA AA AA", 25, "AA \nAA AA\n"},  // the last word has no blank to measure
        {"AA AA AA", 34, "AA AA AA\n"},
        {"AA AA AA", 12, "AA AA AA"},  // the first word alone is too wide: unchanged
        {"AAAAAA A", 13, "AAAAAA A"},
        {"AA AAAAAA A", 13, "AA \nAAAAAA \nA\n"},  // a wide word later takes a line of its own
        {"AA  AA", 100, "AA  AA\n"},  // a double blank is an empty word keeping its blank
        {"", 10, "\n"},
    };
    for (const Caso& c : casos) {
        std::string destino = "viejo";
        AjustaTexto(destino, c.texto, *f, c.ancho);
        EXPECT_EQ(destino, c.esperado) << c.texto << " en " << c.ancho;
    }
}

TEST_F(GEFuenteTest, TextoCentradoCadaLineaEnSuSitio)
{
    auto f = CargaFNM(FuentePrueba(12));
    LienzoPrueba p(60, 60);
    p.Llena(0xFFFF);
    // "AAAAAA A" at width 13 is left whole: one line 24 + 5 + 4 = 33 wide, left edge 30 - 16.
    PintaTextoCentrado(p.lienzo, f.get(), 30, 10, 13, "AAAAAA A");
    EXPECT_EQ(p.Cuenta(0), 7 * 12);
    EXPECT_EQ(p.Pixel(14, 6), 0);
    EXPECT_EQ(p.Pixel(13, 6), 0xFFFF);
    p.Llena(0xFFFF);
    // Three lines, 12 apart: "AA " (13, left 24), "AAAAAA " (29, left 16), "A" (4, left 28).
    PintaTextoCentrado(p.lienzo, f.get(), 30, 10, 13, "AA AAAAAA A");
    EXPECT_EQ(p.Cuenta(0), 9 * 12);
    EXPECT_EQ(p.Pixel(24, 6), 0);
    EXPECT_EQ(p.Pixel(23, 6), 0xFFFF);
    EXPECT_EQ(p.Pixel(16, 18), 0);
    EXPECT_EQ(p.Pixel(15, 18), 0xFFFF);
    EXPECT_EQ(p.Pixel(28, 30), 0);
    EXPECT_EQ(p.Pixel(27, 30), 0xFFFF);
}

}  // namespace
