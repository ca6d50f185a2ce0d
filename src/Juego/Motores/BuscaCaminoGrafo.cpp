#include "Juego/Motores/BuscaCaminoGrafo.h"

#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Motores/EnderezaRutaFachada.h"
#include "Juego/Navegacion/ListaAbiertos.h"
#include "Juego/Navegacion/RutaFachada.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

struct EstadoBusqueda {
    ListaAbiertos<NodoBusquedaFachada> abiertos;
    uint8_t inicializado = 0;
};

EstadoBusqueda s_busqueda;

// A facade is stamped in this search once a node holds it (the nodes are never freed during it).
bool IsEstampada(const DescripcionFachada* f)
{
    for (int32_t i = 0; i < s_busqueda.abiertos.usados; ++i)
        if (s_busqueda.abiertos.pool[size_t(i)].fachada == f) return true;
    return false;
}

float Distancia3D(const float a[3], const float b[3])
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

int32_t BuscaCaminoGrafo::Inicializa(int32_t capacidad)
{
    Libera();
    if (capacidad < 0 || capacidad > kMaxNodos) return 1;
    s_busqueda.abiertos.pool.reset(new (std::nothrow) NodoBusquedaFachada[size_t(capacidad)]);
    if (s_busqueda.abiertos.pool == nullptr) return 1;
    s_busqueda.abiertos.capacidad = capacidad;
    s_busqueda.inicializado = 1;
    s_busqueda.abiertos.Vacia();
    LiberaBufferFachadas();
    return CreaBufferFachadas();
}

void BuscaCaminoGrafo::Libera()
{
    s_busqueda.abiertos.pool.reset();
    s_busqueda.abiertos.capacidad = 0;
    s_busqueda.inicializado = 0;
    s_busqueda.abiertos.Vacia();
}

bool BuscaCaminoGrafo::IsInicializado() { return s_busqueda.inicializado != 0; }

bool BuscaCaminoGrafo::MedioConexion(const DescripcionFachada& desde, const DescripcionFachada* hacia, float medio[3])
{
    for (const auto* lista : {&desde.derechas, &desde.izquierdas}) {
        for (const ConexionFachada& c : *lista) {
            if (c.vecina != hacia) continue;
            for (int i = 0; i < 3; ++i) medio[i] = 0.5f * (c.abajo[i] + c.arriba[i]);
            return true;
        }
    }
    return false;
}

int32_t BuscaCaminoGrafo::Busca(const float posicion[3], DescripcionFachada* inicio, const float punto[3],
                                DescripcionFachada* destino, RutaFachada* ruta)
{
    if (!s_busqueda.inicializado || s_busqueda.abiertos.pool == nullptr || posicion == nullptr || inicio == nullptr ||
        punto == nullptr || destino == nullptr || ruta == nullptr)
        return 1;
    ruta->escenario = inicio->escenario;
    for (int i = 0; i < 3; ++i) {
        ruta->inicio[i] = posicion[i];
        ruta->fin[i] = punto[i];
    }
    s_busqueda.abiertos.Vacia();
    NodoBusquedaFachada arranque;
    arranque.fachada = inicio;
    arranque.profundidad = 1;
    if (s_busqueda.abiertos.Inserta(arranque) == nullptr) return 1;

    NodoBusquedaFachada* meta = nullptr;
    while (s_busqueda.abiertos.centinela.siguiente != &s_busqueda.abiertos.centinela) {
        NodoBusquedaFachada* n = s_busqueda.abiertos.centinela.siguiente;
        if (n->fachada == destino) {
            meta = n;
            break;
        }
        n->anterior->siguiente = n->siguiente;
        n->siguiente->anterior = n->anterior;
        // Where the climber reached this facade: the connection from the parent, or the start.
        float entrada[3] = {posicion[0], posicion[1], posicion[2]};
        if (n->padre != nullptr) MedioConexion(*n->padre->fachada, n->fachada, entrada);
        for (const auto* lista : {&n->fachada->izquierdas, &n->fachada->derechas}) {
            for (const ConexionFachada& c : *lista) {
                DescripcionFachada* f = c.vecina;
                if (f == nullptr || !(f->flags & FACHADA_LEIDA) || IsEstampada(f)) continue;
                float salida[3];
                if (!MedioConexion(*n->fachada, f, salida)) continue;
                NodoBusquedaFachada hijo;
                hijo.fachada = f;
                hijo.padre = n;
                hijo.profundidad = n->profundidad + 1;
                hijo.g = n->g + Distancia3D(salida, entrada);
                hijo.h = Distancia3D(f->centro, destino->centro);
                if (s_busqueda.abiertos.Inserta(hijo) == nullptr) return 1;
            }
        }
    }
    if (meta == nullptr) return 1;
    try {
        ruta->pasos.assign(size_t(meta->profundidad - 1), PasoFachada());
    } catch (const std::bad_alloc&) {
        ruta->pasos.clear();
        return 1;
    }
    ruta->fachadaInicio = inicio;
    int32_t i = meta->profundidad - 2;
    for (const NodoBusquedaFachada* n = meta; n != nullptr && n->padre != nullptr && i >= 0; n = n->padre, --i)
        ruta->pasos[size_t(i)].fachada = n->fachada;
    return 0;
}
