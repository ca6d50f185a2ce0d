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

#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mundo/Mundo.h"

const Mundo::ListaDeRol Mundo::ROLES[9] = {
    {LISTA_CHOC, &Mundo::listaChoc}, {LISTA_OCLU, &Mundo::listaOclu}, {LISTA_VISI, &Mundo::listaVisi},
    {LISTA_SELE, &Mundo::listaSele}, {LISTA_SELP, &Mundo::listaSelp}, {LISTA_ESQU, &Mundo::listaEsqu},
    {LISTA_EJEC, &Mundo::listaEjec}, {LISTA_FLAS, &Mundo::listaFlas}, {LISTA_FLAE, &Mundo::listaFlae},
};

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
        if (generadorTokens) {
            if (generadorTokens->GeneraNombre(nuevo, prefijo) != 0) return;
        } else {
            std::snprintf(nuevo, sizeof nuevo, "%s%05d", prefijo, static_cast<int>(intento));
        }
        if (!BuscaOtroBicho(nuevo, bicho)) {
            entidades->SetNombre(bicho, nuevo);
            return;
        }
    }
}

int32_t Mundo::AnadeBicho(Bicho* bicho)
{
    if (!bicho || !entidades) return 1;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (marcas & MARCA_EN_MUNDO) return 1;
    HazNombreUnico(bicho);
    int32_t resultado = 1;
    if (!bichos.EstaraEnLista(bicho)) {
        if (!bichos.EncolaAnade(bicho)) return 1;
        resultado = 0;
    }
    entidades->SetMarcasMundo(bicho, marcas | MARCA_EN_MUNDO);
    return resultado;
}

void Mundo::AvisaEntradaEnLista(Bicho* bicho, uint16_t bit)
{
    if (bit == LISTA_ESQU) {
        if (AvisosListaEsqu* creador = CaraDe(creadorTramosPared)) creador->QuitaBicho(bicho);
    } else if (bit & LISTAS_FLASH) {
        entidades->CreaSiluetaFlash(bicho, 0);
    }
}

void Mundo::AvisaSalidaDeLista(Bicho* bicho, uint16_t bit)
{
    if (bit == LISTA_ESQU) {
        if (AvisosListaEsqu* creador = CaraDe(creadorTramosPared)) creador->AnadeBicho(bicho);
    } else if (bit & LISTAS_FLASH) {
        entidades->ActivaSiluetaFlash(bicho, 0);
        entidades->LiberaSiluetaFlash(bicho);
    }
}

int32_t Mundo::AnadeBichoListas(Bicho* bicho, uint16_t bits)
{
    if (!bicho || !entidades || !(entidades->GetMarcasMundo(bicho) & MARCA_EN_MUNDO)) return 1;
    const uint16_t deEntrada = entidades->GetBitsListas(bicho);
    int32_t resultado = 1;
    for (const ListaDeRol& rol : ROLES) {
        const uint16_t actuales = entidades->GetBitsListas(bicho);
        if (!(bits & rol.bit) || (actuales & rol.bit)) continue;
        if ((rol.bit & LISTAS_FLASH) && (deEntrada & LISTAS_FLASH)) continue;
        ListaDiferida<Bicho*>& lista = this->*rol.lista;
        if (!lista.EstaraEnLista(bicho) && !lista.EncolaAnade(bicho)) continue;
        entidades->SetBitsListas(bicho, actuales | rol.bit);
        AvisaEntradaEnLista(bicho, rol.bit);
        resultado = 0;
    }
    return resultado;
}

int32_t Mundo::QuitaBichoListas(Bicho* bicho, uint16_t bits)
{
    if (!bicho || !entidades || !(entidades->GetMarcasMundo(bicho) & MARCA_EN_MUNDO)) return 1;
    if (entidades->GetBitsListas(bicho) == 0) return 0;
    int32_t resultado = 1;
    for (const ListaDeRol& rol : ROLES) {
        const uint16_t actuales = entidades->GetBitsListas(bicho);
        if (!(bits & rol.bit) || !(actuales & rol.bit)) continue;
        if (!(this->*rol.lista).EncolaQuita(bicho)) continue;
        entidades->SetBitsListas(bicho, actuales & ~rol.bit);
        AvisaSalidaDeLista(bicho, rol.bit);
        resultado = 0;
    }
    return resultado;
}

