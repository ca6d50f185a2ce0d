#include "Juego/Percepcion/CarasVista.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Registros/Registros.h"

namespace {

bool IsPercepcion(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_PERCEPCION) == 0; }

}  // namespace

// ---- Senses ----

int32_t ServiciosSentidosVista::ConfiguraVista(Vista* vista, const NodoDatos* nodo, Bicho* bicho)
{
    return vista != nullptr ? vista->Lee(nodo, bicho) : 1;
}

void ServiciosSentidosVista::ActualizaVista(Vista* vista)
{
    if (vista != nullptr) vista->Actualiza();
}

void ServiciosSentidosVista::DestruyeVista(Vista* vista) { delete vista; }

// ---- Watcher ----

bool ServiciosVigiladorVista::IsParteLlena(const char* dueno) const
{
    return IsPercepcion(dueno) || ServiciosVigiladorJuego::IsParteLlena(dueno);
}

void ServiciosVigiladorVista::SetModoVista(Vista* vista, int32_t modo) { vista->SetModo(modo); }
void ServiciosVigiladorVista::SetAmplitudVista(Vista* vista, uint32_t amplitud) { vista->SetAmplitud(amplitud); }
void ServiciosVigiladorVista::SetAlcanceVista(Vista* vista, float alcance) { vista->SetRango(alcance); }
void ServiciosVigiladorVista::SetDireccionVista(Vista* vista, uint32_t angulo) { vista->SetGiroCabeza(angulo); }
uint32_t ServiciosVigiladorVista::GetDireccionVista(Vista* vista) { return vista->GetGiroCabeza(); }
void ServiciosVigiladorVista::ActivaVista(Vista* vista) { vista->Activa(true); }
void ServiciosVigiladorVista::ApagaVista(Vista* vista) { vista->flagsVista &= ~VISTA_ACTIVA; }
void ServiciosVigiladorVista::LimpiaObjetivosVista(Vista* vista) { vista->mascaraObjetivos = 0; }
bool ServiciosVigiladorVista::VeBichoLista1(Bicho* bicho, Bicho* otro) { return bicho->VeBichoLista1(otro); }
bool ServiciosVigiladorVista::VeBichoLista2(Bicho* bicho, Bicho* otro) { return bicho->VeBichoLista2(otro); }
int32_t ServiciosVigiladorVista::GetNumVistos(Vista* vista) { return vista->GetBichosVistos().GetCuenta(); }

Bicho* ServiciosVigiladorVista::GetVisto(Vista* vista, int32_t indice)
{
    const ListaVistos& l = vista->GetBichosVistos();
    return indice >= 0 && indice < l.GetCuenta() ? l[indice].bicho.Get() : nullptr;
}

void ServiciosVigiladorVista::PonFlagsVista(Vista* vista, uint32_t bits) { vista->mascaraObjetivos |= bits; }

bool ServiciosVigiladorVista::IsLineaLibre(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta,
                                           Bicho* excluido1, Bicho* excluido2)
{
    return ::IsLineaLibre(desde, poligono, hasta, excluido1, excluido2);
}

// ---- Shooter ----

bool ServiciosDisparadorVista::IsParteLlena(const char* dueno) const
{
    return IsPercepcion(dueno) || ServiciosDisparadorArmas::IsParteLlena(dueno);
}

bool ServiciosDisparadorVista::VeBichoLista1(Bicho* bicho, Bicho* otro) { return bicho->VeBichoLista1(otro); }
bool ServiciosDisparadorVista::VeBichoLista2(Bicho* bicho, Bicho* otro) { return bicho->VeBichoLista2(otro); }

bool ServiciosDisparadorVista::AceptaVista(Bicho* bicho, Bicho* otro)
{
    Vista* vista = bicho != nullptr ? bicho->GetVista() : nullptr;
    return vista != nullptr && vista->VeBicho(otro);
}

bool ServiciosDisparadorVista::IsLineaLibreEntreBichos(Bicho* bicho, const ReferenciaObjetivo& objetivo)
{
    return ::IsLineaLibreEntreBichos(bicho, objetivo);
}

// ---- Placement ----

bool ServiciosColocacionVista::IsParteLlena(const char* dueno) const
{
    return IsPercepcion(dueno) || ServiciosColocacionJuego::IsParteLlena(dueno);
}

void ServiciosColocacionVista::SetParamVista(Bicho* bicho, bool activa)
{
    if (Vista* vista = bicho->GetVista()) vista->Activa(activa);
}

