#include "Juego/Geometria/ReferenciaSolido.h"

#include "Juego/Geometria/CuerpoBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "base/RegistroCaras.h"

ServiciosSolidos g_ServiciosSolidos;

namespace {
bool HaySolidosEscenario() { return g_ServiciosSolidos.solidosEscenario != nullptr; }
const AltaGrupoCara ALTA_SOLIDOS{"g_ServiciosSolidos", "the scenery solids a solid reference reads",
                                 "scenery behaviours' logic", &HaySolidosEscenario};
}  // namespace

Vector3D ReferenciaSolido::GetPosicion() const
{
    if (bicho) return bicho->GetPosicion();
    if (objeto && g_ServiciosSolidos.solidosEscenario) return g_ServiciosSolidos.solidosEscenario->GetPosicion(objeto);
    return {};
}

Vector3D ReferenciaSolido::GetPosicionAlternativa() const
{
    CaraSolidoEscenario* solidos = g_ServiciosSolidos.solidosEscenario;
    if (bicho || !objeto || !solidos || solidos->GetPrimerPoligono(objeto)) return GetPosicion();
    return solidos->GetSegundoPunto(objeto);
}

int32_t ReferenciaSolido::GetAngulo() const
{
    if (bicho) return static_cast<int32_t>(bicho->GetAngulo());
    if (objeto && g_ServiciosSolidos.solidosEscenario) return g_ServiciosSolidos.solidosEscenario->GetAngulo(objeto);
    return 0;
}

VolumenColision* ReferenciaSolido::GetVolumen() const
{
    if (bicho) return bicho->GetVolumenColision();
    if (objeto && g_ServiciosSolidos.solidosEscenario) return g_ServiciosSolidos.solidosEscenario->GetVolumen(objeto);
    return nullptr;
}

PoligonoMapa* ReferenciaSolido::GetPoligono() const
{
    if (bicho) return bicho->GetPoligono();
    CaraSolidoEscenario* solidos = g_ServiciosSolidos.solidosEscenario;
    if (!objeto || !solidos) return nullptr;
    PoligonoMapa* primero = solidos->GetPrimerPoligono(objeto);
    return primero ? primero : solidos->GetSegundoPoligono(objeto);
}

PoligonoMapa* ReferenciaSolido::GetPoligonoB() const
{
    if (bicho) return bicho->GetPoligono();
    if (objeto && g_ServiciosSolidos.solidosEscenario)
        return g_ServiciosSolidos.solidosEscenario->GetPrimerPoligono(objeto);
    return nullptr;
}

int32_t ReferenciaSolido::GetEscenario() const
{
    if (bicho) return bicho->GetEscenario();
    return objeto ? GetEscenarioDePoligono(GetPoligono()) : -1;
}
