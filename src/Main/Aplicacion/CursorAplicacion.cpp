#include "Main/Aplicacion/CursorAplicacion.h"

#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Vistas/CursorMundo.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/LentesCursor.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "utils/GEDestinoVentana.h"

namespace {
constexpr int32_t kModoSolido = 1, kOpacidadTotal = 32;
constexpr int32_t kLenteSimple = 1, kLenteTintada = 2;

// The cursor whose cursors are loaded, asked by the world cursor marker.
CursorAplicacion* g_CursorCargado = nullptr;

bool OcultaMarcaMundo() { return g_CursorCargado && g_CursorCargado->IsSinMarcaSuelo(); }
}  // namespace

CursorAplicacion::CursorAplicacion() = default;

CursorAplicacion::~CursorAplicacion() { Libera(); }

void CursorAplicacion::Reinicia()
{
    visible = true;
    actual = 0;
    estado = 0;
    ratonEnVentana = false;
    ratonX = ratonY = 0;
    pulsadoX = pulsadoY = 0;
}

// The overlay exists only when the cursors loaded: without images there is nothing to show. It
// binds to the main window's display and starts on cursor 0.
void CursorAplicacion::Crea(CursoresAplicacion* lista, GEDispositivoGrafico* dispositivo)
{
    cursores = lista;
    if (cursores != nullptr && cursores->Carga() == 0) {
        auto nuevo = std::make_unique<GEDestinoVentana>();
        if (nuevo->SetVentana(dispositivo) == 0) {
            nuevo->SetCursorVisible(true);
            cursores->ReiniciaAnimacion(0);
            actual = 0;
            nuevo->SetImagen(cursores->GetImagen(0));
            destino = std::move(nuevo);
        }
        g_CursorCargado = this;
        InstalacionJuego::PublicaCursorOculta(&OcultaMarcaMundo);
    }
    lentes = std::make_unique<LentesCursor>();
    lentes->Inicializa();
}

void CursorAplicacion::Libera()
{
    if (g_CursorCargado == this) {
        g_CursorCargado = nullptr;
        InstalacionJuego::RetiraCursorOculta(&OcultaMarcaMundo);
    }
    lentes.reset();
    if (destino) destino->Libera();
    destino.reset();
    if (cursores != nullptr) cursores->Libera();
    cursores = nullptr;
}

void CursorAplicacion::Cambia(int32_t cursor)
{
    if (cursor != actual && cursores) cursores->ReiniciaAnimacion(cursor);
    actual = cursor;
    if (destino && cursores) destino->SetImagen(cursores->GetImagen(cursor));
}

void CursorAplicacion::SigueAnimacion()
{
    if (visible && destino && cursores && cursores->IsAnimacionCambiada(actual))
        destino->SetImagen(cursores->GetImagen(actual));
}

uint32_t CursorAplicacion::GetEstado() const { return destino ? destino->GetEstado() : estado; }

void CursorAplicacion::Muestra(bool mostrado)
{
    if (mostrado)
        estado |= MOSTRADO;
    else
        estado &= ~MOSTRADO;
    if (destino) destino->SetCursorVisible(mostrado);
}

void CursorAplicacion::OlvidaFondo()
{
    estado &= ~FONDO_GUARDADO;
    if (destino) destino->OlvidaFondo();
}

void CursorAplicacion::SetVisible(bool activo)
{
    visible = activo;
    Muestra(visible && ratonEnVentana);
    if (!visible) OlvidaFondo();
}

void CursorAplicacion::EntraRaton(int32_t x, int32_t y)
{
    ratonEnVentana = true;
    ratonX = x;
    ratonY = y;
    if (visible) Muestra(true);
}

void CursorAplicacion::SaleRaton()
{
    ratonEnVentana = false;
    Muestra(false);
}

void CursorAplicacion::Mueve(int32_t x, int32_t y)
{
    if (destino) destino->SetPosicion(x, y, destino->GetImagen());
}

// Drawing into the frame also forgets the background the overlay had saved: the back buffer under
// it was drawn anew.
void CursorAplicacion::Vuelca()
{
    if (destino && visible) destino->Vuelca();
}

void CursorAplicacion::Pulsa(int32_t x, int32_t y)
{
    pulsadoX = x;
    pulsadoY = y;
}

bool CursorAplicacion::IsSinMarcaSuelo() const { return cursores && cursores->IsSinMarcaSuelo(actual); }

void CursorAplicacion::PintaLente(GELienzo& lienzo)
{
    if (!lentes || !cursores) return;
    const int32_t modo = cursores->GetModoLente(actual);
    if (modo != kLenteSimple && modo != kLenteTintada) return;
    lentes->GetSimple().Pinta(lienzo, pulsadoX - lienzo.x, pulsadoY - lienzo.y, modo == kLenteTintada);
}

void CursorAplicacion::Pinta(GELienzo& lienzo)
{
    PintaLente(lienzo);
    if (const GEImagen* contorno = cursores ? cursores->GetContorno(actual) : nullptr)
        lienzo.PintaImagen(pulsadoX - lienzo.x, pulsadoY - lienzo.y, contorno, 0, contorno->paleta, kModoSolido,
                           kOpacidadTotal);
    const GEImagen* imagen = cursores ? cursores->GetImagen(actual) : nullptr;
    if (imagen)
        lienzo.PintaImagen(ratonX - lienzo.x, ratonY - lienzo.y, imagen, 0, imagen->paleta, kModoSolido,
                           kOpacidadTotal);
}
