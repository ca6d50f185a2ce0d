#include "Juego/Geometria/AccesosBicho.h"

#include "Juego/Animadores/AnimadorDeBicho.h"
#include "Juego/Animadores/MarcaSeleccionBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"

const char* GetNombreBicho(const Bicho* bicho) { return bicho->GetNombre(); }
const Vector3D& GetPosicionBicho(const Bicho* bicho) { return bicho->GetPosicion(); }
uint32_t GetAnguloBicho(const Bicho* bicho) { return bicho->GetAngulo(); }
VolumenColision* GetVolumenColisionBicho(const Bicho* bicho) { return bicho->GetVolumenColision(); }
PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) { return bicho->GetPoligono(); }
int32_t GetEscenarioBicho(const Bicho* bicho) { return bicho->GetEscenario(); }
int32_t GetTipoComporBicho(const Bicho* bicho) { return bicho->GetTipoCompor(); }
void* GetDatosTipoBicho(const Bicho* bicho) { return bicho->GetDatosTipo(); }
void* GetObjetoNavegacionBicho(const Bicho* bicho) { return bicho->GetObjetoNavegacion(); }
Bicho* GetPortadorBicho(const Bicho* bicho) { return bicho->GetPortador(); }
bool IsAliadoBicho(const Bicho* bicho) { return bicho->GetBandoActual() == BANDO_ALIADO; }
bool TieneAnimacionBicho(Bicho* bicho, const char* nombre) { return bicho->TieneAnimacion(GetIndiceAnimacion(nombre)); }
Animador* GetAnimadorBicho(const Bicho* bicho) { return bicho->GetAnimador(); }

void SetMarcaSeleccionBicho(Bicho* bicho, uint8_t valor) { bicho->SetMarcaSeleccion(valor); }
int32_t GetEstadoFisicoBicho(const Bicho* bicho) { return bicho->GetEstadoFisico(); }
void RecibeEventoBicho(Bicho* bicho, int32_t codigo, void* parametro) { bicho->RecibeEvento(codigo, parametro); }

namespace {
DatosPuerta* PuertaDe(const Bicho* bicho)
{
    if (bicho->GetTipoCompor() != TIPO_COMPOR_PUERTA) return nullptr;
    return static_cast<DatosPuerta*>(bicho->GetDatosTipo());
}
}  // namespace

void AbrePuertaBicho(Bicho* bicho)
{
    DatosPuerta* puerta = PuertaDe(bicho);
    if (puerta != nullptr && !puerta->IsAbierta()) puerta->Abre();
}

void CierraPuertaBicho(Bicho* bicho)
{
    if (DatosPuerta* puerta = PuertaDe(bicho)) puerta->Cierra();
}

void EnlazaABicho(EnlaceLista& enlace, Bicho* bicho) { enlace.Enlaza(bicho); }
