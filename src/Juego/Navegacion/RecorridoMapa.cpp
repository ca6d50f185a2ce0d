#include "Juego/Navegacion/RecorridoMapa.h"

#include <cstring>

#include "Juego/Navegacion/EntornoMapaInvasion.h"
#include "data/GrabaCarga.h"

int32_t RecorridoMapa::Inicia(MI_Mapa* mapa, const char* nombreNodo)
{
    grafo = mapa;
    actual = nullptr;
    siguiente = nullptr;
    direccionActual = 0;
    direccionSiguiente = 0;
    NodoMapa* nodo = mapa != nullptr ? mapa->BuscaNodo(nombreNodo) : nullptr;
    if (nodo == nullptr && mapa != nullptr) nodo = mapa->GetNodo(0);
    if (nodo != nullptr && nodo->aristas.GetCuenta() > 0) {
        CIteradorLista<AristaMapa*> it;
        it.Inicia(&nodo->aristas, true);
        actual = it.Actual();
        it.Termina();
    }
    // As if it had just come along the edge: its far node is the start node.
    if (actual != nullptr) direccionActual = actual->GetNodo(0) == nodo ? 1 : 0;
    iniciado = actual != nullptr ? 1 : 0;
    return iniciado != 0 ? 0 : 1;
}

bool RecorridoMapa::Admite(const AristaMapa& arista, int32_t direccion, int32_t& posicionLibre) const
{
    posicionLibre = -1;
    if (!arista.IsTransitable(direccion)) return false;
    EntornoMapaInvasion* entorno = grafo != nullptr ? grafo->GetEntorno() : nullptr;
    switch (arista.GetTipoPaso()) {
    case TIPO_PASO_ALAMBRADA: {
        const Bicho* alambrada = arista.GetObjeto();
        if (alambrada == nullptr || entorno == nullptr) return true;
        return !entorno->IsAlambradaOcupada(alambrada) || entorno->HayEsperaLibreAlambrada(alambrada);
    }
    case TIPO_PASO_POSICIONES:
        for (uint32_t i = 0; i < arista.GetNumPosiciones(); ++i) {
            const Posicion* p = arista.GetPosicion(i);
            if (p != nullptr && (entorno == nullptr || !entorno->IsPosicionOcupada(p))) {
                posicionLibre = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    default: return true;
    }
}

void RecorridoMapa::Siguiente(PasoRecorrido& paso)
{
    paso = PasoRecorrido{};
    NodoMapa* nodo = actual != nullptr ? actual->GetNodoLejano(direccionActual) : nullptr;
    if (nodo == nullptr) return;
    const AristaMapa* recordada = siguiente;
    AristaMapa* tomada = nullptr;
    int32_t posicionTomada = -1;
    uint32_t mejor = UINT32_MAX;
    CIteradorLista<AristaMapa*> it;
    for (it.Inicia(&nodo->aristas, true); !it.IsFinal(); it.Avanza()) {
        AristaMapa* arista = it.Actual();
        if (arista == nullptr) continue;
        const int32_t direccion = arista->GetDireccionDesde(nodo);
        arista->BajaContador();
        // Blocked (-1) reads as the largest value and is never taken.
        const uint32_t contador = static_cast<uint32_t>(arista->GetContador());
        if ((recordada != nullptr && arista == actual) || arista == recordada) continue;
        int32_t libre = -1;
        if (contador < mejor && Admite(*arista, direccion, libre)) {
            mejor = contador;
            tomada = arista;
            posicionTomada = libre;
        }
    }
    it.Termina();
    // Nothing else open: back along the edge it came by.
    if (tomada == nullptr) {
        int32_t libre = -1;
        if (Admite(*actual, 1 - direccionActual, libre)) {
            tomada = actual;
            posicionTomada = libre;
        }
    }
    if (tomada == nullptr) {
        // The order stays empty; the walker keeps its edge and turns back on it, so that it
        // always has a current edge for its next step.
        siguiente = actual;
        direccionSiguiente = 1 - direccionActual;
        return;
    }
    tomada->ContadorAlMaximo();
    siguiente = tomada;
    direccionSiguiente = tomada->GetDireccionDesde(nodo);
    const NodoMapa* destino = tomada->GetNodoLejano(direccionSiguiente);
    if (destino != nullptr) {
        paso.posicion = destino->posicion;
        paso.poligono = destino->poligono;
    }
    switch (tomada->GetTipoPaso()) {
    case TIPO_PASO_TRANSFER:
        paso.tipo = PASO_RECORRIDO_TRANSFER;
        paso.objeto = tomada->GetObjetoPaso(direccionSiguiente);
        break;
    case TIPO_PASO_ALAMBRADA:
        paso.tipo = PASO_RECORRIDO_ALAMBRADA;
        paso.objeto = tomada->GetObjetoPaso(direccionSiguiente);
        break;
    case TIPO_PASO_POSICIONES:
        paso.tipo = PASO_RECORRIDO_POSICION;
        paso.posicionEspera = tomada->GetPosicion(static_cast<uint32_t>(posicionTomada));
        break;
    case TIPO_PASO_RUTA:
        paso.tipo = PASO_RECORRIDO_RUTA;
        tomada->CopiaNombreRuta(paso.nombreRuta);
        break;
    default: paso.tipo = PASO_RECORRIDO_ANDAR; break;
    }
}

void RecorridoMapa::GuardaAnterior()
{
    if (siguiente == nullptr) return;
    actual = siguiente;
    direccionActual = direccionSiguiente;
}

void RecorridoMapa::Avanza(PasoRecorrido& paso)
{
    Siguiente(paso);
    GuardaAnterior();
}

void RecorridoMapa::Vacia()
{
    grafo = nullptr;
    actual = nullptr;
    siguiente = nullptr;
    direccionActual = 0;
    direccionSiguiente = 0;
}

int32_t RecorridoMapa::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCarga(direccion, flujo, GetMapaInvasionMundoEnCurso());
}

int32_t RecorridoMapa::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, MI_Mapa* mapa)
{
    if (flujo == nullptr) return RECORRIDO_ERROR_FLUJO;
    int32_t idActual = actual != nullptr ? actual->GetId() : -1;
    int32_t idSiguiente = siguiente != nullptr ? siguiente->GetId() : -1;
    if (GrabaCargaValor(direccion, &idActual, flujo) != 0 || GrabaCargaValor(direccion, &idSiguiente, flujo) != 0)
        return RECORRIDO_ERROR_FLUJO;
    if (direccion == CARGA) {
        grafo = mapa;
        actual = mapa != nullptr && idActual != -1 ? mapa->BuscaArista(idActual) : nullptr;
        siguiente = mapa != nullptr && idSiguiente != -1 ? mapa->BuscaArista(idSiguiente) : nullptr;
    }
    return actual != nullptr ? 0 : RECORRIDO_SIN_ARISTA;
}

