#include "Juego/Interfaz/PeticionInventario.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEFuenteTextoAjustado.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Ordenes/Orden.h"
#include "base/RegistroCaras.h"
#include "data/Configuracion.h"
#include "data/TablaTextos.h"
#include "utils/DibujoVentanas.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"

namespace {

JugadoresPeticionInventario* s_jugadores = nullptr;

const AltaGrupoCara ALTA_JUGADORES{"JugadoresPeticionInventario", "the names of a network game's players", "network",
                                   [] { return s_jugadores != nullptr; }};

constexpr int32_t kTeclaIntro = 13, kTeclaEscape = 27, kTeclaIzquierda = 37, kTeclaDerecha = 39;
// The pad's buttons: 1 confirms, 6 and 7 move between the choices.
constexpr int32_t kPadConfirma = 1, kPadAnterior = 6, kPadSiguiente = 7;
constexpr int32_t kMargenBotones = 15, kMargenCaras = 20, kMargenTexto = 20, kMargenTitulo = 15;
// A width no name reaches: the player's name is drawn on one line.
constexpr int32_t kSinAjuste = 1 << 20;
constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;

uint32_t Ancho(const GEImagen* imagen) { return imagen ? static_cast<uint32_t>(imagen->GetAncho()) : 0u; }
uint32_t Alto(const GEImagen* imagen) { return imagen ? static_cast<uint32_t>(imagen->GetAlto()) : 0u; }
int32_t Entero(uint32_t valor) { return static_cast<int32_t>(valor); }

std::unique_ptr<GELibreriaGrafica> CargaLibreria(const char* ruta)
{
    auto libreria = std::make_unique<GELibreriaGrafica>();
    if (libreria->Carga(ruta) == 0) libreria->CalculaPaletas(g_FormatoRGB565);
    return libreria;
}

GEImagen* CaraDe(GELibreriaGrafica& caras, const Bicho* bicho)
{
    const char* nombre = bicho ? GetNombreImagenSeleccion(bicho) : nullptr;
    return nombre ? caras.BuscaImagen(nombre) : nullptr;
}

}  // namespace

void PonJugadoresPeticionInventario(JugadoresPeticionInventario* jugadores) { s_jugadores = jugadores; }

// ---- Both pop-ups ------------------------------------------------------------------------------

V_PeticionInventarioComun::V_PeticionInventarioComun(SupraInterfaz* interfaz) : interfaz(interfaz) {}

V_PeticionInventarioComun::~V_PeticionInventarioComun()
{
    Suelta();
    Libera();
}

int32_t V_PeticionInventarioComun::Crea()
{
    Destruye();
    solicitante = solicitado = nullptr;
    LimpiaBotones();
    const int32_t ancho = g_Configuracion ? g_Configuracion->GetAnchoPantalla() : 640;
    const int32_t alto = g_Configuracion ? g_Configuracion->GetAltoPantalla() : 480;
    const GERect r{0, 0, ancho, alto};
    return V_Ventana::Crea(ID, NOMBRE, &r);
}

void V_PeticionInventarioComun::Destruye()
{
    Suelta();
    Libera();
    V_Ventana::Destruye();
}

void V_PeticionInventarioComun::SetPersonajes(Bicho* quien, Bicho* aQuien)
{
    solicitante = quien;
    solicitado = aQuien;
}

void V_PeticionInventarioComun::SetPadre(V_Ventana* nuevo)
{
    if (nuevo == nullptr) Suelta();
    V_Ventana::SetPadre(nuevo);
    if (nuevo == nullptr) return;
    Carga();
    if (gestor != nullptr) {
        gestor->CapturaRaton(this);
        gestor->SetFoco(this);
    }
}

// Whoever holds the capture gives it back, and the keyboard is no longer this window's.
void V_PeticionInventarioComun::Suelta()
{
    if (gestor == nullptr) return;
    gestor->LiberaRaton(gestor->GetCaptura());
    if (gestor->GetFoco() == this) gestor->QuitaFoco();
}

void V_PeticionInventarioComun::Libera()
{
    fondo = caraIzquierda = caraDerecha = nullptr;
    libreriaCaras.reset();
    libreriaPopup.reset();
    fuente.reset();
    cargada = false;
}

