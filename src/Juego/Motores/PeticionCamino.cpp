#include "Juego/Motores/PeticionCamino.h"

#include <new>
#include <vector>

namespace {

struct PoolPeticiones {
    std::vector<std::unique_ptr<PeticionCamino>> peticiones;
    int32_t capacidad = 0;
    uint8_t creado = 0;
};

PoolPeticiones s_pool;

}  // namespace

int32_t PeticionCamino::Inicializa()
{
    Libera();
    ruta.reset(new (std::nothrow) RutaFachada);
    if (ruta == nullptr) return 1;
    ruta->Reinicia();
    configurada = 1;
    return 0;
}

int32_t PeticionCamino::SetBicho(Bicho* nuevo)
{
    if (!configurada || nuevo == nullptr) return 1;
    bicho = nuevo;
    vinculada = 1;
    return 0;
}

bool PeticionCamino::QuitaBicho()
{
    const bool habia = vinculada != 0;
    bicho = nullptr;
    vinculada = 0;
    return habia;
}

void PeticionCamino::Detiene()
{
    iniciada = 0;
    accionEnCurso = 0;
    accionFinal = SIN_ACCION;
    objetoFinal = nullptr;
    if (ruta != nullptr) ruta->Reinicia();
}

void PeticionCamino::Libera()
{
    Detiene();
    ruta.reset();
    configurada = 0;
}

int32_t CreaPoolPeticionesCamino(int32_t capacidad)
{
    LiberaPoolPeticionesCamino();
    if (capacidad <= 0) return 1;
    try {
        s_pool.peticiones.reserve(size_t(capacidad));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    s_pool.capacidad = capacidad;
    s_pool.creado = 1;
    return 0;
}

void LiberaPoolPeticionesCamino() { s_pool = PoolPeticiones(); }

int32_t CreaPeticionCamino(PeticionCamino*& peticion)
{
    peticion = nullptr;
    if (!s_pool.creado || GetNumPeticionesCamino() >= s_pool.capacidad) return 1;
    std::unique_ptr<PeticionCamino> nueva(new (std::nothrow) PeticionCamino);
    if (nueva == nullptr) return 1;
    nueva->enPool = 1;
    nueva->indicePool = GetNumPeticionesCamino();
    peticion = nueva.get();
    s_pool.peticiones.push_back(std::move(nueva));
    return 0;
}

void LiberaPeticionCamino(PeticionCamino*& peticion)
{
    if (peticion == nullptr) return;
    const int32_t i = peticion->indicePool;
    if (peticion->enPool && i >= 0 && i < GetNumPeticionesCamino() && s_pool.peticiones[size_t(i)].get() == peticion) {
        std::swap(s_pool.peticiones[size_t(i)], s_pool.peticiones.back());
        s_pool.peticiones[size_t(i)]->indicePool = i;
        s_pool.peticiones.pop_back();
    }
    peticion = nullptr;
}

void PonPeticionEnPool(int32_t indice, PeticionCamino* peticion)
{
    if (peticion == nullptr || indice < 0 || indice >= s_pool.capacidad) return;
    for (auto& p : s_pool.peticiones)
        if (p.get() == peticion) return;
    if (indice >= GetNumPeticionesCamino()) s_pool.peticiones.resize(size_t(indice) + 1);
    if (s_pool.peticiones[size_t(indice)] != nullptr) return;
    s_pool.peticiones[size_t(indice)].reset(peticion);
    peticion->enPool = 1;
    peticion->indicePool = indice;
}

int32_t GetNumPeticionesCamino() { return int32_t(s_pool.peticiones.size()); }

PeticionCamino* GetPeticionCamino(int32_t indice)
{
    return indice >= 0 && indice < GetNumPeticionesCamino() ? s_pool.peticiones[size_t(indice)].get() : nullptr;
}
