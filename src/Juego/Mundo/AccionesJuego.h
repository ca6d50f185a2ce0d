// What the actions reach of the running world: the scenes of polygons, the floor under a point,
// explosions, sounds and noise events, the sound preload, the difficulty and whether a point lies
// inside a vehicle, and the straight floor walk between two points. Windows, the vehicles' firing
// sectors, bullet marks and explosion effects keep the answers of a game without those parts until
// they exist.
#pragma once

#include "Juego/Bichos/ServiciosAcciones.h"

class ServiciosAccionesMundo : public ServiciosAcciones {
public:
    int32_t GetIndiceEscenario(PoligonoMapa* poligono) override;
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto) override;
    // The straight floor walk of the first polygon's scene (dropping off upper borders): true when
    // it ends in `meta`; else `hayParada` says whether it dropped off a border and `parada` where.
    bool AlcanzaPoligono(PoligonoMapa* desde, const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* meta,
                         Vector3D& parada, bool& hayParada) override;
    void CreaExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor) override;
    void ReproduceSonido(const char* codigo, const Vector3D& punto, int32_t escenario, int32_t parametro,
                         float volumen) override;
    void EmiteRuido(const char* codigo, const Vector3D& punto, PoligonoMapa* poligono, Bicho* bicho) override;
    int32_t PrecargaSonido(const char* codigo) override;
    int32_t GetDificultadActual() override;
    bool BuscaVehiculoEnVista(const Vector3D& punto, PoligonoMapa* poligono) override;
};
