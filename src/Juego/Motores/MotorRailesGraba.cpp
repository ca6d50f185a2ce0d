// The rail motor's save block: the base block, then the motor's own fields, field by field. An
// edge is written as its identifier and the index of its graph in the world's bank (both -1 for
// none) and found again on load; an edge that is not there, or a parameter outside 0..1, fails
// the load and leaves the motor released.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Motores/MotorRailes.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/GrafosManiobraMundoEnCurso.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct GrabaMotorRailes {
    // An edge of a graph of the world's bank.
    static int32_t Arista(int32_t g, AristaManiobras** arista, FlujoGrabaCarga* f)
    {
        BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
        int32_t id = -1;
        int32_t grafo = -1;
        if (g) {
            const AristaManiobras* a = *arista;
            if (a != nullptr) {
                id = a->id;
                const GrafoManiobras* suyo = a->nodo0 != nullptr ? a->nodo0->grafo : nullptr;
                grafo = banco != nullptr && suyo != nullptr ? banco->GetIndice(suyo) : -1;
            }
        }
        if (GrabaCargaValor(g, &id, f) || GrabaCargaValor(g, &grafo, f)) return 1;
        if (g) return 0;
        *arista = nullptr;
        if (id == -1 && grafo == -1) return 0;
        GrafoManiobras* suyo = banco != nullptr ? banco->GetGrafoPorIndice(grafo) : nullptr;
        *arista = suyo != nullptr ? suyo->BuscaArista(id) : nullptr;
        return *arista != nullptr ? 0 : 1;
    }

    static int32_t Posicion(int32_t g, PosicionRail* p, FlujoGrabaCarga* f)
    {
        if (Arista(g, &p->arista, f) || GrabaCargaValor(g, &p->parametro, f) || GrabaCargaValor(g, &p->sentido, f))
            return 1;
        if (g) return 0;
        return p->arista != nullptr && !(p->parametro >= 0.0f && p->parametro <= 1.0f) ? 1 : 0;
    }

    static int32_t Propio(MotorRailes& m, int32_t g, FlujoGrabaCarga* f)
    {
        if (GrabaCargaValor(g, &m.estadoRailes, f) || GrabaCargaValor(g, &m.estadoFin, f) ||
            GrabaCargaValor(g, &m.estadoAntesPausa, f) || Posicion(g, &m.posicionRail, f) ||
            Posicion(g, &m.posicionRailAnterior, f) || GrabaCargaDesplazamiento(g, &m.desplazamiento, f) ||
            GrabaCargaValor(g, &m.longitudPaso, f) || GrabaCargaDesplazamiento(g, &m.desplazamientoAnterior, f))
            return 1;
        if (GrabaCargaValor(g, &m.vectorDeriva.x, f) || GrabaCargaValor(g, &m.vectorDeriva.y, f) ||
            GrabaCargaValor(g, &m.aceleracionDeriva, f) || GrabaCargaValor(g, &m.velocidadDeriva, f) ||
            GrabaCargaValor(g, &m.velocidad, f) || GrabaCargaValor(g, &m.adelante, f) ||
            GrabaCargaValor(g, &m.giroMaximo, f) || GrabaCargaValor(g, &m.parametroObjetivo, f) ||
            GrabaCargaValor(g, &m.idSiguiente, f) || GrabaCargaValor(g, &m.sentidoSiguiente, f) ||
            GrabaCargaValor(g, &m.siguienteEmpiezaEnNodo, f))
            return 1;
        if (GrabaCargaValor(g, &m.nodoCompartido, f) || GrabaCargaValor(g, &m.reservado, f) ||
            GrabaCargaValor(g, &m.finAlcanzado, f) || GrabaCargaValor(g, &m.pasoAplicado, f) ||
            GrabaCargaValor(g, &m.ultimoPasoAvance, f) || GrabaCargaValor(g, &m.pasoMedioAvance, f))
            return 1;
        if (g) return 0;
        m.siguiente = nullptr;
        if (m.idSiguiente == -1) return 0;
        // The next edge is found again in the graph of the scene the vehicle stands in.
        BancoGrafosManiobra* banco = GetGrafosManiobraMundoEnCurso();
        GrafoManiobras* grafo =
            banco != nullptr ? banco->GetGrafo(GetIndiceEscenarioPoligono(m.desplazamiento.poligono)) : nullptr;
        m.siguiente = grafo != nullptr ? grafo->BuscaArista(m.idSiguiente) : nullptr;
        return m.siguiente != nullptr ? 0 : 1;
    }
};

int32_t MotorRailes::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Resetea();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) Resetea();
        return base;
    }
    if (!configurado) return 0;
    if (GrabaMotorRailes::Propio(*this, guardando, flujo) == 0) {
        if (!guardando && bicho != nullptr) bicho->GetPosicionRail() = posicionRail;
        return 0;
    }
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}
