// The in-game interface object over the demo data set's layout: loading a mission's section with
// its progress, the sections that fail (and leave nothing behind), the parts not built listed,
// the backpack panels sorted by key and their elements registered, the interface starting shown
// and "TOGGLE_INTERFAZ" flipping its groups, the mode buttons and their descriptors, the selected
// face, and the saved block: round trips to the same bytes, no name without a current panel, and
// damaged blocks that fail and release everything.
// BRDL_SEMILLAS_SUPR=<folder> writes the fuzz target's seeds there (fuzz/corpus/SupraInterfazGuardada).
#include "Juego/Interfaz/GruposSeleccion.h"
#include "Juego/Interfaz/ControlConsola.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanasJuego.h"

#include "comun/TablaAccionesCursorPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/ElementosTerminal.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/PersonajePrueba.h"
#include "Juego/Sonido/RespuestasVoz.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "data/Configuracion.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

namespace {

struct CaraMuda : DibujoCara {
    void Pinta(GELienzo&, const GERect&, const DescriptorElemento::Cara&) override {}
};
// Records the face animations the selected face is told to queue.
struct ColaGrabadora : ColaCara {
    std::vector<int32_t>* secuencias = nullptr;
    void Encola(int32_t, int32_t secuencia, int32_t, int32_t, bool, bool) override { secuencias->push_back(secuencia); }
    void EncolaDos(int32_t, int32_t secuencia, int32_t, int32_t, bool, int32_t, int32_t, int32_t) override
    {
        secuencias->push_back(secuencia);
    }
    bool Pinta(GELienzo&, int32_t, int32_t) override { return false; }
    GEImagen* GetImagenActual() override { return nullptr; }
};

// The mission's side: its libraries and root window, the progress it is told, and commands named
// in a small table whose input event carries the command in its first value.
struct EntornoPrueba : EntornoSupraInterfaz {
    GEConjuntoLibrerias librerias;
    V_Ventana* raiz = nullptr;
    std::vector<int32_t> progreso;
    std::vector<int32_t> secuencias;
    std::map<std::string, int32_t> comandos{{"TOGGLE_INTERFAZ", 7}, {"MAPA", 8}};

    void ActualizaProgreso(int32_t p) override { progreso.push_back(p); }
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override { return evento.param1 == comando; }
    int32_t BuscaComando(const char* nombre) override
    {
        auto it = comandos.find(nombre != nullptr ? nombre : "");
        return it != comandos.end() ? it->second : ControlTerminal::SIN_COMANDO;
    }
    GEConjuntoLibrerias* GetLibreriasInterfaz() override { return &librerias; }
    V_Ventana* GetRaiz() override { return raiz; }
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos&, const InfoBoton*) override
    {
        return std::make_unique<CaraMuda>();
    }
    std::unique_ptr<ColaCara> CreaColaCara() override
    {
        auto cola = std::make_unique<ColaGrabadora>();
        cola->secuencias = &secuencias;
        return cola;
    }
    const Secuencias3d* GetSecuencias() override { return secuencias3d; }
    const Secuencias3d* secuencias3d = nullptr;
};

// A panel entry of the section.
std::string Mochila(const std::string& token) { return "( MOCHILA [ .TOKEN " + token + " ] )"; }

std::string Seccion(const std::vector<std::string>& entradas, const std::string& resto = "")
{
    std::string t = "[ .SUBINTERFACES (";
    for (const std::string& e : entradas) t += " " + e;
    return t + " ) " + resto + " ]";
}

int32_t Id(const char* nombre) { return GetIndiceElementoInterfaz(nombre); }

class SupraInterfazTest : public prueba::PersonajePrueba {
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
        anteriorParametros = g_ParGlobal;
        g_ParGlobal = &parametros;
        const GERect rect{0, 0, 640, 480};
        raiz.Crea(1, "RAIZ", &rect);
        entorno.raiz = &raiz;
        entorno.librerias.Inicializa();
        ASSERT_NE(entorno.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL"), nullptr);
        Prepara("ESPIA");
    }
    void TearDown() override
    {
        interfaz.reset();
        entorno.librerias.Libera();
        g_ParGlobal = anteriorParametros;
        g_Configuracion = anteriorOpciones;
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
        PersonajePrueba::TearDown();
    }

    int32_t Carga(const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        interfaz = std::make_unique<SupraInterfaz>(&entorno);
        return interfaz->Carga(fichero.GetRaiz());
    }
    std::vector<uint8_t> Graba(SupraInterfaz& i)
    {
        FlujoEscrituraMemoria flujo(1024, 1024);
        EXPECT_EQ(i.GrabaCarga(GRABA, &flujo), 0);
        uint32_t n = 0;
        const uint8_t* datos = flujo.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    }
    int32_t Lee(SupraInterfaz& i, const std::vector<uint8_t>& bytes)
    {
        FlujoLecturaMemoria flujo;
        flujo.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return i.GrabaCarga(CARGA, &flujo);
    }
    ControlTerminal* Elemento(int32_t terminal, const char* nombre)
    {
        return interfaz->GetLayout() ? interfaz->GetLayout()->BuscaElemento(terminal, Id(nombre)) : nullptr;
    }
    static bool IsMostrado(const ControlTerminal* e) { return e->GetGrafico() && e->GetGrafico()->GetPadre(); }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    Configuracion opciones;
    Configuracion* anteriorOpciones = nullptr;
    ParGlobal parametros;
    ParGlobal* anteriorParametros = nullptr;
    V_Ventana raiz;
    EntornoPrueba entorno;
    FicheroDatosTexto fichero;
    TablaAccionesCursorPrueba accionesCursor;
    std::unique_ptr<SupraInterfaz> interfaz;
};

