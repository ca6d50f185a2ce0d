// The save face's own parts: the carried items, the backpack and a trailer's occupants, made
// through the bicho's parts face and saved by their own records. Every other part is saved by
// the face of the part of the game that builds it.
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"

void* ServiciosGrabaBicho::Crea(ParteGrabada tipo, Bicho* bicho)
{
    ServiciosBicho& s = GetServiciosBicho();
    switch (tipo) {
    case PARTE_PORTADOS: return s.CreaObjetosPortados(bicho);
    case PARTE_MOCHILA: return s.CreaMochila(bicho, 0, 0, GRAFICO_MOCHILA_NINGUNO);
    case PARTE_OCUPANTES: return s.CreaOcupantes(bicho);
    default: return nullptr;
    }
}

int32_t ServiciosGrabaBicho::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho*)
{
    if (parte == nullptr) return 1;
    switch (tipo) {
    case PARTE_PORTADOS: return static_cast<ObjetosPortados*>(parte)->Graba(direccion, flujo);
    case PARTE_MOCHILA: return static_cast<Mochila*>(parte)->Graba(direccion, flujo);
    case PARTE_OCUPANTES: return static_cast<OcupantesRemolque*>(parte)->Graba(direccion, flujo);
    default: return 1;
    }
}
