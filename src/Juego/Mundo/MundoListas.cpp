// The world's role lists and deferred changes: bichos, entes and dummies enter and leave the
// world's lists through queued requests that the end of the tick applies.
//
// A request that the queue refuses (the queue is being applied, or the node pool is spent)
// changes nothing: no membership bit or mark is set or cleared for it, so that a bicho's bits and
// marks always describe what the lists will hold after the next application.
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr uint16_t LISTAS_FLASH = LISTA_FLAS | LISTA_FLAE;

// The distinct objects that a deferred list will hold once its queue is applied: its members,
// then the objects of its queued adds, each once, in that order.
template <class T>
std::vector<T> FuturosMiembros(ListaDiferida<T>& lista)
{
    std::vector<T> objetos;
    std::unordered_set<T> vistos;
    CIteradorLista<T> it;
    for (it.Inicia(&lista.GetElementos(), true); !it.IsFinal(); it.Avanza())
        if (vistos.insert(it.Actual()).second) objetos.push_back(it.Actual());
    it.Termina();
    for (OperacionLista* p = lista.pendientes.GetPrimera(); p != lista.pendientes.GetFin(); p = p->siguiente) {
        T objeto = static_cast<T>(p->objeto);
        if (p->op == OP_ANADE && !vistos.count(objeto) && lista.EstaraEnLista(objeto)) {
            vistos.insert(objeto);
            objetos.push_back(objeto);
        }
    }
    return objetos;
}

}  // namespace

// ---- Bichos ----------------------------------------------------------------------------------

void Mundo::HazNombreUnico(Bicho* bicho)
{
    const char* nombre = bicho && entidades ? entidades->GetNombre(bicho) : nullptr;
    if (!nombre || nombre[0] == '\0' || !BuscaOtroBicho(nombre, bicho)) return;
    constexpr size_t kPrefijo = TAM_NOMBRE_TOKEN - 6;  // room for five digits and the NUL
    constexpr int32_t kIntentos = 1000;
    char prefijo[kPrefijo + 1] = {};
    std::strncpy(prefijo, nombre, kPrefijo);
    for (int32_t intento = 0; intento < kIntentos; ++intento) {
        char nuevo[TAM_NOMBRE_TOKEN] = {};
        // The world's generator keeps its counters in the save; without one, the attempt numbers.
        if (gestores.GetGeneradorTokens()) {
            if (gestores.GetGeneradorTokens()->GeneraNombre(nuevo, prefijo) != 0) return;
        } else {
            std::snprintf(nuevo, sizeof nuevo, "%s%05d", prefijo, static_cast<int>(intento));
        }
        if (!BuscaOtroBicho(nuevo, bicho)) {
            entidades->SetNombre(bicho, nuevo);
            return;
        }
    }
}

bool Mundo::AnadeBicho(Bicho* bicho)
{
    if (!bicho || !entidades) return false;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (marcas & MARCA_EN_MUNDO) return false;
    HazNombreUnico(bicho);
    int32_t resultado = 1;
    if (!listas.GetBichos().EstaraEnLista(bicho)) {
        if (!listas.GetBichos().EncolaAnade(bicho)) return false;
        resultado = 0;
    }
    entidades->SetMarcasMundo(bicho, marcas | MARCA_EN_MUNDO);
    return resultado == 0;
}

void Mundo::AvisaEntradaEnLista(Bicho* bicho, uint16_t bit)
{
    if (bit == LISTA_ESQU) {
        if (AvisosListaEsqu* creador = CaraDe(gestores.GetCreadorTramosPared())) creador->QuitaBicho(bicho);
    } else if (bit & LISTAS_FLASH) {
        entidades->CreaSiluetaFlash(bicho, 0);
    }
}

void Mundo::AvisaSalidaDeLista(Bicho* bicho, uint16_t bit)
{
    if (bit == LISTA_ESQU) {
        if (AvisosListaEsqu* creador = CaraDe(gestores.GetCreadorTramosPared())) creador->AnadeBicho(bicho);
    } else if (bit & LISTAS_FLASH) {
        entidades->ActivaSiluetaFlash(bicho, 0);
        entidades->LiberaSiluetaFlash(bicho);
    }
}

