// The loader of background blocks as the scene sees it: an abstract base with the streaming
// loader and the null loader (dynamic loading switched off) behind it.
#pragma once

#include "EngineGrafico/Raster/GEProveedorBloques.h"

#include <cstdint>

class GEFiltroColor;
struct FicheroCargaDinamica;

class GEGestorCargaBase : public GEProveedorBloques {
public:
    ~GEGestorCargaBase() override;

    virtual void Libera();
    // Opens a block file and lists it under a key; false when it cannot be used.
    virtual bool RegistraFichero(int32_t clave, const char* ruta, const GEFiltroColor* filtro) = 0;
    // A block cache to serve in this frame's pass.
    virtual bool RegistraConsumidor(GERenderPerspectiva* cache) = 0;
    // Turns the registered caches' wishes into read requests (once per frame).
    virtual bool ProcesaPeticiones() = 0;
    virtual FicheroCargaDinamica* GetFichero(int32_t clave) = 0;
    // Applies a map change to the file registered under a key.
    virtual void AplicaCambio(int32_t clave, int32_t claveCambio) = 0;
    // Switches on an image substitution of the file registered under a key (a map change).
    virtual void ActivaSustitucion(int32_t clave, int32_t id) { AplicaCambio(clave, id); }

    bool IsIniciado() const override { return iniciado; }

protected:
    bool iniciado = false;
};

// The loader used when dynamic loading is switched off: nothing streams and nothing is found.
class GEGestorCargaNulo : public GEGestorCargaBase {
public:
    bool IsDinamico() const override { return false; }
    VistaCargaDinamica* GetDirectorio(int32_t) override { return nullptr; }
    TablasColorFondo* GetTablaColor(int32_t) override { return nullptr; }
    FicheroCargaDinamica* GetFichero(int32_t) override { return nullptr; }
    bool RegistraFichero(int32_t, const char*, const GEFiltroColor*) override { return true; }
    bool RegistraConsumidor(GERenderPerspectiva*) override { return true; }
    bool CancelaConsumidor(GERenderPerspectiva*) override { return true; }
    bool ProcesaPeticiones() override { return true; }
    void AplicaCambio(int32_t, int32_t) override {}
};
