// Ambient sound sources: the background sounds a mission places in its scenarios ("SONIDOSAMBIENTE"
// of the world section), grouped by scenario. A continuous source is a looped sound (a river, an
// engine hum) heard from the nearest point of the line through its points, or everywhere in the
// scenario when omnipresent; any other plays once after each delay of its list in turn (birds,
// dogs). Only the sources of the scenario the active viewer shows sound: when the player looks
// at another scenario the old one's loops stop and the new one's start. Everything plays through
// the physical sound manager in channel group 3.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class FlujoGrabaCarga;
class NodoDatos;

class FuenteSonido {
public:
    static constexpr int32_t GRUPO = 3;
    static constexpr float VOLUMEN_POR_DEFECTO = 0.75f;

    // Reads the keys (the scenario index is the caller's), preloads the code, and sets the
    // countdown to the first delay. 0.
    int32_t Lee(const NodoDatos* nodo, int32_t indiceEscenario);
    // One-shot step; continuous sources do nothing here.
    void Actualiza();
    // Continuous sources only: start or stop the looped sound.
    void Activa();
    void Para();
    void SetSilencio(bool silencio);
    void Libera();
    // Its block of the world's save: 36 bytes, then the delays and the points, each behind a
    // presence word. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    uint8_t omnipresente = 0;
    uint8_t continuo = 0;
    float volumen = VOLUMEN_POR_DEFECTO;
    int32_t cuenta = 0;
    uint32_t codigo = 0;
    int32_t escenario = -1;
    int32_t numRetardos = 0;
    int32_t indiceRetardo = 0;
    int32_t manejador = 0;
    int32_t numPuntos = 0;
    std::vector<std::array<float, 3>> puntos;
    std::vector<int32_t> retardos;
};

class FuentesSonidoEscenario {
public:
    FuentesSonidoEscenario() = default;
    ~FuentesSonidoEscenario() { Libera(); }
    FuentesSonidoEscenario(const FuentesSonidoEscenario&) = delete;
    FuentesSonidoEscenario& operator=(const FuentesSonidoEscenario&) = delete;

    // Replaces what it holds with the sources of the section (null: none); a source whose "ESC"
    // names no scenario is left out.
    void Lee(const NodoDatos* seccion);
    void Libera();
    // Per world tick: the sources follow the scenario the active viewer shows.
    void CambiaEscenario();
    void ParaEscenario(int32_t escenario);
    void Silencia();
    void QuitaSilencio();
    void SetSilencio(bool silencio);
    // Its block of the world's save; on load the muted flag read is applied. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    bool IsSilenciado() const { return silenciado != 0; }
    int32_t GetEscenarioActual() const { return escenarioActual; }
    int32_t GetNumEscenarios() const { return numEscenarios; }
    std::vector<FuenteSonido>& GetFuentes(int32_t escenario);

private:
    uint8_t configurado = 0;
    int32_t escenarioActual = -1;
    int32_t numEscenarios = 0;
    uint8_t silenciado = 0;
    std::vector<std::vector<FuenteSonido>> porEscenario;
};
