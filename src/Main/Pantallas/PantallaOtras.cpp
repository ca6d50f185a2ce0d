#include "Main/Pantallas/PantallaOtras.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Interfaz/Coleccionario.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/TablaComandosJuego.h"
#include "Main/Pantallas/CarasPantallasJuego.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"
#include "utils/GestorVentanas.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;
// The window-manager context of the collection book's windows.
constexpr int32_t kContextoColeccionario = 7;
// Commands the network inventory screen takes for the network game.
constexpr int32_t kComandoPausa = 193, kComandoTeclearChat = 206;

bool IsPulsacionDerecha(const EventoInput& evento) { return evento.tipo == EVT_DERECHO_PULSADO; }
bool IsTeclaPulsada(const EventoInput& evento, int32_t tecla)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == tecla;
}

// The mission screens pause the world's positional sounds when they are left; the screens drawn
// over the game start them again.
void ReanudaSonidos()
{
    GestorSndFis* sonido =
        g_Mundo && g_Mundo->Gestores().GetGestorSndFis() ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
    if (sonido && sonido->IsPausado()) sonido->ReanudaTodo();
}

GestorVentanas* VentanasMision() { return g_Mision ? g_Mision->GetVentanas() : nullptr; }

void BorraTextoAyuda()
{
    if (GestorVentanas* ventanas = VentanasMision()) ventanas->SetTextoAyuda(nullptr, nullptr);
}

void PintaMision(GELienzo& lienzo)
{
    if (g_Mision) g_Mision->Pinta(lienzo);
}

// The key mapping's held keys emptied, so that no key stays pressed across the pause.
void VaciaTeclas()
{
    if (g_Mision && g_MapeadorInput) g_MapeadorInput->SetTeclas(ConjuntoTeclas{});
}

RedAplicacion* Red(GestorAplicacion& app) { return app.GetServicios().red; }

// Whether the command event lists the command.
bool ListaContiene(const EventoInput& comando, int32_t indice)
{
    return g_MapeadorInput != nullptr && g_MapeadorInput->ListaContiene(comando, indice);
}

// Where the overlay screens go back to when they close.
void Vuelve(GestorAplicacion& app)
{
    app.PideCambioPantalla(TipoRetornoSuperpuesta(app.GetTipoAnterior(), app.IsPartidaRed()));
}

// Escape or a right-button press: the way out of a screen whose window is not part of the game.
bool IsSalida(const EventoInput& evento) { return IsPulsacionDerecha(evento) || IsEscapeSolo(evento); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The developer test screen
// ---------------------------------------------------------------------------------------------

PantallaPrueba::~PantallaPrueba() { PantallaPrueba::Libera(); }

// The window and the manager are made with the screen: one that cannot be made fails it, and so
// start-up.
int32_t PantallaPrueba::CreaPartes()
{
    int32_t error = gestor.Crea();
    int32_t ancho = ANCHO_DISENO, alto = ALTO_DISENO;
    if (VentanaAplicacion* v = app.GetServicios().ventana) v->GetModoVideo(ancho, alto);
    ventana.reset(new (std::nothrow) V_VentanaPrueba);
    if (ventana) {
        ventana->SetFuente(Fuente14);
        if (ventana->Crea(NOMBRE_VENTANA, GERect{0, 0, ancho, alto}) != 0) error = 1;
    } else {
        error = 1;
    }
    if (error != 0) {
        plataforma::SalidaDepuracion("Test screen: its window or its window manager could not be made\n");
        return 1;
    }
    gestor.SetVentanaRaiz(ventana.get());
    return 0;
}

// The window is the screen's own: the manager's root is only lent, so it is taken back before
// the manager lets go of it.
void PantallaPrueba::Libera()
{
    gestor.SetVentanaRaiz(nullptr);
    gestor.Libera();
    ventana.reset();
    PantallaComun::Libera();
}

void PantallaPrueba::Actualiza() { gestor.Actualiza(); }

void PantallaPrueba::Pinta(GELienzo& lienzo)
{
    int32_t ancho = ANCHO_DISENO, alto = ALTO_DISENO;
    if (VentanaAplicacion* v = app.GetServicios().ventana) v->GetModoVideo(ancho, alto);
    lienzo.RellenaRect(GERect{0, 0, ancho, alto}, lienzo.GetColor(128, 128, 128), kModoSolido);
    gestor.Pinta(lienzo);
}

// ---- Inventory ---------------------------------------------------------------------------------

void PantallaInventario::Actualiza()
{
    if (InventarioJuego* inventario = GetInventarioJuego()) inventario->Actualiza();
}

void PantallaInventario::Pinta(GELienzo& lienzo)
{
    if (InventarioJuego* inventario = GetInventarioJuego())
        inventario->Pinta(lienzo);
    else
        PintaMision(lienzo);
}

uint8_t PantallaInventario::PasaAlInventario(const EventoInput& evento)
{
    if (InventarioJuego* inventario = GetInventarioJuego()) return inventario->ProcesaEvento(evento);
    if (!IsSalida(evento)) return 0;
    app.PideCambioPantallaJuego();
    return 1;
}

uint8_t PantallaInventario::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    return PasaAlInventario(evento);
}

