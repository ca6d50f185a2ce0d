// The information book and the collection book of the demo mission: the objectives page built
// from the mission file and what the player knows, the explanatory page and the notebook's map
// opened by clicking an objective, the map's four angles, "VIOLETA" with "NOVIOLETAS", and the
// collection book's pages, pieces, buttons and placement.
#include <filesystem>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Interfaz/Coleccionario.h"
#include "Juego/Interfaz/PaginasManual.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "platform/Plataforma.h"
#include "utils/EventoInput.h"
#include "utils/V_Boton.h"

namespace {

using prueba_mision::EntornoMision;

EventoInput Tecla(int32_t tecla, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = EVT_TECLA_PULSADA;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

EventoInput Clic(int32_t x, int32_t y)
{
    EventoInput e;
    e.tipo = EVT_IZQUIERDO_PULSADO;
    e.param1 = x;
    e.param2 = y;
    return e;
}

bool s_noVioletas = false;
bool OpcionPrueba(const char* nombre) { return s_noVioletas && std::strcmp(nombre, "NOVIOLETAS") == 0; }

class LibroMisionDemo : public EntornoMision {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        EntornoMision::SetUp();
        InstalacionJuego::Instancia().SetOpcionLinea(&OpcionPrueba);
    }
    void TearDown() override
    {
        s_noVioletas = false;
        InstalacionJuego::Instancia().SetOpcionLinea(nullptr);
        InstalacionJuego::RetiraMision(&mision);
        EntornoMision::TearDown();
    }
    void Carga(const char* nombre = "DEMO")
    {
        ASSERT_EQ(mision.Carga("DEMO", nombre), 0);
        InstalacionJuego::PublicaMision(&mision);
        libro = mision.GetLibro();
        ASSERT_NE(libro, nullptr);
        ASSERT_EQ(g_VentanasJuego, libro);
    }
    void Evento(const char* codigo) { g_Mundo->Gestores().GetIntendencia()->LanzaEvento(EmpaquetaCodigo(codigo)); }
    // The objectives page's texts in order.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> t;
        PaginaManual* p = libro->GetPaginaActual();
        if (p == nullptr) return t;
        for (auto& e : p->elementos)
            if (e->IsTexto()) t.push_back(static_cast<ElementoTexto&>(*e).texto);
        return t;
    }
    // A click on the first line of the objective of that text.
    void PulsaObjetivo(const std::string& texto)
    {
        for (auto& e : libro->GetPaginaActual()->elementos)
            if (e->IsTexto() && static_cast<ElementoTexto&>(*e).texto == texto) {
                const LineaIndice& l = libro->GetLineas()[static_cast<ElementoTexto&>(*e).linea];
                libro->ProcesaEvento(Clic(l.x + 30, l.y - 5));
                return;
            }
        ADD_FAILURE() << "no objective " << texto;
    }
    VentanasJuego* libro = nullptr;
};

