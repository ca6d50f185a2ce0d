#include "Juego/Bichos/VallasMundoEnCurso.h"

#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/Mundo.h"

bool IsVallaElectrificadaMundo(const char* nombre)
{
    const ListaPuertas* lista = g_Mundo != nullptr ? g_Mundo->Gestores().GetModificacionesDatos().get() : nullptr;
    return lista != nullptr && nombre != nullptr && lista->IsVallaElectrificada(nombre);
}

PosicionNombrada* BuscaPosicionNombradaMundo(const char* nombre)
{
    BancoPosiciones* banco = g_Mundo != nullptr ? g_Mundo->Gestores().GetBancoPosiciones().get() : nullptr;
    return banco != nullptr && nombre != nullptr ? dynamic_cast<PosicionNombrada*>(banco->BuscaPosicion(nombre))
                                                 : nullptr;
}
