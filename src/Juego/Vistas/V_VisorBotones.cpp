// The viewer's buttons: the small windows over its drawing area that end a follow, close the
// dramatic viewer or show its place in the main one, and where the viewer puts them.
#include <algorithm>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "utils/EventoInput.h"

// ---- The button ----

BotonVisor::BotonVisor(V_Visor* v, int32_t b, int32_t grupo, const char* t) : visor(v), boton(b), texto(t ? t : "")
{
    const GERect r{0, 0, int32_t(texto.size()) * 8 + 8, ALTO};
    V_Ventana::Crea(grupo, texto.c_str(), &r);
}

BotonVisor::~BotonVisor()
{
    if (visor) visor->OlvidaBoton(this);
}

void BotonVisor::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    // The click goes last: closing the dramatic viewer may delete this button.
    V_Ventana::ProcesaRaton(contexto, evento);
    switch (evento.tipo) {
    case EVT_IZQUIERDO_SOLTADO:
    case EVT_DERECHO_SOLTADO: pulsado = 0; break;
    case EVT_DERECHO_PULSADO: pulsado = 1; break;
    case EVT_IZQUIERDO_PULSADO:
    case EVT_IZQUIERDO_DOBLE:
        pulsado = 1;
        Ejecuta();
        break;
    default: break;
    }
}

void BotonVisor::SaleRaton()
{
    raton = 0;
    V_Ventana::SaleRaton();
}

void BotonVisor::SetImagenes(GEImagen* primera, GEImagen* segunda, GEImagen* tercera)
{
    imagenes[0] = primera;
    imagenes[1] = segunda;
    imagenes[2] = tercera;
    if (primera == nullptr) return;
    if (GEPaleta* paleta = primera->paleta) {
        if (paleta->GetNumNiveles() < 3) paleta->SetNumNiveles(3);
        // The levels stay as computed here: the colour converter would replace them by its ramp.
        paleta->conversor = nullptr;
        paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, NIVEL_NORMAL, 0, -1);
        paleta->CalculaNivel(g_FormatoRGB565, 1.4f, 1.4f, 1.4f, NIVEL_PULSADO, 0, -1);
        paleta->CalculaNivel(g_FormatoRGB565, 1.2f, 1.2f, 1.2f, NIVEL_RATON, 0, -1);
    }
    int32_t ancho = 0, alto = 0;
    for (const GEImagen* i : imagenes)
        if (i != nullptr) {
            ancho = std::max(ancho, i->GetAncho());
            alto = std::max(alto, i->GetAlto());
        }
    const GERect& r = GetRect();
    SetRect({r.x, r.y, ancho, alto});
}

int32_t BotonVisor::GetNivel() const
{
    if (pulsado || activo) return NIVEL_PULSADO;
    return raton ? NIVEL_RATON : NIVEL_NORMAL;
}

// With a picture, its transparent pixels (the column mirrored with the picture) are outside.
bool BotonVisor::ContienePunto(int32_t px, int32_t py)
{
    if (!V_Ventana::ContienePunto(px, py)) return false;
    const GEImagen* imagen = imagenes[0];
    if (imagen == nullptr) return true;
    const GERect& r = GetRect();
    const int32_t x = px - r.x, y = py - r.y;
    return !imagen->IsTransparente(espejo ? imagen->GetAncho() - 1 - x : x, y);
}

void BotonVisor::Ejecuta()
{
    if (visor) visor->PulsaBoton(boton);
}

// ---- The viewer's buttons ----

namespace {

void Adjunta(V_Ventana* contenedor, V_Ventana* boton)
{
    if (boton && contenedor && boton->GetPadre() != contenedor) contenedor->AnadeHijo(boton);
}

void Separa(V_Ventana* boton)
{
    if (boton && boton->GetPadre()) boton->GetPadre()->QuitaHijo(boton);
}

}  // namespace

void V_Visor::ArreglaBotones()
{
    if (BotonCerrar) {
        const GERect& c = BotonCerrar->GetRect();
        BotonCerrar->SetRect({rect.x, rect.y + rect.alto - c.alto, c.ancho, c.alto});
        if (BotonIr) {
            const GERect& i = BotonIr->GetRect();
            BotonIr->SetRect({rect.x + c.ancho, rect.y + rect.alto - i.alto, i.ancho, i.alto});
        }
    }
    if (padre) {
        // The buttons are the viewer's siblings in the container that holds it.
        if (Siguiendo && g_Configuracion && g_Configuracion->camaraVisor) Adjunta(padre, BotonCamara);
        if (!Siguiendo) Separa(BotonCamara);
        if (BotonesVisibles) {
            Adjunta(padre, BotonCerrar);
            Adjunta(padre, BotonIr);
        }
    } else {
        Separa(BotonCamara);
        Separa(BotonCerrar);
        Separa(BotonIr);
    }
}

void V_Visor::ColocaBotonCamara(const GERect& r)
{
    if (!BotonCamara) return;
    const GERect& b = BotonCamara->GetRect();
    const bool derecha = Gestor && Gestor->IsBotonesDerecha();
    const int32_t x = derecha ? r.x + r.ancho - b.ancho : r.x;
    BotonCamara->SetRect({x, r.y + r.alto - b.alto, b.ancho, b.alto});
    BotonCamara->SetDerecha(derecha);
}

void V_Visor::MuestraBotonCamara()
{
    Siguiendo = 1;
    ArreglaBotones();
}

void V_Visor::OcultaBotonCamara()
{
    Siguiendo = 0;
    ArreglaBotones();
}