TEST_F(LibroMisionDemo, TheBookOpensOnTheObjectivesThePlayerKnows)
{
    EscribeMision("LIBRO", Cambia(".OBJ1 [", ".OBJ0 [ .NOMBRE DESCONOCIDO .FLITXT DMO2 ] .OBJ1 ["));
    // A mission's own page file is named after the mission.
    const std::filesystem::path carpeta = std::filesystem::path("DATA") / "MISIONES" / "DEMO";
    std::filesystem::copy_file(std::filesystem::path(demo) / carpeta / "DEMO_Objetivos.txt",
                               instalacion / carpeta / "LIBRO_Objetivos.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Carga("LIBRO");
    // The pages of the manual and of the mission were read; the notebook comes first.
    ASSERT_GE(libro->GetNumPaginas(), 2u);
    EXPECT_EQ(libro->GetPagina(0)->nombre, "LIBRETAMANUAL");
    bool explicativa = false;
    for (size_t i = 0; i < libro->GetNumPaginas(); ++i)
        explicativa |= libro->GetPagina(i)->nombre == "PUENTE_EXPLICADO";
    EXPECT_TRUE(explicativa) << "the mission's own page file is read";
    libro->Abre();
    ASSERT_NE(libro->GetPaginaActual(), nullptr);
    EXPECT_EQ(libro->GetPaginaActual()->nombre, "OBJETIVOS");
    // Three titles; the bridge is known, the unknown entry is not, the ford and the clue are hidden.
    const std::vector<std::string> antes = Textos();
    ASSERT_EQ(antes.size(), 4u);
    EXPECT_EQ(antes[1], "Asegura el puente");
    libro->Cierra();
    Evento("VADO");
    libro->Abre();
    const std::vector<std::string> despues = Textos();
    ASSERT_EQ(despues.size(), 6u);
    EXPECT_EQ(despues[1], "Asegura el puente");
    EXPECT_EQ(despues[2], "Cruza el vado cuando se abra");
    EXPECT_EQ(despues[5], "El vado est\xe1 cerrado: los guardias lo vigilan");
    libro->Cierra();
    EXPECT_EQ(libro->GetPaginaActual(), nullptr);
}

TEST_F(LibroMisionDemo, AnAchievedObjectiveIsTicked)
{
    Carga();
    Evento("PUEN");
    libro->Abre();
    int32_t ok = 0;
    for (auto& e : libro->GetPaginaActual()->elementos)
        if (auto* g = dynamic_cast<ElementoGrafico*>(e.get()); g && g->imagenNombre == "Ok") {
            ++ok;
            EXPECT_EQ(g->anclado, 1);
            EXPECT_NE(g->imagen, nullptr) << "loaded at once";
        }
    EXPECT_EQ(ok, 1);
}

TEST_F(LibroMisionDemo, AnExplanatoryPageOpensInsteadOfTheMapAndEscapeLeavesIt)
{
    Carga();
    libro->Abre();
    PulsaObjetivo("Asegura el puente");
    ASSERT_NE(libro->GetPaginaActual(), nullptr);
    EXPECT_EQ(libro->GetPaginaActual()->nombre, "PUENTE_EXPLICADO");
    EXPECT_EQ(libro->ProcesaEvento(Tecla(plataforma::vk::ESCAPE)), VentanasJuego::SALIR);
}

TEST_F(LibroMisionDemo, TheNotebookShowsTheMapAndTurnsItWithAlt)
{
    Carga();
    Evento("VADO");
    libro->Abre();
    PulsaObjetivo("Cruza el vado cuando se abra");
    PaginaManual* nota = libro->GetPaginaActual();
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->nombre, "LIBRETAMANUAL");
    EXPECT_TRUE(libro->GetPrincipal().valido);
    EXPECT_TRUE(libro->GetDestino().valido);
    EXPECT_STREQ(libro->GetDestino().etiqueta, "Cruza el vado cuando se abra");
    ASSERT_EQ(nota->elementos.size(), 2u);
    auto* mapa = static_cast<ElementoGrafico*>(nota->elementos[1].get());
    const std::string primera = mapa->imagenNombre;
    EXPECT_EQ(primera.rfind("Manual_Libreta_", 0), 0u) << primera;
    EXPECT_NE(mapa->imagen, nullptr) << "the demo has the map pictures of four angles";
    std::vector<std::string> vistas;
    for (int32_t i = 0; i < 4; ++i) {
        libro->ProcesaEvento(Tecla(plataforma::vk::LEFT, MOD_ALT));
        vistas.push_back(static_cast<ElementoGrafico*>(nota->elementos[1].get())->imagenNombre);
    }
    EXPECT_EQ(vistas.back(), primera) << "four turns come back";
    EXPECT_NE(vistas[0], primera);
    EXPECT_EQ(libro->GetPaginaActual(), nota) << "Alt with the arrows turns no page";
    // Escape goes back to the objectives.
    EXPECT_EQ(libro->ProcesaEvento(Tecla(plataforma::vk::ESCAPE)), VentanasJuego::ATENDIDO);
    EXPECT_EQ(libro->GetPaginaActual()->nombre, "OBJETIVOS");
}

TEST_F(LibroMisionDemo, VioletaWithNoVioletasShowsNoMapButStillPointsTheViewers)
{
    EscribeMision("VIOLETA", Cambia(".NOMBRE_MISION DEMO", ".NOMBRE_MISION DEMO .VIOLETA 1"));
    s_noVioletas = true;
    Carga("VIOLETA");
    Evento("VADO");
    libro->Abre();
    PulsaObjetivo("Cruza el vado cuando se abra");
    ASSERT_NE(libro->GetPaginaActual(), nullptr);
    EXPECT_EQ(libro->GetPaginaActual()->nombre, "LIBRETAMANUAL");
    EXPECT_EQ(libro->IsVioleta(), 1);
    EXPECT_TRUE(libro->GetPaginaActual()->elementos.empty());
    EXPECT_TRUE(libro->GetPrincipal().valido);
}

