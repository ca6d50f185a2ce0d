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
#include "Juego/Bichos/Bicho.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Interfaz/Coleccionario.h"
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
}

}  // namespace
