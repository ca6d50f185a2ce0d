#include "Juego/Mundo/PasosSonidoMundo.h"

#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "sound/GestorSndFis.h"

int32_t LectorSonidoFisico::Lee(Mundo& mundo, const NodoDatos*)
{
    PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
    return mundo.Gestores().GetGestorSndFis()->Inicializa("DATA\\SONIDOS\\") != 0 ? 1 : 0;
}

int32_t LectorSonidosAmbiente::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    mundo.Gestores().GetFuentesSonido().reset();
    PonPropio(mundo.Gestores().GetFuentesSonido(), new FuentesSonidoEscenario);
    mundo.Gestores().GetFuentesSonido()->Lee(seccion);
    return 0;
}

void ActorSonidoFisico::Actualiza(Mundo& mundo)
{
    if (mundo.Gestores().GetGestorSndFis()) mundo.Gestores().GetGestorSndFis()->ActualizaTabla();
}

void ActorSonidosAmbiente::Actualiza(Mundo& mundo)
{
    if (mundo.Gestores().GetFuentesSonido()) mundo.Gestores().GetFuentesSonido()->CambiaEscenario();
}
