// World lookups by name or key, which also see the requests queued this tick, the scene
// geometry of a scenario, the set of keys, the occupancy zones and the per-tick occupied-zone
// sets of the scenes.
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/MarcaPosicion.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "base/CompararTextos.h"

namespace {

// The answer of a lookup over a deferred list: the first member that matches, then the queued
// requests, oldest first (an add of a match makes it the answer, a remove of the answer or a
// clear makes it null).
template <class T, class Coincide>
T BuscaConPendientes(ListaDiferida<T>& lista, Coincide coincide)
{
    T hallado = nullptr;
    CIteradorLista<T> it;
    for (it.Inicia(&lista.GetElementos(), true); !it.IsFinal() && !hallado; it.Avanza())
        if (it.Actual() && coincide(it.Actual())) hallado = it.Actual();
    it.Termina();
    for (OperacionLista* p = lista.pendientes.GetPrimera(); p != lista.pendientes.GetFin(); p = p->siguiente) {
        T objeto = static_cast<T>(p->objeto);
        if (p->op == OP_ANADE && objeto && coincide(objeto))
            hallado = objeto;
        else if ((p->op == OP_QUITA && objeto == hallado) || p->op == OP_VACIA)
            hallado = nullptr;
    }
    return hallado;
}

}  // namespace

Bicho* Mundo::BuscaBicho(const char* nombre)
{
    if (!nombre) return nullptr;
    if (cargaPartida.GetNodoEnCurso() && cargaPartida.GetTablaNombresBichos())
        return cargaPartida.GetTablaNombresBichos()->BuscaSinMayusculas(nombre);
    return BuscaConPendientes(listas.GetBichos(),
                              [nombre](Bicho* b) { return IgualesSinMayusculas(b->GetNombre(), nombre); });
}

Bicho* Mundo::BuscaOtroBicho(const char* nombre, const Bicho* excepto)
{
    if (!nombre) return nullptr;
    if (cargaPartida.GetNodoEnCurso() && cargaPartida.GetTablaNombresBichos()) {
        Bicho* b = cargaPartida.GetTablaNombresBichos()->BuscaSinMayusculas(nombre);
        return b != excepto ? b : nullptr;
    }
    return BuscaConPendientes(listas.GetBichos(), [nombre, excepto](Bicho* b) {
        return b != excepto && IgualesSinMayusculas(b->GetNombre(), nombre);
    });
}

Ente* Mundo::BuscaEnte(const char* nombre)
{
    if (!nombre) return nullptr;
    if (cargaPartida.GetTablaNombresEntes()) return cargaPartida.GetTablaNombresEntes()->Busca(nombre);
    Ente* hallado = nullptr;
    CIteradorLista<Ente*> it;
    for (it.Inicia(&listas.GetEntes(), true); !it.IsFinal() && !hallado; it.Avanza())
        if (it.Actual() && std::strcmp(it.Actual()->GetNombre(), nombre) == 0) hallado = it.Actual();
    it.Termina();
    return hallado;
}

EntidadReferenciable* Mundo::BuscaEnteOBicho(const char* nombre)
{
    if (Ente* e = BuscaEnte(nombre)) return e;
    return BuscaBicho(nombre);
}

void Mundo::BuscaBichoOEnteSalida(const char* nombre, Bicho** bicho, Ente** ente)
{
    if (ente) *ente = nullptr;
    Bicho* b = BuscaBicho(nombre);
    if (bicho) *bicho = b;
    if (!b && ente) *ente = BuscaEnte(nombre);
}

Dummy* Mundo::BuscaDummyPorNombre(const char* nombre)
{
    if (!nombre || !entidades) return nullptr;
    return BuscaConPendientes(listas.GetDummies(), [this, nombre](Dummy* d) {
        const Bicho* dueno = entidades->GetDueno(d);
        return dueno && IgualesSinMayusculas(dueno->GetNombre(), nombre);
    });
}

Dummy* Mundo::BuscaDummyDeBicho(const Bicho* bicho)
{
    if (!bicho || !entidades) return nullptr;
    return BuscaConPendientes(listas.GetDummies(), [this, bicho](Dummy* d) { return entidades->GetDueno(d) == bicho; });
}

int32_t Mundo::GetNumEscenario(const char* nombre) const
{
    return gestores.GetEscenarios() ? gestores.GetEscenarios()->BuscaIndice(nombre) : -1;
}

GeometriaEscenario* Mundo::GetGeometriaEscenario(int32_t indice) const
{
    if (!gestores.GetGeometrias() || uint32_t(indice) >= uint32_t(gestores.GetGeometrias()->GetNumGeometrias()))
        return nullptr;
    return gestores.GetGeometrias()->GetGeometria(indice);
}

GeometriaEscenario* Mundo::GetGeometriaEscenarioPorNombre(const char* nombre) const
{
    if (!gestores.GetGeometrias()) return nullptr;
    const int32_t i = GetNumEscenario(nombre);
    return i < 0 ? nullptr : GetGeometriaEscenario(i);
}

int32_t Mundo::GetNumEscenariosGeometria() const
{
    return gestores.GetGeometrias() ? gestores.GetGeometrias()->GetNumGeometrias() : 0;
}

int32_t Mundo::GetEscenarioDePoligono(const PoligonoMapa* poligono) const
{
    if (!poligono) return -1;
    for (int32_t i = 0; i < GetNumEscenariosGeometria(); ++i) {
        const GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i);
        if (g && g->GetIndicePoligono(poligono) >= 0) return i;
    }
    return -1;
}

