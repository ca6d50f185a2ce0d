#include "Juego/Escenarios/LineaRoce.h"

#include <algorithm>
#include <cstring>

#include "data/GrabaCarga.h"

LineaRoce::LineaRoce(const Vector3D& p0, const Vector3D& p1, int32_t giro, int32_t esc) : pos0(p0), pos1(p1)
{
    Precalcula(esc, giro);
}

void LineaRoce::Precalcula(int32_t esc, int32_t giro)
{
    escenario = -1;
    delta = {pos1.x - pos0.x, pos1.y - pos0.y, pos1.z - pos0.z};
    a = {pos0.x, pos0.y};
    b = {pos1.x, pos1.y};
    normal = {-delta.y, delta.x};
    deltaSuelo = {delta.x, delta.y};
    minX = std::min(pos0.x, pos1.x);
    minY = std::min(pos0.y, pos1.y);
    maxX = std::max(pos0.x, pos1.x);
    maxY = std::max(pos0.y, pos1.y);
    giroPermitido = giro;
    escenario = esc;
}

int32_t LineaRoce::GetGiroDeTexto(const char* texto)
{
    if (!texto) return GIRO_AMBOS;
    if (std::strcmp(texto, "CLOCK") == 0) return GIRO_HORARIO;
    if (std::strcmp(texto, "ANTICLOCK") == 0) return GIRO_ANTIHORARIO;
    return GIRO_AMBOS;
}

namespace {

int32_t GrabaCargaPunto(int32_t direccion, Punto2D& p, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &p.x, flujo) | GrabaCargaValor(direccion, &p.y, flujo);
}

}  // namespace

int32_t LineaRoce::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!flujo) return 1;
    if (direccion == CARGA) escenario = -1;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (!presente) return 0;
    // The block: the presence byte again with its three zero bytes, then the fields.
    uint8_t cabeza[4] = {presente, 0, 0, 0};
    int32_t error = GrabaCargaBytes(flujo, direccion, cabeza, sizeof cabeza);
    error |= GrabaCargaValor(direccion, &giroPermitido, flujo);
    for (Vector3D* v : {&pos0, &pos1, &auxiliar, &delta}) error |= GrabaCargaVector(direccion, v, flujo);
    for (Punto2D* p : {&a, &b, &normal, &deltaSuelo}) error |= GrabaCargaPunto(direccion, *p, flujo);
    for (float* f : {&minX, &minY, &maxX, &maxY}) error |= GrabaCargaValor(direccion, f, flujo);
    error |= GrabaCargaValor(direccion, &escenario, flujo);
    if (error) return 1;
    if (direccion == CARGA) presente = cabeza[0];
    return 0;
}
