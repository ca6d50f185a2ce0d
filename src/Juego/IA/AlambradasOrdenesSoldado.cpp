#include "Juego/IA/AlambradasOrdenesSoldado.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "base/CompararTextos.h"

namespace {

const DatosAlambrada* Datos(const Bicho* b)
{
    const ComporAlambrada* c = GetComporAlambrada(b);
    return c != nullptr ? &c->datos : nullptr;
}

}  // namespace

bool AlambradasOrdenesSoldado::IsParteLlena(const char* dueno) const
{
    return dueno != nullptr && IgualesSinMayusculas(dueno, "scenery behaviours' logic");
}

bool AlambradasOrdenesSoldado::IsAlambrada(const Bicho* b) { return Datos(b) != nullptr; }

bool AlambradasOrdenesSoldado::IsCortada(const Bicho* b)
{
    const DatosAlambrada* d = Datos(b);
    return d != nullptr && d->rota != 0;
}

bool AlambradasOrdenesSoldado::IsOcupada(const Bicho* b)
{
    const DatosAlambrada* d = Datos(b);
    return d != nullptr && d->tocada != 0;
}

bool AlambradasOrdenesSoldado::GetPosicionCorte(const Bicho* b, PosicionObjetivo& corte)
{
    const DatosAlambrada* d = Datos(b);
    if (d == nullptr || d->poligonoA == nullptr) return false;
    corte.posicion = d->posA;
    corte.poligono = d->poligonoA;
    return true;
}

PosicionNombrada* AlambradasOrdenesSoldado::BuscaUltimaEsperaLibre(Bicho* b)
{
    const DatosAlambrada* d = Datos(b);
    if (d == nullptr) return nullptr;
    for (auto it = d->esperas.rbegin(); it != d->esperas.rend(); ++it) {
        PosicionNombrada* espera = *it;
        if (espera != nullptr && espera->valida != 0 && espera->ocupante == nullptr) return espera;
    }
    return nullptr;
}
