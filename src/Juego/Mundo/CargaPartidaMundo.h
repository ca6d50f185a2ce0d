// What exists only while the world of a saved game is read: the name tables lookups by name use
// then, and the mission's world section with the value the load was called with.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/TablaNombres.h"

class NodoDatos;

class CargaPartidaMundo {
public:
    std::unique_ptr<TablaNombresBichos>& GetTablaNombresBichos() { return tablaNombresBichos; }
    const std::unique_ptr<TablaNombresBichos>& GetTablaNombresBichos() const { return tablaNombresBichos; }
    std::unique_ptr<TablaNombresEntes>& GetTablaNombresEntes() { return tablaNombresEntes; }
    const std::unique_ptr<TablaNombresEntes>& GetTablaNombresEntes() const { return tablaNombresEntes; }
    NodoDatos* GetNodoEnCurso() const { return nodoEnCurso; }
    void SetNodoEnCurso(NodoDatos* valor) { nodoEnCurso = valor; }
    int32_t GetValorEnCurso() const { return valorEnCurso; }
    void SetValorEnCurso(int32_t valor) { valorEnCurso = valor; }

private:
    std::unique_ptr<TablaNombresBichos> tablaNombresBichos;
    std::unique_ptr<TablaNombresEntes> tablaNombresEntes;
    NodoDatos* nodoEnCurso = nullptr;
    int32_t valorEnCurso = 0;
};
