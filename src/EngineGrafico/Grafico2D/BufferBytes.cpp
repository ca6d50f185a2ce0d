#include "EngineGrafico/Grafico2D/BufferBytes.h"

#include <cstdlib>
#include <cstring>

BufferBytes::~BufferBytes() { LiberaDatos(); }

void BufferBytes::LiberaDatos()
{
    if (datos != nullptr && propio) std::free(datos);
    datos = nullptr;
}

int32_t BufferBytes::Asigna(uint32_t n, void* origen, int32_t modo)
{
    LiberaDatos();
    propio = 1;
    longitud = 0;
    switch (modo) {
    case COPIA:
        // malloc(0) may answer null; one spare byte keeps an empty copy valid.
        datos = static_cast<uint8_t*>(std::malloc(n + 1u));
        if (datos != nullptr && n > 0) {
            if (origen != nullptr)
                std::memcpy(datos, origen, n);
            else
                std::memset(datos, 0, n);
        }
        longitud = n;
        break;
    case TOMA:
        datos = static_cast<uint8_t*>(origen);
        longitud = n;
        break;
    case RESERVA:
        datos = static_cast<uint8_t*>(std::malloc(n + 1u));
        // Cleared, so that a message sent before every field is written carries no stale bytes.
        if (datos != nullptr) std::memset(datos, 0, n + 1u);
        break;
    case PRESTADO:
        datos = static_cast<uint8_t*>(origen);
        propio = 0;
        longitud = n;
        break;
    default: break;
    }
    tamano = datos != nullptr ? n : 0;
    if (datos == nullptr) longitud = 0;
    cursor = 0;
    error = false;
    crece = false;
    return datos == nullptr ? 1 : 0;
}

bool BufferBytes::Crece(uint32_t minimo)
{
    if (!crece || !propio || datos == nullptr) return false;
    uint64_t nuevo = tamano > 0 ? tamano : 16;
    while (nuevo < minimo) nuevo *= 2;
    if (nuevo > UINT32_MAX - 1u) nuevo = UINT32_MAX - 1u;
    // One spare byte beyond the size, as `Asigna` keeps.
    auto* otro = static_cast<uint8_t*>(std::realloc(datos, size_t(nuevo) + 1u));
    if (otro == nullptr) return false;
    std::memset(otro + tamano, 0, size_t(nuevo) + 1u - tamano);
    datos = otro;
    tamano = uint32_t(nuevo);
    return true;
}

const uint8_t* BufferBytes::Lee(uint32_t n)
{
    if (datos == nullptr) {
        error = true;
        return nullptr;
    }
    if (n == 0) {
        if (cursor == tamano) return datos + cursor;
        const void* cero = std::memchr(datos + cursor, 0, tamano - cursor);
        if (cero == nullptr) {
            error = true;  // a string without its terminator: a malformed message
            return nullptr;
        }
        n = static_cast<uint32_t>(static_cast<const uint8_t*>(cero) - (datos + cursor)) + 1;
    }
    if (n > tamano - cursor) {
        error = true;
        return nullptr;
    }
    const uint8_t* p = datos + cursor;
    cursor += n;
    return p;
}

uint32_t BufferBytes::Escribe(const void* origen, uint32_t n)
{
    if (origen == nullptr || datos == nullptr) {
        error = true;
        return cursor;
    }
    if (n == 0) n = static_cast<uint32_t>(std::strlen(static_cast<const char*>(origen))) + 1;
    if (n > tamano - cursor && (n > UINT32_MAX - cursor || !Crece(cursor + n))) {
        error = true;
        return cursor;
    }
    std::memcpy(datos + cursor, origen, n);
    cursor += n;
    if (cursor > longitud) longitud = cursor;
    return cursor;
}
