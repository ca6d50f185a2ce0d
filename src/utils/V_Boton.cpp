#include "utils/V_Boton.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <cstring>

V_Boton::V_Boton() = default;
V_Boton::~V_Boton() = default;

int32_t V_Boton::Crea(bool visible, bool rectangular)
{
    const int32_t resultado = V_Ventana::Crea(0, nullptr, nullptr);
    if (resultado == 0) {
        raton = false;
        imagen = nullptr;
        atenuado = false;
    }
    siempreVisible = visible;
    golpeRectangular = rectangular;
    return resultado;
}

void V_Boton::SetImagen(GEImagen* nueva)
{
    imagen = nueva;
    const GEPaleta* origen = imagen ? imagen->paleta : nullptr;
    if (!origen || !origen->GetRGB()) {
        tonos.reset();
        return;
    }
    const int32_t colores = origen->GetNumColores();
    if (!tonos) tonos = std::make_unique<GEPaleta>();
    if ((tonos->GetNumColores() != colores || tonos->GetNumNiveles() != 2) && tonos->Crea(colores, 2) != 0) {
        tonos.reset();
        return;
    }
    tonos->conversor = nullptr;
    std::memcpy(tonos->GetRGB(), origen->GetRGB(), 3 * size_t(colores));
    tonos->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    tonos->CalculaNivel(g_FormatoRGB565, 1.4f, 1.4f, 1.4f, 1, 0, -1);
}

void V_Boton::Tamano(int32_t& ancho, int32_t& alto) const
{
    ancho = imagen ? imagen->GetAncho() : 10;
    alto = imagen ? imagen->GetAlto() : 10;
}

void V_Boton::SetPosicion(int32_t x, int32_t y)
{
    int32_t ancho, alto;
    Tamano(ancho, alto);
    SetRect({x, y, ancho, alto});
}

void V_Boton::SetPosicionCentrada(int32_t x, int32_t y)
{
    int32_t ancho, alto;
    Tamano(ancho, alto);
    SetRect({x - ancho / 2, y - alto / 2, ancho, alto});
}

void V_Boton::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GELienzo propio;
    int32_t origen[2];
    GetLienzoHijo(propio, lienzo, origen);
    const uint32_t modo = atenuado ? 3 : 1;
    const int32_t nivel = raton && siempreVisible ? 1 : 0;
    if (!imagen || !(raton || siempreVisible)) return;
    // Without shades of its own (a picture without a palette), the picture's palette.
    propio.PintaImagen(origen[0], origen[1], imagen, nivel, tonos ? tonos.get() : imagen->paleta, modo, 32);
}

void V_Boton::SaleRaton()
{
    raton = false;
    V_Ventana::SaleRaton();
}

// The command goes last: the parent's handler may delete the button.
void V_Boton::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    V_Ventana::ProcesaRaton(contexto, evento);
    switch (evento.tipo) {
    case EVT_IZQUIERDO_PULSADO:
    case EVT_IZQUIERDO_DOBLE: Avisa(COMANDO_IZQUIERDO); break;
    case EVT_DERECHO_PULSADO:
    case EVT_DERECHO_DOBLE: Avisa(COMANDO_DERECHO); break;
    default: break;
    }
}

bool V_Boton::ContienePunto(int32_t px, int32_t py)
{
    if (!imagen || golpeRectangular) return V_Ventana::ContienePunto(px, py);
    // Only the drawn pixels answer.
    if (px < rect.x || py < rect.y) return false;
    return !imagen->IsTransparente(px - rect.x, py - rect.y);
}

void V_Boton::PulsaTecla(int32_t) { Avisa(COMANDO_IZQUIERDO); }

void V_Boton::Ejecuta() { Avisa(COMANDO_IZQUIERDO); }

bool V_Boton::Activa()
{
    raton = true;
    activada = true;
    return true;
}

bool V_Boton::Desactiva()
{
    raton = false;
    activada = false;
    return false;
}

void V_Boton::Avisa(int32_t comando)
{
    if (padre) padre->Comando(this, comando, 0);
}
