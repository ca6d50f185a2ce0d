#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"
#include "data/Configuracion.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdarg>
#include <cstdio>

namespace {

// Channel masks of the back buffer by bytes per pixel: a 16-bit mode is always RGB565.
void MascarasPorBytes(int32_t bytes, uint32_t& r, uint32_t& g, uint32_t& b)
{
    r = g = b = 0;
    if (bytes == 2)
        r = 0xF800, g = 0x07E0, b = 0x001F;
    else if (bytes == 3 || bytes == 4)
        r = 0xFF0000, g = 0x00FF00, b = 0x0000FF;
}

const char* TextoModo(bool pantallaCompleta) { return pantallaCompleta ? "Fullscreen" : "Windowed"; }

// Whether the game has a layout for a screen of that size.
bool TamanoDelJuego(int32_t ancho, int32_t alto)
{
    for (int32_t m = 0; m < Configuracion::kNumModosVideo; ++m)
        if (ancho == Configuracion::GetAnchoModo(m) && alto == Configuracion::GetAltoModo(m)) return true;
    return false;
}

}  // namespace

GEDispositivoGrafico::~GEDispositivoGrafico() { Cierra(); }

void GEDispositivoGrafico::Traza(const char* formato, ...)
{
    va_list args;
    va_start(args, formato);
    std::vsnprintf(traza, sizeof traza, formato, args);
    va_end(args);
}

void GEDispositivoGrafico::LeeEscritorio()
{
    bitsEscritorio = ventana != nullptr ? ventana->BitsEscritorio() : 0;
    GERect area;
    areaConocida = ventana != nullptr && ventana->AreaTrabajo(area);
    if (areaConocida) {
        // The largest client area a window of the windowed style fits in the work area with.
        int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
        ventana->MarcoVentana(izquierda, arriba, derecha, abajo);
        areaIzquierda = area.x;
        areaArriba = area.y;
        maxAnchoCliente = area.ancho - (izquierda + derecha);
        maxAltoCliente = area.alto - (arriba + abajo);
    } else {
        // Unknown work area: the window system fits the window itself.
        areaIzquierda = areaArriba = 0;
        maxAnchoCliente = maxAltoCliente = INT32_MAX;
    }
    Traza("La resolucion del escritorio es %dx%dx%d", maxAnchoCliente, maxAltoCliente, bitsEscritorio);
}

// The display's RGB modes of the sizes the game has a layout for, each {bits, width, height}
// once; a 16-bit mode counts as 15 bits when its green has 5 bits.
void GEDispositivoGrafico::EnumeraModos()
{
    modos.clear();
    if (ventana == nullptr) return;
    for (const plataforma::ModoPantalla& m : ventana->ModosPantalla()) {
        if (static_cast<int32_t>(modos.size()) >= MAX_MODOS) break;
        if (m.mascaraR == 0 || m.mascaraG == 0 || m.mascaraB == 0 || !TamanoDelJuego(m.ancho, m.alto)) continue;
        int32_t bits = m.bytesPixel * 8;
        if (bits == 16) bits = 16 + std::popcount(m.mascaraG) - 6;
        const EntradaModo entrada{bits, m.ancho, m.alto};
        const bool repetida = std::any_of(modos.begin(), modos.end(), [&](const EntradaModo& e) {
            return e.bits == entrada.bits && e.ancho == entrada.ancho && e.alto == entrada.alto;
        });
        if (!repetida) modos.push_back(entrada);
    }
}

void GEDispositivoGrafico::LiberaSuperficies()
{
    modoActual = ModoVideo{};
    backBuffer.Libera();
}

void GEDispositivoGrafico::Desmonta()
{
    ocupado = true;
    LiberaSuperficies();
    ventana = nullptr;
    inicializado = false;
    ocupado = false;
}

