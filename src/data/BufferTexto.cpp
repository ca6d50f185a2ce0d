#include "data/BufferTexto.h"

#include <cstring>

void BufferTexto::Anade(const char* otro)
{
    if (otro != nullptr) texto.append(otro, std::strlen(otro));
}

void BufferTexto::Anade(const char* otro, size_t cuenta)
{
    if (otro != nullptr) texto.append(otro, cuenta);
}
