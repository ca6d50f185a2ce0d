// The camera-view side of a scenario view whose background is a set of pre-rendered camera views:
// the parts the scenario view owns for them, held together so that the camera view set, the
// scene variants and the water reach them. The scenario view keeps one of these.
#pragma once

#include "EngineGrafico/Escena/GEAguaEscenario.h"
#include "EngineGrafico/Escena/GEBloquesVista.h"
#include "EngineGrafico/Escena/GEDatosVistas.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Escena/GEVistasCamara.h"
#include "EngineGrafico/Raster/OcluidorEscenario.h"

#include <cstdint>
#include <memory>

class VistasEscenario {
public:
    // Kind of the scenario view (1: pre-rendered camera views; the scene variants switch only those).
    static constexpr int32_t TIPO_VISTAS = 1;

    VistasEscenario() = default;
    ~VistasEscenario() { Libera(); }
    VistasEscenario(const VistasEscenario&) = delete;
    VistasEscenario& operator=(const VistasEscenario&) = delete;

    // The views' background records (made by the camera view set) and the occluder objects.
    int32_t GetNumVistas() const { return numVistas; }
    GEVistaFondo* GetVista(int32_t i) const { return i >= 0 && i < numVistas && vistas ? &vistas[i] : nullptr; }
    int32_t GetNumOcluidores() const { return numOcluidores; }
    OcluidorEscenario* GetOcluidor(int32_t i) const
    {
        return i >= 0 && i < numOcluidores && ocluidores ? &ocluidores[i] : nullptr;
    }
    int32_t CreaVistas(int32_t n);
    int32_t CreaOcluidores(int32_t n);
    void LiberaVistas();

    // Every occluder object makes its projection for camera view i, from the view's rotation,
    // tilt and origin (views beyond those an object keeps are not projected).
    void PreparaElementosVista(int32_t i);
    // Every occluder object forgets its projection for view i.
    void LiberaElementosVista(int32_t i);

    // Unloads the views and frees everything.
    void Libera();

    int32_t tipo = TIPO_VISTAS;
    uint8_t ordenado = 1;
    // The options switch the occluders off: views are placed without projecting them.
    bool sinOcluidores = false;
    GEAguaEscenario agua;
    GEBloquesVista bloques;
    GEDatosVistas datos;
    GEVistasCamara camaras;

private:
    int32_t numVistas = 0;
    std::unique_ptr<GEVistaFondo[]> vistas;
    int32_t numOcluidores = 0;
    std::unique_ptr<OcluidorEscenario[]> ocluidores;
};
