#include "Main/Arranque/FuenteCarpetasInstalacion.h"

#include "Main/Arranque/Instalacion.h"

bool FuenteCarpetasInstalacion::IsInicializada() const
{
    return instalacion != nullptr && instalacion->IsInicializado();
}

const char* FuenteCarpetasInstalacion::GetCarpetaInstalacion() const
{
    return IsInicializada() ? instalacion->GetDirIns() : "";
}

const char* FuenteCarpetasInstalacion::GetCarpetaDisco() const
{
    return IsInicializada() ? instalacion->GetDirCd() : "";
}
