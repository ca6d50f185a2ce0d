// The demo data set's layout file read as a mission reads it: from "DATA\INTERFAZ\", with the
// mission's interface libraries. Every kind of element it defines is built, in the main terminal
// and in the twelve panel terminals; the notebook map, whose window the mission makes, is not. The
// face row's faces lie on its background.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/ControlMulti.h"
#include "Juego/Interfaz/ElementosTerminal.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

namespace {

// The faces are drawn by parts of the interface made elsewhere; here they draw nothing.
struct CaraMuda : DibujoCara {
    void Pinta(GELienzo&, const GERect&, const DescriptorElemento::Cara&) override {}
};
struct ColaMuda : ColaCara {
    void Encola(int32_t, int32_t, int32_t, int32_t, bool, bool) override {}
    void EncolaDos(int32_t, int32_t, int32_t, int32_t, bool, int32_t, int32_t, int32_t) override {}
    bool Pinta(GELienzo&, int32_t, int32_t) override { return false; }
    GEImagen* GetImagenActual() override { return nullptr; }
};

struct DuenoDemo : DuenoLayout {
    GEConjuntoLibrerias librerias;
    V_Ventana* raiz = nullptr;
    void PulsaElemento(int32_t, int32_t) override {}
    void PulsaElementoSecundario(int32_t, int32_t) override {}
    bool IsComandoEnEvento(int32_t, const EventoInput&) override { return false; }
    GEConjuntoLibrerias* GetLibreriasInterfaz() override { return &librerias; }
    V_Ventana* GetRaiz() override { return raiz; }
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos&, const InfoBoton*) override
    {
        return std::make_unique<CaraMuda>();
    }
    std::unique_ptr<ColaCara> CreaColaCara() override { return std::make_unique<ColaMuda>(); }
};

TipoElementoInterfaz Tipo(ControlTerminal* e)
{
    if (dynamic_cast<ControlMulti*>(e)) return ELEMENTO_MULTI;
    if (dynamic_cast<ControlBoton*>(e)) return ELEMENTO_BOTON;
    if (dynamic_cast<ControlStatic*>(e)) return ELEMENTO_STATIC;
    if (dynamic_cast<ControlCara*>(e)) return ELEMENTO_CARA;
    if (dynamic_cast<ControlGestorCaras*>(e)) return ELEMENTO_GESTORCARAS;
    if (dynamic_cast<ControlLibreta*>(e)) return ELEMENTO_LIBRETA;
    if (dynamic_cast<ControlBarra*>(e)) return ELEMENTO_BARRA;
    if (dynamic_cast<ControlTriBarra*>(e)) return ELEMENTO_TRIBARRA;
    if (dynamic_cast<ControlCaraSeleccionada*>(e)) return ELEMENTO_CARASELECCIONADA;
    if (dynamic_cast<ControlContador*>(e)) return ELEMENTO_CONTADOR;
    return ELEMENTO_TECLA;
}

class InterfazDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
        anteriorOpciones = g_Configuracion;
        g_Configuracion = &opciones;
        const GERect rect{0, 0, 800, 600};
        raiz.Crea(1, "RAIZ", &rect);
        dueno.raiz = &raiz;
        dueno.librerias.Inicializa();
        ASSERT_NE(dueno.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL"), nullptr);
    }
    void TearDown() override
    {
        layout.Libera();
        dueno.librerias.Libera();
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    V_Ventana raiz;
    DuenoDemo dueno;
    LayoutInterfaz layout;
};

