// What the reader derives from the edges of a freshly read scene: twins, steps, and the marks of
// climbable steps, descents, and the edges where a ladder can be let down or a hook hung.
#include <cmath>

#include "Juego/Geometria/CargadorSectores.h"

namespace {

// A height difference smaller than this counts as none.
constexpr float DIFERENCIA_NULA = 0.2f;
constexpr float ENCARAMABLE_MINIMO = 35.0f;
constexpr float ENCARAMABLE_MAXIMO = 50.0f;
constexpr float LONGITUD_MINIMA_ESCALA = 20.0f;
constexpr float CAIDA_ESCALA = 60.0f;
constexpr float CAIDA_ESCALA_AGUA = 40.0f;
constexpr float LONGITUD_MINIMA_GANCHO = 12.0f;
constexpr float CAIDA_GANCHO = 60.0f;

bool IsSecoTransitable(const PoligonoMapa* p) { return p && p->IsTransitable() && !IsTerrenoAgua(p->tipoTerreno); }

// Walkable ground, or a fence sector, from which a ladder or a hook can go down.
bool IsBordeUtil(const PoligonoMapa* p) { return p->flags & (POLIGONO_TRANSITABLE | POLIGONO_SECTOR_VALLA); }

// The smaller of the drops from the edge to its twin at the two corners.
float CaidaMinima(const TramoPoligono& tramo, const TramoPoligono& gemelo)
{
    return std::fmin(tramo.zOrigen - gemelo.zDestino, tramo.zDestino - gemelo.zOrigen);
}

}  // namespace

void EnlazaGemelos(PoligonoMapa* poligonos, uint32_t cuenta)
{
    for (uint32_t i = 0; poligonos && i < cuenta; ++i) {
        PoligonoMapa& poligono = poligonos[i];
        for (uint16_t j = 0; poligono.tramos && j < poligono.numTramos; ++j) {
            TramoPoligono& tramo = poligono.tramos[j];
            tramo.gemelo = nullptr;
            PoligonoMapa* vecino = tramo.vecino;
            for (uint16_t q = 0; vecino && vecino->tramos && q < vecino->numTramos; ++q) {
                TramoPoligono& otro = vecino->tramos[q];
                if (otro.origen != tramo.destino || otro.destino != tramo.origen) continue;
                tramo.gemelo = &otro;
                otro.gemelo = &tramo;
                // An upper polygon takes over the edge of the ground it joins, so that walking
                // across that edge leads up onto it.
                if (poligono.IsSuperior() && !vecino->IsSuperior()) otro.vecino = &poligono;
                if ((tramo.flags | otro.flags) & TRAMO_ESCALABLE) {
                    tramo.flags |= TRAMO_ESCALABLE;
                    otro.flags |= TRAMO_ESCALABLE;
                }
                break;
            }
            CalculaSalto(tramo);
        }
    }
}

void CalculaSalto(TramoPoligono& tramo)
{
    tramo.flags &= ~TRAMO_ENCARAMABLE;
    TramoPoligono* gemelo = tramo.gemelo;
    if (!gemelo) {
        tramo.salto = SALTO_SIN_GEMELO;
        return;
    }
    // The neighbour's height minus the own one, at the edge's start and at its end.
    float d1 = gemelo->zDestino - tramo.zOrigen;
    float d2 = gemelo->zOrigen - tramo.zDestino;
    if (std::fabs(d1) < DIFERENCIA_NULA) d1 = 0.0f;
    if (std::fabs(d2) < DIFERENCIA_NULA) d2 = 0.0f;
    const bool superior = tramo.poligono && tramo.poligono->IsSuperior();
    tramo.salto = std::fmax(std::fabs(d1), std::fabs(d2));
    if (superior) gemelo->salto = tramo.salto;

    const bool opuestas = (d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f);
    if (IsSecoTransitable(tramo.poligono) && IsSecoTransitable(tramo.vecino) && !opuestas &&
        ENCARAMABLE_MINIMO <= tramo.salto && tramo.salto <= ENCARAMABLE_MAXIMO &&
        !((tramo.flags | gemelo->flags) & TRAMO_SIN_ENCARAMAR))
        tramo.flags |= TRAMO_ENCARAMABLE;
    if (superior) gemelo->flags = (gemelo->flags & ~TRAMO_ENCARAMABLE) | (tramo.flags & TRAMO_ENCARAMABLE);
    if (d1 < 0.0f || d2 < 0.0f) tramo.flags |= TRAMO_BAJADA;
}

void MarcaTramosEscala(PoligonoMapa* poligonos, uint32_t cuenta)
{
    for (uint32_t i = 0; poligonos && i < cuenta; ++i) {
        PoligonoMapa& poligono = poligonos[i];
        for (uint16_t j = 0; poligono.tramos && j < poligono.numTramos; ++j) {
            TramoPoligono& tramo = poligono.tramos[j];
            const TramoPoligono* gemelo = tramo.gemelo;
            if (!gemelo || !gemelo->poligono || (tramo.flags & TRAMO_SIN_ESCALA)) continue;
            if (!(tramo.GetLongitud() >= LONGITUD_MINIMA_ESCALA) || !(gemelo->zDestino < tramo.zOrigen)) continue;
            if (!IsBordeUtil(&poligono) || !gemelo->poligono->IsTransitable()) continue;
            const float minima = gemelo->poligono->tipoTerreno == TERRENO_AGUA ? CAIDA_ESCALA_AGUA : CAIDA_ESCALA;
            if (CaidaMinima(tramo, *gemelo) >= minima) tramo.flags |= TRAMO_ESCALA_DESPLEGABLE;
        }
    }
}

void MarcaTramosGancho(PoligonoMapa* poligonos, uint32_t cuenta)
{
    for (uint32_t i = 0; poligonos && i < cuenta; ++i) {
        PoligonoMapa& poligono = poligonos[i];
        for (uint16_t j = 0; poligono.tramos && j < poligono.numTramos; ++j) {
            TramoPoligono& tramo = poligono.tramos[j];
            const TramoPoligono* gemelo = tramo.gemelo;
            if (!gemelo || !gemelo->poligono || (tramo.flags & TRAMO_SIN_GANCHO)) continue;
            if (!(tramo.GetLongitud() >= LONGITUD_MINIMA_GANCHO)) continue;
            const float mx = tramo.origen->x + tramo.dx * 0.5f;
            const float my = tramo.origen->y + tramo.dy * 0.5f;
            if (!(poligono.GetAlturaEn(mx, my) > gemelo->poligono->GetAlturaEn(mx, my))) continue;
            if (!IsBordeUtil(&poligono) || IsTerrenoAgua(poligono.tipoTerreno)) continue;
            if (!IsSecoTransitable(gemelo->poligono)) continue;
            if (CaidaMinima(tramo, *gemelo) > CAIDA_GANCHO) tramo.flags |= TRAMO_GANCHO_COLGABLE;
        }
    }
}
