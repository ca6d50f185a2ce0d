#include "Juego/Bichos/ServiciosCabina.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Habitaculo.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "Juego/Bichos/PasajeroBicho.h"

namespace {

Bicho* Pasajero(const OcupacionPlaza* o) { return o != nullptr ? o->pasajero : nullptr; }

}  // namespace

// ---- The parts of a bicho ---------------------------------------------------------------------

PasajeroBicho* ServiciosVehiculoBichoCabina::CreaPasajero() { return new (std::nothrow) PasajeroBicho; }

int32_t ServiciosVehiculoBichoCabina::InicializaPasajero(PasajeroBicho* pasajero, Bicho* bicho, const NodoDatos* nodo)
{
    return pasajero != nullptr ? pasajero->Inicializa(bicho, nodo) : 1;
}

void ServiciosVehiculoBichoCabina::IniciaPasajero(PasajeroBicho* pasajero)
{
    if (pasajero != nullptr) pasajero->AlEntrarEnMundo();
}

void ServiciosVehiculoBichoCabina::ActualizaPasajero(PasajeroBicho* pasajero)
{
    if (pasajero != nullptr) pasajero->MarcaPendiente();
}

void ServiciosVehiculoBichoCabina::DestruyePasajero(PasajeroBicho* pasajero)
{
    if (pasajero == nullptr) return;
    Bicho* bicho = pasajero->GetDueno();
    Bicho* vehiculo = bicho != nullptr ? bicho->GetVehiculo() : nullptr;
    Habitaculo* cabina = vehiculo != nullptr ? vehiculo->GetHabitaculo() : nullptr;
    if (cabina != nullptr && cabina->BuscaPasajero(bicho) != nullptr) cabina->QuitaPasajero(bicho, true);
    delete pasajero;
}

Habitaculo* ServiciosVehiculoBichoCabina::CreaHabitaculo(Bicho* bicho, const NodoDatos* nodo)
{
    Habitaculo* cabina = new (std::nothrow) Habitaculo;
    if (cabina != nullptr && cabina->Lee(bicho, nodo) != 0) {
        delete cabina;
        return nullptr;
    }
    return cabina;
}

void ServiciosVehiculoBichoCabina::ActualizaHabitaculo(Habitaculo* habitaculo)
{
    if (habitaculo != nullptr) habitaculo->ActualizaTick();
}

void ServiciosVehiculoBichoCabina::DestruyeHabitaculo(Habitaculo* habitaculo)
{
    if (habitaculo == nullptr) return;
    CLista<OcupacionPlaza*>& lista = habitaculo->GetPasajeros();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        Bicho* b = CLista<OcupacionPlaza*>::Valor(n)->pasajero;
        if (PasajeroBicho* p = b->GetPasajero()) p->SetRegistro(nullptr);
        if (b->GetVehiculo() == habitaculo->GetDueno()) b->PonVehiculo(nullptr);
    }
    delete habitaculo;
}

Bicho* ServiciosVehiculoBichoCabina::GetOcupante(Habitaculo* habitaculo, int32_t indice)
{
    return habitaculo != nullptr ? Pasajero(habitaculo->GetPasajeroIndice(indice)) : nullptr;
}

void ServiciosVehiculoBichoCabina::AvisaPasajerosAlemanes(Habitaculo* habitaculo)
{
    if (habitaculo != nullptr) habitaculo->AvisaPasajerosAlemanes(habitaculo->GetDueno());
}

int32_t ColocaEnCabina(Bicho* portador, Bicho* bicho)
{
    PasajeroBicho* pasajero = bicho != nullptr ? bicho->GetPasajero() : nullptr;
    if (pasajero == nullptr || portador == nullptr || portador->GetHabitaculo() == nullptr) return 1;
    pasajero->SetSubidaPendiente(portador);
    return 0;
}

// ---- A vehicle hit ----------------------------------------------------------------------------

int32_t ServiciosHabitaculoCabina::GetNumPasajeros(Habitaculo* cabina)
{
    return cabina != nullptr ? cabina->GetNumPasajeros() : 0;
}

Bicho* ServiciosHabitaculoCabina::GetOcupante(Habitaculo* cabina, int32_t indice)
{
    return cabina != nullptr ? Pasajero(cabina->GetPasajeroIndice(indice)) : nullptr;
}

Bicho* ServiciosHabitaculoCabina::GetConductor(Habitaculo* cabina)
{
    return cabina != nullptr ? Pasajero(cabina->GetConductor()) : nullptr;
}

Bicho* ServiciosHabitaculoCabina::GetPasajeroAlAzar(Habitaculo* cabina)
{
    return cabina != nullptr ? Pasajero(cabina->GetPasajeroAlAzar()) : nullptr;
}

void ServiciosHabitaculoCabina::Actualiza(Habitaculo* cabina)
{
    if (cabina != nullptr) cabina->Actualiza();
}

int32_t ServiciosHabitaculoCabina::GetTipo(Habitaculo* cabina) { return cabina != nullptr ? cabina->GetTipo() : 0; }

// ---- Seats and riders ---------------------------------------------------------------------------

bool ServiciosPasajerosCabina::IsParteLlena(const char* dueno) const
{
    return dueno != nullptr && std::strcmp(dueno, "vehicles") == 0;
}

bool ServiciosPasajerosCabina::IsEntrando(const OcupacionPlaza* o) { return o != nullptr && o->entrando != 0; }

void ServiciosPasajerosCabina::SetEntrando(OcupacionPlaza* o, bool entrando)
{
    if (o != nullptr) o->entrando = entrando ? 1 : 0;
}

int32_t ServiciosPasajerosCabina::GetNumeroPlaza(const OcupacionPlaza* o) { return o != nullptr ? o->plaza : -1; }

