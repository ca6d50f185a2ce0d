#include "EngineGrafico/Escena/GETramosAgua.h"

#include <algorithm>

void GETramosAgua::Comprueba(uint32_t n, GESuperficieAgua* const* s, int32_t anchoImagen, int32_t alto)
{
    bool igual = n == numSuperficies && s == superficies && anchoImagen == ancho &&
                 size_t(std::max(alto, 0)) == sellos.size() && firma.size() == n;
    if (firma.size() != n) firma.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const Firma f{s[i], s[i] != nullptr ? s[i]->GetTablaColor() : nullptr, s[i] != nullptr && s[i]->activa,
                      s[i] != nullptr && s[i]->IsConTextura()};
        if (!(firma[i] == f)) {
            firma[i] = f;
            igual = false;
        }
    }
    if (igual) return;
    numSuperficies = n;
    superficies = s;
    ancho = anchoImagen;
    if (sellos.size() != size_t(std::max(alto, 0))) {
        sellos.assign(size_t(std::max(alto, 0)), 0);
        filas.resize(sellos.size());
    }
    Invalida();
}

void GETramosAgua::Invalida()
{
    if (++generacion != 0) return;
    // After 2^32 rebuilds: no row may look current by an old stamp.
    std::fill(sellos.begin(), sellos.end(), 0u);
    generacion = 1;
}

const std::vector<GETramosAgua::Tramo>& GETramosAgua::Fila(int32_t fila)
{
    static const std::vector<Tramo> kNinguno;
    if (fila < 0 || size_t(fila) >= sellos.size()) return kNinguno;
    std::vector<Tramo>& t = filas[size_t(fila)];
    if (sellos[size_t(fila)] == generacion) return t;
    sellos[size_t(fila)] = generacion;
    t.clear();
    for (uint32_t i = 0; i < numSuperficies; ++i)
        if (const GESuperficieAgua* s = superficies[i]; s != nullptr && s->activa) s->TramosFila(fila, ancho, t);
    // Clipped to the picture, sorted, and overlapping or touching stretches joined.
    size_t k = 0;
    for (const Tramo& a : t)
        if (a.ultima >= 0 && a.primera < ancho && a.primera <= a.ultima)
            t[k++] = {std::max(a.primera, 0), std::min(a.ultima, ancho - 1)};
    t.resize(k);
    std::sort(t.begin(), t.end(), [](const Tramo& a, const Tramo& b) { return a.primera < b.primera; });
    k = 0;
    for (size_t j = 0; j < t.size(); ++j) {
        if (k > 0 && int64_t(t[j].primera) <= int64_t(t[k - 1].ultima) + 1)
            t[k - 1].ultima = std::max(t[k - 1].ultima, t[j].ultima);
        else
            t[k++] = t[j];
    }
    t.resize(k);
    return t;
}

size_t GETramosAgua::GetMemoria() const
{
    size_t n =
        firma.capacity() * sizeof(Firma) + filas.capacity() * sizeof(filas[0]) + sellos.capacity() * sizeof(uint32_t);
    for (const auto& f : filas) n += f.capacity() * sizeof(Tramo);
    return n;
}
