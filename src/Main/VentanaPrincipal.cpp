#include "Main/VentanaPrincipal.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "EngineGrafico/Grafico2D/GEVentanaPlataforma.h"
#include "Main/BuclePrincipal.h"
#include "Main/GestorAplicacion.h"
#include "Main/GestorRaton.h"
#include "Main/ReceptorEntrada.h"
#include "Main/SonidoPrograma.h"
#include "platform/Plataforma.h"

VentanaPrincipal* g_VentanaPrincipal = nullptr;

namespace {

// After an activation the sound volumes are applied again at these turns: the system may still
// be restoring the sound device's own volume during the first turns.
constexpr uint32_t kAjustePrimero = 10, kAjusteSegundo = 25, kAjusteFinal = 50;
constexpr int32_t kUnidadRueda = 120;

int32_t BitEstadoPrevio(int64_t datos) { return static_cast<int32_t>((datos >> 30) & 1); }

}  // namespace

VentanaPrincipal::VentanaPrincipal(PantallaVentana* pantalla)
    : m_pantalla(pantalla != nullptr ? pantalla : &m_pantallaDispositivo)
{}

VentanaPrincipal::~VentanaPrincipal() { Destruye(); }

int VentanaPrincipal::Crea(const char* /*lineaComandos*/, int /*mostrar*/, const ModoVideo& modo,
                           ReceptorEntrada* receptor)
{
    if (g_VentanaPrincipal != nullptr) return kErrorYaExiste;
    const int codigo = AbreVentana(modo);
    if (m_ventana != EstadoVentana::Abierta) return kErrorVentana;
    g_VentanaPrincipal = this;
    // Shown and focused even when the display did not start.
    plataforma::MuestraVentana();
    plataforma::DaFocoVentana();
    if (codigo == 0) {
        m_banderas |= kBitCreada;
        m_receptor = receptor;
    }
    return codigo;
}

int VentanaPrincipal::AbreVentana(const ModoVideo& modo)
{
    if (plataforma::CreaVentana(kTitulo, modo.ancho, modo.alto, modo.pantallaCompleta) != 0) return kErrorVentana;
    m_ventana = EstadoVentana::Abierta;
    return m_dispositivo.Init(&GEVentanaPlataforma::Principal(), modo);
}

void VentanaPrincipal::Destruye()
{
    // A window whose display failed to start is destroyed too, and the global never outlives
    // the object it points to.
    if (m_ventana == EstadoVentana::Abierta) {
        plataforma::DestruyeVentana();
        m_ventana = EstadoVentana::Destruida;
    }
    m_dispositivo.Cierra();
    if (g_VentanaPrincipal == this) g_VentanaPrincipal = nullptr;
    m_receptor = nullptr;
    m_banderas = 0;
}

// ---------------------------------------------------------------------------------------------
// Display forwarders
// ---------------------------------------------------------------------------------------------

int VentanaPrincipal::GetModoVideo(ModoVideo& modo) const
{
    modo = m_dispositivo.GetModo();
    return 0;
}

bool VentanaPrincipal::SetModoVideo(const ModoVideo& modo) { return m_dispositivo.SetModo(modo) != 0; }

bool VentanaPrincipal::Suspende() { return m_pantalla->IsInicializado() && m_pantalla->Suspende() != 0; }

bool VentanaPrincipal::Restaura() { return m_pantalla->IsInicializado() && m_pantalla->Restore() != 0; }

bool VentanaPrincipal::Reanuda() { return m_pantalla->Reanuda() != 0; }

bool VentanaPrincipal::SetPantallaCompleta(bool pantallaCompleta)
{
    return m_pantalla->SetPantallaCompleta(pantallaCompleta) != 0;
}

bool VentanaPrincipal::IsPantallaCompletaEnCurso() const
{
    return m_pantalla->HayModo() && m_pantalla->IsPantallaCompleta();
}

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

