// The profile and missions windows over the campaign's surroundings (a profiles file in a folder
// of the test's own, a mission list read from a text) and a front-end screen that notes what they
// ask of it: choosing, creating, renaming and deleting profiles; the missions each difficulty
// lists, previews, mission codes, the second data pack's question, the wheel and the layout on a
// larger display; the developer list of the mission files on disk; the decorations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Juego/Mision/CampanaPrueba.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/V_ListaMisionesDesarrollo.h"
#include "frontend/Menus/V_MenuCondecoraciones.h"
#include "frontend/Menus/V_MenuJugadores.h"
#include "frontend/Menus/V_MenuMisiones.h"
#include "frontend/Menus/V_MenuPantallaLista.h"
#include "frontend/Menus/V_MenuPuntuacionMision.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

using prueba_campana::EntornoCampana;

EventoInput Evento(int32_t tipo, int32_t param1 = 0, int32_t param2 = 0, int32_t modificadores = 0, int32_t rueda = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = param1;
    e.param2 = param2;
    e.param3 = rueda;
    e.modificadores = modificadores;
    return e;
}

EventoInput Tecla(int32_t tecla, int32_t modificadores = 0)
{
    return Evento(EVT_TECLA_PULSADA, tecla, 0, modificadores);
}

class FrontalPrueba : public PantallaFrontal {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = ancho, h = alto; }
    void ReiniciaRaton() override {}
    void MuestraVentana(int32_t cual) override { pedidos.push_back("ventana " + std::to_string(cual)); }
    void PideEscritorio() override { pedidos.push_back("escritorio"); }
    void PideListaTutoriales() override { pedidos.push_back("lista tutoriales"); }
    void CargaLibreria(const char*, const char*) override {}
    void CargaImagenFondo(const char*, const char*, const char*) override {}
    void QuitaFondo() override {}
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    void ActivaMusicaMenu(bool) override {}
    void SetVolumenMusica(float) override {}
    void ActualizaMusica() override {}
    void CambiaModoVideo(int32_t, int32_t) override {}
    uint32_t TocaMusica(const char*, float) override { return 0; }
    void ParaMusica(uint32_t) override {}
    void SetCursorVisible(bool) override {}
    GEDispositivoGrafico* GetDispositivo() const override { return nullptr; }
    GEFuente* GetFuente(int32_t) const override { return fuente; }
    int32_t GetVersionDatos() const override { return 0; }
    int32_t GetClaseMedida() const override { return 0; }
    void PidePruebaRendimiento() override {}
    void RecargaMapeado() override {}
    bool IsModoDesarrollo() const override { return false; }
    void PideSalida() override { pedidos.push_back("salida"); }
    void IniciaMision(bool previa) override { pedidos.push_back(previa ? "inicia previa" : "inicia"); }
    void IniciaMisionRed(bool carga) override { pedidos.push_back(carga ? "inicia red carga" : "inicia red"); }
    bool IsSegundoPackPresente() const override { return segundoPack; }
    const char* GetCarpetaInstalacion() const override { return instalacion.c_str(); }
    V_VentanaPuntuacion* GetVentanaPuntuacion() const override { return puntuacion; }
    RedFrontal* GetRed() const override { return red; }

    int32_t ancho = 640, alto = 480;
    bool segundoPack = true;
    std::string instalacion;
    GEFuente* fuente = nullptr;
    V_VentanaPuntuacion* puntuacion = nullptr;
    RedFrontal* red = nullptr;
    std::vector<std::string> pedidos;
};

std::string Ventana(int32_t cual) { return "ventana " + std::to_string(cual); }

// Three main missions and a dependent one, each with its three codes.
const char* const kLista = R"((
  [ .MIS A .DIR CA .HTIT TITA .CLAVE_FACIL AAF .CLAVE_NORMAL AAN .CLAVE_DIFICIL AAD ]
  [ .MIS B .DIR CB .HTIT TITB .DEPENDE_DE A .CLAVE_FACIL BBF .CLAVE_NORMAL BBN .CLAVE_DIFICIL BBD ]
  [ .MIS C .DIR CC .HTIT TITC .CLAVE_FACIL CCF .CLAVE_NORMAL CCN .CLAVE_DIFICIL CCD ]
  [ .MIS D .DIR CD .CLAVE_FACIL DDF ]
))";
const char* const kTextos =
    "DEFA Jugador\r\nDIFF Facil\r\nDIFN Normal\r\nDIFD Dificil\r\nNUSE Nuevo\r\nPREV Avance\r\nTITA Uno\r\n"
    "TITB Dos\r\nTITC Tres\r\nCONF Borrar\r\nKERR Mal\r\nICD1 Disco\r\n";

class VentanasPerfilesTest : public EntornoCampana {
protected:
    void SetUp() override
    {
        // The demo's list font, read before the campaign's file system takes the program's place:
        // an edit line takes only the characters its font draws.
        SistemaFicheros demo;
        ASSERT_EQ(demo.Inicializa(BRDL_DIR_DEMO), 0);
        SistemaFicheros* anterior = g_SistemaFicheros;
        g_SistemaFicheros = &demo;
        fuente = GEFuente::Crea("DATA\\FONTS\\Font_12_Color.fnc");
        g_SistemaFicheros = anterior;
        ASSERT_TRUE(fuente && fuente->IsCargada());
        EntornoCampana::SetUp();
        frontal.fuente = fuente.get();
        textos.CargaDeMemoria(kTextos, std::char_traits<char>::length(kTextos));
        ASSERT_EQ(prueba_campana::LeeLista(lista, kLista), 0);
        sesion.PonCampana(&campana);
        perfiles.Inicializa();
    }

