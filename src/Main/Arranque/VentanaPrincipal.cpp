#include "Main/Arranque/VentanaPrincipal.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GEVentanaPlataforma.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Arranque/SonidoPrograma.h"
#include "Main/Input/ReceptorEntrada.h"
#include "platform/Plataforma.h"

VentanaPrincipal* g_VentanaPrincipal = nullptr;

namespace {

// After an activation the sound volumes are applied again at these turns: the system may still
// be restoring the sound device's own volume during the first turns.
constexpr uint32_t kAjustePrimero = 10, kAjusteSegundo = 25, kAjusteFinal = 50;
constexpr int32_t kUnidadRueda = 120;

}  // namespace

VentanaPrincipal::VentanaPrincipal(PantallaVentana* sustituta)
    : pantalla(sustituta != nullptr ? sustituta : &pantallaDispositivo)
{}

VentanaPrincipal::~VentanaPrincipal() { Destruye(); }

int VentanaPrincipal::Crea(const char* /*lineaComandos*/, int /*mostrar*/, const ModoVideo& modo,
                           ReceptorEntrada* receptorEntrada)
{
    if (g_VentanaPrincipal != nullptr) return kErrorYaExiste;
    const int codigo = AbreVentana(modo);
    if (ventana != EstadoVentana::Abierta) return kErrorVentana;
    ServiciosGlobales::Publica(this);
    // Shown and focused even when the display did not start.
    plataforma::MuestraVentana();
    plataforma::DaFocoVentana();
    if (codigo == 0) {
        banderas |= kBitCreada;
        receptor = receptorEntrada;
    }
    return codigo;
}

int VentanaPrincipal::AbreVentana(const ModoVideo& modo)
{
    if (plataforma::CreaVentana(kTitulo, modo.ancho, modo.alto, modo.pantallaCompleta) != 0) return kErrorVentana;
    ventana = EstadoVentana::Abierta;
    return dispositivo.Init(&GEVentanaPlataforma::Principal(), modo);
}

void VentanaPrincipal::Destruye()
{
    // A window whose display failed to start is destroyed too, and the global never outlives
    // the object it points to.
    if (ventana == EstadoVentana::Abierta) {
        plataforma::DestruyeVentana();
        ventana = EstadoVentana::Destruida;
    }
    dispositivo.Cierra();
    ServiciosGlobales::Retira(this);
    receptor = nullptr;
    banderas = 0;
}

// ---------------------------------------------------------------------------------------------
// Display forwarders
// ---------------------------------------------------------------------------------------------

int VentanaPrincipal::GetModoVideo(ModoVideo& modo) const
{
    modo = dispositivo.GetModo();
    return 0;
}

bool VentanaPrincipal::SetModoVideo(const ModoVideo& modo) { return dispositivo.SetModo(modo) != 0; }

bool VentanaPrincipal::Suspende() { return pantalla->IsInicializado() && pantalla->Suspende() != 0; }

bool VentanaPrincipal::Restaura() { return pantalla->IsInicializado() && pantalla->Restore() != 0; }

bool VentanaPrincipal::Reanuda() { return pantalla->Reanuda() != 0; }

bool VentanaPrincipal::SetPantallaCompleta(bool pantallaCompleta)
{
    return pantalla->SetPantallaCompleta(pantallaCompleta) != 0;
}