TEST_F(LibroMisionDemo, HoveringOneLineOfALinkedBlockTurnsAllItsLinesRed)
{
    Carga();
    const std::string pagina =
        "ENLACES\nTEXTFMT DESTINO 3 0\n\"Un enlace largo que ocupa tres lineas del libro de campo\"\nENDTEXTFMT\n"
        "TEXTFMT ---- 8 0\n\"sin enlace\"\nENDTEXTFMT\nENDTOKEN\nDESTINO\nENDTOKEN\n";
    LeePaginasManual(*libro, pagina.data(), pagina.size());
    libro->Abre();
    libro->IrAPagina("ENLACES");
    ASSERT_EQ(libro->GetPaginaActual()->nombre, "ENLACES");
    auto& enlace = static_cast<ElementoTexto&>(*libro->GetPaginaActual()->elementos.at(0));
    const int32_t lineas = libro->MideTexto(enlace.texto.c_str(), 0, 3);
    ASSERT_GE(lineas, 2) << "the block takes several lines in the book's font";
    // Red pixels in the band of each index line, hovering nothing, then the block's second line.
    auto rojos = [&](int32_t linea) {
        prueba::LienzoPrueba lienzo(640, 480);
        libro->Pinta(lienzo.lienzo);
        const LineaIndice& l = libro->GetLineas()[linea];
        int32_t n = 0;
        // A line's text is written from 2 pixels above the line's y down.
        for (int32_t y = l.y - 2; y < l.y + 11; ++y)
            for (int32_t x = l.x; x < l.x + VentanasJuego::ANCHO_LINEA; ++x)
                n += lienzo.Pixel(x, y) == uint16_t(lienzo.lienzo.GetColor(255, 0, 0));
        return n;
    };
    for (int32_t k = 0; k < lineas; ++k) EXPECT_EQ(rojos(3 + k), 0) << "nothing hovered, line " << 3 + k;
    const LineaIndice& segunda = libro->GetLineas()[4];
    EventoInput mueve;
    mueve.tipo = EVT_RATON_MOVIDO;
    mueve.param1 = segunda.x + 10;
    mueve.param2 = segunda.y - 5;
    libro->ProcesaEvento(mueve);
    ASSERT_EQ(libro->GetLineaResaltada(), 4);
    for (int32_t k = 0; k < lineas; ++k) EXPECT_GT(rojos(3 + k), 0) << "line " << 3 + k << " of the block";
    EXPECT_EQ(rojos(3 + lineas), 0) << "the text without a link, on the line after the block";
    libro->Cierra();
}

TEST_F(LibroMisionDemo, TheUniformsObjectiveCountsWhatTheFreedPrisonersLeave)
{
    // Mission "CZ": its objective "REPARTE_UNIFORMES" (the ford's text), known from the start, and
    // its variable of freed prisoners at 1.
    std::string texto = textoDemo;
    auto cambia = [&](const std::string& de, const std::string& a) {
        const size_t i = texto.find(de);
        ASSERT_NE(i, std::string::npos) << de;
        texto.replace(i, de.size(), a);
    };
    cambia(".OBJETIVOS ( [ .NOMBRE DMO1", ".OBJETIVOS ( [ .NOMBRE REPARTE_UNIFORMES .VISINI 1 ] [ .NOMBRE DMO1");
    cambia(".OBJ1 [", ".OBJ0 [ .NOMBRE REPARTE_UNIFORMES .FLITXT DMO2 ] .OBJ1 [");
    cambia(".VARIABLES (", ".VARIABLES ( [ .VAR PRIS_LIBERADOS .TIPO INT .VALOR 1 ]");
    EscribeMision("CZ", texto);
    Carga("CZ");
    // Two entities of the world hand uniforms out; the book counts them when it is made.
    int32_t marcados = 0;
    CIteradorLista<Ente*> it;
    for (it.Inicia(&g_Mundo->Listas().GetEntes(), true); !it.IsFinal(); it.Avanza())
        if (Ente* e = it.Actual(); e && marcados < 2 && (e->flags & 0x400) == 0) {
            e->flags |= 0x400;
            ++marcados;
        }
    it.Termina();
    ASSERT_EQ(marcados, 2) << "the demo world has entities enough";
    ASSERT_EQ(libro->Inicializa("CZ"), 0);
    const int32_t contador = libro->GetContadorMision();
    ASSERT_GE(contador, 2);
    const std::string vado = "Cruza el vado cuando se abra";
    libro->Abre();
    std::vector<std::string> t = Textos();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1], vado + " (" + std::to_string(contador - 1) + ")");
    libro->Cierra();
    // Once the freed prisoners reach the count, the objective shows none.
    VariablesMision* variables = g_Mundo->Gestores().GetIntendencia()->GetVariables();
    variables->GetVariable(variables->GetIndiceVariable("PRIS_LIBERADOS"))->entero = contador;
    libro->Abre();
    t = Textos();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1], vado);
    libro->Cierra();
    // Another mission's book counts nothing.
    ASSERT_EQ(libro->Inicializa("DEMO"), 0);
    EXPECT_EQ(libro->GetContadorMision(), 0);
}