PlazaHabitaculo* ServiciosPasajerosCabina::GetPlaza(const OcupacionPlaza* o)
{
    return o != nullptr ? o->asiento : nullptr;
}

Bicho* ServiciosPasajerosCabina::GetPasajero(const OcupacionPlaza* o) { return Pasajero(o); }

OcupacionPlaza* ServiciosPasajerosCabina::GetOcupacion(Habitaculo* cabina, int32_t plaza)
{
    const PlazaHabitaculo* p = cabina != nullptr ? cabina->GetPlaza(plaza) : nullptr;
    return p != nullptr ? p->ocupante : nullptr;
}

OcupacionPlaza* ServiciosPasajerosCabina::GetOcupacionPasajero(Habitaculo* cabina, int32_t indice)
{
    return cabina != nullptr ? cabina->GetPasajeroIndice(indice) : nullptr;
}

void ServiciosPasajerosCabina::ActualizaGraficoPasajero(Habitaculo* cabina, Bicho* pasajero)
{
    if (cabina != nullptr) cabina->ActualizaGraficoPasajero(cabina->BuscaPasajero(pasajero));
}

bool ServiciosPasajerosCabina::GetPosicionPasajero(Habitaculo* cabina, const Bicho* pasajero, Vector3D& posicion,
                                                   PoligonoMapa*& poligono)
{
    const OcupacionPlaza* o = cabina != nullptr ? cabina->BuscaPasajero(pasajero) : nullptr;
    const Bicho* portador = cabina != nullptr ? cabina->GetDueno() : nullptr;
    if (o == nullptr || o->asiento == nullptr || portador == nullptr || portador->GetPoligono() == nullptr)
        return false;
    TransformaLocalAMundoBicho(&o->asiento->posDentro, nullptr, portador, &posicion, nullptr);
    poligono = portador->GetPoligono();
    return true;
}

void ServiciosPasajerosCabina::VaciaPlaza(Habitaculo* cabina, Bicho* pasajero, int32_t plaza)
{
    if (cabina != nullptr) cabina->VaciaPlaza(pasajero, plaza);
}

void ServiciosPasajerosCabina::LiberaPlaza(Habitaculo* cabina, Bicho* pasajero, int32_t plaza)
{
    if (cabina != nullptr) cabina->LiberaPlaza(pasajero, plaza);
}

bool ServiciosPasajerosCabina::GetAnimacionEntrada(const PlazaHabitaculo* plaza, int32_t tipo, int32_t& animacion)
{
    if (plaza == nullptr || tipo < 0 || tipo >= LIMITE_ESTADOS_FISICOS || !plaza->entradas[tipo].definida) return false;
    animacion = plaza->entradas[tipo].animacion;
    return true;
}

int32_t ServiciosPasajerosCabina::GetAnimacionSentado(const PlazaHabitaculo* plaza)
{
    return plaza != nullptr ? plaza->animDentro : -1;
}

Punto2D ServiciosPasajerosCabina::GetDesplazamiento(const PlazaHabitaculo* plaza)
{
    return plaza != nullptr ? Punto2D{plaza->posDentro.x, plaza->posDentro.y} : Punto2D{};
}

uint32_t ServiciosPasajerosCabina::GetAnguloPlaza(const PlazaHabitaculo* plaza)
{
    return plaza != nullptr ? plaza->anguloDentro : 0;
}

Vector3D ServiciosPasajerosCabina::GetVectorTumbado(const PlazaHabitaculo* plaza)
{
    return plaza != nullptr ? plaza->zonaSelDesplazada : Vector3D{};
}

bool ServiciosPasajerosCabina::MuestraPasajero(const PlazaHabitaculo* plaza)
{
    return plaza != nullptr && plaza->pintar;
}

void ServiciosPasajerosCabina::TerminaTransicion(PasajeroBicho* pasajero, int32_t mantenerEstado)
{
    if (pasajero != nullptr) pasajero->TerminaTransicion(mantenerEstado != 0);
}

void ServiciosPasajerosCabina::Baja(PasajeroBicho* pasajero)
{
    if (pasajero != nullptr) pasajero->Baja();
}

bool ServiciosPasajerosCabina::IsConductor(const PasajeroBicho* pasajero)
{
    return pasajero != nullptr && pasajero->IsConductor();
}

bool ServiciosPasajerosCabina::IsCambiandoAsiento(const PasajeroBicho* pasajero)
{
    return pasajero != nullptr && pasajero->IsBajaPendiente();
}

bool ServiciosPasajerosCabina::SubeA(PasajeroBicho* pasajero, Bicho* vehiculo, int32_t flag)
{
    return pasajero != nullptr && pasajero->SubeA(vehiculo, flag);
}

bool ServiciosPasajerosCabina::CambiaAsiento(PasajeroBicho* pasajero, int32_t plaza, int32_t flag)
{
    return pasajero != nullptr && pasajero->BajaEnModo(plaza, flag != 0);
}

bool ServiciosPasajerosCabina::CambiaAsientoConAngulo(PasajeroBicho* pasajero, int32_t plaza, uint32_t angulo,
                                                      int32_t flag)
{
    return pasajero != nullptr && pasajero->BajaEnModoConAngulo(plaza, angulo, flag != 0);
}

int32_t ServiciosPasajerosCabina::GetTipoHabitaculo(const Habitaculo* cabina)
{
    return cabina != nullptr && cabina->IsConfigurado() ? cabina->GetTipo() : -1;
}

bool ServiciosPasajerosCabina::IsConducible(const Habitaculo* cabina)
{
    return cabina != nullptr && cabina->IsConfigurado() && cabina->IsConducido();
}
