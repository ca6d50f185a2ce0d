// Stateless queries over bichos and world positions: whether two things share a scene, how far
// apart they are, whether a point lies within an angle of a bicho's heading, whether a squad
// member is near, and small tests on kinds and states. Every query answers a neutral value
// (false, null, 1e8 for "not comparable", -1) when an argument it needs is missing.
//
// Squared distances are 3D. A bearing is the binary angle (2^32 for a turn) of the vector from
// one point to another. Two polygons share a scene when they belong to the same scene geometry.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"

class Bicho;
class Dummy;
class PoligonoMapa;

// The squared distance that stands for "not comparable".
constexpr float DISTANCIA_NO_COMPARABLE = 1e8f;

// What the queries need of parts of the game around the bichos: the squad roster (identities 0
// to 11), the mission's switches and character ownership in a multiplayer game, the world's
// protected list. The roster and the mission fill it in; until then no one is in the squad, no
// switch is on and the protected list is empty.
class ServiciosConsultasBicho {
public:
    virtual ~ServiciosConsultasBicho() = default;
    // The roster's bicho of an identity (1 to 11), or null; and a bicho's identity (0 none).
    virtual Bicho* GetMiembroComando(int32_t) { return nullptr; }
    virtual int32_t GetIdentidad(const Bicho*) { return 0; }
    // The developer switch that drops distance checks.
    virtual bool IsSinChequeoDistancia() { return false; }
    // Character ownership: whether it is on, the side of this player and whether all characters
    // count as near.
    virtual bool IsDuenosPersonajes() { return false; }
    virtual int32_t GetBandoDuenos() { return 0; }
    virtual bool IsTodosPersonajes() { return false; }
    // The world's protected list, one bicho at a time (null past the end).
    virtual Bicho* GetProtegido(int32_t) { return nullptr; }
};
ServiciosConsultasBicho& GetServiciosConsultasBicho();
void PonServiciosConsultasBicho(ServiciosConsultasBicho* servicios);

// ---- Scenes ----
// The index of the polygon's scene in the world's list; -1 without polygon, world or scene.
int32_t GetIndiceEscenarioPoligono(const PoligonoMapa* poligono);
// Both present and in the same scene.
bool MismaEscena(const PoligonoMapa* a, const PoligonoMapa* b);
// The floor of the vehicle the bicho rides, else its own.
PoligonoMapa* GetSueloEfectivo(const Bicho* bicho);

bool MismoEscenario(const PosicionObjetivo& posicion, const PoligonoMapa* poligono);
bool MismoEscenarioPos(const PosicionObjetivo& a, const PosicionObjetivo& b);
bool BichoEnEscenarioDePos(const Bicho* bicho, const PosicionObjetivo& posicion);
bool MismoEscenarioBichos(const Bicho* a, const Bicho* b);
bool MismoEscenarioPuntoBicho(const RegistroPuntoObjetivo& punto, const Bicho* bicho);
bool MismoEscenarioPuntoPos(const RegistroPuntoObjetivo& punto, const PosicionObjetivo& posicion);
// Same scene and at most 5 apart.
bool MismaPosicion(const PosicionObjetivo& a, const PosicionObjetivo& b);

// ---- Distances (squared; 1e8 when not comparable) ----
float DistanciaCuadPosiciones(const PosicionObjetivo& a, const PosicionObjetivo& b);
float DistanciaCuadBichoPos(const Bicho* bicho, const PosicionObjetivo& posicion);
// Between the vehicles they ride (or themselves) in one scene; across scenes through a dummy
// that stands in the other's scene.
float DistanciaCuadBichos(const Bicho* a, const Bicho* b);
// As `DistanciaCuadBichos`, 1e8 from r^2 + 5000 on, r the radius in b's kind data.
float DistanciaCuadDentroDeRadio(const Bicho* a, const Bicho* b);
// Whether a lies strictly within 90 degrees of b's heading.
bool BichoDelanteDe(const Bicho* a, const Bicho* b);
// The bearing from (x2, y2) to (x1, y1).
uint32_t AnguloEntrePuntos(float x1, float y1, float z1, float x2, float y2);

// ---- Angles ----
// |a - b| as a signed 32-bit difference; the most negative difference counts as 2^31 - 1.
uint32_t DistanciaAngular(uint32_t a, uint32_t b);
// Whether the point lies strictly within `grados` of the bicho's heading (from its dummy's
// window when it leans out of one).
bool EnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, int32_t grados);
bool AnguloABicho(const Bicho* bicho, const Bicho* otro, int32_t grados);
bool AnguloAObjetivo(const Bicho* bicho, const ReferenciaObjetivo& objetivo, int32_t grados);
bool AnguloAPuntoObjeto(const Bicho* bicho, const RegistroPuntoObjetivo& punto, int32_t grados);
// As above with a limit in binary-angle units; through a window the window angle counts twice.
bool PuntoEnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite);
bool PuntoEnAnguloDeDueno(const RegistroPuntoObjetivo& punto, const Vector3D& destino, uint32_t limite);
bool PuntoEnAnguloBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite);
bool PuntoEnAnguloDummy(const Dummy* dummy, const Vector3D& punto, int32_t grados);
bool PuntoEnAnguloDummyDoble(const Dummy* dummy, const Vector3D& punto, uint32_t limite);

// ---- Squad proximity (the spy girl, the dog, the pilot and the crowd do not count) ----
bool EsComandoContable(const Bicho* bicho);
bool EsMiembroComando(const Bicho* bicho);
bool HayComandoCercaDist(const Bicho* bicho, float distanciaCuad);
bool HayComandoCerca(const Bicho* bicho);
bool HayComandoCercaDe(const Bicho* bicho, float distanciaCuad, const Bicho* excluido);
bool HayComandoEnEscena(int32_t escena);

// ---- The protected list ----
bool HayProtegidoCercaPos(const PosicionObjetivo& posicion, float distancia, bool saltaTipo46, bool saltaMarcados);
bool HayProtegidoCerca(const Bicho* bicho, float distancia, bool saltaTipo46, bool saltaMarcados);
// Whether an explosive with an impact of this code may go off: codes 1, 4 to 8 and 13, with no
// protected bicho within its radius + 100.
bool DetonaExplosivo(const Bicho* explosivo, int32_t codigoImpacto);

// ---- Kinds and states ----
bool MinaActivada(const Bicho* bicho);
bool MinaSubmarinaIntacta(const Bicho* bicho);
// The frame of an over-head icon in the icon strip and the icon's own number; -1 out of range.
int32_t GetFotogramaIconoCabeza(int32_t icono);
int32_t GetIdIconoCabeza(int32_t icono);
// Selection sort of `cuenta` records of `tam` bytes by the unsigned byte at `desplazamiento`.
void OrdenaPorByte(void* registros, int32_t tam, int32_t cuenta, int32_t desplazamiento, bool descendente);
