// Wall feet and wall chains: the edges where walkable ground meets a rise of more than 50, and
// the runs of such edges that the wall-section builder turns into walls.
#include <cmath>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr float ALTURA_PARED = 50.0f;
// A step above this between twins ends a wall chain that crosses them.
constexpr float SALTO_MAXIMO_CADENA = 10.0f;

// The edge before or after one of the ring of its polygon (cyclic); null for an edge outside it.
TramoPoligono* ContiguoEnAnillo(const TramoPoligono* tramo, bool adelante)
{
    const PoligonoMapa* poligono = tramo->poligono;
    if (!poligono || !poligono->tramos || tramo < poligono->tramos || tramo >= poligono->tramos + poligono->numTramos)
        return nullptr;
    const int32_t n = poligono->numTramos;
    const int32_t i = int32_t(tramo - poligono->tramos);
    return &poligono->tramos[adelante ? (i + 1) % n : (i + n - 1) % n];
}

}  // namespace

void GeometriaEscenario::MarcaTramosPared(bool bordes, bool golpeables)
{
    MarcaTramosParedArray(poligonos, numPoligonos, bordes, golpeables);
    MarcaTramosParedArray(poligonosSuperiores, numPoligonosSuperiores, bordes, golpeables);
}

void GeometriaEscenario::MarcaTramosParedArray(PoligonoMapa* array, uint32_t cuenta, bool bordes, bool golpeables)
{
    const uint32_t pared = TRAMO_SOLIDA | (golpeables ? TRAMO_GOLPEABLE : 0u);
    for (uint32_t i = 0; array && i < cuenta; ++i) {
        PoligonoMapa& poligono = array[i];
        if (!poligono.IsTransitable() || IsTerrenoAgua(poligono.tipoTerreno) || !poligono.tramos) continue;
        for (uint16_t j = 0; j < poligono.numTramos; ++j) {
            TramoPoligono& tramo = poligono.tramos[j];
            if (tramo.flags & TRAMO_SIN_PARED) continue;
            const TramoPoligono* gemelo = tramo.gemelo;
            if (gemelo && tramo.vecino) {
                if (IsTerrenoAgua(tramo.vecino->tipoTerreno)) continue;
                const float d1 = gemelo->zDestino - tramo.zOrigen;
                const float d2 = gemelo->zOrigen - tramo.zDestino;
                if (!(d1 > ALTURA_PARED && d2 > ALTURA_PARED)) continue;
                tramo.flags |= pared;
                if (!(poligono.flags & (POLIGONO_SOLOAGACHADO | POLIGONO_AUTOTRANSFER_PEATONES)))
                    tramo.flags |= TRAMO_CADENA_PARED;
            } else if (bordes) {
                tramo.flags |= pared;
                if (!(poligono.flags & POLIGONO_SOLOAGACHADO)) tramo.flags |= TRAMO_CADENA_PARED;
            }
        }
    }
}

void GeometriaEscenario::NumeraCadenasPared()
{
    IncrementaMarcaVisitaTramos(this);
    uint16_t siguiente = 0;
    constexpr uint32_t kInicio = TRAMO_SOLIDA | TRAMO_CADENA_PARED;
    for (uint32_t i = 0; i < numTramos && siguiente != SIN_CADENA; ++i) {
        TramoPoligono& tramo = tramos[i];
        if ((tramo.flags & kInicio) != kInicio || tramo.marcaVisita == marcaVisitaTramos) continue;
        tramo.cadena = siguiente;
        tramo.marcaVisita = marcaVisitaTramos;
        SigueCadenaPared(&tramo, siguiente, false);
        SigueCadenaPared(&tramo, siguiente, true);
        ++siguiente;
    }
}

void GeometriaEscenario::SigueCadenaPared(TramoPoligono* tramo, uint16_t cadena, bool adelante)
{
    const float cosenoLimite = std::cos(UnidadesARadianes(int32_t(g_AnguloLimitePared)));
    const int32_t marca = marcaVisitaTramos;
    TramoPoligono* fin = tramo;
    for (;;) {
        // The next wall foot around the chain's end: along the ring, or across twins on flat
        // walkable joins, turning about the corner they share.
        TramoPoligono* candidato = nullptr;
        const TramoPoligono* actual = fin;
        for (uint32_t pasos = 0; !candidato; ++pasos) {
            TramoPoligono* contiguo = pasos <= numTramos ? ContiguoEnAnillo(actual, adelante) : nullptr;
            if (!contiguo) return;
            if (contiguo->flags & TRAMO_SOLIDA) {
                if (contiguo->marcaVisita == marca) return;
                candidato = contiguo;
                break;
            }
            const TramoPoligono* gemelo = contiguo->gemelo;
            if (!gemelo || gemelo == fin || !gemelo->poligono || !gemelo->poligono->IsTransitable() ||
                !(gemelo->salto <= SALTO_MAXIMO_CADENA))
                return;
            actual = gemelo;
        }
        if (!(candidato->flags & TRAMO_CADENA_PARED)) return;
        const float coseno = (fin->dx * candidato->dx + fin->dy * candidato->dy) /
                             (std::sqrt(fin->dx * fin->dx + fin->dy * fin->dy) *
                              std::sqrt(candidato->dx * candidato->dx + candidato->dy * candidato->dy));
        if (!(coseno >= cosenoLimite)) return;
        candidato->cadena = cadena;
        candidato->marcaVisita = marca;
        fin = candidato;
    }
}

void GeometriaEscenario::BuscaTramosParedCerca(Punto2D punto, float radio, CArrayDin<TramoPoligono*>& lista) const
{
    if (!lista.IsInicializado()) lista.Inicializa(0, 8);
    if (GetNumPoligonosTotal() == 0 || !(radio >= 0.0f)) return;
    CArrayDin<PoligonoMapa*> cercanos("BuscaTramosParedCerca");
    rejilla.BuscaPoligonosEnCuadrado(punto.x, punto.y, radio, GetPoligonoPorIndice(0), cercanos);
    const float radio2 = radio * radio;
    for (int32_t i = 0; i < cercanos.GetCuenta(); ++i) {
        const PoligonoMapa* p = cercanos[i];
        for (uint16_t j = 0; p->tramos && j < p->numTramos; ++j) {
            TramoPoligono* tramo = &p->tramos[j];
            if (!(tramo->flags & TRAMO_SOLIDA)) continue;
            const Punto2D pie = ProyectaPuntoEnTramo(punto, *tramo);
            const float dx = pie.x - punto.x, dy = pie.y - punto.y;
            if (dx * dx + dy * dy > radio2) continue;
            const int32_t k = lista.Anade(1);
            if (k < 0) return;
            lista[k] = tramo;
        }
    }
}
