#include <gtest/gtest.h>

#include "AyudasVentanas.h"
#include "platform/Plataforma.h"
#include "utils/LineaEdicion.h"

namespace {

constexpr int32_t BORRAR = 8, ENTER = 13, ESC = 27, FIN = 35, INICIO = 36, IZQUIERDA = 37, DERECHA = 39, INSERTAR = 45,
                  SUPRIMIR = 46;

class LineaFixture : public ::testing::Test {
protected:
    void Inicia(const char* texto, uint32_t maximo, uint32_t anchoMax = LineaEdicion::SIN_LIMITE)
    {
        linea.Inicializa(&fuente, 0, 0, maximo, anchoMax, texto, 0xFFFF, false);
    }
    int32_t Pulsa(int32_t tecla, int32_t modificadores = 0, bool* tratado = nullptr)
    {
        return linea.ProcesaTecla(Tecla(EVT_TECLA_PULSADA, tecla, modificadores), tratado);
    }
    void Escribe(const std::string& texto)
    {
        for (unsigned char c : texto) linea.ProcesaTecla(Tecla(EVT_CARACTER, c), nullptr);
    }

    FuenteFija fuente;
    LineaEdicion linea;
};

TEST_F(LineaFixture, LaPrimeraTeclaReemplazaElTexto)
{
    Inicia("Hola!", 10);
    EXPECT_EQ(linea.GetCursor(), 5u);
    EXPECT_TRUE(linea.IsReemplazoPendiente());
    Escribe("x");
    EXPECT_STREQ(linea.GetTexto(), "x");
    EXPECT_EQ(linea.GetCursor(), 1u);

    Inicia("Hola!", 10);
    Pulsa(BORRAR);
    EXPECT_STREQ(linea.GetTexto(), " ");
    EXPECT_EQ(linea.GetCursor(), 0u);
}

TEST_F(LineaFixture, SobrescribeEInserta)
{
    Inicia("abc", 10);
    Pulsa(INICIO);  // the replacement is cancelled by moving
    Escribe("X");
    EXPECT_STREQ(linea.GetTexto(), "Xbc");
    Pulsa(INICIO);
    Pulsa(INSERTAR);
    Escribe("Y");
    EXPECT_STREQ(linea.GetTexto(), "YXbc");
    EXPECT_EQ(linea.GetCursor(), 1u);
}

TEST_F(LineaFixture, MueveYBorra)
{
    Inicia("ab  ", 10);
    Pulsa(FIN);
    EXPECT_EQ(linea.GetCursor(), 2u);  // trailing blanks skipped
    Pulsa(IZQUIERDA);
    Pulsa(SUPRIMIR);
    EXPECT_STREQ(linea.GetTexto(), "a  ");
    Pulsa(DERECHA);
    Pulsa(DERECHA);
    Pulsa(DERECHA);
    Pulsa(DERECHA);
    EXPECT_EQ(linea.GetCursor(), 3u);  // never past the end of the text
    Pulsa(BORRAR);
    EXPECT_STREQ(linea.GetTexto(), "a ");
    Pulsa(INICIO);
    Pulsa(BORRAR);
    EXPECT_STREQ(linea.GetTexto(), "a ");
    Pulsa(IZQUIERDA);
    EXPECT_EQ(linea.GetCursor(), 0u);
}

TEST_F(LineaFixture, ResultadosYTeclasTratadas)
{
    Inicia("abc", 10);
    struct Caso {
        int32_t tecla, resultado;
        bool tratado;
    } casos[] = {{ENTER, 1, true}, {ESC, 2, true}, {IZQUIERDA, 0, true}, {'Q', 0, false}, {112, 0, false}};
    for (const Caso& caso : casos) {
        bool tratado = !caso.tratado;
        EXPECT_EQ(Pulsa(caso.tecla, 0, &tratado), caso.resultado) << caso.tecla;
        EXPECT_EQ(tratado, caso.tratado) << caso.tecla;
    }
    bool tratado = false;
    linea.ProcesaTecla(Tecla(EVT_CARACTER, '"'), &tratado);
    EXPECT_TRUE(tratado);
    EXPECT_STREQ(linea.GetTexto(), "abc");
}

TEST_F(LineaFixture, RechazaComillasControlesYCaracteresSinGlifo)
{
    Inicia("", 10);
    Escribe("a\"b~c\x01");
    EXPECT_STREQ(linea.GetTexto(), "abc");
}

TEST_F(LineaFixture, EnElMaximoNoSeEscribeMasAllaDelBuffer)
{
    Inicia("", 4);
    Escribe("abcdef");
    EXPECT_STREQ(linea.GetTexto(), "abcd");
    EXPECT_EQ(linea.GetCursor(), 4u);
    // Inserting into a full line refuses the character instead of pushing the end out.
    Pulsa(INICIO);
    Pulsa(INSERTAR);
    Escribe("Z");
    EXPECT_STREQ(linea.GetTexto(), "abcd");
    // Overwriting inside still works.
    Pulsa(INSERTAR);
    Escribe("Z");
    EXPECT_STREQ(linea.GetTexto(), "Zbcd");
    // A text longer than the maximum is cut.
    linea.SetTexto("0123456789");
    EXPECT_STREQ(linea.GetTexto(), "0123");
}

TEST_F(LineaFixture, ElAnchoMaximoLimitaLoQueAlargaElTexto)
{
    Inicia("", 20, 3 * FuenteFija::ANCHO);
    Escribe("abcd");
    EXPECT_STREQ(linea.GetTexto(), "abc");
    // Overwriting inside does not lengthen the text, so it is allowed.
    Pulsa(INICIO);
    Escribe("xy");
    EXPECT_STREQ(linea.GetTexto(), "xyc");
}

TEST_F(LineaFixture, EnModoIdeograficoSoloActuanEscribirEnterYEsc)
{
    fuente.dobleByte = true;
    linea.Inicializa(&fuente, 0, 0, 6, LineaEdicion::SIN_LIMITE, "ab", 0xFFFF, true);
    for (int32_t tecla : {BORRAR, FIN, INICIO, IZQUIERDA, DERECHA, INSERTAR, SUPRIMIR}) {
        bool tratado = false;
        EXPECT_EQ(Pulsa(tecla, 0, &tratado), 0);
        EXPECT_TRUE(tratado);
    }
    EXPECT_STREQ(linea.GetTexto(), "ab");
    EXPECT_EQ(linea.GetCursor(), 2u);
    EXPECT_EQ(Pulsa(ENTER), 1);
    // A two-byte character takes two bytes: lead then trail.
    linea.ProcesaTecla(Tecla(EVT_CARACTER, 0x8140), nullptr);
    EXPECT_EQ(std::string(linea.GetTexto()), std::string("\x81\x40"));
    EXPECT_EQ(linea.GetCursor(), 2u);
    Escribe("cdef");
    EXPECT_EQ(std::string(linea.GetTexto()), std::string("\x81\x40"
                                                         "cdef"));
    // No room for two more bytes.
    linea.ProcesaTecla(Tecla(EVT_CARACTER, 0x8140), nullptr);
    EXPECT_EQ(std::string(linea.GetTexto()), std::string("\x81\x40"
                                                         "cdef"));
}

TEST_F(LineaFixture, ElCursorParpadeaCuatroFotogramas)
{
    Inicia("ab", 10);
    GELienzo lienzo;
    std::vector<bool> visible;
    for (int i = 0; i < 12; ++i) {
        linea.Pinta(lienzo);
        visible.push_back(linea.IsCursorVisible());
    }
    std::vector<bool> esperado{false, false, false, true, true, true, true, false, false, false, false, true};
    EXPECT_EQ(visible, esperado);
    // The caret goes after the text before the cursor.
    fuente.pintados.clear();
    linea.Pinta(lienzo);
    ASSERT_EQ(fuente.pintados.size(), 2u);
    EXPECT_EQ(fuente.pintados[1].texto, "_");
    EXPECT_EQ(fuente.pintados[1].x, 2 * FuenteFija::ANCHO);
}

// The headless platform is started for the whole program (EntornoPlataforma.cpp).
using PortapapelesFixture = LineaFixture;

TEST_F(PortapapelesFixture, PegaDentroDelLimiteYCopiaElTexto)
{
    plataforma::headless::PonPortapapeles("Bran\"do~lar2\nsegunda");
    Inicia("viejo", 8);
    bool tratado = false;
    Pulsa('V', MOD_CONTROL, &tratado);
    EXPECT_TRUE(tratado);
    // The pending replacement goes first; the quote and the missing glyph are dropped; the
    // line stops at its maximum.
    EXPECT_STREQ(linea.GetTexto(), "Brandola");
    EXPECT_EQ(linea.GetCursor(), 8u);

    Pulsa(INICIO);
    Pulsa('C', MOD_CONTROL);
    std::string copiado;
    ASSERT_TRUE(plataforma::PegaDelPortapapeles(copiado));
    EXPECT_EQ(copiado, "Brandola");

    // Only Control alone pastes.
    Pulsa('V', MOD_CONTROL | MOD_SHIFT, &tratado);
    EXPECT_FALSE(tratado);
}

}  // namespace
