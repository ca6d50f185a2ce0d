// The background record of one camera view, owned by the scenario view: its placement, its
// pictures (the version-0 background picture or the newer overlay picture that carries only the
// water runs) and its mask groups. A mask group gathers the masks of one occluder object of the
// view (`GEGrupoMascaras`); each mask can be switched off by the scene variants.
#pragma once

#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"
#include "EngineGrafico/Grafico2D/GEImagenAgua.h"

#include <cstdint>
#include <memory>

class VistasEscenario;

class GEGrupoMascaras {
public:
    // Masks of one occluder object, all switched on. 0, or 1 (nothing held).
    int32_t Crea(int32_t ocluidor, int32_t numMascaras);
    // Sets a mask's switch and makes the group's rectangle again; false for a position it lacks.
    bool SetHabilitada(int32_t posicion, bool habilitada);
    // The union of the rectangles of all its masks (switched on or not).
    void CalculaRect();

    int32_t GetOcluidor() const { return ocluidor; }
    int32_t GetNumMascaras() const { return numMascaras; }
    GEMascaraGraficaDelta* GetMascara(int32_t i) const { return i >= 0 && i < numMascaras ? &mascaras[i] : nullptr; }
    bool IsHabilitada(int32_t i) const { return i >= 0 && i < numMascaras && habilitadas[i] != 0; }

    GERect rect;

private:
    int32_t ocluidor = -1;
    int32_t numMascaras = 0;
    std::unique_ptr<GEMascaraGraficaDelta[]> mascaras;
    std::unique_ptr<uint8_t[]> habilitadas;
};

class GEVistaFondo {
public:
    enum : uint32_t { COLOCADA = 0x2, MASCARAS = 0x4 };

    GEVistaFondo() = default;
    ~GEVistaFondo();
    GEVistaFondo(const GEVistaFondo&) = delete;
    GEVistaFondo& operator=(const GEVistaFondo&) = delete;

    // Back to rotation 0, tilt a quarter turn and origin 0, for view `indice` of the scenario
    // view; special when the scenario's order byte is set and it is the last view. The pictures
    // and groups stay.
    void Inicializa(VistasEscenario* escenario, int32_t indice);
    void Coloca(int32_t rotacion, int32_t inclinacion, const float origen[2]);
    // The groups and a raw mask data buffer of `tamDatos` bytes rounded up to 4. 0, or 1.
    int32_t CreaGrupos(int32_t numGrupos, int64_t tamDatos);
    void LiberaGrupos();

    GEGrupoMascaras* GetGrupo(int32_t i) const { return i >= 0 && i < numGrupos ? &grupos[i] : nullptr; }

    VistasEscenario* escenario = nullptr;
    uint32_t flags = 0;
    int32_t indice = 0;
    uint8_t especial = 0;
    int32_t rotacion = 0, inclinacion = 0x40000000;  // binary angles
    float origen[2] = {0.0f, 0.0f};
    std::unique_ptr<GEImagenFondo> imagen;  // version 0
    std::unique_ptr<GEImagenAgua> superpuesta;  // versions 1 to 3
    int32_t numGrupos = 0;
    std::unique_ptr<GEGrupoMascaras[]> grupos;
    std::unique_ptr<uint8_t[]> datosMascaras;  // the view's raw mask data
    int64_t tamDatosMascaras = 0;
};
