// A doubly linked list whose nodes live in one growable array, linked by index. Node 0 heads the
// list of used nodes and node 1 the chain of free ones; counts and capacities include those two
// heads, so a list created with capacity n holds n elements in n + 2 nodes. When every node is
// used, an append grows the array by the growth step.
//
// The values may hold tracked references (`EnlaceLista`): growing copies each value into the new
// array through its own copy assignment, which links the new copy into its target's ring before
// the old array is destroyed (and its copies leave the ring), so that no ring ever keeps a link
// into freed memory. Iterators hold node indices, which a growth keeps, so an append during an
// iteration leaves them valid; the count of attached iterators is kept for the owners that refuse
// changes while one runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

template <class T>
class ListaEnArray {
public:
    static constexpr int32_t CABEZA_USADOS = 0;
    static constexpr int32_t CABEZA_LIBRES = 1;
    static constexpr int32_t NUM_CABEZAS = 2;
    // The node index that ends a walk.
    static constexpr int32_t FIN = -1;

    struct Nodo {
        T valor{};
        int32_t siguiente = 0;
        int32_t anterior = 0;
    };

    ListaEnArray() = default;
    ~ListaEnArray() { Libera(); }
    ListaEnArray(const ListaEnArray&) = delete;
    ListaEnArray& operator=(const ListaEnArray&) = delete;

    // An empty list with room for `capacidadInicial` elements, growing by `paso` (0 never grows).
    // False for negative sizes or when the array cannot be had (the list is then not created).
    bool Crea(int32_t capacidadInicial, int32_t paso)
    {
        Libera();
        if (capacidadInicial < 0 || paso < 0 || capacidadInicial > INT32_MAX - NUM_CABEZAS) return false;
        const int32_t nodos = capacidadInicial + NUM_CABEZAS;
        nodosArray = new (std::nothrow) Nodo[static_cast<std::size_t>(nodos)];
        if (nodosArray == nullptr) return false;
        capacidad = nodos;
        capacidadPedida = capacidadInicial;
        crecimiento = paso;
        numNodos = NUM_CABEZAS;
        creada = 1;
        Enlaza(CABEZA_USADOS, CABEZA_USADOS);
        EncadenaLibres(NUM_CABEZAS);
        return true;
    }

    // Frees the array (every value is destroyed, its references released).
    void Libera()
    {
        delete[] nodosArray;
        nodosArray = nullptr;
        capacidad = numNodos = 0;
        creada = 0;
    }

    // Appends a copy at the back: its node index, or FIN when the list is not created or full
    // and unable to grow (the list is then unchanged).
    int32_t Anade(const T& valor)
    {
        if (!creada) return FIN;
        if (numNodos == capacidad && !Crece()) return FIN;
        const int32_t nodo = nodosArray[CABEZA_LIBRES].siguiente;
        QuitaDeCadena(nodo);
        nodosArray[nodo].valor = valor;
        const int32_t ultimo = nodosArray[CABEZA_USADOS].anterior;
        nodosArray[nodo].anterior = ultimo;
        nodosArray[nodo].siguiente = CABEZA_USADOS;
        nodosArray[ultimo].siguiente = nodo;
        nodosArray[CABEZA_USADOS].anterior = nodo;
        ++numNodos;
        return nodo;
    }

    // Grows the array by the growth step: false without a step, past the largest size or when
    // the larger array cannot be had (the list is then unchanged).
    bool Crece()
    {
        if (!creada || crecimiento <= 0 || capacidad > INT32_MAX - crecimiento) return false;
        const int32_t nueva = capacidad + crecimiento;
        Nodo* bloque = new (std::nothrow) Nodo[static_cast<std::size_t>(nueva)];
        if (bloque == nullptr) return false;
        for (int32_t i = 0; i < capacidad; ++i) {
            // Copy assignment: a tracked reference relinks from its new place.
            bloque[i].valor = nodosArray[i].valor;
            bloque[i].siguiente = nodosArray[i].siguiente;
            bloque[i].anterior = nodosArray[i].anterior;
        }
        delete[] nodosArray;
        nodosArray = bloque;
        const int32_t primeroNuevo = capacidad;
        capacidad = nueva;
        EncadenaLibres(primeroNuevo);
        return true;
    }

    // Unlinks a used node and returns it to the free chain; its value is reset (references
    // released). A head or an index out of range is ignored.
    void Quita(int32_t nodo)
    {
        if (!creada || nodo < NUM_CABEZAS || nodo >= capacidad) return;
        QuitaDeCadena(nodo);
        nodosArray[nodo].valor = T{};
        const int32_t primero = nodosArray[CABEZA_LIBRES].siguiente;
        nodosArray[nodo].siguiente = primero;
        nodosArray[nodo].anterior = CABEZA_LIBRES;
        nodosArray[primero].anterior = nodo;
        nodosArray[CABEZA_LIBRES].siguiente = nodo;
        --numNodos;
    }

