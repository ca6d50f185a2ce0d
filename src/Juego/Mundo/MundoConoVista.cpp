// The world's side of the vision-cone display: made and set up when a mission is built, its area
// released with the world's contents, its tick step and its block of the world's save.
#include <new>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaComun.h"
#include "Juego/Mundo/SeleccionConoVista.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"

namespace {

SeleccionConoVista* s_seleccion = nullptr;

}  // namespace

void PonSeleccionConoVista(SeleccionConoVista* seleccion) { s_seleccion = seleccion; }

SeleccionConoVista* GetSeleccionConoVista() { return s_seleccion; }

void Mundo::CreaConoVista()
{
    if (!dibujoConoVista) dibujoConoVista.Pon(new (std::nothrow) DibujoConoVista(*this));
    if (!dibujoConoVista) return;
    dibujoConoVista->Reinicia();
    // Without an area object the display draws nothing; the mission goes on without cones.
    dibujoConoVista->Crea();
}

void Mundo::LiberaConoVista()
{
    if (dibujoConoVista) dibujoConoVista->Libera();
}

void Mundo::ActualizaConoVista()
{
    if (!dibujoConoVista || !g_Configuracion || !g_Configuracion->permiteVistasAlemanes) return;
    SeleccionConoVista* seleccion = GetSeleccionConoVista();
    Bicho* elegido = seleccion && gestorMarcadores ? seleccion->GetBicho(gestorMarcadores.Get()) : nullptr;
    dibujoConoVista->SetBichoObservado(elegido);
    dibujoConoVista->Actualiza();
}

int32_t Mundo::GrabaCargaConoVista(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool presente = bool(dibujoConoVista);
    if (mundo_graba::Presencia(direccion, presente, flujo) != 0) return 1;
    if (!presente) {
        if (direccion == CARGA) dibujoConoVista.Borra();
        return 0;
    }
    if (direccion == CARGA && !dibujoConoVista) {
        dibujoConoVista.Pon(new (std::nothrow) DibujoConoVista(*this));
        if (!dibujoConoVista) return 1;
    }
    return dibujoConoVista->GrabaCarga(direccion, flujo);
}
