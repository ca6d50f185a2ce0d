#include "Main/Input/GestorRatonArranque.h"

#include <new>

#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/DispositivoInputJoystick.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"

namespace {

// Deletes one of the program's published objects and takes it back.
template <class T>
void Borra(T* objeto)
{
    delete objeto;
    ServiciosGlobales::Publica<T>(nullptr);
}

}  // namespace

void CreaGestoresEntrada()
{
    ServiciosGlobales::Publica<GestorRaton>(new (std::nothrow) GestorRaton);
    ServiciosGlobales::Publica<ColaEventos>(new (std::nothrow) ColaEventos);
    ServiciosGlobales::Publica<GrabadorInput>(new (std::nothrow) GrabadorInput);
    ServiciosGlobales::Publica<ReproductorInput>(new (std::nothrow) ReproductorInput);
    if (g_GestorRaton != nullptr) g_GestorRaton->Inicializa();
}

int32_t CreaDispositivosEntrada(bool interfazConsolas)
{
    ServiciosGlobales::Publica<Joystick>(new (std::nothrow) Joystick);
    if (g_Joystick == nullptr) return 1;
    const int32_t resultado = g_Joystick->Inicializa();
    ServiciosGlobales::Publica<Puntero>(new (std::nothrow) Puntero(g_Joystick));
    if (g_Puntero != nullptr) g_Puntero->Inicializa();
    if (interfazConsolas)
        ServiciosGlobales::Publica<DispositivoInput>(new (std::nothrow)
                                                         DispositivoInputConsola(g_Joystick, g_GestorRaton));
    else
        ServiciosGlobales::Publica<DispositivoInput>(new (std::nothrow)
                                                         DispositivoInputJoystick(g_Joystick, g_GestorRaton));
    if (g_DispositivoInput != nullptr) g_DispositivoInput->Inicializa();
    return resultado;
}

void ActualizaEntrada()
{
    if (g_DispositivoInput != nullptr) g_DispositivoInput->Actualiza();
    if (g_Puntero != nullptr) g_Puntero->Actualiza();
    if (g_GestorRaton != nullptr) g_GestorRaton->Actualiza();
}

void LiberaDispositivosEntrada()
{
    Borra(g_DispositivoInput);
    Borra(g_Puntero);
    if (g_Joystick != nullptr && g_Joystick->IsPreparado()) g_Joystick->Libera();
    Borra(g_Joystick);
}

void LiberaGestoresEntrada()
{
    if (g_ReproductorInput != nullptr) g_ReproductorInput->Detiene();
    if (g_GrabadorInput != nullptr) g_GrabadorInput->Termina();
    if (g_GestorRaton != nullptr) g_GestorRaton->Libera();
    Borra(g_ReproductorInput);
    Borra(g_GrabadorInput);
    Borra(g_ColaEventos);
    Borra(g_GestorRaton);
}
