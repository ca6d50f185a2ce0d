// An owned object whose class the holder may not see (a manager of a later part of the game, only
// declared): a `std::unique_ptr` whose deleter was chosen where the class is complete. The code
// that creates the object hands it over through `PonPropio`, which records how to release it (by
// default `delete`); the holder then releases it from anywhere, class known or not.
//
//   Propio<GestorRuidos> gestorRuidos;                // GestorRuidos only declared
//   PonPropio(gestorRuidos, new GestorRuidos);        // where GestorRuidos is complete
//   gestorRuidos.reset();                             // anywhere
//
// `Cara` names an optional narrow face of the object (a base class) that the holder calls without
// knowing the object's class; it is found when the object is put in, and `CaraDe` reads it.
#pragma once

#include <memory>
#include <type_traits>

template <class T, class Cara = void>
struct LiberadorPropio {
    void (*libera)(T*) = nullptr;
    std::conditional_t<std::is_void_v<Cara>, void*, Cara*> cara = nullptr;

    void operator()(T* objeto) const
    {
        if (libera) libera(objeto);
    }
};

template <class T, class Cara = void>
using Propio = std::unique_ptr<T, LiberadorPropio<T, Cara>>;

// Deletes through the object's own class; instantiated only where that class is complete.
template <class T>
void SuprimePropio(T* objeto)
{
    static_assert(sizeof(T) > 0, "deleting needs the complete class");
    delete objeto;
}

// Takes the object, released through `libera` (the one held before is released first). A null
// object or release function leaves the holder empty.
template <class T, class Cara>
void PonPropio(Propio<T, Cara>& miembro, std::type_identity_t<T>* objeto, void (*libera)(std::type_identity_t<T>*))
{
    miembro.reset();
    if (!objeto || !libera) return;
    LiberadorPropio<T, Cara> liberador;
    liberador.libera = libera;
    if constexpr (!std::is_void_v<Cara>) liberador.cara = objeto;
    miembro = Propio<T, Cara>(objeto, liberador);
}
// The same, deleted through `delete`; the class must be complete here.
template <class T, class Cara>
void PonPropio(Propio<T, Cara>& miembro, std::type_identity_t<T>* objeto)
{
    PonPropio(miembro, objeto, &SuprimePropio<T>);
}
// Takes an object together with its face and its release function, where the object's class
// cannot be seen.
template <class T, class Cara>
requires(!std::is_void_v<Cara>) void PonPropio(Propio<T, Cara>& miembro, std::type_identity_t<T>* objeto,
                                               std::type_identity_t<Cara>* cara,
                                               void (*libera)(std::type_identity_t<T>*))
{
    miembro.reset();
    if (!objeto || !libera) return;
    miembro = Propio<T, Cara>(objeto, LiberadorPropio<T, Cara>{libera, cara});
}

// The face found when the object was put in; null while the holder is empty.
template <class T, class Cara>
requires(!std::is_void_v<Cara>) Cara* CaraDe(const Propio<T, Cara>& miembro)
{
    return miembro ? miembro.get_deleter().cara : nullptr;
}
