#include "Juego/Script/BloquesScript.h"

#include <cstring>

#include "data/GrabaCarga.h"

namespace {

// No script text comes near this; a larger length comes from a damaged save.
constexpr uint32_t LONGITUD_MAXIMA_TEXTO = 1u << 20;

}  // namespace

int32_t GrabaCargaNombreCrudo(int32_t direccion, char* nombre32, FlujoGrabaCarga* flujo)
{
    char bloque[TAM_NOMBRE_SCRIPT];
    std::memcpy(bloque, nombre32, sizeof bloque);
    if (GrabaCargaBytes(flujo, direccion, bloque, sizeof bloque)) return 1;
    if (!direccion) {
        bloque[TAM_NOMBRE_SCRIPT - 1] = '\0';
        std::memcpy(nombre32, bloque, sizeof bloque);
    }
    return 0;
}

int32_t GrabaCargaRelleno(int32_t direccion, uint32_t n, FlujoGrabaCarga* flujo)
{
    uint8_t ceros[8] = {};
    while (n > 0) {
        const uint32_t parte = n < sizeof ceros ? n : static_cast<uint32_t>(sizeof ceros);
        if (GrabaCargaBytes(flujo, direccion, ceros, parte)) return 1;
        n -= parte;
    }
    return 0;
}

std::unique_ptr<char[]> CopiaTextoScript(const char* texto)
{
    if (texto == nullptr) return nullptr;
    const size_t largo = std::strlen(texto) + 1;
    std::unique_ptr<char[]> copia(new (std::nothrow) char[largo]);
    if (copia) std::memcpy(copia.get(), texto, largo);
    return copia;
}

int32_t GrabaCargaTextoScript(int32_t direccion, std::unique_ptr<char[]>& texto, FlujoGrabaCarga* flujo)
{
    int32_t presente = texto ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (!presente) {
        if (!direccion) texto.reset();
        return 0;
    }
    return GrabaCargaTextoConLargo(direccion, texto, LONGITUD_MAXIMA_TEXTO, flujo);
}
