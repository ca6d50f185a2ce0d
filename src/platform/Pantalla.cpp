// The display the main window is on: its modes, work area and window frame, the window's place,
// vertical blanks and the system pointer, forwarded to the active backend.
#include "platform/Backend.h"
#include "platform/Plataforma.h"

namespace plataforma {

std::vector<ModoPantalla> ModosPantalla()
{
    Backend* b = BackendActivo();
    return b != nullptr ? b->ModosPantalla() : std::vector<ModoPantalla>{};
}

int32_t BitsEscritorio()
{
    Backend* b = BackendActivo();
    return b != nullptr ? b->BitsEscritorio() : 0;
}

bool AreaTrabajo(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto)
{
    x = y = ancho = alto = 0;
    Backend* b = BackendActivo();
    return b != nullptr && b->AreaTrabajo(x, y, ancho, alto);
}

void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo)
{
    izquierda = arriba = derecha = abajo = 0;
    if (Backend* b = BackendActivo()) b->MarcoVentana(izquierda, arriba, derecha, abajo);
}

bool PosicionVentana(int32_t& x, int32_t& y)
{
    x = y = 0;
    Backend* b = BackendActivo();
    return b != nullptr && b->ExisteVentana() && b->PosicionVentana(x, y);
}

void ColocaVentana(int32_t x, int32_t y)
{
    Backend* b = BackendActivo();
    if (b != nullptr && b->ExisteVentana()) b->ColocaVentana(x, y);
}

void MuestraVentanaSinActivar(bool minimizada)
{
    Backend* b = BackendActivo();
    if (b != nullptr && b->ExisteVentana()) b->MuestraSinActivar(minimizada);
}

bool VentanaMinimizada()
{
    Backend* b = BackendActivo();
    return b != nullptr && b->ExisteVentana() && b->Minimizada();
}

bool EsperaBlancoVertical()
{
    Backend* b = BackendActivo();
    return b != nullptr && b->ExisteVentana() && b->EsperaBlancoVertical();
}

void MuestraPunteroSistema(bool visible)
{
    if (Backend* b = BackendActivo()) b->MuestraPuntero(visible);
}

bool PunteroSistemaVisible()
{
    Backend* b = BackendActivo();
    return b != nullptr && b->PunteroVisible();
}

}  // namespace plataforma
