// The map geometry's face over the scenes the sector reader builds: the world's scene geometries,
// their floor polygons and their edges, read straight from those records. It is the face in use
// unless a test hands over another one.
#pragma once

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/MallaMapa.h"

// Final, with the reads a flood repeats for every edge defined here: code that holds this face by
// its own type (see `GetMallaMapa`'s callers in the volume queries) reads the records inline.
class MallaEscenarios final : public MallaMapa {
public:
    uint32_t GetFlags(const PoligonoMapa* p) override;
    uint8_t GetTipoTerreno(const PoligonoMapa* p) override;
    bool IsMarcado(const PoligonoMapa* p) override;
    void GetPlano(const PoligonoMapa* p, float& a, float& b, float& c) override;
    float GetAlturaEn(const PoligonoMapa* p, float x, float y) override;
    Vector3D GetCentro(const PoligonoMapa* p) override;
    int32_t GetNumTramos(const PoligonoMapa* p) override;
    TramoPoligono* GetTramo(const PoligonoMapa* p, int32_t i) override;
    bool ContienePunto(const PoligonoMapa* p, float x, float y) override;
    float CruceRecta(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo) override;
    float CruceRectaB(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo) override;
    void AcercaAlCentro(const PoligonoMapa* p, float& x, float& y) override;
    bool BuscaOcupanteEnPunto(PoligonoMapa* p, const Vector3D& punto, OcupantePoligono* ocupante) override;
    GeometriaEscenario* GetGeometria(const PoligonoMapa* p) override;

    void AvanzaMarcaPoligonos(const PoligonoMapa* p) override;
    bool IsPoligonoMarcado(const PoligonoMapa* p) override;
    void MarcaPoligono(PoligonoMapa* p) override;

    Punto2D GetOrigen(const TramoPoligono* t) override;
    Punto2D GetDestino(const TramoPoligono* t) override;
    PoligonoMapa* GetVecino(const TramoPoligono* t) override;
    bool TieneGemelo(const TramoPoligono* t) override;
    float GetSalto(const TramoPoligono* t) override;
    uint32_t GetFlags(const TramoPoligono* t) override;

    GeometriaEscenario* GetGeometriaEscenario(int32_t escenario) override;
    PoligonoMapa* GetPoligonoBajoPunto(GeometriaEscenario* g, float x, float y, float z) override;
    PoligonoMapa* GetPoligonoDestino(GeometriaEscenario* g, const Vector3D& inicio, const Vector3D& fin,
                                     PoligonoMapa* poligono) override;
};

inline int32_t MallaEscenarios::GetNumTramos(const PoligonoMapa* p) { return p && p->tramos ? p->numTramos : 0; }

inline TramoPoligono* MallaEscenarios::GetTramo(const PoligonoMapa* p, int32_t i)
{
    if (!p || !p->tramos || i < 0 || i >= p->numTramos) return nullptr;
    return &p->tramos[i];
}

inline bool MallaEscenarios::IsPoligonoMarcado(const PoligonoMapa* p)
{
    return p && p->geometria && p->marcaVisita == p->geometria->marcaVisitaPoligonos;
}

inline void MallaEscenarios::MarcaPoligono(PoligonoMapa* p)
{
    if (p && p->geometria) p->marcaVisita = p->geometria->marcaVisitaPoligonos;
}

inline Punto2D MallaEscenarios::GetOrigen(const TramoPoligono* t) { return t && t->origen ? *t->origen : Punto2D{}; }
inline Punto2D MallaEscenarios::GetDestino(const TramoPoligono* t) { return t && t->destino ? *t->destino : Punto2D{}; }
inline PoligonoMapa* MallaEscenarios::GetVecino(const TramoPoligono* t) { return t ? t->vecino : nullptr; }

// The one face over the scenes.
MallaEscenarios& GetMallaEscenarios();
