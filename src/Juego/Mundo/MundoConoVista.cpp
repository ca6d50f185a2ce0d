// The world's side of the vision-cone display (`vistaEnemigo`): made and set up when a mission is
// built, its tick step and its block of the world's save.
#include <new>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Mundo/SeleccionConoVista.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "data/Configuracion.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"

namespace {

SeleccionConoVista* s_seleccion = nullptr;
bool HaySeleccion() { return s_seleccion != nullptr; }
const AltaGrupoCara ALTA_SELECCION{"SeleccionConoVista", "the character whose vision cone is shown", "interface",
                                   &HaySeleccion};

}  // namespace

void PonSeleccionConoVista(SeleccionConoVista* seleccion) { s_seleccion = seleccion; }

SeleccionConoVista* GetSeleccionConoVista() { return s_seleccion; }

void Mundo::CreaConoVista()
{
    if (!gestores.GetVistaEnemigo()) PonPropio(gestores.GetVistaEnemigo(), new (std::nothrow) DibujoConoVista(*this));
    if (!gestores.GetVistaEnemigo()) return;
    gestores.GetVistaEnemigo()->Reinicia();
    // Without an area object the display draws nothing; the mission goes on without cones.
    gestores.GetVistaEnemigo()->Crea();
}

void Mundo::ActualizaConoVista()
{
    if (!gestores.GetVistaEnemigo() || !g_Configuracion || !g_Configuracion->permiteVistasAlemanes) return;
    SeleccionConoVista* seleccion = GetSeleccionConoVista();
    Bicho* elegido = seleccion && gestores.GetGestorMarcadores()
                         ? seleccion->GetBicho(gestores.GetGestorMarcadores().get())
                         : nullptr;
    gestores.GetVistaEnemigo()->SetBichoObservado(elegido);
    gestores.GetVistaEnemigo()->Actualiza();
}

bool Mundo::GrabaCargaConoVista(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return !(mundo_graba::MiembroOpcional(
        direccion, gestores.GetVistaEnemigo(), flujo, [this] { return new (std::nothrow) DibujoConoVista(*this); },
        [&](DibujoConoVista& d) { return d.GrabaCarga(direccion, flujo); }));
}