    // The profile's row of one mission with these states at easy, normal and hard.
    void Estados(int32_t id, const char* fichero, const char* carpeta, std::array<int32_t, 3> estados)
    {
        ProgresoCampana* p = perfiles.BuscaProgreso(id);
        ASSERT_NE(p, nullptr);
        ResultadoMision* r = p->BuscaMision(fichero, carpeta);
        if (!r) r = p->NuevoResultado(fichero, carpeta, nullptr, 0, 0);
        ASSERT_NE(r, nullptr);
        r->estado = estados;
    }

    std::vector<std::string> Filas(V_Lista* l) const
    {
        std::vector<std::string> filas;
        for (int32_t i = 0; l && i < l->GetCuenta(); ++i) filas.push_back(l->GetElemento(i)->GetTexto());
        return filas;
    }

    void Escribe(V_Ventana& ventana, const char* texto)
    {
        for (const char* c = texto; *c; ++c) ventana.ProcesaTecla(0, Evento(EVT_CARACTER, *c));
    }

    std::unique_ptr<GEFuente> fuente;
    PerfilesSesion campana;
    FrontalPrueba frontal;
};

class MenuJugadoresTest : public VentanasPerfilesTest {
protected:
    void SetUp() override
    {
        VentanasPerfilesTest::SetUp();
        ASSERT_EQ(menu.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MPLA", GERect{0, 0, 640, 480}), 0);
    }
    void Muestra()
    {
        menu.CentraVentanaEnPantalla();
        frontal.pedidos.clear();
    }
    void Pulsa(int32_t boton) { menu.Comando(menu.GetBoton(boton), V_Boton::COMANDO_IZQUIERDO, 0); }
    std::vector<std::string> Nombres()
    {
        std::vector<std::string> n;
        for (int32_t i = 0; i < perfiles.GetNumPerfiles(); ++i) n.push_back(perfiles.GetPerfil(i)->GetNombre());
        return n;
    }
    int32_t IdFila(int32_t fila) const
    {
        return static_cast<V_ElementoPerfil*>(menu.GetLista()->GetElemento(fila))->GetIdPerfil();
    }

    V_MenuJugadores menu;
};

// Showing lists every profile and clears the active one, also when coming back to the window.
TEST_F(MenuJugadoresTest, EachShowingListsTheProfilesAndClearsTheActiveOne)
{
    perfiles.Crea("Ana");
    sesion.SetPerfil(1);
    Muestra();
    ASSERT_NE(menu.GetLista(), nullptr);
    EXPECT_EQ(Filas(menu.GetLista()), (std::vector<std::string>{"Jugador", "Ana"}));
    EXPECT_EQ(IdFila(1), 1);
    EXPECT_EQ(sesion.GetPerfil(), -1);

    EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ABAJO)));
    EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER)));
    EXPECT_EQ(sesion.GetPerfil(), 1);
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MISIONES)});

    // Back from the missions window.
    menu.Retira();
    EXPECT_EQ(menu.GetLista(), nullptr);
    Muestra();
    EXPECT_EQ(sesion.GetPerfil(), -1);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 0);
}

TEST_F(MenuJugadoresTest, KeysButtonsAndTheOwner)
{
    struct Caso {
        int32_t dueno;
        EventoInput evento;
        bool tratada;
        std::vector<std::string> pedidos;
        int32_t perfil;  // the active profile after
    };
    const Caso casos[] = {
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL,
         Tecla(V_VentanaMenu::TECLA_ESCAPE),
         true,
         {Ventana(PantallaFrontal::VENTANA_MENU)},
         -1},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL,
         Tecla(V_VentanaMenu::TECLA_ENTER),
         true,
         {Ventana(PantallaFrontal::VENTANA_MISIONES)},
         0},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, Tecla(V_VentanaMenu::TECLA_ENTER, MOD_SHIFT), false, {}, -1},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, Tecla('Q'), false, {}, -1},
        // Another owner chooses the profile but leads nowhere.
        {V_VentanaMenu::DUENO_MENU_JUEGO, Tecla(V_VentanaMenu::TECLA_ENTER), true, {}, 0},
        {V_VentanaMenu::DUENO_MENU_JUEGO, Tecla(V_VentanaMenu::TECLA_ESCAPE), true, {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dueno) + " " + std::to_string(c.evento.param1));
        ASSERT_EQ(menu.Crea(&frontal, c.dueno, "MPLA", GERect{0, 0, 640, 480}), 0);
        Muestra();
        EXPECT_EQ(menu.ProcesaTecla(0, c.evento), c.tratada);
        EXPECT_EQ(frontal.pedidos, c.pedidos);
        EXPECT_EQ(sesion.GetPerfil(), c.perfil);
        menu.Retira();
    }
    // The right button and the device's command 0 go back; 1 accepts.
    ASSERT_EQ(menu.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MPLA", GERect{0, 0, 640, 480}), 0);
    Muestra();
    menu.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO, 5, 5));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 0));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 1));
    EXPECT_EQ(frontal.pedidos,
              (std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MENU), Ventana(PantallaFrontal::VENTANA_MENU),
                                        Ventana(PantallaFrontal::VENTANA_MISIONES)}));
}

