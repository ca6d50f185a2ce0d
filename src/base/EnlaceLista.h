// Tracked references. An entity that can be referenced derives from `Referenciable`, which keeps
// the head of a ring of every `EnlaceLista` pointing at it; when the entity goes away it unlinks
// them all, so every reference to it then reads null instead of dangling.
//
//   Enlace<Bicho> objetivo;
//   objetivo.Enlaza(bicho);
//   ...
//   if (Bicho* b = objetivo.Get()) ...   // null once the bicho is destroyed
#pragma once

#include <cstdint>

class Referenciable;

class EnlaceLista {
public:
    EnlaceLista() = default;
    // Links to the same target as the source (right after the target's head), or stays empty.
    EnlaceLista(const EnlaceLista& otro);
    // Unlinks from the current target, then links to the source's target (when they differ).
    EnlaceLista& operator=(const EnlaceLista& otro);
    // A link that goes away leaves its ring, so the ring never holds a dead link.
    ~EnlaceLista() { Desenlaza(); }

    // Target null, next and previous to itself (the head of an entity's ring, or an empty link).
    void InicializaCabeza();
    // Links to the target (right after its head); null leaves the link empty. A link that was
    // linked is unlinked first.
    void Enlaza(Referenciable* objetivo);
    // Leaves the ring; the target becomes null. Returns the former next link.
    EnlaceLista* Desenlaza();
    // Unlinks every link of a head's ring and clears its target.
    static void DesenlazaTodos(EnlaceLista& cabeza);

    Referenciable* GetObjetivo() const { return objetivo; }
    bool IsEnlazado() const { return objetivo != nullptr; }

private:
    Referenciable* objetivo = nullptr;
    EnlaceLista* siguiente = this;
    EnlaceLista* anterior = this;
};

// A tracked reference with one 32-bit value beside it.
class EnlaceListaConValor : public EnlaceLista {
public:
    EnlaceListaConValor() = default;
    EnlaceListaConValor(const EnlaceListaConValor&) = default;
    // Relinks to the source's target (when the two differ) and copies the value in any case.
    EnlaceListaConValor& operator=(const EnlaceListaConValor& otro)
    {
        EnlaceLista::operator=(otro);
        valor = otro.valor;
        return *this;
    }
    int32_t valor = 0;
};

// Base of every entity that tracked references may point at.
class Referenciable {
public:
    Referenciable() { cabezaEnlaces.InicializaCabeza(); }
    // A copy is a new entity: nobody references it yet.
    Referenciable(const Referenciable&) : Referenciable() {}
    Referenciable& operator=(const Referenciable&) { return *this; }
    virtual ~Referenciable() { EnlaceLista::DesenlazaTodos(cabezaEnlaces); }

    // Makes every reference to this entity read null now (an entity leaving the world).
    void DesenlazaReferencias() { EnlaceLista::DesenlazaTodos(cabezaEnlaces); }
    EnlaceLista& GetCabezaEnlaces() { return cabezaEnlaces; }

private:
    EnlaceLista cabezaEnlaces;
};

// The typed face of a tracked reference.
template <class T>
class Enlace : public EnlaceLista {
public:
    Enlace() = default;
    explicit Enlace(T* objetivo) { Enlaza(objetivo); }
    void Enlaza(T* objetivo) { EnlaceLista::Enlaza(objetivo); }
    T* Get() const { return static_cast<T*>(GetObjetivo()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return IsEnlazado(); }
};
