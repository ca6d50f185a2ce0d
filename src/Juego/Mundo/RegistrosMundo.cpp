#include "Juego/Mundo/RegistrosMundo.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {

AvisoBichoQuitado g_AvisoPlanificadores = nullptr;

}  // namespace

void PonAvisoPlanificadoresBichoQuitado(AvisoBichoQuitado aviso) { g_AvisoPlanificadores = aviso; }

void AvisaPlanificadoresBichoQuitado(Bicho* bicho)
{
    if (g_AvisoPlanificadores && bicho) g_AvisoPlanificadores(bicho);
}

// ---- Doors ---------------------------------------------------------------------------------------

void RegistroPuertas::Inicializa()
{
    puertas.Vacia();
    cargado = 1;
}

void RegistroPuertas::Libera()
{
    puertas.Vacia();
    cargado = 0;
}

bool RegistroPuertas::Anade(Bicho* bicho)
{
    if (!bicho || !bicho->GetPoligono() || bicho->GetPoligono()->puerta) return false;
    if (!puertas.Anade(bicho)) return false;
    bicho->GetPoligono()->puerta = bicho;
    return true;
}

bool RegistroPuertas::Quita(Bicho* bicho)
{
    if (!bicho || !bicho->GetPoligono() || bicho->GetPoligono()->puerta != bicho) return false;
    NodoAnillo* nodo = puertas.BuscaValor(bicho);
    if (!nodo) return false;
    AvisaPlanificadoresBichoQuitado(bicho);
    bicho->GetPoligono()->puerta = nullptr;
    puertas.QuitaNodo(nodo);
    return true;
}

void RegistroPuertas::VaciaParaCarga() { Libera(); }

void RegistroPuertas::ReenlazaTrasCarga()
{
    for (NodoAnillo* n = puertas.GetPrimero(); n != puertas.GetCabeza(); n = n->siguiente) {
        Bicho* puerta = CLista<Bicho*>::Valor(n);
        if (puerta && puerta->GetPoligono()) puerta->GetPoligono()->puerta = puerta;
    }
}

// ---- Ladder accesses -----------------------------------------------------------------------------

void IndiceAccesosEscala::Inicializa()
{
    Libera();
    cargado = 1;
}

void IndiceAccesosEscala::Libera()
{
    while (!entradas.IsVacia()) {
        EntradaAccesosEscala* entrada = CLista<EntradaAccesosEscala*>::Valor(entradas.GetPrimero());
        entradas.QuitaNodo(entradas.GetPrimero());
        entrada->bichos.Vacia();
        delete entrada;
    }
    cargado = 0;
}

void IndiceAccesosEscala::VaciaParaCarga() { Libera(); }

EntradaAccesosEscala* IndiceAccesosEscala::BuscaEntrada(const PoligonoMapa* poligono)
{
    const int32_t escenario = GetEscenarioDePoligono(poligono);
    for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
        EntradaAccesosEscala* e = CLista<EntradaAccesosEscala*>::Valor(n);
        if (e->poligono->indice == poligono->indice && GetEscenarioDePoligono(e->poligono) == escenario) return e;
    }
    return nullptr;
}

namespace {

NodoAnillo* BuscaPorNombre(CLista<Bicho*>& lista, const Bicho* bicho)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        const Bicho* b = CLista<Bicho*>::Valor(n);
        if (b && std::strcmp(b->GetNombre(), bicho->GetNombre()) == 0) return n;
    }
    return nullptr;
}

}  // namespace

int32_t IndiceAccesosEscala::Anade(PoligonoMapa* poligono, Bicho* bicho)
{
    if (!cargado || !poligono || !bicho) return 0;
    if (EntradaAccesosEscala* entrada = BuscaEntrada(poligono)) {
        if (BuscaPorNombre(entrada->bichos, bicho)) return 0;
        return entrada->bichos.Anade(bicho) ? 1 : 0;
    }
    auto* nueva = new (std::nothrow) EntradaAccesosEscala;
    if (!nueva) return 0;
    nueva->poligono = poligono;
    if (!nueva->bichos.Anade(bicho) || !entradas.Anade(nueva)) {
        nueva->bichos.Vacia();
        delete nueva;
        return 0;
    }
    return 1;
}

int32_t IndiceAccesosEscala::Quita(PoligonoMapa* poligono, Bicho* bicho)
{
    if (!cargado || !poligono || !bicho) return 0;
    EntradaAccesosEscala* entrada = BuscaEntrada(poligono);
    NodoAnillo* nodo = entrada ? BuscaPorNombre(entrada->bichos, bicho) : nullptr;
    if (!nodo) return 0;
    entrada->bichos.QuitaNodo(nodo);
    return 1;
}

CLista<Bicho*>* IndiceAccesosEscala::Busca(PoligonoMapa* poligono)
{
    if (!cargado || !poligono) return nullptr;
    EntradaAccesosEscala* entrada = BuscaEntrada(poligono);
    return entrada ? &entrada->bichos : nullptr;
}

// ---- Ladders -------------------------------------------------------------------------------------

void RegistroEscalas::Inicializa()
{
    escalas.Vacia();
    cargado = 1;
}

void RegistroEscalas::Libera()
{
    escalas.Vacia();
    cargado = 0;
}

bool RegistroEscalas::Anade(Bicho* bicho)
{
    const DatosTramosAcceso* datos = GetDatosEscala(bicho);
    if (!datos || !datos->tramos[0] || !datos->tramos[1]) return false;
    if ((datos->tramos[0]->flags & TRAMO_ESCALA) || (datos->tramos[1]->flags & TRAMO_ESCALA)) return false;
    // A ladder a saved game listed links its edges again without being listed twice.
    if (!escalas.Contiene(bicho)) escalas.Anade(bicho);
    return datos->tramos[0]->ColocaEscala(bicho);
}

bool RegistroEscalas::Quita(Bicho* bicho)
{
    const DatosTramosAcceso* datos = GetDatosEscala(bicho);
    if (!bicho || !escalas.Contiene(bicho)) return false;
    while (NodoAnillo* n = escalas.BuscaValor(bicho)) escalas.QuitaNodo(n);
    bool quitadas = false;
    if (datos && datos->tramos[0] && datos->tramos[1] && (datos->tramos[0]->flags & TRAMO_ESCALA) &&
        (datos->tramos[1]->flags & TRAMO_ESCALA)) {
        const bool primero = datos->tramos[0]->QuitaEscala();
        const bool segundo = !datos->marcasSeparadas || datos->tramos[1]->QuitaEscala();
        quitadas = primero && segundo;
    }
    AvisaPlanificadoresBichoQuitado(bicho);
    return quitadas;
}
