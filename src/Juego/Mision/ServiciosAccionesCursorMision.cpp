#include "Juego/Mision/ServiciosAccionesCursorMision.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

bool ServiciosAccionesCursorMision::IsParteLlena(const char* dueno) const
{
    // Nothing of the vehicles, of the scenery behaviours' own data or of the dying man is answered
    // here yet.
    for (const char* vacia : {"vehicles", "scenery behaviours' logic", "animals and other characters"})
        if (std::strcmp(dueno, vacia) == 0) return false;
    return true;
}

bool ServiciosAccionesCursorMision::IsInvulnerable()
{
    return g_Mision != nullptr && (g_Mision->IsInvulnerable() || g_Mision->IsInvulnerableProtas());
}

bool ServiciosAccionesCursorMision::PuedeAbrirInventario(const Bicho* bicho)
{
    return GetServiciosPersonajes().PuedeAbrirInventario(const_cast<Bicho*>(bicho));
}

bool ServiciosAccionesCursorMision::GetEstadoTrampaCable(const Bicho* trampa, Bicho*& explosivo, Bicho*& cargador)
{
    explosivo = cargador = nullptr;
    if (trampa == nullptr || trampa->GetTipoCompor() != TIPO_COMPOR_TRAMPA_CABLE || trampa->GetDatosTipo() == nullptr)
        return false;
    const DatosTrampaCable* d = static_cast<const DatosTrampaCable*>(trampa->GetDatosTipo());
    explosivo = d->explosivo;
    cargador = d->cargador;
    return true;
}

bool ServiciosAccionesCursorMision::EnviaOrdenAPanel(const char* nombre, Orden& orden, int32_t valor)
{
    SupraInterfaz* interfaz = GetInterfazMision();
    SubInterfaz* panel =
        interfaz != nullptr && nombre != nullptr ? interfaz->BuscaSubInterfazPorNombre(nombre) : nullptr;
    if (panel == nullptr) return false;
    panel->EnviaOrden(orden, valor);
    return true;
}

void ServiciosAccionesCursorMision::TerminaAccionGlobal(int32_t usada)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) interfaz->TerminaAccionModal(usada != 0 ? 1 : 0);
}

namespace {
// The interface's shown panel; null without an interface or with no panel shown.
SubInterfaz* PanelActual()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    return interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
}
}  // namespace

bool ServiciosAccionesCursorMision::IsOrdenLibre()
{
    const SubInterfaz* panel = PanelActual();
    return panel != nullptr && panel->GetOrdenLibre() != 0;
}

int32_t ServiciosAccionesCursorMision::GetApuntadoLibre()
{
    const SubInterfaz* panel = PanelActual();
    return panel != nullptr ? panel->GetApuntadoLibre() : 0;
}

int32_t ServiciosAccionesCursorMision::GetRango(const Bicho* bicho)
{
    const auto* soldado = bicho != nullptr ? dynamic_cast<const ComporAlemanScript*>(bicho->GetCompor()) : nullptr;
    AtributosAnimacion uniforme;
    return soldado != nullptr && BuscaUniforme(soldado->animacion, uniforme) ? uniforme.rango : 0;
}

bool ServiciosContextualMision::IsParteLlena(const char* dueno) const
{
    for (const char* vacia : {"scenery behaviours' logic", "weapons' impacts", "vehicles"})
        if (std::strcmp(dueno, vacia) == 0) return false;
    return true;
}

ServiciosContextualMision& GetServiciosContextualMision()
{
    static ServiciosContextualMision servicios;
    return servicios;
}

ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision()
{
    static ServiciosAccionesCursorMision servicios;
    return servicios;
}
