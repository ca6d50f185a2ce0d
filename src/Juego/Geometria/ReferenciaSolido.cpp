#include "Juego/Geometria/ReferenciaSolido.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "base/RegistroCaras.h"

ServiciosSolidos g_ServiciosSolidos;

namespace {
bool HaySolidosEscenario() { return g_ServiciosSolidos.tramosPared != nullptr; }
const AltaGrupoCara ALTA_SOLIDOS{"g_ServiciosSolidos", "the scenery solids a solid reference reads",
                                 "scenery behaviours' logic", &HaySolidosEscenario};
}  // namespace

Vector3D ReferenciaSolido::GetPosicion() const
{
    if (bicho) return bicho->posicion;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetPosicion(objeto);
    return {};
}

Vector3D ReferenciaSolido::GetPosicionAlternativa() const
{
    CaraSolidoTramoPared* tramos = g_ServiciosSolidos.tramosPared;
    if (bicho || !objeto || !tramos || tramos->GetPrimerPoligono(objeto)) return GetPosicion();
    return tramos->GetSegundoPunto(objeto);
}

int32_t ReferenciaSolido::GetAngulo() const
{
    if (bicho) return static_cast<int32_t>(bicho->angulo);
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetAngulo(objeto);
    return 0;
}

VolumenColision* ReferenciaSolido::GetVolumen() const
{
    if (bicho) return bicho->volumenColision;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetVolumen(objeto);
    return nullptr;
}

PoligonoMapa* ReferenciaSolido::GetPoligono() const
{
    if (bicho) return bicho->poligono;
    CaraSolidoTramoPared* tramos = g_ServiciosSolidos.tramosPared;
    if (!objeto || !tramos) return nullptr;
    PoligonoMapa* primero = tramos->GetPrimerPoligono(objeto);
    return primero ? primero : tramos->GetSegundoPoligono(objeto);
}

PoligonoMapa* ReferenciaSolido::GetPoligonoB() const
{
    if (bicho) return bicho->poligono;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetPrimerPoligono(objeto);
    return nullptr;
}

int32_t ReferenciaSolido::GetEscenario() const
{
    if (bicho) return bicho->escenario;
    return objeto ? GetEscenarioDePoligono(GetPoligono()) : -1;
}
