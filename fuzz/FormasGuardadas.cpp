// Fuzz target: the saved blocks of collision volumes and selection-zone shapes, as a saved game
// gives them back. The first byte picks the class (the three volumes, then the shapes the game
// builds); the rest is the block. A block that loads must save again and load back into the same
// bytes, and the loaded object must answer its queries.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

const char* const kVolumenes[] = {"Cilindro", "Punto", "Poligono"};
const char* const kFormas[] = {"Esfera", "Poly3d", "PolySapelo", "Bitmap", "Poliedro", "Cilindro", "Charco"};

template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.GrabaCarga(direccion, flujo); });
}

template <class T, class Crea, class Usa>
void Prueba(const uint8_t* datos, uint32_t tamano, Crea crea, Usa usa)
{
    std::unique_ptr<T> objeto(crea());
    if (!objeto) return;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    if (objeto->GrabaCarga(CARGA, &lectura) != 0) return;
    usa(*objeto);
    const std::vector<uint8_t> primera = Graba(*objeto);
    std::unique_ptr<T> copia(crea());
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia->GrabaCarga(CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
    if (Graba(*copia) != primera) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t clases = sizeof(kVolumenes) / sizeof(kVolumenes[0]) + sizeof(kFormas) / sizeof(kFormas[0]);
    const uint32_t clase = datos[0] % clases;
    const uint8_t* bloque = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    if (clase < 3) {
        Prueba<VolumenColision>(
            bloque, n, [&] { return RegistroVolumenesColision::CreaPorNombre(kVolumenes[clase]); },
            [](VolumenColision& v) {
                VolumenColision otro;
                otro.SetCilindro(10, 10);
                ChocanVolumenes(v, {1, 2, 3}, 77, otro, {4, 5, 6}, 0);
                IsPuntoEnVolumen({1, 1, 1}, v, {0, 0, 0}, 1000);
                DistanciaCuadradaCilindroPoligono(otro, {9, 9, 0}, v, {0, 0, 0}, 5);
            });
    } else {
        Prueba<FormaVolumen>(
            bloque, n, [&] { return RegistroFormasVolumen::CreaPorNombre(kFormas[clase - 3]); },
            [](FormaVolumen& f) {
                GETransformacion vista;
                const float origen[3] = {0, 0, 0};
                vista.Inicializa(0, 0x15555555, origen);
                ArrayPuntosPequeno contorno;
                f.GetContorno(vista, contorno);
                f.GetContornoDetallado(vista, contorno);
                CompruebaZonaEnPunto(f, vista, {1, 2});
                CompruebaZonaEnRectangulo(f, vista, {-100, -100, 200, 200}, &contorno);
            });
    }
    return 0;
}
