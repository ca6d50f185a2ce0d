// Fuzz target: the save records of a named position, of a shooter's weapon list and of a shooter,
// as a saved game gives them back. The first byte modulo 4 chooses the record (0 position,
// 1 weapons, 2 shooter, 3 a vehicle's exact impact receiver). A position that loads must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ListaArmas.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(PosicionNombrada& p)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return p.GrabaCarga(direccion, flujo); });
}

void PruebaPosicion(const uint8_t* datos, size_t tamano)
{
    PosicionNombrada p;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (p.GrabaCarga(CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> primera = Graba(p);
    PosicionNombrada copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
}

void PruebaArmas(const uint8_t* datos, size_t tamano)
{
    ListaArmas lista;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (lista.Serializa(CARGA, &lectura) != 0) return;
    EntradaArma mejor;
    lista.EligeMejor(mejor);
    ArmaEnMano arma;
    arma.tipoArma = static_cast<int32_t>(tamano % 24);
    arma.Serializa(CARGA, &lectura);
}

void PruebaDisparador(const uint8_t* datos, size_t tamano)
{
    Disparador disparador;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (disparador.Serializa(CARGA, &lectura) != 0) return;
    if (disparador.hayArmaEnMano != 0 && disparador.armaEnMano.arma == nullptr) __builtin_trap();
    disparador.Actualiza();
}

void PruebaReceptor(const uint8_t* datos, size_t tamano)
{
    ReceptorImpactosExacto receptor;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    receptor.Serializa(CARGA, &lectura);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    switch (datos[0] % 4) {
    case 0: PruebaPosicion(datos + 1, tamano - 1); break;
    case 1: PruebaArmas(datos + 1, tamano - 1); break;
    case 2: PruebaDisparador(datos + 1, tamano - 1); break;
    default: PruebaReceptor(datos + 1, tamano - 1); break;
    }
    return 0;
}
