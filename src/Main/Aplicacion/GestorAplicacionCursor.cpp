// The application object's mouse cursor: the cursor overlay that keeps the cursor on the screen
// between frames, the cursor shown for the current screen, the lens some cursors draw under
// them, and the state bits the toolkit and the display changes drive.
#include "Main/Aplicacion/GestorAplicacion.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/LentesCursor.h"
#include "utils/GEDestinoVentana.h"

namespace {
constexpr int32_t kModoSolido = 1, kOpacidadTotal = 32;
constexpr int32_t kLenteSimple = 1, kLenteTintada = 2;
}  // namespace

// The overlay exists only when the cursors loaded: without images there is nothing to show. It
// binds to the main window's display and starts on cursor 0.
void GestorAplicacion::CreaCursor()
{
    CursoresAplicacion* cursores = servicios.cursores;
    if (!cursores) return;
    cursoresCargados = true;
    if (cursores->Carga() != 0) return;
    auto nuevo = std::make_unique<GEDestinoVentana>();
    if (nuevo->SetVentana(servicios.ventana ? servicios.ventana->GetDispositivo() : nullptr) != 0) return;
    nuevo->SetCursorVisible(true);
    cursores->ReiniciaAnimacion(0);
    cursorActual = 0;
    nuevo->SetImagen(cursores->GetImagen(0));
    destino = std::move(nuevo);
}

void GestorAplicacion::LiberaCursor()
{
    lentes.reset();
    if (destino) destino->Libera();
    destino.reset();
    if (cursoresCargados && servicios.cursores) servicios.cursores->Libera();
    cursoresCargados = false;
}

// A new cursor starts its animation from the beginning; the overlay shows its image from now on.
void GestorAplicacion::CambiaCursor(int32_t cursor)
{
    CursoresAplicacion* cursores = servicios.cursores;
    if (cursor != cursorActual && cursores) cursores->ReiniciaAnimacion(cursor);
    cursorActual = cursor;
    if (destino && cursores) destino->SetImagen(cursores->GetImagen(cursor));
}

uint32_t GestorAplicacion::GetEstadoCursor() const { return destino ? destino->GetEstado() : estadoCursor; }

void GestorAplicacion::MuestraCursor(bool mostrado)
{
    if (mostrado)
        estadoCursor |= CURSOR_MOSTRADO;
    else
        estadoCursor &= ~CURSOR_MOSTRADO;
    if (destino) destino->SetCursorVisible(mostrado);
}

// Before any change of display mode: the saved screen under the cursor belongs to the old mode
// and must never be put back.
void GestorAplicacion::OlvidaFondoCursor()
{
    estadoCursor &= ~CURSOR_FONDO_GUARDADO;
    if (destino) destino->OlvidaFondo();
}

void GestorAplicacion::SetCursorVisible(bool visible)
{
    cursorVisible = visible;
    MuestraCursor(visible && ratonEnVentana);
    if (!visible) OlvidaFondoCursor();
}

// Between frames: the overlay puts the cursor at the mouse at once. Not while the start-up
// benchmark runs unseen.
void GestorAplicacion::MueveCursor(int32_t x, int32_t y)
{
    if (IsPruebaActiva() || !destino) return;
    destino->SetPosicion(x, y, destino->GetImagen());
}

void GestorAplicacion::PintaLenteCursor(GELienzo& lienzo)
{
    if (!lentes || !servicios.cursores) return;
    const int32_t modo = servicios.cursores->GetModoLente(cursorActual);
    if (modo != kLenteSimple && modo != kLenteTintada) return;
    lentes->GetSimple().Pinta(lienzo, ratonX - lienzo.x, ratonY - lienzo.y, modo == kLenteTintada);
}

void GestorAplicacion::PintaCursor(GELienzo& lienzo)
{
    PintaLenteCursor(lienzo);
    const GEImagen* imagen = servicios.cursores ? servicios.cursores->GetImagen(cursorActual) : nullptr;
    if (imagen)
        lienzo.PintaImagen(ratonX - lienzo.x, ratonY - lienzo.y, imagen, 0, imagen->paleta, kModoSolido,
                           kOpacidadTotal);
}
