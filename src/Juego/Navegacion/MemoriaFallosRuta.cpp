#include "Juego/Navegacion/MemoriaFallosRuta.h"

namespace {
int32_t Siguiente(int32_t i) { return i + 1 < MemoriaFallosRuta::MAX_FALLOS ? i + 1 : 0; }
}  // namespace

void MemoriaFallosRuta::Anota(const FalloRuta& fallo)
{
    fallos[escritura] = fallo;
    escritura = Siguiente(escritura);
    if (cuenta > MAX_FALLOS - 2) antiguo = Siguiente(antiguo);
    if (cuenta < MAX_FALLOS) ++cuenta;
}

bool MemoriaFallosRuta::Contiene(const FalloRuta& p) const
{
    int32_t i = antiguo;
    for (int32_t n = 0; n < cuenta; ++n, i = Siguiente(i)) {
        const FalloRuta& f = fallos[i];
        if (f.poligonoInicio == p.poligonoInicio && f.piezaInicio == p.piezaInicio &&
            f.poligonoDestino == p.poligonoDestino && f.piezaDestino == p.piezaDestino && f.clase == p.clase &&
            f.capacidades == p.capacidades && f.flags.palabras[0] == p.flags.palabras[0] &&
            f.flags.palabras[1] == p.flags.palabras[1] && f.flags.palabras[2] == p.flags.palabras[2])
            return true;
    }
    return false;
}

void MemoriaFallosRuta::Vacia() { cuenta = escritura = antiguo = 0; }

const FalloRuta* MemoriaFallosRuta::GetFallo(int32_t n) const
{
    if (n < 0 || n >= cuenta) return nullptr;
    int32_t i = escritura - 1 - n;
    while (i < 0) i += MAX_FALLOS;
    return &fallos[i];
}