void V_PeticionInventarioComun::Carga()
{
    if (cargada) return;
    cargada = true;
    libreriaCaras = CargaLibreria(LIBRERIA_CARAS);
    libreriaPopup = CargaLibreria(LIBRERIA_POPUP);
    fuente = GEFuente::Crea(FUENTE);
    fondo = libreriaPopup->BuscaImagen("VEntanaPopUp");
    caraIzquierda = CaraDe(*libreriaCaras, solicitante);
    caraDerecha = CaraDe(*libreriaCaras, solicitado);
    // Sizes are unsigned and every division an integer one.
    const uint32_t pantallaAncho = static_cast<uint32_t>(rect.ancho), pantallaAlto = static_cast<uint32_t>(rect.alto);
    const uint32_t ancho = Ancho(fondo), alto = Alto(fondo);
    fondoX = Entero(pantallaAncho / 2 - ancho / 2);
    fondoY = Entero(pantallaAlto / 2 - alto / 2);
    CargaBotones(*libreriaPopup, fondoX, fondoY, Entero(ancho), Entero(alto));
    caraIzquierdaX = fondoX + kMargenCaras;
    caraDerechaX = fondoX + Entero(ancho - Ancho(caraDerecha)) - kMargenCaras;
    // Each face centred on the screen's middle row by its own height.
    caraIzquierdaY = Entero(pantallaAlto / 2 - Alto(caraIzquierda) / 2);
    caraDerechaY = Entero(pantallaAlto / 2 - Alto(caraDerecha) / 2);
}

void V_PeticionInventarioComun::ColocaBoton(Boton& boton, GELibreriaGrafica& popup, const char* normal,
                                            const char* iluminada, int32_t centroX, int32_t abajo)
{
    boton.normal = popup.BuscaImagen(normal);
    boton.iluminada = popup.BuscaImagen(iluminada);
    boton.iluminado = false;
    boton.x = centroX - Entero(Ancho(boton.normal) / 2);
    boton.y = abajo - Entero(Alto(boton.normal)) - kMargenBotones;
}

bool V_PeticionInventarioComun::Toca(const Boton& boton, int32_t x, int32_t y)
{
    return boton.normal != nullptr && boton.x < x && x < boton.x + boton.normal->GetAncho() && boton.y < y &&
           y < boton.y + boton.normal->GetAlto();
}

void V_PeticionInventarioComun::PintaBoton(GELienzo& lienzo, const Boton& boton)
{
    GEImagen* imagen = boton.iluminado && boton.iluminada ? boton.iluminada : boton.normal;
    if (imagen) PintaImagenVentana(lienzo, imagen, boton.x, boton.y, 0, kModoSolido, kOpacidadPlena);
}

void V_PeticionInventarioComun::Pinta(GELienzo& lienzo)
{
    if (fondo) PintaImagenVentana(lienzo, fondo, fondoX, fondoY, 0, kModoSolido, kOpacidadPlena);
    if (caraIzquierda)
        PintaImagenVentana(lienzo, caraIzquierda, caraIzquierdaX, caraIzquierdaY, 0, kModoSolido, kOpacidadPlena);
    if (caraDerecha)
        PintaImagenVentana(lienzo, caraDerecha, caraDerechaX, caraDerechaY, 0, kModoSolido, kOpacidadPlena);
    PintaBotones(lienzo);
    const int32_t ancho = Entero(Ancho(fondo)), alto = Entero(Alto(fondo));
    const int32_t centro = fondoX + Entero(static_cast<uint32_t>(ancho) / 2);
    if (fuente && fuente->IsCargada()) {
        const char* titulo = g_TablaTextos ? g_TablaTextos->GetTextoNombre(GetCodigoTitulo()) : nullptr;
        if (titulo)
            PintaTextoCentradoAjustado(lienzo, fuente.get(), centro, fondoY + Entero(fuente->altoLinea) + kMargenTitulo,
                                       ancho - 2 * kMargenTexto, titulo);
        // The owning player of -1 (nobody, or a character outside the roster) has no name.
        const int32_t jugador = GetJugadorDePersonaje(GetBichoDelNombre());
        const char* nombre = jugador >= 0 && s_jugadores ? s_jugadores->GetNombreJugador(jugador) : nullptr;
        if (nombre) PintaTextoCentradoAjustado(lienzo, fuente.get(), centro, fondoY + alto / 2, kSinAjuste, nombre);
    }
    V_Ventana::Pinta(lienzo);
}

void V_PeticionInventarioComun::EnviaRespuesta(bool acepta)
{
    SubInterfaz* panel = interfaz && solicitante ? interfaz->BuscaSubInterfaz(solicitante) : nullptr;
    if (panel == nullptr) return;
    Orden orden;
    if (acepta) {
        orden.SetTipo(V_ABRE_INVENTARIO);
        if (auto* p = orden.Get<ParametrosBicho>()) p->bicho = solicitado;
    } else {
        orden.SetTipo(V_DEJA_DE_EXAMINAR);
    }
    panel->EnviaOrden(orden, 0);
}

bool V_PeticionInventarioComun::IsTeclaSola(const EventoInput& evento, int32_t tecla)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == tecla && evento.modificadores == 0;
}

// ---- The asking player's pop-up ----------------------------------------------------------------