TEST_F(InterfazDemoTest, ConstruyeSusElementosEnLosTreceTerminales)
{
    ASSERT_EQ(layout.Carga(&dueno), 0);
    EXPECT_NE(layout.GetLibreriaFondos(), nullptr);
    // The fixed elements of the main terminal; the notebook map waits for its window.
    for (const char* n : {"OJO", "CAMARA", "MAPA", "INTERROGACION", "SCROLLCARASIZDA", "SCROLLCARASDCHA",
                          "CARASELECCIONADA", "FONDO_CARAS", "FONDO_OJO", "FONDO_BARRA", "CUADERNO", "CAMINO",
                          "COLECCIONARIO", "FONDO_CAMINO", "FONDO_COLECCIONARIO", "GESTORCARAS"})
        EXPECT_NE(layout.BuscaElemento(0, GetIndiceElementoInterfaz(n)), nullptr) << n;
    EXPECT_EQ(layout.BuscaElemento(0, GetIndiceElementoInterfaz("LIBRETA")), nullptr);

    // What the interface registers: the faces and the global elements in terminal 0, a backpack
    // panel's elements in each panel terminal (the last two hold the multiple and crowd panels).
    for (int32_t id = 1; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) ASSERT_EQ(layout.CreaElementoPorId(0, 0, id), 0);
    for (int32_t t = 1; t <= 10; ++t)
        for (int32_t id = 1; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) layout.CreaElementoPorId(t, 1, id);
    for (int32_t id = 1; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) {
        layout.CreaElementoPorId(11, 2, id);
        layout.CreaElementoPorId(12, 3, id);
    }
    ASSERT_EQ(layout.FinalizaCarga(800, 600), 0);

    std::map<TipoElementoInterfaz, int32_t> tipos;
    std::map<int32_t, int32_t> porTerminal;
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) {
        CIteradorLista<ControlTerminal*> it;
        for (it.Inicia(layout.GetElementos(t), true); !it.IsFinal(); it.Avanza()) {
            ++tipos[Tipo(it.Actual())];
            ++porTerminal[t];
        }
    }
    EXPECT_EQ(tipos[ELEMENTO_CARA], 10);
    EXPECT_EQ(tipos[ELEMENTO_CARASELECCIONADA], 1);
    EXPECT_EQ(tipos[ELEMENTO_GESTORCARAS], 1);
    EXPECT_EQ(tipos[ELEMENTO_CONTADOR], 1);
    EXPECT_EQ(tipos[ELEMENTO_TECLA], 1);
    EXPECT_EQ(tipos[ELEMENTO_STATIC], 6 + 2);
    EXPECT_EQ(tipos[ELEMENTO_MULTI], 10);
    EXPECT_EQ(tipos[ELEMENTO_BARRA], 10);
    EXPECT_EQ(tipos[ELEMENTO_TRIBARRA], 10);
    EXPECT_EQ(tipos[ELEMENTO_LIBRETA], 0);
    for (int32_t t = 1; t <= 10; ++t) EXPECT_EQ(porTerminal[t], 20) << t;
    EXPECT_EQ(porTerminal[11], 4);
    EXPECT_EQ(porTerminal[12], 3);

    // The weapons are members of their pop-up group, and the faces of the face row.
    auto* armas = static_cast<ControlMulti*>(layout.BuscaElemento(3, GetIndiceElementoInterfaz("ARMAS")));
    ASSERT_NE(armas, nullptr);
    EXPECT_EQ(armas->GetMiembros().size(), 3u);
    EXPECT_EQ(layout.BuscaElemento(0, GetIndiceElementoInterfaz("CARAESPIA"))->GetContenedor(),
              layout.BuscaElemento(0, GetIndiceElementoInterfaz("GESTORCARAS")));
    // The mode buttons sit in the bottom-right corner of an 800 x 600 screen.
    int32_t x = 0, y = 0;
    layout.BuscaElemento(0, GetIndiceElementoInterfaz("INTERROGACION"))->GetPosicion(x, y);
    EXPECT_EQ(x, 800 - 44);
    EXPECT_EQ(y, 600 - 56);
}

// On the 640 x 480 screen the layout is drawn for, the face row places the available faces one
// after another on its background, and each face is drawn over the background, not under it.
TEST_F(InterfazDemoTest, LasCarasDeLaFilaQuedanSobreSuFondo)
{
    ASSERT_EQ(layout.Carga(&dueno), 0);
    for (int32_t id = 1; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) ASSERT_EQ(layout.CreaElementoPorId(0, 0, id), 0);
    ASSERT_EQ(layout.FinalizaCarga(640, 480), 0);
    auto* fila = dynamic_cast<ControlGestorCaras*>(layout.BuscaElemento(0, GetIndiceElementoInterfaz("GESTORCARAS")));
    ControlTerminal* fondo = layout.BuscaElemento(0, GetIndiceElementoInterfaz("FONDO_CARAS"));
    ASSERT_NE(fila, nullptr);
    ASSERT_TRUE(fondo != nullptr && fondo->GetGrafico() != nullptr);
    const GERect r = fondo->GetRect();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.ancho <= 640 && r.y + r.alto <= 480)
        << "the background at " << r.x << ", " << r.y;
    std::vector<ControlTerminal*> caras;
    for (const char* n : {"CARACOMANDO", "CARAESPIA", "CARARATERO", "CARABRUNDO"}) {
        ControlTerminal* c = layout.BuscaElemento(0, GetIndiceElementoInterfaz(n));
        ASSERT_TRUE(c != nullptr && c->GetGrafico() != nullptr) << n;
        c->SetDisponible(true);
        caras.push_back(c);
    }
    ASSERT_TRUE(fila->Actualiza());
    int32_t anterior = -1;
    for (ControlTerminal* c : caras) {
        SCOPED_TRACE(testing::Message() << "the face of element " << c->GetId());
        EXPECT_TRUE(fila->IsMiembroVisible(c));
        const GERect cara = c->GetRect();
        EXPECT_TRUE(cara.x >= r.x && cara.y >= r.y && cara.x + cara.ancho <= r.x + r.ancho &&
                    cara.y + cara.alto <= r.y + r.alto)
            << "the face at " << cara.x << ", " << cara.y << ", the background at " << r.x << ", " << r.y;
        EXPECT_GT(cara.x, anterior);
        anterior = cara.x;
        EXPECT_GT(c->GetGrafico()->GetId(), fondo->GetGrafico()->GetId()) << "drawn under the background";
    }
}