// A new profile gets the default name and is named in place; accept while editing renames and
// chooses it in the same press; an empty name is kept empty beside its id.
TEST_F(MenuJugadoresTest, NewProfilesAreNamedInPlaceAndAcceptFinishesTheEdit)
{
    Muestra();
    Pulsa(V_MenuJugadores::NUEVO);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", "Nuevo"}));
    ASSERT_NE(menu.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 1);
    // Other notifications and list keys wait while the name is typed.
    Pulsa(V_MenuJugadores::BORRAR);
    EXPECT_FALSE(menu.GetConfirmacion()->IsAbierta());
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    Escribe(menu, "Luis");
    EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ABAJO)));
    Pulsa(V_MenuJugadores::ACEPTAR);
    EXPECT_EQ(menu.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", "Luis"}));
    EXPECT_EQ(sesion.GetPerfil(), 1);
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MISIONES)});

    // Written to the file at once.
    Perfiles leidos;
    leidos.PonSistemaFicheros(&sistema);
    EXPECT_EQ(leidos.Lee(), Perfiles::LEIDO);
    ASSERT_NE(leidos.BuscaProgreso(1), nullptr);
    EXPECT_STREQ(leidos.BuscaProgreso(1)->GetNombre(), "Luis");

    // Renamed to nothing with Enter; Esc leaves the name as it was.
    menu.Retira();
    Muestra();
    menu.GetLista()->Selecciona(1);
    Pulsa(V_MenuJugadores::EDITAR);
    menu.ProcesaTecla(0, Tecla(8));  // the first key replaces the name by a blank ...
    menu.ProcesaTecla(0, Tecla(46));  // ... which Delete removes
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_EQ(menu.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", ""}));
    EXPECT_EQ(IdFila(1), 1);
    EXPECT_TRUE(frontal.pedidos.empty());  // Enter ended the edit only
    Pulsa(V_MenuJugadores::EDITAR);
    Escribe(menu, "Eva");
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    EXPECT_EQ(menu.GetLista()->GetEditado(), nullptr);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", ""}));
    EXPECT_TRUE(frontal.pedidos.empty());  // Esc ended the edit, not the window
}

// Delete asks first; only yes removes the profile and its row. The selection stays inside the list.
TEST_F(MenuJugadoresTest, DeleteOnlyAfterYesAndTheSelectionAfterwards)
{
    perfiles.Crea("Ana");
    perfiles.Crea("Eva");
    Muestra();
    const auto borra = [&](int32_t respuesta) {
        Pulsa(V_MenuJugadores::BORRAR);
        EXPECT_TRUE(menu.IsPreguntaPendiente());
        menu.SetRespuesta(respuesta);
        Pulsa(V_MenuJugadores::BORRAR);  // the popup's answer comes back as the same press
        EXPECT_FALSE(menu.IsPreguntaPendiente());
    };
    menu.GetLista()->Selecciona(2);
    borra(V_VentanaConfirmacion::RESPUESTA_NO);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", "Ana", "Eva"}));
    EXPECT_EQ(menu.GetLista()->GetCuenta(), 3);

    borra(V_VentanaConfirmacion::RESPUESTA_SI);  // the last row
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Jugador", "Ana"}));
    EXPECT_EQ(Filas(menu.GetLista()), (std::vector<std::string>{"Jugador", "Ana"}));
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 1);

    menu.GetLista()->Selecciona(0);
    borra(V_VentanaConfirmacion::RESPUESTA_SI);
    EXPECT_EQ(IdFila(0), 1);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 0);
    borra(V_VentanaConfirmacion::RESPUESTA_SI);  // the only row
    EXPECT_EQ(perfiles.GetNumPerfiles(), 0);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), -1);

    // Nothing to delete or accept now.
    Pulsa(V_MenuJugadores::BORRAR);
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    Pulsa(V_MenuJugadores::ACEPTAR);
    EXPECT_TRUE(frontal.pedidos.empty());
    EXPECT_EQ(sesion.GetPerfil(), -1);
}

// The network game as the multiplayer window sees it: started from the command line or not, and
// what is asked of it.
class RedPrueba : public RedFrontal {
public:
    bool IsDesdeLineaComandos() const override { return lineaComandos; }
    void SetVentanaLobby(PantallaFrontal&) override { pedidos.push_back("lobby"); }
    void Desconecta() override { pedidos.push_back("desconecta"); }

    bool lineaComandos = false;
    std::vector<std::string>& pedidos;
    explicit RedPrueba(std::vector<std::string>& p) : pedidos(p) {}
};