TEST_F(SupraInterfazTest, CargaConSuProgresoYOrdenaLosPanelesPorTecla)
{
    const std::string resto = ".MULTIPLE [ ] .SUPRAINTERFAZ [ .ELEMENTOS ( ) ]";
    ASSERT_EQ(Carga(Seccion({Mochila("RATERO"), "( CHUSMA [ ] )", Mochila("ESPIA"), Mochila("COMANDO")}, resto)), 0);
    EXPECT_TRUE(interfaz->IsCargada());
    // 30 once the layout is read, 30 + 45 i / n after each of the four entries, 85, 100.
    EXPECT_EQ(entorno.progreso, (std::vector<int32_t>{30, 41, 52, 63, 75, 85, 100}));
    // The parts not built are skipped and named; the crowd and multiple panels are made, after the
    // backpack panels' terminals (the crowd panel keeps its entry's, the multiple panel takes n + 1).
    for (const char* o : interfaz->GetPartesOmitidas())
        for (const char* hecha : {"CHUSMA", "MULTIPLE", "ELEMENTOS", "GRUPOS", "INTERROGACION"}) EXPECT_STRNE(o, hecha);
    ASSERT_NE(interfaz->GetInterrogacion(), nullptr);
    EXPECT_FALSE(interfaz->GetInterrogacion()->IsActivo()) << "installed only in question mode";
    ASSERT_NE(interfaz->GetGrupos(), nullptr);
    EXPECT_TRUE(interfaz->GetGrupos()->IsInicializado());
    ASSERT_NE(interfaz->GetPanelMultiple(), nullptr);
    ASSERT_NE(interfaz->GetPanelChusma(), nullptr);
    EXPECT_EQ(interfaz->GetPanelMultiple()->GetIndice(), 5);
    EXPECT_EQ(interfaz->GetPanelChusma()->GetIndice(), 2);
    // Sorted by the characters' keys; each keeps the terminal of its entry.
    ASSERT_EQ(interfaz->GetNumSubInterfaces(), 3u);
    ASSERT_EQ(interfaz->GetNumColas(), 3u);
    const std::pair<const char*, int32_t> esperados[] = {{"COMANDO", 4}, {"ESPIA", 3}, {"RATERO", 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(interfaz->GetSubInterfaz(i)->GetNombre(), esperados[i].first);
        EXPECT_EQ(interfaz->GetSubInterfaz(i)->GetIndice(), esperados[i].second);
    }
    // The spy's panel is bound to its queue and to the roster's character.
    SubInterfaz* espia = interfaz->BuscaSubInterfazPorNombre("espia");
    ASSERT_NE(espia, nullptr);
    EXPECT_EQ(espia->GetBicho(), &bicho);
    EXPECT_EQ(interfaz->BuscaSubInterfaz(&bicho), espia);
    EXPECT_EQ(interfaz->BuscaSubInterfaz(nullptr), nullptr);
    EXPECT_EQ(interfaz->BuscaSubInterfazPorIdentidad(5), espia);
    EXPECT_EQ(static_cast<SubInterfazMochila*>(espia)->GetCola()->GetBicho(), &bicho);
    // The five backpack elements in each panel's terminal, the faces and the selected face in the
    // main one, with the fixed elements of the layout.
    for (int32_t t : {1, 3, 4})
        for (const char* n : {"MOCHILA", "MOCHILAARMAS", "MOCHILAACTUAR", "MOCHILASOLTAR", "MOCHILAACCION"})
            EXPECT_NE(Elemento(t, n), nullptr) << t << " " << n;
    for (const char* n : {"CARACOMANDO", "CARAESPIA", "CARARATERO", "CARASELECCIONADA", "OJO", "CAMARA", "MAPA"})
        EXPECT_NE(Elemento(0, n), nullptr) << n;
    EXPECT_EQ(Elemento(0, "CARAFRANCOTIRADOR"), nullptr);
    EXPECT_NE(interfaz->GetRespuestasVoz(), nullptr);
    ASSERT_NE(interfaz->GetAleatorio(), nullptr);
    EXPECT_TRUE(interfaz->GetAleatorio()->IsSembrado());
}

// Every failure releases what was built; the voice replies and the random generator are made all
// the same and go with the interface.
TEST_F(SupraInterfazTest, UnaSeccionQueFallaNoDejaNadaCargado)
{
    const std::pair<const char*, std::string> casos[] = {
        {"unknown kind", Seccion({Mochila("ESPIA"), "( PERRO [ .TOKEN X ] )"})},
        {"no SUBINTERFACES", "[ .MULTIPLE [ ] ]"},
        {"an empty entry", Seccion({"( )"})},
        {"an item no table has", Seccion({"( MOCHILA [ .TOKEN ESPIA .ITEMS ( IT_NO_EXISTE_S ) ] )"})},
    };
    for (const auto& [caso, texto] : casos) {
        entorno.progreso.clear();
        EXPECT_NE(Carga(texto), 0) << caso;
        EXPECT_FALSE(interfaz->IsCargada()) << caso;
        EXPECT_EQ(interfaz->GetLayout(), nullptr) << caso;
        EXPECT_EQ(interfaz->GetNumSubInterfaces(), 0u) << caso;
        EXPECT_EQ(interfaz->GetNumColas(), 0u) << caso;
        EXPECT_NE(interfaz->GetRespuestasVoz(), nullptr) << caso;
        EXPECT_NE(interfaz->GetAleatorio(), nullptr) << caso;
        EXPECT_EQ(entorno.progreso.back(), 100) << caso;
    }
    // Loading again over a loaded interface starts afresh.
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    ASSERT_EQ(interfaz->Carga(fichero.GetRaiz()), 0);
    EXPECT_EQ(interfaz->GetNumSubInterfaces(), 1u);
}

TEST_F(SupraInterfazTest, EmpiezaVisibleYToggleInterfazAlternaLosGrupos)
{
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    EXPECT_TRUE(interfaz->IsInterfazVisible());
    ControlTerminal* ojo = Elemento(0, "OJO");
    ControlTerminal* fondo = Elemento(0, "FONDO_BARRA");
    ASSERT_NE(ojo, nullptr);
    ASSERT_NE(fondo, nullptr);
    interfaz->Actualiza();
    EXPECT_TRUE(IsMostrado(ojo));
    // The faces' group stays off until the selected face is pressed.
    EXPECT_FALSE(IsMostrado(Elemento(0, "FONDO_CARAS")));

    EventoInput alterna;
    alterna.param1 = 7;
    interfaz->ProcesaComando(alterna);
    interfaz->Actualiza();
    EXPECT_FALSE(interfaz->IsInterfazVisible());
    EXPECT_FALSE(IsMostrado(ojo));
    // The bar's group is left alone.
    EXPECT_TRUE(IsMostrado(fondo));
    interfaz->ProcesaComando(alterna);
    interfaz->Actualiza();
    EXPECT_TRUE(IsMostrado(ojo));
    // Leaving for the inventory hides every group; coming back shows them as the switches say.
    interfaz->AbreInventario(&bicho, nullptr);
    EXPECT_FALSE(IsMostrado(ojo));
    EXPECT_FALSE(IsMostrado(fondo));
    Bicho* examinado = nullptr;
    Bicho* pareja = &bicho;
    interfaz->EntregaInventario(examinado, pareja);
    EXPECT_EQ(examinado, &bicho);
    EXPECT_EQ(pareja, nullptr);
    interfaz->EntregaInventario(examinado, pareja);
    EXPECT_EQ(examinado, nullptr);
    interfaz->RestauraGrupos();
    EXPECT_TRUE(IsMostrado(ojo));
    EXPECT_TRUE(IsMostrado(fondo));
}

// The console-style interface starts hidden, takes no key commands, and registers no backpack
// buttons (its layout puts pictures in its panels instead).
struct PanelMudo : PanelConsola {
    void AnadeImagen(int32_t, GEImagen*) override {}
    void Libera() override {}
    void Muestra(const int32_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
};
int32_t CreaPanelesMudos(std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA>& paneles, DuenoLayout*)
{
    for (auto& p : paneles) p = std::make_unique<PanelMudo>();
    return 0;
}

TEST_F(SupraInterfazTest, EnLaInterfazDeConsolaEmpiezaOculta)
{
    parametros.interfazConsolas = 1;
    CreadorPanelesConsola anterior = g_CreadorPanelesConsola;
    g_CreadorPanelesConsola = &CreaPanelesMudos;
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    EXPECT_TRUE(interfaz->IsModoConsola());
    EXPECT_FALSE(interfaz->IsInterfazVisible());
    EventoInput alterna;
    alterna.param1 = 7;
    interfaz->ProcesaComando(alterna);
    EXPECT_FALSE(interfaz->IsInterfazVisible());
    // The pad control is made with the panels, and nothing of the console is skipped.
    for (const char* o : interfaz->GetPartesOmitidas()) EXPECT_STRNE(o, "CONSOLA");
    ASSERT_NE(interfaz->GetControlConsola(), nullptr);
    EXPECT_EQ(interfaz->GetControlConsola()->GetModo(), ControlConsola::MODO_NINGUNO);
    interfaz.reset();
    g_CreadorPanelesConsola = anterior;
}

// The interface's tick sends the queued orders of a playing queue, one a tick; the console-style
// interface's tick never does (its own control replaces it).
TEST_F(SupraInterfazTest, LaConsolaNoEnviaLasOrdenesEncoladas)
{
    struct EnvioGrabado : EnvioOrdenesPaneles {
        std::vector<int32_t> tipos;
        int32_t EnviaOrden(Bicho*, const Orden& orden) override
        {
            tipos.push_back(orden.tipo);
            return 0;
        }
    };
    CreadorPanelesConsola anterior = g_CreadorPanelesConsola;
    g_CreadorPanelesConsola = &CreaPanelesMudos;
    struct Caso {
        int32_t consola;
        std::vector<int32_t> enviadas;
    } casos[] = {{0, {V_AGACHATE, V_LEVANTATE}}, {1, {}}};
    for (const Caso& c : casos) {
        parametros.interfazConsolas = c.consola;
        ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
        ASSERT_EQ(interfaz->GetNumColas(), 1u);
        ColaOrdenesPersonaje* cola = interfaz->GetCola(0);
        Orden a, b;
        a.SetTipo(V_AGACHATE);
        b.SetTipo(V_LEVANTATE);
        cola->Encola(a);
        cola->Encola(b);
        cola->Activa();
        EnvioGrabado envio;
        PonEnvioOrdenesPaneles(&envio);
        for (int32_t i = 0; i < 4; ++i) interfaz->Actualiza();
        PonEnvioOrdenesPaneles(nullptr);
        EXPECT_EQ(envio.tipos, c.enviadas) << "console " << c.consola;
        EXPECT_EQ(cola->GetOrdenes().size(), 2u - c.enviadas.size()) << "console " << c.consola;
        interfaz.reset();
    }
    g_CreadorPanelesConsola = anterior;
}

// A press of a mode button toggles the mode; the next tick tells the old and new buttons, and
// the notebook shows in map mode.
TEST_F(SupraInterfazTest, LosBotonesDeModoYSusDescriptores)
{
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    DescriptorElemento d[NUM_IDS_ELEMENTO_INTERFAZ];
    auto busca = [&](int32_t n, const char* nombre) -> const DescriptorElemento* {
        for (int32_t i = 0; i < n; ++i)
            if (d[i].id == Id(nombre)) return &d[i];
        return nullptr;
    };
    struct Paso {
        const char* boton;
        int32_t modo;
        const char* apagado;  // the old mode's button, told once
    };
    const Paso pasos[] = {{"MAPA", SupraInterfaz::MODO_MAPA, nullptr},
                          {"OJO", SupraInterfaz::MODO_OJO, "MAPA"},
                          {"OJO", SupraInterfaz::MODO_NORMAL, "OJO"},
                          {"CAMARA", SupraInterfaz::MODO_CAMARA, nullptr}};
    for (const Paso& p : pasos) {
        interfaz->PulsaElemento(0, Id(p.boton));
        EXPECT_EQ(interfaz->GetModo(), p.modo) << p.boton;
        int32_t n = interfaz->LlenaDescriptoresGlobales(d, NUM_IDS_ELEMENTO_INTERFAZ);
        if (p.modo != 0) {
            const DescriptorElemento* nuevo = busca(n, p.boton);
            ASSERT_NE(nuevo, nullptr) << p.boton;
            EXPECT_EQ(nuevo->boton.activo, 1);
        }
        if (p.apagado != nullptr) {
            const DescriptorElemento* viejo = busca(n, p.apagado);
            ASSERT_NE(viejo, nullptr) << p.apagado;
            EXPECT_EQ(viejo->disponible, 1);
            EXPECT_EQ(viejo->boton.activo, 0);
        }
        EXPECT_EQ(busca(n, "LIBRETA")->disponible, p.modo == SupraInterfaz::MODO_MAPA ? 1 : 0);
        // Told once: the next pass has no mode buttons.
        n = interfaz->LlenaDescriptoresGlobales(d, NUM_IDS_ELEMENTO_INTERFAZ);
        EXPECT_EQ(busca(n, p.boton), nullptr);
    }
    // A secondary press on the main terminal goes back to mode 0.
    interfaz->PulsaElementoSecundario(0, Id("CAMARA"));
    EXPECT_EQ(interfaz->GetModo(), SupraInterfaz::MODO_NORMAL);
    // Without queued orders the global play button is hidden and counts as running.
    const int32_t n = interfaz->LlenaDescriptoresGlobales(d, NUM_IDS_ELEMENTO_INTERFAZ);
    EXPECT_EQ(busca(n, "PLAYBATCHGLOBAL")->disponible, 0);
    EXPECT_EQ(busca(n, "PLAYBATCHGLOBAL")->boton.activo, 1);
}

// The spy's face: shown with its life and identity, selected once its panel is current; the
// selected face shows only then.
TEST_F(SupraInterfazTest, LaCaraDelPersonajeSeleccionado)
{
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA"), Mochila("RATERO")})), 0);
    DescriptorElemento d[NUM_IDS_ELEMENTO_INTERFAZ];
    auto cara = [&](const char* nombre) {
        const int32_t n = interfaz->LlenaDescriptoresGlobales(d, NUM_IDS_ELEMENTO_INTERFAZ);
        for (int32_t i = 0; i < n; ++i)
            if (d[i].id == Id(nombre)) return d[i];
        ADD_FAILURE() << nombre;
        return DescriptorElemento{};
    };
    EXPECT_EQ(cara("CARAESPIA").cara.rol, 5);
    EXPECT_EQ(cara("CARAESPIA").cara.seleccionada, 0);
    EXPECT_EQ(cara("CARASELECCIONADA").disponible, 0);
    // The rat's panel has no character: its face is hidden.
    EXPECT_EQ(cara("CARARATERO").disponible, 0);

    interfaz->PulsaElemento(0, Id("CARAESPIA"));
    ASSERT_NE(interfaz->GetSubInterfazActual(), nullptr);
    EXPECT_STREQ(interfaz->GetSubInterfazActual()->GetNombre(), "ESPIA");
    EXPECT_EQ(interfaz->GetTipoSeleccion(), SupraInterfaz::SELECCION_MOCHILA);
    EXPECT_TRUE(interfaz->GetLayout()->IsTerminalActivo(1));
    EXPECT_EQ(cara("CARAESPIA").cara.seleccionada, 1);
    EXPECT_EQ(cara("CARASELECCIONADA").disponible, 1);
    interfaz->Deselecciona();
    EXPECT_EQ(interfaz->GetSubInterfazActual(), nullptr);
    EXPECT_EQ(interfaz->GetBichoActual(), &bicho);
    EXPECT_FALSE(interfaz->GetLayout()->IsTerminalActivo(1));
    interfaz->SeleccionaPorIdentidad(2);
    EXPECT_EQ(interfaz->GetSubInterfazActual(), nullptr);
}

TEST_F(SupraInterfazTest, LaSenalDuraCincuentaTicks)
{
    struct EntornoSenal : EntornoPrueba {
        uint32_t flags = 0;
        int32_t pedido = 0;
        void SetFlags(uint32_t b) override { flags |= b; }
        void QuitaFlags(uint32_t b) override { flags &= ~b; }
        void SetEscenarioPedido(int32_t v) override { pedido = v; }
    };
    EntornoSenal senal;
    senal.raiz = &raiz;
    EXPECT_EQ(fichero.LeeTexto(Seccion({Mochila("ESPIA")}).c_str(), nullptr), 0);
    interfaz = std::make_unique<SupraInterfaz>(&senal);
    ASSERT_EQ(interfaz->Carga(fichero.GetRaiz()), 0);
    interfaz->SenalaBicho(6);
    EXPECT_EQ(senal.flags & SupraInterfaz::FLAG_SENAL, SupraInterfaz::FLAG_SENAL);
    EXPECT_EQ(senal.pedido, 6);
    for (int32_t i = 0; i < SupraInterfaz::TICKS_SENAL; ++i) interfaz->Actualiza();
    EXPECT_EQ(senal.flags & SupraInterfaz::FLAG_SENAL, SupraInterfaz::FLAG_SENAL);
    interfaz->Actualiza();
    EXPECT_EQ(senal.flags & SupraInterfaz::FLAG_SENAL, 0u);
    EXPECT_EQ(senal.pedido, -1);
}

// The selected face's idle pause and the generator it draws from are saved, the face element's
// queue and the state last sent to it are not. A loaded game is drawn once before it goes on: the
// update for that drawing shows the face again without drawing a number or counting the pause
// down, so the block saves as it was loaded and the two interfaces go on alike past the pause.
TEST_F(SupraInterfazTest, LaCaraSeleccionadaVuelveTrasCargarSinTocarSuPausa)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    Secuencias3d secuencias;
    ASSERT_EQ(secuencias.Lee(true), 0);
    entorno.secuencias3d = &secuencias;
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    interfaz->PulsaElemento(0, Id("CARAESPIA"));
    for (int32_t i = 0; i < 3; ++i) interfaz->Actualiza();
    ASSERT_EQ(entorno.secuencias.size(), 1u) << "the idle sequence, once";
    const int32_t espera = interfaz->GetEsperaCara();
    ASSERT_GT(espera, 0);
    const uint32_t aleatorio = interfaz->GetAleatorio()->GetEstado();
    const std::vector<uint8_t> bytes = Graba(*interfaz);

    SupraInterfaz leida(&entorno);
    ASSERT_EQ(Lee(leida, bytes), 0);
    entorno.secuencias.clear();
    leida.ActualizaVista();
    ASSERT_EQ(entorno.secuencias.size(), 1u) << "the face shown again";
    leida.ActualizaVista();
    EXPECT_EQ(entorno.secuencias.size(), 1u) << "and only once";
    EXPECT_EQ(leida.GetEsperaCara(), espera);
    EXPECT_EQ(leida.GetAleatorio()->GetEstado(), aleatorio);
    EXPECT_EQ(Graba(leida), bytes);

    for (int32_t tick = 0; tick < espera + 2; ++tick) {
        interfaz->Actualiza();
        leida.Actualiza();
        ASSERT_EQ(Graba(leida), Graba(*interfaz)) << "tick " << tick;
    }
    EXPECT_LT(leida.GetEsperaCara(), 0) << "past the pause";
    entorno.secuencias3d = nullptr;
}

// Saved with no current panel: a zero word and no name. Read back, the block saves the same bytes.
TEST_F(SupraInterfazTest, ElBloqueGuardadoVuelveIgual)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA"), Mochila("RATERO")})), 0);
    SupraInterfaz vacia(&entorno);
    EXPECT_EQ(Graba(vacia), std::vector<uint8_t>{0});

    interfaz->PulsaElemento(0, Id("MAPA"));
    const std::vector<uint8_t> sinActual = Graba(*interfaz);
    ASSERT_GT(sinActual.size(), 10u);
    EXPECT_EQ(sinActual[0], 1);
    EXPECT_EQ(std::memcmp(sinActual.data() + 1, "SUPR", 4), 0);
    EXPECT_EQ(std::memcmp(sinActual.data() + sinActual.size() - 4, "SUPR", 4), 0);

    interfaz->PulsaElemento(0, Id("CARAESPIA"));
    const std::vector<uint8_t> conActual = Graba(*interfaz);
    // The current panel's 40-byte name and nothing else more.
    EXPECT_EQ(conActual.size() - sinActual.size(), size_t(40));

    for (const auto* bytes : {&sinActual, &conActual}) {
        SupraInterfaz leida(&entorno);
        ASSERT_EQ(Lee(leida, *bytes), 0);
        EXPECT_TRUE(leida.IsCargada());
        EXPECT_EQ(Graba(leida), *bytes);
        EXPECT_EQ(leida.GetNumSubInterfaces(), 2u);
        EXPECT_NE(leida.GetLayout()->BuscaElemento(0, Id("OJO")), nullptr);
    }
    // Two orders recorded into the spy's queue through his panel: the block carries them and
    // comes back to the same bytes, the loaded panel bound to the loaded queue.
    SubInterfaz* espia = interfaz->GetSubInterfazActual();
    ASSERT_NE(espia, nullptr);
    interfaz->PulsaElemento(espia->GetIndice(), Id("RECBATCH"));
    Orden agachate, vete;
    agachate.SetTipo(V_AGACHATE);
    vete.SetTipo(V_VETE_A_PUNTO);
    vete.Get<ParametrosPunto>()->pos.x = 120.5f;
    vete.correr = 1;
    espia->EnviaOrden(agachate, 0);
    espia->EnviaOrden(vete, 0);
    const std::vector<uint8_t> conOrdenes = Graba(*interfaz);
    EXPECT_GT(conOrdenes.size(), conActual.size());
    {
        SupraInterfaz leida(&entorno);
        ASSERT_EQ(Lee(leida, conOrdenes), 0);
        EXPECT_EQ(Graba(leida), conOrdenes);
        auto* panel = static_cast<SubInterfazMochila*>(leida.BuscaSubInterfazPorNombre("ESPIA"));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetCola(), nullptr);
        EXPECT_EQ(panel->GetEstadoGrabacion(), SubInterfazMochila::GRABACION_GRABANDO);
        const std::deque<Orden>& ordenes = panel->GetCola()->GetOrdenes();
        ASSERT_EQ(ordenes.size(), 2u);
        EXPECT_EQ(ordenes[0].tipo, V_AGACHATE);
        EXPECT_EQ(ordenes[1].tipo, V_VETE_A_PUNTO);
        EXPECT_EQ(ordenes[1].correr, 1);
        EXPECT_EQ(ordenes[1].Get<ParametrosPunto>()->pos.x, 120.5f);
    }
    if (const char* dir = std::getenv("BRDL_SEMILLAS_SUPR"); dir != nullptr && *dir != '\0') {
        const std::filesystem::path carpeta(dir);
        std::filesystem::create_directories(carpeta);
        const std::pair<const char*, const std::vector<uint8_t>*> semillas[] = {
            {"sin_actual.bin", &sinActual}, {"con_actual.bin", &conActual}, {"con_ordenes.bin", &conOrdenes}};
        for (const auto& [nombre, bytes] : semillas)
            std::ofstream(carpeta / nombre, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        std::ofstream(carpeta / "sin_cargar.bin", std::ios::binary).put('\0');
    }
    SupraInterfaz leida(&entorno);
    ASSERT_EQ(Lee(leida, conActual), 0);
    ASSERT_NE(leida.GetSubInterfazActual(), nullptr);
    EXPECT_STREQ(leida.GetSubInterfazActual()->GetNombre(), "ESPIA");
    EXPECT_EQ(leida.GetTipoSeleccion(), SupraInterfaz::SELECCION_MOCHILA);
    EXPECT_EQ(leida.GetModo(), SupraInterfaz::MODO_NORMAL);
    EXPECT_TRUE(leida.GetLayout()->IsTerminalActivo(1));
}

