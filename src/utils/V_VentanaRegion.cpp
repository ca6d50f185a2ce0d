// The visible regions of windows that report region rectangles: the window's own area minus what
// the siblings after it cover, kept as disjoint rectangles.
#include <algorithm>

#include "utils/V_Ventana.h"

bool V_Ventana::RecortaRect(const GERect& a, const GERect& b, std::vector<GERect>& salida)
{
    if (!IntersectanRects(a, b)) return false;
    const int32_t aDer = a.x + a.ancho, aAba = a.y + a.alto;
    const int32_t bDer = b.x + b.ancho, bAba = b.y + b.alto;
    if (b.x > a.x) salida.push_back({a.x, a.y, b.x - a.x, a.alto});
    if (bDer < aDer) salida.push_back({bDer, a.y, aDer - bDer, a.alto});
    const int32_t x0 = std::max(a.x, b.x), x1 = std::min(aDer, bDer);
    if (b.y > a.y) salida.push_back({x0, a.y, x1 - x0, b.y - a.y});
    if (bAba < aAba) salida.push_back({x0, bAba, x1 - x0, aAba - bAba});
    return true;
}

bool V_Ventana::UneRects(const GERect& a, const GERect& b, GERect& salida)
{
    if (a.y == b.y && a.alto == b.alto) {
        if (b.x == a.x + a.ancho) {
            salida = {a.x, a.y, a.ancho + b.ancho, a.alto};
            return true;
        }
        if (a.x == b.x + b.ancho) {
            salida = {b.x, a.y, a.ancho + b.ancho, a.alto};
            return true;
        }
    }
    if (a.x == b.x && a.ancho == b.ancho) {
        if (b.y + b.alto == a.y) {
            salida = {a.x, b.y, a.ancho, a.alto + b.alto};
            return true;
        }
        if (b.y == a.y + a.alto) {
            salida = {a.x, a.y, a.ancho, a.alto + b.alto};
            return true;
        }
    }
    return false;
}

void V_Ventana::AnadeRect(const GERect& r)
{
    for (size_t i = 0; i < region.size(); ++i) {
        GERect unido;
        if (UneRects(region[i], r, unido)) {
            region.erase(region.begin() + static_cast<std::ptrdiff_t>(i));
            region.push_back(unido);
            return;
        }
    }
    region.push_back(r);
}

void V_Ventana::RestaRect(const GERect& r)
{
    std::vector<GERect> trozos;
    for (size_t i = 0; i < region.size();) {
        if (RecortaRect(region[i], r, trozos))
            region.erase(region.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    for (const GERect& trozo : trozos) AnadeRect(trozo);
}

void V_Ventana::CubreConHermanos(V_Ventana* hijo)
{
    GERect regionHijo;
    if (!hijo || !hijo->GetRectRegion(regionHijo)) return;
    bool despues = false;
    for (V_Ventana* hermano : hijos) {
        if (hermano == hijo) {
            despues = true;
            continue;
        }
        GERect cubierta;
        if (despues && hermano->GetRectCubierta(cubierta) && IntersectanRects(cubierta, regionHijo))
            hijo->RestaRect(cubierta);
    }
}

void V_Ventana::RehaceRegion()
{
    GERect propio;
    if (!GetRectRegion(propio)) return;
    region.clear();
    if (RectValido(propio)) region.push_back(propio);
    if (padre) padre->CubreConHermanos(this);
}

void V_Ventana::RehaceRegionesHermanos()
{
    if (!padre) return;
    for (V_Ventana* hermano : padre->hijos) {
        if (hermano->GetId() > id) break;
        hermano->RehaceRegion();
    }
}

void V_Ventana::SetRect(const GERect& r)
{
    rect = r;
    GERect propio;
    if (GetRectRegion(propio) && RectValido(propio)) RehaceRegion();
    GERect cubierta;
    if (padre && GetRectCubierta(cubierta)) RehaceRegionesHermanos();
}
