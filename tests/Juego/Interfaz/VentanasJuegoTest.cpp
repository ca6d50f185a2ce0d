// The information book without a mission: page files read into pages, the text of formatted
// blocks, the word-wrapping layout over the index lines, pages split into "EXTENSION" chains,
// the turning rule, the index lines under the mouse and the keys and clicks of the book. Without
// its font the book measures every character 6 pixels wide, so the layouts here are exact.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Interfaz/PaginasManual.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "platform/Plataforma.h"
#include "utils/EventoInput.h"
#include "utils/V_Boton.h"

namespace {

// The key mapping: "ZOOM_IN" on the Z key, "PAUSA" with no key, nothing else.
class EntornoTeclas : public EntornoVentanasJuego {
public:
    int32_t BuscaComando(const char* nombre) override
    {
        if (std::strcmp(nombre, "ZOOM_IN") == 0) return 2;
        if (std::strcmp(nombre, "PAUSA") == 0) return 9;
        return 255;
    }
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud) override
    {
        std::snprintf(texto, size_t(longitud), "%s", comando == 2 ? "\"Z\"" : "");
    }
    const NodoDatos* AbreMision() override { return nullptr; }
    void CierraMision() override {}
    const char* GetNombreSesion() override { return nullptr; }
    bool IsOpcion(const char*) override { return false; }
    const char* GetTextoMision(const char*) override { return nullptr; }
    GestorVisores* GetVisores() override { return nullptr; }
    bool HayVistasExterior() override { return false; }
    int32_t GetCuadranteVistaExterior(int32_t) override { return -1; }
    bool ProyectaVistaExterior(int32_t, const float*, float&, float&) override { return false; }
    int32_t CuentaUniformes() override { return 0; }
};

EventoInput Tecla(int32_t tecla, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = EVT_TECLA_PULSADA;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

EventoInput Raton(int32_t tipo, int32_t x, int32_t y)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = x;
    e.param2 = y;
    return e;
}

std::string Bloque(const std::string& lineas) { return "P\nTEXTFMT ---- 1 0\n" + lineas + "\nENDTEXTFMT\nENDTOKEN\n"; }

class LibroPaginasTest : public ::testing::Test {
protected:
    void Lee(const std::string& texto) { LeePaginasManual(libro, texto.data(), texto.size()); }
    const ElementoTexto& Texto(size_t pagina, size_t elemento)
    {
        return static_cast<const ElementoTexto&>(*libro.GetPagina(pagina)->elementos.at(elemento));
    }
    std::vector<std::string> Nombres()
    {
        std::vector<std::string> n;
        for (size_t i = 0; i < libro.GetNumPaginas(); ++i) n.push_back(libro.GetPagina(i)->nombre);
        return n;
    }

    EntornoTeclas entorno;
    VentanasJuego libro{&entorno};
};

