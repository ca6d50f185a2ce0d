#include "Juego/Script/ZonasAlarma.h"

#include <new>

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {
// The bytes of one saved zone: position, key, radius, age.
constexpr uint32_t BYTES_ZONA = 24;
}  // namespace

int32_t ZonasAlarma::Inicializa(int32_t ticks)
{
    if (inicializada) return 1;
    zonas.clear();
    inicializada = 1;
    duracion = ticks;
    return 0;
}

int32_t ZonasAlarma::GetDuracionParametro()
{
    return g_ParGlobal ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(PARAMETRO_DURACION_ZONA_ALARMA), 0) : 0;
}

bool ZonasAlarma::Anade(const Vector3D& posicion, int32_t clave, float radio)
{
    if (!inicializada) return false;
    try {
        zonas.push_back({posicion.x, posicion.y, posicion.z, clave, radio, 0});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ZonasAlarma::Contiene(const Vector3D& posicion, int32_t clave) const
{
    if (!inicializada) return false;
    for (const Zona& z : zonas) {
        if (z.clave != clave) continue;
        const float dx = posicion.x - z.x, dy = posicion.y - z.y, dz = posicion.z - z.z;
        if (dx * dx + dy * dy + dz * dz <= z.radio * z.radio) return true;
    }
    return false;
}

void ZonasAlarma::Actualiza()
{
    if (!inicializada) return;
    std::vector<Zona> quedan;
    quedan.reserve(zonas.size());
    for (Zona z : zonas) {
        ++z.edad;
        if (z.edad <= duracion) quedan.push_back(z);
    }
    zonas.swap(quedan);
}

void ZonasAlarma::Vacia()
{
    inicializada = 0;
    duracion = 0;
    zonas.clear();
}

int32_t ZonasAlarma::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == CARGA) Vacia();
    auto falla = [&] {
        if (direccion == CARGA) Vacia();
        return 1;
    };
    if (GrabaCargaValor(direccion, &inicializada, flujo) != 0) return falla();
    if (!inicializada) return 0;
    if (direccion == CARGA && inicializada != 1) return falla();
    // The flag once more, then the duration.
    uint8_t copia = inicializada;
    if (GrabaCargaValor(direccion, &copia, flujo) != 0 || copia != inicializada) return falla();
    if (GrabaCargaValor(direccion, &duracion, flujo) != 0) return falla();
    int32_t cuenta = static_cast<int32_t>(zonas.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
    if (direccion == CARGA) {
        if (cuenta < 0 || uint64_t(cuenta) * BYTES_ZONA > flujo->GetRestantes()) return falla();
        try {
            zonas.resize(size_t(cuenta));
        } catch (const std::bad_alloc&) {
            return falla();
        }
    }
    for (Zona& z : zonas)
        if (GrabaCargaValor(direccion, &z.x, flujo) != 0 || GrabaCargaValor(direccion, &z.y, flujo) != 0 ||
            GrabaCargaValor(direccion, &z.z, flujo) != 0 || GrabaCargaValor(direccion, &z.clave, flujo) != 0 ||
            GrabaCargaValor(direccion, &z.radio, flujo) != 0 || GrabaCargaValor(direccion, &z.edad, flujo) != 0)
            return falla();
    return 0;
}