void PantallaInventario::SaleRaton()
{
    if (GestorVentanas* ventanas = VentanasMision()) ventanas->SalRaton();
}

void PantallaInventario::PierdeCaptura()
{
    if (GestorVentanas* ventanas = VentanasMision()) ventanas->CancelaCaptura();
}

void PantallaInventario::EntraInventario()
{
    ReanudaSonidos();
    SupraInterfaz* interfaz = g_Mision ? g_Mision->GetInterfaz() : nullptr;
    if (!interfaz) return;
    Bicho* examinado = nullptr;
    Bicho* pareja = nullptr;
    interfaz->EntregaInventario(examinado, pareja);
    InventarioJuego* inventario = GetInventarioJuego();
    if (!inventario) return;
    if (examinado) inventario->Abre(examinado, 1, 1);
    if (pareja) inventario->AbrePareja(pareja);
}

void PantallaInventario::Entra()
{
    PantallaComun::Entra();
    EntraInventario();
}

int32_t PantallaInventario::GetCursor()
{
    InventarioJuego* inventario = GetInventarioJuego();
    return inventario ? inventario->GetCursor() : 0;
}

// Only the held keys are handed to the key mapping, and not while the chat line takes the typing.
void PantallaInventarioRed::Actualiza()
{
    RedAplicacion* red = Red(app);
    const bool chat = red && red->IsChatAbierto();
    if (!chat && g_GestorRaton && g_MapeadorInput && g_GestorRaton->GetTeclas().IsCreado())
        g_MapeadorInput->SetTeclas(g_GestorRaton->GetTeclas());
    PantallaInventario::Actualiza();
    if (red) red->FinVuelta();
}

void PantallaInventarioRed::Pinta(GELienzo& lienzo)
{
    PintaMision(lienzo);
    PantallaInventario::Pinta(lienzo);
    if (RedAplicacion* red = Red(app)) red->PintaEstado(lienzo);
}

// The chat line first; then a combination bound to the chat command opens it and one bound to the
// pause command asks the network game for a pause. No other command goes on as a command event.
uint8_t PantallaInventarioRed::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    RedAplicacion* red = Red(app);
    if (red && red->ProcesaTeclaChat(evento)) return 1;
    EventoInput comando;
    const bool mapeado = g_MapeadorInput && g_MapeadorInput->TraduceEvento(evento, comando);
    bool atendido = false;
    if (mapeado && ListaContiene(comando, kComandoTeclearChat)) {
        if (red) red->AbreChat();
        atendido = true;
    }
    if (mapeado && ListaContiene(comando, kComandoPausa)) {
        if (red) red->PidePausa();
        return 1;
    }
    if (atendido) return 1;
    return PasaAlInventario(evento);
}

