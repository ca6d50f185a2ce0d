#include "Main/Pantallas/InventarioPrograma.h"

#include "Juego/Interfaz/VentanaExamen.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "data/Configuracion.h"

namespace {

InventarioPrograma s_inventario;

// Shift+F1 to F4 in the inventory: the video mode and the main window's size.
void CambiaModoVideo(int32_t modo)
{
    if (g_Configuracion == nullptr) return;
    g_Configuracion->SetModoVideo(modo);
    CambiaTamanoVentana(g_Configuracion->GetAnchoPantalla(), g_Configuracion->GetAltoPantalla());
    if (InterfazInventario* inventario = GetInterfazInventario())
        inventario->Redimensiona(g_Configuracion->GetAnchoPantalla(), g_Configuracion->GetAltoPantalla());
}

}  // namespace

bool InventarioPrograma::Prepara()
{
    SupraInterfaz* actual = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
    if (actual == nullptr) {
        interfaz.Libera();
        hechaPara = nullptr;
        mundoDe = nullptr;
        return false;
    }
    if (interfaz.IsInicializado() && actual == hechaPara && g_Mundo == mundoDe) return true;
    hechaPara = actual;
    mundoDe = g_Mundo;
    if (interfaz.Inicializa(actual) != 0) return false;
    interfaz.GetVentana()->cambiaModoVideo = &CambiaModoVideo;
    interfaz.GetVentana()->alCerrar = [] {
        if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaJuego();
    };
    return true;
}

void InventarioPrograma::Actualiza()
{
    if (interfaz.IsInicializado() && g_Mision != nullptr && g_Mision->GetInterfaz() == hechaPara) interfaz.Actualiza();
}

void InventarioPrograma::Pinta(GELienzo& lienzo)
{
    if (g_Mision != nullptr) g_Mision->Pinta(lienzo);
    if (interfaz.IsInicializado() && g_Mision != nullptr && g_Mision->GetInterfaz() == hechaPara)
        interfaz.Pinta(lienzo);
}

uint8_t InventarioPrograma::ProcesaEvento(const EventoInput& evento)
{
    if (interfaz.IsInicializado() && g_Mision != nullptr && g_Mision->GetInterfaz() == hechaPara)
        return interfaz.ProcesaMensaje(evento) ? 1 : 0;
    // Without a window (its initialisation failed) Escape or a right press still leads back.
    const bool escape = evento.tipo == EVT_TECLA_PULSADA && evento.param1 == 27 && evento.modificadores == 0;
    if (!escape && evento.tipo != EVT_DERECHO_PULSADO) return 0;
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaJuego();
    return 1;
}

int32_t InventarioPrograma::GetCursor()
{
    return interfaz.IsInicializado() && interfaz.GetVentana() != nullptr ? interfaz.GetVentana()->GetCursor() : 0;
}

void InventarioPrograma::Abre(Bicho* bicho, uint8_t examina, uint8_t centra)
{
    if (!Prepara()) return;
    interfaz.Abre(bicho, examina, centra);
}

void InventarioPrograma::AbrePareja(Bicho* pareja)
{
    if (interfaz.IsInicializado()) interfaz.AbrePareja(pareja);
}

void InstalaInventarioPrograma()
{
    PonInventarioJuego(&s_inventario);
    PonInterfazInventario(&s_inventario.GetInterfaz());
}

void RetiraInventarioPrograma()
{
    PonInterfazInventario(nullptr);
    PonInventarioJuego(nullptr);
    s_inventario.GetInterfaz().Libera();
}
