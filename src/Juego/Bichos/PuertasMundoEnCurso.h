// What a door asks of the running world (`g_Mundo`): a presence zone made at its place and the
// bichos found in it on the last tick, its floor polygon in the world's door registry, its flags
// in the mission's door list, its place in its scene's door list, whether that scene is drawn
// from 2D views and the scenery element a blowtorch opens. Without a world each refuses (-1,
// null, false or 0). Declared here, below the world, which defines them
// (Mundo/AccesosMundoPuertas.cpp).
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

// A new presence zone (a cylinder) in the scenario: its id, or -1 when none can be made.
int32_t CreaZonaPresenciaMundo(int32_t escenario, const Vector3D& posicion, float radio, float altura);
// The bichos in the zone of that id on the last tick; null when there is no such zone.
CLista<Bicho*>* GetOcupantesZonaPresenciaMundo(int32_t id);
bool RegistraPuertaMundo(Bicho* puerta);
bool DesregistraPuertaMundo(Bicho* puerta);
// The flags stored under the name in the mission's door list; 0 when none.
int32_t GetFlagsPuertaMundo(const char* nombre);
void AnadePuertaEscenarioMundo(Bicho* puerta);
void QuitaPuertaEscenarioMundo(Bicho* puerta);
bool IsEscenario2DMundo(int32_t escenario);
// The scenery element a blowtorch opens: its index by name in the scenario's graphics (-1 when
// none), and its change of state.
int32_t GetIndiceCambioMapaMundo(int32_t escenario, const char* nombre);
void CambiaCambioMapaMundo(int32_t escenario, int32_t indice);
