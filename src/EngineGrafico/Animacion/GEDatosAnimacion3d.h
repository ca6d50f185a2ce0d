// A 3D model loaded from an animation file (magic "LDMB", versions "1010" to "1060"): its
// textures (as slots of the global material manager), its geometry and skeleton (the mesh), one
// key track per node and animation, and the directory of its named animations. Loaded once and
// shared by every instance that plays it.
//
// Every count, index and offset read from the file is checked: a malformed file fails its load
// with a code and leaves nothing half-usable.
#pragma once

#include "EngineGrafico/Animacion/GEPista.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"

#include <cstdint>
#include <memory>
#include <vector>

class Fichero;

struct GERegistroAnimacion {
    static constexpr uint32_t kBucle = 1;  // set at run time
    static constexpr uint32_t kRebote = 2;  // turns back at either end (from the file)

    char nombre[32] = {};
    int32_t siguiente = -1;  // the animation that follows when this one ends
    uint32_t numFrames = 0;
    uint32_t flags = 0;
    float vector[3] = {0, 0, 0};
};

// The animation directory: count and records.
struct GECabeceraAnimaciones {
    uint32_t numAnimaciones = 0;
    GERegistroAnimacion* registros = nullptr;

    GERegistroAnimacion* Get(uint32_t i) const { return i < numAnimaciones ? &registros[i] : nullptr; }
};

class GEDatosAnimacion3d {
public:
    // Codes of `Carga`.
    enum : int32_t {
        ERR_CABECERA = 1,  // not found, wrong magic or version, short header
        ERR_SIN_FICHERO = 2,
        ERR_SIN_DESTINO = 3,
        ERR_NUM_MATERIALES = 4,
        ERR_PISTAS = 5,  // short or impossible track count, or a bad animation node table
        ERR_GEOMETRIA = 6,  // out of memory, or any failure in the geometry
        ERR_MATERIAL = 7,  // short material, rows or key; a material that cannot be added
        ERR_REDUCCION = 8,
    };

    GEDatosAnimacion3d() = default;
    ~GEDatosAnimacion3d() { Libera(); }
    GEDatosAnimacion3d(const GEDatosAnimacion3d&) = delete;
    GEDatosAnimacion3d& operator=(const GEDatosAnimacion3d&) = delete;

    // Loads a file by its data name through the file system. 0 on success.
    int32_t Carga(const char* nombre, bool calculaNormales);
    // Loads from an open stream, from its current position (the stream is not closed).
    int32_t CargaDeFichero(Fichero* fichero, bool calculaNormales);
    void Libera();

    int32_t BuscaAnimacion(const char* nombre) const;
    bool SetSiguiente(uint32_t i, uint32_t j);
    bool SetBucle(uint32_t i, bool activo);
    GECabeceraAnimaciones GetCabecera() { return {static_cast<uint32_t>(animaciones.size()), animaciones.data()}; }
    // The node table of animation i (absent when i is out of range).
    GETablaPistas GetTablaAnimacion(uint32_t i) const;

    bool IsCargado() const { return cargado != 0; }
    uint32_t GetNumAnimaciones() const { return static_cast<uint32_t>(animaciones.size()); }
    const GERegistroAnimacion* GetAnimacion(uint32_t i) const
    {
        return i < animaciones.size() ? &animaciones[i] : nullptr;
    }
    GEMalla* GetMalla() { return malla.get(); }
    const GEMalla* GetMalla() const { return malla.get(); }
    uint32_t GetNumPistas() const { return static_cast<uint32_t>(pistas.size()); }
    const GEPista& GetPista(uint32_t i) const { return pistas[i]; }
    uint32_t GetVersion() const { return version; }

private:
    int32_t LeeMateriales(class GELectorBinario& lector);
    int32_t LeeMaterial(GELectorBinario& lector, uint32_t indice);
    int32_t LeePistas(GELectorBinario& lector, uint32_t numPistas);
    int32_t LeePistaCruda(GELectorBinario& lector, GEPista& pista);
    int32_t LeePistaCompacta(GELectorBinario& lector, GEPista& pista);
    int32_t LeeAnimaciones(GELectorBinario& lector, uint32_t numAnimaciones);

    uint8_t cargado = 0;
    uint32_t version = 0;
    std::vector<GERegistroAnimacion> animaciones;
    std::unique_ptr<GEMalla> malla;
    std::vector<std::vector<const GEPista*>> tablasNodos;
    std::vector<GEPista> pistas;
    GEAlmacenClaves almacen;
};
