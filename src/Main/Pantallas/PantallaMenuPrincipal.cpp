#include "Main/Pantallas/PantallaMenuPrincipal.h"

#include <string>

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Pantallas/VentanaVersion.h"

namespace {
constexpr uint32_t kModoSolido = 1;
constexpr const char* kCarpetaImagenes = "DATA\\QUASK\\";
constexpr const char* kFicheroImagenes = "tst.arlc";
// The picture set's elements move on at two speeds, back and forth.
constexpr float kPasoPar = 0.6f, kPasoImpar = 0.5f;
constexpr int32_t kIdaYVuelta = 1;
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

int32_t PantallaMenuPrincipal::CreaPartes()
{
    abreEscritorio = abreOpciones = abreMisiones = 0;
    abreLogos = 1;  // the first visit starts with the logo videos
    musica = 1;
    apertura = MENU;
    modoFondo = FONDO_ANIMADO;
    gestor.Crea();
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect r{0, 0, ancho, alto};
    menu = std::make_unique<VentanaVersion>();
    menu->Crea(0, nullptr, &r);
    menu->SetVersion(app.GetVersionDatos());
    return 0;
}

// The windows are the screen's own: the manager's root is only lent, so it is taken back before
// the manager lets go of it.
void PantallaMenuPrincipal::Libera()
{
    QuitaVentana();
    gestor.Libera();
    menu.reset();
    imagenes.reset();
    modoFondo = FONDO_ANIMADO;
    PantallaComun::Libera();
}

void PantallaMenuPrincipal::QuitaVentana()
{
    actual = nullptr;
    gestor.SetVentanaRaiz(nullptr);
}

// The opening flags are set while another screen is current and consumed here. Every opening
// shows the one window there is, the whole display large.
void PantallaMenuPrincipal::Entra()
{
    PantallaComun::Entra();
    if (abreLogos)
        apertura = LOGOS;
    else if (abreEscritorio)
        apertura = ESCRITORIO_TUTORIAL;
    else if (abreOpciones)
        apertura = OPCIONES_JUEGO;
    else if (abreMisiones)
        apertura = MISIONES;
    else
        apertura = MENU;

    QuitaVentana();
    modoFondo = FONDO_ANIMADO;
    if (menu) {
        int32_t ancho = 0, alto = 0;
        GetModoVideo(ancho, alto);
        menu->SetRect(GERect{0, 0, ancho, alto});
        menu->SetFuente(Fuente8Libreta);
        actual = menu.get();
        gestor.SetVentanaRaiz(actual);
    }
    abreLogos = abreEscritorio = abreOpciones = abreMisiones = 0;

    imagenes = std::make_unique<GEImagenesRLC>();
    std::string ruta = kCarpetaImagenes;
    ruta += kFicheroImagenes;
    if (imagenes->Carga(ruta.c_str()) != 0) imagenes.reset();
    ActualizaMusica();
}

void PantallaMenuPrincipal::Sale()
{
    QuitaVentana();
    modoFondo = FONDO_ANIMADO;
    musicaMenu.Para();
    imagenes.reset();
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

// Black borders around the 640 x 480 design area on a larger display; the picture set in it, or
// grey when nothing was drawn; the window tree on top.
void PantallaMenuPrincipal::Pinta(GELienzo& lienzo)
{
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect todo{0, 0, ancho, alto};
    if (ancho != ANCHO_DISENO || alto != ALTO_DISENO) lienzo.RellenaRect(todo, lienzo.GetColor(0, 0, 0), kModoSolido);
    bool gris = true;
    if (modoFondo == FONDO_ANIMADO) {
        if (imagenes) {
            const OrigenDiseno o = CalculaOrigenDiseno(ancho, alto);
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
    if (modoFondo != FONDO_NINGUNO && gris) lienzo.RellenaRect(todo, lienzo.GetColor(64, 64, 64), kModoSolido);
    gestor.Pinta(lienzo);
}
