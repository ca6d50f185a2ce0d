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

EstadoPatrulla GetEstadoPatrulla(const Bicho* soldado)
{
    EstadoPatrulla e;
    const ComporPatrullero* s = Patrullero(soldado);
    EntePatrulla* p = s != nullptr ? s->GetPatrulla() : nullptr;
    if (p == nullptr) return e;
    e.estado = p->GetEstado();
    e.estimulo = p->GetEstimuloActual().tipo;
    e.senuelos = int32_t(p->palabraSenuelo);
    e.orden = int32_t(s->GetOrden().GetTipo());
    e.senuelosIgnorados = p->GetCola().IsIgnorado(44);
    return e;
}

}  // namespace prueba_patrulla
