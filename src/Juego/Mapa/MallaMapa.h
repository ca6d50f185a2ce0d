// What the map geometry's volume queries and passability rules need of the scene
// geometry: the floor polygons (`PoligonoMapa`), their edges (`TramoPoligono`) and the scenes
// (`GeometriaEscenario`), held here as opaque handles. The face in use is the one over the real
// scenes (`MallaEscenarios`); a test may hand over a small mesh of its own with `PonMallaMapa`.
// This base answers as a world without scenes: no polygon has edges or contains anything, no
// scene is found, and every query over polygons answers as it does for a missing polygon.
#pragma once

#include <cstdint>

#include "Juego/Geometria/FlagsPoligono.h"
#include "base/Vectores.h"

class GeometriaEscenario;
class PoligonoMapa;
class TramoPoligono;
class VolumenColision;
struct GETransformacion;

// The polygon and edge flags and terrain kinds the rules read are the scene's own
// (`FlagsPoligono.h`): the walkable, flat, crouch-only, wire-fence, small-movers-only and
// outside-the-map bits; the upper-polygon bit, across whose borders a walk drops to the floor
// below; the edge bit 0x40000 (`TRAMO_BAJADA`), which the passability rules read as the edge's
// passable bit; terrain kinds 2, 3 and 4 are water, 3 the shallow kind.

// What the scene answers for a screen point: a scene position under it, the polygon there, the
// wall edge that the look-up crossed (or none) and the height at that edge.
struct PosicionPantalla {
    PoligonoMapa* poligono = nullptr;
    Vector3D punto;
    TramoPoligono* tramo = nullptr;
    float alturaTramo = 0.0f;
};

// A solid standing on a polygon whose collision volume contains a point.
struct OcupantePoligono {
    VolumenColision* volumen = nullptr;
    Vector3D posicion;
    int32_t angulo = 0;
};

class MallaMapa {
public:
    virtual ~MallaMapa() = default;

    // ---- Polygons -----------------------------------------------------------------------------
    virtual uint32_t GetFlags(const PoligonoMapa*) { return 0; }
    virtual uint8_t GetTipoTerreno(const PoligonoMapa*) { return 0; }
    // The byte by which the enemy soldiers' mobility class leaves a polygon out.
    virtual bool IsMarcado(const PoligonoMapa*) { return false; }
    // The surface z = a x + b y + c.
    virtual void GetPlano(const PoligonoMapa*, float& a, float& b, float& c)
    {
        a = b = 0.0f;
        c = 0.0f;
    }
    // The surface height at (x, y): c when the polygon is flat.
    virtual float GetAlturaEn(const PoligonoMapa*, float, float) { return 0.0f; }
    // The mean of the corners, with the mean of the heights at them.
    virtual Vector3D GetCentro(const PoligonoMapa*) { return {}; }
    virtual int32_t GetNumTramos(const PoligonoMapa*) { return 0; }
    // The edge of the ring at an index; null outside the ring.
    virtual TramoPoligono* GetTramo(const PoligonoMapa*, int32_t) { return nullptr; }
    virtual bool ContienePunto(const PoligonoMapa*, float, float) { return false; }
    // The parameter along inicio + t delta at which the line leaves the polygon, with the edge
    // crossed there; a negative value (-1e4) and no edge when it leaves nowhere. The B form is
    // the scene's second crossing rule.
    virtual float CruceRecta(const PoligonoMapa*, Punto2D, Punto2D, TramoPoligono** tramo)
    {
        if (tramo) *tramo = nullptr;
        return -1e4f;
    }
    virtual float CruceRectaB(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo)
    {
        return CruceRecta(p, inicio, delta, tramo);
    }
    // Moves a point 0.2 towards the polygon's centre (half way when closer).
    virtual void AcercaAlCentro(const PoligonoMapa*, float&, float&) {}
    // The first solid registered on the polygon whose volume contains the point; false when none.
    virtual bool BuscaOcupanteEnPunto(PoligonoMapa*, const Vector3D&, OcupantePoligono*) { return false; }
    virtual GeometriaEscenario* GetGeometria(const PoligonoMapa*) { return nullptr; }

    // ---- Polygon visit stamps: a flood advances the stamp, then marks what it reaches --------
    virtual void AvanzaMarcaPoligonos(const PoligonoMapa*) {}
    virtual bool IsPoligonoMarcado(const PoligonoMapa*) { return false; }
    virtual void MarcaPoligono(PoligonoMapa*) {}

    // ---- Edges ----------------------------------------------------------------------------------
    virtual Punto2D GetOrigen(const TramoPoligono*) { return {}; }
    virtual Punto2D GetDestino(const TramoPoligono*) { return {}; }
    // The polygon across the edge; null on a border of the walkable map.
    virtual PoligonoMapa* GetVecino(const TramoPoligono*) { return nullptr; }
    virtual bool TieneGemelo(const TramoPoligono*) { return false; }
    // The height step to the neighbour across the edge; 1e8 without a twin.
    virtual float GetSalto(const TramoPoligono*) { return 1e8f; }
    virtual uint32_t GetFlags(const TramoPoligono*) { return 0; }

    // ---- Scenes ---------------------------------------------------------------------------------
    // The scene of a scenario index; null for an index outside the world's scenes.
    virtual GeometriaEscenario* GetGeometriaEscenario(int32_t) { return nullptr; }
    // Among the polygons containing (x, y), the one with the highest surface not more than 0.1
    // above z; null when none.
    virtual PoligonoMapa* GetPoligonoBajoPunto(GeometriaEscenario*, float, float, float) { return nullptr; }
    // The polygon at the end of a move from `inicio` to `fin` starting on `poligono`; null.
    virtual PoligonoMapa* GetPoligonoDestino(GeometriaEscenario*, const Vector3D&, const Vector3D&, PoligonoMapa*)
    {
        return nullptr;
    }
    // Whether a scene position lies under the screen point seen through the view.
    virtual bool BuscaPosicionValida(GeometriaEscenario*, float, float, const GETransformacion&, PosicionPantalla&)
    {
        return false;
    }
};

// The face in use: the one handed over, or the one over the real scenes.
MallaMapa& GetMallaMapa();
// Hands over a face (null goes back to the one over the real scenes). It must outlive its use.
void PonMallaMapa(MallaMapa* malla);
