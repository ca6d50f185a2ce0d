// The world's bank of manoeuvre graphs, one per scenario that has guide lines: navigation and
// vehicle code find a scenario's graph through it, and the world runs every graph's step each
// tick while the bank is active.
#pragma once

#include "Juego/Navegacion/GrafoManiobras.h"

#include <cstdint>
#include <memory>

class BancoGrafosManiobra {
public:
    BancoGrafosManiobra() = default;
    ~BancoGrafosManiobra() { Libera(); }
    BancoGrafosManiobra(const BancoGrafosManiobra&) = delete;
    BancoGrafosManiobra& operator=(const BancoGrafosManiobra&) = delete;

    // Releases the graphs, then active with no graphs. 0.
    int32_t Inicializa();
    // When active: destroys every graph (the last first), holds none, inactive.
    void Libera();
    // Destroys the present graphs and makes n empty ones; 1 (the bank then empty) when n is
    // negative or memory runs out, else 0. n = 0 leaves the bank empty.
    int32_t Reserva(int32_t n);
    // Destroys the graphs; none held.
    void Vacia();
    // The first graph of that scenario; null when none (or for a negative index).
    GrafoManiobras* GetGrafo(int32_t escenario) const;
    // The graph's position in the bank; -1 when it is not one of the bank's.
    int32_t GetIndice(const GrafoManiobras* grafo) const;
    GrafoManiobras* GetGrafoPorIndice(int32_t i) const
    {
        return i >= 0 && i < numGrafos ? &grafos[size_t(i)] : nullptr;
    }
    // When active: every graph's step, in order.
    void ActualizaGrafos();

    bool IsActivo() const { return activo != 0; }
    int32_t GetNumGrafos() const { return numGrafos; }

private:
    void Destruye();

    uint8_t activo = 0;
    int32_t numGrafos = 0;
    std::unique_ptr<GrafoManiobras[]> grafos;
};
