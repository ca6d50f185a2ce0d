// Fuzz target: the saved blocks of a light and of a street lamp, as a saved world gives them
// back. The first byte chooses which (even: a light, odd: a lamp); the rest is the block. A block
// that loads must save again and load back into the same bytes, and the loaded light must answer
// its questions.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Percepcion/Farolas.h"
#include "Juego/Percepcion/Luces.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.GrabaCarga(direccion, flujo); });
}

template <class T>
void IdaYVuelta(const uint8_t* datos, uint32_t tamano, void (*usa)(T&))
{
    T objeto;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    if (objeto.GrabaCarga(CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> primera = Graba(objeto);
    T copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    usa(copia);
}

void UsaLuz(Luz& luz)
{
    const Vector3D punto = luz.GetPuntoMira();
    (void)luz.IsPuntoIluminado(punto);
    (void)luz.FraccionBorde(punto);
    float angulo = 0.0f, elongacion = 0.0f;
    luz.CalculaSombra(punto, angulo, elongacion, true);
    luz.SetRadio(luz.GetRadio() + 1.0f);
    (void)luz.IsPuntoAlcanzado(punto);
}

// A loaded lamp lights again from its own fields, whatever they hold.
void UsaFarola(Farola& farola)
{
    Luz& luz = farola.GetLuz();
    (void)luz.IsPuntoIluminado(farola.GetPosicion());
    (void)luz.IsPuntoAlcanzado(luz.GetPuntoMira());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t resto = static_cast<uint32_t>(tamano - 1);
    if (datos[0] % 2 == 0)
        IdaYVuelta<Luz>(datos + 1, resto, &UsaLuz);
    else
        IdaYVuelta<Farola>(datos + 1, resto, &UsaFarola);
    return 0;
}
