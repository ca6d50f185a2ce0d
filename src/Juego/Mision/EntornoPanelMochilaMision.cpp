#include "Juego/Mision/EntornoPanelMochilaMision.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mundo/Mundo.h"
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

// The point under the mouse as the mission's viewers pick it, kept in `punto`; null without viewers.
const PuntoCursor* PuntoRatonDeVisores(Mision& mision, PuntoCursor& punto)
{
    GestorVisores* visores = mision.GetVisores();
    if (visores == nullptr) return nullptr;
    int32_t escenario = -1;
    visores->GetPuntoRaton(punto, escenario);
    return &punto;
}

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

const PuntoCursor* EntornoPanelMochilaMision::GetPuntoRaton() { return PuntoRatonDeVisores(mision, puntoRaton); }

// ---- The selection panels ----

const PuntoCursor* EntornoPanelesSeleccionMision::GetPuntoRaton() { return PuntoRatonDeVisores(mision, puntoRaton); }

bool EntornoPanelesSeleccionMision::IsComandoActivo(const char* comando)
{
    AplicacionMision& app = mision.App();
    const int32_t numero = app.BuscaComando(comando);
    return numero != ControlTerminal::SIN_COMANDO && app.IsComandoActivo(numero);
}

int32_t EntornoPanelesSeleccionMision::GetEscenarioActivo()
{
    GestorVisores* visores = mision.GetVisores();
    return visores != nullptr ? visores->GetEscenarioActivo() : -1;
}

int32_t EntornoPanelesSeleccionMision::GetEscenarioPrincipal()
{
    return HayVistaPrincipal() ? g_VistaPrincipal->GetEscenario() : -1;
}

int32_t EntornoPanelesSeleccionMision::GetEscenarioAlias(int32_t escenario) { return ::GetEscenarioAlias(escenario); }

bool EntornoPanelesSeleccionMision::IsVisibleEnPrincipal(const Bicho* bicho)
{
    return bicho != nullptr && HayVistaPrincipal() && bicho->GetEscenario() == g_VistaPrincipal->GetEscenario();
}

bool EntornoPanelesSeleccionMision::GetPasoBicho(const Bicho* bicho, int32_t& origen, int32_t& destino, bool& transfer)
{
    origen = destino = -1;
    transfer = false;
    if (bicho == nullptr) return false;
    if (const Bicho* ventana = bicho->GetVentanaEnUso()) {
        const DatosVentana* v = DatosDeVentana(ventana);
        origen = ventana->GetEscenario();
        destino = v != nullptr ? v->escenaSalida : -1;
        return true;
    }
    if (const Bicho* puerta = bicho->GetPuertaEnUso()) {
        const auto* d = static_cast<const DatosPuerta*>(puerta->GetDatosTipo());
        origen = puerta->GetEscenario();
        destino = d != nullptr ? d->escenarioSalida : -1;
        return true;
    }
    return false;
}

const void* EntornoPanelesSeleccionMision::GetRegistroPaso(const Bicho* bicho)
{
    if (bicho == nullptr) return nullptr;
    if (const Bicho* ventana = bicho->GetVentanaEnUso()) return ventana;
    return bicho->GetPuertaEnUso();
}

void EntornoPanelesSeleccionMision::CamaraVaABicho(Bicho* bicho)
{
    if (bicho == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    const float objetivo[3] = {p.x, p.y, p.z};
    CamaraVaABichoAlt(bicho, objetivo);
}

void EntornoPanelesSeleccionMision::CamaraSigueBicho(Bicho* bicho)
{
    if (bicho == nullptr) return;
    const Vector3D& p = bicho->GetPosicion();
    const float objetivo[3] = {p.x, p.y, p.z};
    ::CamaraSigueBicho(bicho, objetivo, bicho->GetAngulo());
}

void EntornoPanelesSeleccionMision::CamaraSigueBichoPorPaso(Bicho* bicho)
{
    if (bicho == nullptr) return;
    Bicho* paso = bicho->GetVentanaEnUso() != nullptr ? bicho->GetVentanaEnUso() : bicho->GetPuertaEnUso();
    if (paso != nullptr) ::CamaraSigueBichoPorPaso(bicho, paso, false);
}

void EntornoPanelesSeleccionMision::MuestraEscenario(int32_t escenario)
{
    SupraInterfaz* interfaz = mision.GetInterfaz();
    if (interfaz != nullptr && interfaz->IsCargada()) interfaz->CambiaEscenarioVisor(escenario);
}

void EntornoPanelesSeleccionMision::MarcaBicho(Bicho* bicho)
{
    if (bicho != nullptr && g_Mundo != nullptr) g_Mundo->MarcaBicho(bicho);
}
