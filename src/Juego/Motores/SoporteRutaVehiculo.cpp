#include "Juego/Motores/SoporteRutaVehiculo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"

#include <new>
#include <vector>

namespace {

const BancoGrafosManiobra* s_banco = nullptr;

struct PoolSoportes {
    std::vector<std::unique_ptr<SoporteRutaVehiculo>> soportes;
    int32_t capacidad = 0;
    uint8_t creado = 0;
};

PoolSoportes s_pool;

}  // namespace

void SetBancoGrafosSoportes(const BancoGrafosManiobra* banco) { s_banco = banco; }

int32_t SoporteRutaVehiculo::Inicializa()
{
    peticion.reset();
    seguidor.reset();
    configurado = 0;
    peticion.reset(new (std::nothrow) PeticionRuta);
    seguidor.reset(new (std::nothrow) SeguidorManiobras);
    if (peticion == nullptr || seguidor == nullptr || peticion->Reinicia() != 0) {
        peticion.reset();
        seguidor.reset();
        return 1;
    }
    configurado = 1;
    return 0;
}

int32_t SoporteRutaVehiculo::SetVehiculo(Bicho* nuevo)
{
    vinculado = 0;
    if (seguidor == nullptr || seguidor->SetVehiculo(nuevo) != 0) return 1;
    vehiculo = nuevo;
    vinculado = 1;
    return 0;
}

void SoporteRutaVehiculo::QuitaVehiculo()
{
    if (seguidor != nullptr) seguidor->QuitaVehiculo();
    vehiculo = nullptr;
    vinculado = 0;
}

void SoporteRutaVehiculo::Detiene()
{
    if (seguidor != nullptr) {
        seguidor->Para();
        estado = seguidor->GetEstado();
    }
    siguiendo = 0;
    pausado = 0;
    if (peticion != nullptr) peticion->Reinicia();
}

int32_t SoporteRutaVehiculo::Conduce(AristaManiobras* destino, float t, const float punto[3], PoligonoMapa* poligono,
                                     float velocidad, uint32_t opcion, int32_t filtro, int32_t clave,
                                     GrafoManiobras* grafoDestino)
{
    AristaManiobras* actual = nullptr;
    float tActual = 0.0f;
    bool mismoSentido = false;
    if (s_banco == nullptr || BuscaAristaCercanaBicho(*s_banco, *vehiculo, actual, tActual, mismoSentido) != 0)
        return 1;
    const Vector3D& p = vehiculo->GetPosicion();
    const float posicion[3] = {p.x, p.y, p.z};
    GrafoManiobras* grafo = grafoDestino;
    for (int32_t intento = 0; intento < 2; ++intento) {
        AristaManiobras* meta = destino;
        float tMeta = t;
        if (meta == nullptr) {
            bool sentido = false;
            if (grafo == nullptr || grafo->BuscaAristaCercana(punto, 0, filtro, clave, meta, tMeta, sentido) != 0)
                return 1;
        }
        if (BuscaRutaManiobra::Busca(actual, tActual, mismoSentido ? 1 : 0, posicion, vehiculo->GetPoligono(), meta,
                                     tMeta, punto, poligono, peticion.get(), opcion) != 0)
            return 1;
        // A route that leaves the vehicle's group is searched again over every edge.
        if (actual->grupo == -1 || !peticion->IsFueraDeGrupo() || filtro != GrafoManiobras::FILTRO_MANIOBRAS_DEL_GRUPO)
            break;
        filtro = GrafoManiobras::FILTRO_SIN_MANIOBRAS;
        clave = -1;
    }
    seguidor->SetVelocidad(velocidad);
    seguidor->SetPeticion(peticion.get());
    if (seguidor->Inicia() != 0) return 1;
    estado = seguidor->GetEstado();
    siguiendo = 1;
    return 0;
}

int32_t SoporteRutaVehiculo::PideRuta(PoligonoMapa* poligono, const float posicion[3], float velocidad, uint32_t opcion)
{
    Detiene();
    if (!configurado || !vinculado || posicion == nullptr || poligono == nullptr || s_banco == nullptr) return 1;
    AristaManiobras* actual = nullptr;
    float t = 0.0f;
    bool sentido = false;
    if (BuscaAristaCercanaBicho(*s_banco, *vehiculo, actual, t, sentido) != 0) return 1;
    const bool enGrupo = actual->grupo != -1;
    GrafoManiobras* grafo = s_banco->GetGrafo(GetNumEscenarioMundo(GetNombreEscenarioDePoligonoMundo(poligono)));
    if (grafo == nullptr) return 1;
    return Conduce(nullptr, 0.0f, posicion, poligono, velocidad, opcion,
                   enGrupo ? GrafoManiobras::FILTRO_MANIOBRAS_DEL_GRUPO : GrafoManiobras::FILTRO_SIN_MANIOBRAS,
                   enGrupo ? actual->grupo : -1, grafo);
}

