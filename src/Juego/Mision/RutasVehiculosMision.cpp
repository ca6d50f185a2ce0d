#include "Juego/Mision/RutasVehiculosMision.h"

#include "Juego/Mapa/FachadasMundo.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Motores/BuscaCaminoGrafo.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"

#include <algorithm>

int32_t CreaPoolsNavegacionMision()
{
    if (CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS) == 0 && CreaPoolSoportesRuta(CAPACIDAD_POOL_SOPORTES_RUTA) == 0 &&
        CreaPoolPeticionesCamino(CAPACIDAD_POOL_PETICIONES_CAMINO) == 0)
        return 0;
    LiberaNavegacionMision();
    return 1;
}

int32_t DimensionaRutasVehiculos(Mundo& mundo)
{
    const BancoGrafosManiobra* banco = mundo.Gestores().GetGrafosManiobra().get();
    SetBancoGrafosSoportes(banco);
    int32_t r = 0;
    if (banco != nullptr && banco->GetNumGrafos() > 0) {
        int32_t mayor = 0;
        for (int32_t i = 0; i < banco->GetNumGrafos(); ++i)
            mayor = std::max(mayor, banco->GetGrafoPorIndice(i)->GetNumAristas());
        r |= BuscaRutaManiobra::Inicializa(2 * mayor);
    }
    const int32_t fachadas = int32_t(GetDescripcionesFachadaMundo(mundo).size());
    r |= BuscaCaminoGrafo::Inicializa(2 * fachadas);
    return r;
}

void LiberaNavegacionMision()
{
    SetBancoGrafosSoportes(nullptr);
    BuscaRutaManiobra::Libera();
    BuscaCaminoGrafo::Libera();
    LiberaPoolSoportesRuta();
    LiberaPoolPeticionesCamino();
    LiberaPoolPathTools();
}
