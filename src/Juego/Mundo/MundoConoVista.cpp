// The world's side of the vision-cone display (`vistaEnemigo`): made and set up when a mission is
// built, its tick step and its block of the world's save.
#include <new>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "Juego/Percepcion/Testigo.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"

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
    Bicho* elegido = gestores.GetGestorMarcadores() ? gestores.GetGestorMarcadores()->GetBicho() : nullptr;
    gestores.GetVistaEnemigo()->SetBichoObservado(elegido);
    gestores.GetVistaEnemigo()->Actualiza();
}

bool Mundo::GrabaCargaConoVista(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return !(mundo_graba::MiembroOpcional(
        direccion, gestores.GetVistaEnemigo(), flujo, [this] { return new (std::nothrow) DibujoConoVista(*this); },
        [&](DibujoConoVista& d) { return d.GrabaCarga(direccion, flujo); }));
}
