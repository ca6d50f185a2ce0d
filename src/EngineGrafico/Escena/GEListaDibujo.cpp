#include "EngineGrafico/Escena/GEListaDibujo.h"

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

float RadianesBinario(int32_t angulo) { return float(double(angulo) * kPi / 2147483648.0); }

}  // namespace

int32_t GEListaDibujo::Inicializa(const GETransformacion* t, const MapeoPantalla* m, int32_t rot, int32_t inc)
{
    Libera();
    transformacion = t;
    mapeo = m;
    rotacion = rot;
    inclinacion = inc;
    try {
        elementos.reserve(PASO_CAPACIDAD);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    capacidad = PASO_CAPACIDAD;
    iniciada = 1;
    return 0;
}

void GEListaDibujo::Libera()
{
    elementos.clear();
    elementos.shrink_to_fit();
    capacidad = 0;
    iniciada = 0;
}

GEElementoDibujo* GEListaDibujo::Anade(std::unique_ptr<GEElementoDibujo> e)
{
    if (!e) return nullptr;
    try {
        if (int32_t(elementos.size()) + 1 >= capacidad) {
            elementos.reserve(size_t(capacidad) + PASO_CAPACIDAD);
            capacidad += PASO_CAPACIDAD;
        }
        elementos.push_back(std::move(e));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return elementos.back().get();
}

GEElementoDibujo* GEListaDibujo::AnadeElemento(int32_t modo, bool culling, int32_t numPuntos, int32_t colorRelleno,
                                               int32_t colorBorde, bool sombreado)
{
    if (numPuntos < 0) return nullptr;
    std::unique_ptr<GEElementoDibujo> e(new (std::nothrow) GEElementoDibujo);
    if (!e) return nullptr;
    try {
        e->puntos.assign(size_t(numPuntos) * 3, 0.0f);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    e->numPuntos = numPuntos;
    e->modo = modo;
    e->culling = culling ? 1 : 0;
    e->colorRelleno = colorRelleno;
    e->colorBorde = colorBorde;
    e->sombreado = sombreado ? 1 : 0;
    return Anade(std::move(e));
}

GEElementoDibujo* GEListaDibujo::AnadeObjeto(GEObjetoGrafico* objeto)
{
    std::unique_ptr<GEElementoDibujo> e(new (std::nothrow) GEElementoDibujo);
    if (!e) return nullptr;
    e->objeto = objeto;
    return Anade(std::move(e));
}

void GEListaDibujo::ColorRelleno(const GEElementoDibujo& e, int32_t rgb[3])
{
    const uint32_t c = uint32_t(e.colorRelleno) & 0xFFFF;
    rgb[0] = int32_t((c >> 11) & 31) * 8;
    rgb[1] = int32_t((c >> 5) & 63) * 4;
    rgb[2] = int32_t(c & 31) * 8;
    if (!e.sombreado) return;
    for (int k = 0; k < 3; ++k) {
        const float x = float(rgb[k]);
        const float cuarto = x * 0.25f;
        const int32_t tope = int32_t(x - cuarto);
        const int32_t altura = std::clamp(int32_t((e.centro[2] + 200.0f) * (x - cuarto) * 0.0025f), 0, tope);
        const int32_t luz = int32_t((e.luz + 1.0f) * cuarto * 0.5f);
        rgb[k] = std::min(rgb[k], luz + altura);
    }
}

int32_t GEListaDibujo::Pinta(GELienzo& lienzo, GERender3D* render)
{
    const int32_t n = int32_t(elementos.size());
    // The eye, far away in the direction the viewer looks from.
    const float a = RadianesBinario(int32_t(uint32_t(rotacion) + 0xC0000000u));
    const float inc = RadianesBinario(inclinacion);
    const float s = std::sin(inc), c = std::cos(inc);
    ojo[0] = std::cos(a) * c * 50000.0f;
    ojo[1] = std::sin(a) * c * 50000.0f;
    ojo[2] = s * 50000.0f;
    const MapeoPantalla m = mapeo != nullptr ? *mapeo : MapeoPantalla{};
    for (auto& e : elementos) {
        if (e->objeto != nullptr) {
            const GEObjetoGrafico& o = *e->objeto;
            std::copy(o.posicionReferencia, o.posicionReferencia + 3, e->centro);
            const GEReferenciaOrden& r = o.GetReferencia();
            if (r.GetTipo() == GEReferenciaOrden::TIPO_PUNTO) e->centro[2] += r.GetAltura();
            if (r.GetTipo() == GEReferenciaOrden::TIPO_CONTORNO) e->centro[2] += 1.0f;
        } else if (e->numPuntos > 0) {
            e->pantalla.assign(size_t(e->numPuntos), PuntoPantalla{});
            float suma[3] = {0.0f, 0.0f, 0.0f};
            for (int32_t i = 0; i < e->numPuntos; ++i) {
                const float* p = e->GetPunto(i);
                float q[2] = {p[0], p[1]};
                if (transformacion != nullptr) transformacion->Proyecta(q, p);
                e->pantalla[size_t(i)] = {(q[0] - m.x) * m.zoom, (q[1] - m.y) * m.zoom};
                for (int k = 0; k < 3; ++k) suma[k] += p[k];
            }
            for (int k = 0; k < 3; ++k) e->centro[k] = suma[k] / float(e->numPuntos);
            e->radio =
                std::sqrt(e->centro[0] * e->centro[0] + e->centro[1] * e->centro[1] + e->centro[2] * e->centro[2]);
        }
        const float dx = e->centro[0] - ojo[0], dy = e->centro[1] - ojo[1], dz = e->centro[2] - ojo[2];
        e->distancia = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (e->objeto == nullptr && e->numPuntos > 2) {
            const float* p0 = e->GetPunto(0);
            const float* p1 = e->GetPunto(1);
            const float* p2 = e->GetPunto(2);
            const float u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
            const float v[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
            const float nx = u[1] * v[2] - u[2] * v[1], ny = u[2] * v[0] - u[0] * v[2], nz = u[0] * v[1] - u[1] * v[0];
            const float largo = std::sqrt(nx * nx + ny * ny + nz * nz);
            // Three corners in a line have no normal: no light.
            e->luz = largo > 0.0f ? (nx + ny + nz) / largo * 0.57735026f : 0.0f;
        }
    }
    // Far to near: each slot takes the farthest of the items from it on.
    for (int32_t i = 0; i + 1 < n; ++i)
        for (int32_t j = i; j < n; ++j)
            if (elementos[size_t(j)]->distancia > elementos[size_t(i)]->distancia)
                std::swap(elementos[size_t(i)], elementos[size_t(j)]);
    for (auto& e : elementos) {
        if (!e->culling || e->numPuntos < 3 || e->objeto != nullptr) continue;
        const PuntoPantalla& a0 = e->pantalla[0];
        const PuntoPantalla& a1 = e->pantalla[1];
        const PuntoPantalla& a2 = e->pantalla[2];
        if ((a2.y - a1.y) * (a1.x - a0.x) - (a1.y - a0.y) * (a2.x - a1.x) > 0.1f) e->visible = 0;
    }
    for (auto& e : elementos) {
        if (!e->visible) continue;
        if (e->objeto != nullptr) {
            if (render != nullptr) render->PintaObjeto(lienzo, *e->objeto, false, 0);
            continue;
        }
        if (e->numPuntos <= 0) continue;
        int32_t rgb[3];
        ColorRelleno(*e, rgb);
        GERaster::PintaPoligono(lienzo, e->numPuntos, e->pantalla.data(), lienzo.GetColor(rgb[0], rgb[1], rgb[2]),
                                uint32_t(e->modo), 32);
        const uint32_t b = uint32_t(e->colorBorde) & 0xFFFF;
        const uint32_t borde =
            lienzo.GetColor(int32_t((b >> 11) & 31) * 8, int32_t((b >> 5) & 63) * 4, int32_t(b & 31) * 8);
        for (int32_t i = 0; i < e->numPuntos; ++i) {
            const PuntoPantalla& p = e->pantalla[size_t(i)];
            const PuntoPantalla& q = e->pantalla[size_t((i + 1) % e->numPuntos)];
            lienzo.PintaLinea(int32_t(p.x), int32_t(p.y), int32_t(q.x), int32_t(q.y), borde, 1);
        }
    }
    return n;
}
