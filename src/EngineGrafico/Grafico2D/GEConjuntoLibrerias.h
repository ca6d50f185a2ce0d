// Several graphic libraries under one look-up: the owner adds GRL files by name and then asks for
// sprites by name without knowing which file holds them. Libraries are consulted in the order in
// which they were added; a file added twice is loaded once.
#pragma once

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"

#include <memory>
#include <string>
#include <vector>

class GEImagen;

class GEConjuntoLibrerias {
public:
    GEConjuntoLibrerias() = default;
    ~GEConjuntoLibrerias() { Libera(); }
    GEConjuntoLibrerias(const GEConjuntoLibrerias&) = delete;
    GEConjuntoLibrerias& operator=(const GEConjuntoLibrerias&) = delete;

    // Empties an active set and marks it active. 0.
    int32_t Inicializa();
    // The library of that file (whole name, no regard to case), loaded on first use; null when it
    // cannot be loaded.
    GELibreriaGrafica* AnadeLibreria(const char* nombre);
    GEImagen* BuscaImagen(const char* nombre) const;
    // Deletes every library and clears the flag.
    void Libera();
    // The same, for an active set only.
    void LiberaTodas();

    bool IsActivo() const { return activo; }
    size_t GetNumLibrerias() const { return entradas.size(); }

private:
    struct Entrada {
        std::unique_ptr<GELibreriaGrafica> libreria;
        std::string nombre;
    };

    bool activo = false;
    std::vector<Entrada> entradas;
};