// The multiplayer window: a chosen profile leads to the network game's own window when it was
// started from the command line, else to a new connection and the connection window (without a
// network game, to the connection window alone); Escape ends the program only for a network game
// of the command line, the right button then does nothing; the device's commands do nothing.
TEST_F(MenuJugadoresTest, TheMultiplayerWindowLeadsToTheNetworkGame)
{
    V_MenuJugadoresRed red;
    ASSERT_EQ(red.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MJRE", GERect{0, 0, 640, 480}), 0);
    RedPrueba partida(frontal.pedidos);
    enum Red { SIN_RED, RED_MENU, RED_LINEA };
    const std::string menuPrincipal = Ventana(PantallaFrontal::VENTANA_MENU),
                      conexion = Ventana(PantallaFrontal::VENTANA_CONEXION);
    struct Caso {
        Red red;
        EventoInput evento;
        std::vector<std::string> pedidos;
    };
    const Caso casos[] = {
        {SIN_RED, Tecla(V_VentanaMenu::TECLA_ENTER), {conexion}},
        {RED_MENU, Tecla(V_VentanaMenu::TECLA_ENTER), {"desconecta", conexion}},
        {RED_LINEA, Tecla(V_VentanaMenu::TECLA_ENTER), {"lobby"}},
        {SIN_RED, Tecla(V_VentanaMenu::TECLA_ESCAPE), {menuPrincipal}},
        {RED_MENU, Tecla(V_VentanaMenu::TECLA_ESCAPE), {menuPrincipal}},
        {RED_LINEA, Tecla(V_VentanaMenu::TECLA_ESCAPE), {"salida"}},
        {RED_MENU, Evento(EVT_DERECHO_PULSADO, 5, 5), {menuPrincipal}},
        {RED_LINEA, Evento(EVT_DERECHO_PULSADO, 5, 5), {}},
        {RED_MENU, Evento(EVT_DISPOSITIVO_PULSADA, 0), {}},
        {RED_MENU, Evento(EVT_DISPOSITIVO_PULSADA, 1), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.red) + " " + std::to_string(c.evento.tipo) + " " +
                     std::to_string(c.evento.param1));
        frontal.red = c.red == SIN_RED ? nullptr : &partida;
        partida.lineaComandos = c.red == RED_LINEA;
        red.CentraVentanaEnPantalla();
        frontal.pedidos.clear();
        if (c.evento.tipo == EVT_TECLA_PULSADA)
            EXPECT_TRUE(red.ProcesaTecla(0, c.evento));
        else if (c.evento.tipo == EVT_DISPOSITIVO_PULSADA)
            red.ProcesaMensaje(0, c.evento);
        else
            red.ProcesaRaton(0, c.evento);
        EXPECT_EQ(frontal.pedidos, c.pedidos);
        EXPECT_EQ(sesion.GetPerfil(), c.evento.param1 == V_VentanaMenu::TECLA_ENTER ? 0 : -1);
        red.Retira();
    }
}

class MenuMisionesTest : public VentanasPerfilesTest {
protected:
    void SetUp() override
    {
        VentanasPerfilesTest::SetUp();
        ASSERT_EQ(menu.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MMIS", GERect{0, 0, 640, 480}), 0);
        sesion.SetPerfil(0);
    }
    void Muestra()
    {
        menu.CentraVentanaEnPantalla();
        frontal.pedidos.clear();
    }
    void Pulsa(int32_t boton) { menu.Comando(menu.GetBoton(boton), V_Boton::COMANDO_IZQUIERDO, 0); }
    std::string Seleccionada() const
    {
        V_ElementoLista* e = menu.GetLista()->GetSeleccionado();
        return e ? e->GetTexto() : "";
    }

    V_MenuMisiones menu;
};

// Each difficulty lists the missions whose record exists and whose state there is not 0, in the
// campaign's order; a preview row says so.
TEST_F(MenuMisionesTest, EachDifficultyListsThePlayableMissionsAndPreviews)
{
    Estados(0, "A", "CA", {1, 1, 1});
    Estados(0, "B", "CB", {2, 0, 1});
    Estados(0, "C", "CC", {0, 2, 0});
    Estados(0, "D", "CD", {0, 0, 0});
    perfiles.SetDificultadPerfil(0, DIFICULTAD_NORMAL);
    Muestra();
    EXPECT_EQ(menu.GetDificultad(), DIFICULTAD_NORMAL);
    EXPECT_EQ(GetDificultadActual(), DIFICULTAD_NORMAL);
    struct Caso {
        int32_t boton;
        std::vector<std::string> filas;
    };
    const Caso casos[] = {
        {V_MenuMisiones::FACIL, {"Uno", "Dos ( Avance )"}},
        {V_MenuMisiones::DIFICIL, {"Uno", "Dos"}},
        {V_MenuMisiones::NORMAL, {"Uno", "Tres ( Avance )"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        Pulsa(c.boton);
        EXPECT_EQ(Filas(menu.GetLista()), c.filas);
        EXPECT_EQ(menu.GetBarra()->GetMaximo(), static_cast<int32_t>(c.filas.size()));
        EXPECT_EQ(perfiles.BuscaProgreso(0)->GetDificultadPerfil(), c.boton - V_MenuMisiones::FACIL);
        EXPECT_EQ(GetDificultadActual(), c.boton - V_MenuMisiones::FACIL);
    }

    // A preview starts as one; a playable row as a mission, with the session's mission set.
    menu.GetLista()->Selecciona(1);
    EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER)));
    EXPECT_STREQ(sesion.GetFicheroMision(), "C");
    EXPECT_STREQ(sesion.GetCarpetaMision(), "CC");
    menu.Comando(menu.GetLista(), V_Lista::COMANDO_DOBLE, 0);
    menu.GetLista()->Selecciona(0);
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 1));
    EXPECT_STREQ(sesion.GetFicheroMision(), "A");
    EXPECT_EQ(frontal.pedidos, (std::vector<std::string>{"inicia previa", "inicia previa", "inicia"}));

    // Hidden, the lists go; shown again, the session's mission is cleared.
    menu.Retira();
    EXPECT_EQ(menu.GetLista(), nullptr);
    EXPECT_EQ(menu.GetDificultad(), -1);
    Muestra();
    EXPECT_EQ(sesion.GetFicheroMision(), nullptr);
    EXPECT_EQ(menu.GetDificultad(), DIFICULTAD_NORMAL);
}

