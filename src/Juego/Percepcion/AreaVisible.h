// The visible area of a vision: the part of the map's floor one watched vision can see, as flat
// pieces of the floor polygons, each tagged with a range band (2 near, 1 middle, 0 far). What is
// left of the floor polygons around the eye after four cuts: to the view triangle, by the shadows
// that walls, occluder polygons, steps and drops cast from the eye, by the range bands, and, for a
// character looking out of a window, by a sill plane. A floor point counts as seen when a point 50
// units above it could be seen from the eye.
//
// The pieces are recomputed only when the eye, the heading, the width, the mode or the long
// reach of the vision changed, or when the vision asks for it (its recompute byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class GeometriaEscenario;
class PoligonoMapa;
class TramoPoligono;
class VistaTriangular;
struct PosOjos;
struct Vista;

// Range bands of a piece.
constexpr int32_t BANDA_CONO_LEJOS = 0;
constexpr int32_t BANDA_CONO_MEDIA = 1;
constexpr int32_t BANDA_CONO_CERCA = 2;

// A directed edge in the ground plane; a point lies beyond it when (p - inicio) . normal > 0,
// with normal = (-d.y, d.x).
struct BordeVista {
    Punto2D inicio, fin;
    void Pon(Punto2D a, Punto2D b)
    {
        inicio = a;
        fin = b;
    }
    float Lado(float x, float y) const
    {
        return (x - inicio.x) * -(fin.y - inicio.y) + (y - inicio.y) * (fin.x - inicio.x);
    }
};

struct TrianguloVista {
    BordeVista lejos, mas, menos;
    Vector3D ojo;
    Punto2D vertice;  // the apex: the eye, or the widened mode's apex
    float rumbo = 0.0f, semiAmplitud = 0.0f, lado = 0.0f;
    Punto2D vectorLejos;
};

// A piece holds at most this many vertices.
constexpr int32_t MAX_VERTICES_VISIBLE = 64;

struct PoligonoVisible {
    float vertices[MAX_VERTICES_VISIBLE][3];
    int32_t numVertices = 0;
    int32_t banda = BANDA_CONO_CERCA;
    PoligonoMapa* fuente = nullptr;
};

// The shadow behind a segment: beyond the segment and between the rays from the eye through its
// ends (the segment runs so that the eye is on its inner side).
struct SombraBorde {
    BordeVista segmento, rayoA, rayoB;
};

// The shadow behind a step or a drop: beyond the edge, inside the enabled side rays and below the
// sight plane z = a x + b y + c.
struct SombraEscalon {
    BordeVista borde, rayoA, rayoB;
    bool conRayoA = false, conRayoB = false;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    PoligonoMapa* cercano = nullptr;
    PoligonoMapa* lejano = nullptr;
};

class AreaVisible {
public:
    // Stops, then starts on the vision: 0, or 1 (and inactive) without a configured vision.
    int32_t Inicia(Vista* vista);
    // Stops when active; the pieces are forgotten.
    void Detiene();
    bool IsActiva() const { return activa; }
    // Recomputes the pieces when the vision changed; whether they may be drawn this tick.
    bool Calcula();
    // The scene record of the eye's floor polygon; null before the first computation.
    const GeometriaEscenario* GetEscenaOjo() const { return escenaOjo; }
    int32_t GetNumPiezas() const { return int32_t(piezas.size()); }
    // The pieces, each on its floor polygon with its range band; a piece cut away entirely stays
    // in the list with fewer than three vertices.
    const std::vector<PoligonoVisible>& GetPiezas() const { return piezas; }
    int32_t GetNumSombrasBorde() const { return int32_t(sombrasBorde.size()); }
    int32_t GetNumSombrasEscalon() const { return int32_t(sombrasEscalon.size()); }

    // Clipping a piece by a directed edge: the part not beyond it (or, `exterior`, the part
    // beyond). Pieces are convex.
    static void Recorta(const PoligonoVisible& origen, const BordeVista& borde, bool exterior, PoligonoVisible& salida);
    // Whether a cut part is kept: more than two of its vertices stand more than 1.5 units (in x or
    // y) from the vertex before them.
    static bool IsPiezaSuficiente(const PoligonoVisible& pieza);

private:
    struct Candidato {
        PoligonoMapa* poligono;
        uint8_t salta;
        bool visto;
    };

    void ConstruyeTriangulo();
    void ConstruyeArcos();
    void PreparaModoAmpliado();
    void RecortaModoAmpliado();
    void RecogePoligonos(PoligonoMapa* poligonoOjo);
    bool IsVisible(PoligonoMapa* p);
    void AnadeCandidato(PoligonoMapa* p);
    bool IsMarcado(const PoligonoMapa* p) const;
    void Marca(PoligonoMapa* p);
    bool IsBordeFuera(Punto2D a, Punto2D b) const;
    void RecorreBorde(PoligonoMapa* p, TramoPoligono& tramo);
    void AnadeSombraSegmento(Punto2D a, Punto2D b);
    void AnadeSombraOclusor(PoligonoMapa* p);
    void AnadeSombraEscalon(PoligonoMapa* cercano, PoligonoMapa* lejano, Punto2D a, Punto2D b);
    void QuitaSombrasBorde();
    void QuitaSombrasEscalon();
    void ParteZonas(int32_t arco, int32_t bandaA, int32_t bandaB, int32_t exterior);
    void RecortaVentana(const PosOjos& ojo);
    // The first kept part takes the piece's place, the others are appended.
    void Sustituye(std::size_t i, std::vector<PoligonoVisible>& partes);

    bool activa = false;
    VistaTriangular* vista = nullptr;
    float ultimoOjo[3] = {};
    uint32_t ultimoRumbo = 0, ultimaSemiAmplitud = 0;
    int32_t ultimoModo = -1;
    float ultimoAlcance = -1.0f;
    bool calculado = false;
    const GeometriaEscenario* escenaOjo = nullptr;
    GeometriaEscenario* geometria = nullptr;
    int32_t marca = 0;
    TrianguloVista triangulo;
    Punto2D verticeAmpliado;
    float alcanceExtra = 0.0f;
    BordeVista arcos[3][4];
    std::vector<Candidato> candidatos;
    std::vector<SombraBorde> sombrasBorde;
    std::vector<SombraEscalon> sombrasEscalon;
    std::vector<PoligonoVisible> piezas;
};
