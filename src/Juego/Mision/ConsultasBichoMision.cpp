#include "Juego/Mision/ConsultasBichoMision.h"

#include <cstring>

#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"

namespace {

SupraInterfaz* Interfaz() { return g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr; }

}  // namespace

bool ConsultasBichoMision::IsParteLlena(const char* dueno) const
{
    return (dueno != nullptr &&
            (std::strcmp(dueno, "interface") == 0 || std::strcmp(dueno, "weapons' impacts") == 0)) ||
           ConsultasBichoPersonajes::IsParteLlena(dueno);
}

float ConsultasBichoMision::GetTamanoExplosion(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS_EXPLOSION ? GetDatosExplosion(tipo).radioMaximo : -1.0f;
}

ControlPersonaje* ConsultasBichoMision::GetControlActual()
{
    SupraInterfaz* interfaz = Interfaz();
    return interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
}

ControlPersonaje* ConsultasBichoMision::GetControlDeLista(const Bicho* bicho)
{
    SupraInterfaz* interfaz = Interfaz();
    if (interfaz == nullptr || bicho == nullptr) return nullptr;
    SubInterfaz* actual = interfaz->GetSubInterfazActual();
    if (actual != nullptr && actual->GetBicho() == bicho) return actual;
    return interfaz->BuscaSubInterfaz(bicho);
}

Bicho* ConsultasBichoMision::GetBichoDeControl(const ControlPersonaje* control)
{
    auto* panel = dynamic_cast<SubInterfaz*>(const_cast<ControlPersonaje*>(control));
    return panel != nullptr ? panel->GetBicho() : nullptr;
}

SubInterfazMultiple* ConsultasBichoMision::GetPanelMultiple() { return GetPanelMultipleMision(); }

bool ConsultasBichoMision::ContieneBicho(SubInterfazMultiple* panel, const Bicho* bicho)
{
    return panel != nullptr && panel->ContieneBicho(bicho);
}

Bicho* ConsultasBichoMision::GetBichoActivo(SubInterfazMultiple* panel)
{
    return panel != nullptr ? panel->GetBichoActivo() : nullptr;
}

void ConsultasBichoMision::SetBichoActivo(SubInterfazMultiple* panel, Bicho* bicho, int32_t escenario)
{
    if (panel != nullptr) panel->SetBichoActivo(bicho, escenario);
}

Bicho* ConsultasBichoMision::GetBichoPanel()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    SubInterfaz* actual = interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
    return actual != nullptr ? actual->GetBicho() : nullptr;
}

bool ConsultasBichoMision::GetVentanaVisor(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto)
{
    GestorVisores* visores = g_Mision != nullptr ? g_Mision->GetVisores() : nullptr;
    const V_Visor* visor = visores != nullptr ? visores->GetVisor(0) : nullptr;
    if (visor == nullptr) return false;
    const GERect& r = visor->GetRect();
    x = r.x;
    y = r.y;
    ancho = r.ancho;
    alto = r.alto;
    return true;
}

Bicho* ConsultasBichoMision::GetVentanaEnlazada(const Bicho* ventana)
{
    const DatosVentana* d = DatosDeVentana(ventana);
    return d != nullptr ? d->enlazada : nullptr;
}

Bicho* ConsultasBichoMision::GetVentanaPropia(const Bicho* ventana)
{
    const DatosVentana* d = DatosDeVentana(ventana);
    return d != nullptr ? d->dueno : nullptr;
}