// Without a record of the active profile, the list stays empty and nothing starts.
TEST_F(MenuMisionesTest, WithoutTheProfilesRecordNothingIsListed)
{
    Estados(0, "A", "CA", {1, 1, 1});
    sesion.SetPerfil(7);
    Muestra();
    EXPECT_EQ(menu.GetLista()->GetCuenta(), 0);
    Pulsa(V_MenuMisiones::EMPEZAR);
    EXPECT_TRUE(frontal.pedidos.empty());
}

// A code starts its mission at its own difficulty, kept in the profile; a code of blanks is no
// code; an unknown one only shows the notice.
TEST_F(MenuMisionesTest, MissionCodes)
{
    Estados(0, "A", "CA", {1, 1, 1});
    perfiles.SetDificultadPerfil(0, DIFICULTAD_FACIL);
    struct Caso {
        const char* codigo;
        bool boton;  // typed, then the start button (else Enter)
        std::vector<std::string> pedidos;
        const char* fichero;  // the session's mission after
        int32_t dificultad;
        bool aviso;
    };
    const Caso casos[] = {
        {"ccd", false, {"inicia"}, "C", DIFICULTAD_DIFICIL, false},
        {"BBN", true, {"inicia"}, "B", DIFICULTAD_NORMAL, false},
        {"AAF", false, {"inicia"}, "A", DIFICULTAD_FACIL, false},
        {"   ", false, {"inicia"}, "A", DIFICULTAD_FACIL, false},  // the selected row starts
        {"XYZ", true, {}, nullptr, DIFICULTAD_FACIL, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        perfiles.SetDificultadPerfil(0, DIFICULTAD_FACIL);
        Muestra();
        Escribe(menu, c.codigo);
        if (c.boton)
            Pulsa(V_MenuMisiones::EMPEZAR);
        else
            EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER)));
        EXPECT_EQ(frontal.pedidos, c.pedidos);
        if (c.fichero)
            EXPECT_STREQ(sesion.GetFicheroMision(), c.fichero);
        else
            EXPECT_EQ(sesion.GetFicheroMision(), nullptr);
        EXPECT_EQ(perfiles.BuscaProgreso(0)->GetDificultadPerfil(), c.dificultad);
        EXPECT_EQ(menu.IsPreguntaPendiente(), c.aviso);
        if (c.aviso) {
            EXPECT_STREQ(menu.GetPregunta()->texto, "Mal");
            EXPECT_STREQ(menu.GetEntradaClave()->GetElemento(0)->GetTexto(), c.codigo);  // the text stays
            menu.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_OK);
            menu.Comando(nullptr, V_MenuMisiones::AVISO_CLAVE, 0);
            EXPECT_FALSE(menu.IsPreguntaPendiente());
        }
        menu.Retira();
    }
}

// Without the second data pack the player is asked for it: anything but yes ends the start, yes
// asks again while the pack is still missing.
TEST_F(MenuMisionesTest, TheSecondPackIsAskedForBeforeAStart)
{
    Estados(0, "A", "CA", {1, 1, 1});
    frontal.segundoPack = false;
    Muestra();
    const auto responde = [&](int32_t respuesta) {
        menu.SetRespuesta(respuesta);
        menu.Comando(nullptr, V_MenuMisiones::AVISO_SEGUNDO_PACK, 0);
    };
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_TRUE(menu.IsPreguntaPendiente());
    responde(V_VentanaConfirmacion::RESPUESTA_NO);
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    EXPECT_TRUE(frontal.pedidos.empty());

    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    responde(V_VentanaConfirmacion::RESPUESTA_SI);
    EXPECT_TRUE(menu.IsPreguntaPendiente());  // still missing: asked again
    EXPECT_TRUE(frontal.pedidos.empty());
    frontal.segundoPack = true;
    responde(V_VentanaConfirmacion::RESPUESTA_SI);
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{"inicia"});

    // A code does not ask.
    frontal.pedidos.clear();
    frontal.segundoPack = false;
    Escribe(menu, "AAN");
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{"inicia"});
}