bool Mundo::AnadeBichoListas(Bicho* bicho, uint16_t bits)
{
    if (!bicho || !entidades || !(entidades->GetMarcasMundo(bicho) & MARCA_EN_MUNDO)) return false;
    const uint16_t deEntrada = entidades->GetBitsListas(bicho);
    int32_t resultado = 1;
    for (const uint16_t bit : ListasMundo::ORDEN_ROLES) {
        const uint16_t actuales = entidades->GetBitsListas(bicho);
        if (!(bits & bit) || (actuales & bit)) continue;
        if ((bit & LISTAS_FLASH) && (deEntrada & LISTAS_FLASH)) continue;
        ListaDiferida<Bicho*>& lista = *listas.GetListaRol(bit);
        if (!lista.EstaraEnLista(bicho) && !lista.EncolaAnade(bicho)) continue;
        entidades->SetBitsListas(bicho, actuales | bit);
        AvisaEntradaEnLista(bicho, bit);
        resultado = 0;
    }
    return resultado == 0;
}

bool Mundo::QuitaBichoListas(Bicho* bicho, uint16_t bits)
{
    if (!bicho || !entidades || !(entidades->GetMarcasMundo(bicho) & MARCA_EN_MUNDO)) return false;
    if (entidades->GetBitsListas(bicho) == 0) return true;
    int32_t resultado = 1;
    for (const uint16_t bit : ListasMundo::ORDEN_ROLES) {
        const uint16_t actuales = entidades->GetBitsListas(bicho);
        if (!(bits & bit) || !(actuales & bit)) continue;
        if (!listas.GetListaRol(bit)->EncolaQuita(bicho)) continue;
        entidades->SetBitsListas(bicho, actuales & ~bit);
        AvisaSalidaDeLista(bicho, bit);
        resultado = 0;
    }
    return resultado == 0;
}

bool Mundo::BorraBicho(Bicho* bicho)
{
    if (!bicho || !entidades) return false;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (!(marcas & MARCA_EN_MUNDO)) return false;
    if (listas.GetBichosBorrados().Contiene(bicho)) {
        entidades->SetMarcasMundo(bicho, marcas | MARCA_BORRADO);
        return false;
    }
    if (!listas.GetBichosBorrados().Anade(bicho)) return false;
    entidades->SetMarcasMundo(bicho, marcas | MARCA_BORRADO);
    return true;
}

bool Mundo::AnadeBichoParpadeo(Bicho* bicho) { return bicho && listas.GetListaParpadeo().EncolaAnade(bicho); }

bool Mundo::QuitaBichoParpadeo(Bicho* bicho) { return bicho && listas.GetListaParpadeo().EncolaQuita(bicho); }

// ---- Entes -----------------------------------------------------------------------------------

bool Mundo::AnadeEnte(Ente* ente)
{
    if (!ente || !entidades) return false;
    const uint8_t marca = entidades->GetMarca(ente);
    if (marca & MARCA_ENTE_EN_MUNDO) return false;
    if (listas.GetEntes().Contiene(ente)) {
        entidades->SetMarca(ente, marca | MARCA_ENTE_EN_MUNDO);
        return false;
    }
    if (!listas.GetEntes().Anade(ente)) return false;
    entidades->SetMarca(ente, marca | MARCA_ENTE_EN_MUNDO);
    return true;
}

void Mundo::ProcesaEntesBorrados()
{
    while (!listas.GetEntesBorrados().IsVacia()) {
        Ente* ente = CLista<Ente*>::Valor(listas.GetEntesBorrados().GetPrimero());
        // A name may stand in the list more than once; the ente goes once.
        while (NodoAnillo* nodo = listas.GetEntesBorrados().BuscaValor(ente)) listas.GetEntesBorrados().QuitaNodo(nodo);
        if (!ente || !entidades) continue;
        const uint8_t marca = entidades->GetMarca(ente);
        if (marca & MARCA_ENTE_EN_MUNDO) {
            while (NodoAnillo* nodo = listas.GetEntes().BuscaValor(ente)) listas.GetEntes().QuitaNodo(nodo);
            entidades->SetMarca(ente, marca & ~MARCA_ENTE_EN_MUNDO);
        }
        entidades->DestruyeEnte(ente);
    }
}

void Mundo::BorraTodosEntes()
{
    std::unordered_set<Ente*> vistos;
    for (CLista<Ente*>* lista : {&listas.GetEntes(), &listas.GetEntesBorrados()}) {
        CIteradorLista<Ente*> it;
        for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza()) {
            Ente* ente = it.Actual();
            if (ente && entidades && vistos.insert(ente).second) entidades->DestruyeEnte(ente);
        }
        it.Termina();
    }
    listas.GetEntes().Vacia();
    listas.GetEntesBorrados().Vacia();
}

