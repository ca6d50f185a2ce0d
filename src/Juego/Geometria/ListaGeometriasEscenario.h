// The world's scene geometries, one per scenario, at the scenario's index.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Geometria/GeometriaEscenario.h"

class ListaGeometriasEscenario {
public:
    ListaGeometriasEscenario() = default;
    ~ListaGeometriasEscenario() { Libera(); }
    ListaGeometriasEscenario(const ListaGeometriasEscenario&) = delete;
    ListaGeometriasEscenario& operator=(const ListaGeometriasEscenario&) = delete;

    // Takes over an array of n geometries (making n empty ones when none is given); 0, or 1 when
    // n is negative or the array cannot be made.
    int32_t Asigna(int32_t n, std::unique_ptr<GeometriaEscenario[]> nuevas);
    // The geometry at the index, null outside the list.
    GeometriaEscenario* GetGeometria(int32_t i) const;
    int32_t GetNumGeometrias() const { return num; }
    // The geometry whose scene name is the text, null if none.
    GeometriaEscenario* BuscaPorNombre(const char* nombre) const;
    // The index of one of its geometries, -1 for any other.
    int32_t GetIndice(const GeometriaEscenario* geometria) const;
    // Upper polygons of every scene mark what they cover.
    void MarcaPoligonosCubiertos();
    void Libera();
    // Nothing to do after a load: the geometries are read again from their sector files.
    void PreparaTrasCarga() {}

    uint8_t valida = 0;

private:
    std::unique_ptr<GeometriaEscenario[]> geometrias;
    int32_t num = 0;
};
