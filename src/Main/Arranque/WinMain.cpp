#include "Main/Arranque/WinMain.h"

#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Arranque/ServiciosGlobales.h"

int WinMain(const char* lineaComandos, int mostrar)
{
    ServiciosGlobales servicios;
    const int32_t estado = servicios.Crea(lineaComandos, mostrar);
    if (estado == 0)
        EjecutaBuclePrincipal(servicios.GetOpcionesBucle());
    else if (GetCodigoSalida() == 0)
        AnunciaArranqueFallido();
    servicios.Destruye();
    return GetCodigoSalida();
}
