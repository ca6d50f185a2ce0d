// The ten playable characters of the squad as the in-game interface names them: the key that
// selects each one (a character code), its ally identity (`IdentidadAliado`), the layout element
// that shows its face and its roster name. One fixed table of ten rows in this order:
//
//   '1' COMANDO (1), '2' FRANCOTIRADOR (2), '3' LANCHERO (6), '4' ARTIFICIERO (4),
//   '5' CONDUCTOR (3), '6' ESPIA (5), '7' MIRELDA (7), '8' RATERO (8), '9' BRUNDO (9),
//   '9' TARBEK (10)
//
// The dog and the pilot share key '9': the key selects the dog when the squad has it, else the
// pilot. The backpack panels are shown in the order of their characters' keys.
#pragma once

#include <cstdint>
#include <iterator>

constexpr int32_t NUM_TECLAS_PERSONAJE = 10;

struct FilaTeclaPersonaje {
    int32_t tecla;  // character code
    int32_t identidad;
    const char* elementoCara;  // the face's element name
    const char* nombre;  // upper-case roster name
};

// Row 0 to 9 of the table; null outside.
const FilaTeclaPersonaje* GetFilaTeclaPersonaje(int32_t fila);

// The identity of the first row with the key whose identity has a character in the roster now;
// 0 when none.
int32_t GetIdentidadPorTecla(int32_t tecla);
// The name of that same row; null when none.
const char* GetNombrePorTecla(int32_t tecla);
// The name of the row of the identity; null when no row has it.
const char* GetNombrePorIdentidad(int32_t identidad);
// The face element of the row of the identity; 0 when no row has it.
int32_t GetElementoCaraPorIdentidad(int32_t identidad);
// The identity, or the key, of the first row whose name equals the name without regard to case;
// 0 when none does.
int32_t GetIdentidadPorNombreTabla(const char* nombre);
int32_t GetTeclaPorNombre(const char* nombre);
// Whether the key of name A is greater than the key of name B; a name the table lacks counts as
// key 0.
bool VaDespues(const char* nombreA, const char* nombreB);

// Sorts a sequence by its characters' keys, ascending: a pass swapping every neighbouring pair
// for which `VaDespues` holds, repeated until a pass swaps none. Names outside the table go
// first; elements of equal keys (the dog's and the pilot's) keep their order. `nombreDe` gives an
// element's character name.
template <class Iterador, class NombreDe>
void OrdenaPorTeclaPersonaje(Iterador inicio, Iterador fin, NombreDe nombreDe)
{
    if (inicio == fin) return;
    bool cambiado = true;
    while (cambiado) {
        cambiado = false;
        for (Iterador a = inicio, b = std::next(inicio); b != fin; ++a, ++b) {
            if (VaDespues(nombreDe(*a), nombreDe(*b))) {
                std::iter_swap(a, b);
                cambiado = true;
            }
        }
    }
}
