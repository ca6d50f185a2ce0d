#include "ConsultaPatrullero.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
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

bool PonPuesto(Bicho* soldado, const char* animacion1, const char* animacion2, float probabilidad)
{
    ComporPatrullero* s = Patrullero(soldado);
    if (s == nullptr) return false;
    PoseRuta pose;
    pose.posicion = soldado->GetPosicion();
    pose.poligono = soldado->GetPoligono();
    pose.angulo = soldado->GetAngulo();
    pose.animacion1 = GetIndiceAnimacion(animacion1);
    pose.animacion2 = GetIndiceAnimacion(animacion2);
    pose.porcentajeAnim2 = probabilidad;
    return s->ProcesaOrden(OrdenSoldado(ORDEN_POSE, pose));
}

int32_t AnimacionPatrullero(const Bicho* soldado)
{
    const ComporPatrullero* s = Patrullero(soldado);
    return s != nullptr && s->reproductor ? s->reproductor->animacion : -1;
}

bool IsOrdenAcabada(const Bicho* soldado)
{
    const ComporPatrullero* s = Patrullero(soldado);
    return s != nullptr && (s->GetFlags() & (PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA)) != 0;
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