TEST_F(LibroPaginasTest, FormattedBlocksCopyTheirQuotedStringsAndInsertKeys)
{
    const struct {
        const char* caso;
        const char* lineas;
        const char* texto;
    } casos[] = {
        {"a key between two strings", "\"Pulsa\" #key ZOOM_IN \"para acercar\"", "Pulsa \"Z\"para acercar"},
        {"a key command last is lost", "\"Pulsa\" #key ZOOM_IN", "Pulsa"},
        {"a string over two lines", "\"una linea\nla siguiente\"", "una linea la siguiente"},
        {"the next line opens with a quote", "\"uno\"\n\"dos\"", "uno dos"},
        {"an unknown command is written as it is", "\"a\" #key NADA \"b\"", "a NADAb"},
        {"a command without a key", "\"a\" #key PAUSA \"b\"", "a -b"},
        {"the word must be exact", "\"a\" #KEY ZOOM_IN \"b\"", "a b"},
        {"other words are dropped", "basura \"a\"", "a"},
        {"nothing quoted", "#key ZOOM_IN", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VentanasJuego otro{&entorno};
        const std::string fichero = Bloque(c.lineas);
        LeePaginasManual(otro, fichero.data(), fichero.size());
        ASSERT_EQ(otro.GetNumPaginas(), 1u);
        ASSERT_EQ(otro.GetPagina(0)->elementos.size(), 1u);
        EXPECT_EQ(static_cast<const ElementoTexto&>(*otro.GetPagina(0)->elementos[0]).texto, c.texto);
    }
}

TEST_F(LibroPaginasTest, PageFilesGiveNamedPagesOfPicturesAndTexts)
{
    Lee("\n\nMENU PRINCIPAL\nGFX INDICE Sello FOTOS.GRL 250 40\nTEXTFMT ---- 3 1 7 7\n\"Titulo\"\nENDTEXTFMT\n"
        "cualquier cosa\nBLOQUEA\nENDTOKEN\nOTRA\nGFX ---- Foto\nTEXTFMT\n\"x\"\nENDTEXTFMT\n");
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"MENU PRINCIPAL", "OTRA"}));
    const PaginaManual& p = *libro.GetPagina(0);
    EXPECT_EQ(p.tipo, PaginaManual::TEXTO);
    EXPECT_EQ(p.conGraficos, 1);
    EXPECT_EQ(p.bloquea, 1);
    EXPECT_EQ(p.orden, -1);
    EXPECT_EQ(p.ultimaCadena, 1);
    ASSERT_EQ(p.elementos.size(), 2u);
    const auto& g = static_cast<const ElementoGrafico&>(*p.elementos[0]);
    EXPECT_EQ(g.enlace, "INDICE");
    EXPECT_EQ(g.imagenNombre, "Sello");
    EXPECT_EQ(g.libreria, "FOTOS.GRL");
    EXPECT_EQ(g.x, 250);
    EXPECT_EQ(g.y, 40);
    // A block without a link at a positive line goes to the running line, which starts at 2.
    EXPECT_EQ(Texto(0, 1).linea, 2);
    EXPECT_EQ(Texto(0, 1).centrado, 1);
    EXPECT_TRUE(Texto(0, 1).enlace.empty());
    // Missing fields stay empty or zero; "----" is no link.
    const PaginaManual& q = *libro.GetPagina(1);
    const auto& h = static_cast<const ElementoGrafico&>(*q.elementos[0]);
    EXPECT_TRUE(h.enlace.empty());
    EXPECT_EQ(h.imagenNombre, "Foto");
    EXPECT_TRUE(h.libreria.empty());
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(Texto(1, 1).linea, 0);
}

TEST_F(LibroPaginasTest, OverlongFieldsAreMissingNotCut)
{
    const std::string largo(200, 'A');
    Lee("P\nGFX " + largo + " Imagen " + largo + ".GRL 1 2\nENDTOKEN\n");
    const auto& g = static_cast<const ElementoGrafico&>(*libro.GetPagina(0)->elementos.at(0));
    EXPECT_TRUE(g.enlace.empty());
    EXPECT_EQ(g.imagenNombre, "Imagen");
    EXPECT_TRUE(g.libreria.empty());
    EXPECT_EQ(g.x, 1);
}

