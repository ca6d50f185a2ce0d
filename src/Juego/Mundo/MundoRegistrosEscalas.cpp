// The world makes its own door and ladder registries when a mission loads.
#include <new>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/RegistrosMundo.h"

int32_t Mundo::CreaRegistrosEscalasPuertas()
{
    auto* escalas = new (std::nothrow) RegistroEscalas;
    auto* accesos = new (std::nothrow) IndiceAccesosEscala;
    auto* puertas = new (std::nothrow) RegistroPuertas;
    registroEscalas.Pon(escalas);
    indiceAccesosEscala.Pon(accesos);
    registroPuertas.Pon(puertas);
    if (!escalas || !accesos || !puertas) return 1;
    escalas->Inicializa();
    accesos->Inicializa();
    puertas->Inicializa();
    return 0;
}
