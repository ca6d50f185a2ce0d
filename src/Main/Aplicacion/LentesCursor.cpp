#include "Main/Aplicacion/LentesCursor.h"

namespace {
// Strength and profile of the single lens: about twice the size at the centre, 1.2 at the rim.
constexpr float kFuerzaSimple = 1.2f, kPerfilSimple = 0.8f;
// The binocular eyepiece: squeezed on its right side, fading towards the other eyepiece.
constexpr float kEstrechamientoDoble = 0.9f, kFuerzaDoble = 1.1f, kPerfilDoble = 0.8f;
}  // namespace

int32_t LentesCursor::Inicializa()
{
    int32_t resultado = 0;
    if (simple.Crea(LADO_SIMPLE) == 0)
        simple.CalculaTabla(kFuerzaSimple, kPerfilSimple);
    else
        resultado = 1;
    if (doble.Crea(LADO_DOBLE) == 0)
        doble.CalculaTablaDoble(kEstrechamientoDoble, kFuerzaDoble, kPerfilDoble);
    else
        resultado = 1;
    return resultado;
}

void LentesCursor::Libera()
{
    simple.Destruye();
    doble.Destruye();
}
