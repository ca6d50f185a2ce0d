#include "Juego/Bichos/SeleccionPersonajes.h"

#include "Juego/Animadores/MarcaSeleccionBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "base/RegistroCaras.h"

namespace {

DuenosPersonajesSeleccion* s_duenos = nullptr;
bool HayDuenos() { return s_duenos != nullptr; }
const AltaGrupoCara ALTA_DUENOS{"DuenosPersonajesSeleccion", "the owner player of each player character", "network",
                                &HayDuenos};

// The roster identities in the order of the owner slots: the spy, the spy girl, the commando, the
// sniper, the driver, the sapper, the diver, the thief, the dog, the pilot.
constexpr int32_t kSlotsDuenos[10] = {ALIADO_ESPIA,     ALIADO_MIRELDA,     ALIADO_COMANDO,  ALIADO_FRANCOTIRADOR,
                                      ALIADO_CONDUCTOR, ALIADO_ARTIFICIERO, ALIADO_LANCHERO, ALIADO_RATERO,
                                      ALIADO_BRUNDO,    ALIADO_TARBEK};

// By roster identity 1 to 10.
constexpr const char* kImagenesSeleccion[11] = {
    nullptr,          "COMANDO_SELEC", "FRANCOTIRADOR_SELEC", "CONDUCTOR_SELEC", "ARTIFICIERO_SELEC", "ESPIA_SELEC",
    "LANCHERO_SELEC", "MIRELDA_SELEC", "RATERO_SELEC",        "BRUNDO_SELEC",    "TARBEK_SELEC"};

void PonMarcas(int32_t jugador, uint8_t valor)
{
    if (s_duenos == nullptr) return;
    for (const int32_t identidad : kSlotsDuenos) {
        if (s_duenos->GetJugadorDeComando(GetNombrePlantilla(identidad)) != jugador) continue;
        Bicho* bicho = GetBichoPlantilla(identidad);
        if (bicho != nullptr) SetMarcaSeleccionBicho(bicho, valor);
    }
}

}  // namespace

void PonDuenosPersonajesSeleccion(DuenosPersonajesSeleccion* duenos) { s_duenos = duenos; }
bool HayDuenosPersonajesSeleccion() { return HayDuenos(); }
int32_t GetJugadorLocalSeleccion() { return s_duenos != nullptr ? s_duenos->GetJugadorLocal() : 0; }
bool IsControlLocalPermitidoSeleccion() { return s_duenos == nullptr || s_duenos->IsControlLocalPermitido(); }
int32_t GetLadoLocalSeleccion() { return s_duenos != nullptr ? s_duenos->GetLadoLocal() : 0; }
bool IsTodosPersonajesSeleccion() { return s_duenos != nullptr && s_duenos->IsTodosPersonajes(); }

int32_t GetJugadorDePersonaje(const Bicho* bicho)
{
    if (s_duenos == nullptr || bicho == nullptr) return -1;
    const int32_t identidad = GetIdentidadBicho(bicho);
    if (identidad < 1 || identidad > 10) return -1;
    return s_duenos->GetJugadorDeComando(GetNombrePlantilla(identidad));
}

void SetJugadorDePersonaje(const Bicho* bicho, int32_t jugador)
{
    if (s_duenos == nullptr || bicho == nullptr) return;
    const int32_t identidad = GetIdentidadBicho(bicho);
    if (identidad >= 1 && identidad <= 10) s_duenos->SetJugadorDeComando(GetNombrePlantilla(identidad), jugador);
}

void MarcaSeleccionPersonaje(int32_t jugador) { PonMarcas(jugador, 1); }

void DesmarcaSeleccionPersonaje(int32_t jugador) { PonMarcas(jugador, 0); }

const char* GetNombreImagenSeleccion(const Bicho* bicho)
{
    if (bicho == nullptr) return nullptr;
    const int32_t identidad = GetIdentidadBicho(bicho);
    return identidad >= 1 && identidad <= 10 ? kImagenesSeleccion[identidad] : nullptr;
}
