#include "Main/Arranque/MensajeEstado.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

MensajeEstado* g_MensajeEstado = nullptr;

int MensajeEstado::Inicializa()
{
    restantes = 0;
    texto[0] = '\0';
    inicializado = true;
    return 0;
}

void MensajeEstado::Libera() { inicializado = false; }

void MensajeEstado::Pon(const char* nuevo)
{
    if (nuevo == nullptr) nuevo = "";
    std::strncpy(texto, nuevo, kLongitudMaxima);
    texto[kLongitudMaxima] = '\0';
    restantes = kActualizaciones;
}

void MensajeEstado::Cuenta()
{
    if (restantes > 0) --restantes;
}

const char* MensajeEstado::Get() const { return restantes > 0 ? texto : nullptr; }

void AvisoEstado(const char* formato, ...)
{
    if (g_MensajeEstado == nullptr || formato == nullptr) return;
    // vsnprintf truncates safely; Pon cuts the text to 255 characters again.
    char texto[MensajeEstado::kLongitudMaxima + 1];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(texto, sizeof texto, formato, argumentos);
    va_end(argumentos);
    g_MensajeEstado->Pon(texto);
}
