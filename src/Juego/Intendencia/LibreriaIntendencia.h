// The graphic library the mission-end screens take their pictures from,
// "DATA\INTENDENCIA\Intendencia.grl". The application holds it for its whole run: it loads it at
// start-up and releases it at shutdown.
#pragma once

#include <cstdint>
#include <memory>

class GEImagen;
class GELibreriaGrafica;

class LibreriaIntendencia {
public:
    static constexpr const char* FICHERO = "DATA\\INTENDENCIA\\Intendencia.grl";

    LibreriaIntendencia();
    ~LibreriaIntendencia();
    LibreriaIntendencia(const LibreriaIntendencia&) = delete;
    LibreriaIntendencia& operator=(const LibreriaIntendencia&) = delete;

    // Loads the file into a new library (the old one released first): 0, or the library's load
    // error. The library object is kept even when the load failed.
    int32_t Carga();
    void Libera();
    bool IsCargada() const { return cargada != 0; }
    GELibreriaGrafica* GetLibreria() const { return libreria.get(); }
    // The image of that name; null when not loaded or missing.
    GEImagen* BuscaImagen(const char* nombre) const;

private:
    uint8_t cargada = 0;
    std::unique_ptr<GELibreriaGrafica> libreria;
};
