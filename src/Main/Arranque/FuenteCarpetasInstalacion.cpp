#include "Main/Arranque/FuenteCarpetasInstalacion.h"

#include "Main/Arranque/Instalacion.h"

bool FuenteCarpetasInstalacion::IsInicializada() const
{
    return instalacion_ != nullptr && instalacion_->IsInicializado();
}

const char* FuenteCarpetasInstalacion::GetCarpetaInstalacion() const
{
    return IsInicializada() ? instalacion_->GetDirIns() : "";
}

const char* FuenteCarpetasInstalacion::GetCarpetaDisco() const
{
    return IsInicializada() ? instalacion_->GetDirCd() : "";
}