int32_t RecorridoMapa::GrabaCargaRegistro(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaRegistro(direccion, flujo, GetMapaInvasionMundoEnCurso());
}

int32_t RecorridoMapa::GrabaCargaRegistro(int32_t direccion, FlujoGrabaCarga* flujo, MI_Mapa* mapa)
{
    if (flujo == nullptr) return 1;
    if (direccion != CARGA) {
        uint8_t marca = iniciado != 0 ? 1 : 0;
        if (GrabaCargaValor(direccion, &marca, flujo) != 0) return 1;
        if (marca == 0) return 0;
        return GrabaCargaValor(direccion, &direccionActual, flujo) != 0 ||
                       GrabaCargaValor(direccion, &direccionSiguiente, flujo) != 0 ||
                       GrabaCarga(direccion, flujo, mapa) == RECORRIDO_ERROR_FLUJO
                   ? 1
                   : 0;
    }
    // A load starts from an empty walker and leaves it not started unless the whole record reads.
    Vacia();
    iniciado = 0;
    uint8_t marca = 0;
    if (GrabaCargaValor(direccion, &marca, flujo) != 0 || marca > 1) return 1;
    if (marca == 0) return 0;
    int32_t dActual = 0;
    int32_t dSiguiente = 0;
    if (GrabaCargaValor(direccion, &dActual, flujo) != 0 || GrabaCargaValor(direccion, &dSiguiente, flujo) != 0)
        return 1;
    // A direction indexes the edge's bits: only 0 and 1 exist.
    if ((dActual != 0 && dActual != 1) || (dSiguiente != 0 && dSiguiente != 1)) return 1;
    const int32_t r = GrabaCarga(direccion, flujo, mapa);
    if (r == RECORRIDO_ERROR_FLUJO) {
        Vacia();
        return 1;
    }
    direccionActual = dActual;
    direccionSiguiente = dSiguiente;
    iniciado = r == 0 ? 1 : 0;
    return 0;
}
