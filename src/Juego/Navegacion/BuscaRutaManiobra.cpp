#include "Juego/Navegacion/BuscaRutaManiobra.h"

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/ListaAbiertos.h"
#include "Juego/Navegacion/PeticionRuta.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr float kMayorFloat = 3.4028235e38f;

struct EstadoBusqueda {
    ListaAbiertos<NodoBusquedaManiobra> abiertos;
    uint8_t inicializado = 0;
    uint8_t giroInicio = 0;
};

EstadoBusqueda s_busqueda;

void Quita(NodoBusquedaManiobra* n)
{
    n->anterior->siguiente = n->siguiente;
    n->siguiente->anterior = n->anterior;
    n->anterior = n->siguiente = nullptr;
}

int32_t& Marca(AristaManiobras& a, int32_t direccion) { return direccion != 0 ? a.marcaAdelante : a.marcaAtras; }

float Distancia3D(const float a[3], const float b[3])
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The midpoint of an edge on the floor: its height is the higher node's, then the floor polygon
// reached from the start position gives it. False when no polygon is reached.
bool MedioEnSuelo(const AristaManiobras& a, const GeometriaEscenario* geometria, const float inicio[3],
                  PoligonoMapa* poligonoInicio, float punto[3])
{
    const CurvaCubica curva = GrafoManiobras::CurvaDeArista(a);
    curva.Evalua(0.5f, punto, nullptr);
    punto[2] = std::fmax(a.nodo0->posicion[2], a.nodo1->posicion[2]);
    if (geometria == nullptr) return true;
    if (poligonoInicio == nullptr) return false;
    const PoligonoMapa* p = geometria->GetPoligonoDestino(Vector3D{inicio[0], inicio[1], inicio[2]},
                                                          Vector3D{punto[0], punto[1], punto[2]}, poligonoInicio);
    if (p == nullptr) return false;
    punto[2] = p->GetAlturaEn(punto[0], punto[1]);
    return true;
}

}  // namespace

int32_t BuscaRutaManiobra::Inicializa(int32_t capacidad)
{
    Libera();
    s_busqueda.inicializado = 1;
    if (capacidad < 0 || capacidad > kMaxNodos) return 1;
    s_busqueda.abiertos.pool.reset(new (std::nothrow) NodoBusquedaManiobra[size_t(capacidad)]);
    if (s_busqueda.abiertos.pool == nullptr) return 1;
    s_busqueda.abiertos.capacidad = capacidad;
    s_busqueda.abiertos.Vacia();
    return 0;
}

void BuscaRutaManiobra::Libera()
{
    s_busqueda.abiertos.pool.reset();
    s_busqueda.abiertos.capacidad = 0;
    s_busqueda.inicializado = 0;
    s_busqueda.abiertos.Vacia();
}

bool BuscaRutaManiobra::IsInicializado() { return s_busqueda.inicializado != 0; }

int32_t BuscaRutaManiobra::GetCapacidad() { return s_busqueda.abiertos.capacidad; }

bool BuscaRutaManiobra::IsUnionManiobraValida(const AristaManiobras* desde, const AristaManiobras* hacia,
                                              const NodoManiobras* nodoUnion, int32_t giro, uint32_t flags)
{
    if (desde == nullptr || hacia == nullptr || nodoUnion == nullptr) return false;
    if (desde->nodo0 == nullptr || desde->nodo1 == nullptr || hacia->nodo0 == nullptr || hacia->nodo1 == nullptr)
        return false;
    if ((desde->nodo0 != nodoUnion && desde->nodo1 != nodoUnion) ||
        (hacia->nodo0 != nodoUnion && hacia->nodo1 != nodoUnion))
        return false;
    float sale[2], entra[2];
    if (desde->nodo0 == nodoUnion) {
        sale[0] = -desde->r1[0], sale[1] = -desde->r1[1];
    } else {
        sale[0] = desde->r4[0], sale[1] = desde->r4[1];
    }
    if (hacia->nodo0 == nodoUnion) {
        entra[0] = hacia->r1[0], entra[1] = hacia->r1[1];
    } else {
        entra[0] = -hacia->r4[0], entra[1] = -hacia->r4[1];
    }
    const float modulos = std::hypot(sale[0], sale[1]) * std::hypot(entra[0], entra[1]);
    if (!(modulos > 0.0f)) return false;
    const float coseno = (sale[0] * entra[0] + sale[1] * entra[1]) / modulos;
    if (!(coseno >= 0.94f && coseno <= 1.06f)) return false;
    if (flags & kLlegaAlEntrar) return true;
    const NodoManiobras* detras = giro == 0 ? desde->nodo0 : desde->nodo1;
    return nodoUnion != detras;
}

