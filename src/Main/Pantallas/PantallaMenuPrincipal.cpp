#include "Main/Pantallas/PantallaMenuPrincipal.h"

#include <cstdio>
#include <new>
#include <string>

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/V_MenuConfTeclado.h"
#include "frontend/Menus/V_ListaMisionesDesarrollo.h"
#include "frontend/Menus/V_MenuCondecoraciones.h"
#include "frontend/Menus/V_MenuCreditos.h"
#include "frontend/Menus/V_MenuJugadores.h"
#include "frontend/Menus/V_MenuMisiones.h"
#include "frontend/Menus/V_MenuPrincipal.h"
#include "frontend/Menus/V_MenuPuntuacionMision.h"
#include "frontend/Menus/V_VentanaLogos.h"
#include "frontend/Menus/V_VentanaOpciones.h"
#include "frontend/Menus/V_VentanaOpcionesJuego.h"
#include "frontend/Menus/V_VentanaOpcionesSonido.h"
#include "frontend/Tutorial/V_MenuTutoriales.h"
#include "net/V_VentanaConexion.h"
#include "net/V_VentanaPartidaRed.h"
#include "platform/Plataforma.h"
#include "sound/GestorMusica.h"

namespace {
constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadTotal = 32;
constexpr const char* kCarpetaImagenes = "DATA\\QUASK\\";
constexpr const char* kFicheroImagenes = "tst.arlc";
// The picture set's elements move on at two speeds, back and forth.
constexpr float kPasoPar = 0.6f, kPasoImpar = 0.5f;
constexpr int32_t kIdaYVuelta = 1;

// The names of the windows on the diagnostic output.
constexpr const char* kNombres[PantallaFrontal::NUM_VENTANAS_FRONTAL] = {"main menu",
                                                                         "logo videos",
                                                                         "credits",
                                                                         "options",
                                                                         "video options",
                                                                         "sound options",
                                                                         "game options",
                                                                         "key configuration",
                                                                         "single-player profiles",
                                                                         "multiplayer profiles",
                                                                         "developer mission list",
                                                                         "missions",
                                                                         "saved games",
                                                                         "decorations",
                                                                         "mission score",
                                                                         "network connection",
                                                                         "network sessions",
                                                                         "network missions",
                                                                         "network session wait",
                                                                         "character choice lobby",
                                                                         "versus lobby",
                                                                         "tutorial list",
                                                                         "tutorial desk"};

const char* Titulo(const char* id) { return id && g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : ""; }

// One multiplayer window in its place; error set when it cannot be made.
template <typename Ventana>
void CreaVentanaRed(std::unique_ptr<V_VentanaMenu>& sitio, PantallaFrontal* pantalla, const char* titulo,
                    const GERect& r, int32_t& error)
{
    auto* ventana = new (std::nothrow) Ventana;
    sitio.reset(ventana);
    if (!ventana ||
        ventana->Crea(pantalla, &GetRedVentanas, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo(titulo), r) != 0)
        error = 1;
}
}  // namespace

PantallaMenuPrincipal::PantallaMenuPrincipal(GestorAplicacion& app)
    : PantallaVentanas(app, PANTALLA_MENU_PRINCIPAL, true, CONTEXTO)
{}

PantallaMenuPrincipal::~PantallaMenuPrincipal() { Libera(); }

void PantallaMenuPrincipal::GetModoVideo(int32_t& ancho, int32_t& alto) const
{
    ancho = ANCHO_DISENO;
    alto = ALTO_DISENO;
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->GetModoVideo(ancho, alto);
}

void PantallaMenuPrincipal::ReiniciaRaton()
{
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->ReiniciaRaton();
}

V_VentanaMenu* PantallaMenuPrincipal::GetVentana(int32_t cual) const
{
    return cual >= 0 && cual < NUM_VENTANAS_FRONTAL ? ventanas[size_t(cual)].get() : nullptr;
}