int32_t Mundo::BorraBicho(Bicho* bicho)
{
    if (!bicho || !entidades) return 1;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (!(marcas & MARCA_EN_MUNDO)) return 1;
    if (bichosBorrados.Contiene(bicho)) {
        entidades->SetMarcasMundo(bicho, marcas | MARCA_BORRADO);
        return 1;
    }
    if (!bichosBorrados.Anade(bicho)) return 1;
    entidades->SetMarcasMundo(bicho, marcas | MARCA_BORRADO);
    return 0;
}

int32_t Mundo::AnadeBichoParpadeo(Bicho* bicho) { return bicho && listaParpadeo.EncolaAnade(bicho) ? 0 : 1; }

int32_t Mundo::QuitaBichoParpadeo(Bicho* bicho) { return bicho && listaParpadeo.EncolaQuita(bicho) ? 0 : 1; }

// ---- Entes -----------------------------------------------------------------------------------

int32_t Mundo::AnadeEnte(Ente* ente)
{
    if (!ente || !entidades) return 1;
    const uint8_t marca = entidades->GetMarca(ente);
    if (marca & MARCA_ENTE_EN_MUNDO) return 1;
    if (entes.Contiene(ente)) {
        entidades->SetMarca(ente, marca | MARCA_ENTE_EN_MUNDO);
        return 1;
    }
    if (!entes.Anade(ente)) return 1;
    entidades->SetMarca(ente, marca | MARCA_ENTE_EN_MUNDO);
    return 0;
}

void Mundo::ProcesaEntesBorrados()
{
    while (!entesBorrados.IsVacia()) {
        Ente* ente = CLista<Ente*>::Valor(entesBorrados.GetPrimero());
        // A name may stand in the list more than once; the ente goes once.
        while (NodoAnillo* nodo = entesBorrados.BuscaValor(ente)) entesBorrados.QuitaNodo(nodo);
        if (!ente || !entidades) continue;
        const uint8_t marca = entidades->GetMarca(ente);
        if (marca & MARCA_ENTE_EN_MUNDO) {
            while (NodoAnillo* nodo = entes.BuscaValor(ente)) entes.QuitaNodo(nodo);
            entidades->SetMarca(ente, marca & ~MARCA_ENTE_EN_MUNDO);
        }
        entidades->DestruyeEnte(ente);
    }
}

void Mundo::BorraTodosEntes()
{
    std::unordered_set<Ente*> vistos;
    for (CLista<Ente*>* lista : {&entes, &entesBorrados}) {
        CIteradorLista<Ente*> it;
        for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza()) {
            Ente* ente = it.Actual();
            if (ente && entidades && vistos.insert(ente).second) entidades->DestruyeEnte(ente);
        }
        it.Termina();
    }
    entes.Vacia();
    entesBorrados.Vacia();
}

// ---- Dummies ---------------------------------------------------------------------------------

int32_t Mundo::RegistraDummy(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return 1;
    const int32_t flags = entidades->GetFlags(dummy);
    if (flags & DUMMY_REGISTRADO) return 1;
    if (!dummies.EncolaAnade(dummy)) return 1;
    entidades->SetFlags(dummy, flags | DUMMY_REGISTRADO);
    return 0;
}

int32_t Mundo::MuestraGraficoBicho(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return 1;
    const int32_t flags = entidades->GetFlags(dummy);
    if (!(flags & DUMMY_REGISTRADO) || (flags & DUMMY_MOSTRADO)) return 1;
    if (!conjuntoDibujo.EncolaAnade(dummy)) return 1;
    if (Bicho* dueno = entidades->GetDueno(dummy)) entidades->RegistraDummyEnMundo(dueno, 1);
    conjuntoDibujo.Aplica();
    entidades->SetMostrado(dummy, true);
    return 0;
}

