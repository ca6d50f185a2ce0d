// Fuzz target: a motor's save block and its run-over warning zones, as a saved game and a bicho's
// definition give them. The first byte picks what the rest is: 0 the motor base block (through a
// motor that adds nothing of its own), 1 the zones' own block, 2 a motor definition's text read
// for its zones. A block that loads must save again and load back into the same bytes; one that
// fails must leave the motor unconfigured and without zones. 3 is the lift motor's block, which
// must also leave no stops behind when it fails.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Navegacion/Motor.h"
#include "data/FicheroDatos.h"
#include "data/GrabaCarga.h"

namespace {

// The base block alone.
class MotorBase : public Motor {};

template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.Serializa(direccion, flujo); });
}

template <class T>
int32_t Carga(T& objeto, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return objeto.Serializa(d, f); }, datos, tamano, todo);
}

// Loads, and on success checks that the object saves, loads back whole and saves the same bytes.
template <class T, class Fallido>
void IdaYVuelta(const uint8_t* datos, uint32_t tamano, Fallido fallido)
{
    T objeto;
    if (Carga(objeto, datos, tamano) != 0) {
        if (!fallido(objeto)) __builtin_trap();
        return;
    }
    const std::vector<uint8_t> primera = Graba(objeto);
    T copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
}

void ZonasDeTexto(const uint8_t* datos, uint32_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    AvisoAtropello aviso;
    if (aviso.Lee(fichero.GetRaiz()) != 0) {
        if (aviso.IsConfigurado() || aviso.GetZonaDelante().cuenta != 0) __builtin_trap();
        return;
    }
    const Punto2D p{1.0f, 2.0f};
    if (aviso.SituaZonaDelante(&p, 0x12345678) != 4 || aviso.SituaZonaDetras(&p, 0x87654321) != 4) __builtin_trap();
    const std::vector<uint8_t> bloque = Graba(aviso);
    IdaYVuelta<AvisoAtropello>(bloque.data(), static_cast<uint32_t>(bloque.size()),
                               [](AvisoAtropello&) { return false; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* resto = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    switch (datos[0] % 4) {
    case 0:
        IdaYVuelta<MotorBase>(resto, n, [](MotorBase& m) {
            return !m.IsConfigurado() && m.GetAvisoAtropello() == nullptr && m.GetMarcaEmpuje() == MARCA_EMPUJE_INICIAL;
        });
        break;
    case 1:
        IdaYVuelta<AvisoAtropello>(resto, n, [](AvisoAtropello& a) {
            return !a.IsConfigurado() && a.GetZonaDelante().cuenta == 0 && a.GetZonaDetrasMundo().cuenta == 0;
        });
        break;
    case 3:
        IdaYVuelta<MotorPuntos>(resto, n, [](MotorPuntos& m) {
            return !m.IsConfigurado() && m.GetNumPuntosRuta() == 0 && m.GetAvisoAtropello() == nullptr;
        });
        break;
    default: ZonasDeTexto(resto, n); break;
    }
    return 0;
}
