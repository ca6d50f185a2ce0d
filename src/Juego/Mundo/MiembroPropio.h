// An owned member whose class may be one this file cannot see (a manager of a later part of the
// game, only declared). The code that creates the object sees its class, so that is where the
// member learns how to release it: `Pon` records a release function (by default `delete`),
// and `Borra` runs it from anywhere, class known or not. Empty (null) until something is put in.
//
//   MiembroPropio<GestorRuidos> gestorRuidos;       // in the world, GestorRuidos only declared
//   mundo.gestorRuidos.Pon(new GestorRuidos);       // where GestorRuidos is complete
//   mundo.gestorRuidos.Borra();                     // anywhere
//
// `Cara` names an optional narrow face of the object (a base class) that the owner calls
// without knowing the object's class; it is found when the object is put in.
#pragma once

#include <type_traits>
#include <utility>

template <class T, class Cara = void>
class MiembroPropio {
public:
    using Liberador = void (*)(T*);

    MiembroPropio() = default;
    ~MiembroPropio() { Borra(); }
    MiembroPropio(const MiembroPropio&) = delete;
    MiembroPropio& operator=(const MiembroPropio&) = delete;
    MiembroPropio(MiembroPropio&& otro) noexcept { Toma(otro); }
    MiembroPropio& operator=(MiembroPropio&& otro) noexcept
    {
        if (this != &otro) {
            Borra();
            Toma(otro);
        }
        return *this;
    }

    // Takes the object (the one held before is released first), to be deleted through
    // `delete`; the class must be complete here.
    void Pon(T* objeto) { Pon(objeto, &Suprime); }
    // The same, released through `libera`.
    void Pon(T* nuevo, Liberador liberador)
    {
        Borra();
        if (!nuevo || !liberador) return;
        objeto = nuevo;
        libera = liberador;
        if constexpr (!std::is_void_v<Cara>) cara = nuevo;
    }
    // Takes an object together with its face and its release function, where the object's class
    // cannot be seen.
    void Pon(T* nuevo, Cara* nuevaCara, Liberador liberador) requires(!std::is_void_v<Cara>)
    {
        Borra();
        if (!nuevo || !liberador) return;
        objeto = nuevo;
        libera = liberador;
        cara = nuevaCara;
    }
    // Releases the held object, if any; the member reads null from then on.
    void Borra()
    {
        if (!objeto) return;
        T* soltado = std::exchange(objeto, nullptr);
        const Liberador liberador = std::exchange(libera, nullptr);
        cara = nullptr;
        liberador(soltado);
    }

    T* Get() const { return objeto; }
    T* operator->() const { return objeto; }
    explicit operator bool() const { return objeto != nullptr; }
    auto* GetCara() const requires(!std::is_void_v<Cara>) { return cara; }

private:
    static void Suprime(T* objeto)
    {
        static_assert(sizeof(T) > 0, "deleting needs the complete class");
        delete objeto;
    }
    void Toma(MiembroPropio& otro)
    {
        objeto = std::exchange(otro.objeto, nullptr);
        libera = std::exchange(otro.libera, nullptr);
        cara = std::exchange(otro.cara, nullptr);
    }

    T* objeto = nullptr;
    Liberador libera = nullptr;
    std::conditional_t<std::is_void_v<Cara>, void*, Cara*> cara = nullptr;
};
