#include "Juego/Mapa/FormaLinea.h"

#include <cmath>
#include <initializer_list>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float MEDIA_BANDA = 8.0f;
constexpr float ALTURA_DUENO = 20.0f;

}  // namespace

uint8_t FormaLinea::Libera()
{
    dueno = nullptr;
    valor = -1;
    return FormaVolumen::Libera();
}

int32_t FormaLinea::SetLinea(Bicho* nuevoDueno, float x, float y, float z, int32_t nuevoValor)
{
    Libera();
    extremo[0] = extremo[1] = extremo[2] = 0.0f;
    ReiniciaComunes();
    inicializada = 1;
    if (nuevoDueno == nullptr) return 0;
    dueno = nuevoDueno;
    extremo[0] = x, extremo[1] = y, extremo[2] = z;
    valor = nuevoValor;
    SetPosicion(GetPosicionBicho(dueno).x, GetPosicionBicho(dueno).y, GetPosicionBicho(dueno).z, 0.0f);
    return 0;
}

void FormaLinea::SetExtremo(const float punto[3])
{
    for (int i = 0; i < 3; ++i) extremo[i] = punto[i];
    if (dueno == nullptr) return;
    const Vector3D& p = GetPosicionBicho(dueno);
    SetPosicion(p.x, p.y, p.z, 0.0f);
    const float dx = extremo[0] - p.x, dy = extremo[1] - p.y, dz = extremo[2] - p.z;
    radio = EnteroPantalla(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool FormaLinea::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    if (dueno == nullptr) return false;
    const Vector3D& p = GetPosicionBicho(dueno);
    const float nx = -(extremo[1] - p.y), ny = extremo[0] - p.x;
    const float l = std::sqrt(nx * nx + ny * ny);
    const float n[2] = {l > 0.0f ? nx / l : 0.0f, l > 0.0f ? ny / l : 0.0f};
    const float m = MEDIA_BANDA;
    const float q[4][3] = {{p.x + m * n[0], p.y + m * n[1], p.z + ALTURA_DUENO},
                           {p.x - m * n[0], p.y - m * n[1], p.z + ALTURA_DUENO},
                           {extremo[0] - m * n[0], extremo[1] - m * n[1], extremo[2]},
                           {extremo[0] + m * n[0], extremo[1] + m * n[1], extremo[2]}};
    return ProyectaCuadrilatero(vista, q, salida);
}

void FormaLinea::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetCuadrilatero(vista, contorno);
}

bool FormaLinea::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    if (!GetCuadrilatero(vista, q)) return false;
    return IsPuntoEnPoligonoArray(q, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

int32_t FormaLinea::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        dueno = nullptr;
        extremo[0] = extremo[1] = extremo[2] = 0.0f;
        valor = -1;
    }
    if (GrabaCargaBicho(guardando, &dueno, flujo) != 0) return 1;
    for (float* v : {&extremo[0], &extremo[1], &extremo[2]}) {
        if (GrabaCargaValor(guardando, v, flujo) != 0) return 1;
    }
    return GrabaCargaValor(guardando, &valor, flujo) != 0 ? 1 : 0;
}