bool ServiciosColocacionVista::IsVistaActiva(Bicho* bicho)
{
    const Vista* vista = bicho != nullptr ? bicho->GetVista() : nullptr;
    return vista != nullptr && vista->IsUsable();
}

bool ServiciosColocacionVista::EstaEnListaVista(EntidadReferenciable* entidad, const Bicho* otro, int32_t lista)
{
    const auto* bicho = dynamic_cast<const Bicho*>(entidad);
    const Vista* vista = bicho != nullptr ? bicho->GetVista() : nullptr;
    if (vista == nullptr) return false;
    return lista == 1 ? vista->IsBichoEnLista(otro) : vista->IsDuenoDummyEnLista(otro);
}

bool ServiciosColocacionVista::HayLineaVista(Bicho* bicho, const Vector3D& ojo, Bicho* otro)
{
    if (bicho == nullptr || otro == nullptr) return false;
    return ::IsLineaLibre(ojo, bicho->GetPoligono(), GetPosVisualBicho(otro, 0.0f), bicho, otro);
}

// ---- The watch post's vision ----

void ServiciosListasVistaJuego::PonModoVista(Vista* vista, uint32_t modo, uint32_t segunda, bool anade)
{
    if (vista == nullptr) return;
    const uint64_t mascara = uint64_t(modo) | (uint64_t(segunda) << 32);
    vista->mascaraObjetivos = anade ? vista->mascaraObjetivos | mascara : mascara;
}

void ServiciosListasVistaJuego::EnciendeVista(Vista* vista, bool vigilando)
{
    if (vista == nullptr) return;
    vista->Activa(true);
    if (vigilando) vista->flagsVista |= VISTA_VIGILANCIA_ESPECIAL;
}

void ServiciosListasVistaJuego::ApagaVista(Vista* vista)
{
    if (vista != nullptr) vista->flagsVista &= ~VISTA_ACTIVA;
}

void ServiciosListasVistaJuego::VaciaListasVista(Vista* vista)
{
    if (vista != nullptr) vista->VaciaListas();
}

int32_t ServiciosListasVistaJuego::GetNumEntradasVista(Vista* vista, int32_t lista)
{
    if (vista == nullptr || (lista != 1 && lista != 2)) return 0;
    return (lista == 1 ? vista->GetBichosVistos() : vista->GetDummiesVistos()).GetCuenta();
}

bool ServiciosListasVistaJuego::GetEntradaVista(Vista* vista, int32_t lista, int32_t indice, EntradaVista& entrada)
{
    entrada = EntradaVista{};
    if (vista == nullptr || (lista != 1 && lista != 2)) return false;
    const ListaVistos& vistos = lista == 1 ? vista->GetBichosVistos() : vista->GetDummiesVistos();
    if (indice < 0 || indice >= vistos.GetCuenta()) return false;
    const EntradaVisto& e = vistos[indice];
    entrada.dummy = e.dummy.Get();
    entrada.bicho = lista == 1 ? e.bicho.Get() : (entrada.dummy != nullptr ? entrada.dummy->dueno : nullptr);
    entrada.posicion = PosMundo{e.posicion.x, e.posicion.y, e.posicion.z, e.poligono};
    return true;
}

// ---- Save ----

bool ServiciosGrabaBichoVista::IsParteLlena(const char* dueno) const
{
    return IsPercepcion(dueno) || ServiciosGrabaOidoOlfato::IsParteLlena(dueno);
}

const char* ServiciosGrabaBichoVista::GetNombreClase(ParteGrabada tipo, const void* parte)
{
    if (tipo == PARTE_VISTA)
        return parte != nullptr ? RegistroVista::GetNombreDeObjeto(static_cast<const Vista*>(parte)) : nullptr;
    return ServiciosGrabaOidoOlfato::GetNombreClase(tipo, parte);
}

void* ServiciosGrabaBichoVista::CreaPorNombre(ParteGrabada tipo, const char* clase)
{
    if (tipo == PARTE_VISTA) return RegistroVista::CreaPorNombre(clase);
    return ServiciosGrabaOidoOlfato::CreaPorNombre(tipo, clase);
}

int32_t ServiciosGrabaBichoVista::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                        Bicho* bicho)
{
    if (tipo != PARTE_VISTA) return ServiciosGrabaOidoOlfato::Graba(tipo, direccion, flujo, parte, bicho);
    auto* vista = static_cast<Vista*>(parte);
    if (vista == nullptr || vista->Serializa(direccion, flujo) != 0) return 1;
    if (!direccion) vista->PonDuenoCargado(bicho);
    return 0;
}
