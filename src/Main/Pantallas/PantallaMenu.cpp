#include "Main/Pantallas/PantallaMenu.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "data/Configuracion.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/V_VentanaOpciones.h"
#include "frontend/Menus/V_VentanaOpcionesJuego.h"
#include "frontend/Menus/V_VentanaOpcionesSonido.h"
#include "platform/Plataforma.h"

namespace {
constexpr uint32_t kModoSolidoMenuJuego = 1;
constexpr int32_t kOpacidadTotalMenuJuego = 32;

const char* TituloMenuJuego(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : ""; }
}  // namespace

PantallaMenuJuego::PantallaMenuJuego(GestorAplicacion& app) : PantallaMenuJuego(app, PANTALLA_MENU_JUEGO) {}

PantallaMenuJuego::PantallaMenuJuego(GestorAplicacion& app, int32_t tipo) : PantallaVentanas(app, tipo, true, CONTEXTO)
{}

PantallaMenuJuego::~PantallaMenuJuego() { PantallaMenuJuego::Libera(); }

V_VentanaMenu* PantallaMenuJuego::GetVentana(int32_t cual) const
{
    return cual >= 0 && cual < NUM_VENTANAS ? ventanas[size_t(cual)].get() : nullptr;
}

// The windows are made once, for the whole display; the network menu makes none.
int32_t PantallaMenuJuego::CreaPartes()
{
    libreria.reset();
    imagenFondo = nullptr;
    int32_t error = gestor.Crea();
    PantallaEnJuegoRed* red = GetEnJuegoRed();
    if (GetTipo() != PANTALLA_MENU_JUEGO && !red) return error;
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect r{0, 0, ancho, alto};
    const int32_t dueno = red ? V_VentanaMenu::DUENO_MENU_JUEGO_RED : V_VentanaMenu::DUENO_MENU_JUEGO;
    if (red) {
        // The network menu has no load and save windows.
        auto* menuRed = new (std::nothrow) V_VentanaMenuJuegoRed;
        ventanas[VENTANA_MENU].reset(menuRed);
        if (!menuRed || menuRed->Crea(this, this, red, dueno, TituloMenuJuego("MING"), r) != 0) error = 1;
    } else {
        auto* menu = new (std::nothrow) V_MenuJuego;
        ventanas[VENTANA_MENU].reset(menu);
        if (!menu || menu->Crea(this, this, dueno, TituloMenuJuego("MING"), r) != 0) error = 1;
        auto* cargar = new (std::nothrow) V_VentanaCargar;
        ventanas[VENTANA_CARGAR].reset(cargar);
        if (!cargar || cargar->Crea(this, this, dueno, TituloMenuJuego("MSDA"), r) != 0) error = 1;
        auto* grabar = new (std::nothrow) V_VentanaGrabar;
        ventanas[VENTANA_GRABAR].reset(grabar);
        if (!grabar || grabar->Crea(this, this, dueno, TituloMenuJuego("MSGA"), r) != 0) error = 1;
    }
    auto* opciones = new (std::nothrow) V_VentanaOpciones;
    ventanas[VENTANA_OPCIONES].reset(opciones);
    if (!opciones || opciones->Crea(this, dueno, TituloMenuJuego("MOPT"), r) != 0) error = 1;
    auto* video = new (std::nothrow) V_VentanaOpcionesVideo;
    ventanas[VENTANA_OPCIONES_VIDEO].reset(video);
    if (!video || video->Crea(this, dueno, TituloMenuJuego("MOPV"), r) != 0) error = 1;
    auto* sonido = new (std::nothrow) V_VentanaOpcionesSonido;
    ventanas[VENTANA_OPCIONES_SONIDO].reset(sonido);
    if (!sonido || sonido->Crea(this, dueno, TituloMenuJuego("MOPS"), r) != 0) error = 1;
    auto* juego = new (std::nothrow) V_VentanaOpcionesJuego;
    ventanas[VENTANA_OPCIONES_JUEGO].reset(juego);
    if (!juego || juego->Crea(this, dueno, TituloMenuJuego("MOPJ"), r) != 0) error = 1;
    if (error != 0) plataforma::SalidaDepuracion("In-game menu: its windows or its window manager could not be made\n");
    return error;
}

void PantallaMenuJuego::Libera()
{
    libreria.reset();
    imagenFondo = nullptr;
    QuitaVentana(false);
    gestor.Libera();
    for (auto& v : ventanas) v.reset();
    PantallaComun::Libera();
}

void PantallaMenuJuego::QuitaVentana(bool retira)
{
    if (actual && retira)
        actual->Retira();
    else if (actual)
        actual->Oculta();
    actual = nullptr;
    gestor.SetVentanaRaiz(nullptr);
}

void PantallaMenuJuego::SetVentana(V_VentanaMenu* ventana)
{
    libreria.reset();
    imagenFondo = nullptr;
    QuitaVentana(true);
    actual = ventana;
    if (!actual) return;
    actual->CentraVentanaEnPantalla();
    gestor.SetVentanaRaiz(actual);
}

void PantallaMenuJuego::MuestraVentana(int32_t cual)
{
    V_VentanaMenu* ventana = GetVentana(cual);
    if (!ventana) {
        plataforma::SalidaDepuracion("In-game menu: no such window\n");
        return;
    }
    SetVentana(ventana);
}

void PantallaMenuJuego::MuestraVentanaOpciones(int32_t cual)
{
    switch (cual) {
    case OPCIONES: MuestraVentana(VENTANA_OPCIONES); break;
    case OPCIONES_VIDEO: MuestraVentana(VENTANA_OPCIONES_VIDEO); break;
    case OPCIONES_SONIDO: MuestraVentana(VENTANA_OPCIONES_SONIDO); break;
    case OPCIONES_JUEGO: MuestraVentana(VENTANA_OPCIONES_JUEGO); break;
    default: MuestraVentana(VENTANA_MENU); break;
    }
}

