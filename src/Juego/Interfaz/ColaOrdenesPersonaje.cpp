#include "Juego/Interfaz/ColaOrdenesPersonaje.h"

#include <cstring>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Ordenes/GrabaCargaOrden.h"
#include "Juego/Ordenes/SustitucionOrdenes.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

int32_t ColaOrdenesPersonaje::Vincula(const char* token)
{
    VaciaOrdenes();
    Limpia();
    if (token) {
        const std::size_t n = strnlen(token, LARGO_NOMBRE);
        std::memcpy(nombre, token, n);
    }
    identidad = GetIdentidadPorNombre(nombre);
    bicho.Enlaza(GetBichoPlantilla(identidad));
    vinculada = 1;
    return 0;
}

void ColaOrdenesPersonaje::Limpia()
{
    std::memset(nombre, 0, sizeof(nombre));
    identidad = 0;
    bicho.Enlaza(nullptr);
    enCurso = 0;
}

void ColaOrdenesPersonaje::Libera()
{
    VaciaOrdenes();
    vinculada = 0;
}

void ColaOrdenesPersonaje::Encola(const Orden& orden)
{
    if (!ordenes.empty() && IsOrdenSustituible(ordenes.back(), orden)) ordenes.pop_back();
    ordenes.push_back(orden);
}

bool ColaOrdenesPersonaje::IsOcupado(Bicho* personaje)
{
    auto* compor = dynamic_cast<ComporUsuario*>(personaje->GetCompor());
    if (!compor) return false;
    return compor->GetAccionActual() != nullptr || compor->GetEstadoMovimiento() == 1;
}

void ColaOrdenesPersonaje::Actualiza()
{
    if (!enCurso) return;
    Bicho* personaje = bicho.Get();
    if (!personaje || personaje->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO)) return;
    if (!ordenes.empty()) {
        if (IsOcupado(personaje)) return;
        // Taken out before it is sent: whatever the delivery sets off may queue again.
        Orden orden = ordenes.front();
        ordenes.pop_front();
        GetEnvioOrdenesPaneles().EnviaOrden(personaje, orden);
        return;
    }
    auto* compor = dynamic_cast<ComporUsuario*>(personaje->GetCompor());
    if (!compor || compor->GetAccionActual() == nullptr) enCurso = 0;
}

int32_t ColaOrdenesPersonaje::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        Libera();
        Limpia();
    }
    if (GrabaCargaValor(direccion, &vinculada, flujo) != 0) {
        vinculada = 0;
        return 1;
    }
    if (!vinculada) return 0;

    const auto falla = [&] {
        if (!direccion) {
            VaciaOrdenes();
            Limpia();
            vinculada = 0;
        }
        return 1;
    };
    if (GrabaCargaBytes(flujo, direccion, nombre, LARGO_NOMBRE) != 0) return falla();
    if (!direccion) {
        // Read to the first zero; nothing after it is kept.
        const std::size_t n = strnlen(nombre, LARGO_NOMBRE);
        std::memset(nombre + n, 0, sizeof(nombre) - n);
    }
    if (GrabaCargaValor(direccion, &identidad, flujo) != 0) return falla();
    if (!direccion && (identidad < 0 || identidad >= NUM_IDENTIDADES_ALIADO)) return falla();
    if (GrabaCargaReferenciaBicho(direccion, &bicho, flujo) != 0) return falla();
    if (GrabaCargaValor(direccion, &enCurso, flujo) != 0) return falla();

    uint32_t cuenta = uint32_t(ordenes.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
    if (direccion) {
        for (Orden& orden : ordenes)
            if (GrabaCargaOrden(1, flujo, &orden) != 0) return 1;
        return 0;
    }
    if (uint64_t(cuenta) * BYTES_MINIMOS_ORDEN > flujo->GetRestantes()) return falla();
    for (uint32_t i = 0; i < cuenta; ++i) {
        Orden orden;
        if (GrabaCargaOrden(0, flujo, &orden) != 0) return falla();
        Encola(orden);
    }
    return 0;
}
