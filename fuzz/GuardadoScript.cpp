// Fuzz target: saved script conditions and operations, named entities and the behaviour base, as
// the mission logic and the world read them back from a saved game. The first byte picks the
// class (conditions, then operations, then the ente and the behaviour base); the rest is the
// saved block. A block that loads must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/Cond.h"
#include "Juego/Script/Oper.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class ComporBase : public Compor {};

// Each family's save routine.
int32_t Bloque(Ente& e, int32_t direccion, FlujoGrabaCarga* flujo) { return e.Graba(direccion, flujo); }
int32_t Bloque(Compor& c, int32_t direccion, FlujoGrabaCarga* flujo) { return c.Serializa(direccion, flujo); }
int32_t Bloque(Cond& c, int32_t direccion, FlujoGrabaCarga* flujo) { return c.GrabaCarga(direccion, flujo); }
int32_t Bloque(Oper& o, int32_t direccion, FlujoGrabaCarga* flujo) { return o.GrabaCarga(direccion, flujo); }

template <class T, class F>
void Prueba(const uint8_t* datos, uint32_t tamano, F crea)
{
    std::unique_ptr<T> objeto(crea());
    if (!objeto) return;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    int32_t r = Bloque(*objeto, CARGA, &lectura);
    if (r != 0) return;
    FlujoEscrituraMemoria escritura(64, 64);
    r = Bloque(*objeto, GRABA, &escritura);
    if (r != 0) __builtin_trap();
    uint32_t n = 0;
    const uint8_t* guardado = escritura.GetDatos(n);
    std::unique_ptr<T> copia(crea());
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(guardado, n);
    r = Bloque(*copia, CARGA, &relectura);
    if (r != 0 || relectura.GetRestantes() != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t clases = RegistroCond::GetNumClases() + RegistroOper::GetNumClases() + 2;
    const uint32_t clase = datos[0] % clases;
    const uint8_t* bloque = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    if (clase < RegistroCond::GetNumClases()) {
        Prueba<Cond>(bloque, n, [&] { return RegistroCond::CreaPorNombre(RegistroCond::GetNombrePorIndice(clase)); });
    } else if (clase - RegistroCond::GetNumClases() < RegistroOper::GetNumClases()) {
        const uint32_t i = clase - RegistroCond::GetNumClases();
        Prueba<Oper>(bloque, n, [&] { return RegistroOper::CreaPorNombre(RegistroOper::GetNombrePorIndice(i)); });
    } else if (clase == clases - 2) {
        Prueba<Ente>(bloque, n, [] { return new Ente; });
    } else {
        Prueba<Compor>(bloque, n, [] { return new ComporBase; });
    }
    return 0;
}