bool VentanaPrincipal::IsPantallaCompletaEnCurso() const
{
    return pantalla->HayModo() && pantalla->IsPantallaCompleta();
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------

// Every receiver call is skipped while the window has no receiver (before its creation succeeded).
bool VentanaPrincipal::ProcesaEvento(const plataforma::EventoPlataforma& evento)
{
    using plataforma::TipoEvento;
    switch (evento.tipo) {
    case TipoEvento::Minimizada:
    case TipoEvento::Restaurada:
    case TipoEvento::Maximizada: CambiaTamano(evento.tipo); return false;
    case TipoEvento::Activacion: Activa(evento.activa); return true;
    case TipoEvento::Cierre: Cierra(); return false;
    case TipoEvento::AjustesEscritorio: CambianAjustesEscritorio(); return false;
    case TipoEvento::VentanaMovida: SeMueve(evento.x, evento.y); return false;
    case TipoEvento::PantallaCambiada: CambiaPantalla(); return true;
    case TipoEvento::Salvapantallas: return IsSalvapantallasPermitido();
    case TipoEvento::TeclaPulsada:
    case TipoEvento::TeclaSoltada: Tecla(evento); return false;
    case TipoEvento::Caracter:
    case TipoEvento::CaracterCompuesto: Caracter(evento); return false;
    case TipoEvento::BotonPulsado:
    case TipoEvento::BotonSoltado:
    case TipoEvento::DobleClic: Boton(evento); return true;
    case TipoEvento::Rueda: Rueda(evento); return true;
    case TipoEvento::CapturaPerdida: PierdeCaptura(); return true;
    case TipoEvento::Salida:
    case TipoEvento::Ninguno: return true;
    }
    return true;
}

// Losing the screen (minimised, or a failed restore or switch to full screen) always ends in a
// suspended display, whose surfaces the next activation restores.
void VentanaPrincipal::CambiaTamano(plataforma::TipoEvento tipo)
{
    switch (tipo) {
    case plataforma::TipoEvento::Restaurada:
        if (Restaura()) Suspende();
        break;
    case plataforma::TipoEvento::Minimizada: Suspende(); break;
    default:
        if (SetPantallaCompleta(true)) Suspende();
        break;
    }
}

void VentanaPrincipal::Activa(bool activa)
{
    if (!activa) {
        if (pantalla->IsPantallaCompleta()) Suspende();
    } else if (Restaura()) {
        Suspende();
    } else {
        IniciaAjusteVolumen();
    }
}

// The window is never destroyed here: closing becomes the program's quit request, which the loop
// turns into its end. Until the mouse manager receives input, the request goes to the loop directly.
void VentanaPrincipal::Cierra()
{
    if (!cierrePermitido) return;
    Suspende();
    if (receptor != nullptr)
        receptor->PideSalir();
    else
        PedirSalida();
}

void VentanaPrincipal::CambianAjustesEscritorio()
{
    if (!pantalla->HayModo() || !pantalla->IsPantallaCompleta()) pantalla->AjustaVentana();
}

void VentanaPrincipal::SeMueve(int32_t x, int32_t y)
{
    const int32_t ajustada = AjustaXVentana(x);
    if (ajustada != x) pantalla->ColocaVentana(ajustada, y);
}

void VentanaPrincipal::CambiaPantalla()
{
    if (Reanuda()) Suspende();
}

// No screen saver over a full-screen game.
bool VentanaPrincipal::IsSalvapantallasPermitido() const { return !IsPantallaCompletaEnCurso(); }

void VentanaPrincipal::Tecla(const plataforma::EventoPlataforma& evento)
{
    if (receptor == nullptr) return;
    const int32_t previa = evento.repeticion ? 1 : 0;
    if (evento.tipo == plataforma::TipoEvento::TeclaPulsada)
        receptor->TeclaPulsada(evento.tecla, previa);
    else
        receptor->TeclaSoltada(evento.tecla, previa);
}

// A typed character is a byte of the data's code page; one the input method composed is passed
// whole, never as a repeat.
void VentanaPrincipal::Caracter(const plataforma::EventoPlataforma& evento)
{
    if (receptor == nullptr) return;
    if (evento.tipo == plataforma::TipoEvento::CaracterCompuesto)
        receptor->Caracter(evento.caracter, 0);
    else
        receptor->Caracter(evento.caracter & 0xFF, evento.repeticion ? 1 : 0);
}

// Buttons: 0 left, 1 right, 2 middle; positions are client pixels, negative left of or above the
// window while the mouse is captured.
void VentanaPrincipal::Boton(const plataforma::EventoPlataforma& e)
{
    using Llamada = void (ReceptorEntrada::*)(int32_t, int32_t);
    static constexpr Llamada kPulsa[3] = {&ReceptorEntrada::PulsaIzquierdo, &ReceptorEntrada::PulsaDerecho,
                                          &ReceptorEntrada::PulsaCentral};
    static constexpr Llamada kSuelta[3] = {&ReceptorEntrada::SueltaIzquierdo, &ReceptorEntrada::SueltaDerecho,
                                           &ReceptorEntrada::SueltaCentral};
    static constexpr Llamada kDoble[3] = {&ReceptorEntrada::DobleIzquierdo, &ReceptorEntrada::DobleDerecho,
                                          &ReceptorEntrada::DobleCentral};
    if (receptor == nullptr || e.boton < 0 || e.boton > 2) return;
    const Llamada* tabla = e.tipo == plataforma::TipoEvento::BotonPulsado   ? kPulsa
                           : e.tipo == plataforma::TipoEvento::BotonSoltado ? kSuelta
                                                                            : kDoble;
    (receptor->*tabla[e.boton])(e.x, e.y);
}

// The platform reports the wheel at client positions already, full screen or not.
void VentanaPrincipal::Rueda(const plataforma::EventoPlataforma& evento)
{
    if (receptor != nullptr) receptor->RuedaRaton(evento.x, evento.y, evento.delta, kUnidadRueda);
}

// A capture the program released itself is not a lost one.
void VentanaPrincipal::PierdeCaptura()
{
    if (!liberandoCaptura && receptor != nullptr) receptor->PierdeCaptura();
}

bool ProcedimientoVentana(const plataforma::EventoPlataforma& evento)
{
    if (g_VentanaPrincipal != nullptr) return g_VentanaPrincipal->ProcesaEvento(evento);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Per-frame poll
// ---------------------------------------------------------------------------------------------

void VentanaPrincipal::Actualiza()
{
    if (receptor == nullptr) return;

    // During playback the recorded input moves the cursor, not the real mouse.
    if (receptor->GetModo() != ReceptorEntrada::kModoReproduccion) {
        int32_t x = 0, y = 0;
        const bool encima = plataforma::PosicionCursor(x, y);
        const bool capturado = plataforma::TieneCapturaRaton();

        if (!encima && !capturado) {
            if (ratonDentro) receptor->SaleRaton();
            ratonDentro = false;
        } else {
            int ancho = 0, alto = 0;
            plataforma::TamanoCliente(ancho, alto);
            const bool dentro = x >= 0 && x < ancho && y >= 0 && y < alto;
            const bool movido = x != ultimoX || y != ultimoY;
            if (capturado || dentro) {
                if (movido) {
                    ultimoX = x;
                    ultimoY = y;
                    receptor->MueveRaton(x, y);
                    ratonDentro = true;
                }
            } else {
                if (ratonDentro) receptor->SaleRaton();
                ratonDentro = false;
            }
        }
    }

    PasoAjusteVolumen();
}

void VentanaPrincipal::IniciaAjusteVolumen()
{
    ajusteVolumenActivo = true;
    contadorAjusteVolumen = 0;
}

void VentanaPrincipal::PasoAjusteVolumen()
{
    if (!ajusteVolumenActivo) return;
    if (contadorAjusteVolumen >= kAjusteFinal) {
        AjustaVolumenesSonido();
        ajusteVolumenActivo = false;
        return;
    }
    if (contadorAjusteVolumen == kAjustePrimero || contadorAjusteVolumen == kAjusteSegundo) AjustaVolumenesSonido();
    ++contadorAjusteVolumen;
}

// ---------------------------------------------------------------------------------------------
// Mouse capture, focus, text input
// ---------------------------------------------------------------------------------------------

void VentanaPrincipal::CapturaRaton() { plataforma::CapturaRaton(); }

bool VentanaPrincipal::LiberaCapturaRaton()
{
    // The capture-changed message this causes is the program's own doing, not a lost capture.
    liberandoCaptura = true;
    plataforma::LiberaCapturaRaton();
    liberandoCaptura = false;
    return true;
}

bool VentanaPrincipal::TieneFoco() const { return plataforma::VentanaTieneFoco(); }
void VentanaPrincipal::ActivaIME() { plataforma::ActivaEntradaTexto(true); }
void VentanaPrincipal::DesactivaIME() { plataforma::ActivaEntradaTexto(false); }

// ---------------------------------------------------------------------------------------------
// Global helpers
// ---------------------------------------------------------------------------------------------

int CopiaAlPortapapeles(const char* texto)
{
    if (g_VentanaPrincipal == nullptr || texto == nullptr) return 0;
    return plataforma::CopiaAlPortapapeles(texto) ? 1 : 0;
}

int PegaDelPortapapeles(char* buffer, int32_t tamano)
{
    if (buffer == nullptr || tamano <= 0) return 0;
    std::string texto;
    if (!plataforma::PegaDelPortapapeles(texto)) return 0;
    const size_t copiados = std::min(texto.size(), static_cast<size_t>(tamano - 1));
    std::memcpy(buffer, texto.data(), copiados);
    buffer[copiados] = '\0';
    buffer[tamano - 1] = '\0';
    return 1;
}

void CambiaTamanoVentana(int32_t ancho, int32_t alto)
{
    if (g_VentanaPrincipal == nullptr) return;
    ModoVideo actual;
    g_VentanaPrincipal->GetModoVideo(actual);
    constexpr int32_t kBits = 16;
    const bool cambia = ancho != actual.ancho || alto != actual.alto;
    // The application hears of the mode unless a change of size failed.
    if (cambia && g_VentanaPrincipal->SetModoVideo(ModoVideo{ancho, alto, kBits, actual.pantallaCompleta})) return;
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->CambiaModoVideo(ancho, alto);
}

void ReiniciaRaton()
{
    if (g_GestorRaton != nullptr) g_GestorRaton->ReiniciaPulsaciones();
}

void SincronizaPosicionRaton()
{
    // Re-entry guard: the application's handling of the position may come back here.
    static bool s_enCurso = false;
    if (s_enCurso || g_VentanaPrincipal == nullptr) return;
    const ReceptorEntrada* raton = g_VentanaPrincipal->GetReceptor();
    if (raton == nullptr || raton->GetModo() == ReceptorEntrada::kModoReproduccion) return;
    s_enCurso = true;
    int32_t x = 0, y = 0;
    const bool encima = plataforma::PosicionCursor(x, y);
    // The platform gives client positions, full screen or not.
    if ((encima || plataforma::TieneCapturaRaton()) && g_GestorAplicacion != nullptr)
        g_GestorAplicacion->MueveCursor(x, y);
    s_enCurso = false;
}

void AjustaVolumenesSonido() { AjustaVolumenesGestoresSonido(); }
