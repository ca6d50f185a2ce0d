#include "Juego/Mundo/ServiciosBichoMundo.h"

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"

int32_t ServiciosBichoMundo::GetNumEscenario(const char* nombre)
{
    return g_Mundo ? g_Mundo->GetNumEscenario(nombre) : -1;
}

bool ServiciosBichoMundo::HayGeometria(int32_t escenario)
{
    return g_Mundo && g_Mundo->GetGeometriaEscenario(escenario) != nullptr;
}

PoligonoMapa* ServiciosBichoMundo::GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr;
}

PoligonoMapa* ServiciosBichoMundo::GetPoligonoEncima(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoEncima(punto.x, punto.y, punto.z) : nullptr;
}

float ServiciosBichoMundo::GetAlturaEn(const PoligonoMapa* poligono, float x, float y, float z)
{
    return poligono ? poligono->GetAlturaEn(x, y) : z;
}

int32_t ServiciosBichoMundo::LeeBichos(const NodoDatos* nodo, Bicho* portador)
{
    return g_Mundo ? g_Mundo->LeeBichos(nodo, portador) : 1;
}
