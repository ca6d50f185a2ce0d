// A developer table of how long sound operations take, in milliseconds, split into up to 15 steps:
// a ring of the last 500 samples and the 20 slowest ones. The static sound manager owns it once
// the sound overlay asks for it; the overlay picks the column set (modes 0, 1 and 2), bars or
// numbers, and scrolls the two lists. A caller fills the current sample's steps, frame and code
// and records it with `AnotaMuestra`.
#pragma once

#include <array>
#include <cstdint>

class GELienzo;

struct MuestraTiempos {
    static constexpr int32_t NUM_PASOS = 15;
    std::array<float, NUM_PASOS> pasos{};  // milliseconds; step n is pasos[n - 1]
    float total = 0.0f;
    int32_t vuelta = 0;  // the frame counter ("VUELTAP")
    uint32_t codigo = 0;  // the sound's four-character code
    uint8_t valida = 0;
};

class EstadisticasSonido {
public:
    static constexpr uint32_t CAPACIDAD_HISTORIAL = 500;
    static constexpr uint32_t CAPACIDAD_TARDONES = 20;
    static constexpr uint32_t FILAS = 10;

    EstadisticasSonido();

    // The sample being filled (the ring's write slot).
    MuestraTiempos& GetMuestraActual() { return historial[(inicio + numHistorial) % CAPACIDAD_HISTORIAL]; }
    // Records the current sample: its total is the sum of its steps; it enters the slowest list
    // and the ring moves on (the oldest sample gives way once 500 are kept).
    void AnotaMuestra();
    void Pinta(GELienzo& lienzo);

    void SetModo(int32_t nuevo) { modo = nuevo >= 0 && nuevo <= 2 ? nuevo : modo; }
    int32_t GetModo() const { return modo; }
    void SetBarras(bool conBarras) { barras = conBarras ? 1 : 0; }
    // Scrolling: a row (held so that the last page stays full) or a move by rows; setting or
    // moving the history stops it following the newest samples.
    void SetScrollHistorial(int32_t fila);
    void MueveHistorial(int32_t filas);
    void SigueHistorial() { seguir = 1; }
    void SetScrollTardones(int32_t fila);
    void MueveTardones(int32_t filas);

    bool IsInicializado() const { return inicializado; }
    uint32_t GetNumHistorial() const { return numHistorial; }
    uint32_t GetNumTardones() const { return numTardones; }
    uint32_t GetScrollHistorial() const { return scrollHistorial; }
    uint32_t GetScrollTardones() const { return scrollTardones; }
    // The i-th kept sample, oldest first.
    const MuestraTiempos& GetHistorial(uint32_t i) const { return historial[(inicio + i) % CAPACIDAD_HISTORIAL]; }
    const MuestraTiempos& GetTardon(uint32_t i) const { return tardones[i].muestra; }
    float GetTicksPorMilisegundo() const { return ticksPorMs; }

private:
    struct Tardon {
        int32_t cabecera = -1;
        MuestraTiempos muestra;
    };
    void InsertaTardon(const MuestraTiempos& muestra);
    void PintaFila(GELienzo& lienzo, int32_t y, const MuestraTiempos& m);
    static uint32_t Limita(int64_t fila, uint32_t cuenta);

    bool inicializado = false;
    std::array<MuestraTiempos, CAPACIDAD_HISTORIAL> historial{};
    uint32_t inicio = 0;
    uint32_t numHistorial = 0;
    std::array<Tardon, CAPACIDAD_TARDONES> tardones{};
    uint32_t numTardones = 0;
    int32_t modo = 0;
    uint32_t scrollHistorial = 0, scrollTardones = 0;
    uint32_t filasHistorial = FILAS, filasTardones = FILAS;
    uint8_t seguir = 1;
    uint8_t barras = 0;
    float ticksPorMs = 0.0f;
};
