#include "Juego/Mision/EntornoPanelMochilaMision.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Vistas/GestorVisores.h"

namespace {

PosMundo PosicionDe(const Bicho* bicho)
{
    const Vector3D& p = bicho->GetPosicion();
    return PosMundo{p.x, p.y, p.z, bicho->GetPoligono()};
}

bool HayVistaPrincipal() { return g_VistaPrincipal != nullptr && g_VistaPrincipal->HayVista(); }

}  // namespace

bool EntornoPanelMochilaMision::GetAngulosVisorPrincipal(uint32_t& giro, uint32_t& inclinacion)
{
    giro = inclinacion = 0;
    if (!HayVistaPrincipal()) return false;
    giro = g_VistaPrincipal->GetGiro();
    inclinacion = g_VistaPrincipal->GetInclinacion();
    return true;
}

bool EntornoPanelMochilaMision::IsVisibleEnVisorPrincipal(const Bicho* bicho)
{
    return bicho != nullptr && HayVistaPrincipal() && bicho->GetEscenario() == g_VistaPrincipal->GetEscenario();
}

bool EntornoPanelMochilaMision::IsEnPantalla(const Bicho* objetivo)
{
    if (objetivo == nullptr || !IsVisibleEnVisorPrincipal(objetivo)) return false;
    const Vector3D& p = objetivo->GetPosicion();
    const float punto[3] = {p.x, p.y, p.z};
    return g_VistaPrincipal->IsPuntoDentro(punto);
}

bool EntornoPanelMochilaMision::PreparaVista(Bicho* personaje, Bicho* objetivo, PosicionVista& vista)
{
    if (objetivo == nullptr || !HayVistaPrincipal()) return false;
    vista.posicion = objetivo->GetPosicion();
    vista.poligono = objetivo->GetPoligono();
    vista.escenario = objetivo->GetEscenario();
    vista.giro = g_VistaPrincipal->GetGiro();
    vista.inclinacion = g_VistaPrincipal->GetInclinacion();
    vista.zoom = 1.0f;
    // From another scenario, or with the view along the current angle blocked, the target's
    // scenario offers a free direction.
    const PosMundo posicion = PosicionDe(objetivo);
    if (personaje == nullptr || personaje->GetEscenario() != vista.escenario ||
        !IsPosicionVisibleDesde(posicion, vista.giro, vista.inclinacion))
        BuscaDireccionLibreEnEscena(posicion, vista.giro, vista.inclinacion);
    return true;
}

int32_t EntornoPanelMochilaMision::AnadePeticion(Bicho* personaje, const PosicionVista& vista, int32_t tipo)
{
    GestorVisores* visores = mision.GetVisores();
    ColaPeticionesVista* peticiones = visores != nullptr ? visores->GetPeticiones() : nullptr;
    return peticiones != nullptr ? peticiones->AnadePosicion(personaje, vista, tipo) : -1;
}

void EntornoPanelMochilaMision::QuitaPeticion(int32_t id)
{
    GestorVisores* visores = mision.GetVisores();
    if (ColaPeticionesVista* peticiones = visores != nullptr ? visores->GetPeticiones() : nullptr)
        peticiones->QuitaPeticion(id);
}

bool EntornoPanelMochilaMision::IsComandoActivo(const char* comando)
{
    AplicacionMision& app = mision.App();
    const int32_t numero = app.BuscaComando(comando);
    return numero != ControlTerminal::SIN_COMANDO && app.IsComandoActivo(numero);
}

void EntornoPanelMochilaMision::PonIcono(Bicho* bicho, int32_t icono)
{
    if (bicho != nullptr) bicho->PonIconoSobreCabeza(icono);
}

void EntornoPanelMochilaMision::Destella(Bicho* bicho)
{
    if (bicho != nullptr) bicho->IniciaFlash();
}

const PuntoCursor* EntornoPanelMochilaMision::GetPuntoRaton()
{
    GestorVisores* visores = mision.GetVisores();
    if (visores == nullptr) return nullptr;
    int32_t escenario = -1;
    visores->GetPuntoRaton(puntoRaton, escenario);
    return &puntoRaton;
}