TEST_F(LibroPaginasTest, TextWrapsOverTheIndexLines)
{
    libro.SeleccionaDisposicion(false);
    // 140 pixels are 23 characters; line 15 has indent 28 and the last line loses 28 more.
    const struct {
        const char* caso;
        std::string texto;
        int32_t sangria, inicio, lineas;
    } casos[] = {
        {"empty", "", 0, 0, 1},
        {"fits", "uno dos tres", 0, 0, 1},
        {"22 characters fit", std::string(22, 'a'), 0, 0, 1},
        {"a word reaching the width moves", "aaaaaaaaaa bbbbbbbbbbbbb", 0, 0, 2},
        {"a word just below the width stays", "aaaaaaaaaa bbbbbbbbbbbb", 0, 0, 1},
        {"leading spaces", "   uno", 0, 0, 1},
        {"one long word stays alone", std::string(60, 'x'), 0, 0, 1},
        {"a long word after another", "a " + std::string(60, 'x'), 0, 0, 2},
        {"the indent narrows the line", "aaaaaaaaaa bbbbbbbbb", 20, 0, 2},
        {"without the indent it fits", "aaaaaaaaaa bbbbbbbbb", 0, 0, 1},
        {"line 15 is indented", "aaaaaaaaaa bbbbbbbb", 0, 15, 2},
        {"the last line is shorter", "aaaaaaaaaa bbbbbbbb", 0, 31, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(libro.MideTexto(c.texto.c_str(), c.sangria, c.inicio), c.lineas);
    }
    // The cut is the first character of the first line at or past the count.
    const std::string t = "aaaaaaaaaa bbbbbbbbbb cccccccccc";
    EXPECT_EQ(libro.PosicionCorte(t.c_str(), 0, 30, 31), 22);
    EXPECT_EQ(libro.PosicionCorte(t.c_str(), 0, 0, 32), int32_t(t.size()));
}

TEST_F(LibroPaginasTest, ADoubleByteFontBreaksAtTheIdeographicSpaceAndNeverInsideACharacter)
{
    libro.SeleccionaDisposicion(false);
    // Lead bytes 0x81 to 0x9F; the ideographic space is 0x81 0x40. Every byte measures 6 pixels.
    ReglaPalabras doble;
    doble.dobleByte = true;
    for (int32_t b = 0x81; b <= 0x9F; ++b) doble.primerByte[size_t(b)] = true;
    doble.espacioAlto = 0x81;
    doble.espacioBajo = 0x40;
    auto caracteres = [](int32_t n, const char* c) {
        std::string t;
        for (int32_t i = 0; i < n; ++i) t += c;
        return t;
    };
    const std::string ideografico = "\x81\x40";
    const struct {
        const char* caso;
        std::string texto;
        bool conRegla;
        int32_t lineas, corte;  // the lines, and where the second line starts (-1: the end)
    } casos[] = {
        // 60 + 6 + 84 pixels: the second word goes to the next line.
        {"a break at the ideographic space", caracteres(5, "\x82\xA0") + ideografico + caracteres(7, "\x82\xA2"), true,
         2, 12},
        // 60 + 6 + 72: the space is written as one space, so both fit (as two bytes they would not).
        {"the ideographic space is one space wide", caracteres(5, "\x82\xA0") + ideografico + caracteres(6, "\x82\xA2"),
         true, 1, -1},
        // In a single-byte font the pair is no separator: one long word alone on its line.
        {"a single-byte font", caracteres(5, "\x82\xA0") + ideografico + caracteres(7, "\x82\xA2"), false, 1, -1},
        // A space byte that is the second byte of a character is part of it: the run after the
        // first word is one word.
        {"a character ending in a space byte", "AAAAAAAAAA " + caracteres(15, "\x82 "), true, 2, 11},
        {"the same bytes single-byte", "AAAAAAAAAA " + caracteres(15, "\x82 "), false, 2, 23},
        {"a lead byte at the very end", "AB\x82", true, 1, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        libro.SetReglaPalabras(c.conRegla ? doble : ReglaPalabras{});
        EXPECT_EQ(libro.MideTexto(c.texto.c_str(), 0, 0), c.lineas);
        EXPECT_EQ(libro.PosicionCorte(c.texto.c_str(), 0, 0, 1), c.corte < 0 ? int32_t(c.texto.size()) : c.corte);
    }
    libro.SetReglaPalabras(ReglaPalabras{});
}

TEST_F(LibroPaginasTest, FortyLinesSplitIntoAnExtensionChain)
{
    std::string lineas;
    for (int32_t i = 0; i < 40; ++i) lineas += "\"" + std::string(20, char('a' + i % 26)) + "\"\n";
    Lee("LARGA\nTEXTFMT ---- 0 0\n" + lineas + "ENDTEXTFMT\nTEXTFMT ---- 0 0\n\"despues\"\nENDTEXTFMT\nENDTOKEN\n");
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"LARGA", "EXTENSION"}));
    const PaginaManual& a = *libro.GetPagina(0);
    const PaginaManual& b = *libro.GetPagina(1);
    EXPECT_EQ(a.orden, 0);
    EXPECT_EQ(a.ultimaCadena, 0);
    EXPECT_EQ(b.orden, 1);
    EXPECT_EQ(b.ultimaCadena, 1);
    EXPECT_EQ(b.conGraficos, 0);
    // The first page keeps the 32 lines that fit; the rest and the next block move on.
    libro.SeleccionaDisposicion(false);
    EXPECT_EQ(libro.MideTexto(Texto(0, 0).texto.c_str(), 0, 0), 32);
    ASSERT_EQ(b.elementos.size(), 2u);
    EXPECT_EQ(Texto(1, 0).linea, 1);
    EXPECT_EQ(libro.MideTexto(Texto(1, 0).texto.c_str(), 0, 1), 8);
    EXPECT_EQ(Texto(1, 1).texto, "despues");
    EXPECT_EQ(Texto(1, 1).linea, 9);
    // Turning follows the chain: the extension goes on from its page and back.
    libro.IrAPagina("LARGA");
    libro.PaginaSiguiente();
    EXPECT_EQ(libro.GetIndiceActual(), 1);
    libro.PaginaAnterior();
    EXPECT_EQ(libro.GetIndiceActual(), 0);
}