// Damaged blocks fail and leave nothing loaded.
TEST_F(SupraInterfazTest, UnBloqueDanadoFallaYLoSueltaTodo)
{
    MundoGrabaCargaBichos mundo({&bicho}, nullptr);
    ASSERT_EQ(Carga(Seccion({Mochila("ESPIA")})), 0);
    interfaz->PulsaElemento(0, Id("CARAESPIA"));
    const std::vector<uint8_t> bien = Graba(*interfaz);
    // The current panel's name: the last "ESPIA" padded with zeros to 40 bytes (the panel's own
    // name field comes before it; the queue's name field is 32 bytes long).
    size_t nombre = 0;
    const char campo[40] = "ESPIA";
    for (size_t i = 0; i + sizeof campo <= bien.size(); ++i)
        if (std::memcmp(bien.data() + i, campo, sizeof campo) == 0) nombre = i;
    ASSERT_GT(nombre, 0u);
    // The mode word follows the loaded byte, the tag and the console flag. The panel count follows
    // the fixed fields (63 bytes), the random generator (13), the countdown count (4), the replies
    // and highlight (13) and the layout's pop-ups and choices (13 + 13 x 166 words).
    const size_t modo = 1 + 4 + 4;
    const size_t paneles = 1 + 4 + 63 + 13 + 4 + 13 + 4 * (13 + 13 * 166);
    ASSERT_EQ(bien[paneles], 1);

    struct Caso {
        const char* caso;
        size_t lugar;
        std::vector<uint8_t> bytes;
        size_t corta;  // bytes kept, 0 for all
    };
    const Caso casos[] = {
        {"a panel no one has", nombre, {'N', 'A', 'D', 'I', 'E'}, 0},
        {"a mode out of range", modo, {9}, 0},
        {"a panel count past the bytes", paneles, {0xFF, 0xFF, 0xFF, 0x0F}, 0},
        {"two panels saved as one", paneles, {2}, 0},
        {"a wrong opening tag", 1, {'X'}, 0},
        {"the loaded byte 2", 0, {2}, 0},
        {"cut in the panels", 0, {}, nombre},
        {"cut in the tag", 0, {}, bien.size() - 2},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> danado = bien;
        if (!c.bytes.empty()) std::memcpy(danado.data() + c.lugar, c.bytes.data(), c.bytes.size());
        if (c.corta != 0) danado.resize(c.corta);
        SupraInterfaz leida(&entorno);
        EXPECT_NE(Lee(leida, danado), 0) << c.caso;
        EXPECT_FALSE(leida.IsCargada()) << c.caso;
        EXPECT_EQ(leida.GetLayout(), nullptr) << c.caso;
        EXPECT_EQ(leida.GetNumSubInterfaces(), 0u) << c.caso;
        EXPECT_EQ(leida.GetSubInterfazActual(), nullptr) << c.caso;
    }
}

}  // namespace

