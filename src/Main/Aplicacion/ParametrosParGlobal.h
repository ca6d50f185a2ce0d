// The application object's view of the global parameters (`g_ParGlobal`): the few fixed values it
// reads by their key, and any other name from the parameters' named values.
#pragma once

#include "Main/Aplicacion/ServiciosAplicacion.h"

class ParametrosParGlobal : public ParametrosAplicacion {
public:
    // The caller's default while the parameters do not exist or lack a named value; fixed values
    // read as the file gave them (0 when the file lacks them).
    int32_t GetEntero(const char* nombre, int32_t porDefecto) override;
};