int32_t SoporteRutaVehiculo::PideRutaAArista(AristaManiobras* arista, float t, float velocidad, uint32_t opcion)
{
    Detiene();
    if (!configurado || !vinculado || arista == nullptr || arista->nodo0 == nullptr || arista->nodo1 == nullptr)
        return 1;
    const CurvaCubica curva = GrafoManiobras::CurvaDeArista(arista[0]);
    float punto[3] = {0.0f, 0.0f, 0.0f};
    curva.Evalua(t, punto, nullptr);
    punto[2] = arista->nodo0->posicion[2];
    return Conduce(arista, t, punto, nullptr, velocidad, opcion, GrafoManiobras::FILTRO_TODAS, -1, nullptr);
}

void SoporteRutaVehiculo::Actualiza()
{
    if (seguidor == nullptr || !siguiendo) return;
    seguidor->Actualiza();
    estado = seguidor->GetEstado();
    if (estado != SeguidorManiobras::CONDUCIENDO && estado != SeguidorManiobras::PAUSADO) siguiendo = 0;
}

void SoporteRutaVehiculo::Pausa()
{
    if (!siguiendo || pausado || seguidor == nullptr) return;
    seguidor->Pausa();
    estado = seguidor->GetEstado();
    pausado = 1;
}

void SoporteRutaVehiculo::Reanuda()
{
    if (!siguiendo || !pausado || seguidor == nullptr) return;
    seguidor->Reanuda();
    estado = seguidor->GetEstado();
    pausado = 0;
}

void SoporteRutaVehiculo::TrasCargar(bool cargando)
{
    if (!cargando) return;
    if (seguidor != nullptr) seguidor->SetPeticion(peticion.get());
    if (peticion != nullptr && s_banco != nullptr) peticion->grafo = s_banco->GetGrafo(peticion->escenario);
    if (enPool) PonSoporteEnPool(indicePool, this);
}

int32_t CreaPoolSoportesRuta(int32_t capacidad)
{
    LiberaPoolSoportesRuta();
    if (capacidad < 0) return 1;
    try {
        s_pool.soportes.reserve(size_t(capacidad));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    s_pool.capacidad = capacidad;
    s_pool.creado = 1;
    return 0;
}

void LiberaPoolSoportesRuta() { s_pool = PoolSoportes(); }

int32_t CreaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte)
{
    soporte = nullptr;
    if (!s_pool.creado || GetNumSoportesRuta() >= s_pool.capacidad) return 1;
    std::unique_ptr<SoporteRutaVehiculo> nuevo(new (std::nothrow) SoporteRutaVehiculo);
    if (nuevo == nullptr) return 1;
    nuevo->enPool = 1;
    nuevo->indicePool = GetNumSoportesRuta();
    soporte = nuevo.get();
    s_pool.soportes.push_back(std::move(nuevo));
    return 0;
}

void LiberaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte)
{
    if (soporte == nullptr) return;
    const int32_t i = soporte->indicePool;
    if (soporte->enPool && i >= 0 && i < GetNumSoportesRuta() && s_pool.soportes[size_t(i)].get() == soporte) {
        soporte->Detiene();
        std::swap(s_pool.soportes[size_t(i)], s_pool.soportes.back());
        s_pool.soportes[size_t(i)]->indicePool = i;
        s_pool.soportes.pop_back();
    }
    soporte = nullptr;
}

void PonSoporteEnPool(int32_t indice, SoporteRutaVehiculo* soporte)
{
    if (soporte == nullptr || indice < 0 || indice >= s_pool.capacidad) return;
    for (auto& s : s_pool.soportes)
        if (s.get() == soporte) return;  // already held
    if (indice >= GetNumSoportesRuta()) s_pool.soportes.resize(size_t(indice) + 1);
    if (s_pool.soportes[size_t(indice)] != nullptr) return;
    s_pool.soportes[size_t(indice)].reset(soporte);
    soporte->enPool = 1;
    soporte->indicePool = indice;
}

int32_t GetNumSoportesRuta() { return int32_t(s_pool.soportes.size()); }

SoporteRutaVehiculo* GetSoporteRuta(int32_t indice)
{
    return indice >= 0 && indice < GetNumSoportesRuta() ? s_pool.soportes[size_t(indice)].get() : nullptr;
}