// ---- Selection and input ----

namespace {

// The multiple panel as its loader will hand it over: the characters it follows, and the mouse
// events it was given (it stands for any current panel in the input tables).
struct PanelMultiplePrueba : PanelMultiple {
    std::vector<Bicho*> bichos;
    std::vector<int32_t> eventos;
    PanelMultiplePrueba() { Configura(11, "MULTIPLE"); }
    int32_t AnadeBichoSiHay(Bicho* b) override
    {
        if (std::find(bichos.begin(), bichos.end(), b) != bichos.end()) return 1;
        bichos.push_back(b);
        return 0;
    }
    int32_t QuitaBichoSiHay(Bicho* b) override { return std::erase(bichos, b) != 0 ? 0 : 1; }
    std::vector<Bicho*> GetListaBichos() override { return bichos; }
    void VaciaBichos() override { bichos.clear(); }
    void ActualizaGrupoVehiculo() override { ++revisionesVehiculo; }
    int32_t revisionesVehiculo = 0;
    void ProcesaRaton(const EventoRatonMundo& e) override { eventos.push_back(e.tipo); }
    void GetExpresion(ExpresionCara&) override {}
};

struct PanelChusmaPrueba : PanelChusma {
    Bicho* bicho = nullptr;
    PanelChusmaPrueba() { Configura(12, "CHUSMA"); }
    void SetBicho(Bicho* b) override { bicho = b; }
    Bicho* GetBicho() override { return bicho; }
    void GetExpresion(ExpresionCara&) override {}
};

// A view that records its turns and centrings.
struct VisorPrueba : VisorInterfaz {
    bool libre = true;
    float zoom = 1.0f;
    std::vector<int32_t> giros;
    std::vector<std::array<float, 2>> centros;
    bool IsGiroLibre() override { return libre; }
    void GiraMas(int32_t angulo) override { giros.push_back(angulo); }
    float GetZoom() override { return zoom; }
    void GetCamaraEnPantalla(float p[2]) override { p[0] = 100.0f, p[1] = 50.0f; }
    void CentraEnPuntoPantalla(const float p[2]) override { centros.push_back({p[0], p[1]}); }
};

// The mission's side with the held commands, the screen, the views and the crowd table.
struct EntornoSeleccion : EntornoPrueba {
    std::set<std::string> activos;
    std::set<const Bicho*> fueraDePantalla;
    std::vector<Bicho*> centrados;
    std::vector<Bicho*> chusmas;
    std::vector<int32_t> consultasChusma;
    VisorPrueba visor;
    // Question mode: the handler the window manager holds, the character the windows show and the
    // menu screen changes.
    ManejadorRaton* manejador = nullptr;
    Bicho* bichoEnVentana = nullptr;
    int32_t cambiosMenu = 0;
    void PonManejadorRaton(ManejadorRaton* m) override { manejador = m; }
    Bicho* BuscaBichoEnVentana(V_Ventana*, int32_t, int32_t) override { return bichoEnVentana; }
    void PideCambioPantallaMenu() override { ++cambiosMenu; }
    bool IsComandoActivo(const char* nombre) override { return activos.count(nombre) != 0; }
    bool IsEnPantalla(const Bicho* b) override { return fueraDePantalla.count(b) == 0; }
    void CentraVisorEnBicho(Bicho* b, int32_t) override { centrados.push_back(b); }
    VisorInterfaz* GetVisorEnRaton() override { return &visor; }
    int32_t GetNumChusma() override { return static_cast<int32_t>(chusmas.size()); }
    Bicho* GetChusma(int32_t i) override
    {
        consultasChusma.push_back(i);
        return chusmas[static_cast<size_t>(i)];
    }
};

// The ten squad characters of the roster, and characters outside it.
std::array<Bicho, 10> s_escuadra;
Bicho* BuscaEscuadra(const char* nombre, int32_t)
{
    for (Bicho& b : s_escuadra)
        if (std::strcmp(b.GetNombre(), nombre) == 0) return &b;
    return nullptr;
}

struct EnvioGrabado : EnvioOrdenesPaneles {
    std::vector<Orden> enviadas;
    int32_t EnviaOrden(Bicho*, const Orden& orden) override
    {
        enviadas.push_back(orden);
        return 0;
    }
};

int32_t Dificultad0() { return 0; }
int32_t Dificultad1() { return 1; }
int32_t Dificultad2() { return 2; }

class SeleccionTest : public SupraInterfazTest {
protected:
    void SetUp() override
    {
        SupraInterfazTest::SetUp();
        for (int32_t i = 1; i <= 10; ++i) {
            s_escuadra[size_t(i - 1)].SetNombre(GetNombrePlantilla(i));
            s_escuadra[size_t(i - 1)].SetEstado(PALABRA_ENTIDAD, 0);
        }
        RellenaPlantilla(BuscaEscuadra);
        std::vector<std::string> entradas;
        for (int32_t i = 1; i <= 10; ++i) entradas.push_back(Mochila(GetNombrePlantilla(i)));
        ASSERT_EQ(fichero.LeeTexto(Seccion(entradas).c_str(), nullptr), 0);
        interfaz = std::make_unique<SupraInterfaz>(&seleccion);
        ASSERT_EQ(interfaz->Carga(fichero.GetRaiz()), 0);
        interfaz->PonPanelesSeleccion(&multiple, &chusma);
    }
    void TearDown() override
    {
        PonEnvioOrdenesPaneles(nullptr);
        SupraInterfazTest::TearDown();
    }
    Bicho* Miembro(int32_t identidad) { return &s_escuadra[size_t(identidad - 1)]; }
    Bicho* Seleccionado()
    {
        return interfaz->GetSubInterfazActual() ? interfaz->GetSubInterfazActual()->GetBicho() : nullptr;
    }
    void Sostiene(const char* comando, bool sostenido)
    {
        if (sostenido)
            seleccion.activos.insert(comando);
        else
            seleccion.activos.erase(comando);
        interfaz->ActualizaModificadores();
    }

