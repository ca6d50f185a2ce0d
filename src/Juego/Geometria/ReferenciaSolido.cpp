#include "Juego/Geometria/ReferenciaSolido.h"

#include "Juego/Geometria/GeometriaEscenario.h"

ServiciosSolidos g_ServiciosSolidos;

Vector3D ReferenciaSolido::GetPosicion() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPosicion(bicho_) : Vector3D{};
    if (objeto_ && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetPosicion(objeto_);
    return {};
}

Vector3D ReferenciaSolido::GetPosicionAlternativa() const
{
    CaraSolidoTramoPared* tramos = g_ServiciosSolidos.tramosPared;
    if (bicho_ || !objeto_ || !tramos || tramos->GetPrimerPoligono(objeto_)) return GetPosicion();
    return tramos->GetSegundoPunto(objeto_);
}

int32_t ReferenciaSolido::GetAngulo() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetAngulo(bicho_) : 0;
    if (objeto_ && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetAngulo(objeto_);
    return 0;
}

VolumenColision* ReferenciaSolido::GetVolumen() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetVolumen(bicho_) : nullptr;
    if (objeto_ && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetVolumen(objeto_);
    return nullptr;
}

PoligonoMapa* ReferenciaSolido::GetPoligono() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPoligono(bicho_) : nullptr;
    CaraSolidoTramoPared* tramos = g_ServiciosSolidos.tramosPared;
    if (!objeto_ || !tramos) return nullptr;
    PoligonoMapa* primero = tramos->GetPrimerPoligono(objeto_);
    return primero ? primero : tramos->GetSegundoPoligono(objeto_);
}

PoligonoMapa* ReferenciaSolido::GetPoligonoB() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetPoligono(bicho_) : nullptr;
    if (objeto_ && g_ServiciosSolidos.tramosPared) return g_ServiciosSolidos.tramosPared->GetPrimerPoligono(objeto_);
    return nullptr;
}

int32_t ReferenciaSolido::GetEscenario() const
{
    if (bicho_) return g_ServiciosSolidos.bichos ? g_ServiciosSolidos.bichos->GetEscenario(bicho_) : -1;
    return objeto_ ? GetEscenarioDePoligono(GetPoligono()) : -1;
}
