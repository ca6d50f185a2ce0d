#include "Juego/Bichos/EntradasAcciones.h"

#include <iterator>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosAcciones.h"

int32_t EscenaDeActor(const Bicho* actor)
{
    return actor != nullptr ? GetServiciosAcciones().GetIndiceEscenario(actor->GetPoligono()) : -1;
}

void AplicaAccion82Especial(const Vector3D* posicion, PoligonoMapa* poligono, int32_t clase, int32_t opciones,
                            float escala)
{
    EjecutaAccion82(82, posicion, GetServiciosAcciones().GetIndiceEscenario(poligono), clase, opciones, escala);
}

namespace {

#define BRDL_TEXTO_(x) #x
#define BRDL_TEXTO(x) BRDL_TEXTO_(x)
#define BRDL_FILA_ENTRADA(tipo, fam, n, clase)                                                                         \
    {BRDL_TEXTO(BRDL_NOMBRE_ACCION(tipo, fam, n)), n, FAMILIA_##fam, BRDL_ES_EJECUCION_##tipo, BRDL_ES_FIJA_##clase},
#define BRDL_FILA_ESPECIAL(nombre, n, fam, tipo, operacion)                                                            \
    {#nombre, n, FAMILIA_##fam, BRDL_ES_EJECUCION_##tipo, false},
#define BRDL_ES_EJECUCION_P false
#define BRDL_ES_EJECUCION_A true

const EntradaAccion ENTRADAS[] = {
    BRDL_ENTRADAS_ACCIONES(BRDL_FILA_ENTRADA)
        BRDL_ENTRADAS_ACCIONES_ESPECIALES(BRDL_FILA_ESPECIAL){"AplicaAccion82Especial", 82, FAMILIA_E, true, false},
};

}  // namespace

const EntradaAccion* GetEntradasAcciones(int32_t* cuantas)
{
    if (cuantas != nullptr) {
        *cuantas = static_cast<int32_t>(std::size(ENTRADAS));
    }
    return ENTRADAS;
}
