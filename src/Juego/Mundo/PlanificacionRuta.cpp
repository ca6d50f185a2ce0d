#include "Juego/Mundo/PlanificacionRuta.h"

#include "Juego/Motores/PathTool.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "Juego/Navegacion/TablaMovilidad.h"

int32_t PlanificaRutaBicho(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, const Vector3D& destino,
                           PoligonoMapa* poligonoDestino, ResultadoRuta* resultado, const FlagsMovimiento* flags)
{
    Buscador* buscador = GetBuscadorPathTools();
    if (bicho == nullptr || poligono == nullptr || poligonoDestino == nullptr || resultado == nullptr ||
        buscador == nullptr)
        return 1;
    if (buscador->CompruebaMovimiento(bicho, poligono, posicion, poligonoDestino, destino, resultado,
                                      TMOV_ALIADO_SIGUIENTE_OBJETIVO, CAPACIDADES_RUTA_MOSTRADA, flags, 1, false,
                                      -1.0f) != 0)
        return 1;
    return resultado->directa != 0 || resultado->GetNumPasos() <= 0 ? 1 : 0;
}
