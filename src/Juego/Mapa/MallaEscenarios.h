// The map geometry's face over the scenes the sector reader builds: the world's scene geometries,
// their floor polygons and their edges, read straight from those records. It is the face in use
// unless a test hands over another one.
#pragma once

#include "Juego/Mapa/MallaMapa.h"

class MallaEscenarios : public MallaMapa {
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

// The one face over the scenes.
MallaEscenarios& GetMallaEscenarios();
