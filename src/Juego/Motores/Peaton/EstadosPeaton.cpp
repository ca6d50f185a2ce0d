#include "Juego/Motores/Peaton/EstadosPeaton.h"

#include "Juego/Motores/Peaton/MotorPeaton.h"

const RegistroEstado TablaEstadosPeaton[NUM_ESTADOS_PEATON + 1] = {
#define ESTADO_PEATON(Estado, Actividad, Flags, Abortar) {Actividad, Abortar, Flags, false, nullptr, FAM_NINGUNA},
#define ESTADO_PEATON_PASO(Estado, Paso, Actividad, Flags, Abortar, Familia)                                           \
    {Actividad, Abortar, Flags, true, &MotorPeaton::Paso, Familia},
#include "Juego/Motores/Peaton/EstadosPeaton.inc"
#undef ESTADO_PEATON_PASO
#undef ESTADO_PEATON
    {ACT_SIN_CAMBIO, NUM_ESTADOS_PEATON, 0, false, nullptr, FAM_NINGUNA},
};

namespace {

const char* const s_nombresEstados[NUM_ESTADOS_PEATON] = {
#define ESTADO_PEATON(Estado, Actividad, Flags, Abortar) #Estado,
#define ESTADO_PEATON_PASO(Estado, Paso, Actividad, Flags, Abortar, Familia) #Estado,
#include "Juego/Motores/Peaton/EstadosPeaton.inc"
#undef ESTADO_PEATON_PASO
#undef ESTADO_PEATON
};

}  // namespace

const RegistroEstado* GetRegistroEstado(int32_t estado)
{
    return estado >= 0 && estado < NUM_ESTADOS_PEATON ? &TablaEstadosPeaton[estado] : nullptr;
}

const char* GetNombreEstadoPeaton(int32_t estado)
{
    return estado >= 0 && estado < NUM_ESTADOS_PEATON ? s_nombresEstados[estado] : nullptr;
}
