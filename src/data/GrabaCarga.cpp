#include "data/GrabaCarga.h"

#include "base/ArrayPuntos.h"

#include <cstring>
#include <new>
#include <vector>

namespace {
char g_CadenaVacia[1] = {'\0'};
constexpr uint32_t kTamNombre = 32;
}  // namespace

int32_t GrabaCargaBytes(FlujoGrabaCarga* flujo, int32_t direccion, void* campo, uint32_t cuenta)
{
    if (cuenta == 0) return 0;
    if (flujo == nullptr || campo == nullptr) return 1;
    const uint32_t hecho = direccion ? flujo->Escribe(campo, cuenta) : flujo->Lee(campo, cuenta);
    return hecho == cuenta ? 0 : 1;
}

int32_t GrabaCargaTextoConLargo(int32_t direccion, std::unique_ptr<char[]>& texto, uint32_t largoMaximo,
                                FlujoGrabaCarga* flujo)
{
    if (direccion) {
        if (texto == nullptr) return 1;
        uint32_t largo = uint32_t(std::strlen(texto.get())) + 1;
        if (GrabaCargaValor(GRABA, &largo, flujo)) return 1;
        return GrabaCargaBytes(flujo, GRABA, texto.get(), largo);
    }
    uint32_t largo = 0;
    if (GrabaCargaValor(CARGA, &largo, flujo)) return 1;
    if (largo == 0 || largo > largoMaximo || largo > flujo->GetRestantes()) return 1;
    std::unique_ptr<char[]> nuevo(new (std::nothrow) char[largo]);
    if (!nuevo || GrabaCargaBytes(flujo, CARGA, nuevo.get(), largo)) return 1;
    if (nuevo[largo - 1] != '\0' || std::strlen(nuevo.get()) != largo - 1) return 1;
    texto = std::move(nuevo);
    return 0;
}

int32_t GrabaCargaValor(int32_t direccion, bool* valor, FlujoGrabaCarga* flujo)
{
    uint8_t b = *valor ? 1 : 0;
    const int32_t r = GrabaCargaValor(direccion, &b, flujo);
    if (r == 0 && !direccion) *valor = b != 0;
    return r;
}

int32_t GrabaCargaVector(int32_t direccion, Vector3D* v, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &v->x, flujo) || GrabaCargaValor(direccion, &v->y, flujo) ||
        GrabaCargaValor(direccion, &v->z, flujo))
        return 1;
    return 0;
}

int32_t GrabaCargaCadena(int32_t direccion, char* buffer, uint32_t capacidad, FlujoGrabaCarga* flujo)
{
    if (direccion) {
        uint32_t l = 0;
        if (buffer != nullptr && capacidad > 0)
            l = static_cast<uint32_t>(detalle_graba_carga::LongitudAcotada(buffer, capacidad - 1)) + 1;
        if (GrabaCargaValor(GRABA, &l, flujo)) return 1;
        if (l == 0) return 0;
        const char fin = '\0';
        if (flujo->Escribe(buffer, l - 1) != l - 1 || flujo->Escribe(&fin, 1) != 1) return 1;
        return 0;
    }
    uint32_t l = 0;
    if (GrabaCargaValor(CARGA, &l, flujo)) return 1;
    if (l == 0) {
        if (buffer != nullptr && capacidad > 0) buffer[0] = '\0';
        return 0;
    }
    if (buffer == nullptr || l > capacidad || l > flujo->GetRestantes()) return 1;
    std::vector<char> texto(l);
    if (flujo->Lee(texto.data(), l) != l || texto[l - 1] != '\0') return 1;  // short, or not a text ended by its NUL
    std::memcpy(buffer, texto.data(), l);
    return 0;
}

int32_t GrabaCargaNombre(int32_t direccion, char* nombre32, FlujoGrabaCarga* flujo)
{
    char tmp[kTamNombre] = {};
    if (direccion) {
        std::memcpy(tmp, nombre32, detalle_graba_carga::LongitudAcotada(nombre32, kTamNombre - 1));
        return GrabaCargaCadena(GRABA, tmp, kTamNombre, flujo);
    }
    if (GrabaCargaCadena(CARGA, tmp, kTamNombre, flujo)) return 1;
    std::memcpy(nombre32, tmp, kTamNombre);
    nombre32[kTamNombre - 1] = '\0';
    return 0;
}

char* CadenaVaciaCompartida() { return g_CadenaVacia; }

void LiberaCadenaDinamica(char*& texto)
{
    if (texto != g_CadenaVacia) delete[] texto;
    texto = g_CadenaVacia;
}

int32_t GrabaCargaCadenaDinamica(int32_t direccion, char** texto, FlujoGrabaCarga* flujo)
{
    char tmp[kTamNombre] = {};
    if (direccion) {
        if (*texto != nullptr) std::memcpy(tmp, *texto, detalle_graba_carga::LongitudAcotada(*texto, kTamNombre - 1));
        return GrabaCargaCadena(GRABA, tmp, kTamNombre, flujo);
    }
    if (GrabaCargaCadena(CARGA, tmp, kTamNombre, flujo)) return 1;
    LiberaCadenaDinamica(*texto);
    if (tmp[0] != '\0') {
        const size_t n = std::strlen(tmp) + 1;
        *texto = new char[n];
        std::memcpy(*texto, tmp, n);
    }
    return 0;
}

int32_t GrabaCargaParesEnteros(int32_t direccion, ArrayPuntos* array, FlujoGrabaCarga* flujo)
{
    if (direccion) {
        if (array->cuenta == 0) return 1;
        uint32_t cuenta = array->cuenta;
        if (GrabaCargaValor(GRABA, &cuenta, flujo)) return 1;
    } else {
        if (array->cuenta != 0) return 1;
        uint32_t cuenta = 0;
        if (GrabaCargaValor(CARGA, &cuenta, flujo)) return 1;
        // The count must fit in what the payload still holds before it is allocated.
        if (uint64_t{cuenta} * 8 > flujo->GetRestantes() || array->Redimensiona(cuenta) != 0) return 1;
    }
    for (uint32_t i = 0; i < array->cuenta; ++i)
        if (GrabaCargaValor(direccion, &array->puntos[i].x, flujo) ||
            GrabaCargaValor(direccion, &array->puntos[i].y, flujo))
            return 1;
    return 0;
}
