#include "Juego/Mapa/FormaValla.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float MEDIO_GROSOR = 3.0f;

// The unit normal of the fence's line, or false for a fence of no length.
bool Normal(const DatosValla& d, float n[2])
{
    const float nx = -(d.posFin.y - d.posIni.y), ny = d.posFin.x - d.posIni.x;
    const float l = std::sqrt(nx * nx + ny * ny);
    if (!(l > 0.0f)) return false;
    n[0] = nx / l, n[1] = ny / l;
    return true;
}

}  // namespace

uint8_t FormaValla::Libera()
{
    valla = nullptr;
    return FormaVolumen::Libera();
}

const DatosValla* FormaValla::GetDatosValla() const { return ::GetDatosValla(valla); }

int32_t FormaValla::SetValla(Bicho* nuevo)
{
    Libera();
    ReiniciaComunes();
    inicializada = 1;
    const DatosValla* d = ::GetDatosValla(nuevo);
    if (d == nullptr) return 0;
    valla = nuevo;
    float n[2] = {0.0f, 0.0f};
    Normal(*d, n);
    const float c[3] = {(d->posIni.x + d->posFin.x) / 2.0f, (d->posIni.y + d->posFin.y) / 2.0f,
                        (d->posIni.z + d->posFin.z) / 2.0f + d->altura / 2.0f};
    const float dx = d->posIni.x + MEDIO_GROSOR * n[0] - c[0], dy = d->posIni.y + MEDIO_GROSOR * n[1] - c[1];
    const float dz = d->altura / 2.0f;
    radio = EnteroPantalla(std::sqrt(dx * dx + dy * dy + dz * dz));
    SetPosicion(c[0], c[1], c[2], 0.0f);
    return 0;
}

bool FormaValla::GetSilueta(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    const DatosValla* d = GetDatosValla();
    if (d == nullptr) return false;
    float n[2] = {0.0f, 0.0f};
    Normal(*d, n);
    const Vector3D* e[4] = {&d->posIni, &d->posIni, &d->posFin, &d->posFin};
    const float s[4] = {MEDIO_GROSOR, -MEDIO_GROSOR, -MEDIO_GROSOR, MEDIO_GROSOR};
    float abajo[4][2], arriba[4][2];
    for (int i = 0; i < 4; ++i) {
        const float b[3] = {e[i]->x + s[i] * n[0], e[i]->y + s[i] * n[1], d->posIni.z};
        const float t[3] = {b[0], b[1], b[2] + d->altura};
        vista.Proyecta(abajo[i], b);
        vista.Proyecta(arriba[i], t);
    }
    int izq = 0, der = 0;
    for (int i = 1; i < 4; ++i) {
        if (abajo[i][0] < abajo[izq][0]) izq = i;
        if (abajo[i][0] > abajo[der][0]) der = i;
    }
    const int k = (der - izq + 4) % 4 + 1;
    if (salida.Redimensiona(static_cast<uint32_t>(2 * k)) != 0) return false;
    for (int i = 0; i < k; ++i) {
        const int j = (izq + i) % 4;
        salida.puntos[i] = {abajo[j][0], abajo[j][1]};
    }
    const int siguiente = (der + 1) % 4;
    const int inicio = abajo[siguiente][0] == abajo[der][0] ? siguiente : der;
    for (int i = 0; i < k; ++i) {
        const int j = (inicio + i) % 4;
        salida.puntos[k + i] = {arriba[j][0], arriba[j][1]};
    }
    return true;
}

void FormaValla::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetSilueta(vista, contorno);
}

bool FormaValla::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno s;
    if (!GetSilueta(vista, s)) return false;
    return IsPuntoEnPoligonoArray(s, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

int32_t FormaValla::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) valla = nullptr;
    return GrabaCargaBicho(guardando, &valla, flujo) != 0 ? 1 : 0;
}