void PantallaInventarioRed::Entra()
{
    PantallaComun::Entra();
    // The network game goes on beneath: a viewer drag begun before the screen came must not stay
    // holding the mouse.
    if (GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr) visores->SueltaRaton();
    EntraInventario();
}

// ---- Pause -------------------------------------------------------------------------------------

PantallaPausa::PantallaPausa(GestorAplicacion& app) : PantallaComun(app, PANTALLA_PAUSA, false) {}

PantallaPausa::~PantallaPausa() { imagen.reset(); }

int32_t PantallaPausa::CreaPartes()
{
    tipoRetorno = PANTALLA_MISION;
    imagen.reset();
    return 0;
}

void PantallaPausa::Libera()
{
    imagen.reset();
    PantallaComun::Libera();
}

// The first frame of a visit draws the game and keeps the canvas; every later frame shows it.
void PantallaPausa::Pinta(GELienzo& lienzo)
{
    if (imagen) {
        lienzo.PintaImagen(0, 0, imagen.get(), 0, nullptr, kModoSolido, kOpacidadPlena);
        return;
    }
    PintaMision(lienzo);
    auto captura = std::unique_ptr<GEImagenBitmap>(new (std::nothrow) GEImagenBitmap);
    if (!captura || captura->Crea(1, 1, 16) != 0) return;
    lienzo.CapturaEnImagen(*captura);
    imagen = std::move(captura);
}

uint8_t PantallaPausa::ProcesaEvento(const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return 0;
    app.PideCambioPantalla(tipoRetorno);
    return 1;
}

void PantallaPausa::Entra() { VaciaTeclas(); }

void PantallaPausa::Sale()
{
    VaciaTeclas();
    imagen.reset();
}

// ---- Information windows -----------------------------------------------------------------------

namespace {

// The running mission's information book; without one there is nothing to show.
class VentanasInformacionMision : public VentanasInformacionJuego {
public:
    void Actualiza() override
    {
        if (g_VentanasJuego) g_VentanasJuego->Actualiza();
    }
    void Pinta(GELienzo& lienzo) override
    {
        if (g_VentanasJuego) g_VentanasJuego->Pinta(lienzo);
    }
    uint8_t ProcesaEvento(const EventoInput& evento) override
    {
        return g_VentanasJuego ? g_VentanasJuego->ProcesaEvento(evento) : 0;
    }
    void SalRaton() override
    {
        if (g_VentanasJuego) g_VentanasJuego->SalRaton();
    }
    void CancelaCaptura() override
    {
        if (g_VentanasJuego) g_VentanasJuego->CancelaCaptura();
    }
    void Entra() override
    {
        if (g_VentanasJuego) g_VentanasJuego->Abre();
    }
    void Sale() override
    {
        if (g_VentanasJuego) g_VentanasJuego->Cierra();
    }
};

}  // namespace

VentanasInformacionJuego& GetVentanasInformacionMision()
{
    static VentanasInformacionMision ventanas;
    return ventanas;
}

void PantallaVentanasJuego::Actualiza()
{
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->Actualiza();
}

void PantallaVentanasJuegoRed::Actualiza()
{
    PantallaVentanasJuego::Actualiza();
    if (RedAplicacion* red = Red(app)) red->FinVuelta();
}

void PantallaVentanasJuego::Pinta(GELienzo& lienzo)
{
    PintaMision(lienzo);
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->Pinta(lienzo);
}

uint8_t PantallaVentanasJuego::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) {
        const uint8_t respuesta = ventanas->ProcesaEvento(evento);
        if (respuesta != VentanasInformacionJuego::SALIR) return respuesta;
        Vuelve(app);
        return 1;
    }
    if (!IsSalida(evento)) return 0;
    Vuelve(app);
    return 1;
}

void PantallaVentanasJuego::SaleRaton()
{
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->SalRaton();
}

void PantallaVentanasJuego::PierdeCaptura()
{
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->CancelaCaptura();
}

// The windows are drawn over the game in its own video mode: the display is left as it is.
void PantallaVentanasJuego::Entra()
{
    ReanudaSonidos();
    BorraTextoAyuda();
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->Entra();
}

