// How a list stores its elements: one word per node, holding a pointer or an integer.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

template <class T>
concept ValorDeLista = (std::is_pointer_v<T> || std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) <=
                       sizeof(uintptr_t);

template <ValorDeLista T>
inline uintptr_t APalabraLista(T valor)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<uintptr_t>(valor);
    else
        return static_cast<uintptr_t>(valor);
}

template <ValorDeLista T>
inline T DePalabraLista(uintptr_t palabra)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(palabra);
    else
        return static_cast<T>(palabra);
}