    EntornoSeleccion seleccion;
    PanelMultiplePrueba multiple;
    PanelChusmaPrueba chusma;
};

}  // namespace

TEST_F(SeleccionTest, ConLaTeclaDeArmasSeJuntanDiezYElUndecimoNoEntra)
{
    interfaz->SeleccionaPorIdentidad(1);
    Sostiene("CURSOR_ARMAS", true);
    for (int32_t i = 2; i <= 10; ++i) EXPECT_TRUE(interfaz->SeleccionaPersonajeClic(Miembro(i))) << i;
    EXPECT_EQ(interfaz->GetTipoSeleccion(), SupraInterfaz::SELECCION_MULTIPLE);
    EXPECT_EQ(multiple.bichos.size(), 10u);
    Bicho extrano;
    EXPECT_FALSE(interfaz->SeleccionaPersonajeClic(&extrano));
    EXPECT_EQ(multiple.bichos.size(), 10u);
    // Without the multiple panel the second click is not used.
    interfaz->Deselecciona();
    interfaz->PonPanelesSeleccion(nullptr, nullptr);
    Sostiene("CURSOR_ARMAS", false);
    interfaz->SeleccionaPorIdentidad(1);
    Sostiene("CURSOR_ARMAS", true);
    EXPECT_FALSE(interfaz->SeleccionaPersonajeClic(Miembro(2)));
    EXPECT_EQ(Seleccionado(), Miembro(1));
}

// The current panel is the cursor actions' active panel, through every change of panel; an active
// panel put in place by someone else stays until the interface's own is current again.
TEST_F(SeleccionTest, ElPanelActualEsElPanelActivoDeLasAccionesDelCursor)
{
    struct PanelAjeno : PanelOrdenes {
        void EnviaOrden(Orden&, int32_t) override {}
    } ajeno;
    ASSERT_EQ(GetPanelOrdenes(), nullptr);
    interfaz->SeleccionaPorIdentidad(1);
    SubInterfaz* primero = interfaz->GetSubInterfazActual();
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(GetPanelOrdenes(), primero);
    interfaz->SeleccionaPorIdentidad(2);
    ASSERT_NE(interfaz->GetSubInterfazActual(), primero);
    EXPECT_EQ(GetPanelOrdenes(), interfaz->GetSubInterfazActual());
    interfaz->SeleccionaLista({Miembro(1), Miembro(3)});
    EXPECT_EQ(GetPanelOrdenes(), static_cast<SubInterfaz*>(&multiple));
    interfaz->Deselecciona();
    EXPECT_EQ(GetPanelOrdenes(), nullptr);

    PonPanelOrdenes(&ajeno);
    interfaz->SeleccionaPorIdentidad(1);
    EXPECT_EQ(GetPanelOrdenes(), &ajeno) << "another's active panel is left in place";
    PonPanelOrdenes(interfaz->GetSubInterfazActual());
    interfaz->Libera();
    EXPECT_EQ(GetPanelOrdenes(), nullptr) << "a released interface takes its panel back";
}

TEST_F(SeleccionTest, QuitarUnoDeDosDejaElOtroSolo)
{
    interfaz->SeleccionaPorIdentidad(1);
    Sostiene("CURSOR_ARMAS", true);
    interfaz->SeleccionaPersonajeClic(Miembro(5));
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    EXPECT_TRUE(interfaz->SeleccionaPersonajeClic(Miembro(1)));
    EXPECT_EQ(interfaz->GetTipoSeleccion(), SupraInterfaz::SELECCION_MOCHILA);
    EXPECT_EQ(Seleccionado(), Miembro(5));
    EXPECT_TRUE(multiple.bichos.empty());
}

// Both faces of a multiple selection show selected; the others do not.
TEST_F(SeleccionTest, LasCarasDeUnaSeleccionMultipleSeVenSeleccionadas)
{
    DescriptorElemento d[NUM_IDS_ELEMENTO_INTERFAZ];
    auto seleccionada = [&](const char* nombre) {
        const int32_t n = interfaz->LlenaDescriptoresGlobales(d, NUM_IDS_ELEMENTO_INTERFAZ);
        for (int32_t i = 0; i < n; ++i)
            if (d[i].id == Id(nombre)) return int32_t(d[i].cara.seleccionada);
        ADD_FAILURE() << nombre;
        return -1;
    };
    interfaz->SeleccionaPorIdentidad(1);
    Sostiene("CURSOR_ARMAS", true);
    interfaz->SeleccionaPersonajeClic(Miembro(5));
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    EXPECT_EQ(seleccionada("CARACOMANDO"), 1);
    EXPECT_EQ(seleccionada("CARAESPIA"), 1);
    EXPECT_EQ(seleccionada("CARARATERO"), 0);
    interfaz->Deselecciona();
    EXPECT_EQ(seleccionada("CARACOMANDO"), 0);
    EXPECT_EQ(seleccionada("CARAESPIA"), 0);
}

// Keyboard driving: a lone driver's panel is marked; the current multiple selection checks its
// shared vehicle again when a member starts driving or when asked, and no other panel is asked.
TEST_F(SeleccionTest, ElControlPorTecladoMarcaElPanelOLaSeleccionMultiple)
{
    SubInterfaz* panel = interfaz->BuscaSubInterfaz(Miembro(1));
    ASSERT_NE(panel, nullptr);
    interfaz->ActualizaGrupoVehiculoActual();
    EXPECT_EQ(multiple.revisionesVehiculo, 0);
    interfaz->EmpiezaControlTeclado(Miembro(1));
    EXPECT_TRUE(panel->IsControlTeclado());
    interfaz->TerminaControlTeclado(Miembro(1));
    EXPECT_FALSE(panel->IsControlTeclado());

    interfaz->SeleccionaPorIdentidad(1);
    Sostiene("CURSOR_ARMAS", true);
    interfaz->SeleccionaPersonajeClic(Miembro(5));
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    const int32_t antes = multiple.revisionesVehiculo;
    interfaz->ActualizaGrupoVehiculoActual();
    EXPECT_EQ(multiple.revisionesVehiculo, antes + 1);
    interfaz->EmpiezaControlTeclado(Miembro(5));
    EXPECT_EQ(multiple.revisionesVehiculo, antes + 2);
    EXPECT_FALSE(interfaz->BuscaSubInterfaz(Miembro(5))->IsControlTeclado());
    interfaz->EmpiezaControlTeclado(Miembro(3));
    EXPECT_EQ(multiple.revisionesVehiculo, antes + 2) << "not followed by the selection";
}

// The main view is centred on a selection only as the general step says: asked or off screen,
// and then only when it is a repeated press (or the character is off screen).
TEST_F(SeleccionTest, ReglasDeRecentrado)
{
    struct Caso {
        const char* nombre;
        int32_t antes;  // identity current before, 0 none
        int32_t despues;
        bool centrar, fuera, teclado, centra;
    };
    const Caso casos[] = {
        {"nuevo en pantalla", 0, 5, true, false, false, false},
        {"nuevo fuera de pantalla", 0, 5, false, true, false, true},
        {"nuevo con teclado", 0, 5, true, false, true, true},
        {"el mismo otra vez", 5, 5, true, false, false, true},
        {"el mismo sin pedirlo", 5, 5, false, false, false, false},
        {"el mismo con teclado", 5, 5, true, false, true, false},
        {"otro en pantalla", 1, 5, true, false, false, false},
        {"otro fuera de pantalla", 1, 5, false, true, false, true},
    };
    for (const Caso& c : casos) {
        interfaz->Deselecciona();
        SubInterfaz* panel = interfaz->BuscaSubInterfazPorIdentidad(c.despues);
        ASSERT_NE(panel, nullptr);
        panel->SetControlTeclado(0);
        if (c.antes != 0) interfaz->SeleccionaSubInterfaz(interfaz->BuscaSubInterfazPorIdentidad(c.antes), false, true);
        panel->SetControlTeclado(c.teclado ? 1 : 0);
        seleccion.fueraDePantalla.clear();
        if (c.fuera) seleccion.fueraDePantalla.insert(Miembro(c.despues));
        seleccion.centrados.clear();
        interfaz->SeleccionaSubInterfaz(panel, c.centrar, false);
        EXPECT_EQ(interfaz->GetSubInterfazActual(), panel) << c.nombre;
        EXPECT_EQ(seleccion.centrados.size(), c.centra ? 1u : 0u) << c.nombre;
        panel->SetControlTeclado(0);
    }
}

TEST_F(SeleccionTest, UnaBandaSobreDoceTomaDiez)
{
    std::array<Bicho, 12> doce;
    std::vector<Bicho*> lista;
    for (Bicho& b : doce) lista.push_back(&b);
    interfaz->SeleccionaLista(lista);
    EXPECT_EQ(interfaz->GetTipoSeleccion(), SupraInterfaz::SELECCION_MULTIPLE);
    EXPECT_EQ(multiple.bichos, std::vector<Bicho*>(lista.begin(), lista.begin() + 10));
    // One character: its own panel; without the multiple panel a band of several selects nobody.
    interfaz->SeleccionaLista({Miembro(8)});
    EXPECT_EQ(Seleccionado(), Miembro(8));
    interfaz->PonPanelesSeleccion(nullptr, nullptr);
    interfaz->SeleccionaLista({Miembro(1), Miembro(2)});
    EXPECT_EQ(interfaz->GetSubInterfazActual(), nullptr);
}

