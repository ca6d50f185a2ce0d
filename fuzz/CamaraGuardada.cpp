// Fuzz target: the saved camera records of a viewer, as a saved game gives them back. The first
// byte picks the record (the viewer camera, the eased camera motion, one limit box, one eased value,
// the eased centre); the rest is the block. A block that loads must be usable, save again and load
// back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Escena/LimitesCamara.h"
#include "EngineGrafico/Escena/MovimientoCamara.h"
#include "EngineGrafico/Escena/SuavizadoCamara.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "GrabaOTrampa.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class T, class Graba>
std::vector<uint8_t> Bytes(T& objeto, Graba graba)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return graba(objeto, direccion, flujo); });
}

template <class T, class Graba, class Usa>
void Prueba(const uint8_t* datos, uint32_t tamano, Graba graba, Usa usa)
{
    T objeto;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    if (graba(objeto, CARGA, &lectura) != 0) return;
    usa(objeto);
    const std::vector<uint8_t> primera = Bytes(objeto, graba);
    T copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (graba(copia, CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
    if (Bytes(copia, graba) != primera) __builtin_trap();
}

void UsaCaja(LimitesCamara& caja)
{
    const GETransformacion t;
    const float pivote[3] = {0.0f, 0.0f, 0.0f};
    caja.ProyectaCaja(t);
    caja.CalculaRectGiro(pivote);
    caja.ColocaRect(pivote);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t tipo = datos[0];
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    ++datos;
    const GETransformacion t;
    const float centro[2] = {0.0f, 0.0f};
    switch (tipo % 5) {
    case 0:
        Prueba<CamaraVisor>(
            datos, n, [](CamaraVisor& c, int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f, nullptr); },
            [](CamaraVisor& c) {
                if (c.GetCajaLimite()) UsaCaja(*c.GetCajaLimite());
                if (c.GetCajaZoomMaximo()) UsaCaja(*c.GetCajaZoomMaximo());
                c.AlineaColumnaPar();
            });
        break;
    case 1:
        Prueba<MovimientoCamara>(
            datos, n,
            [](MovimientoCamara& m, int32_t d, FlujoGrabaCarga* f) {
                return m.GrabaCarga(d, f, GrabaCargaPunteroPoligono);
            },
            [&](MovimientoCamara& m) {
                for (int32_t i = 0; i < 3; ++i) m.Actualiza(0.0f, 0.0f, 1.0f, centro, t);
            });
        break;
    case 2:
        Prueba<LimitesCamara>(
            datos, n, [](LimitesCamara& c, int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); }, UsaCaja);
        break;
    case 3:
        Prueba<ValorSuavizado>(
            datos, n, [](ValorSuavizado& v, int32_t d, FlujoGrabaCarga* f) { return v.GrabaCarga(d, f); },
            [](ValorSuavizado& v) { v.Actualiza(0.0f); });
        break;
    default:
        Prueba<PosicionSuavizada>(
            datos, n, [](PosicionSuavizada& p, int32_t d, FlujoGrabaCarga* f) { return p.GrabaCarga(d, f); },
            [&](PosicionSuavizada& p) { p.Actualiza(centro, t); });
        break;
    }
    return 0;
}
