#include "Juego/Mapa/FormaFachada.h"

#include <algorithm>
#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float CRECE_ZONA = 100.0f;
constexpr float ALTURA_RAYO = 100.0f;

}  // namespace

uint8_t FormaFachada::Libera()
{
    descripcion = nullptr;
    ligada = 0;
    return FormaVolumen::Libera();
}

int32_t FormaFachada::SetFachada(DescripcionFachada* nueva)
{
    Libera();
    ReiniciaComunes();
    if (nueva == nullptr || !nueva->IsValida() || nueva->GetNumPuntos() < 3) return 1;
    descripcion = nueva;
    EligeVertices();
    CalculaCentroYRadio();
    ligada = 1;
    inicializada = 1;
    return 0;
}

void FormaFachada::EligeVertices()
{
    i0 = 0, i1 = 1, i2 = 2;
    const auto& p = descripcion->puntos;
    const size_t n = p.size();
    for (size_t j = 0; j < n; ++j) {
        const float* a = p[j].v;
        const float* b = p[(j + 1) % n].v;
        const float* c = p[(j + 2) % n].v;
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
        const float x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
        if (x != 0.0f || y != 0.0f || z != 0.0f) {
            i0 = static_cast<int32_t>(j), i1 = static_cast<int32_t>((j + 1) % n),
            i2 = static_cast<int32_t>((j + 2) % n);
            return;
        }
    }
}

void FormaFachada::CalculaCentroYRadio()
{
    const auto& p = descripcion->puntos;
    float c[3] = {0.0f, 0.0f, 0.0f};
    for (const PuntoDescripcion& q : p) {
        for (int i = 0; i < 3; ++i) c[i] += q.v[i] / static_cast<float>(p.size());
    }
    float mayor = 0.0f;
    for (const PuntoDescripcion& q : p) {
        const float dx = q.v[0] - c[0], dy = q.v[1] - c[1], dz = q.v[2] - c[2];
        mayor = std::max(mayor, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    radio = EnteroPantalla(mayor);
    SetPosicion(c[0], c[1], c[2], 0.0f);
}

bool FormaFachada::Proyecta(const GETransformacion& vista, ArrayPuntosPequeno& salida, bool& deFrente) const
{
    deFrente = false;
    if (descripcion == nullptr || descripcion->puntos.empty()) return false;
    const auto& p = descripcion->puntos;
    const uint32_t n = static_cast<uint32_t>(p.size());
    if (salida.Redimensiona(n) != 0) return false;
    for (uint32_t i = 0; i < n; ++i) {
        float q[3] = {p[i].v[0], p[i].v[1], p[i].v[2]};
        if (descripcion->creceZona && i >= 2) q[2] += CRECE_ZONA;
        float s[2];
        vista.Proyecta(s, q);
        salida.puntos[i] = {s[0], s[1]};
    }
    const uint32_t a = static_cast<uint32_t>(i0), c = static_cast<uint32_t>(i2);
    deFrente = a < n && c < n && salida.puntos[a].x < salida.puntos[c].x;
    return true;
}

void FormaFachada::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    bool deFrente = false;
    if (!Proyecta(vista, contorno, deFrente)) return;
    if (!deFrente) contorno.Redimensiona(0);
}

bool FormaFachada::IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& r, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    bool deFrente = false;
    return Proyecta(vista, q, deFrente) && deFrente && IsRectanguloSolapaPoligono(r.x, r.y, r.ancho, r.alto, q);
}

bool FormaFachada::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    bool deFrente = false;
    const Punto2D s{static_cast<float>(punto.x), static_cast<float>(punto.y)};
    if (!Proyecta(vista, q, deFrente) || !deFrente || !IsPuntoEnPoligonoArray(q, s)) return false;
    const float pantalla[2] = {s.x, s.y};
    float u[3], d[3];
    vista.Desproyecta(u, pantalla, ALTURA_RAYO);
    vista.Desproyecta(d, pantalla, -ALTURA_RAYO);
    float l[3], r[3];
    descripcion->GetBase3d(l, r);
    // The base segment against the sight line's ground track: t along the base, k along the line.
    const float bx = r[0] - l[0], by = r[1] - l[1], rx = d[0] - u[0], ry = d[1] - u[1];
    const float det = bx * ry - by * rx;
    float p[3];
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float wx = u[0] - l[0], wy = u[1] - l[1];
    const float t = (wx * ry - wy * rx) / det, k = (wx * by - wy * bx) / det;
    if (t < 0.0f) {
        p[0] = l[0], p[1] = l[1], p[2] = l[2];
    } else if (t > 1.0f) {
        p[0] = r[0], p[1] = r[1], p[2] = r[2];
    } else {
        p[0] = l[0] + t * bx, p[1] = l[1] + t * by, p[2] = u[2] - 2.0f * ALTURA_RAYO * k;
    }
    return descripcion->IsPuntoEnContorno(p);
}

int32_t FormaFachada::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        descripcion = nullptr;
        ligada = 0;
    }
    if (GrabaCargaPunteroDescripcionFachada(guardando, &descripcion, flujo) != 0) return 1;
    if (GrabaCargaValor(guardando, &i0, flujo) || GrabaCargaValor(guardando, &i1, flujo) ||
        GrabaCargaValor(guardando, &i2, flujo))
        return 1;
    if (!guardando) {
        const int32_t n = descripcion != nullptr ? descripcion->GetNumPuntos() : 0;
        // Outline indexes are checked against the outline they index.
        for (int32_t* i : {&i0, &i1, &i2}) {
            if (*i < 0 || (descripcion != nullptr && *i >= n)) return 1;
        }
        ligada = descripcion != nullptr ? 1 : 0;
    }
    return 0;
}