// ---- The collection book ----

TEST_F(LibroMisionDemo, TheDemoCollectionHasTwoPagesOfThreePieces)
{
    Carga();
    Coleccionario* c = mision.GetColeccionario();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsConPaginas());
    EXPECT_EQ(c->GetNumPaginas(), 2);
    EXPECT_EQ(c->GetNumPiezas(), 3);
    EXPECT_EQ(c->GetPagina(), 1);
    EXPECT_STREQ(c->GetFicheroPiezas(), "COLECCION_DEMO.GRL");
    const Coleccionario::Pieza& b = c->GetPaginas()[0].piezas[1];
    EXPECT_EQ(b.id, 1);
    EXPECT_STREQ(b.bitmap, "PIEZA_B");
    EXPECT_EQ(b.x, 220.0f);
    EXPECT_EQ(b.y, 120.0f);
    ASSERT_EQ(c->CargaGraficos(), 0);
    for (const auto& p : c->GetPaginas())
        for (const auto& pieza : p.piezas) EXPECT_NE(pieza.imagen, nullptr) << pieza.bitmap;
    // The buttons turn within the count; only clicks count.
    const struct {
        V_Boton* boton;
        int32_t tipo, pagina;
    } pasos[] = {
        {c->GetBotonAnterior(), V_Boton::COMANDO_IZQUIERDO, 1},
        {c->GetBotonSiguiente(), V_Boton::COMANDO_DERECHO, 1},
        {c->GetBotonSiguiente(), V_Boton::COMANDO_IZQUIERDO, 2},
        {c->GetBotonSiguiente(), V_Boton::COMANDO_IZQUIERDO, 2},
        {c->GetBotonAnterior(), V_Boton::COMANDO_IZQUIERDO, 1},
    };
    for (const auto& p : pasos) {
        c->PulsaBoton(p.boton, p.tipo);
        EXPECT_EQ(c->GetPagina(), p.pagina);
    }
    // Centred on the screen, or at 0 on a side the background does not fit.
    c->ColocaEn(640, 480);
    EXPECT_EQ(c->GetFondoX(), 70);
    EXPECT_EQ(c->GetFondoY(), 50);
    c->ColocaEn(400, 300);
    EXPECT_EQ(c->GetFondoX(), 0);
    EXPECT_EQ(c->GetFondoY(), 0);
    c->LiberaGraficos();
    EXPECT_EQ(c->GetPaginas()[0].piezas[0].imagen, nullptr);
}