int32_t GEDispositivoGrafico::Init(GEVentanaDispositivo* v, const ModoVideo& modo)
{
    Traza("Init(%dx%dx%d %s)", modo.ancho, modo.alto, modo.bits, TextoModo(modo.pantallaCompleta));
    if (inicializado) Desmonta();
    modoActual = ModoVideo{};
    modoPedido = modo;
    if (v == nullptr || !v->Existe()) return ERROR_DISPOSITIVO;
    ventana = v;
    ventana->MuestraPunteroSistema(punteroSistema);
    EnumeraModos();
    LeeEscritorio();
    inicializado = true;
    const int32_t codigo = Restore();
    if (codigo != OK) {
        Desmonta();
        return codigo;
    }
    Traza("Init was%s successful", "");
    return OK;
}

void GEDispositivoGrafico::Cierra()
{
    if (!inicializado) return;
    Desmonta();
}

int32_t GEDispositivoGrafico::LeeModoActual()
{
    const GEVistaSuperficie& v = backBuffer.GetVista();
    modoActual = ModoVideo{v.ancho, v.alto, v.bytesPixel * 8, modoPedido.pantallaCompleta};
    if (modoActual.bits != modoPedido.bits) return PROFUNDIDAD_DISTINTA;
    mismoFormato = v.bytesPixel == 2 && v.formato.mascaraR == 0xF800 && v.formato.mascaraG == 0x07E0 &&
                   v.formato.mascaraB == 0x001F;
    return OK;
}

int32_t GEDispositivoGrafico::Restore()
{
    if (!inicializado) return NO_INICIALIZADO;
    if (ocupado || modoActual.bits != 0) return OK;
    Traza("Restore(): Setting up video mode %dx%dx%d %s", modoPedido.ancho, modoPedido.alto, modoPedido.bits,
          TextoModo(modoPedido.pantallaCompleta));
    ocupado = true;
    int32_t codigo = OK;
    if (ventana == nullptr || !ventana->Existe())
        codigo = ERROR_DISPOSITIVO;
    else if (ventana->CambiaModo(modoPedido.ancho, modoPedido.alto, modoPedido.pantallaCompleta) != 0)
        codigo = ERROR_MODO;
    if (codigo == OK) {
        uint32_t r, g, b;
        MascarasPorBytes(modoPedido.bits / 8, r, g, b);
        if (backBuffer.CreaOffscreen(modoPedido.ancho, modoPedido.alto, modoPedido.bits, r, g, b) != OK)
            codigo = ERROR_BACKBUFFER;
    }
    if (codigo == OK) codigo = LeeModoActual();
    if (codigo != OK) LiberaSuperficies();
    // A back buffer of another depth is no error to the caller: the window is minimised and the
    // display waits with no mode in force until the next Restore tries again.
    if (codigo == PROFUNDIDAD_DISTINTA) {
        codigo = OK;
        ventana->MuestraSinActivar(true);
    } else if (codigo == OK) {
        ventana->MuestraSinActivar(false);
        // A window goes to the work area's top-left corner, one pixel right of a multiple of 4.
        if (!modoPedido.pantallaCompleta && areaConocida) ventana->ColocaVentana((areaIzquierda & ~3) + 1, areaArriba);
    }
    ocupado = false;
    Traza("Restore was%s successful", codigo != OK ? " not" : "");
    return codigo;
}

int32_t GEDispositivoGrafico::Suspende()
{
    if (!inicializado) return NO_INICIALIZADO;
    if (ocupado) return OK;
    ocupado = true;
    if (modoActual.bits != 0) modoPedido = modoActual;
    LiberaSuperficies();
    ocupado = false;
    return OK;
}

int32_t GEDispositivoGrafico::Reanuda()
{
    if (!inicializado) return NO_INICIALIZADO;
    if (ocupado) return OK;
    LeeEscritorio();
    if (modoActual.bits == 0) return OK;
    Suspende();
    return Restore();
}

int32_t GEDispositivoGrafico::SetPantallaCompleta(bool pantallaCompleta)
{
    if (!inicializado) return NO_INICIALIZADO;
    if (ocupado) return Restore();
    if (pantallaCompleta == modoActual.pantallaCompleta) return OK;
    Suspende();
    modoPedido.pantallaCompleta = pantallaCompleta;
    return Restore();
}

