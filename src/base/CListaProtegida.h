// A list with a lock counter of its own, for collections iterated from several places at once:
// every attached `CIteradorListaProtegida` holds one count of the lock, which code that would
// change the collection checks first (`IsBloqueada`).
#pragma once

#include <cstdint>

#include "base/CLista.h"

template <ValorDeLista T = void*>
class CListaProtegida {
public:
    int32_t bloqueos = 0;
    CLista<T> lista;

    bool IsBloqueada() const { return bloqueos != 0; }
};

template <ValorDeLista T = void*>
class CIteradorListaProtegida {
public:
    CIteradorListaProtegida() = default;
    ~CIteradorListaProtegida() { Termina(); }
    CIteradorListaProtegida(const CIteradorListaProtegida&) = delete;
    CIteradorListaProtegida& operator=(const CIteradorListaProtegida&) = delete;

    void Inicia(CListaProtegida<T>* recorrida, bool adelante)
    {
        Termina();
        if (!recorrida) return;
        protegida = recorrida;
        ++protegida->bloqueos;
        iterador.Inicia(&protegida->lista, adelante);
        adjunto = true;
    }
    void Termina()
    {
        if (!adjunto) return;
        if (protegida->bloqueos > 0) --protegida->bloqueos;
        iterador.Termina();
        adjunto = false;
    }
    bool IsAdjunto() const { return adjunto; }

    // The inner iterator: Avanza, Actual, IsFinal, BorraActual.
    CIteradorLista<T> iterador;

private:
    bool adjunto = false;
    CListaProtegida<T>* protegida = nullptr;
};
