// Overlap of two polygons and the search of the polygons an upper polygon covers.
#include <cstddef>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {

// Whether edge p0-p1 crosses edge q0-q1: each meets the other's line between its start
// (included) and its end (excluded).
bool AristasSeCruzan(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1)
{
    const float d = (p1.y - p0.y) * (q1.x - q0.x) - (p1.x - p0.x) * (q1.y - q0.y);
    const float a = (q0.y - p0.y) * (q1.x - q0.x) - (q0.x - p0.x) * (q1.y - q0.y);
    const float b = (q0.y - p0.y) * (p1.x - p0.x) - (q0.x - p0.x) * (p1.y - p0.y);
    if (d > 0.0f) return 0.0f <= a && a < d && 0.0f <= b && b < d;
    if (d < 0.0f) return d < a && a <= 0.0f && d < b && b <= 0.0f;
    return false;
}

// The next edge of the ring that holds `tramo` (cyclic), or null when the edge is not its
// polygon's.
TramoPoligono* SiguienteDelAnillo(const TramoPoligono* tramo)
{
    const PoligonoMapa* poligono = tramo->poligono;
    if (!poligono || !poligono->tramos || tramo < poligono->tramos || tramo >= poligono->tramos + poligono->numTramos)
        return nullptr;
    const ptrdiff_t i = tramo - poligono->tramos;
    return &poligono->tramos[(i + 1) % poligono->numTramos];
}

void Anade(CArrayDin<PoligonoMapa*>& lista, PoligonoMapa* poligono)
{
    const int32_t i = lista.Anade(1);
    if (i >= 0) lista[i] = poligono;
}

}  // namespace

bool PoligonoMapa::TieneVerticeComun(const PoligonoMapa* otro) const
{
    if (!otro || !tramos || !otro->tramos) return false;
    for (uint16_t i = 0; i < numTramos; ++i)
        for (uint16_t j = 0; j < otro->numTramos; ++j)
            if (tramos[i].origen->x == otro->tramos[j].origen->x && tramos[i].origen->y == otro->tramos[j].origen->y)
                return true;
    return false;
}

bool PoligonoMapa::IsSolapado(const PoligonoMapa* otro) const
{
    if (!otro) return false;
    // Whether they share a corner: looked for only once a corner does not settle the answer.
    int comun = -1;
    const auto EsquinasDentro = [&](const PoligonoMapa& contenedor, const PoligonoMapa& esquinas) {
        for (uint16_t i = 0; esquinas.tramos && i < esquinas.numTramos; ++i) {
            if (contenedor.ContienePunto(*esquinas.tramos[i].origen) && comun != 1) return true;
            if (comun < 0) comun = TieneVerticeComun(otro) ? 1 : 0;
        }
        return false;
    };
    if (EsquinasDentro(*this, *otro) || EsquinasDentro(*otro, *this)) return true;
    if (comun == 1) return false;
    for (uint16_t i = 0; tramos && i < numTramos; ++i)
        for (uint16_t j = 0; otro->tramos && j < otro->numTramos; ++j)
            if (AristasSeCruzan(*tramos[i].origen, *tramos[i].destino, *otro->tramos[j].origen,
                                *otro->tramos[j].destino))
                return true;
    return false;
}

void PoligonoMapa::BuscaPoligonosCubiertos(CArrayDin<PoligonoMapa*>& resultado)
{
    GeometriaEscenario* escena = geometria;
    if (!escena || !tramos) return;
    if (!resultado.IsInicializado()) resultado.Inicializa(0, 4);
    IncrementaMarcaVisitaPoligonos(escena);
    const int32_t marca = escena->marcaVisitaPoligonos;

    // What only touches this polygon: its neighbours, and the fans of polygons around its
    // corners, walked from twin to twin until a border or a polygon already seen.
    for (uint16_t i = 0; i < numTramos; ++i)
        if (tramos[i].vecino) tramos[i].vecino->marcaVisita = marca;
    for (uint16_t i = 0; i < numTramos; ++i) {
        for (const TramoPoligono* tramo = tramos[i].gemelo; tramo;) {
            const TramoPoligono* siguiente = SiguienteDelAnillo(tramo);
            tramo = siguiente ? siguiente->gemelo : nullptr;
            if (!tramo || !tramo->poligono || tramo->poligono->marcaVisita == marca) break;
            tramo->poligono->marcaVisita = marca;
        }
    }

    // The ground under the centre, then the ground reached from it that this polygon overlaps.
    const int32_t inicio = resultado.GetCuenta();
    if (PoligonoMapa* suelo = escena->GetPoligonoSueloEnPunto(centro.x, centro.y)) {
        Anade(resultado, suelo);
        suelo->marcaVisita = marca;
    }
    for (int32_t k = inicio; k < resultado.GetCuenta(); ++k) {
        const PoligonoMapa* cubierto = resultado[k];
        for (uint16_t i = 0; cubierto->tramos && i < cubierto->numTramos; ++i) {
            PoligonoMapa* vecino = cubierto->tramos[i].vecino;
            if (!vecino || vecino->marcaVisita == marca || vecino->IsSuperior()) continue;
            vecino->marcaVisita = marca;
            if (IsSolapado(vecino)) Anade(resultado, vecino);
        }
    }

    // Upper polygons below this one (those whose box meets this one's box, bounds included: no
    // other can overlap it).
    for (uint32_t i = 0; i < escena->numPoligonosSuperiores; ++i) {
        PoligonoMapa* otro = &escena->poligonosSuperiores[i];
        if (otro == this || otro->marcaVisita == marca || !(otro->centro.z < centro.z)) continue;
        if (otro->maxX < minX || otro->minX > maxX || otro->maxY < minY || otro->minY > maxY) continue;
        if (IsSolapado(otro)) Anade(resultado, otro);
    }
}
