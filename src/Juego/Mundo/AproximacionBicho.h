// Spots next to a bicho where another one fits: the order in which headings are tried around it,
// the polygon filters of the six test kinds, and the approach search of the kinds 0 to 4. What a
// candidate needs of collision volumes (the bounding radius, the polygons a placed volume covers,
// the bichos it meets) belongs to the collision part of the game, which hands it over
// (`g_ServiciosVolumenAproximacion`); while a function is absent every candidate fails.
#pragma once

#include <cstdint>

#include "base/CArrayDin.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class VolumenColision;

// Headings tried by a search, and the step between them (10 degrees as a binary angle).
constexpr int32_t NUM_RUMBOS_BUSQUEDA = 36;
constexpr uint32_t PASO_RUMBO_BUSQUEDA = 119304647u;
// The i-th heading (0..35) of a search that starts at `inicio`: inicio, +10, -10, +20, -20 ...,
// +180 degrees.
uint32_t GetRumboBusqueda(uint32_t inicio, int32_t i);

// The test kinds and their polygon filters (single test and free-point search; the approach
// search uses the walkable filter for kind 3 and the shore classes for kind 5).
enum TipoPruebaSuelo : int32_t {
    PRUEBA_AGUA = 0,
    PRUEBA_TIERRA = 1,
    PRUEBA_TRANSITABLE = 2,
    PRUEBA_TRANSITABLE_B = 3,
    PRUEBA_TIERRA_ORILLA = 4,
    PRUEBA_ORILLA = 5,
};
bool IsPoligonoAguaTransitable(const PoligonoMapa* p);
bool IsPoligonoTierraTransitable(const PoligonoMapa* p);
bool IsPoligonoTransitable(const PoligonoMapa* p);
bool IsPoligonoTierraUOrillaTransitable(const PoligonoMapa* p);
// The filter of a kind; null for a kind above 5. `aproximacion` picks the approach search's.
using FiltroPrueba = bool (*)(const PoligonoMapa*);
FiltroPrueba GetFiltroPrueba(int32_t tipo, bool aproximacion);

// Whether the number is an order type (0 to 347).
bool IsTipoOrdenValido(int32_t tipo);

struct ServiciosVolumenAproximacion {
    // The bounding radius of a bicho's collision volume (or of the override); false without one.
    bool (*radio)(const Bicho* bicho, const VolumenColision* volumen, float& radio) = nullptr;
    // Whether every polygon the volume covers, placed at the point and heading, passes the filter
    // (a flood from the point's polygon with the given margin).
    bool (*poligonosBajoVolumen)(const Bicho* bicho, const VolumenColision* volumen, const Vector3D& punto,
                                 uint32_t rumbo, PoligonoMapa* poligono, FiltroPrueba filtro, float margen) = nullptr;
    // Whether the volume placed there meets no bicho of the world's collision list.
    bool (*libreDeBichos)(const Bicho* bicho, const VolumenColision* volumen, const Vector3D& punto, uint32_t rumbo,
                          PoligonoMapa* poligono) = nullptr;
    // Gathers the polygons the placed volume covers; false when the gathering fails.
    bool (*recogePoligonos)(const Bicho* bicho, const VolumenColision* volumen, const Vector3D& punto, uint32_t rumbo,
                            PoligonoMapa* poligono, CArrayDin<PoligonoMapa*>& poligonos) = nullptr;
};
extern ServiciosVolumenAproximacion g_ServiciosVolumenAproximacion;

// A point around A where B (or the override volume) fits, tried over the 36 headings from A's
// heading (`usaRumbo`) or `rumbo`, at the sum of both bounding radii plus 0.5. Kind 5 takes the
// best shore candidate: touching water and shore next to A without land, then shore next to A
// without land, then shore next to A with land, then any other.
bool BuscaPuntoAproximacionBicho(Bicho* a, Bicho* b, Vector3D* salida, PoligonoMapa** salidaPoligono, int32_t tipo,
                                 const VolumenColision* volumen, bool usaRumbo, uint32_t rumbo);

// The single-candidate test of B at the point (the height check only with `compruebaAltura`).
bool IsTrayectoSueloLibre(Bicho* a, Bicho* b, const Vector3D& punto, PoligonoMapa* poligono, uint32_t rumbo,
                          int32_t tipo, const VolumenColision* volumen, bool compruebaAltura);

// A point and polygon of the map.
struct PuntoPoligono {
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
};
// A free point for B's volume (or the override) at or around the target, and the access point
// next to it towards A, with the heading from the access point to the free point. The out
// polygons are null on failure.
bool BuscaPuntoLibreYAcceso(Bicho* a, Bicho* b, const PuntoPoligono& objetivo, PuntoPoligono* acceso, uint32_t* rumbo,
                            PuntoPoligono* libre, float margen, int32_t tipo, const VolumenColision* volumen);
