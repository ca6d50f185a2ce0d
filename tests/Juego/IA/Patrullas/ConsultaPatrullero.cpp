#include "ConsultaPatrullero.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"

namespace prueba_patrulla {

namespace {

ComporPatrullero* Patrullero(const Bicho* b)
{
    return b != nullptr ? dynamic_cast<ComporPatrullero*>(b->GetCompor()) : nullptr;
}

}  // namespace

Bicho* MiembroDePatrulla(const Bicho* soldado, int32_t indice)
{
    const ComporPatrullero* s = Patrullero(soldado);
    return s != nullptr && s->GetPatrulla() != nullptr ? s->GetPatrulla()->GetSoldado(indice) : nullptr;
}

int32_t EstadoPatrullero(const Bicho* soldado)
{
    const ComporPatrullero* s = Patrullero(soldado);
    return s != nullptr ? s->GetEstado() : -1;
}

bool IsReadmitido(const Bicho* soldado)
{
    const ComporPatrullero* s = Patrullero(soldado);
    return s != nullptr && s->readmision != 0;
}

int32_t IndiceEnPatrulla(const Bicho* patrulla, const Bicho* soldado)
{
    const ComporPatrullero* s = Patrullero(patrulla);
    return s != nullptr && s->GetPatrulla() != nullptr ? s->GetPatrulla()->IndiceDe(soldado) : -1;
}

bool TomaPrisionero(const Bicho* patrulla, Bicho* preso)
{
    const ComporPatrullero* s = Patrullero(patrulla);
    if (s == nullptr || s->GetPatrulla() == nullptr) return false;
    s->GetPatrulla()->AvisaObjetivoVisto(preso);
    return true;
}

}  // namespace prueba_patrulla
