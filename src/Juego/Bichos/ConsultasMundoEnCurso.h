// What the entities ask of the running world (`g_Mundo`) besides its lists: whether there is one,
// the geometry and scenario records of its scenes, the scene of a floor polygon, the light at a
// point, the marked bicho kinds, the visit stamp and the reading of carried bichos.
// Without a world: false, -1, 0 or null, as each says.
// Declared beside the entities that use them; the world defines them
// (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class GeometriaEscenario;
class ListaEscenarios;
class ListaGeometriasEscenario;
class NodoDatos;
class PoligonoMapa;
struct Iluminacion;

bool HayMundoEnCurso();

GeometriaEscenario* GetGeometriaEscenarioPorNombreMundo(const char* nombre);
// The bichos standing in each scene (one list per scene) and the number of scenes; null and 0
// without a world.
CLista<Bicho*>* GetBichosPorEscenarioMundo();
int32_t GetNumEscenariosMundo();

// The light at a point of a scene; false (and the record untouched) without a world.
bool GetIluminacionMundo(const Vector3D& punto, int32_t escenario, Iluminacion& salida);
bool IsModoNocturnoMundo();
// Whether the world's lighting lets a point of a scene be seen (`Mundo::IsPuntoIluminado`): by
// the light mode, and in a night scene inside some light's footprint; false without a world.
bool IsPuntoIluminadoMundo(const Vector3D& punto, int32_t escenario);
// Whether characters on a shore are drawn with their feet model ("PINTAR_ALIAS_PIES_BICHOS_EN_ORILLA");
// false without a world.
bool IsPiesEnOrillaMundo();
// Whether the world's transfer list holds a transfer from the polygon; false without a world.
bool HayTransferMundo(const PoligonoMapa* poligono);
// Where the running world's transfer from the polygon leads: its target polygon, position and
// heading, with its source heading and automatic bits. False (and the record untouched) without a
// world, without such a transfer or when the transfer has no target polygon.
struct DestinoTransferMundo {
    PoligonoMapa* poligono = nullptr;
    Vector3D posicion;
    uint32_t angulo = 0;
    uint32_t anguloOrigen = 0;  // the heading at the origin the target heading corresponds to
    uint32_t automatico = 0;  // DESTINO_TRANSFER_PEATONES, DESTINO_TRANSFER_VEHICULOS
};
constexpr uint32_t DESTINO_TRANSFER_PEATONES = 1;
constexpr uint32_t DESTINO_TRANSFER_VEHICULOS = 2;
bool GetDestinoTransferMundo(const PoligonoMapa* poligono, DestinoTransferMundo& salida);
// Whether the kind of bicho has been shown its label, and marking it so (without saving the
// profiles); false and nothing without a world or for a kind out of range.
bool IsTipoBichoMarcadoMundo(int32_t tipo);
void PonTipoBichoMarcadoMundo(int32_t tipo);
// The world's visit stamp, and the stamp after advancing it; 0 without a world.
uint32_t GetMarcaVisitaMundo();
uint32_t AvanzaMarcaVisitaMundo();
// Reads the bichos of a section carried by the given one (`Mundo::LeeBichos`); false without a
// world.
bool LeeBichosMundo(const NodoDatos* seccion, Bicho* portador);
