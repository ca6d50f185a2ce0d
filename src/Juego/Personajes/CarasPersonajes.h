// The player characters' answers to the faces through which the entities, their health part and
// the interaction tests read a character's data: the status record a player behaviour lends its
// bicho (its words, endurance percentages, owner and speeds), the numbered flags of that record and
// a character's voice, and the movement mode that chooses the ally speed tables. The game's
// installer (`InstalacionJuego`) installs them; each says which part of the game it fills.
#pragma once

#include <unordered_map>

#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

struct ParametrosPersonaje;

// The part of the game these classes fill, as the faces name it.
inline constexpr const char* PARTE_PERSONAJES = "player characters";

// The movement mode (0 to 6) of a character's status record; -1 without a record.
int32_t GetModoMovimientoPersonaje(const ParametrosPersonaje* parametros);

// The character data of the squad (status flags and second flags, the air and cold percentages,
// the owner, the ally speeds) and the ownership of the characters per player, which the owners of
// a network game answer; every other group of the face keeps its empty answers.
class ConsultasBichoPersonajes : public ServiciosConsultasBicho {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IsDuenosPersonajes() override;
    int32_t GetBandoDuenos() override;
    bool IsTodosPersonajes() override;
    bool GetPalabrasPersonaje(const Bicho* bicho, uint32_t& estado, uint32_t& segunda) override;
    bool GetContadoresPersonaje(const Bicho* bicho, float& aire, float& frio) override;
    Bicho* GetAcompanante(const Bicho* bicho) override;
    bool GetVelocidades(const Bicho* bicho, float (&velocidades)[7]) override;
};

// The fields of a character's status record the interaction tests read.
class InteraccionPersonajes : public ServiciosInteraccion {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool GetDatosPersonaje(const Bicho* bicho, DatosPersonajeInteraccion& datos) override;
    // The ladder the character's motor climbs; null off a ladder.
    Bicho* GetEscalaMotor(const Bicho* bicho) override;
    // The pole the character's motor climbs; null off a pole.
    Bicho* GetPosteMotor(const Bicho* bicho) override;
    // The i-th passenger of a cabin, as the seats' face lists them.
    Bicho* GetPasajero(Habitaculo* habitaculo, int32_t indice) override;
    // A ladder's floor polygon and the window it hangs from, out of its behaviour's record.
    const DatosEscalaInteraccion* GetDatosEscala(const Bicho* escala) override;
    // What a pole publishes to the passage tests: its record names no window, so a character on it
    // passes none; null for a bicho that is no pole.
    const DatosPosteInteraccion* GetDatosPoste(const Bicho* poste) override;
    // An access point counts one unit while it names its ladder.
    int32_t GetUnidadesAccesoEscala(const Bicho* acceso) override;

private:
    std::unordered_map<const Bicho*, DatosEscalaInteraccion> escalas;
    const DatosPosteInteraccion posteSinVentana{};
};

// What the ladder action reads of a ladder's behaviour: its two standing points, its flags; false
// for a bicho that is no ladder.
bool LeeDatosEscalaAccion(const Bicho* escala, DatosEscalaAccion& datos);

// The motors' answers joined by the player characters': a numbered flag of the status record, the
// seat change and a character's voice.
class ServiciosMuertePersonajes : public ServiciosMuerteJuego {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool TieneFlag(Bicho* bicho, int32_t flag) override;
    // Through the character's passenger part, when it has one.
    void CambiaAsiento(Bicho* bicho, int32_t plaza, int32_t flag) override;
    int32_t GetVoz(Bicho* bicho) override;
};

// What the item operations ask of a bicho's player behaviour: its suit flags, wearing a suit at
// once, and the manual page of a behaviour kind.
class ServiciosPersonajeBichoJuego : public ServiciosPersonajeBicho {
public:
    // The behaviour flags (FL_...) of the bicho's player behaviour; 0 without one.
    uint32_t GetFlagsTrajeUsuario(Bicho* bicho) override;
    // 0 worn, 1 when the bicho has no player behaviour.
    int32_t PonTrajeUsuario(Bicho* bicho, Bicho* traje) override;
    // "" for a kind without a page.
    const char* GetPaginaTipo(int32_t tipo) override;
};