int32_t Mundo::OcultaGraficoBicho(Dummy* dummy)
{
    if (!dummy || !entidades || !entidades->IsInicializado(dummy)) return 1;
    const int32_t flags = entidades->GetFlags(dummy);
    if ((flags & (DUMMY_REGISTRADO | DUMMY_MOSTRADO)) != (DUMMY_REGISTRADO | DUMMY_MOSTRADO)) return 1;
    if (!conjuntoDibujo.EncolaQuita(dummy)) return 1;
    if (flags & DUMMY_FUERA_DE_ACTIVOS)
        if (Bicho* dueno = entidades->GetDueno(dummy)) entidades->RegistraDummyEnMundo(dueno, 0);
    entidades->SetMostrado(dummy, false);
    conjuntoDibujo.Aplica();
    return 0;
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
        for (Dummy* dummy : FuturosMiembros(dummies))
            if (dummy && (entidades->GetFlags(dummy) & DUMMY_REGISTRADO)) DestruyeDummy(dummy);
    dummies.Vacia();
    conjuntoDibujo.Vacia();
    dummiesActivos.Vacia();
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
    for (Bicho* bicho : FuturosMiembros(bichos))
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
        for (it.Inicia(&descripcionesFachada, true); !it.IsFinal(); it.Avanza())
            consultasArea->BorraMarcaRecorrido(it.Actual());
        it.Termina();
    }
    return marcaRecorrido;
}

// ---- End of tick -----------------------------------------------------------------------------

bool Mundo::SacaDummyDeListas(Dummy* dummy)
{
    while (NodoAnillo* nodo = dummiesActivos.BuscaValor(dummy)) dummiesActivos.QuitaNodo(nodo);
    int32_t flags = entidades->GetFlags(dummy);
    if (!(flags & DUMMY_REGISTRADO)) return true;
    if (!dummies.EncolaQuita(dummy)) return false;
    entidades->SetFlags(dummy, flags & ~DUMMY_REGISTRADO);
    if (!(flags & DUMMY_MOSTRADO)) return true;
    if (!conjuntoDibujo.EncolaQuita(dummy)) return false;
    conjuntoDibujo.Aplica();
    entidades->SetMostrado(dummy, false);
    // Still drawn (the set is being walked): the dummy must outlive that walk.
    return !conjuntoDibujo.GetElementos().Contiene(dummy);
}

bool Mundo::SacaBichoDeListas(Bicho* bicho)
{
    // The world mark goes only once the bicho has left every role list: while it is set, a later
    // tick can still take the bicho out of the lists that refused this time.
    if (const uint16_t bits = entidades->GetBitsListas(bicho)) QuitaBichoListas(bicho, bits);
    if (entidades->GetBitsListas(bicho) != 0) return false;
    const uint8_t marcas = entidades->GetMarcasMundo(bicho);
    if (marcas & MARCA_EN_MUNDO) {
        if (!bichos.EncolaQuita(bicho)) return false;
        entidades->SetMarcasMundo(bicho, marcas & ~MARCA_EN_MUNDO);
    }
    if (servicios && servicios->HayVisores() && servicios->GetBichoPuntoRaton() == bicho) {
        servicios->QuitaBichoPuntoRaton();
        servicios->ReiniciaCamaraBajoRaton();
    }
    bool completo = true;
    for (ListaDiferida<Bicho*>* lista : {&listaParpadeo, &listaAnimados, &listaEnemigos, &listaAliados})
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
    NodoAnillo* nodo = bichosBorrados.GetPrimero();
    while (nodo != bichosBorrados.GetCabeza()) {
        Bicho* bicho = CLista<Bicho*>::Valor(nodo);
        if (bicho && !SacaBichoDeListas(bicho)) {
            nodo = nodo->siguiente;
            continue;
        }
        NodoAnillo* anterior = nodo->anterior;
        bichosBorrados.QuitaNodo(nodo);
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
         {&bichos, &listaSele, &listaSelp, &listaVisi, &listaChoc, &listaOclu, &listaEsqu, &listaEjec, &listaFlas,
          &listaFlae, &listaParpadeo, &listaAliados, &listaEnemigos, &listaAnimados})
        lista->Aplica();
    dummies.Aplica();
    conjuntoDibujo.Aplica();
}

// ---- Teardown --------------------------------------------------------------------------------

void Mundo::BorraTodosBichos()
{
    // The master set, then the bichos queued for deletion that already left it; each once.
    std::vector<Bicho*> todos = FuturosMiembros(bichos);
    std::unordered_set<Bicho*> vistos(todos.begin(), todos.end());
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&bichosBorrados, true); !it.IsFinal(); it.Avanza())
        if (vistos.insert(it.Actual()).second) todos.push_back(it.Actual());
    it.Termina();
    if (entidades)
        for (Bicho* bicho : todos)
            if (bicho) entidades->DestruyeBicho(bicho);
    bichos.Vacia();
    bichosBorrados.Vacia();
}