int32_t BuscaRutaManiobra::Busca(AristaManiobras* inicio, float parametroInicio, int32_t direccionInicio,
                                 const float posicionInicio[3], PoligonoMapa* poligonoInicio, AristaManiobras* destino,
                                 float parametroDestino, const float puntoDestino[3], PoligonoMapa* /*poligonoDestino*/,
                                 PeticionRuta* peticion, uint32_t flags, const GeometriaEscenario* geometria)
{
    if (inicio == nullptr || inicio->nodo0 == nullptr || inicio->nodo1 == nullptr || destino == nullptr ||
        peticion == nullptr || posicionInicio == nullptr || puntoDestino == nullptr)
        return 1;
    if (peticion->Reinicia() != 0) return 1;
    GrafoManiobras* grafo = inicio->nodo0->grafo;
    peticion->estado = 0;
    peticion->escenario = inicio->nodo0->escenario;
    peticion->grafo = grafo;
    for (int i = 0; i < 3; ++i) {
        peticion->posicionInicio[i] = posicionInicio[i];
        peticion->puntoDestino[i] = puntoDestino[i];
    }
    peticion->parametroInicio = parametroInicio;
    peticion->parametroDestino = parametroDestino;
    if (grafo == nullptr || s_busqueda.abiertos.pool == nullptr) return 1;

    const uint8_t direccion0 = direccionInicio != 0 ? 1 : 0;
    s_busqueda.giroInicio = direccion0 == 0 ? 1 : 0;
    s_busqueda.abiertos.Vacia();
    const int32_t marca = grafo->AvanzaMarca();

    float medioDestino[3] = {};
    const bool hayMedioDestino = destino->nodo0 != nullptr && destino->nodo1 != nullptr &&
                                 MedioEnSuelo(*destino, geometria, posicionInicio, poligonoInicio, medioDestino);

    NodoBusquedaManiobra arranque;
    arranque.arista = inicio;
    arranque.parametroEntrada = parametroInicio;
    arranque.direccion = direccion0;
    arranque.profundidad = 1;
    Marca(*inicio, direccion0) = marca;
    if (s_busqueda.abiertos.Inserta(arranque) == nullptr) return 1;

    NodoBusquedaManiobra* meta = nullptr;
    while (s_busqueda.abiertos.centinela.siguiente != &s_busqueda.abiertos.centinela) {
        NodoBusquedaManiobra* r = s_busqueda.abiertos.centinela.siguiente;
        if (r->arista == destino) {
            if ((flags & kLlegaAlEntrar) || (r->direccion == 0 && parametroDestino <= r->parametroEntrada) ||
                (r->direccion == 1 && parametroDestino >= r->parametroEntrada)) {
                meta = r;
                break;
            }
        }
        Quita(r);
        AristaManiobras& actual = *r->arista;
        const int32_t giro = r->padre != nullptr ? r->invertido : s_busqueda.giroInicio;
        for (NodoManiobras* nodoUnion : {actual.nodo0, actual.nodo1}) {
            if (nodoUnion == nullptr) continue;
            const bool saleAlPrimero = nodoUnion == actual.nodo0;
            for (AristaManiobras* e : nodoUnion->aristas) {
                if (!IsUnionManiobraValida(&actual, e, nodoUnion, giro, flags)) continue;
                const bool entraPorPrimero = e->nodo0 == nodoUnion;
                const uint8_t cambia = saleAlPrimero == entraPorPrimero ? 1 : 0;
                NodoBusquedaManiobra hijo;
                hijo.arista = e;
                hijo.padre = r;
                hijo.profundidad = r->profundidad + 1;
                hijo.invertido = entraPorPrimero ? 0 : 1;
                hijo.direccion = cambia ? uint8_t(1 - r->direccion) : r->direccion;
                int32_t& marcaHijo = Marca(*e, hijo.direccion);
                if (marcaHijo == marca || e->usable == 0) {
                    // Only a loop back onto the start edge that is also the target is taken again.
                    if (!(e == inicio && e == destino)) continue;
                    hijo.g = r->g;
                    hijo.h = 0.0f;
                    hijo.parametroEntrada = parametroDestino;
                    marcaHijo = marca;
                    s_busqueda.abiertos.Inserta(hijo);
                    continue;
                }
                const float d = r->padre != nullptr ? GrafoManiobras::LongitudArista(actual, 0.25f)
                                                    : Distancia3D(nodoUnion->posicion, posicionInicio);
                const bool reversa = (r->direccion == 0 && !saleAlPrimero) || (r->direccion == 1 && saleAlPrimero);
                hijo.g = r->g + (reversa ? 2.0f * d : d);
                float medio[3];
                hijo.h = hayMedioDestino && MedioEnSuelo(*e, geometria, posicionInicio, poligonoInicio, medio)
                             ? Distancia3D(medio, medioDestino)
                             : kMayorFloat;
                hijo.parametroEntrada = entraPorPrimero ? 0.0f : 1.0f;
                marcaHijo = marca;
                s_busqueda.abiertos.Inserta(hijo);
            }
        }
    }
    if (meta == nullptr) return 1;
    if (peticion->CreaAristas(meta->profundidad) != 0 || peticion->CreaNodos(meta->profundidad + 1) != 0) return 1;
    int32_t i = meta->profundidad - 1;
    for (const NodoBusquedaManiobra* n = meta; n != nullptr && i >= 0; n = n->padre, --i)
        peticion->aristas[size_t(i)] = n->arista->id;
    return peticion->CalculaNodos();
}
