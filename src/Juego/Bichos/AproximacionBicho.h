// Spots next to a bicho where another one fits: the order in which headings are tried around it,
// the polygon filters of the six test kinds, the approach searches and the free-point search. A
// candidate is tested with the collision volumes themselves: the polygons the placed volume
// covers, and the bichos of the world's collision list it meets.
#pragma once

#include <cstdint>

#include "base/CArrayDin.h"
#include "base/Vectores.h"

class Bicho;
class GeometriaEscenario;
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

// Whether B's volume (or the override) placed at the point and heading meets no bicho of the
// world's collision list: a bicho with a motor decides by its motor's overlap test; any other
// one is tested volume against volume when it stands in the scene, has a volume, is not of
// collision class 7 and B's class is at least its own.
bool IsPuntoLibreDeBichos(Bicho* b, const Vector3D& punto, uint32_t rumbo, const GeometriaEscenario* escena,
                          VolumenColision* volumen);

// A point around A where B (or the override volume) fits, tried over the 36 headings from A's
// heading (`usaRumbo`) or `rumbo`, at the sum of both bounding radii plus 0.5. Kind 5 takes the
// best shore candidate: touching water and shore next to A without land, then shore next to A
// without land, then shore next to A with land, then any other.
bool BuscaPuntoAproximacionBicho(Bicho* a, Bicho* b, Vector3D* salida, PoligonoMapa** salidaPoligono, int32_t tipo,
                                 VolumenColision* volumen, bool usaRumbo, uint32_t rumbo);

// The search of one kind around A at the distance, over the 36 headings from `inicio`; a kind
// above 5 finds nothing.
bool BuscaPuntoAproximacionPorTipo(int32_t tipo, Bicho* a, Bicho* b, VolumenColision* volumen, float distancia,
                                   uint32_t inicio, Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionAgua(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionTierra(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                  Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionTransitable(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                       Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionTransitableB(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                        Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionTierraOrilla(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                        Vector3D* salida, PoligonoMapa** salidaPoligono);
bool BuscaPuntoAproximacionOrilla(Bicho* a, Bicho* b, VolumenColision* volumen, float distancia, uint32_t inicio,
                                  Vector3D* salida, PoligonoMapa** salidaPoligono);

// The single-candidate test of B at the point (the height check only with `compruebaAltura`).
bool IsTrayectoSueloLibre(Bicho* a, Bicho* b, const Vector3D& punto, PoligonoMapa* poligono, uint32_t rumbo,
                          int32_t tipo, VolumenColision* volumen, bool compruebaAltura);

// A point and polygon of the map.
struct PuntoPoligono {
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
};
// A free point for B's volume (or the override) at or around the target, and the access point
// next to it towards A, with the heading from the access point to the free point. The out
// polygons are null on failure.
bool BuscaPuntoLibreYAcceso(Bicho* a, Bicho* b, const PuntoPoligono& objetivo, PuntoPoligono* acceso, uint32_t* rumbo,
                            PuntoPoligono* libre, float margen, int32_t tipo, VolumenColision* volumen);
// The same with B's own volume, and with no B and a cylinder of that height and radius 20.
bool BuscaPuntoLibreYAccesoBicho(Bicho* a, Bicho* b, const PuntoPoligono& objetivo, PuntoPoligono* acceso,
                                 uint32_t* rumbo, PuntoPoligono* libre, float margen, int32_t tipo);
bool BuscaPuntoLibreYAccesoCilindro(Bicho* a, float altura, const PuntoPoligono& objetivo, PuntoPoligono* acceso,
                                    uint32_t* rumbo, PuntoPoligono* libre, float margen, int32_t tipo);
