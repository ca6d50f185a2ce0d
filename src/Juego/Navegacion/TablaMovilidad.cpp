#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

const ParamsMovilidad TABLA_MOVILIDAD[NUM_CLASES_MOVILIDAD] = {
    {10.0f, 10.0f, 12.0f, 0, "TMOV_ALIADO"},
    {10000.0f, 10000.0f, 12.0f, 0, "TMOV_ALIADO_BUCEANDO"},
    {10.0f, 10.0f, 12.0f, 0, "TMOV_ALIADO_NADANDO"},
    {10.0f, 10.0f, 12.0f, 0, "TMOV_ALIADO_AGACHADO"},
    {10.0f, 10.0f, 12.0f, 1, "TMOV_ALIADO_ANFIBIO"},
    {0.0f, 0.0f, 12.0f, 0, "TMOV_CADAVER"},
    {10.0f, 10.0f, 12.0f, 3, "TMOV_RATA"},
    {10.0f, 10.0f, 12.0f, 0, "TMOV_ALEMAN"},
    {10000.0f, 10000.0f, 12.0f, 0, "TMOV_ALEMAN_BUCEANDO"},
    {10.0f, 10.0f, 12.0f, 0, "TMOV_ALEMAN_NADANDO"},
    {10.0f, 10.0f, 12.0f, 1, "TMOV_ALEMAN_ANFIBIO"},
    {10000.0f, 10000.0f, 50.0f, 1, "TMOV_TIBURON"},
    {10.0f, 10.0f, 12.0f, 4, "TMOV_ALIADO_SIGUIENTE_OBJETIVO"},
};

}  // namespace

const ParamsMovilidad* GetParamsMovilidad(int32_t clase)
{
    return clase >= 0 && clase < NUM_CLASES_MOVILIDAD ? &TABLA_MOVILIDAD[clase] : nullptr;
}
