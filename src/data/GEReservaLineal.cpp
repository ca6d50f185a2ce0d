#include "data/GEReservaLineal.h"

#include <algorithm>

namespace {
constexpr size_t kCrecimientoTabla = 3;
constexpr uint64_t kMaxTamBloque = 1u << 30;
}  // namespace

int32_t GEReservaLineal::Inicializa(uint32_t tamElemento, uint32_t numElementos)
{
    Libera();
    const uint64_t tam = uint64_t{tamElemento} * numElementos;
    if (tam == 0 || tam > kMaxTamBloque) return 1;
    tamBloque = static_cast<uint32_t>(tam);
    bloques.resize(kCrecimientoTabla);
    bloques[0] = std::make_unique<uint8_t[]>(tamBloque);
    bloqueActual = 0;
    actual = bloques[0].get();
    desplazamiento = 0;
    inicializado = true;
    return 0;
}

void* GEReservaLineal::Reserva(uint32_t n)
{
    // A piece never spans two blocks, so a request larger than a block cannot be served.
    if (!inicializado || n > tamBloque) return nullptr;
    if (uint64_t{desplazamiento} + n <= tamBloque) {
        void* p = actual + desplazamiento;
        desplazamiento += n;
        return p;
    }
    ++bloqueActual;
    if (static_cast<size_t>(bloqueActual) >= bloques.size()) bloques.resize(bloques.size() + kCrecimientoTabla);
    if (!bloques[bloqueActual]) bloques[bloqueActual] = std::make_unique<uint8_t[]>(tamBloque);
    actual = bloques[bloqueActual].get();
    desplazamiento = n;
    return actual;
}

void GEReservaLineal::Reinicia()
{
    if (!inicializado) return;
    bloqueActual = 0;
    actual = bloques[0].get();
    desplazamiento = 0;
}

void GEReservaLineal::Libera()
{
    if (!inicializado) return;
    bloques.clear();
    bloques.shrink_to_fit();
    actual = nullptr;
    bloqueActual = 0;
    desplazamiento = 0;
    tamBloque = 0;
    inicializado = false;
}

int32_t GEReservaLineal::GetNumBloques() const
{
    return static_cast<int32_t>(
        std::count_if(bloques.begin(), bloques.end(), [](const auto& b) { return b != nullptr; }));
}

char* VaciaCadenaMotor(char* buffer)
{
    if (buffer != nullptr) buffer[0] = '\0';
    return buffer;
}
