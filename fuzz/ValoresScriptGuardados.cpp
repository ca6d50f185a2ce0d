// Fuzz target: saved script values and variable blocks, as a saved game gives them back to the
// script groups and their running scripts. The first byte picks a lone value (even) or a block of
// variables of every type (odd); the rest is the saved form. What loads must save again and load
// back whole.
#include <cstddef>
#include <cstdint>

#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr const char* DECLARACIONES =
    "( TDS_ETIQUETA e TDS_CADENA c TDS_NUMERO n TDS_ANGULO a TDS_POSXYZESC p TDS_POSPREDEF pp "
    "TDS_ESTADOLOGICO el TDS_BOOL b TDS_BICHO bi TDS_MIEMBRO m TDS_FLAGSREACT f TDS_NUMERO{} ln "
    "TDS_MULTITIPO{} lm TDS_MIEMBRO{} lmi )";

struct Valor {
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) { return valor.Serializa(direccion, flujo); }
    ValorScript valor;
};

struct Bloque {
    Bloque()
    {
        if (plantilla.AnadeDeclaracionesTexto(DECLARACIONES) != 0) __builtin_trap();
        bloque.Copia(plantilla);
    }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) { return bloque.Serializa(direccion, flujo); }
    VariablesScript plantilla;
    VariablesScript bloque;
};

template <class T>
void Prueba(const uint8_t* datos, uint32_t tamano)
{
    T objeto;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    if (objeto.Serializa(CARGA, &lectura) != 0) return;
    FlujoEscrituraMemoria escritura(64, 64);
    if (objeto.Serializa(GRABA, &escritura) != 0) __builtin_trap();
    uint32_t n = 0;
    const uint8_t* guardado = escritura.GetDatos(n);
    T copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(guardado, n);
    if (copia.Serializa(CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    if (datos[0] % 2 == 0)
        Prueba<Valor>(datos + 1, static_cast<uint32_t>(tamano - 1));
    else
        Prueba<Bloque>(datos + 1, static_cast<uint32_t>(tamano - 1));
    return 0;
}
