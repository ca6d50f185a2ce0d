#include "Juego/Personajes/SalidasVentana.h"

#include "data/NodoDatos.h"

void SalidasVentana::Lee(const NodoDatos* nodo)
{
    const auto lee = [&](const char* clave) -> uint8_t {
        return nodo != nullptr && nodo->GetBool(clave, false) ? 1 : 0;
    };
    fachada = lee("FACHADA");
    canalon = lee("CANALON");
    calle = lee("CALLE");
    cable = lee("CABLE");
    escala = lee("ESCALA");
    gancho = lee("GANCHO");
    impulso = lee("IMPULSO");
}