void PantallaVentanasJuego::Sale()
{
    if (VentanasInformacionJuego* ventanas = GetVentanasInformacionJuego()) ventanas->Sale();
}

// ---- Pictures ----------------------------------------------------------------------------------

PantallaImagen::PantallaImagen(GestorAplicacion& app, int32_t tipo, const char* nombre)
    : PantallaComun(app, tipo, true), nombre(nombre)
{}

PantallaImagen::~PantallaImagen()
{
    imagen = nullptr;
    libreria.reset();
}

int32_t PantallaImagen::CreaPartes()
{
    imagen = nullptr;
    libreria.reset(new (std::nothrow) GELibreriaGrafica);
    if (!libreria) {
        std::fprintf(stderr, "The graphic library of the %s cannot be allocated\n", nombre);
        return 1;
    }
    return 0;
}

void PantallaImagen::Libera()
{
    imagen = nullptr;
    libreria.reset();
    PantallaComun::Libera();
}

void PantallaImagen::CargaImagen(const char* fichero, const char* nombreImagen)
{
    imagen = nullptr;
    if (!libreria) return;
    if (libreria->CargaDeImagen(fichero, nombreImagen, nullptr) != 0) {
        std::fprintf(stderr, "The %s \"%s\" does not load: the screen stays black\n", nombre, fichero);
        return;
    }
    imagen = libreria->BuscaImagen(nombreImagen);
}

void PantallaImagen::Pinta(GELienzo& lienzo)
{
    lienzo.RellenaRect(GERect{0, 0, lienzo.ancho, lienzo.alto}, lienzo.GetColor(0, 0, 0), kModoSolido);
    if (imagen) lienzo.PintaImagen(0, 0, imagen, 0, nullptr, kModoSolido, kOpacidadPlena);
}

void PantallaImagen::Sale()
{
    if (libreria) libreria->Libera();
    imagen = nullptr;
}

uint8_t PantallaAyuda::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!IsEscapeSolo(evento)) return 0;
    app.PideCambioPantallaJuego();
    return 1;
}

void PantallaAyuda::Entra()
{
    PantallaComun::Entra();
    CargaImagen(FICHERO, "AYUDA");
}

PantallaObjetoEspecial::~PantallaObjetoEspecial() { fichero.reset(); }

void PantallaObjetoEspecial::Libera()
{
    fichero.reset();
    PantallaImagen::Libera();
}

void PantallaObjetoEspecial::SetFichero(const char* nombre)
{
    fichero.reset();
    if (nombre) fichero = nombre;
}

// Only a picture inside the special objects' folder is shown; any other name shows black.
void PantallaObjetoEspecial::Entra()
{
    PantallaComun::Entra();
    if (!fichero) return;
    const size_t prefijo = std::strlen(CARPETA);
    const bool dentro = fichero->size() > prefijo && fichero->compare(0, prefijo, CARPETA) == 0 &&
                        IsNombreDatosSeguro(fichero->c_str() + prefijo);
    if (!dentro) {
        std::fprintf(stderr, "The special object's picture \"%s\" is not in %s: the screen stays black\n",
                     fichero->c_str(), CARPETA);
        return;
    }
    CargaImagen(fichero->c_str(), "JPG");
}

uint8_t PantallaObjetoEspecial::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!IsSalida(evento)) return 0;
    Vuelve(app);
    return 1;
}

// ---- Collection book ---------------------------------------------------------------------------

