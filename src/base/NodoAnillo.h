// A node of the list ring: previous, next and one value word (a pointer or an integer).
#pragma once

#include <cstdint>

struct NodoAnillo {
    NodoAnillo* anterior;
    NodoAnillo* siguiente;
    uintptr_t valor;
};