bool VentanaPrincipal::ProcesaMensaje(const MensajeVentana& m)
{
    ReceptorEntrada* const r = m_receptor;
    const int32_t x = PalabraBaja(static_cast<uint64_t>(m.lParam));
    const int32_t y = PalabraAlta(static_cast<uint64_t>(m.lParam));

    switch (m.mensaje) {
    case wm::SIZE:
        if (m.wParam == wm::SIZE_RESTORED) {
            if (Restaura()) Suspende();
        } else if (m.wParam == wm::SIZE_MINIMIZED) {
            Suspende();
        } else if (m.wParam == wm::SIZE_MAXIMIZED) {
            if (SetPantallaCompleta(true)) Suspende();
        }
        return false;

    case wm::ACTIVATE:
        if (PalabraBaja(m.wParam) == static_cast<int32_t>(wm::WA_INACTIVE)) {
            if (m_pantalla->IsPantallaCompleta()) Suspende();
        } else if (Restaura()) {
            Suspende();
        } else {
            IniciaAjusteVolumen();
        }
        return true;

    case wm::CLOSE:
        // The window is never destroyed here: closing becomes the program's quit request, which
        // the loop turns into its end. Until the mouse manager receives input, the request goes
        // to the loop directly.
        if (m_cierrePermitido) {
            Suspende();
            if (r != nullptr)
                r->PideSalir();
            else
                PedirSalida();
        }
        return false;

    case wm::WININICHANGE:
        if (!m_pantalla->HayModo() || !m_pantalla->IsPantallaCompleta()) m_pantalla->AjustaVentana();
        return false;

    case wm::SETCURSOR:
        // The program draws its own cursor; the platform never shows the system's over the window.
        return true;

    case wm::WINDOWPOSCHANGING:
        if (m.posicion != nullptr && (m.posicion->banderas & wm::SWP_NOMOVE) == 0 && m.posicion->x != 0)
            m.posicion->x = AjustaXVentana(m.posicion->x);
        return false;

    case wm::DISPLAYCHANGE:
        if (Reanuda()) Suspende();
        return true;

    case wm::KEYDOWN:
    case wm::SYSKEYDOWN:
        if (r != nullptr)
            r->TeclaPulsada(static_cast<int32_t>(m.wParam), BitEstadoPrevio(m.lParam),
                            PalabraAlta(static_cast<uint64_t>(m.lParam)));
        return false;

    case wm::KEYUP:
    case wm::SYSKEYUP:
        if (r != nullptr)
            r->TeclaSoltada(static_cast<int32_t>(m.wParam), BitEstadoPrevio(m.lParam),
                            PalabraAlta(static_cast<uint64_t>(m.lParam)));
        return false;

    case wm::CHAR:
    case wm::SYSCHAR:
        if (r != nullptr) r->Caracter(static_cast<int32_t>(m.wParam & 0xFF), BitEstadoPrevio(m.lParam));
        return false;

    case wm::IME_CHAR:
        if (r != nullptr) r->Caracter(static_cast<int32_t>(m.wParam), 0);
        return false;

    case wm::SYSCOMMAND:
        // No screen saver over a full-screen game.
        if ((m.wParam & 0xFFF0) == wm::SC_SCREENSAVE && IsPantallaCompletaEnCurso()) return false;
        return true;

    case wm::LBUTTONDOWN:
        if (r) r->PulsaIzquierdo(x, y);
        return true;
    case wm::MBUTTONDOWN:
        if (r) r->PulsaCentral(x, y);
        return true;
    case wm::RBUTTONDOWN:
        if (r) r->PulsaDerecho(x, y);
        return true;
    case wm::LBUTTONUP:
        if (r) r->SueltaIzquierdo(x, y);
        return true;
    case wm::MBUTTONUP:
        if (r) r->SueltaCentral(x, y);
        return true;
    case wm::RBUTTONUP:
        if (r) r->SueltaDerecho(x, y);
        return true;
    case wm::LBUTTONDBLCLK:
        if (r) r->DobleIzquierdo(x, y);
        return true;
    case wm::MBUTTONDBLCLK:
        if (r) r->DobleCentral(x, y);
        return true;
    case wm::RBUTTONDBLCLK:
        if (r) r->DobleDerecho(x, y);
        return true;

    case wm::MOUSEWHEEL:
        // The platform reports the wheel at client positions already.
        if (r != nullptr) r->RuedaRaton(x, y, PalabraAlta(m.wParam), kUnidadRueda);
        return true;

    case wm::CAPTURECHANGED:
        if (!m_liberandoCaptura && r != nullptr) r->PierdeCaptura();
        return true;

    default: return true;
    }
}

bool ProcedimientoVentana(const MensajeVentana& mensaje)
{
    if (g_VentanaPrincipal != nullptr) return g_VentanaPrincipal->ProcesaMensaje(mensaje);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Per-frame poll
// ---------------------------------------------------------------------------------------------

void VentanaPrincipal::Actualiza()
{
    if (m_receptor == nullptr) return;

    // During playback the recorded input moves the cursor, not the real mouse.
    if (m_receptor->GetModo() != ReceptorEntrada::kModoReproduccion) {
        int32_t x = 0, y = 0;
        const bool encima = plataforma::PosicionCursor(x, y);
        const bool capturado = plataforma::TieneCapturaRaton();

        if (!encima && !capturado) {
            if (m_ratonDentro) m_receptor->SaleRaton();
            m_ratonDentro = false;
        } else {
            int ancho = 0, alto = 0;
            plataforma::TamanoCliente(ancho, alto);
            const bool dentro = x >= 0 && x < ancho && y >= 0 && y < alto;
            const bool movido = x != m_ultimoX || y != m_ultimoY;
            if (capturado || dentro) {
                if (movido) {
                    m_ultimoX = x;
                    m_ultimoY = y;
                    m_receptor->MueveRaton(x, y);
                    m_ratonDentro = true;
                }
            } else {
                if (m_ratonDentro) m_receptor->SaleRaton();
                m_ratonDentro = false;
            }
        }
    }

    PasoAjusteVolumen();
}

void VentanaPrincipal::IniciaAjusteVolumen()
{
    m_ajusteVolumenActivo = true;
    m_contadorAjusteVolumen = 0;
}

void VentanaPrincipal::PasoAjusteVolumen()
{
    if (!m_ajusteVolumenActivo) return;
    if (m_contadorAjusteVolumen >= kAjusteFinal) {
        AjustaVolumenesSonido();
        m_ajusteVolumenActivo = false;
        return;
    }
    if (m_contadorAjusteVolumen == kAjustePrimero || m_contadorAjusteVolumen == kAjusteSegundo) AjustaVolumenesSonido();
    ++m_contadorAjusteVolumen;
}

// ---------------------------------------------------------------------------------------------
// Mouse capture, focus, text input
// ---------------------------------------------------------------------------------------------

void VentanaPrincipal::CapturaRaton() { plataforma::CapturaRaton(); }

bool VentanaPrincipal::LiberaCapturaRaton()
{
    // The capture-changed message this causes is the program's own doing, not a lost capture.
    m_liberandoCaptura = true;
    plataforma::LiberaCapturaRaton();
    m_liberandoCaptura = false;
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
