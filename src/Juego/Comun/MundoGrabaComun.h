// Forms shared by the blocks of the world's save: markers, presence words, counts checked
// against what the stream still holds, and the form of a member whose save block the world
// cannot write yet.
#pragma once

#include <cstdint>

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace mundo_graba {

// A four-character marker; on load the four bytes must match, or the load fails.
int32_t Marca(int32_t direccion, const char* marca, FlujoGrabaCarga* flujo);
// A presence word: 1 for present, 0 for absent; on load any non-zero word is present.
int32_t Presencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo);
// A count of elements that take at least `minimo` bytes each; on load a negative count, or one
// that the bytes left cannot hold, fails.
int32_t Cuenta(int32_t direccion, int32_t& cuenta, uint32_t minimo, FlujoGrabaCarga* flujo);
// A member whose class saves no block of its own yet: saved as an absent presence word (or an
// empty count, or an unset flag byte); on load anything else is refused.
int32_t PresenciaAusente(int32_t direccion, FlujoGrabaCarga* flujo);
int32_t CuentaVacia(int32_t direccion, FlujoGrabaCarga* flujo);
int32_t FlagAusente(int32_t direccion, FlujoGrabaCarga* flujo);

// An owned member that may be absent (a `Propio`): a presence word, then, when present,
// its own block (`bloque(objeto)`). On load the member is released first and, when present,
// made anew by `crea` (null fails the load).
template <class Miembro, class Crea, class Bloque>
int32_t MiembroOpcional(int32_t direccion, Miembro& miembro, FlujoGrabaCarga* flujo, Crea&& crea, Bloque&& bloque)
{
    bool presente = bool(miembro);
    if (Presencia(direccion, presente, flujo) != 0) return 1;
    if (direccion == CARGA) {
        miembro.reset();
        if (presente) PonPropio(miembro, crea());
    }
    if (!presente) return 0;
    return miembro ? bloque(*miembro.get()) : 1;
}

}  // namespace mundo_graba
