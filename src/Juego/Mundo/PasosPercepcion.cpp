#include "Juego/Mundo/PasosPercepcion.h"

#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"

int32_t LectorChusma::Lee(Mundo&, const NodoDatos* raiz)
{
    TiposChusma::Inicializa(raiz);
    return 0;
}

int32_t LectorVistaCompartida::Lee(Mundo&, const NodoDatos*) { return VistaCompartida::Inicializa(); }

void ActorVistaCompartida::Actualiza(Mundo&)
{
    if (VistaCompartida::IsInicializada()) VistaCompartida::Actualiza();
}

void ActorGruposVista::Actualiza(Mundo&)
{
    if (VistaCompartida::IsInicializada()) VistaCompartida::AsignaObjetivos();
}

void ActorTestigo::Actualiza(Mundo& mundo)
{
    Testigo* testigo = mundo.Gestores().GetTestigo().get();
    if (!testigo) return;
    testigo->Actualiza();
    Bicho* actual = testigo->GetTestigoActual();
    if (actual && mundo.Gestores().GetGestorMarcadores()) mundo.Gestores().GetGestorMarcadores()->Fija(actual, 1);
}