bool Mundo::AnadeClave(int32_t clave)
{
    if (clave == 0 || objetosEscena.GetClaves().Contiene(clave) || objetosEscena.GetClaves().GetIteradores() != 0)
        return false;
    return objetosEscena.GetClaves().Anade(clave);
}

ZonaOcupacion* Mundo::CreaZonaOcupacion(int32_t escenario, const float posicion[3], float radio, float altura)
{
    auto* zona = new (std::nothrow) ZonaOcupacion;
    if (!zona) return nullptr;
    if (zona->Inicia(escenario, posicion, radio, altura, objetosEscena.GetSiguienteIdZonaOcupacion()) != 0) {
        delete zona;
        return nullptr;
    }
    const GeometriaEscenario* g = GetGeometriaEscenario(escenario);
    zona->poligono = g ? g->GetPoligonoBajoPunto(posicion[0], posicion[1], posicion[2]) : nullptr;
    objetosEscena.SetSiguienteIdZonaOcupacion(objetosEscena.GetSiguienteIdZonaOcupacion() + 1);
    if (!objetosEscena.GetVolumenesOcupacion().AnadePropio(zona)) {
        // While the list is walked the zone is not kept: nothing may point at it.
        delete zona;
        return nullptr;
    }
    return zona;
}

ZonaOcupacion* Mundo::BuscaZonaOcupacion(int32_t id)
{
    ZonaOcupacion* hallada = nullptr;
    CIteradorLista<ZonaOcupacion*> it;
    for (it.Inicia(&objetosEscena.GetVolumenesOcupacion(), true); !it.IsFinal() && !hallada; it.Avanza())
        if (it.Actual()->id == id) hallada = it.Actual();
    it.Termina();
    return hallada;
}

void Mundo::VaciaZonasOcupacion()
{
    CIteradorLista<ZonaOcupacion*> it;
    for (it.Inicia(&objetosEscena.GetVolumenesOcupacion(), true); !it.IsFinal(); it.Avanza())
        it.Actual()->VaciaOcupantes();
    it.Termina();
}

void Mundo::ActualizaZonasOcupadas()
{
    for (int32_t i = 0; i < GetNumEscenariosGeometria(); ++i) {
        GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i);
        if (!g) continue;
        for (int32_t k = 0; k < 4; ++k) g->zonasOcupadas[k] = g->zonasOcupadas2[k] = 0;
    }
    auto marca = [this](PoligonoMapa* poligono, bool aliados) {
        GeometriaEscenario* g = GetGeometriaEscenario(GetEscenarioDePoligono(poligono));
        if (!g) return;
        uint32_t* conjunto = aliados ? g->zonasOcupadas : g->zonasOcupadas2;
        for (int32_t k = 0; k < 4; ++k) conjunto[k] |= poligono->zonas[k];
    };
    for (ListaDiferida<Bicho*>* lista : {&listas.GetListaEnemigos(), &listas.GetListaAliados()}) {
        const bool aliados = lista == &listas.GetListaAliados();
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&lista->GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* b = it.Actual();
            if (!b || !b->GetPoligono() || (b->GetEstado(PALABRA_ENTIDAD) & 1u)) continue;
            if (aliados && b->GetBandoActual() != 0) continue;
            marca(b->GetPoligono(), aliados);
        }
        it.Termina();
    }
    for (int32_t i = 0; i < GetNumEscenariosGeometria(); ++i) {
        GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i);
        if (!g) continue;
        for (uint32_t z = 0; z < g->capacidadZonas && z < uint32_t(MAX_ZONAS_POLIGONO); ++z) {
            ZonaNombrada* zona = g->GetZona(int32_t(z));
            if (!zona) continue;
            const bool enemigos = g->zonasOcupadas2[z >> 5] >> (z & 31) & 1u;
            const bool aliados = g->zonasOcupadas[z >> 5] >> (z & 31) & 1u;
            zona->estado = (zona->estado & ~3) | (enemigos ? 2 : 0) | (aliados ? 1 : 0);
        }
    }
}

std::optional<int32_t> Mundo::CreaMarcaPosicion(int32_t tipo, PoligonoMapa* poligono, const float posicion[3],
                                                int32_t valor1, int32_t valor2)
{
    if (!poligono || !posicion) return std::nullopt;
    auto* marca = new (std::nothrow) MarcaPosicion;
    if (!marca) return std::nullopt;
    *marca = {
        objetosEscena.GetSiguienteIdMarca(), tipo, posicion[0], posicion[1], posicion[2], poligono, valor1, valor2};
    if (!objetosEscena.GetMarcasPosicion().AnadePropio(marca)) {
        delete marca;
        return std::nullopt;
    }
    return objetosEscena.TomaIdMarca();
}

void Mundo::BorraMarcaPosicion(int32_t id)
{
    NodoAnillo* nodo = objetosEscena.GetMarcasPosicion().GetPrimero();
    while (nodo != objetosEscena.GetMarcasPosicion().GetCabeza()) {
        NodoAnillo* siguiente = nodo->siguiente;
        if (CLista<MarcaPosicion*>::Valor(nodo)->id == id) objetosEscena.GetMarcasPosicion().BorraNodo(nodo);
        nodo = siguiente;
    }
}
