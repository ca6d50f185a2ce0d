#include "Juego/Geometria/AccesosBicho.h"

#include "Juego/Animadores/AnimadorDeBicho.h"
#include "Juego/Animadores/MarcaSeleccionBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"

const Vector3D& GetPosicionBicho(const Bicho* bicho) { return bicho->GetPosicion(); }
uint32_t GetAnguloBicho(const Bicho* bicho) { return bicho->GetAngulo(); }
VolumenColision* GetVolumenColisionBicho(const Bicho* bicho) { return bicho->GetVolumenColision(); }
PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) { return bicho->GetPoligono(); }
int32_t GetEscenarioBicho(const Bicho* bicho) { return bicho->GetEscenario(); }
int32_t GetTipoComporBicho(const Bicho* bicho) { return bicho->GetTipoCompor(); }
void* GetDatosTipoBicho(const Bicho* bicho) { return bicho->GetDatosTipo(); }
Bicho* GetPortadorBicho(const Bicho* bicho) { return bicho->GetPortador(); }
bool IsAliadoBicho(const Bicho* bicho) { return bicho->GetBandoActual() == BANDO_ALIADO; }
bool TieneAnimacionBicho(Bicho* bicho, const char* nombre) { return bicho->TieneAnimacion(GetIndiceAnimacion(nombre)); }
Animador* GetAnimadorBicho(const Bicho* bicho) { return bicho->GetAnimador(); }

void SetMarcaSeleccionBicho(Bicho* bicho, uint8_t valor) { bicho->SetMarcaSeleccion(valor); }
int32_t GetEstadoFisicoBicho(const Bicho* bicho) { return bicho->GetEstadoFisico(); }
void RecibeEventoBicho(Bicho* bicho, int32_t codigo, void* parametro) { bicho->RecibeEvento(codigo, parametro); }
