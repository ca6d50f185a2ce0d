// The material slots of the 3D models: a fixed number of `GETextura` records whose texels are
// packed into shared 256 x 256 pages, each with a palette, found by slot, by name, by alias or
// by content (two models carrying the same texture share one slot).
//
// One global manager serves every model loaded from animation files; it counts the loaded
// models and is emptied when the last one is freed. The background renderer keeps its own.
#pragma once

#include "EngineGrafico/Objetos3D/GEPaginaTexturas.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GestorMateriales {
public:
    static constexpr int32_t kCapacidadGlobal = 1024;

    GestorMateriales() = default;
    ~GestorMateriales() { Vacia(); }
    GestorMateriales(const GestorMateriales&) = delete;
    GestorMateriales& operator=(const GestorMateriales&) = delete;

    // Empties the manager and makes room for n slots. 0, or 1 when memory runs out (nothing kept).
    int32_t Crea(int32_t n);
    void Libera() { Vacia(); }
    // Frees the pages, aliases, slots and palettes.
    void Vacia();

    // A new slot of ancho x alto texels (powers of two up to 256), with a 256-colour palette of
    // one level when conPaleta; its slot, or -1 (bad size, full manager, no room, no memory).
    int32_t AnadeMaterial(int32_t ancho, int32_t alto, bool conPaleta);
    // Room for ancho x alto texels in the first page that has it, else in a new page; null when
    // memory runs out.
    uint8_t* ReservaTexels(int32_t ancho, int32_t alto);

    // First slot named so, ignoring case over 32 characters; -1 when none or not created.
    int32_t BuscaMaterial(const char* nombre) const;
    // First slot with the same flags, checksum, size, texels and palette bytes; -1 when none.
    int32_t BuscaIgual(const GETextura& textura) const;
    void AnadeAlias(const char* nombre, int32_t slot);
    // Slot of the last alias of exactly that name (case matters); -1 when none.
    int32_t BuscaAlias(const char* nombre) const;

    // Switches every page between the plain and the banded layout, moving the texel pointers of
    // the materials inside it. Nothing when not created.
    void Entrelaza();

    bool IsCreado() const { return creado != 0; }
    bool IsEntrelazado() const { return entrelazado != 0; }
    int32_t GetCapacidad() const { return capacidad; }
    int32_t GetNumMateriales() const { return numMateriales; }
    size_t GetNumPaginas() const { return paginas.size(); }
    const GEPaginaTexturas* GetPagina(size_t i) const { return i < paginas.size() ? paginas[i].get() : nullptr; }
    // The slot's record, null outside the used slots.
    GETextura* GetMaterial(int32_t slot);
    const GETextura* GetMaterial(int32_t slot) const;
    // The last diagnostic formatted (a full manager); the program discards it.
    const std::string& GetUltimoAviso() const { return ultimoAviso; }

    // The models that use the global manager.
    void RegistraModelo() { ++modelosCargados; }
    // One model fewer; the manager is emptied when none is left.
    void LiberaModelo();
    int32_t GetModelosCargados() const { return modelosCargados; }

private:
    struct Alias {
        char nombre[32];
        int32_t slot;
    };

    uint8_t creado = 0;
    uint8_t entrelazado = 0;
    int32_t capacidad = 0;
    int32_t numMateriales = 0;
    int32_t modelosCargados = 0;
    std::vector<std::unique_ptr<GEPaginaTexturas>> paginas;
    std::unique_ptr<GETextura[]> materiales;
    std::unique_ptr<GEPaleta[]> paletas;
    std::vector<Alias> alias;
    std::string ultimoAviso;
};

// The manager shared by every loaded 3D model.
GestorMateriales& GestorMaterialesGlobal();
