// Two per-scenario maps the world rebuilds every tick.
//
// `LluviaEscenarios`, the hearing gate: one byte per scenario, 0 quiet, 1 some active noise event
// in it, 2 everywhere (a noise heard anywhere marks every scenario and ends the pass). A bicho
// may hear something when it (or what it rides, when it stands on no floor polygon) stands on a
// floor polygon, has an active hearing and its scenario's byte is not 0.
//
// `MascarasEscenario`: two words per scenario, the union of the creature words (the categories
// visions look for) of the bichos standing in it, and of a bicho's visible dummy standing in
// another one. A vision skips a scenario that has none of the categories it looks for.
//
// Both are saved with the world (the count, a presence word and the raw values); the masks low
// word first.
#pragma once

#include <cstdint>
#include <memory>

class Bicho;
class FlujoGrabaCarga;

// What one active noise event marks: its scenario (-1 none) and whether it is heard anywhere.
struct MarcaRuidoEscenario {
    int32_t escenario = -1;
    bool total = false;
};

class LluviaEscenarios {
public:
    static constexpr uint8_t SIN_RUIDO = 0;
    static constexpr uint8_t RUIDO = 1;
    static constexpr uint8_t RUIDO_TOTAL = 2;

    // One byte per scenario: 0, or 1 when nothing was made (no scenarios, no memory).
    int32_t Dimensiona(int32_t numEscenarios);
    // Rebuilt from the active noise events, in list order.
    void Actualiza(const MarcaRuidoEscenario* ruidos, int32_t n);
    // The subject (the bicho on a floor polygon, else what it rides) written to `sujeto` when
    // given; whether a noise may reach it.
    bool Llueve(Bicho* bicho, Bicho** sujeto) const;
    // The byte of a scenario; 0 outside the map.
    uint8_t GetByte(int32_t escenario) const;
    int32_t GetNumEscenarios() const { return numEscenarios; }
    // The count, a presence word and the bytes; loading replaces the map. 0, or 1 (the map
    // emptied) when the stream fails or holds fewer bytes than it announces.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    std::unique_ptr<uint8_t[]> bytes;
    int32_t numEscenarios = 0;
};

class MascarasEscenario {
public:
    int32_t Dimensiona(int32_t numEscenarios);
    // Every mask cleared.
    void Limpia();
    // The bicho's creature words ORed into its scenario's mask, and, when its dummy is visible
    // and stands in a known scenario (`escenarioDummy`), into that one too.
    void Anade(const Bicho* bicho, int32_t escenarioDummy);
    // Whether a scenario's mask shares a bit with the words a vision looks for (word by word).
    bool HayInteres(int32_t escenario, const uint32_t interes[2]) const;
    // The two words of a scenario; null outside the map.
    const uint32_t* GetMascara(int32_t escenario) const;
    int32_t GetNumEscenarios() const { return numEscenarios; }
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    void Suma(int32_t escenario, uint32_t w0, uint32_t w1);

    std::unique_ptr<uint32_t[]> mascaras;  // two words per scenario
    int32_t numEscenarios = 0;
};