namespace {

// The running mission's book; without a mission or a book there is nothing to show.
class LibroColeccionMision : public LibroColeccionJuego {
public:
    void Inicializa() override
    {
        if (Coleccionario* c = Libro()) c->CargaGraficos();
    }
    void Pinta(GELienzo& lienzo) override
    {
        if (Coleccionario* c = Libro()) c->Pinta(lienzo);
    }
    void Libera() override
    {
        if (Coleccionario* c = Libro()) c->LiberaGraficos();
    }
    GestorVentanas* GetGestorVentanas() override
    {
        Coleccionario* c = Libro();
        return c ? c->GetGestorVentanas() : nullptr;
    }
    int32_t GetPagina() override
    {
        Coleccionario* c = Libro();
        return c ? c->GetPagina() : -1;
    }
    int32_t GetNumPaginas() override
    {
        Coleccionario* c = Libro();
        return c ? c->GetNumPaginas() : -1;
    }
    void SetPagina(int32_t pagina) override
    {
        if (Coleccionario* c = Libro()) c->SetPagina(pagina);
    }

private:
    static Coleccionario* Libro() { return g_Mision ? g_Mision->GetColeccionario() : nullptr; }
};

}  // namespace

LibroColeccionJuego& GetLibroColeccionMision()
{
    static LibroColeccionMision libro;
    return libro;
}

void PantallaColeccionario::Actualiza()
{
    if (IsDuenosPersonajes()) {
        if (RedAplicacion* red = Red(app)) red->FinVuelta();
        return;
    }
    LibroColeccionJuego* libro = GetLibroColeccionJuego();
    if (GestorVentanas* ventanas = libro ? libro->GetGestorVentanas() : nullptr) ventanas->Actualiza();
}

void PantallaColeccionario::Pinta(GELienzo& lienzo)
{
    PintaMision(lienzo);
    if (LibroColeccionJuego* libro = GetLibroColeccionJuego()) libro->Pinta(lienzo);
    if (IsDuenosPersonajes())
        if (RedAplicacion* red = Red(app)) red->PintaEstado(lienzo);
}

// The book's windows see the event first; then a right-button press or Escape, whatever the
// modifiers, closes it, and the arrows turn its pages within 1 and the page count.
uint8_t PantallaColeccionario::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    LibroColeccionJuego* libro = GetLibroColeccionJuego();
    uint8_t respuesta = 0;
    if (GestorVentanas* ventanas = libro ? libro->GetGestorVentanas() : nullptr) {
        if (evento.tipo & EVT_GRUPO_TECLADO)
            respuesta = ventanas->ProcesaTecla(kContextoColeccionario, evento) ? 1 : 0;
        else if (evento.tipo & EVT_GRUPO_RATON)
            ventanas->ProcesaRaton(kContextoColeccionario, evento);
        else
            ventanas->EnviaMensaje(kContextoColeccionario, evento);
    }
    if (IsPulsacionDerecha(evento) || IsTeclaPulsada(evento, plataforma::vk::ESCAPE)) {
        Vuelve(app);
        return 1;
    }
    if (!libro) return respuesta;
    const int32_t pagina = libro->GetPagina();
    if (IsTeclaPulsada(evento, plataforma::vk::LEFT) && pagina > 1) libro->SetPagina(pagina - 1);
    if (IsTeclaPulsada(evento, plataforma::vk::RIGHT) && pagina < libro->GetNumPaginas()) libro->SetPagina(pagina + 1);
    return respuesta;
}

void PantallaColeccionario::SaleRaton()
{
    LibroColeccionJuego* libro = GetLibroColeccionJuego();
    if (GestorVentanas* ventanas = libro ? libro->GetGestorVentanas() : nullptr) ventanas->SalRaton();
}

void PantallaColeccionario::PierdeCaptura()
{
    LibroColeccionJuego* libro = GetLibroColeccionJuego();
    if (GestorVentanas* ventanas = libro ? libro->GetGestorVentanas() : nullptr) ventanas->CancelaCaptura();
}

void PantallaColeccionario::Entra()
{
    PantallaComun::Entra();
    ReanudaSonidos();
    BorraTextoAyuda();
    LibroColeccionJuego* libro = GetLibroColeccionJuego();
    if (libro && g_Mision && g_Mision->GetColeccionario()) libro->Inicializa();
}

void PantallaColeccionario::Sale()
{
    if (LibroColeccionJuego* libro = GetLibroColeccionJuego()) libro->Libera();
}
