// Class registries: for one family of data-driven classes (behaviours, shapes, script conditions
// and so on), a fixed table that turns the class name written in data and save files into a new
// object of that class, and a live object back into its class name.
//
//   EntradaRegistro<Compor> tabla[] = {Entrada<ComporEscala, Compor>("ComporEscala"), ...};
//   RegistroClases<Compor> registro(tabla);
//   Compor* c = registro.CreaPorNombre("ComporEscala");   // owned by the caller
//   registro.GetNombreDeObjeto(c);                          // "ComporEscala"
//
// A row may name a class that a later part of the game builds: `EntradaPendiente` keeps its
// name and place in the table, and creating it fails exactly as an unknown name does, until the
// part that builds the class turns the row into an `Entrada`.
//
// The identity of an object's class is its `typeid`, read from the live object; a row learns it
// when it creates an object (or from the start-up fill, `LlenaCacheVtables`), so an object is
// named only once its class has been created through the registry at least once. Every
// operation reaches the classes through the row's functions, so a table compiles even while the
// family's base class is only declared.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <typeinfo>

using IdentidadClase = const std::type_info*;

template <class Base>
struct EntradaRegistro {
    // The class name as data files write it (case-sensitive).
    const char* nombre = nullptr;
    // Makes a new, unconfigured object of the class; null when memory runs out. Null in a row
    // whose class is not built yet.
    Base* (*creador)() = nullptr;
    // Deletes an object through its virtual destructor.
    void (*destructor)(Base*) = nullptr;
    // The identity of a live object's exact class.
    IdentidadClase (*identidadDe)(const Base*) = nullptr;
    // Recorded from the first object made; empty until then.
    IdentidadClase identidad = nullptr;
};

namespace detalle_registro {
template <class Clase, class Base>
Base* Crea()
{
    return new (std::nothrow) Clase;
}
template <class Base>
void Destruye(Base* objeto)
{
    delete objeto;
}
template <class Base>
IdentidadClase Identidad(const Base* objeto)
{
    return &typeid(*objeto);
}
}  // namespace detalle_registro

// A row whose creator makes a `Clase` (default construction, nothing configured).
template <class Clase, class Base>
constexpr EntradaRegistro<Base> Entrada(const char* nombre)
{
    return {nombre, &detalle_registro::Crea<Clase, Base>, &detalle_registro::Destruye<Base>,
            &detalle_registro::Identidad<Base>, nullptr};
}

// A row whose class lives in a folder above the table's: the creator is declared beside the
// table, with the family's base, and defined beside the class; the row deletes and names the
// objects through the base's virtual destructor and `typeid`.
template <class Base>
constexpr EntradaRegistro<Base> EntradaPorCreador(const char* nombre, Base* (*creador)())
{
    return {nombre, creador, &detalle_registro::Destruye<Base>, &detalle_registro::Identidad<Base>, nullptr};
}

// A row whose class a later part of the game builds: named, never created.
template <class Base>
constexpr EntradaRegistro<Base> EntradaPendiente(const char* nombre)
{
    return {nombre, nullptr, nullptr, nullptr, nullptr};
}

template <class Base>
class RegistroClases {
public:
    template <uint32_t N>
    explicit RegistroClases(EntradaRegistro<Base> (&tabla)[N]) : entradas(tabla), numero(N)
    {}
    RegistroClases(EntradaRegistro<Base>* tabla, uint32_t n) : entradas(tabla), numero(n) {}

    // The first row whose name equals `nombre` byte for byte, or null.
    EntradaRegistro<Base>* BuscaEntrada(const char* nombre) const
    {
        if (nombre == nullptr) return nullptr;
        for (uint32_t i = 0; i < numero; ++i)
            if (std::strcmp(entradas[i].nombre, nombre) == 0) return &entradas[i];
        return nullptr;
    }

    // A new object of the named class, owned by the caller; null for a name no row has, for a
    // class not built yet, and when memory runs out (the row is then left as it was).
    Base* CreaPorNombre(const char* nombre) const
    {
        EntradaRegistro<Base>* entrada = BuscaEntrada(nombre);
        if (entrada == nullptr || entrada->creador == nullptr) return nullptr;
        Base* objeto = entrada->creador();
        if (objeto != nullptr) entrada->identidad = entrada->identidadDe(objeto);
        return objeto;
    }

    // The name of the row at a position of the table; null at or past the end.
    const char* GetNombrePorIndice(uint32_t indice) const
    {
        return indice < numero ? entradas[indice].nombre : nullptr;
    }

    // The class name of an object: the first row whose recorded identity is the object's; null
    // when none is (a class not in the table, or never created through it).
    const char* GetNombreDeObjeto(const Base* objeto) const
    {
        if (objeto == nullptr) return nullptr;
        IdentidadClase identidad = nullptr;
        for (uint32_t i = 0; i < numero && identidad == nullptr; ++i)
            if (entradas[i].identidadDe != nullptr) identidad = entradas[i].identidadDe(objeto);
        if (identidad == nullptr) return nullptr;
        for (uint32_t i = 0; i < numero; ++i)
            if (entradas[i].identidad != nullptr && *entradas[i].identidad == *identidad) return entradas[i].nombre;
        return nullptr;
    }

    uint32_t GetNumClases() const { return numero; }

    // Records the identity of every row's class: one object of each is made and destroyed at
    // once. A row whose creator fails keeps what it had.
    void LlenaCacheVtables() const
    {
        for (uint32_t i = 0; i < numero; ++i) {
            EntradaRegistro<Base>& entrada = entradas[i];
            if (entrada.creador == nullptr) continue;
            Base* objeto = entrada.creador();
            if (objeto == nullptr) continue;
            entrada.identidad = entrada.identidadDe(objeto);
            entrada.destructor(objeto);
        }
    }

private:
    EntradaRegistro<Base>* entradas;
    uint32_t numero;
};

// The named, program-wide registries (`RegistroCompor::CreaPorNombre(...)`): each derives from
// this with its own table, reached through `Registro()`.
template <class Derivado, class Base>
class RegistroNombrado {
public:
    static EntradaRegistro<Base>* BuscaEntrada(const char* nombre) { return Derivado::Registro().BuscaEntrada(nombre); }
    static Base* CreaPorNombre(const char* nombre) { return Derivado::Registro().CreaPorNombre(nombre); }
    static const char* GetNombrePorIndice(uint32_t indice) { return Derivado::Registro().GetNombrePorIndice(indice); }
    static const char* GetNombreDeObjeto(const Base* objeto) { return Derivado::Registro().GetNombreDeObjeto(objeto); }
    static uint32_t GetNumClases() { return Derivado::Registro().GetNumClases(); }
    static void LlenaCacheVtables() { Derivado::Registro().LlenaCacheVtables(); }
};
