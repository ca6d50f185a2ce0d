#include "Main/Arranque/WinMain.h"

#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Arranque/ServiciosGlobales.h"

int WinMain(const char* lineaComandos, int mostrar)
{
    ServiciosGlobales servicios;
    if (servicios.Crea(lineaComandos, mostrar) == 0) EjecutaBuclePrincipal(servicios.GetOpcionesBucle());
    servicios.Destruye();
    return GetCodigoSalida();
}
