#include "Juego/Mundo/PasosAtropello.h"

#include <new>

#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Mundo/Mundo.h"

int32_t LectorControlAtropello::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* control = new (std::nothrow) ControlAtropello;
    if (control == nullptr) return 1;
    PonPropio(mundo.Gestores().GetControlAtropello(), control);
    return control->Inicializa();
}

void ActorControlAtropello::Actualiza(Mundo& mundo)
{
    ControlAtropello* control = mundo.Gestores().GetControlAtropello().get();
    if (control == nullptr || !control->IsConfigurado()) return;
    EntornoContactosMundo entorno(mundo);
    control->Actualiza(entorno);
}
