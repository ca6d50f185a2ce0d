#include "Juego/Animadores/LecturaAnimacion.h"

#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

TextoLeido ValorTextoAcotado(const NodoDatos* nodo, char* buffer, size_t capacidad)
{
    if (capacidad == 0) return TextoLeido::LARGO;
    buffer[0] = '\0';
    if (nodo == nullptr) return TextoLeido::FALTA;
    // One byte more than the caller's room tells a text that fits from one that does not.
    std::vector<char> completo(capacidad + 1, '\0');
    nodo->ValorCadena(completo.data(), static_cast<int32_t>(completo.size()));
    const size_t largo = std::strlen(completo.data());
    if (largo >= capacidad) return TextoLeido::LARGO;
    std::memcpy(buffer, completo.data(), largo + 1);
    return TextoLeido::BIEN;
}

TextoLeido LeeTextoAcotado(const NodoDatos* padre, const char* tag, char* buffer, size_t capacidad)
{
    if (capacidad > 0) buffer[0] = '\0';
    if (padre == nullptr) return TextoLeido::FALTA;
    return ValorTextoAcotado(padre->GetHijo(tag), buffer, capacidad);
}

bool IgualesSinCaso(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return IgualesSinMayusculas(a, b);
}

void AvisoAnimacion(const char* formato, ...)
{
    char linea[512];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    std::strncat(linea, "\n", sizeof linea - std::strlen(linea) - 1);
    plataforma::SalidaDepuracion(linea);
}
