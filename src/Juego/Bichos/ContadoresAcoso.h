// The harassment counters of a bicho: how many enemy soldiers hold it in each of their three target
// slots (the first while they aim at it, the third while they watch it), and a flag word whose
// bit 0 is the mark that the player behaviour sets when it binds and that the behaviours of
// cabins, vehicles, boats, lifts and items clear. Every bicho gets one from its definition reader.
//
// The counters are saved with the bicho and read back, so that the soldiers that still hold a
// loaded bicho take themselves off it without driving a counter below zero.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;

class ContadoresAcoso {
public:
    static constexpr uint32_t MARCA = 0x1;
    static constexpr int32_t NUM_CONTADORES = 3;

    // Zero counters, flag word 0, initialised: 0.
    int32_t Inicializa();
    void SetDueno(Bicho* bicho) { dueno = bicho; }
    Bicho* GetDueno() const { return dueno; }

    bool IsContadorA() const { return contadores[0] != 0; }
    bool IsContadorB() const { return contadores[1] != 0; }
    bool IsContadorC() const { return contadores[2] != 0; }
    void SumaA() { ++contadores[0]; }
    void SumaB() { ++contadores[1]; }
    void SumaC() { ++contadores[2]; }
    void RestaA() { --contadores[0]; }
    void RestaB() { --contadores[1]; }
    void RestaC() { --contadores[2]; }
    // One more (`suma`) or one less in the counter of that index (0 to 2; others are ignored).
    void Cambia(int32_t contador, bool suma);
    int32_t GetContador(int32_t contador) const;

    void PonMarca() { flags |= MARCA; }
    void QuitaMarca() { flags &= ~MARCA; }
    bool IsMarcado() const { return (flags & MARCA) != 0; }
    // Sets these bits of the flag word.
    void PonFlags(uint32_t bits) { flags |= bits; }
    uint32_t GetFlags() const { return flags; }
    // Flag word and counters back to zero.
    void Reinicia();

    // Saves (non-zero) or loads (0) between "ENCU" markers: the flag word, the owner by name and
    // the three counters. A load refuses a negative counter or a marker out of step (1), leaving
    // the record as it was.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializado() const { return inicializado; }

private:
    bool inicializado = false;
    uint32_t flags = 0;
    Bicho* dueno = nullptr;
    int32_t contadores[NUM_CONTADORES] = {};
};

// New counters, initialised and given their bicho; null when memory runs out. Deleted with
// `delete`.
ContadoresAcoso* CreaContadoresAcoso(Bicho* dueno);

// The bicho's counters, when it has them: the mark cleared, or bits of the flag word set.
void QuitaMarcaAcoso(Bicho* bicho);
void PonFlagsAcoso(Bicho* bicho, uint32_t bits);
