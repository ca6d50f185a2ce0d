#include "data/NombreDatos.h"

#include <cctype>
#include <cstring>

bool IsNombreDatosSeguro(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return false;
    if (nombre[0] == '\\' || nombre[0] == '/') return false;
    if (std::isalpha(static_cast<unsigned char>(nombre[0])) && nombre[1] == ':') return false;
    // Every component is looked at: "..", even between other names, climbs out.
    const char* p = nombre;
    while (true) {
        const size_t largo = std::strcspn(p, "\\/");
        if (largo == 2 && p[0] == '.' && p[1] == '.') return false;
        if (p[largo] == '\0') return true;
        p += largo + 1;
    }
}
