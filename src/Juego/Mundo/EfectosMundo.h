// What the world's explosions and effects leave running: the explosions (and those made while
// the list is walked), impacts, graphic and animated effects, scenery effect objects, the
// run-time cables and the explosion detectors. Each list owns its objects.
#pragma once

#include <cstdint>

#include "Juego/Mundo/CListaPropia.h"
#include "Juego/Comun/Propio.h"
#include "base/CArrayDin.h"

class CableDinamico;
class DetectorExplosion;
class EfectoAnimado;
class Explosion;
class GEEfecto;
class ImpactoBase;
class ObjetoEfecto;

class EfectosMundo {
public:
    CListaPropia<Explosion>& GetExplosiones() { return explosiones; }
    const CListaPropia<Explosion>& GetExplosiones() const { return explosiones; }
    CListaPropia<Explosion>& GetExplosionesNuevas() { return explosionesNuevas; }
    const CListaPropia<Explosion>& GetExplosionesNuevas() const { return explosionesNuevas; }
    CListaPropia<ImpactoBase>& GetImpactos() { return impactos; }
    const CListaPropia<ImpactoBase>& GetImpactos() const { return impactos; }
    CListaPropia<GEEfecto>& GetEfectosGraficos() { return efectosGraficos; }
    const CListaPropia<GEEfecto>& GetEfectosGraficos() const { return efectosGraficos; }
    CListaPropia<EfectoAnimado>& GetEfectosAnimados() { return efectosAnimados; }
    const CListaPropia<EfectoAnimado>& GetEfectosAnimados() const { return efectosAnimados; }
    CListaPropia<ObjetoEfecto>& GetObjetosEfecto() { return objetosEfecto; }
    const CListaPropia<ObjetoEfecto>& GetObjetosEfecto() const { return objetosEfecto; }
    int32_t GetSiguienteClaveEfecto() const { return siguienteClaveEfecto; }
    // The key of a new effect object: the next one, taken.
    int32_t TomaClaveEfecto() { return siguienteClaveEfecto++; }
    void SetSiguienteClaveEfecto(int32_t valor) { siguienteClaveEfecto = valor; }
    CArrayDin<Propio<CableDinamico>>& GetCablesDinamicos() { return cablesDinamicos; }
    const CArrayDin<Propio<CableDinamico>>& GetCablesDinamicos() const { return cablesDinamicos; }
    CListaPropia<DetectorExplosion>& GetDetectoresExplosion() { return detectoresExplosion; }
    const CListaPropia<DetectorExplosion>& GetDetectoresExplosion() const { return detectoresExplosion; }

private:
    CListaPropia<Explosion> explosiones;
    CListaPropia<Explosion> explosionesNuevas;  // made while `explosiones` is walked
    CListaPropia<ImpactoBase> impactos;
    CListaPropia<GEEfecto> efectosGraficos;
    CListaPropia<EfectoAnimado> efectosAnimados;
    CListaPropia<ObjetoEfecto> objetosEfecto;
    int32_t siguienteClaveEfecto = 0;
    CArrayDin<Propio<CableDinamico>> cablesDinamicos{"Mundo::cablesDinamicos"};
    CListaPropia<DetectorExplosion> detectoresExplosion;
};