TEST_F(SeleccionTest, ElCicloDeLaChusmaPruebaCadaEntradaUnaVez)
{
    // Entries 2 to 9 hold characters that cannot be selected (no squad member near them).
    std::array<Bicho, 8> gente;
    seleccion.chusmas = {nullptr, nullptr};
    for (Bicho& b : gente) seleccion.chusmas.push_back(&b);
    struct Caso {
        bool siguiente;
        std::vector<int32_t> consultas;
    };
    const Caso casos[] = {{true, {2, 3, 4, 5, 6, 7, 8, 9}}, {false, {2, 9, 8, 7, 6, 5, 4, 3}}};
    for (const Caso& c : casos) {
        seleccion.consultasChusma.clear();
        if (c.siguiente)
            interfaz->SiguienteChusma();
        else
            interfaz->AnteriorChusma();
        EXPECT_EQ(seleccion.consultasChusma, c.consultas) << c.siguiente;
        EXPECT_EQ(interfaz->GetIndiceChusma(), 2);
        EXPECT_EQ(interfaz->GetSubInterfazActual(), nullptr);
    }
    // Fewer than four entries: nothing is looked at.
    seleccion.chusmas.resize(3);
    seleccion.consultasChusma.clear();
    interfaz->SiguienteChusma();
    EXPECT_TRUE(seleccion.consultasChusma.empty());
}

// An out-of-action squad member is selected by face, key or click only on easy difficulty; the
// dog always.
TEST_F(SeleccionTest, FueraDeCombateSegunLaDificultad)
{
    struct Caso {
        FuncionDificultad dificultad;
        int32_t identidad;
        int32_t tecla;
        bool seleccionable;
    };
    const Caso casos[] = {{Dificultad0, 1, '1', true}, {Dificultad1, 1, '1', false}, {Dificultad2, 1, '1', false},
                          {Dificultad0, 9, '9', true}, {Dificultad1, 9, '9', true},  {Dificultad2, 9, '9', true}};
    for (const Caso& c : casos) {
        PonFuncionDificultad(c.dificultad);
        Bicho* b = Miembro(c.identidad);
        b->SetEstado(PALABRA_ENTIDAD, 0x1);
        const std::string donde = std::to_string(c.identidad) + " / " + std::to_string(c.dificultad());
        interfaz->Deselecciona();
        interfaz->SeleccionaPorIdentidad(c.identidad);
        EXPECT_EQ(Seleccionado() == b, c.seleccionable) << "face " << donde;
        interfaz->Deselecciona();
        interfaz->SeleccionaPorTecla(c.tecla, false);
        EXPECT_EQ(Seleccionado() == b, c.seleccionable) << "key " << donde;
        interfaz->Deselecciona();
        EXPECT_EQ(interfaz->IsSeleccionablePersonaje(b), c.seleccionable) << "click " << donde;
        b->SetEstado(PALABRA_ENTIDAD, 0);
    }
}

TEST_F(SeleccionTest, LaTeclaDeVistaYElOjo)
{
    struct Paso {
        const char* accion;  // "+KEY" held, "-KEY" released, "OJO" pressed
        int32_t modo;
    };
    const Paso pasos[] = {{"+CURSOR_VISTA_A", SupraInterfaz::MODO_OJO},
                          {"-CURSOR_VISTA_A", SupraInterfaz::MODO_NORMAL},
                          {"OJO", SupraInterfaz::MODO_OJO},
                          {"+CURSOR_VISTA_A", SupraInterfaz::MODO_OJO},
                          {"-CURSOR_VISTA_A", SupraInterfaz::MODO_OJO},
                          {"OJO", SupraInterfaz::MODO_NORMAL}};
    for (const Paso& p : pasos) {
        if (p.accion[0] == '+')
            seleccion.activos.insert(p.accion + 1);
        else if (p.accion[0] == '-')
            seleccion.activos.erase(p.accion + 1);
        else
            interfaz->PulsaElemento(0, Id(p.accion));
        interfaz->LeeTeclasMantenidas();
        EXPECT_EQ(interfaz->GetModo(), p.modo) << p.accion;
    }
}

// Ten pixels of leftward motion with "CURSOR_GIRA_INTERIOR" held turn the view ten degrees at the
// next tick, only when it may turn; "CURSOR_CAMARA" drags it by the drag over the zoom, the other
// way, and blocks the cursor and the left press.
TEST_F(SeleccionTest, GiroYArrastreDeLaCamara)
{
    const int32_t diezGrados = static_cast<int32_t>(10.0 * 4294967296.0 / 360.0);
    for (bool libre : {true, false}) {
        seleccion.visor = VisorPrueba{};
        seleccion.visor.libre = libre;
        EventoRatonMundo e;
        e.tipo = EVT_RATON_MOVIDO;
        e.x = 100;
        interfaz->MueveRatonVisor(e);
        seleccion.activos = {"CURSOR_GIRA_INTERIOR"};
        interfaz->Actualiza();
        e.x = 90;
        interfaz->MueveRatonVisor(e);
        interfaz->Actualiza();
        EXPECT_EQ(seleccion.visor.giros, libre ? std::vector<int32_t>{diezGrados} : std::vector<int32_t>{}) << libre;
        seleccion.activos.clear();
        interfaz->Actualiza();
    }
    seleccion.visor = VisorPrueba{};
    seleccion.visor.zoom = 2.0f;
    interfaz->ActivaSubInterfaz(&multiple);
    EventoRatonMundo e;
    e.tipo = EVT_RATON_MOVIDO;
    e.x = 100, e.y = 100;
    interfaz->MueveRatonVisor(e);
    seleccion.activos = {"CURSOR_CAMARA"};
    interfaz->Actualiza();
    e.x = 110, e.y = 96;
    interfaz->MueveRatonVisor(e);
    interfaz->Actualiza();
    ASSERT_EQ(seleccion.visor.centros.size(), 1u);
    EXPECT_FLOAT_EQ(seleccion.visor.centros[0][0], 100.0f - 5.0f);
    EXPECT_FLOAT_EQ(seleccion.visor.centros[0][1], 50.0f + 2.0f);
    EXPECT_EQ(interfaz->GetCursor(), 2);
    e.tipo = EVT_IZQUIERDO_PULSADO;
    interfaz->ProcesaRatonVisor(e);
    EXPECT_TRUE(multiple.eventos.empty());
}

TEST_F(SeleccionTest, LaSueltaDerechaSegunElModo)
{
    struct Caso {
        int32_t modo;  // reached with its button
        bool desactivar;
        bool llega;
        int32_t modoDespues;
    };
    const Caso casos[] = {{SupraInterfaz::MODO_NORMAL, true, true, SupraInterfaz::MODO_NORMAL},
                          {SupraInterfaz::MODO_NORMAL, false, false, SupraInterfaz::MODO_NORMAL},
                          {SupraInterfaz::MODO_MAPA, true, true, SupraInterfaz::MODO_MAPA},
                          {SupraInterfaz::MODO_MAPA, false, false, SupraInterfaz::MODO_MAPA},
                          {SupraInterfaz::MODO_CAMARA, true, false, SupraInterfaz::MODO_CAMARA},
                          {SupraInterfaz::MODO_INTERROGACION, true, false, SupraInterfaz::MODO_NORMAL}};
    const char* botones[] = {nullptr, "CAMARA", "MAPA", "OJO", "INTERROGACION"};
    for (const Caso& c : casos) {
        interfaz->ActivaSubInterfaz(&multiple);
        multiple.eventos.clear();
        if (c.modo != 0) interfaz->PulsaElemento(0, Id(botones[c.modo]));
        ASSERT_EQ(interfaz->GetModo(), c.modo);
        seleccion.activos.clear();
        if (c.desactivar) seleccion.activos.insert("DESACTIVAR_CURSOR_ACTIVO");
        EventoRatonMundo e;
        e.tipo = EVT_DERECHO_SOLTADO;
        interfaz->ProcesaRatonVisor(e);
        EXPECT_EQ(!multiple.eventos.empty(), c.llega) << c.modo << " " << c.desactivar;
        EXPECT_EQ(interfaz->GetModo(), c.modoDespues) << c.modo;
        interfaz->Deselecciona();
    }
}

// The secondary press on a face opens that character's backpack; for an out-of-action character
// only on easy difficulty.
TEST_F(SeleccionTest, LaPulsacionSecundariaDeUnaCaraSegunLaDificultad)
{
    EnvioGrabado envio;
    PonEnvioOrdenesPaneles(&envio);
    struct Caso {
        FuncionDificultad dificultad;
        bool fuera;
        bool abre;
    };
    const Caso casos[] = {{Dificultad0, false, true},
                          {Dificultad1, false, true},
                          {Dificultad0, true, true},
                          {Dificultad1, true, false},
                          {Dificultad2, true, false}};
    for (const Caso& c : casos) {
        PonFuncionDificultad(c.dificultad);
        Miembro(5)->SetEstado(PALABRA_ENTIDAD, c.fuera ? 0x1 : 0);
        envio.enviadas.clear();
        interfaz->PulsaElementoSecundario(0, Id("CARAESPIA"));
        ASSERT_EQ(envio.enviadas.size(), c.abre ? 1u : 0u) << c.dificultad() << " " << c.fuera;
        if (c.abre) EXPECT_EQ(envio.enviadas[0].tipo, V_ABRE_INVENTARIO);
    }
    Miembro(5)->SetEstado(PALABRA_ENTIDAD, 0);
}

