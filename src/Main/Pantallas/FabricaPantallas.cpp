#include "Main/Pantallas/FabricaPantallas.h"

#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "Main/Pantallas/PantallaMenu.h"
#include "Main/Pantallas/PantallaMision.h"
#include "Main/Pantallas/PantallaOtras.h"

namespace {

template <class T>
std::unique_ptr<Pantalla> NuevaPantalla(GestorAplicacion& app)
{
    auto pantalla = std::make_unique<T>(app);
    if (pantalla->Inicializa() != 0) return nullptr;
    return pantalla;
}

}  // namespace

std::unique_ptr<Pantalla> CreaPantallaJuego(int32_t tipo, GestorAplicacion& app)
{
    switch (tipo) {
    case PANTALLA_MISION: return NuevaPantalla<PantallaMision>(app);
    case PANTALLA_MISION_RED: return NuevaPantalla<PantallaMisionRed>(app);
    case PANTALLA_MENU_PRINCIPAL: return NuevaPantalla<PantallaMenuPrincipal>(app);
    case PANTALLA_MENU_JUEGO: return NuevaPantalla<PantallaMenuJuego>(app);
    case PANTALLA_MENU_JUEGO_RED: return NuevaPantalla<PantallaMenuJuegoRed>(app);
    case PANTALLA_PRUEBA: return NuevaPantalla<PantallaPrueba>(app);
    case PANTALLA_INVENTARIO: return NuevaPantalla<PantallaInventario>(app);
    case PANTALLA_INVENTARIO_RED: return NuevaPantalla<PantallaInventarioRed>(app);
    case PANTALLA_FIN_MISION: return NuevaPantalla<PantallaFinMision>(app);
    case PANTALLA_BRIEFING: return NuevaPantalla<PantallaBriefing>(app);
    case PANTALLA_BRIEFING_RED: return NuevaPantalla<PantallaBriefingRed>(app);
    case PANTALLA_TUTORIAL: return NuevaPantalla<PantallaTutorial>(app);
    case PANTALLA_PAUSA: return NuevaPantalla<PantallaPausa>(app);
    case PANTALLA_INTERLUDIO: return NuevaPantalla<PantallaInterludio>(app);
    case PANTALLA_VENTANAS_JUEGO: return NuevaPantalla<PantallaVentanasJuego>(app);
    case PANTALLA_VENTANAS_JUEGO_RED: return NuevaPantalla<PantallaVentanasJuegoRed>(app);
    case PANTALLA_AYUDA: return NuevaPantalla<PantallaAyuda>(app);
    case PANTALLA_OBJETO_ESPECIAL: return NuevaPantalla<PantallaObjetoEspecial>(app);
    case PANTALLA_COLECCIONARIO: return NuevaPantalla<PantallaColeccionario>(app);
    default: return nullptr;
    }
}
