#include "utils/GEDestinoVentana.h"

#include <algorithm>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

int32_t GEDestinoVentana::SetVentana(GEDispositivoGrafico* nuevo)
{
    if (estado & ENLAZADO) {
        fondo.Libera();
        if (dispositivo && dispositivo != nuevo) dispositivo->SetPunteroSistema(true);
    }
    dispositivo = nuevo;
    imagen = nullptr;
    x = y = FUERA;
    estado = ENLAZADO;
    ActualizaPunteroSistema();
    return 0;
}

void GEDestinoVentana::Libera()
{
    if (!(estado & ENLAZADO)) return;
    fondo.Libera();
    estado = 0;
    ActualizaPunteroSistema();
}

void GEDestinoVentana::SetImagen(const GEImagen* nueva)
{
    imagen = nueva;
    ActualizaPunteroSistema();
}

void GEDestinoVentana::SetCursorVisible(bool visible)
{
    if (visible)
        estado |= CURSOR_VISIBLE;
    else
        estado &= ~CURSOR_VISIBLE;
    ActualizaPunteroSistema();
}

// The system's pointer shows over the window whenever this overlay has no cursor to draw.
void GEDestinoVentana::ActualizaPunteroSistema()
{
    const bool propio = (estado & ENLAZADO) && (estado & CURSOR_VISIBLE) && imagen != nullptr;
    if (dispositivo && dispositivo->IsPunteroSistema() == propio) dispositivo->SetPunteroSistema(!propio);
}

bool GEDestinoVentana::HayModo() const { return dispositivo && dispositivo->GetModo().bits != 0; }

bool GEDestinoVentana::RectCursor(GERect& r) const
{
    if (!(estado & CURSOR_VISIBLE) || !imagen || imagen->GetAncho() == 0) return false;
    r = {x - imagen->hotX, y - imagen->hotY, imagen->GetAncho(), imagen->GetAlto()};
    return true;
}

void GEDestinoVentana::Vuelca()
{
    if (!HayModo()) return;
    estado &= ~FONDO_GUARDADO;
    const ModoVideo modo = dispositivo->GetModo();
    Dibuja(dispositivo->GetBackBuffer(), {0, 0, modo.ancho, modo.alto}, false);
}

void GEDestinoVentana::SetPosicion(int32_t nx, int32_t ny, const GEImagen* nueva)
{
    if (nx == x && ny == y && nueva == imagen) return;
    x = nx;
    y = ny;
    if (nueva != imagen) SetImagen(nueva);
    if (!HayModo()) return;
    const ModoVideo modo = dispositivo->GetModo();
    Dibuja(dispositivo->GetBackBuffer(), {0, 0, modo.ancho, modo.alto}, true);
}

void GEDestinoVentana::Dibuja(GESuperficie& superficie, const GERect& area, bool mostrar)
{
    GELienzo lienzo;
    lienzo.InicializaRect(&superficie, area);
    if (estado & FONDO_GUARDADO) {
        lienzo.PintaImagen(guardado.x, guardado.y, &fondo, 0, nullptr, 1, 32);
        estado &= ~FONDO_GUARDADO;
    }
    GERect c;
    if (RectCursor(c)) {
        // The part of the cursor inside the area, whose background is kept.
        const int32_t x0 = std::max(c.x, 0), y0 = std::max(c.y, 0);
        const int32_t x1 = std::min(c.x + c.ancho, area.ancho), y1 = std::min(c.y + c.alto, area.alto);
        if (x1 > x0 && y1 > y0) {
            guardado = {x0, y0, x1 - x0, y1 - y0};
            GELienzo debajo;
            debajo.InicializaRect(&superficie,
                                  {area.x + guardado.x, area.y + guardado.y, guardado.ancho, guardado.alto});
            debajo.CapturaEnImagen(fondo);
            if (fondo.GetAncho() == debajo.ancho && fondo.GetAlto() == debajo.alto && debajo.ancho > 0) {
                guardado.ancho = debajo.ancho;
                guardado.alto = debajo.alto;
                estado |= FONDO_GUARDADO;
            }
            lienzo.PintaImagen(x, y, imagen, 0, imagen->paleta, 1, 32);
        }
    }
    if (mostrar && HayModo() && &superficie == &dispositivo->GetBackBuffer()) dispositivo->Vuelca(0);
}
