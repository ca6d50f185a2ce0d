#include "Juego/Comun/PosMundo.h"

#include "base/GeometriaEscenarioInterfaz.h"

bool MismoEscenarioPos(const PosMundo& a, const PosMundo& b)
{
    if (!a.poligono || !b.poligono || !g_InterfazGeometriaEscenario) return false;
    GeometriaEscenario* escenaA = g_InterfazGeometriaEscenario->GetGeometria(a.poligono);
    return escenaA && escenaA == g_InterfazGeometriaEscenario->GetGeometria(b.poligono);
}

bool MismaPosicion(const PosMundo& a, const PosMundo& b)
{
    if (!MismoEscenarioPos(a, b)) return false;
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz <= 25.0f;
}