// "PLAYBATCHGLOBAL": {running with orders, stopped with orders} starts all; {running with orders,
// stopped and empty} stops the running one.
TEST_F(SeleccionTest, PlayBatchGlobalConDosEstadosDeColas)
{
    ASSERT_GE(interfaz->GetNumColas(), 2u);
    ColaOrdenesPersonaje* a = interfaz->GetCola(0);
    ColaOrdenesPersonaje* b = interfaz->GetCola(1);
    Orden orden;
    orden.SetTipo(V_TELETRANSPORTATE_A_PUNTO);
    struct Caso {
        bool bConOrdenes;
        bool aCorre, bCorre;
    };
    const Caso casos[] = {{true, true, true}, {false, false, false}};
    for (const Caso& c : casos) {
        a->VaciaOrdenes();
        b->VaciaOrdenes();
        a->Encola(orden);
        a->Activa();
        b->Desactiva();
        if (c.bConOrdenes) b->Encola(orden);
        interfaz->PulsaElemento(0, Id("PLAYBATCHGLOBAL"));
        EXPECT_EQ(a->IsEnCurso(), c.aCorre) << c.bConOrdenes;
        EXPECT_EQ(b->IsEnCurso(), c.bCorre) << c.bConOrdenes;
    }
}

// ---- Selection groups and spoken replies ----

namespace {

// The squad's voice sets come from the voice-set table by identity; the mouse is free, so replies
// play (the speaker and the timer show who spoke).
struct AudioLibre : ServiciosAudio {
    bool IsRatonLibre() override { return true; }
};

// Every squad voice set with a reply to each event, single and multiple.
std::string EsaEscuadra()
{
    std::string t = "[";
    for (const char* voz : {"COMANDO", "FRANCOTIRADOR", "LANCHERO", "ARTIFICIERO", "CONDUCTOR", "ESPIA", "MIRELDA",
                            "RATERO", "NAUFRAGO"}) {
        t += std::string(" .") + voz + " [";
        for (const char* evento : RespuestasVoz::NOMBRES_EVENTOS)
            t += std::string(" .") + evento + " [ .NORMAL [ .SIMPLE ( ( " + voz + ".WAV ) ) .MULTIPLE ( ( G" + voz +
                 ".WAV ) ) ] ]";
        t += " ]";
    }
    return t + " ]";
}

class GruposVozTest : public SeleccionTest {
protected:
    void SetUp() override
    {
        SeleccionTest::SetUp();
        PonServiciosAudio(&audio);
        for (int32_t n = 1; n <= 9; ++n) {
            seleccion.comandos["CREAR_GRUPO_" + std::to_string(n)] = 100 + n;
            seleccion.comandos["SELECCIONAR_GRUPO_" + std::to_string(n)] = 200 + n;
        }
        ASSERT_EQ(esa.LeeTexto(EsaEscuadra().c_str(), nullptr), 0);
        ASSERT_NE(interfaz->GetRespuestasVoz(), nullptr);
        interfaz->GetRespuestasVoz()->CargaDeRaiz(esa.GetRaiz());
        ASSERT_NE(interfaz->GetGrupos(), nullptr);
    }
    void TearDown() override
    {
        PonServiciosAudio(nullptr);
        SeleccionTest::TearDown();
    }
    void Tecla(const char* comando, int32_t grupo)
    {
        EventoInput e;
        e.param1 = seleccion.comandos[std::string(comando) + std::to_string(grupo)];
        interfaz->ProcesaComando(e);
    }
    // Selects the characters of those identities (the first alone, the rest added to it).
    void SeleccionaVarios(std::initializer_list<int32_t> identidades)
    {
        interfaz->Deselecciona();
        bool primero = true;
        for (int32_t i : identidades) {
            if (primero)
                interfaz->SeleccionaPorIdentidad(i);
            else
                interfaz->SeleccionaPersonajeClic(Miembro(i));
            if (primero) Sostiene("CURSOR_ARMAS", true);
            primero = false;
        }
        Sostiene("CURSOR_ARMAS", false);
    }
    // The reply timer runs out.
    void Silencio()
    {
        for (int32_t i = 0; i < RespuestasVoz::CUENTA_HABLA; ++i) interfaz->GetRespuestasVoz()->Actualiza();
    }
    const Bicho* Hablante() const { return interfaz->GetRespuestasVoz()->GetBichoActual(); }
    int32_t Cuenta() const { return interfaz->GetRespuestasVoz()->GetCuenta(); }

    AudioLibre audio;
    FicheroDatosTexto esa;
};

constexpr int32_t VOZ_MOVIMIENTO = 1, VOZ_HERIDO = 5, VOZ_MUERTO_BUCEANDO = 7;

}  // namespace

TEST_F(GruposVozTest, CrearGrupoGuardaLaSeleccionEnSuOrden)
{
    GruposSeleccion& g = *interfaz->GetGrupos();
    g.Anade(Miembro(4), 2);
    // Nothing selected: group 3 stays as it was.
    Tecla("CREAR_GRUPO_", 3);
    EXPECT_EQ(g.GetMiembros(2), (std::vector<Bicho*>{Miembro(4)}));
    // The multiple panel following A, B, C: the group is emptied and takes them in order.
    SeleccionaVarios({1, 2, 3});
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    Tecla("CREAR_GRUPO_", 3);
    EXPECT_EQ(g.GetMiembros(2), (std::vector<Bicho*>{Miembro(1), Miembro(2), Miembro(3)}));
    // One backpack panel current: its character alone.
    SeleccionaVarios({5});
    Tecla("CREAR_GRUPO_", 3);
    EXPECT_EQ(g.GetMiembros(2), (std::vector<Bicho*>{Miembro(5)}));
    for (int32_t k : {0, 1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(g.GetNumMiembros(k), 0) << k;
}

// Recalling {A, B}: the first press selects them, the second centres on A, then B, then A.
TEST_F(GruposVozTest, RecordarUnGrupoMueveElFocoDeMiembroEnMiembro)
{
    SeleccionaVarios({1, 2});
    Tecla("CREAR_GRUPO_", 1);
    SeleccionaVarios({3});
    ASSERT_EQ(Seleccionado(), Miembro(3));
    seleccion.centrados.clear();
    Tecla("SELECCIONAR_GRUPO_", 1);
    EXPECT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    EXPECT_EQ(multiple.bichos, (std::vector<Bicho*>{Miembro(1), Miembro(2)}));
    EXPECT_TRUE(seleccion.centrados.empty());
    const Bicho* esperados[] = {Miembro(1), Miembro(2), Miembro(1)};
    for (const Bicho* e : esperados) {
        seleccion.centrados.clear();
        Tecla("SELECCIONAR_GRUPO_", 1);
        ASSERT_EQ(seleccion.centrados.size(), 1u);
        EXPECT_EQ(seleccion.centrados[0], e);
        EXPECT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    }
    // Selecting someone else forgets the group: its next press selects it again without centring.
    SeleccionaVarios({4});
    seleccion.centrados.clear();
    Tecla("SELECCIONAR_GRUPO_", 1);
    EXPECT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    EXPECT_TRUE(seleccion.centrados.empty());
}

TEST_F(GruposVozTest, UnGrupoDeChusmaUnMiembroQuitadoYUnGrupoVacio)
{
    GruposSeleccion& g = *interfaz->GetGrupos();
    Bicho gente;
    gente.SetTipoCompor(28, nullptr);
    g.Anade(&gente, 4);
    Tecla("SELECCIONAR_GRUPO_", 5);
    EXPECT_EQ(chusma.bicho, &gente);
    EXPECT_EQ(interfaz->GetSubInterfazActual(), &chusma);

    // A member that leaves the world leaves every group it was in.
    g.Anade(Miembro(1), 0);
    g.Anade(Miembro(2), 0);
    g.Anade(Miembro(2), 6);
    interfaz->QuitaDeGruposSeleccion(Miembro(2));
    EXPECT_EQ(g.GetMiembros(0), (std::vector<Bicho*>{Miembro(1)}));
    EXPECT_EQ(g.GetNumMiembros(6), 0);
    // A group of one recalls its member's own panel.
    Tecla("SELECCIONAR_GRUPO_", 1);
    EXPECT_EQ(Seleccionado(), Miembro(1));
    // All gone: the key does nothing.
    interfaz->QuitaDeGruposSeleccion(Miembro(1));
    SeleccionaVarios({6});
    Tecla("SELECCIONAR_GRUPO_", 1);
    EXPECT_EQ(Seleccionado(), Miembro(6));
}

// The groups are saved by name; a member missing from the world, or a member count the bytes
// left cannot hold, fails the restore.
TEST_F(GruposVozTest, LosGruposSeGuardanYUnMiembroQueFaltaFallaLaCarga)
{
    std::vector<Bicho*> todos;
    for (Bicho& b : s_escuadra) todos.push_back(&b);
    std::vector<uint8_t> bytes;
    {
        MundoGrabaCargaBichos mundo(todos, nullptr);
        SeleccionaVarios({2, 7});
        Tecla("CREAR_GRUPO_", 4);
        Tecla("SELECCIONAR_GRUPO_", 4);
        bytes = Graba(*interfaz);
        SupraInterfaz leida(&seleccion);
        ASSERT_EQ(Lee(leida, bytes), 0);
        ASSERT_NE(leida.GetGrupos(), nullptr);
        EXPECT_EQ(leida.GetGrupos()->GetMiembros(3), (std::vector<Bicho*>{Miembro(2), Miembro(7)}));
        EXPECT_EQ(leida.GetGrupos()->GetUltimoGrupo(), interfaz->GetGrupos()->GetUltimoGrupo());
        EXPECT_EQ(Graba(leida), bytes);
    }
    {
        std::vector<Bicho*> sinSiete;
        for (Bicho* b : todos)
            if (b != Miembro(7)) sinSiete.push_back(b);
        MundoGrabaCargaBichos mundo(sinSiete, nullptr);
        SupraInterfaz leida(&seleccion);
        EXPECT_EQ(Lee(leida, bytes), 1);
        EXPECT_FALSE(leida.IsCargada());
    }
    {
        // Group 4's count raised far past the bytes present.
        MundoGrabaCargaBichos mundo(todos, nullptr);
        std::vector<uint8_t> danados = bytes;
        // The group's count (2) followed by its first member's name.
        const std::string nombre = Miembro(2)->GetNombre();
        std::vector<uint8_t> aguja = {2, 0, 0, 0, uint8_t(nombre.size() + 1), 0, 0, 0};
        aguja.insert(aguja.end(), nombre.begin(), nombre.end());
        auto it = std::search(danados.begin(), danados.end(), aguja.begin(), aguja.end());
        ASSERT_NE(it, danados.end());
        const size_t cuenta = size_t(it - danados.begin());
        danados[cuenta + 3] = 0x10;
        SupraInterfaz leida(&seleccion);
        EXPECT_EQ(Lee(leida, danados), 1);
    }
}

// A multiple selection answers in turn, whoever the request names; the dog is skipped.
TEST_F(GruposVozTest, LaSeleccionMultipleRespondePorTurno)
{
    SeleccionaVarios({1, 2, 3});
    Tecla("CREAR_GRUPO_", 1);
    SeleccionaVarios({4});
    Tecla("SELECCIONAR_GRUPO_", 1);
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    // Three orders in a row: three members in list order from where the turn stands.
    const int32_t inicio = interfaz->GetRotacionVoz();
    for (int32_t i = 0; i < 3; ++i) {
        Silencio();
        interfaz->LanzaRespuestaVoz(Miembro(3), VOZ_MOVIMIENTO);
        EXPECT_EQ(Hablante(), Miembro(1 + (inicio + i) % 3)) << i;
    }
    EXPECT_EQ(interfaz->GetRotacionVoz(), inicio + 3);

    SeleccionaVarios({9, 1});
    ASSERT_EQ(multiple.bichos, (std::vector<Bicho*>{Miembro(9), Miembro(1)}));
    Silencio();
    const int32_t rotacion = interfaz->GetRotacionVoz();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Hablante(), Miembro(1));
    EXPECT_EQ(interfaz->GetRespuestasPendientes(), 2 - 1 - (rotacion % 2 == 0 ? 1 : 0));
}

TEST_F(GruposVozTest, ReglasDeLaRespuesta)
{
    RespuestasVoz& voz = *interfaz->GetRespuestasVoz();
    SeleccionaVarios({1});
    Silencio();
    // The same request within the phrase's first 50 ticks plays nothing; later it plays again.
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Cuenta(), RespuestasVoz::CUENTA_HABLA);
    for (int32_t i = 0; i < 10; ++i) voz.Actualiza();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Cuenta(), 90);
    for (int32_t i = 0; i < 45; ++i) voz.Actualiza();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Cuenta(), RespuestasVoz::CUENTA_HABLA);

    // The dog itself never answers.
    Silencio();
    interfaz->LanzaRespuestaVoz(Miembro(9), 0);
    EXPECT_EQ(Cuenta(), 0);

    // A diving character answers event 7 only.
    Miembro(1)->SetEstadoFisico(6);
    const struct {
        int32_t evento;
        bool suena;
    } kBuceando[] = {{VOZ_HERIDO, false}, {VOZ_MOVIMIENTO, false}, {VOZ_MUERTO_BUCEANDO, true}};
    for (const auto& c : kBuceando) {
        Silencio();
        interfaz->LanzaRespuestaVoz(Miembro(1), c.evento);
        EXPECT_EQ(Cuenta() != 0, c.suena) << c.evento;
    }
    Miembro(1)->SetEstadoFisico(0);

    // A silenced character plays nothing and uses up a pending repetition.
    Silencio();
    Miembro(1)->SetEstado(PALABRA_CRIATURA_2, 0x20);
    const int32_t pendientes = interfaz->GetRespuestasPendientes();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Cuenta(), 0);
    EXPECT_EQ(interfaz->GetRespuestasPendientes(), pendientes - 1);
    Miembro(1)->SetEstado(PALABRA_CRIATURA_2, 0);

    // A multiple panel that follows nobody has no speaker.
    interfaz->Deselecciona();
    multiple.bichos.clear();
    interfaz->SeleccionaSubInterfaz(&multiple, false, true);
    ASSERT_EQ(interfaz->GetSubInterfazActual(), &multiple);
    Silencio();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    EXPECT_EQ(Cuenta(), 0);
}