// The wheel: the first event selects the page's last row, then one row per notch, eight with
// Shift alone; the scroll arrows drawn on the background keep their places on a larger display.
TEST_F(MenuMisionesTest, TheWheelAndTheScrollArrowsOnEveryDisplay)
{
    // Forty rows: a list of forty missions, each playable.
    std::string texto = "(";
    for (int32_t i = 0; i < 40; ++i) texto += " [ .MIS M" + std::to_string(i) + " ]";
    texto += " )";
    lista.Descarga();
    ASSERT_EQ(prueba_campana::LeeLista(lista, texto.c_str()), 0);
    for (int32_t i = 0; i < 40; ++i)
        Estados(0, ("M" + std::to_string(i)).c_str(), ("M" + std::to_string(i)).c_str(), {1, 1, 1});
    for (const auto& [ancho, alto] : {std::pair{640, 480}, std::pair{800, 600}}) {
        SCOPED_TRACE(ancho);
        frontal.ancho = ancho, frontal.alto = alto;
        Muestra();
        const int32_t ox = (ancho - 640) / 2, oy = (alto - 480) / 2;
        V_Lista* l = menu.GetLista();
        ASSERT_EQ(l->GetCuenta(), 40);
        const int32_t fin = l->GetFilasVisibles() - 1;
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, 0, -120));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 1);
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, 0, -240));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 3);
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, MOD_SHIFT, -240));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 19);
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, MOD_SHIFT, 240));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 3);
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, MOD_SHIFT | MOD_CONTROL, 240));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 1);
        // The arrows, at their edges.
        menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, ox + 592, oy + 108));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin);
        menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_DOBLE, ox + 609, oy + 276));
        menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, ox + 609, oy + 293));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 2);
        menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, ox + 591, oy + 100));
        menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, ox + 600, oy + 90));
        EXPECT_EQ(l->GetIndiceSeleccionado(), fin + 2);
        // The list keys end the first-wheel rule.
        menu.Retira();
        Muestra();
        menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ABAJO));
        menu.ProcesaRaton(0, Evento(EVT_RUEDA, ox + 300, oy + 200, 0, -120));
        EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 2);
        // The bar follows the list and moves it.
        menu.GetBarra()->SetValor(7);
        menu.Comando(menu.GetBarra(), V_BarraB::COMANDO_VALOR, 0);
        EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 7);
        menu.Retira();
    }
}

// A press on the score area shows the recorded score of a playable row with results at the chosen
// difficulty: the profile's values and the row's code there go to the score window. A preview, a
// row without results or a press beside the area shows nothing. Coming back selects the row again.
TEST_F(MenuMisionesTest, TheRecordedScoreOfAPlayedMission)
{
    V_VentanaPuntuacion puntuacion;
    frontal.puntuacion = &puntuacion;
    Estados(0, "A", "CA", {1, 1, 1});
    Estados(0, "B", "CB", {1, 2, 1});
    Estados(0, "C", "CC", {1, 1, 1});
    ResultadoMision* b = perfiles.BuscaProgreso(0)->BuscaMision("B", "CB");
    for (size_t i = 0; i < ResultadoMision::NUM_ESTADISTICAS; ++i) b->estadisticas[i] = {int32_t(i) + 1, 3, 0};
    b->mejorTiempo = {{{1, 2, 3}, {-1, -1, -1}, {0, 0, 0}}};
    b->contador = {4, 0, 0};
    perfiles.BuscaProgreso(0)->BuscaMision("A", "CA")->estadisticas[1] = {5, 5, 5};  // a grade, no total
    const std::string pantallaPuntuacion = Ventana(PantallaFrontal::VENTANA_PUNTUACION);
    struct Caso {
        int32_t dificultad, fila, x, y;
        bool muestra;
    };
    const Caso casos[] = {
        {DIFICULTAD_FACIL, 1, 432, 407, true},    {DIFICULTAD_FACIL, 1, 615, 454, true},
        {DIFICULTAD_FACIL, 1, 431, 420, false},   {DIFICULTAD_FACIL, 1, 500, 406, false},
        {DIFICULTAD_FACIL, 0, 500, 420, false},  // no total recorded
        {DIFICULTAD_FACIL, 2, 500, 420, false},  // no results at all
        {DIFICULTAD_NORMAL, 1, 500, 420, false},  // a preview there
        {DIFICULTAD_DIFICIL, 1, 500, 420, false},  // no results at hard
    };
    for (const auto& [ancho, alto] : {std::pair{640, 480}, std::pair{800, 600}})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(ancho) + " " + std::to_string(c.x) + " " + std::to_string(c.fila));
            frontal.ancho = ancho, frontal.alto = alto;
            perfiles.SetDificultadPerfil(0, c.dificultad);
            Muestra();
            menu.GetLista()->Selecciona(c.fila);
            const int32_t ox = (ancho - 640) / 2, oy = (alto - 480) / 2;
            menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, ox + c.x, oy + c.y));
            EXPECT_EQ(frontal.pedidos,
                      c.muestra ? std::vector<std::string>{pantallaPuntuacion} : std::vector<std::string>{});
            menu.Retira();
        }

    perfiles.SetDificultadPerfil(0, DIFICULTAD_FACIL);
    Muestra();
    menu.GetLista()->Selecciona(1);
    menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_DOBLE, 500, 420));
    EXPECT_STREQ(puntuacion.GetTextoTiempo(), "01:02:03");
    EXPECT_STREQ(puntuacion.GetTextoContador(), "4");
    EXPECT_STREQ(puntuacion.GetClave(), "BBF");
    EXPECT_EQ(std::vector<uint8_t>(puntuacion.GetNotas(), puntuacion.GetNotas() + V_VentanaPuntuacion::NUM_NOTAS),
              (std::vector<uint8_t>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
    // Shown again, the list starts at its first row; the first drawing selects the row again.
    menu.Retira();
    Muestra();
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 0);
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    menu.Pinta(lienzo);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 1);
    menu.GetLista()->Selecciona(2);
    menu.Pinta(lienzo);
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 2) << "only once";
}