void V_PeticionInventarioEspera::CargaBotones(GELibreriaGrafica& popup, int32_t x, int32_t y, int32_t ancho,
                                              int32_t alto)
{
    ColocaBoton(no, popup, "No1", "No2", x + Entero(static_cast<uint32_t>(ancho) / 2), y + alto);
}

void V_PeticionInventarioEspera::LimpiaBotones()
{
    no = Boton{};
    pulsado = false;
}

void V_PeticionInventarioEspera::PintaBotones(GELienzo& lienzo) { PintaBoton(lienzo, no); }

void V_PeticionInventarioEspera::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const int32_t x = evento.param1, y = evento.param2;
    switch (evento.tipo) {
    case EVT_RATON_MOVIDO: no.iluminado = pulsado && Toca(no, x, y); return;
    case EVT_IZQUIERDO_PULSADO:
        pulsado = true;
        no.iluminado = Toca(no, x, y);
        return;
    case EVT_DERECHO_PULSADO: EnviaRespuesta(false); return;
    case EVT_IZQUIERDO_SOLTADO:
        no.iluminado = pulsado && Toca(no, x, y);
        pulsado = false;
        if (no.iluminado) EnviaRespuesta(false);
        return;
    default: V_PeticionInventarioComun::ProcesaRaton(contexto, evento); return;
    }
}

bool V_PeticionInventarioEspera::ProcesaTecla(int32_t contexto, const EventoInput& evento)
{
    if (IsTeclaSola(evento, kTeclaIntro) || IsTeclaSola(evento, kTeclaEscape)) {
        EnviaRespuesta(false);
        return true;
    }
    return V_PeticionInventarioComun::ProcesaTecla(contexto, evento);
}

void V_PeticionInventarioEspera::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DISPOSITIVO_PULSADA && evento.param1 == kPadConfirma) {
        EnviaRespuesta(false);
        return;
    }
    V_PeticionInventarioComun::ProcesaMensaje(contexto, evento);
}

// ---- The owner's pop-up ------------------------------------------------------------------------

void V_PeticionInventario::CargaBotones(GELibreriaGrafica& popup, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    const uint32_t tercio = static_cast<uint32_t>(ancho) / 3;
    ColocaBoton(si, popup, "PequeYes1", "PequeYes2", x + Entero(tercio), y + alto);
    ColocaBoton(no, popup, "PequeNo1", "PequeNo2", x + Entero(tercio * 2), y + alto);
}

void V_PeticionInventario::LimpiaBotones()
{
    si = no = Boton{};
    pulsado = eleccionSi = false;
}

void V_PeticionInventario::PintaBotones(GELienzo& lienzo)
{
    PintaBoton(lienzo, si);
    PintaBoton(lienzo, no);
}

void V_PeticionInventario::Ilumina(int32_t x, int32_t y)
{
    si.iluminado = pulsado && Toca(si, x, y);
    no.iluminado = pulsado && Toca(no, x, y);
}

void V_PeticionInventario::Intro() { EnviaRespuesta(eleccionSi); }

void V_PeticionInventario::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    const int32_t x = evento.param1, y = evento.param2;
    switch (evento.tipo) {
    case EVT_RATON_MOVIDO: Ilumina(x, y); return;
    case EVT_IZQUIERDO_PULSADO:
        pulsado = true;
        Ilumina(x, y);
        return;
    case EVT_DERECHO_PULSADO: EnviaRespuesta(false); return;
    case EVT_IZQUIERDO_SOLTADO:
        Ilumina(x, y);
        pulsado = false;
        if (si.iluminado)
            EnviaRespuesta(true);
        else if (no.iluminado)
            EnviaRespuesta(false);
        return;
    default: V_PeticionInventarioComun::ProcesaRaton(contexto, evento); return;
    }
}

bool V_PeticionInventario::ProcesaTecla(int32_t contexto, const EventoInput& evento)
{
    if (IsTeclaSola(evento, kTeclaIntro)) {
        Intro();
        return true;
    }
    if (IsTeclaSola(evento, kTeclaEscape)) {
        EnviaRespuesta(false);
        return true;
    }
    if (IsTeclaSola(evento, kTeclaIzquierda) || IsTeclaSola(evento, kTeclaDerecha)) {
        eleccionSi = !eleccionSi;
        return true;
    }
    return V_PeticionInventarioComun::ProcesaTecla(contexto, evento);
}

void V_PeticionInventario::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DISPOSITIVO_PULSADA) {
        if (evento.param1 == kPadConfirma) {
            Intro();
            return;
        }
        if (evento.param1 == kPadAnterior || evento.param1 == kPadSiguiente) {
            eleccionSi = !eleccionSi;
            return;
        }
    }
    V_PeticionInventarioComun::ProcesaMensaje(contexto, evento);
}
