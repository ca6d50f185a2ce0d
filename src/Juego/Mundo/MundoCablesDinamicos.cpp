// The cables stretched while the mission runs (trip wires, ropes between two points): created with
// a fresh key, found and removed by key, and the walk of a segment over the cells of a scene's
// contact grid that tells a cable which bichos lie along it.
#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"

namespace {

constexpr float TAM_CELDA = float(1 << DESPLAZAMIENTO_CELDA_COLISION);

void LiberaCable(CableDinamico* cable) { GetServiciosEfectosMundo().DestruyeCableDinamico(cable); }

CoordCelda Acota(const RejillaColision& r, CoordCelda c)
{
    c.columna = std::clamp(c.columna, 0, r.GetNumColumnas() - 1);
    c.fila = std::clamp(c.fila, 0, r.GetNumFilas() - 1);
    return c;
}

// Where a segment that starts outside the grid enters it: the cell just inside the crossing, first
// of the lower or upper border, then (deciding when both cross) of the left or right border.
// False when it enters through no border.
bool CeldaDeEntrada(const RejillaColision& r, const Vector3D& desde, const Vector3D& hasta, CoordCelda& celda)
{
    const float minX = r.GetMinimoX(), maxX = r.GetMaximoX(), minY = r.GetMinimoY(), maxY = r.GetMaximoY();
    const float dx = hasta.x - desde.x, dy = hasta.y - desde.y;
    bool entra = false;
    if (dy != 0.0f && (desde.y < minY || desde.y > maxY)) {
        const float borde = desde.y < minY ? minY : maxY;
        const float x = desde.x + (borde - desde.y) * dx / dy;
        if (x >= minX && x <= maxX) {
            celda = Acota(r, r.GetCelda(x, borde));
            entra = true;
        }
    }
    if (dx != 0.0f && (desde.x < minX || desde.x > maxX)) {
        const float borde = desde.x < minX ? minX : maxX;
        const float y = desde.y + (borde - desde.x) * dy / dx;
        if (y >= minY && y <= maxY) {
            celda = Acota(r, r.GetCelda(borde, y));
            entra = true;
        }
    }
    return entra;
}

}  // namespace

CableDinamico* Mundo::CreaCableDinamico()
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    int32_t clave = -1;
    for (int32_t i = 0; i < efectos.GetCablesDinamicos().GetCuenta(); ++i)
        if (CableDinamico* c = efectos.GetCablesDinamicos()[i].get()) clave = std::max(clave, s.GetClaveCable(c));
    CableDinamico* cable = s.CreaCableDinamico(clave + 1);
    if (!cable) return nullptr;
    const int32_t i = efectos.GetCablesDinamicos().Anade(1);
    if (i < 0) {
        s.DestruyeCableDinamico(cable);
        return nullptr;
    }
    PonPropio(efectos.GetCablesDinamicos()[i], cable, &LiberaCable);
    return cable;
}

CableDinamico* Mundo::BuscaCableDinamico(int32_t clave)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    for (int32_t i = 0; i < efectos.GetCablesDinamicos().GetCuenta(); ++i)
        if (CableDinamico* c = efectos.GetCablesDinamicos()[i].get(); c && s.GetClaveCable(c) == clave) return c;
    return nullptr;
}

void Mundo::QuitaCablesDinamicos(int32_t clave)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    int32_t quedan = 0;
    for (int32_t i = 0; i < efectos.GetCablesDinamicos().GetCuenta(); ++i) {
        CableDinamico* c = efectos.GetCablesDinamicos()[i].get();
        if (c && s.GetClaveCable(c) == clave) {
            efectos.GetCablesDinamicos()[i].reset();
            continue;
        }
        if (quedan != i) efectos.GetCablesDinamicos()[quedan] = std::move(efectos.GetCablesDinamicos()[i]);
        ++quedan;
    }
    efectos.GetCablesDinamicos().Trunca(quedan);
}

void Mundo::RecogeBichosEnSegmento(const Vector3D& desde, const Vector3D& hasta, int32_t escena, CLista<Bicho*>& fuera)
{
    GeometriaEscenario* g = GetGeometriaEscenario(escena);
    RejillaColision* r = g ? g->rejillaColision.get() : nullptr;
    if (!r || !r->HayCeldas()) return;
    CoordCelda celda = Acota(*r, r->GetCeldaAcotada(desde.x, desde.y));
    const CoordCelda fin = Acota(*r, r->GetCeldaAcotada(hasta.x, hasta.y));
    const bool desdeFuera = !(desde.x >= r->GetMinimoX() && desde.x <= r->GetMaximoX() && desde.y >= r->GetMinimoY() &&
                              desde.y <= r->GetMaximoY());
    if (desdeFuera && !CeldaDeEntrada(*r, desde, hasta, celda)) return;
    const Punto2D a{desde.x, desde.y};
    const Punto2D d{hasta.x - desde.x, hasta.y - desde.y};
    // Each step moves one cell, so no walk within the grid is longer than this.
    const int32_t maximo = r->GetNumColumnas() + r->GetNumFilas() + 1;
    for (int32_t paso = 0; paso < maximo; ++paso) {
        if (CeldaColision* c = r->GetCeldaEn(celda.columna, celda.fila)) {
            for (NodoCeldaColision<CuerpoBicho>* n = c->bichos.siguiente; n != &c->bichos; n = n->siguiente) {
                Bicho* b = static_cast<Bicho*>(n->elemento);
                if (!b || IsBichoVisitado(b)) continue;
                MarcaVisitaBicho(b);
                if (fuera.GetIteradores() == 0) fuera.Anade(b);
            }
        }
        if (celda == fin) return;
        const Punto2D bajo{r->GetMinimoX() + TAM_CELDA * float(celda.columna),
                           r->GetMinimoY() + TAM_CELDA * float(celda.fila)};
        const Punto2D alto{bajo.x + TAM_CELDA, bajo.y + TAM_CELDA};
        switch (GetLadoSalidaCelda(bajo, alto, a, d)) {
        case LADO_Y_MINIMA:
            if (--celda.fila < fin.fila) return;
            break;
        case LADO_Y_MAXIMA:
            if (++celda.fila > fin.fila) return;
            break;
        case LADO_X_MAXIMA:
            if (++celda.columna > fin.columna) return;
            break;
        case LADO_X_MINIMA:
            if (--celda.columna < fin.columna) return;
            break;
        default: return;
        }
        if (!r->IsDentro(celda)) return;
    }
}
