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
    CursoresAplicacion* cursores = servicios_.cursores;
    if (!cursores) return;
    cursoresCargados_ = true;
    if (cursores->Carga() != 0) return;
    auto destino = std::make_unique<GEDestinoVentana>();
    if (destino->SetVentana(servicios_.ventana ? servicios_.ventana->GetDispositivo() : nullptr) != 0) return;
    destino->SetCursorVisible(true);
    cursores->ReiniciaAnimacion(0);
    cursorActual_ = 0;
    destino->SetImagen(cursores->GetImagen(0));
    destino_ = std::move(destino);
}

void GestorAplicacion::LiberaCursor()
{
    lentes_.reset();
    if (destino_) destino_->Libera();
    destino_.reset();
    if (cursoresCargados_ && servicios_.cursores) servicios_.cursores->Libera();
    cursoresCargados_ = false;
}

// A new cursor starts its animation from the beginning; the overlay shows its image from now on.
void GestorAplicacion::CambiaCursor(int32_t cursor)
{
    CursoresAplicacion* cursores = servicios_.cursores;
    if (cursor != cursorActual_ && cursores) cursores->ReiniciaAnimacion(cursor);
    cursorActual_ = cursor;
    if (destino_ && cursores) destino_->SetImagen(cursores->GetImagen(cursor));
}

uint32_t GestorAplicacion::GetEstadoCursor() const { return destino_ ? destino_->GetEstado() : estadoCursor_; }

void GestorAplicacion::MuestraCursor(bool mostrado)
{
    if (mostrado)
        estadoCursor_ |= CURSOR_MOSTRADO;
    else
        estadoCursor_ &= ~CURSOR_MOSTRADO;
    if (destino_) destino_->SetCursorVisible(mostrado);
}

// Before any change of display mode: the saved screen under the cursor belongs to the old mode
// and must never be put back.
void GestorAplicacion::OlvidaFondoCursor()
{
    estadoCursor_ &= ~CURSOR_FONDO_GUARDADO;
    if (destino_) destino_->OlvidaFondo();
}

void GestorAplicacion::SetCursorVisible(bool visible)
{
    cursorVisible_ = visible;
    MuestraCursor(visible && ratonEnVentana_);
    if (!visible) OlvidaFondoCursor();
}

// Between frames: the overlay puts the cursor at the mouse at once. Not while the start-up
// benchmark runs unseen.
void GestorAplicacion::MueveCursor(int32_t x, int32_t y)
{
    if (IsPruebaActiva() || !destino_) return;
    destino_->SetPosicion(x, y, destino_->GetImagen());
}

void GestorAplicacion::PintaLenteCursor(GELienzo& lienzo)
{
    if (!lentes_ || !servicios_.cursores) return;
    const int32_t modo = servicios_.cursores->GetModoLente(cursorActual_);
    if (modo != kLenteSimple && modo != kLenteTintada) return;
    lentes_->GetSimple().Pinta(lienzo, ratonX_ - lienzo.x, ratonY_ - lienzo.y, modo == kLenteTintada);
}

void GestorAplicacion::PintaCursor(GELienzo& lienzo)
{
    PintaLenteCursor(lienzo);
    const GEImagen* imagen = servicios_.cursores ? servicios_.cursores->GetImagen(cursorActual_) : nullptr;
    if (imagen)
        lienzo.PintaImagen(ratonX_ - lienzo.x, ratonY_ - lienzo.y, imagen, 0, imagen->paleta, kModoSolido,
                           kOpacidadTotal);
}