    // Removes every element; the array keeps its size.
    void Vacia()
    {
        while (creada && GetPrimero() != FIN) Quita(GetPrimero());
    }

    bool IsCreada() const { return creada != 0; }
    bool IsVacia() const { return numNodos <= NUM_CABEZAS; }
    // Elements, and the room for them.
    int32_t GetNumElementos() const { return creada ? numNodos - NUM_CABEZAS : 0; }
    int32_t GetCapacidadElementos() const { return creada ? capacidad - NUM_CABEZAS : 0; }
    // Nodes, the two heads included.
    int32_t GetNumNodos() const { return numNodos; }
    int32_t GetCapacidad() const { return capacidad; }
    int32_t GetCapacidadInicial() const { return capacidadPedida; }
    int32_t GetCrecimiento() const { return crecimiento; }
    int32_t GetNumIteradores() const { return numIteradores; }

    // The first and last used nodes, and the ones after and before a node; FIN past the ends.
    int32_t GetPrimero() const { return creada ? Indice(nodosArray[CABEZA_USADOS].siguiente) : FIN; }
    int32_t GetUltimo() const { return creada ? Indice(nodosArray[CABEZA_USADOS].anterior) : FIN; }
    int32_t GetSiguiente(int32_t nodo) const { return Indice(nodosArray[nodo].siguiente); }
    int32_t GetAnterior(int32_t nodo) const { return Indice(nodosArray[nodo].anterior); }
    T& Get(int32_t nodo) { return nodosArray[nodo].valor; }
    const T& Get(int32_t nodo) const { return nodosArray[nodo].valor; }

    // A walk from the front; attaching raises the list's iterator count until `Termina`.
    class Iterador {
    public:
        Iterador() = default;
        ~Iterador() { Termina(); }
        Iterador(const Iterador&) = delete;
        Iterador& operator=(const Iterador&) = delete;

        void Inicia(ListaEnArray& l)
        {
            Termina();
            lista = &l;
            ++l.numIteradores;
            actual = l.GetPrimero();
        }
        void Termina()
        {
            if (lista != nullptr) --lista->numIteradores;
            lista = nullptr;
            actual = FIN;
        }
        bool IsFin() const { return actual == FIN; }
        int32_t GetNodo() const { return actual; }
        T& Actual() { return lista->Get(actual); }
        void Siguiente()
        {
            if (actual != FIN) actual = lista->GetSiguiente(actual);
        }
        // Removes the current element and goes on with the one that followed it.
        void QuitaActual()
        {
            if (actual == FIN) return;
            const int32_t siguiente = lista->GetSiguiente(actual);
            lista->Quita(actual);
            actual = siguiente;
        }

    private:
        ListaEnArray* lista = nullptr;
        int32_t actual = FIN;
    };

private:
    static int32_t Indice(int32_t nodo) { return nodo == CABEZA_USADOS ? FIN : nodo; }

    void Enlaza(int32_t nodo, int32_t otro)
    {
        nodosArray[nodo].siguiente = otro;
        nodosArray[nodo].anterior = otro;
    }

    // Puts the nodes from `desde` to the end of the array at the front of the free chain.
    void EncadenaLibres(int32_t desde)
    {
        if (desde >= capacidad) {
            if (desde == NUM_CABEZAS) Enlaza(CABEZA_LIBRES, CABEZA_LIBRES);
            return;
        }
        const int32_t primeroViejo = desde == NUM_CABEZAS ? CABEZA_LIBRES : nodosArray[CABEZA_LIBRES].siguiente;
        for (int32_t i = desde; i < capacidad; ++i) {
            nodosArray[i].anterior = i == desde ? CABEZA_LIBRES : i - 1;
            nodosArray[i].siguiente = i + 1 < capacidad ? i + 1 : primeroViejo;
        }
        if (primeroViejo == CABEZA_LIBRES) {
            nodosArray[CABEZA_LIBRES].anterior = capacidad - 1;
        } else {
            nodosArray[primeroViejo].anterior = capacidad - 1;
        }
        nodosArray[CABEZA_LIBRES].siguiente = desde;
    }

    void QuitaDeCadena(int32_t nodo)
    {
        const int32_t s = nodosArray[nodo].siguiente;
        const int32_t a = nodosArray[nodo].anterior;
        nodosArray[a].siguiente = s;
        nodosArray[s].anterior = a;
    }

    uint8_t creada = 0;
    int32_t capacidad = 0;  // nodes, heads included
    int32_t numNodos = 0;  // used nodes, heads included
    int32_t capacidadPedida = 0;
    int32_t crecimiento = 0;
    Nodo* nodosArray = nullptr;
    int32_t numIteradores = 0;
};
