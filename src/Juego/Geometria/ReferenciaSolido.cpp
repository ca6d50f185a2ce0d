#include "Juego/Geometria/ReferenciaSolido.h"

#include "Juego/Geometria/GeometriaEscenario.h"

ServiciosSolidos g_ServiciosSolidos;

Vector3D ReferenciaSolido::GetPosicion() const
{
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPosicion(bicho) : Vector3D{};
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
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetAngulo(bicho) : 0;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetAngulo(objeto);
    return 0;
}

VolumenColision* ReferenciaSolido::GetVolumen() const
{
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetVolumen(bicho) : nullptr;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetVolumen(objeto);
    return nullptr;
}

PoligonoMapa* ReferenciaSolido::GetPoligono() const
{
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPoligono(bicho) : nullptr;
    CaraSolidoTramoPared* tramos = g_ServiciosSolidos.tramosPared;
    if (!objeto || !tramos) return nullptr;
    PoligonoMapa* primero = tramos->GetPrimerPoligono(objeto);
    return primero ? primero : tramos->GetSegundoPoligono(objeto);
}

PoligonoMapa* ReferenciaSolido::GetPoligonoB() const
{
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPoligono(bicho) : nullptr;
    if (objeto && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetPrimerPoligono(objeto);
    return nullptr;
}

int32_t ReferenciaSolido::GetEscenario() const
{
    if (bicho) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetEscenario(bicho) : -1;
    return objeto ? GetEscenarioDePoligono(GetPoligono()) : -1;
}