// The score display goes back to the missions window on Enter or Esc with any modifiers, a button
// press or the device's commands 1, 4, 5, 6 and 7; without a score window it goes back at once.
TEST_F(MenuMisionesTest, TheScoreDisplayGoesBack)
{
    V_MenuPuntuacionMision ventana;
    ASSERT_EQ(ventana.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", GERect{0, 0, 640, 480}), 0);
    const std::string misiones = Ventana(PantallaFrontal::VENTANA_MISIONES);
    ventana.CentraVentanaEnPantalla();
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{misiones});

    V_VentanaPuntuacion puntuacion;
    frontal.puntuacion = &puntuacion;
    frontal.pedidos.clear();
    ventana.CentraVentanaEnPantalla();
    EXPECT_TRUE(frontal.pedidos.empty());
    EXPECT_EQ(puntuacion.GetModo(), V_VentanaPuntuacion::PAGINA_PUNTOS);
    struct Caso {
        EventoInput evento;
        bool vuelve;
    };
    const Caso casos[] = {
        {Tecla(V_VentanaMenu::TECLA_ENTER), true},
        {Tecla(V_VentanaMenu::TECLA_ESCAPE, MOD_CONTROL), true},
        {Tecla('A'), false},
        {Evento(EVT_IZQUIERDO_PULSADO, 10, 10), true},
        {Evento(EVT_DERECHO_PULSADO, 10, 10), true},
        {Evento(EVT_RATON_MOVIDO, 10, 10), false},
        {Evento(EVT_DISPOSITIVO_PULSADA, 1), true},
        {Evento(EVT_DISPOSITIVO_PULSADA, 7), true},
        {Evento(EVT_DISPOSITIVO_PULSADA, 0), false},
        {Evento(EVT_DISPOSITIVO_PULSADA, 2), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.evento.tipo) + " " + std::to_string(c.evento.param1));
        frontal.pedidos.clear();
        if (c.evento.tipo == EVT_TECLA_PULSADA)
            EXPECT_EQ(ventana.ProcesaTecla(0, c.evento), c.vuelve);
        else if (c.evento.tipo == EVT_DISPOSITIVO_PULSADA)
            ventana.ProcesaMensaje(0, c.evento);
        else
            ventana.ProcesaRaton(0, c.evento);
        EXPECT_EQ(frontal.pedidos, c.vuelve ? std::vector<std::string>{misiones} : std::vector<std::string>{});
    }
}

TEST_F(MenuMisionesTest, BackAndTheOtherWindows)
{
    Muestra();
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    menu.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO, 10, 10));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 0));
    Pulsa(V_MenuMisiones::PARTIDAS);
    Pulsa(V_MenuMisiones::CONDECORACIONES);
    const std::string jugadores = Ventana(PantallaFrontal::VENTANA_JUGADORES);
    EXPECT_EQ(frontal.pedidos,
              (std::vector<std::string>{jugadores, jugadores, jugadores, Ventana(PantallaFrontal::VENTANA_CARGAR),
                                        Ventana(PantallaFrontal::VENTANA_CONDECORACIONES)}));
}

}  // namespace

namespace {

class ListaDesarrolloTest : public VentanasPerfilesTest {
protected:
    void SetUp() override
    {
        VentanasPerfilesTest::SetUp();
        frontal.instalacion = carpeta.string() + "/";
        ASSERT_EQ(menu.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MMIS", GERect{0, 0, 640, 480}), 0);
    }
    void Fichero(const std::string& ruta)
    {
        const std::filesystem::path p = carpeta / "DATA" / "MISIONES" / ruta;
        std::filesystem::create_directories(p.parent_path());
        prueba_campana::EscribeBytes(p, {1});
    }
    std::vector<std::string> Filas()
    {
        std::vector<std::string> filas;
        for (int32_t i = 0; i < menu.GetLista()->GetCuenta(); ++i)
            filas.push_back(static_cast<V_ElementoMisionDisco*>(menu.GetLista()->GetElemento(i))->GetTextoFila());
        return filas;
    }

    V_ListaMisionesDesarrollo menu;
};

// Only mission files of a subfolder are listed; a file named as its folder shows its name alone.
TEST_F(ListaDesarrolloTest, TheMissionFilesOfTheSubfolders)
{
    Fichero("SUELTA.mis");
    Fichero("test/Test.MIS");
    Fichero("pruebas/Test.MIS");
    Fichero("pruebas/NOTAS.txt");
    Fichero("pruebas/dentro/OTRA.mis");
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(Filas(), (std::vector<std::string>{"pruebas\\ Test", "Test"}));

    // Started at the slider's difficulty, kept as the game's.
    perfiles.SetDificultad(DIFICULTAD_FACIL);
    menu.GetBarra()->SetValor(DIFICULTAD_DIFICIL);
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_EQ(GetDificultadActual(), DIFICULTAD_DIFICIL);
    EXPECT_STREQ(sesion.GetCarpetaMision(), "pruebas");
    EXPECT_STREQ(sesion.GetFicheroMision(), "Test");
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>{"inicia"});