TEST_F(LibroMisionDemo, AOnePageBookShowsNoButtonsAndOnlyTheCollectedPiecesItCanFind)
{
    const std::string libroUnico =
        ".COLECCIONARIO [ .FICHERO_GRAFICOS COLECCION_DEMO.GRL .PAGINAS ( [ .TROZOS ( "
        "[ .ID 0 .BITMAP PIEZA_A .COORDENADAS_PANTALLA ( 90 120 ) ] [ .ID 1 .BITMAP NO_ESTA .COORDENADAS_PANTALLA "
        "( 220 120 ) ] [ .ID 2 .COORDENADAS_PANTALLA ( 350 120 ) ] ) ] ) ]";
    std::string texto = textoDemo;
    // The demo's own collectible is no piece here: the test's three are the world's.
    const std::string coleccionable = ".COMPORTAMIENTO ( ComporChichinabo [ .ID_CHICHINABO 3 ] )";
    if (const size_t c = texto.find(coleccionable); c != std::string::npos) texto.erase(c, coleccionable.size());
    const size_t i = texto.find(".COLECCIONARIO [");
    ASSERT_NE(i, std::string::npos);
    const size_t j = texto.find(".PAGINAS (", i);
    const size_t fin = texto.find("\n  ]", j);
    ASSERT_NE(fin, std::string::npos);
    texto.replace(i, fin + 4 - i, libroUnico);
    EscribeMision("UNICA", texto);
    Carga("UNICA");
    Coleccionario* c = mision.GetColeccionario();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetNumPaginas(), 1);
    EXPECT_EQ(c->GetPaginas()[0].piezas[2].id, 2);
    EXPECT_EQ(c->GetPaginas()[0].piezas[2].bitmap[0], '\0') << "a piece without a bitmap";
    ASSERT_EQ(c->CargaGraficos(), 0);
    EXPECT_EQ(c->GetPaginas()[0].piezas[1].imagen, nullptr) << "not in the pieces' library";
    // Three pieces in the world, every one collected: the one whose picture was found shows.
    int32_t numeros[3] = {0, 1, 2};
    for (int32_t k = 0; k < 3; ++k) {
        auto* b = new Bicho;
        ASSERT_EQ(b->Crea(("Pieza" + std::to_string(k)).c_str(), "NEUTRAL", "", nullptr), 0);
        b->SetTipoCompor(TIPO_CHICHINABO, &numeros[k]);
        ASSERT_TRUE(g_Mundo->AnadeBicho(b));
    }
    g_Mundo->AplicaOperacionesListas();
    GestorChichinabos& piezas = *g_Mundo->Gestores().GetIntendencia()->GetPiezas();
    piezas.Inicia();
    ASSERT_TRUE(piezas.HayPiezas());
    for (int32_t k = 0; k < 3; ++k) piezas.RecogePieza(k);
    prueba::LienzoPrueba lienzo(640, 480);
    c->Pinta(lienzo.lienzo);
    EXPECT_EQ(c->GetBotonAnterior()->GetImagen(), nullptr);
    EXPECT_EQ(c->GetBotonSiguiente()->GetImagen(), nullptr);
    // The background centred at (70, 50): the first frame holds its piece, the other two stay
    // empty alike.
    ASSERT_EQ(c->GetFondoX(), 70);
    const uint16_t pieza = lienzo.Pixel(70 + 90 + 30, 50 + 120 + 30),
                   vacio = lienzo.Pixel(70 + 220 + 30, 50 + 120 + 30);
    EXPECT_NE(pieza, vacio);
    EXPECT_EQ(lienzo.Pixel(70 + 350 + 30, 50 + 120 + 30), vacio);
    // The counter reads "1/1", centred over the background, 40 below its top: the same text drawn
    // with the book's font over the same picture changes nothing.
    std::unique_ptr<GEFuente> fuente = GEFuente::Crea("DATA\\FONTS\\Font_12_Color.fnc");
    ASSERT_TRUE(fuente && fuente->IsCargada());
    prueba::LienzoPrueba copia(640, 480);
    c->Pinta(copia.lienzo);
    const int32_t ancho = fuente->GetAnchoTexto("1/1");
    ASSERT_GT(ancho, 0);
    const int32_t x = 70 + (500 - ancho) / 2;
    copia.lienzo.PintaTexto(fuente.get(), x, 50 + 40, copia.lienzo.GetColor(0, 0, 0), "1/1", 1);
    const uint16_t papel = lienzo.Pixel(70 + 20, 50 + 30);
    int32_t escritos = 0;
    for (int32_t y = 50 + 30; y < 50 + 62; ++y)
        for (int32_t px = 70 + 12; px < 570 - 12; ++px) {
            ASSERT_EQ(copia.Pixel(px, y), lienzo.Pixel(px, y)) << px << ", " << y;
            escritos += lienzo.Pixel(px, y) != papel;
        }
    EXPECT_GT(escritos, 0) << "the counter is drawn";
}

}  // namespace