// Leaving the selection silences the reply timer but keeps the count of the group reply's
// repetitions still to come.
TEST_F(GruposVozTest, DeseleccionarCallaElTemporizadorYGuardaLasRepeticiones)
{
    SeleccionaVarios({1, 2, 3});
    Silencio();
    interfaz->LanzaRespuestaVoz(Miembro(1), VOZ_MOVIMIENTO);
    ASSERT_EQ(Cuenta(), RespuestasVoz::CUENTA_HABLA);
    const int32_t pendientes = interfaz->GetRespuestasPendientes();
    ASSERT_GT(pendientes, 0);
    interfaz->Deselecciona();
    EXPECT_EQ(Cuenta(), 0);
    EXPECT_EQ(interfaz->GetRespuestasPendientes(), pendientes);
}

// A window with a help text.
struct VentanaConAyuda : V_Ventana {
    const char* GetTextoAyuda(int32_t, int32_t) override { return "AYUDA_CUCHILLO"; }
};

// Question mode: the element installs the handler; a left press on a window or a character opens
// the book at its page; a right press, a later element press or a selection key ends the handler.
TEST_F(GruposVozTest, LasPulsacionesDelModoInterrogacion)
{
    ManejadorInterrogacion* m = interfaz->GetInterrogacion();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetCursor(), 10);
    EXPECT_TRUE(m->IsConsulta());
    interfaz->PulsaElemento(0, Id("INTERROGACION"));
    EXPECT_EQ(interfaz->GetModo(), SupraInterfaz::MODO_INTERROGACION);
    EXPECT_EQ(seleccion.manejador, m);
    EXPECT_TRUE(m->IsActivo());

    V_Ventana arbol;
    const GERect todo{0, 0, 640, 480}, zona{100, 100, 50, 50};
    arbol.Crea(1, "ARBOL", &todo);
    VentanaConAyuda hijo;
    hijo.Crea(2, "HIJO", &zona);
    arbol.AnadeHijo(&hijo);
    auto pulsa = [&](int32_t tipo, int32_t x, int32_t y) {
        EventoInput e;
        e.tipo = tipo;
        e.param1 = x;
        e.param2 = y;
        m->ProcesaRaton(0, &arbol, e);
    };
    const struct {
        int32_t tipo, x, y;
        Bicho* bicho;
        std::vector<std::string> paginas;
    } kPulsaciones[] = {
        {EVT_IZQUIERDO_PULSADO, 120, 120, nullptr, {"AYUDA_CUCHILLO"}},
        {EVT_IZQUIERDO_PULSADO, 10, 10, nullptr, {}},  // no window there
        {EVT_IZQUIERDO_SOLTADO, 120, 120, nullptr, {}},
        {EVT_IZQUIERDO_PULSADO,
         120,
         120,
         Miembro(1),
         {GetClaveManualBicho(Miembro(1)) ? GetClaveManualBicho(Miembro(1)) : ""}},
    };
    // The book the pages open in: its index, the knife's help and the member's manual key.
    VentanasJuego libro;
    const char* clave = GetClaveManualBicho(Miembro(1));
    std::string paginas = "MENUPRIN\nENDTOKEN\nAYUDA_CUCHILLO\nENDTOKEN\n";
    if (clave && clave[0]) paginas += std::string(clave) + "\nENDTOKEN\n";
    LeePaginasManual(libro, paginas.data(), paginas.size());
    VentanasJuego* libroAnterior = g_VentanasJuego;
    g_VentanasJuego = &libro;
    for (const auto& c : kPulsaciones) {
        libro.IrAPaginaIndice(-2);  // no page shown
        seleccion.cambiosMenu = 0;
        seleccion.bichoEnVentana = c.bicho;
        pulsa(c.tipo, c.x, c.y);
        const std::string esperada = c.paginas.empty() ? "" : c.paginas[0].empty() ? "MENUPRIN" : c.paginas[0];
        EXPECT_EQ(libro.GetPaginaActual() ? libro.GetPaginaActual()->nombre : "", esperada) << c.tipo << " " << c.x;
        EXPECT_EQ(seleccion.cambiosMenu, int32_t(c.paginas.size())) << c.tipo << " " << c.x;
        EXPECT_EQ(seleccion.manejador, m);
    }
    g_VentanasJuego = libroAnterior;
    // A right press ends the handler.
    pulsa(EVT_DERECHO_PULSADO, 120, 120);
    EXPECT_EQ(seleccion.manejador, nullptr);
    EXPECT_FALSE(m->IsActivo());
    // A selection key ends it too; so does another element pressed after question mode.
    interfaz->PulsaElemento(0, Id("INTERROGACION"));
    ASSERT_EQ(seleccion.manejador, m);
    interfaz->SeleccionaPorTecla(1, false);
    EXPECT_EQ(seleccion.manejador, nullptr);
    interfaz->PulsaElemento(0, Id("INTERROGACION"));
    ASSERT_EQ(seleccion.manejador, m);
    interfaz->PulsaElemento(0, Id("MAPA"));
    EXPECT_EQ(seleccion.manejador, nullptr);
    arbol.QuitaHijo(&hijo);
}
