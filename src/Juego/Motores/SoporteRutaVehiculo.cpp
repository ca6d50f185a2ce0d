#include "Juego/Motores/SoporteRutaVehiculo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/GrafosManiobraMundoEnCurso.h"
#include "Juego/Motores/PoolRanuras.h"

#include <new>
#include <vector>

namespace {

const BancoGrafosManiobra* s_banco = nullptr;

PoolRanuras<SoporteRutaVehiculo> s_pool;

// An owned part that may be absent: a presence word and, when present, its block; made anew on
// load.
template <class T, class Bloque>
int32_t Opcional(int32_t d, std::unique_ptr<T>& parte, FlujoGrabaCarga* f, Bloque&& bloque)
{
    bool presente = parte != nullptr;
    if (mundo_graba::Presencia(d, presente, f)) return 1;
    if (d == CARGA) parte.reset(presente ? new (std::nothrow) T : nullptr);
    if (!presente) return 0;
    return parte != nullptr ? bloque(*parte) : 1;
}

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

int32_t SoporteRutaVehiculo::TrasCargar(bool cargando)
{
    if (!cargando) return 0;
    if (seguidor != nullptr) seguidor->SetPeticion(peticion.get());
    // The graphs of the world being loaded; the mission hands them to the supports only once the
    // load is over.
    const BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
    if (banco == nullptr) banco = s_banco;
    if (peticion != nullptr) peticion->grafo = banco != nullptr ? banco->GetGrafo(peticion->escenario) : nullptr;
    // Its saved slot; a slot another support holds (a copy loaded beside the one saved) gives the
    // first free one.
    const int32_t slot = s_pool.PonOLibre(indicePool, this);
    if (slot < 0) return 1;
    enPool = 1;
    indicePool = slot;
    return 0;
}

int32_t SoporteRutaVehiculo::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        peticion.reset();
        seguidor.reset();
        vehiculo = nullptr;
        configurado = vinculado = enPool = siguiendo = pausado = 0;
        estado = 0;
        indicePool = -1;
    }
    bool config = configurado != 0;
    if (GrabaCargaValor(d, &config, f)) return 1;
    configurado = config ? 1 : 0;
    if (!configurado) return 0;
    const bool bien = GrabaCargaValor(d, &vinculado, f) == 0 && GrabaCargaValor(d, &estado, f) == 0 &&
                      Opcional(d, peticion, f, [&](PeticionRuta& p) { return p.Graba(d, f); }) == 0 &&
                      Opcional(d, seguidor, f, [&](SeguidorManiobras& s) { return s.GrabaEstado(d, f); }) == 0 &&
                      GrabaCargaValor(d, &enPool, f) == 0 && GrabaCargaValor(d, &indicePool, f) == 0 &&
                      GrabaCargaValor(d, &siguiendo, f) == 0 && GrabaCargaValor(d, &pausado, f) == 0;
    if (d == GRABA) return bien ? 0 : 1;
    // A configured support has both parts, and the follower's step lies within the request's
    // edges (one past the last once the final order is given).
    if (bien && peticion != nullptr && seguidor != nullptr && seguidor->GetPaso() <= peticion->GetNumAristas()) {
        vehiculo = seguidor->GetVehiculo();
        vinculado = vinculado && vehiculo != nullptr ? 1 : 0;
        return 0;
    }
    peticion.reset();
    seguidor.reset();
    configurado = vinculado = siguiendo = pausado = 0;
    return 1;
}

int32_t CreaPoolSoportesRuta(int32_t capacidad) { return s_pool.Crea(capacidad, 0); }

void LiberaPoolSoportesRuta() { s_pool.Libera(); }

int32_t CreaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte)
{
    int32_t indice = -1;
    soporte = s_pool.Nuevo(indice);
    if (soporte == nullptr) return 1;
    soporte->enPool = 1;
    soporte->indicePool = indice;
    return 0;
}

void LiberaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte)
{
    if (soporte == nullptr) return;
    const int32_t i = s_pool.Busca(soporte);
    if (i < 0) {
        s_pool.LiberaSuelto(soporte);
    } else {
        soporte->Detiene();
        if (SoporteRutaVehiculo* movido = s_pool.Quita(i)) movido->indicePool = i;
    }
    soporte = nullptr;
}

int32_t PonSoporteEnPool(int32_t indice, SoporteRutaVehiculo* soporte)
{
    if (s_pool.Pon(indice, soporte) != 0) return 1;
    soporte->enPool = 1;
    soporte->indicePool = indice;
    return 0;
}

int32_t GetNumSoportesRuta() { return s_pool.GetCuenta(); }

SoporteRutaVehiculo* GetSoporteRuta(int32_t indice) { return s_pool.Get(indice); }

bool IsSoporteEnPool(const SoporteRutaVehiculo* soporte) { return s_pool.Busca(soporte) >= 0; }
