#include "Main/Input/DispositivoInput.h"

#include "Main/Input/ReceptorEntrada.h"

DispositivoInput* g_DispositivoInput = nullptr;

void DispositivoInput::Pulsa(int32_t codigo)
{
    if (receptor != nullptr) receptor->PulsaTeclaDispositivo(codigo);
}

void DispositivoInput::Suelta(int32_t codigo)
{
    if (receptor != nullptr) receptor->SueltaTeclaDispositivo(codigo);
}