// ---- Dummies ---------------------------------------------------------------------------------

bool Mundo::RegistraDummy(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return false;
    const int32_t flags = entidades->GetFlags(dummy);
    if (flags & DUMMY_REGISTRADO) return false;
    if (!listas.GetDummies().EncolaAnade(dummy)) return false;
    entidades->SetFlags(dummy, flags | DUMMY_REGISTRADO);
    return true;
}

bool Mundo::MuestraGraficoBicho(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return false;
    const int32_t flags = entidades->GetFlags(dummy);
    if (!(flags & DUMMY_REGISTRADO) || (flags & DUMMY_MOSTRADO)) return false;
    if (!listas.GetConjuntoDibujo().EncolaAnade(dummy)) return false;
    if (Bicho* dueno = entidades->GetDueno(dummy)) entidades->RegistraDummyEnMundo(dueno, 1);
    listas.GetConjuntoDibujo().Aplica();
    entidades->SetMostrado(dummy, true);
    return true;
}

bool Mundo::OcultaGraficoBicho(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return false;
    const int32_t flags = entidades->GetFlags(dummy);
    if ((flags & (DUMMY_REGISTRADO | DUMMY_MOSTRADO)) != (DUMMY_REGISTRADO | DUMMY_MOSTRADO)) return false;
    if (!listas.GetConjuntoDibujo().EncolaQuita(dummy)) return false;
    if (flags & DUMMY_FUERA_DE_ACTIVOS)
        if (Bicho* dueno = entidades->GetDueno(dummy)) entidades->RegistraDummyEnMundo(dueno, 0);
    entidades->SetMostrado(dummy, false);
    listas.GetConjuntoDibujo().Aplica();
    return true;
}

void Mundo::DestruyeDummy(Dummy* dummy)
{
    entidades->LiberaDummy(dummy);
    entidades->DesenlazaReferencias(dummy);
    entidades->DestruyeDummy(dummy);
}

void Mundo::BorraTodosDummies()
{
    if (entidades)
        for (Dummy* dummy : FuturosMiembros(listas.GetDummies()))
            if (dummy && (entidades->GetFlags(dummy) & DUMMY_REGISTRADO)) DestruyeDummy(dummy);
    listas.GetDummies().Vacia();
    listas.GetConjuntoDibujo().Vacia();
    listas.GetDummiesActivos().Vacia();
}

// ---- Visit stamps ----------------------------------------------------------------------------

uint32_t Mundo::AvanzaMarcaVisita()
{
    if (marcaVisita == UINT32_MAX)
        ReiniciaMarcasVisita();
    else
        ++marcaVisita;
    return marcaVisita;
}

void Mundo::ReiniciaMarcasVisita()
{
    marcaVisita = 1;
    if (!entidades) return;
    // Bichos queued to enter this tick are cleared too: none may keep an old stamp.
    for (Bicho* bicho : FuturosMiembros(listas.GetBichos()))
        if (bicho) entidades->SetMarcaVisita(bicho, 0);
}

void Mundo::MarcaVisitaBicho(Bicho* bicho)
{
    if (bicho && entidades) entidades->SetMarcaVisita(bicho, marcaVisita);
}

bool Mundo::IsBichoVisitado(const Bicho* bicho) const
{
    return bicho && entidades && entidades->GetMarcaVisita(bicho) == marcaVisita;
}

uint32_t Mundo::AvanzaMarcaRecorrido()
{
    if (marcaRecorrido != UINT32_MAX) return ++marcaRecorrido;
    marcaRecorrido = 1;
    // The stamps start over: no facade may keep a stamp that the new ones will reach again.
    if (consultasArea) {
        CIteradorLista<DescripcionFachada*> it;
        for (it.Inicia(&objetosEscena.GetDescripcionesFachada(), true); !it.IsFinal(); it.Avanza())
            consultasArea->BorraMarcaRecorrido(it.Actual());
        it.Termina();
    }
    return marcaRecorrido;
}

// ---- End of tick -----------------------------------------------------------------------------