// The console-style interface registers the pictures of the faces and buttons in its panels
// instead of creating elements.
struct PanelGrabador : PanelConsola {
    std::vector<std::pair<int32_t, GEImagen*>> imagenes;
    void AnadeImagen(int32_t id, GEImagen* imagen) override { imagenes.emplace_back(id, imagen); }
    void Libera() override {}
    void Muestra(const int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
};
std::array<PanelGrabador*, NUM_PANELES_CONSOLA> s_paneles{};

int32_t CreaPanelesGrabadores(std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA>& paneles, DuenoLayout*)
{
    for (int32_t i = 0; i < NUM_PANELES_CONSOLA; ++i) {
        auto panel = std::make_unique<PanelGrabador>();
        s_paneles[static_cast<size_t>(i)] = panel.get();
        paneles[static_cast<size_t>(i)] = std::move(panel);
    }
    return 0;
}

TEST_F(InterfazDemoTest, EnLaInterfazDeConsolaLasCarasYLosBotonesVanALosPaneles)
{
    ParGlobal parametros;
    parametros.interfazConsolas = 1;
    ParGlobal* anteriores = g_ParGlobal;
    g_ParGlobal = &parametros;
    CreadorPanelesConsola anterior = g_CreadorPanelesConsola;
    g_CreadorPanelesConsola = &CreaPanelesGrabadores;
    ASSERT_NE(dueno.librerias.AnadeLibreria("DATA\\INTERFAZ\\CARASSELECC.GRL"), nullptr);
    const size_t librerias = dueno.librerias.GetNumLibrerias();

    ASSERT_EQ(layout.Carga(&dueno), 0);
    for (const char* n : {"CARAESPIA", "PISTOLA", "BARRA_VIDA"})
        EXPECT_EQ(layout.CreaElementoPorId(1, n[0] == 'C' ? 0 : 1, GetIndiceElementoInterfaz(n)), 0) << n;
    for (int32_t t = 0; t < NUM_TERMINALES_INTERFAZ; ++t) EXPECT_EQ(layout.GetElementos(t)->GetCuenta(), 0) << t;
    using Registro = std::pair<int32_t, GEImagen*>;
    const int32_t espia = GetIndiceElementoInterfaz("CARAESPIA");
    EXPECT_EQ(s_paneles[PANEL_CONSOLA_CARAS]->imagenes,
              (std::vector<Registro>{{espia, dueno.librerias.BuscaImagen("CARA_ESPIA")}}));
    // The fixed buttons of the main terminal, then the pistol, whose set takes the backpack library.
    std::vector<Registro> botones;
    for (const char* n :
         {"OJO", "CAMARA", "MAPA", "SCROLLIZDA", "SCROLLDCHA", "INTERROGACION", "CAMINO", "COLECCIONARIO", "PISTOLA"})
        botones.emplace_back(0, dueno.librerias.BuscaImagen((std::string(n) + "_N").c_str()));
    const char* elementos[] = {"OJO",           "CAMARA", "MAPA",          "SCROLLCARASIZDA", "SCROLLCARASDCHA",
                               "INTERROGACION", "CAMINO", "COLECCIONARIO", "PISTOLA"};
    for (size_t i = 0; i < botones.size(); ++i) botones[i].first = GetIndiceElementoInterfaz(elementos[i]);
    for (const Registro& r : botones) EXPECT_NE(r.second, nullptr);
    EXPECT_EQ(s_paneles[PANEL_CONSOLA_ITEMS_1]->imagenes, botones);
    EXPECT_EQ(s_paneles[PANEL_CONSOLA_ITEMS_2]->imagenes, botones);
    EXPECT_TRUE(s_paneles[1]->imagenes.empty());
    EXPECT_EQ(dueno.librerias.GetNumLibrerias(), librerias + 1);  // ITEMSMOCHILA.GRL

    layout.Libera();
    g_CreadorPanelesConsola = anterior;
    g_ParGlobal = anteriores;
}

}  // namespace