// Every window is made once, in the order the front end has always made them, for this screen
// with the whole display as its rectangle. A window or the manager that cannot be made stops the
// start-up with a message.
int32_t PantallaMenuPrincipal::CreaPartes()
{
    abreEscritorio = abreOpciones = abreMisiones = abrePartidaNoCargada = abreTutoriales = 0;
    abreLogos = 1;  // the first visit starts with the logo videos
    musica = 1;
    apertura = MENU;
    QuitaLibreria();
    int32_t error = gestor.Crea();
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect r{0, 0, ancho, alto};

    auto* creditos = new (std::nothrow) V_MenuCreditos;
    ventanas[VENTANA_CREDITOS].reset(creditos);
    if (!creditos || creditos->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r) != 0) error = 1;
    auto* logos = new (std::nothrow) V_VentanaLogos;
    ventanas[VENTANA_LOGOS].reset(logos);
    if (!logos || logos->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MFPC"), r) != 0) error = 1;
    auto* menu = new (std::nothrow) V_MenuPrincipal;
    ventanas[VENTANA_MENU].reset(menu);
    if (!menu || menu->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MMAI"), r) != 0) error = 1;
    auto* opciones = new (std::nothrow) V_VentanaOpciones;
    ventanas[VENTANA_OPCIONES].reset(opciones);
    if (!opciones || opciones->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MOPT"), r) != 0) error = 1;
    auto* video = new (std::nothrow) V_VentanaOpcionesVideo;
    ventanas[VENTANA_OPCIONES_VIDEO].reset(video);
    if (!video || video->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MOPV"), r) != 0) error = 1;
    auto* sonido = new (std::nothrow) V_VentanaOpcionesSonido;
    ventanas[VENTANA_OPCIONES_SONIDO].reset(sonido);
    if (!sonido || sonido->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MOPS"), r) != 0) error = 1;
    auto* juego = new (std::nothrow) V_VentanaOpcionesJuego;
    ventanas[VENTANA_OPCIONES_JUEGO].reset(juego);
    if (!juego || juego->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MOPJ"), r) != 0) error = 1;
    auto* teclado = new (std::nothrow) V_MenuConfTeclado;
    ventanas[VENTANA_TECLADO].reset(teclado);
    if (!teclado || teclado->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r) != 0) error = 1;
    auto* jugadores = new (std::nothrow) V_MenuJugadores;
    ventanas[VENTANA_JUGADORES].reset(jugadores);
    if (!jugadores || jugadores->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MPLA"), r) != 0) error = 1;
    auto* jugadoresRed = new (std::nothrow) V_MenuJugadoresRed;
    ventanas[VENTANA_JUGADORES_RED].reset(jugadoresRed);
    if (!jugadoresRed || jugadoresRed->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MJRE"), r) != 0)
        error = 1;
    auto* misiones = new (std::nothrow) V_MenuMisiones;
    ventanas[VENTANA_MISIONES].reset(misiones);
    if (!misiones || misiones->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MMIS"), r) != 0) error = 1;
    auto* desarrollo = new (std::nothrow) V_ListaMisionesDesarrollo;
    ventanas[VENTANA_LISTA_DESARROLLO].reset(desarrollo);
    if (!desarrollo || desarrollo->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MMIS"), r) != 0) error = 1;
    auto* condecoraciones = new (std::nothrow) V_MenuCondecoraciones;
    ventanas[VENTANA_CONDECORACIONES].reset(condecoraciones);
    if (!condecoraciones || condecoraciones->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r) != 0) error = 1;
    auto* puntuacion = new (std::nothrow) V_MenuPuntuacionMision;
    ventanas[VENTANA_PUNTUACION].reset(puntuacion);
    if (!puntuacion || puntuacion->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r) != 0) error = 1;
    auto* escritorio = new (std::nothrow) V_EscritorioTutorial;
    ventanas[VENTANA_ESCRITORIO_TUTORIAL].reset(escritorio);
    if (!escritorio || escritorio->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r) != 0) error = 1;
    auto* tutoriales = new (std::nothrow) V_MenuTutoriales;
    ventanas[VENTANA_TUTORIALES].reset(tutoriales);
    if (!tutoriales || tutoriales->Crea(this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", r, escritorio) != 0) error = 1;
    auto* cargar = new (std::nothrow) V_VentanaCargar;
    ventanas[VENTANA_CARGAR].reset(cargar);
    if (!cargar || cargar->Crea(this, this, V_VentanaMenu::DUENO_MENU_PRINCIPAL, Titulo("MSGA"), r) != 0) error = 1;
    CreaVentanaRed<V_VentanaConexion>(ventanas[VENTANA_CONEXION], this, "MCON", r, error);
    CreaVentanaRed<V_VentanaSesiones>(ventanas[VENTANA_SESIONES], this, "MSES", r, error);
    CreaVentanaRed<V_MenuMisionesRed>(ventanas[VENTANA_MISIONES_RED], this, "MCSE", r, error);
    CreaVentanaRed<V_VentanaEsperaSesion>(ventanas[VENTANA_ESPERA_SESION], this, "MSES", r, error);
    CreaVentanaRed<V_VentanaPartidaRed>(ventanas[VENTANA_PARTIDA_RED], this, "MFPC", r, error);
    CreaVentanaRed<V_VentanaPartidaVersus>(ventanas[VENTANA_PARTIDA_VERSUS], this, "MFPV", r, error);
    if (error != 0)
        plataforma::SalidaDepuracion("Front-end screen: its windows or its window manager could not be made\n");
    return error;
}

// The windows are the screen's own: the manager's root is only lent, so it is taken back before
// the manager lets go of it.
void PantallaMenuPrincipal::Libera()
{
    QuitaLibreria();
    QuitaVentana(false);
    gestor.Libera();
    for (auto& v : ventanas) v.reset();
    imagenes.reset();
    PantallaComun::Libera();
}

void PantallaMenuPrincipal::QuitaVentana(bool retira)
{
    if (actual && retira)
        actual->Retira();
    else if (actual)
        actual->Oculta();
    actual = nullptr;
    gestor.SetVentanaRaiz(nullptr);
}

void PantallaMenuPrincipal::QuitaLibreria()
{
    modoFondo = FONDO_ANIMADO;
    libreria.reset();
    imagenFondo = nullptr;
}

void PantallaMenuPrincipal::SetVentana(V_VentanaMenu* ventana)
{
    QuitaLibreria();
    QuitaVentana(true);
    actual = ventana;
    if (!actual) return;
    actual->CentraVentanaEnPantalla();
    gestor.SetVentanaRaiz(actual);
}

void PantallaMenuPrincipal::MuestraVentana(int32_t cual)
{
    if (cual < 0 || cual >= NUM_VENTANAS_FRONTAL) return;
    V_VentanaMenu* ventana = GetVentana(cual);
    if (!ventana) {
        char linea[128];
        std::snprintf(linea, sizeof linea, "Front end: the %s window is not built yet\n", kNombres[cual]);
        plataforma::SalidaDepuracion(linea);
        return;
    }
    SetVentana(ventana);
}

// The opening flags are set while another screen is current and consumed here. An opening whose
// window is not built yet shows the main menu.
void PantallaMenuPrincipal::Entra()
{
    PantallaComun::Entra();
    int32_t cual = VENTANA_MENU;
    if (abreLogos) {
        apertura = LOGOS;
        cual = VENTANA_LOGOS;
    } else if (abrePartidaNoCargada) {
        apertura = PARTIDA_NO_CARGADA;
        cual = VENTANA_CARGAR;
    } else if (abreEscritorio) {
        apertura = ESCRITORIO_TUTORIAL;
        cual = VENTANA_ESCRITORIO_TUTORIAL;
    } else if (abreOpciones) {
        apertura = OPCIONES_JUEGO;
        cual = VENTANA_OPCIONES_JUEGO;
    } else if (abreTutoriales) {
        apertura = TUTORIALES;
        cual = VENTANA_TUTORIALES;
    } else if (abreMisiones) {
        apertura = MISIONES;
        cual = VENTANA_MISIONES;
    } else {
        apertura = MENU;
    }
    V_VentanaMenu* ventana = GetVentana(cual);
    if (!ventana) ventana = GetVentana(VENTANA_MENU);
    SetVentana(ventana);
    if (apertura == PARTIDA_NO_CARGADA && ventana == GetVentana(VENTANA_CARGAR))
        static_cast<V_VentanaCargar*>(ventana)->NoCargada();
    abreLogos = abreEscritorio = abreOpciones = abreMisiones = abrePartidaNoCargada = abreTutoriales = 0;

    imagenes.reset(new (std::nothrow) GEImagenesRLC);
    std::string ruta = kCarpetaImagenes;
    ruta += kFicheroImagenes;
    if (imagenes && imagenes->Carga(ruta.c_str()) != 0) imagenes.reset();
    ActualizaMusica();
}

void PantallaMenuPrincipal::Sale()
{
    QuitaVentana(false);
    QuitaLibreria();
    musicaMenu.Para();
    imagenes.reset();
}

void PantallaMenuPrincipal::CargaLibreria(const char* fichero, const char* nombre)
{
    modoFondo = FONDO_IMAGEN;
    libreria.reset(new (std::nothrow) GELibreriaGrafica);
    imagenFondo = nullptr;
    if (!libreria || !fichero || libreria->Carga(fichero) != 0) return;
    libreria->CalculaPaletas(g_FormatoRGB565);
    imagenFondo = nombre ? libreria->BuscaImagen(nombre) : nullptr;
}

void PantallaMenuPrincipal::CargaImagenFondo(const char* fichero, const char* nombre, const char* paleta)
{
    modoFondo = FONDO_IMAGEN;
    libreria.reset(new (std::nothrow) GELibreriaGrafica);
    imagenFondo = nullptr;
    if (!libreria || !fichero || libreria->CargaDeImagen(fichero, nombre, paleta) != 0) return;
    libreria->CalculaPaletas(g_FormatoRGB565);
    imagenFondo = nombre ? libreria->BuscaImagen(nombre) : nullptr;
}

void PantallaMenuPrincipal::QuitaFondo()
{
    modoFondo = FONDO_NINGUNO;
    libreria.reset();
    imagenFondo = nullptr;
}

GEImagen* PantallaMenuPrincipal::GetGraficoLibreria(const char* nombre) const
{
    return libreria && nombre ? libreria->BuscaImagen(nombre) : nullptr;
}

void PantallaMenuPrincipal::ActualizaMusica()
{
    if (musica) musicaMenu.Actualiza();
}

void PantallaMenuPrincipal::SetMusica(uint8_t activa)
{
    musica = activa;
    if (activa)
        musicaMenu.Actualiza();
    else
        musicaMenu.Para();
}

void PantallaMenuPrincipal::SetCursorVisible(bool visible) { app.SetCursorVisible(visible); }

void PantallaMenuPrincipal::CambiaModoVideo(int32_t ancho, int32_t alto) { app.CambiaModoVideo(ancho, alto); }

uint32_t PantallaMenuPrincipal::TocaMusica(const char* nombre, float volumen)
{
    return g_GestorMusica ? ReproduceMusica(nombre, volumen, 0) : 0;
}

void PantallaMenuPrincipal::ParaMusica(uint32_t manejador)
{
    if (g_GestorMusica && manejador != 0) PararSonidoMusica(manejador);
}

GEDispositivoGrafico* PantallaMenuPrincipal::GetDispositivo() const
{
    VentanaAplicacion* ventana = app.GetServicios().ventana;
    return ventana ? ventana->GetDispositivo() : nullptr;
}

GEFuente* PantallaMenuPrincipal::GetFuente(int32_t cual) const { return GetFuenteMenu(cual); }

int32_t PantallaMenuPrincipal::GetVersionDatos() const { return app.GetVersionDatos(); }

int32_t PantallaMenuPrincipal::GetClaseMedida() const { return app.GetRitmo().tipoCpu; }

void PantallaMenuPrincipal::RecargaMapeado() { app.RecargaMapeado(); }

void PantallaMenuPrincipal::PidePruebaRendimiento()
{
    AbreOpcionesJuego();
    SetMusica(0);
    app.PideComandoVacio();
}

bool PantallaMenuPrincipal::IsModoDesarrollo() const { return app.IsModoEspecial(); }

void PantallaMenuPrincipal::PideSalida() { PedirSalida(); }

void PantallaMenuPrincipal::IniciaMision(bool previa)
{
    if (g_SesionJugador) g_SesionJugador->IniciaMision(previa);
}

// The network game's flag and ownership were set by the lobby; the session's turn loop starts the
// mission or the network quick save on this peer, as on every other.
void PantallaMenuPrincipal::IniciaMisionRed(bool cargaRapida)
{
    musicaMenu.Para();
    if (RedPrograma* red = GetRedPrograma()) red->PideMisionRed(cargaRapida);
}

bool PantallaMenuPrincipal::CargaPartidaSlot(int32_t slot)
{
    musicaMenu.Para();
    const bool pedida = g_SesionJugador && g_SesionJugador->CargaPartidaSlot(slot);
    if (!pedida) ActualizaMusica();
    return pedida;
}

bool PantallaMenuPrincipal::CargaRapida()
{
    musicaMenu.Para();
    const bool pedida = g_SesionJugador && g_SesionJugador->CargaRapida();
    if (!pedida) ActualizaMusica();
    return pedida;
}

const char* PantallaMenuPrincipal::GetCarpetaInstalacion() const
{
    const FuenteCarpetas* carpetas = g_SistemaFicheros ? g_SistemaFicheros->GetFuenteCarpetas() : nullptr;
    const char* carpeta = carpetas ? carpetas->GetCarpetaInstalacion() : nullptr;
    return carpeta ? carpeta : "";
}

V_VentanaPuntuacion* PantallaMenuPrincipal::GetVentanaPuntuacion() const
{
    auto* fin = dynamic_cast<PantallaFinMision*>(app.GetPantalla(PANTALLA_FIN_MISION));
    return fin ? fin->GetVentanaPuntuacion() : nullptr;
}

bool PantallaMenuPrincipal::IsSegundoPackPresente() const
{
    return g_SistemaFicheros && g_SistemaFicheros->IsSegundoPackPresente();
}

void PantallaMenuPrincipal::Actualiza()
{
    gestor.Actualiza();
    if (modoFondo != FONDO_ANIMADO || !imagenes) return;
    for (int32_t i = 0; i < imagenes->GetNumElementos(); ++i) {
        GEImagenRLC* elemento = imagenes->GetElemento(i);
        float posicion = 0.0f;
        int32_t modo = 0;
        if (!elemento || !elemento->GetPosicion(posicion, modo)) continue;
        elemento->SetPosicion(posicion + (i % 2 == 0 ? kPasoPar : kPasoImpar), kIdaYVuelta);
    }
}

// Black borders around the 640 x 480 design area on a larger display; the picture set in it (black
// without one), or the background picture at the design corner; grey when nothing was drawn,
// unless nothing is to be drawn; the window tree on top.
void PantallaMenuPrincipal::Pinta(GELienzo& lienzo)
{
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect todo{0, 0, ancho, alto};
    if (ancho != ANCHO_DISENO || alto != ALTO_DISENO) lienzo.RellenaRect(todo, lienzo.GetColor(0, 0, 0), kModoSolido);
    const OrigenDiseno o = CalculaOrigenDiseno(ancho, alto);
    bool gris = true;
    if (modoFondo == FONDO_ANIMADO) {
        if (imagenes) {
            GELienzo diseno;
            diseno.SetSubLienzo(lienzo, GERect{o.x, o.y, ANCHO_DISENO, ALTO_DISENO});
            if (diseno.ancho > 0 && diseno.alto > 0) {
                imagenes->Pinta(diseno, 0.0f, 0.0f);
                gris = false;
            }
        } else {
            lienzo.RellenaRect(todo, lienzo.GetColor(0, 0, 0), kModoSolido);
        }
    }
    if (modoFondo == FONDO_IMAGEN && imagenFondo) {
        lienzo.PintaImagen(o.x, o.y, imagenFondo, 0, nullptr, kModoSolido, kOpacidadTotal);
        gris = false;
    }
    if (modoFondo != FONDO_NINGUNO && gris) lienzo.RellenaRect(todo, lienzo.GetColor(64, 64, 64), kModoSolido);
    gestor.Pinta(lienzo);
}
