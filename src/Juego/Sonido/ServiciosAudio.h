// What the mission's music, ambient sources, voice replies and weather ask of the rest of the
// game: the running mission's viewers (which scenario the active viewer shows) and the world's
// scenarios, answered here by default; the application (its current screen, the mouse manager's
// replay) and the network game (its loading flag), which the parts that own them fill and install
// (`PonServiciosAudio`); and the characters' voice sets (the fixed voice-set table,
// RespuestasVozTabla.h) and each character's voice, place and scenario, answered here.
#pragma once

#include <cstdint>

class Bicho;
class GestorSndFis;

class ServiciosAudio {
public:
    virtual ~ServiciosAudio() = default;

    // The scenario shown by the running mission's active viewer; -1 for none.
    virtual int32_t GetEscenarioActivo();
    // While a game is being loaded (the network game's loading flag).
    virtual bool IsCargando() { return false; }
    // The application's current screen kind (10 and 11 are the two file screens).
    virtual int32_t GetTipoPantalla() { return 0; }
    // Whether the mouse manager exists and is not replaying recorded input.
    virtual bool IsRatonLibre() { return false; }

    // The voice-set rows the replies are read by: their number, and each one's voice-set name
    // (null outside the rows) and number (-1 outside them). By default the voice-set table's.
    virtual int32_t GetNumIdentidades();
    virtual const char* GetNombreIdentidad(int32_t fila);
    virtual int32_t GetVozIdentidad(int32_t fila);
    // A character's voice set; -1 for none. By default its ally identity's, and for a character
    // without one (a scripted ally, a crowd member) its animation set's.
    virtual int32_t GetVozBicho(const Bicho* bicho);
    // A character's place and scenario (the scenario of the floor under it).
    virtual void GetPosicionBicho(const Bicho* bicho, float posicion[3], int32_t& escenario);

    // The world's scenarios: their number, the index of a name (letter case ignored, -1 when
    // unknown) and each one's music name ("" for none). By default the running world's.
    virtual int32_t GetNumEscenarios();
    virtual int32_t BuscaEscenario(const char* nombre);
    virtual const char* GetMusicaEscenario(int32_t indice);
};

// The installed services, or a face that answers nothing; never null.
ServiciosAudio& GetServiciosAudio();
void PonServiciosAudio(ServiciosAudio* servicios);
// The running world's physical sound manager; null without a world or a manager.
GestorSndFis* GetGestorSndFisMundo();