void PantallaMenuJuego::Entra()
{
    PantallaComun::Entra();
    // The screen's change forgets the mouse buttons already.
    QuitaVentana(false);
    SetVentana(GetVentana(VENTANA_MENU));
    modoVideoCambiado = 0;
    ActualizaMusica();
}

void PantallaMenuJuego::Sale()
{
    QuitaVentana(false);
    libreria.reset();
    imagenFondo = nullptr;
    musicaMenu.Para();
    if (!modoVideoCambiado || !g_Configuracion) return;
    modoVideoCambiado = 0;
    if (VentanaAplicacion* ventana = app.GetServicios().ventana)
        ventana->CambiaTamanoVentana(g_Configuracion->GetAnchoPantalla(), g_Configuracion->GetAltoPantalla());
}

// The network menu leaves the mission's music alone.
void PantallaMenuJuego::ActualizaMusica()
{
    if (GetTipo() == PANTALLA_MENU_JUEGO) musicaMenu.Actualiza();
}

void PantallaMenuJuego::CambiaModoVideo(int32_t ancho, int32_t alto) { app.CambiaModoVideo(ancho, alto); }

void PantallaMenuJuego::Actualiza() { gestor.Actualiza(); }

void PantallaMenuJuego::Pinta(GELienzo& lienzo)
{
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    lienzo.RellenaRect({0, 0, ancho, alto}, lienzo.GetColor(0, 0, 0), kModoSolidoMenuJuego);
    const OrigenDiseno o = CalculaOrigenDiseno(ancho, alto);
    if (imagenFondo)
        lienzo.PintaImagen(o.x, o.y, imagenFondo, 0, nullptr, kModoSolidoMenuJuego, kOpacidadTotalMenuJuego);
    gestor.Pinta(lienzo);
}

void PantallaMenuJuego::GetModoVideo(int32_t& ancho, int32_t& alto) const
{
    ancho = ANCHO_DISENO;
    alto = ALTO_DISENO;
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->GetModoVideo(ancho, alto);
}

void PantallaMenuJuego::ReiniciaRaton()
{
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->ReiniciaRaton();
}

void PantallaMenuJuego::CargaLibreria(const char* fichero, const char* nombre)
{
    libreria.reset(new (std::nothrow) GELibreriaGrafica);
    imagenFondo = nullptr;
    if (!libreria || !fichero || libreria->Carga(fichero) != 0) return;
    libreria->CalculaPaletas(g_FormatoRGB565);
    imagenFondo = nombre ? libreria->BuscaImagen(nombre) : nullptr;
}

GEImagen* PantallaMenuJuego::GetGraficoLibreria(const char* nombre) const
{
    return libreria && nombre ? libreria->BuscaImagen(nombre) : nullptr;
}

void PantallaMenuJuego::SetCursorVisible(bool visible) { app.SetCursorVisible(visible); }

void PantallaMenuJuego::VuelveAlJuego()
{
    libreria.reset();
    imagenFondo = nullptr;
    QuitaVentana(true);
    app.PideCambioPantallaJuego();
}

void PantallaMenuJuego::CierraMenu()
{
    libreria.reset();
    imagenFondo = nullptr;
    QuitaVentana(true);
}

void PantallaMenuJuegoRed::Actualiza()
{
    PantallaMenuJuego::Actualiza();
    if (RedAplicacion* red = app.GetServicios().red) red->FinVuelta();
}

void PantallaMenuJuegoRed::Sal()
{
    CierraMenu();
    if (RedAplicacion* red = app.GetServicios().red)
        red->PideAbandonar();
    else
        plataforma::SalidaDepuracion("Network in-game menu: there is no network game to leave\n");
}

void PantallaMenuJuegoRed::GrabaRapidaRed()
{
    ParaMusicaMenu();
    if (g_SesionJugador) g_SesionJugador->GrabaRapida();
}

// The loading flag of a network game belongs to the turn loop's sound face; the load itself is
// the profile's network quick save, the file the network game's quick save writes.
void PantallaMenuJuegoRed::CargaRapidaRed()
{
    ParaMusicaMenu();
    if (g_SesionJugador && g_SesionJugador->CargaRapidaRed()) CierraMenu();
}

void PantallaMenuJuegoRed::PideCargaRed()
{
    ParaMusicaMenu();
    CierraMenu();
    if (RedAplicacion* red = app.GetServicios().red)
        red->PideRestart();
    else
        plataforma::SalidaDepuracion("Network in-game menu: there is no network game to restart\n");
}

void PantallaMenuJuego::SalDeLaPartida()
{
    libreria.reset();
    imagenFondo = nullptr;
    QuitaVentana(true);
    app.CierraPartida();
}

bool PantallaMenuJuego::CargaRapida() { return g_SesionJugador && g_SesionJugador->CargaRapida(); }

bool PantallaMenuJuego::CargaPartidaSlot(int32_t slot)
{
    return g_SesionJugador && g_SesionJugador->CargaPartidaSlot(slot);
}

void PantallaMenuJuego::ReiniciaMision()
{
    if (!g_SesionJugador || !g_SesionJugador->GetFicheroMision()) return;
    const char* carpeta = g_SesionJugador->GetCarpetaMision();
    app.PideIniciarMision(carpeta ? carpeta : "", g_SesionJugador->GetFicheroMision(), false);
}

bool PantallaMenuJuego::IsSegundoPackPresente() const
{
    return g_SistemaFicheros && g_SistemaFicheros->IsSegundoPackPresente();
}

GEFuente* PantallaMenuJuego::GetFuentePartidas() const { return Fuente12Color; }