    // The wheel, Esc and the right button.
    frontal.pedidos.clear();
    menu.ProcesaRaton(0, Evento(EVT_RUEDA, 300, 200, 0, -120));
    EXPECT_EQ(menu.GetLista()->GetIndiceSeleccionado(), 1);
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE));
    menu.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO, 5, 5));
    EXPECT_EQ(frontal.pedidos, (std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MENU),
                                                         Ventana(PantallaFrontal::VENTANA_MENU)}));
}

// The slider stops at hard; the first profile becomes the active one, and with none the active one
// stays as it was.
TEST_F(ListaDesarrolloTest, TheSliderAndTheProfile)
{
    EXPECT_EQ(menu.GetBarra()->GetMaximo(), DIFICULTAD_DIFICIL);
    EXPECT_EQ(menu.GetBarra()->GetValor(), DIFICULTAD_DIFICIL);
    menu.GetBarra()->SetValor(3);
    EXPECT_EQ(menu.GetBarra()->GetValor(), DIFICULTAD_DIFICIL);

    sesion.SetPerfil(-1);
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(sesion.GetPerfil(), 0);
    menu.Retira();
    perfiles.Borra(0);
    sesion.SetPerfil(5);
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(sesion.GetPerfil(), 5);
    EXPECT_EQ(menu.GetLista()->GetCuenta(), 0);
    menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
    EXPECT_TRUE(frontal.pedidos.empty());
}

}  // namespace

namespace {

class CondecoracionesTest : public VentanasPerfilesTest {
protected:
    void SetUp() override
    {
        VentanasPerfilesTest::SetUp();
        ASSERT_EQ(menu.Crea(&frontal, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", GERect{0, 0, 640, 480}), 0);
        sesion.SetPerfil(0);
    }
    void Medalla(const char* fichero, const char* carpeta, std::array<int32_t, 3> valores)
    {
        ProgresoCampana* p = perfiles.BuscaProgreso(0);
        ResultadoMision* r = p->BuscaMision(fichero, carpeta);
        if (!r) r = p->NuevoResultado(fichero, carpeta, nullptr, 0, 0);
        ASSERT_NE(r, nullptr);
        r->bonificacion = valores;
    }
    std::vector<bool> Ganadas() const
    {
        std::vector<bool> g;
        for (const auto& c : menu.GetCondecoraciones()) g.push_back(c.ganada);
        return g;
    }

    V_MenuCondecoraciones menu;
};

// One slot per main mission in the campaign's order, the dependent one sharing its progress's
// medal; a medal counts at the current difficulty only; the tooltip names the mission earned or
// not.
TEST_F(CondecoracionesTest, ADecorationPerMainMissionAtTheCurrentDifficulty)
{
    Medalla("A", "CA", {0, 1, 0});
    Medalla("C", "CC", {1, 1, 0});
    struct Caso {
        int32_t dificultad;
        std::vector<bool> ganadas;
    };
    const Caso casos[] = {
        {DIFICULTAD_FACIL, {false, false, true, false, false, false, false, false, false, false}},
        {DIFICULTAD_NORMAL, {true, true, true, false, false, false, false, false, false, false}},
        {DIFICULTAD_DIFICIL, std::vector<bool>(10, false)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dificultad);
        perfiles.SetDificultad(c.dificultad);
        menu.CentraVentanaEnPantalla();
        EXPECT_EQ(Ganadas(), c.ganadas);
        menu.Retira();
    }
    // Design points: the zones keep their places, whatever the display.
    EXPECT_STREQ(menu.GetTituloEn(47, 144), "Uno");
    EXPECT_STREQ(menu.GetTituloEn(161 + 87, 144 + 109), "Dos");
    EXPECT_EQ(menu.GetTituloEn(161 + 88, 144), nullptr);
    EXPECT_EQ(menu.GetTituloEn(47, 143), nullptr);
    EXPECT_EQ(menu.GetTituloEn(389, 338), nullptr);  // no ninth mission: an empty slot

    // Any press, Enter or Esc go back.
    frontal.pedidos.clear();
    menu.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, 10, 10));
    EXPECT_TRUE(menu.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ESCAPE, MOD_SHIFT)));
    EXPECT_FALSE(menu.ProcesaTecla(0, Tecla('A')));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 6));
    EXPECT_EQ(frontal.pedidos, std::vector<std::string>(3, Ventana(PantallaFrontal::VENTANA_MISIONES)));
}

// Twelve main missions: the first ten only.
TEST_F(CondecoracionesTest, TheFirstTenMainMissionsOnly)
{
    std::string texto = "(";
    for (int32_t i = 0; i < 12; ++i) texto += " [ .MIS M" + std::to_string(i) + " ]";
    texto += " [ .MIS X .TIPO_MISION CHICHINABO ] )";
    lista.Descarga();
    ASSERT_EQ(prueba_campana::LeeLista(lista, texto.c_str()), 0);
    for (int32_t i : {0, 9, 10, 11})
        Medalla(("M" + std::to_string(i)).c_str(), ("M" + std::to_string(i)).c_str(), {1, 1, 1});
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(Ganadas(), (std::vector<bool>{true, false, false, false, false, false, false, false, false, true}));
}

}  // namespace