bool Mundo::SacaDummyDeListas(Dummy* dummy)
{
    while (NodoAnillo* nodo = listas.GetDummiesActivos().BuscaValor(dummy)) listas.GetDummiesActivos().QuitaNodo(nodo);
    int32_t flags = entidades->GetFlags(dummy);
    if (!(flags & DUMMY_REGISTRADO)) return true;
    if (!listas.GetDummies().EncolaQuita(dummy)) return false;
    entidades->SetFlags(dummy, flags & ~DUMMY_REGISTRADO);
    if (!(flags & DUMMY_MOSTRADO)) return true;
    if (!listas.GetConjuntoDibujo().EncolaQuita(dummy)) return false;
    listas.GetConjuntoDibujo().Aplica();
    entidades->SetMostrado(dummy, false);
    // Still drawn (the set is being walked): the dummy must outlive that walk.
    return !listas.GetConjuntoDibujo().GetElementos().Contiene(dummy);
}

bool Mundo::SacaBichoDeListas(Bicho* bicho)
{
    // The world mark goes only once the bicho has left every role list: while it is set, a later
    // tick can still take the bicho out of the lists that refused this time.
    if (const uint16_t bits = entidades->GetBitsListas(bicho)) QuitaBichoListas(bicho, bits);
    if (entidades->GetBitsListas(bicho) != 0) return false;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (marcas & MARCA_EN_MUNDO) {
        if (!listas.GetBichos().EncolaQuita(bicho)) return false;
        entidades->SetMarcasMundo(bicho, marcas & ~MARCA_EN_MUNDO);
    }
    if (servicios && servicios->HayVisores() && servicios->GetBichoPuntoRaton() == bicho) {
        servicios->QuitaBichoPuntoRaton();
        servicios->ReiniciaCamaraBajoRaton();
    }
    bool completo = true;
    for (ListaDiferida<Bicho*>* lista : {&listas.GetListaParpadeo(), &listas.GetListaAnimados(),
                                         &listas.GetListaEnemigos(), &listas.GetListaAliados()})
        completo = lista->EncolaQuita(bicho) && completo;
    Dummy* dummy = entidades->GetDummy(bicho);
    if (dummy && !SacaDummyDeListas(dummy)) completo = false;
    if (!completo) return false;
    if (dummy) DestruyeDummy(dummy);
    return true;
}

void Mundo::ProcesaBichosBorrados()
{
    if (!entidades) return;
    // A bicho deleted here may queue others (what it carries): they are appended at the tail and
    // handled in the same pass. A bicho whose requests could not all be queued stays in the
    // list and is tried again next tick. Only this pass takes nodes out of the list, so the
    // node before the current one stays valid while the current one is deleted.
    NodoAnillo* nodo = listas.GetBichosBorrados().GetPrimero();
    while (nodo != listas.GetBichosBorrados().GetCabeza()) {
        Bicho* bicho = CLista<Bicho*>::Valor(nodo);
        if (bicho && !SacaBichoDeListas(bicho)) {
            nodo = nodo->siguiente;
            continue;
        }
        NodoAnillo* anterior = nodo->anterior;
        listas.GetBichosBorrados().QuitaNodo(nodo);
        if (bicho) {
            OlvidaBichoEnExplosiones(bicho);
            entidades->DestruyeBicho(bicho);
        }
        nodo = anterior->siguiente;
    }
}

void Mundo::AplicaOperacionesListas()
{
    for (ListaDiferida<Bicho*>* lista :
         {&listas.GetBichos(), &listas.GetListaSele(), &listas.GetListaSelp(), &listas.GetListaVisi(),
          &listas.GetListaChoc(), &listas.GetListaOclu(), &listas.GetListaEsqu(), &listas.GetListaEjec(),
          &listas.GetListaFlas(), &listas.GetListaFlae(), &listas.GetListaParpadeo(), &listas.GetListaAliados(),
          &listas.GetListaEnemigos(), &listas.GetListaAnimados()})
        lista->Aplica();
    listas.GetDummies().Aplica();
    listas.GetConjuntoDibujo().Aplica();
}

// ---- Teardown --------------------------------------------------------------------------------

void Mundo::BorraTodosBichos()
{
    // The master set, then the bichos queued for deletion that already left it; each once.
    std::vector<Bicho*> todos = FuturosMiembros(listas.GetBichos());
    std::unordered_set<Bicho*> vistos(todos.begin(), todos.end());
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&listas.GetBichosBorrados(), true); !it.IsFinal(); it.Avanza())
        if (vistos.insert(it.Actual()).second) todos.push_back(it.Actual());
    it.Termina();
    if (entidades)
        for (Bicho* bicho : todos)
            if (bicho) entidades->DestruyeBicho(bicho);
    listas.GetBichos().Vacia();
    listas.GetBichosBorrados().Vacia();
}
