// Fuzz target: the mission's jails and a bicho's harassment counters as the game reads them. The
// first byte chooses: 0 the "GESTOR_CARCELES" section as data text; 1 the jails' saved block;
// 2 the counters' saved block. A section that reads must keep its names within their fields; a
// block that loads must save again into bytes that load back the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class T>
void IdaYVuelta(T& objeto)
{
    const std::vector<uint8_t> bytes =
        GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.GrabaCarga(direccion, flujo); });
    T copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
    const std::vector<uint8_t> otra =
        GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return copia.GrabaCarga(direccion, flujo); });
    if (otra != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t eleccion = datos[0];
    ++datos;
    --tamano;
    if (eleccion == 0) {
        const std::string texto(reinterpret_cast<const char*>(datos), tamano);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return 0;
        GestorCarceles carceles;
        if (carceles.Lee(fichero.GetRaiz()) != 0) {
            if (carceles.GetNumCarceles() != 0) __builtin_trap();
            return 0;
        }
        for (int32_t i = 0; i < carceles.GetNumCarceles(); ++i)
            if (std::strlen(carceles.GetCarcel(i)->GetNombre()) >= 32) __builtin_trap();
        return 0;
    }
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (eleccion == 1) {
        GestorCarceles carceles;
        if (carceles.GrabaCarga(CARGA, &lectura) == 0) IdaYVuelta(carceles);
    } else if (eleccion == 2) {
        ContadoresAcoso contadores;
        if (contadores.GrabaCarga(CARGA, &lectura) != 0) return 0;
        for (int32_t i = 0; i < ContadoresAcoso::NUM_CONTADORES; ++i)
            if (contadores.GetContador(i) < 0) __builtin_trap();
        IdaYVuelta(contadores);
    }
    return 0;
}
