// Fuzz target: the mission logic, from the two kinds of outside input it reads. With the first
// byte even the rest is the text of an "INTENDENCIA" section, read as the world reads it; with it
// odd the rest is the mission logic's block of a saved game. A mission logic that loads runs a
// few ticks and events, then must save, and that save must load back into the same bytes. No
// world is mounted: the parts that look the world up (initial sector changes, map zones, binding
// lists and subscribers) find nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// A few ticks, events and notices, as a running mission gives them.
void Ejercita(Intendencia& i)
{
    for (uint32_t codigo : {0x46494E31u, 0x414C4152u, 0u, 0x50554E45u}) {
        i.Actualiza();
        i.LanzaEvento(codigo);
    }
    i.NotificaMuerteBicho(nullptr);
    i.GetIndiceInterruptor("CUENTA");
    i.RecogePieza(0);
}

void CompruebaIdaYVuelta(Intendencia& i)
{
    const std::vector<uint8_t> bytes = GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return i.GrabaCarga(d, f); });
    Intendencia copia;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    if (copia.GrabaCarga(CARGA, &lectura) != 0 || lectura.GetRestantes() != 0) __builtin_trap();
    const std::vector<uint8_t> otra =
        GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return copia.GrabaCarga(d, f); });
    if (otra != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InicializaRegistrosClases();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* resto = datos + 1;
    const size_t n = tamano - 1;
    Intendencia intendencia;
    if ((datos[0] & 1) == 0) {
        const std::string texto(reinterpret_cast<const char*>(resto), n);
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || !fichero.GetRaiz()) return 0;
        if (intendencia.Carga(fichero.GetRaiz()) != 0) return 0;
    } else {
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(resto, uint32_t(n));
        if (intendencia.GrabaCarga(CARGA, &lectura) != 0) return 0;
        CompruebaIdaYVuelta(intendencia);
    }
    Ejercita(intendencia);
    CompruebaIdaYVuelta(intendencia);
    return 0;
}
