#include "Juego/Escenarios/VisibilidadAdicional.h"

#include <cmath>

#include "base/AngulosBinarios.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

uint32_t GradosABinario(float grados)
{
    const double u = std::trunc(double(grados) * 4294967296.0 / 360.0);
    if (!(std::fabs(u) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(u));
}

std::vector<Punto2D> LeePuntos2D(const NodoDatos& lista)
{
    std::vector<Punto2D> r;
    for (int32_t i = 0; i < lista.GetNumHijos(); ++i) {
        float p[2] = {0.0f, 0.0f};
        if (const NodoDatos* h = lista.GetHijoIndice(i)) h->ComoPunto(p);
        r.push_back({p[0], p[1]});
    }
    return r;
}

}  // namespace

int32_t GrabaCargaPuntos(int32_t direccion, std::vector<Punto2D>& puntos, FlujoGrabaCarga* flujo)
{
    uint32_t n = static_cast<uint32_t>(puntos.size());
    if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
    if (!direccion) {
        if (n > MAX_PUNTOS_GUARDADOS) return 1;
        puntos.assign(n, Punto2D{});
    }
    for (Punto2D& p : puntos)
        if (GrabaCargaValor(direccion, &p.x, flujo) != 0 || GrabaCargaValor(direccion, &p.y, flujo) != 0) return 1;
    return 0;
}

void VisibilidadAdicional::Lee(const NodoDatos& e)
{
    if (const NodoDatos* a = e.GetHijo("ANGULOS_VISIBLE"); a != nullptr && a->GetNumHijos() >= 2) {
        tieneAngulos = 1;
        anguloDesde = GradosABinario(a->GetHijoIndice(0)->ValorFloat());
        anguloHasta = GradosABinario(a->GetHijoIndice(1)->ValorFloat());
    }
    bool hayPuntos = false;
    if (const NodoDatos* zs = e.GetHijo("ZONASELECCION")) {
        for (int32_t i = 0; i < zs->GetNumHijos(); ++i) {
            const NodoDatos* z = zs->GetHijoIndice(i);
            const NodoDatos* poly = z != nullptr ? z->GetHijo("POLY") : nullptr;
            if (poly == nullptr || z->GetHijo("VISTA") == nullptr) continue;
            const int32_t v = z->GetInt("VISTA", -1);
            if (v < 0 || v >= NUM_VISTAS) continue;
            seleccion[v] = std::make_unique<std::vector<Punto2D>>(LeePuntos2D(*poly));
            hayPuntos = hayPuntos || !seleccion[v]->empty();
        }
    }
    seleccionDetermina = e.GetInt("ZONA_SELECCION_DETERMINA_VISIBILIDAD", 0) != 0 && hayPuntos ? 1 : 0;
    if (const NodoDatos* r = e.GetHijo("RECTA_SEPARADORA"); r != nullptr && r->GetNumHijos() >= 2) {
        tieneRecta = 1;
        float p[2];
        r->GetHijoIndice(0)->ComoPunto(p);
        rectaInicio = {p[0], p[1]};
        r->GetHijoIndice(1)->ComoPunto(p);
        rectaFin = {p[0], p[1]};
    }
    if (const NodoDatos* z = e.GetHijo("RANGO_ZETAS"); z != nullptr && z->GetNumHijos() >= 2) {
        tieneZetas = 1;
        zDesde = z->GetHijoIndice(0)->ValorFloat();
        zHasta = z->GetHijoIndice(1)->ValorFloat();
    }
}

bool VisibilidadAdicional::IsAnguloVisible(uint32_t giro) const
{
    return !tieneAngulos || FueraDeArco(giro, anguloDesde, anguloHasta) == 0;
}

bool VisibilidadAdicional::IsVisible(const Vector3D& p, const ProyeccionVista& proyeccion, int32_t vista) const
{
    if (!seleccionDetermina && (!tieneRecta || !tieneZetas)) return true;
    bool visible = true;
    if (!seleccionDetermina && (p.z < zDesde || p.z > zHasta)) visible = false;
    if (seleccionDetermina && vista >= 0 && vista < NUM_VISTAS && seleccion[vista]) {
        const std::vector<Punto2D>& poly = *seleccion[vista];
        return IsPuntoEnPoligono(poly.data(), uint32_t(poly.size()), proyeccion.Proyecta(p));
    }
    if (!tieneRecta) return visible;
    const float lado =
        (rectaFin.y - rectaInicio.y) * (p.x - rectaInicio.x) - (rectaFin.x - rectaInicio.x) * (p.y - rectaInicio.y);
    return lado < 0.0f ? false : visible;
}

int32_t VisibilidadAdicional::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t presentes[NUM_VISTAS];
    for (int32_t v = 0; v < NUM_VISTAS; ++v) presentes[v] = seleccion[v] ? 1u : 0u;
    for (int32_t v = 0; v < NUM_VISTAS; ++v)
        if (GrabaCargaValor(direccion, &presentes[v], flujo) != 0) return 1;
    for (int32_t v = 0; v < NUM_VISTAS; ++v) {
        if (direccion) continue;
        seleccion[v].reset(presentes[v] ? new std::vector<Punto2D> : nullptr);
    }
    for (int32_t v = 0; v < NUM_VISTAS; ++v) {
        if (!seleccion[v]) continue;
        if (direccion && seleccion[v]->empty()) return 1;
        if (GrabaCargaPuntos(direccion, *seleccion[v], flujo) != 0) return 1;
    }
    return 0;
}
