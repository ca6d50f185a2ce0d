#include "base/PruebaMovimiento.h"

InterfazMovimiento* g_InterfazMovimiento = nullptr;

namespace {
// The planner's settings for a plain test of reachability.
constexpr int32_t OPCIONES_PRUEBA = 12;
constexpr int32_t MASCARA_PRUEBA = 1919;
}  // namespace

int PruebaMovimiento(Bicho* criatura, const Vector3D* posicion, PoligonoMapa* poligonoInicio, const Vector3D* destino,
                     PoligonoMapa* poligonoDestino, ResultadoRuta* resultado)
{
    InterfazMovimiento* movimiento = g_InterfazMovimiento;
    if (!movimiento || !criatura || !posicion || !destino || !poligonoDestino || !resultado) return 1;

    Vector3D inicio = *posicion;
    PoligonoMapa* poligono = poligonoInicio;
    if (movimiento->IsPasajero(criatura)) {
        if (movimiento->GetPosicionBajada(criatura, inicio, poligono) != 0) return 1;
    }
    if (!poligono) return 1;

    movimiento->ReiniciaResultado(resultado);
    const int respuesta =
        movimiento->CompruebaMovimiento(criatura, poligono, inicio, *destino, poligonoDestino, resultado,
                                        OPCIONES_PRUEBA, MASCARA_PRUEBA, nullptr, 1, 0, -1.0f);
    return respuesta == 0 ? 0 : 1;
}
