// The file system's view of where the game is installed: the installation paths' install and
// disc folders, which is where the removable second pack is looked for.
#pragma once

#include "data/SistemaFicheros.h"

class Instalacion;

class FuenteCarpetasInstalacion : public FuenteCarpetas {
public:
    // The paths are not owned; null (or paths not read yet) read as not initialised.
    explicit FuenteCarpetasInstalacion(const Instalacion* instalacion = nullptr) : instalacion(instalacion) {}
    void PonInstalacion(const Instalacion* leida) { instalacion = leida; }

    bool IsInicializada() const override;
    const char* GetCarpetaInstalacion() const override;
    const char* GetCarpetaDisco() const override;

private:
    const Instalacion* instalacion;
};
