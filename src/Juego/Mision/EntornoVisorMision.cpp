#include "Juego/Mision/EntornoVisorMision.h"

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/Mision.h"
#include "base/RegistroCaras.h"

namespace {

const AltaGrupoCara ALTA_ESCENARIO{"CaraEntornoVisor", "the interface's scenario display", "interface",
                                   [] { return dynamic_cast<EntornoVisorMision*>(g_EntornoVisor) != nullptr; }};

}  // namespace

GEImagen* EntornoVisorMision::BuscaImagenBoton(const char* nombre)
{
    const GEConjuntoLibrerias* librerias = g_Mision != nullptr ? g_Mision->GetLibreriasInterfaz() : nullptr;
    return librerias != nullptr && nombre != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
}

void EntornoVisorMision::AvisaEscenario(int32_t escenario)
{
    if (SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr)
        interfaz->CambiaEscenarioVisor(escenario);
}
