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
    void Pon(T* objeto, Liberador libera)
    {
        Borra();
        if (!objeto || !libera) return;
        objeto_ = objeto;
        libera_ = libera;
        if constexpr (!std::is_void_v<Cara>) cara_ = objeto;
    }
    // Takes an object together with its face and its release function, where the object's class
    // cannot be seen.
    void Pon(T* objeto, Cara* cara, Liberador libera) requires(!std::is_void_v<Cara>)
    {
        Borra();
        if (!objeto || !libera) return;
        objeto_ = objeto;
        libera_ = libera;
        cara_ = cara;
    }
    // Releases the held object, if any; the member reads null from then on.
    void Borra()
    {
        if (!objeto_) return;
        T* objeto = std::exchange(objeto_, nullptr);
        const Liberador libera = std::exchange(libera_, nullptr);
        cara_ = nullptr;
        libera(objeto);
    }

    T* Get() const { return objeto_; }
    T* operator->() const { return objeto_; }
    explicit operator bool() const { return objeto_ != nullptr; }
    auto* GetCara() const requires(!std::is_void_v<Cara>) { return cara_; }

private:
    static void Suprime(T* objeto)
    {
        static_assert(sizeof(T) > 0, "deleting needs the complete class");
        delete objeto;
    }
    void Toma(MiembroPropio& otro)
    {
        objeto_ = std::exchange(otro.objeto_, nullptr);
        libera_ = std::exchange(otro.libera_, nullptr);
        cara_ = std::exchange(otro.cara_, nullptr);
    }

    T* objeto_ = nullptr;
    Liberador libera_ = nullptr;
    std::conditional_t<std::is_void_v<Cara>, void*, Cara*> cara_ = nullptr;
};
