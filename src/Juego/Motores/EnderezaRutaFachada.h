// Straightening a facade route: the facades of the route are unfolded into one plane (each next
// facade placed beside the last through their junction's offset), the straight line from the
// start point to the end point is drawn across the junctions, and where it crosses each junction
// becomes the step's crossing point on the facade it leaves and its point on the facade it
// enters, each 12 units clear of the junction and 12 in front of its facade. The unfolded junctions go into one process-wide
// buffer that grows with the longest route (it starts with room for 10).
#pragma once

#include <cstdint>

class DescripcionFachada;
struct ConexionFachada;
struct RutaFachada;

// The connection of `desde` whose neighbour is `hacia` (its right side first, then its left), with
// the side (1 right, 0 left); null when the two are not neighbours.
ConexionFachada* BuscaUnionFachadas(DescripcionFachada* desde, DescripcionFachada* hacia, uint8_t* lado = nullptr);
// The step's two points from an unfolded crossing (u, v in the plane of `desde`): on `desde` and
// on `hacia`, each moved 12 units away from the junction on its own facade and 12 in front of it
// (where climbers hang), in world coordinates.
// 0, or 1 when either facade has no flat map.
int32_t CreaPasoFachada(const DescripcionFachada* desde, const DescripcionFachada* hacia, const float cruce[2],
                        const float desplazamiento[2], uint8_t lado, float puntoCruce[3], float puntoNueva[3]);
// Fills every step's crossing point and point on the new facade. 0; 1 for a missing route, a step
// whose facades are not neighbours or have no flat map, or when the buffer cannot grow.
int32_t EnderezaRutaFachada(RutaFachada* ruta);
// The unfolding buffer: made with room for 10 junctions (0, or 1 when it cannot be had) and freed.
int32_t CreaBufferFachadas();
void LiberaBufferFachadas();
int32_t GetCapacidadBufferFachadas();
