#include "Main/PantallaMenuPrincipal.h"

#include <string>

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/GestorAplicacion.h"
#include "Main/VentanaVersion.h"

namespace {
constexpr uint32_t kModoSolido = 1;
constexpr const char* kCarpetaImagenes = "DATA\\QUASK\\";
constexpr const char* kFicheroImagenes = "tst.arlc";
// The picture set's elements move on at two speeds, back and forth.
constexpr float kPasoPar = 0.6f, kPasoImpar = 0.5f;
constexpr int32_t kIdaYVuelta = 1;
}  // namespace

PantallaMenuPrincipal::PantallaMenuPrincipal(GestorAplicacion& app) : PantallaComun(app, PANTALLA_MENU_PRINCIPAL, true)
{}

PantallaMenuPrincipal::~PantallaMenuPrincipal() { Libera(); }

void PantallaMenuPrincipal::GetModoVideo(int32_t& ancho, int32_t& alto) const
{
    ancho = ANCHO_DISENO;
    alto = ALTO_DISENO;
    if (VentanaAplicacion* ventana = app_.GetServicios().ventana) ventana->GetModoVideo(ancho, alto);
}

int32_t PantallaMenuPrincipal::CreaPartes()
{
    abreEscritorio_ = abreOpciones_ = abreMisiones_ = 0;
    abreLogos_ = 1;  // the first visit starts with the logo videos
    musica_ = 1;
    apertura_ = MENU;
    modoFondo_ = FONDO_ANIMADO;
    gestor_.Crea();
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect r{0, 0, ancho, alto};
    menu_ = std::make_unique<VentanaVersion>();
    menu_->Crea(0, nullptr, &r);
    menu_->SetVersion(app_.GetVersionDatos());
    return 0;
}

// The windows are the screen's own: the manager's root is only lent, so it is taken back before
// the manager lets go of it.
void PantallaMenuPrincipal::Libera()
{
    QuitaVentana();
    gestor_.Libera();
    menu_.reset();
    imagenes_.reset();
    modoFondo_ = FONDO_ANIMADO;
    PantallaComun::Libera();
}

void PantallaMenuPrincipal::QuitaVentana()
{
    actual_ = nullptr;
    gestor_.SetVentanaRaiz(nullptr);
}

// The opening flags are set while another screen is current and consumed here. Every opening
// shows the one window there is, the whole display large.
void PantallaMenuPrincipal::Entra()
{
    PantallaComun::Entra();
    if (abreLogos_)
        apertura_ = LOGOS;
    else if (abreEscritorio_)
        apertura_ = ESCRITORIO_TUTORIAL;
    else if (abreOpciones_)
        apertura_ = OPCIONES_JUEGO;
    else if (abreMisiones_)
        apertura_ = MISIONES;
    else
        apertura_ = MENU;

    QuitaVentana();
    modoFondo_ = FONDO_ANIMADO;
    if (menu_) {
        int32_t ancho = 0, alto = 0;
        GetModoVideo(ancho, alto);
        menu_->SetRect(GERect{0, 0, ancho, alto});
        menu_->SetFuente(Fuente8Libreta);
        actual_ = menu_.get();
        gestor_.SetVentanaRaiz(actual_);
    }
    abreLogos_ = abreEscritorio_ = abreOpciones_ = abreMisiones_ = 0;

    imagenes_ = std::make_unique<GEImagenesRLC>();
    const std::string ruta = std::string(kCarpetaImagenes) + kFicheroImagenes;
    if (imagenes_->Carga(ruta.c_str()) != 0) imagenes_.reset();
    ActualizaMusica();
}

void PantallaMenuPrincipal::Sale()
{
    QuitaVentana();
    modoFondo_ = FONDO_ANIMADO;
    musicaMenu_.Para();
    imagenes_.reset();
}

void PantallaMenuPrincipal::ActualizaMusica()
{
    if (musica_) musicaMenu_.Actualiza();
}

void PantallaMenuPrincipal::SetMusica(uint8_t activa)
{
    musica_ = activa;
    if (activa)
        musicaMenu_.Actualiza();
    else
        musicaMenu_.Para();
}

void PantallaMenuPrincipal::Actualiza()
{
    gestor_.Actualiza();
    if (modoFondo_ != FONDO_ANIMADO || !imagenes_) return;
    for (int32_t i = 0; i < imagenes_->GetNumElementos(); ++i) {
        GEImagenRLC* elemento = imagenes_->GetElemento(i);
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
    if (modoFondo_ == FONDO_ANIMADO) {
        if (imagenes_) {
            const OrigenDiseno o = CalculaOrigenDiseno(ancho, alto);
            GELienzo diseno;
            diseno.SetSubLienzo(lienzo, GERect{o.x, o.y, ANCHO_DISENO, ALTO_DISENO});
            if (diseno.ancho > 0 && diseno.alto > 0) {
                imagenes_->Pinta(diseno, 0.0f, 0.0f);
                gris = false;
            }
        } else {
            lienzo.RellenaRect(todo, lienzo.GetColor(0, 0, 0), kModoSolido);
        }
    }
    if (modoFondo_ != FONDO_NINGUNO && gris) lienzo.RellenaRect(todo, lienzo.GetColor(64, 64, 64), kModoSolido);
    gestor_.Pinta(lienzo);
}

// Alt+Enter first; then keys, mouse and the other messages go into the window tree. Only the
// keyboard reports whether a window took the event.
uint8_t PantallaMenuPrincipal::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (evento.tipo & EVT_GRUPO_TECLADO) return gestor_.ProcesaTecla(CONTEXTO, evento) ? 1 : 0;
    if (evento.tipo & EVT_GRUPO_RATON)
        gestor_.ProcesaRaton(CONTEXTO, evento);
    else
        gestor_.EnviaMensaje(CONTEXTO, evento);
    return 0;
}

void PantallaMenuPrincipal::SaleRaton() { gestor_.SalRaton(); }
void PantallaMenuPrincipal::PierdeCaptura() { gestor_.CancelaCaptura(); }

int32_t PantallaMenuPrincipal::GetCursor()
{
    V_Ventana* raiz = gestor_.GetRaiz();
    return raiz ? raiz->GetCursor() : 0;
}
