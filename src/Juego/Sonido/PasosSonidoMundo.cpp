#include "Juego/Sonido/PasosSonidoMundo.h"

#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "sound/GestorSndFis.h"

int32_t LectorSonidoFisico::Lee(Mundo& mundo, const NodoDatos*)
{
    mundo.gestorSndFis.Pon(new GestorSndFis);
    return mundo.gestorSndFis->Inicializa("DATA\\SONIDOS\\") != 0 ? 1 : 0;
}

int32_t LectorSonidosAmbiente::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    mundo.fuentesSonido.Borra();
    mundo.fuentesSonido.Pon(new FuentesSonidoEscenario);
    mundo.fuentesSonido->Lee(seccion);
    return 0;
}

void ActorSonidoFisico::Actualiza(Mundo& mundo)
{
    if (mundo.gestorSndFis) mundo.gestorSndFis->ActualizaTabla();
}

void ActorSonidosAmbiente::Actualiza(Mundo& mundo)
{
    if (mundo.fuentesSonido) mundo.fuentesSonido->CambiaEscenario();
}
