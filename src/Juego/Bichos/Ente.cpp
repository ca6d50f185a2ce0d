#include "Juego/Bichos/Ente.h"

#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// "ENTE" as a four-character identifier (first letter in the most significant byte).
constexpr uint32_t MARCA_ENTE = 0x454E5445u;

}  // namespace

Ente::~Ente() { inicializado = 0; }

void Ente::RecibeEvento(int32_t, void*) {}

uint8_t Ente::Libera()
{
    const uint8_t antes = inicializado;
    inicializado = 0;
    return antes;
}

int32_t Ente::Lee(const NodoDatos* nodo)
{
    Libera();
    flags |= ENTE_ACTIVO;
    const NodoDatos* token = nodo != nullptr ? nodo->GetHijo("TOKEN") : nullptr;
    if (token == nullptr) {
        SetNombre("DESCONOCIDO");
        return 1;
    }
    char texto[TAM_NOMBRE_ENTIDAD] = {};
    token->ComoNombre(texto);
    SetNombre(texto);
    tipo = nodo->GetInt("TIPO", 0);
    inicializado = 1;
    return 0;
}

int32_t Ente::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool inicial = inicializado != 0;
    if (GrabaCargaValor(direccion, &inicial, flujo)) return 1;
    inicializado = inicial ? 1 : 0;
    if (!inicializado) return 0;
    // The markers are checked when read: a stream out of step is refused there.
    uint32_t marca = MARCA_ENTE;
    if (GrabaCargaValor(direccion, &marca, flujo) || marca != MARCA_ENTE || GrabaCargaValor(direccion, &tipo, flujo) ||
        GrabaCargaValor(direccion, &flags, flujo) || GrabaCargaNombre(direccion, nombre, flujo) ||
        GrabaCargaValor(direccion, &valorExtra, flujo))
        return 1;
    marca = MARCA_ENTE;
    return GrabaCargaValor(direccion, &marca, flujo) || marca != MARCA_ENTE ? 1 : 0;
}
