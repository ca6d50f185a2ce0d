#include "Main/Arranque/MensajeEstado.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

MensajeEstado* g_MensajeEstado = nullptr;

int MensajeEstado::Inicializa()
{
    m_restantes = 0;
    m_texto[0] = '\0';
    m_inicializado = true;
    return 0;
}

void MensajeEstado::Libera() { m_inicializado = false; }

void MensajeEstado::Pon(const char* texto)
{
    if (texto == nullptr) texto = "";
    std::strncpy(m_texto, texto, kLongitudMaxima);
    m_texto[kLongitudMaxima] = '\0';
    m_restantes = kActualizaciones;
}

void MensajeEstado::Cuenta()
{
    if (m_restantes > 0) --m_restantes;
}

const char* MensajeEstado::Get() const { return m_restantes > 0 ? m_texto : nullptr; }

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
