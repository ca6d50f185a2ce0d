// What the visions and the sight lines read of the running world (`g_Mundo`): the characters
// that block sight, the special volumes, whether a scene holds anything a vision looks for, the
// night and window range factor of a scene, the dummies, the witness marker and the developer's
// invisibility switch. Without a world each answers 0, null or false (a vision then finds
// candidates everywhere, so that it never skips a scan it needs).
// Declared beside their users; the world defines them (Mundo/AccesosMundoVista.cpp).
#pragma once

#include <cstdint>

#include "base/CListaProtegida.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class PoligonoMapa;
struct VolumenEspecialVista;

// The characters that block sight lines (the world's occluder list); null without a world.
CListaProtegida<Bicho*>* GetOcluyentesMundo();
// The special volumes that a sight line tests, in order.
int32_t GetNumVolumenesVistaMundo();
bool GetVolumenVistaMundo(int32_t indice, VolumenEspecialVista& salida);

// Whether the owner's scene may hold a candidate of the vision's categories (the world's interest
// masks); true while the world keeps no such masks.
bool HayCandidatosVistaMundo(const Bicho* dueno, uint64_t mascara);
// A fresh stamp of the world's counter (it restarts at 1 after its largest value, clearing every
// character's stamp); 0 without a world.
uint32_t TomaSelloVistaMundo();
// Whether the scene of the index belongs to a night scenario.
bool IsEscenarioNocturnoMundo(int32_t escenario);
// The range factor of a window of that level (0 to 3) in the scenario of the index; 1 outside.
float GetFactorVentanaMundo(int32_t escenario, int32_t piso);
// The world's dummies; null without a world.
CListaProtegida<Dummy*>* GetDummiesMundo();
// The witness marker, when it exists and is switched on: its position and polygon.
bool GetTestigoMundo(Vector3D& posicion, PoligonoMapa*& poligono);
// Records the character as a witness of the marker.
void AvisaTestigoMundo(Bicho* bicho);

// The developer's invisibility switch: enemy visions do not see while it is on. The game's
// installer hands over the reading of the switch; none installed reads off (defined with the
// vision, VistaTriangular.cpp).
void PonConsultaInvisibles(bool (*consulta)());
bool IsInvisiblesActivo();