TEST_F(LibroPaginasTest, PagesTurnFreelyExceptIntoTheirOwnChains)
{
    struct Pagina {
        const char* nombre;
        uint8_t bloquea;
        int32_t orden;
    };
    auto pagina = [](const char* nombre, uint8_t bloquea, int32_t orden) { return Pagina{nombre, bloquea, orden}; };
    auto crea = [](const Pagina& p) {
        auto nueva = std::make_unique<PaginaManual>(p.nombre, PaginaManual::TEXTO);
        nueva->bloquea = p.bloquea;
        nueva->orden = p.orden;
        return nueva;
    };
    const struct {
        const char* caso;
        Pagina a, b;
        bool puede;
    } casos[] = {
        {"ordinary pages", pagina("A", 0, -1), pagina("B", 0, -1), true},
        {"onto the objectives", pagina("A", 0, -1), pagina("OBJETIVOS", 0, -1), false},
        {"from the notebook", pagina("LIBRETAMANUAL", 0, -1), pagina("B", 0, -1), false},
        {"objectives to objectives", pagina("OBJETIVOS", 0, -1), pagina("OBJETIVOS", 0, -1), true},
        {"within a chain", pagina("OBJETIVOS", 0, 0), pagina("EXTENSION", 0, 1), true},
        {"backwards in a chain", pagina("EXTENSION", 0, 1), pagina("OBJETIVOS", 0, 0), false},
        {"a blocking page", pagina("A", 1, -1), pagina("B", 0, -1), false},
        {"a blocking chain", pagina("A", 1, 0), pagina("EXTENSION", 1, 1), true},
        {"a nameless page", pagina("", 0, -1), pagina("B", 0, -1), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(VentanasJuego::PuedePasarPagina(crea(c.a).get(), crea(c.b).get()), c.puede);
    }
}

TEST_F(LibroPaginasTest, TheArrowsStopAtTheEndsAndTheMissionButtonReachesTheObjectives)
{
    ASSERT_EQ(libro.Inicializa(""), 0);
    Lee("MENUPRIN\nTEXTFMT DOS 1 0\n\"Ir a dos\"\nENDTEXTFMT\nENDTOKEN\nDOS\nTEXTFMT ---- 1 0\n\"dos\"\nENDTEXTFMT\n");
    libro.AnadePagina(std::make_unique<PaginaManual>("OBJETIVOS", PaginaManual::OBJETIVOS), true);
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"LIBRETAMANUAL", "MENUPRIN", "DOS", "OBJETIVOS"}));
    libro.IrAPagina("MENUPRIN");
    libro.ProcesaEvento(Tecla(plataforma::vk::LEFT));
    EXPECT_EQ(libro.GetIndiceActual(), 1) << "the notebook blocks";
    libro.ProcesaEvento(Tecla(plataforma::vk::RIGHT));
    EXPECT_EQ(libro.GetIndiceActual(), 2);
    libro.ProcesaEvento(Tecla(plataforma::vk::RIGHT));
    EXPECT_EQ(libro.GetIndiceActual(), 2) << "turning onto the objectives is refused";
    libro.ProcesaBoton(libro.GetBoton(VentanasJuego::MISION), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(libro.GetIndiceActual(), 3);
    libro.ProcesaEvento(Tecla(plataforma::vk::RIGHT));
    EXPECT_EQ(libro.GetIndiceActual(), 3) << "the last page";
    libro.ProcesaBoton(libro.GetBoton(VentanasJuego::MENU_PRINCIPAL), V_Boton::COMANDO_DERECHO, 0);
    EXPECT_EQ(libro.GetIndiceActual(), 3) << "only clicks count";
    libro.ProcesaBoton(libro.GetBoton(VentanasJuego::MENU_PRINCIPAL), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(libro.GetIndiceActual(), 1);
    // An unknown name goes to the index.
    libro.IrAPagina("NO_EXISTE");
    EXPECT_EQ(libro.GetPaginaActual()->nombre, "MENUPRIN");
}

TEST_F(LibroPaginasTest, IndexClicksFollowLinksOnTheirLinesOnly)
{
    Lee("MENUPRIN\nTEXTFMT DOS 3 0\n\"Un enlace largo que ocupa dos lineas del libro\"\nENDTEXTFMT\n"
        "TEXTFMT TRES 15 0\n\"quince\"\nENDTEXTFMT\nENDTOKEN\n"
        "DOS\nTEXTFMT ---- 1 0\n\"dos\"\nENDTEXTFMT\nENDTOKEN\nTRES\nTEXTFMT ---- 1 0\n\"tres\"\nENDTEXTFMT\n");
    libro.SeleccionaDisposicion(false);
    const struct {
        const char* caso;
        int32_t x, y;
        int32_t linea;
        const char* pagina;
    } casos[] = {
        {"in the fold between the pages", 200, 60, -1, "MENUPRIN"},
        {"left of the lines", 40, 50, -1, "MENUPRIN"},
        {"the link's first line", 44 + 10, 95 - 1, 3, "DOS"},
        {"the link's second line", 44 + 10, 109 - 1, 4, "DOS"},
        {"line 15 before its indent", 44 + 27, 268 - 1, -1, "MENUPRIN"},
        {"line 15 from its indent", 44 + 28, 268 - 1, 15, "TRES"},
        {"a line without a link", 44, 137 - 5, 6, "MENUPRIN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        libro.IrAPagina("MENUPRIN");
        EXPECT_EQ(libro.LineaEnPunto(c.x, c.y), c.linea);
        libro.ProcesaEvento(Raton(EVT_IZQUIERDO_PULSADO, c.x, c.y));
        ASSERT_NE(libro.GetPaginaActual(), nullptr);
        EXPECT_EQ(libro.GetPaginaActual()->nombre, c.pagina);
    }
    // Hovering the second line of the link highlights the whole block.
    libro.IrAPagina("MENUPRIN");
    libro.ProcesaEvento(Raton(EVT_RATON_MOVIDO, 44 + 10, 109 - 1));
    EXPECT_EQ(libro.GetLineaResaltada(), 4);
    auto& enlace = const_cast<ElementoTexto&>(Texto(0, 0));
    EXPECT_EQ(libro.MideTexto(enlace.texto.c_str(), 0, 3), 3);
    for (int32_t linea : {3, 4, 5}) EXPECT_STREQ(enlace.GetEnlace(libro, linea), "DOS") << linea;
    EXPECT_EQ(enlace.GetEnlace(libro, 6), nullptr);
    // The last line of the layout is 112 pixels wide from its x.
    EXPECT_EQ(libro.LineaEnPunto(224 + 111, 277 - 1), 31);
    EXPECT_EQ(libro.LineaEnPunto(224 + 112, 277 - 1), -1);
}

TEST_F(LibroPaginasTest, EscapeLeavesTheBookUnlessTheNotebookOrABlockingPageIsShown)
{
    Lee("MENUPRIN\nTEXTFMT ---- 1 0\n\"x\"\nENDTEXTFMT\nENDTOKEN\nCERRADA\nBLOQUEA\nENDTOKEN\n");
    libro.AnadePagina(std::make_unique<PaginaManual>("LIBRETAMANUAL", PaginaManual::LIBRETA), false);
    libro.AnadePagina(std::make_unique<PaginaManual>("OBJETIVOS", PaginaManual::OBJETIVOS), true);
    const struct {
        const char* caso;
        const char* pagina;
        EventoInput evento;
        uint8_t respuesta;
        const char* despues;
    } casos[] = {
        {"Escape on a text page", "MENUPRIN", Tecla(plataforma::vk::ESCAPE), VentanasJuego::SALIR, "MENUPRIN"},
        {"right release on a text page", "MENUPRIN", Raton(EVT_DERECHO_SOLTADO, 5, 5), VentanasJuego::SALIR,
         "MENUPRIN"},
        {"Escape on the notebook", "LIBRETAMANUAL", Tecla(plataforma::vk::ESCAPE), VentanasJuego::ATENDIDO,
         "OBJETIVOS"},
        {"Escape on a blocking page", "CERRADA", Tecla(plataforma::vk::ESCAPE), VentanasJuego::ATENDIDO, "OBJETIVOS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        libro.IrAPagina(c.pagina);
        EXPECT_EQ(libro.ProcesaEvento(c.evento), c.respuesta);
        ASSERT_NE(libro.GetPaginaActual(), nullptr);
        EXPECT_EQ(libro.GetPaginaActual()->nombre, c.despues);
    }
}

}  // namespace
