// Who walks with the patrol: a character a soldier was sent to take becomes its prisoner.
#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"

namespace {

// Tells a character which patrol holds it.
constexpr int32_t EVENTO_PRISIONERO = 52;
// The prisoner walks right behind the sergeant.
constexpr int32_t INDICE_PRISIONERO = 1;

}  // namespace

void EntePatrulla::AvisaObjetivoVisto(Bicho* bicho)
{
    if (bicho == nullptr) return;
    bicho->RecibeEvento(EVENTO_PRISIONERO, this);
    InsertaMiembro(bicho, INDICE_PRISIONERO);
}
