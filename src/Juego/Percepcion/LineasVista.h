// Where a character's body is seen from outside (its visual position), and whether a straight
// sight line is free of scene geometry, of the characters that block sight and of the special
// volumes that block it. The visions, the weapons, the soldiers' behaviours and the action
// geometry all ask these two questions.
//
// A sight line starts on a floor polygon (whose scene is the scene of the line) and ends at a
// plain point. The cheap rejections (scene, volume, excluded characters) come before any segment
// test; the scene geometry is tested first and the walks stop at the first blocker.
#pragma once

#include <cstdint>

#include "Juego/Mapa/VolumenEspecial.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class ReferenciaObjetivo;
class VolumenColision;

// A special volume as a sight line reads it: its flags, its two floor polygons (either may be
// null), its collision volume and where it stands.
struct VolumenEspecialVista {
    uint32_t flags = 0;
    PoligonoMapa* poligonos[2] = {nullptr, nullptr};
    VolumenColision* volumen = nullptr;
    Vector3D posicion;
    int32_t angulo = 0;
};

// What the sight lines read of the world. The default answers come from the running world
// (Mundo/AccesosMundoVista.cpp); tests install their own.
class EntornoLineasVista {
public:
    virtual ~EntornoLineasVista() = default;
    // Whether the scene geometry of the polygon's scene lets the segment through.
    virtual bool IsGeometriaLibre(PoligonoMapa* poligono, const Vector3D& desde, const Vector3D& hasta);
    // Whether some character that blocks sight lines, in the world's order, makes the test
    // true; the walk stops at the first.
    virtual bool AlgunOcluyente(bool (*prueba)(Bicho* bicho, const void* datos), const void* datos);
    // The special volumes, in the world's order; false past the end.
    virtual int32_t GetNumVolumenesEspeciales();
    virtual bool GetVolumenEspecial(int32_t indice, VolumenEspecialVista& salida);
    // The index of the polygon's scene in the world's list; -1 outside it or without one.
    virtual int32_t GetIndiceEscenario(const PoligonoMapa* poligono);
};

// Installs the world the sight lines read (null: the running world).
void PonEntornoLineasVista(EntornoLineasVista* entorno);
EntornoLineasVista& GetEntornoLineasVista();

// The visual position of a character: its own place when it rides nothing or stands outside the
// cabin it belongs to; riding, its active dummy's place, else its carrier's. The height is
// added to z; with height 0, the height of the collision volume of the place taken (none: the
// bare position).
Vector3D GetPosVisualBicho(const Bicho* bicho, float altura);
// The same, and the floor polygon of the place taken.
Vector3D GetPosVisualBichoYPoligono(PoligonoMapa*& poligono, const Bicho* bicho, float altura);

// Whether nothing blocks the segment from a point on a floor polygon to a point. The two
// excluded characters (either may be null) and their carriers never block.
bool IsLineaLibre(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, const Bicho* excluido1,
                  const Bicho* excluido2);
// The same, as the action geometry calls it.
bool IsLineaLibreB(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, const Bicho* excluido1,
                   const Bicho* excluido2);
// The sight line between the visual positions of two characters: A, its carrier and B never
// block (B's carrier does); the scenes compared are the scene of A's own floor.
bool IsLineaLibreBichos(const Bicho* a, const Bicho* b);
// The sight line from a character (its window's look-out when it has one) to a target: a
// character's visual position, or an object point whose owner is at a window (its look-out).
// False without the target's polygon, for an object point whose owner is not at a window, and
// between different scenes. The character and the target's own character (with their carriers)
// never block it.
bool IsLineaLibreEntreBichos(const Bicho* a, const ReferenciaObjetivo& objetivo);
