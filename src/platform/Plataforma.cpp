// The platform interface: chooses the backend at start and forwards to it. What does not depend
// on the backend (the event queue, key state, signals) is handled here or in its own file.
#include "platform/Plataforma.h"

#include <cstdlib>
#include <cstring>

#include "platform/Backend.h"
#include "platform/EstadoEntrada.h"
#include "platform/Reloj.h"
#include "platform/Senales.h"

namespace plataforma {

namespace {

std::unique_ptr<Backend> g_backend;

bool EntornoActivo(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

bool EntornoDefinido(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v != nullptr && v[0] != '\0';
}

// No display to open: no X11 or Wayland server named, and no SDL video driver chosen by hand
// (such as SDL's own dummy or offscreen drivers).
bool SinPantalla()
{
    return !EntornoDefinido("DISPLAY") && !EntornoDefinido("WAYLAND_DISPLAY") && !EntornoDefinido("SDL_VIDEODRIVER");
}

}  // namespace

Backend* BackendActivo() { return g_backend.get(); }

int Inicia(const OpcionesInicio& opciones)
{
    if (g_backend) return 0;
    OlvidaSenales();
    InstalaSenalesSalida();
    PonOrigenMilisegundos();
    if (!opciones.headless && !EntornoActivo("BRDL_HEADLESS") && !SinPantalla()) {
        g_backend = CreaBackendSDL();
        if (!g_backend) SalidaDepuracion("platform: no display could be opened; running headless\n");
    }
    if (!g_backend) g_backend = CreaBackendHeadless();
    return 0;
}

void Termina()
{
    if (g_backend) {
        g_backend->DestruyeVentana();
        g_backend.reset();
    }
    RestauraSenalesSalida();
    Entrada().Limpia(true);
}

bool IsHeadless() { return g_backend == nullptr || g_backend->IsHeadless(); }

// --- window -----------------------------------------------------------------------------------

int CreaVentana(const char* titulo, int ancho, int alto, bool pantallaCompleta)
{
    if (!g_backend) return 1;
    if (g_backend->ExisteVentana()) return 3;
    return g_backend->CreaVentana(titulo != nullptr ? titulo : "", ancho, alto, pantallaCompleta);
}

void DestruyeVentana()
{
    if (g_backend) g_backend->DestruyeVentana();
}

bool ExisteVentana() { return g_backend && g_backend->ExisteVentana(); }

int CambiaModoVentana(int ancho, int alto, bool pantallaCompleta)
{
    if (!g_backend || !g_backend->ExisteVentana()) return 1;
    return g_backend->CambiaModo(ancho, alto, pantallaCompleta);
}

void MuestraVentana()
{
    if (g_backend) g_backend->MuestraVentana();
}

bool VentanaTieneFoco() { return g_backend && g_backend->TieneFoco(); }

void DaFocoVentana()
{
    if (g_backend) g_backend->DaFoco();
}

void TamanoCliente(int& ancho, int& alto)
{
    ancho = alto = 0;
    if (g_backend) g_backend->TamanoCliente(ancho, alto);
}

void Presenta(const uint16_t* pixeles, int ancho, int alto, int pitch)
{
    if (g_backend) g_backend->Presenta(pixeles, ancho, alto, pitch);
}

// --- events -----------------------------------------------------------------------------------

bool SacaEvento(EventoPlataforma& evento)
{
    // A quit signal closes the game as the window's close box would, once.
    if (TomaCierrePorSenal()) {
        evento = EventoPlataforma{};
        evento.tipo = TipoEvento::Cierre;
        return true;
    }
    if (g_backend && TomaPeticionActivacion()) g_backend->TraeAlFrente();
    if (g_backend && Entrada().Vacia()) g_backend->Bombea();
    if (!Entrada().Saca(evento)) return false;
    if (g_backend) g_backend->AlTomarEvento(evento);
    return true;
}

void PostSalida()
{
    EventoPlataforma evento;
    evento.tipo = TipoEvento::Salida;
    Entrada().Encola(evento);
}

bool TeclaAbajo(int32_t teclaVirtual) { return Entrada().Abajo(teclaVirtual); }

bool TeclaActivada(int32_t teclaVirtual)
{
    return g_backend ? g_backend->TeclaActivada(teclaVirtual) : Entrada().Activada(teclaVirtual);
}

// --- mouse ------------------------------------------------------------------------------------

bool PosicionCursor(int32_t& x, int32_t& y)
{
    x = y = 0;
    return g_backend && g_backend->PosicionCursor(x, y);
}

void CapturaRaton()
{
    if (g_backend) g_backend->Captura(true);
}

void LiberaCapturaRaton()
{
    if (g_backend) g_backend->Captura(false);
}

bool TieneCapturaRaton() { return g_backend && g_backend->TieneCaptura(); }

void MovimientoRelativoRaton(int32_t& dx, int32_t& dy)
{
    if (g_backend) g_backend->Bombea();
    Entrada().TomaMovimiento(dx, dy);
}

void MovimientoRelativoRaton(int32_t& dx, int32_t& dy, int32_t& dz)
{
    MovimientoRelativoRaton(dx, dy);
    Entrada().TomaRueda(dz);
}

void ConfinaRaton(bool confinar)
{
    if (g_backend) g_backend->Confina(confinar);
}

void ColocaCursor(int32_t x, int32_t y)
{
    if (g_backend) g_backend->ColocaCursor(x, y);
}

// --- text and clipboard -----------------------------------------------------------------------

void ActivaEntradaTexto(bool activa)
{
    if (g_backend) g_backend->EntradaTexto(activa);
}

bool CopiaAlPortapapeles(const std::string& texto) { return g_backend && g_backend->CopiaTexto(texto); }

bool PegaDelPortapapeles(std::string& texto)
{
    texto.clear();
    return g_backend && g_backend->PegaTexto(texto);
}

// --- joystick ---------------------------------------------------------------------------------

bool HayJoystick() { return g_backend && g_backend->HayJoystick(); }

bool LeeJoystick(EstadoJoystick& estado)
{
    estado = EstadoJoystick{};
    if (!g_backend || !g_backend->LeeJoystick(estado)) {
        estado = EstadoJoystick{};
        return false;
    }
    return true;
}

bool DescribeJoystick(InfoJoystick& info)
{
    info = InfoJoystick{};
    return g_backend && g_backend->DescribeJoystick(info);
}

}  // namespace plataforma
