#include "Main/Arranque/PalabraOpcion.h"

#include <cstring>

#include "Main/Arranque/OpcionesLinea.h"

bool PalabraUnica(const OpcionesLinea* opciones, const char* nombre, std::string& palabra, size_t maximo)
{
    // One byte more than the longest word taken, so that a longer one shows; a second buffer
    // catches a second word.
    char primera[1024];
    char sobra[2];
    int32_t cuenta = 0;
    if (opciones == nullptr || maximo + 1 >= sizeof primera ||
        opciones->GetOpcion(nombre, cuenta, {{primera, maximo + 2}, {sobra, sizeof sobra}}) != 0 || cuenta != 1 ||
        std::strlen(primera) > maximo)
        return false;
    palabra = primera;
    return true;
}

std::vector<std::string> PartesPorComas(const std::string& palabra)
{
    std::vector<std::string> partes;
    size_t inicio = 0;
    while (inicio < palabra.size()) {
        size_t fin = palabra.find(',', inicio);
        if (fin == std::string::npos) fin = palabra.size();
        if (fin > inicio) partes.push_back(palabra.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return partes;
}