int32_t GEDispositivoGrafico::SetModo(const ModoVideo& modo)
{
    if (!inicializado) return NO_INICIALIZADO;
    if (ocupado) return Restore();
    Suspende();
    modoPedido = modo;
    return Restore();
}

int32_t GEDispositivoGrafico::TestVideoMode(const ModoVideo& modo)
{
    if (!inicializado) return NO_INICIALIZADO;
    bool valido = false;
    if (modo.pantallaCompleta) {
        for (const EntradaModo& m : modos)
            if (m.ancho == modo.ancho && m.alto == modo.alto && m.bits == modo.bits) valido = true;
    } else {
        valido = modo.ancho > 0 && modo.alto > 0 && modo.ancho <= maxAnchoCliente && modo.alto <= maxAltoCliente &&
                 bitsEscritorio >= 8;
    }
    Traza("TestVideoMode(): El modo de video %dx%dx%d %s%s es valido", modo.ancho, modo.alto, modo.bits,
          TextoModo(modo.pantallaCompleta), valido ? "" : " no");
    return valido ? 0 : 1;
}

void GEDispositivoGrafico::AjustaVentana()
{
    if (!inicializado || (modoActual.bits != 0 && modoActual.pantallaCompleta)) return;
    LeeEscritorio();
    // The desktop's settings changed: a window left of the work area or above it comes back in.
    int32_t x = 0, y = 0;
    if (modoActual.bits == 0 || !areaConocida || !ventana->PosicionVentana(x, y)) return;
    if (x < areaIzquierda || y < areaArriba)
        ventana->ColocaVentana(std::max(x, areaIzquierda), std::max(y, areaArriba));
}

int32_t GEDispositivoGrafico::BloqueaPantalla(GEVistaSuperficie*& vista)
{
    vista = nullptr;
    if (!inicializado) return NO_INICIALIZADO;
    if (!backBuffer.IsCreada()) return SIN_BACKBUFFER;
    return backBuffer.Bloquea(vista);
}

void GEDispositivoGrafico::DesbloqueaPantalla(GEVistaSuperficie*& vista)
{
    if (!inicializado) {
        vista = nullptr;
        return;
    }
    backBuffer.Desbloquea(vista);
}

int32_t GEDispositivoGrafico::Vuelca(int32_t blancosVerticales)
{
    if (!inicializado) return NO_INICIALIZADO;
    if (modoActual.bits == 0) return OK;
    for (int32_t i = 0; i < blancosVerticales; ++i)
        if (ventana->EsperaBlancoVertical() != 0) break;
    return Presenta();
}

void GEDispositivoGrafico::SetPunteroSistema(bool visible)
{
    punteroSistema = visible;
    if (ventana != nullptr) ventana->MuestraPunteroSistema(visible);
}

int32_t GEDispositivoGrafico::Presenta()
{
    if (ventana == nullptr || !backBuffer.IsCreada()) return 1;
    GEVistaSuperficie* v = nullptr;
    if (backBuffer.Bloquea(v) != OK) return 1;
    int32_t codigo = 1;
    if (mismoFormato) {
        codigo = ventana->Presenta(reinterpret_cast<const uint16_t*>(v->pixeles), v->ancho, v->alto, v->pitch);
    } else if (v->bytesPixel == 3 || v->bytesPixel == 4) {
        // Another format: converted to RGB565 first, as a copy between formats would.
        conversion.resize(static_cast<size_t>(v->ancho) * v->alto);
        for (int32_t y = 0; y < v->alto; ++y) {
            const uint8_t* s = v->pixeles + static_cast<intptr_t>(y) * v->pitch;
            for (int32_t x = 0; x < v->ancho; ++x, s += v->bytesPixel)
                conversion[static_cast<size_t>(y) * v->ancho + x] = Color565(s[2], s[1], s[0]);
        }
        codigo = ventana->Presenta(conversion.data(), v->ancho, v->alto, v->ancho * 2);
    }
    backBuffer.Desbloquea(v);
    return codigo != 0 ? 1 : 0;
}
