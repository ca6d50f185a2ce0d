#include "Juego/Animadores/AnimadorEncadenado.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Registros/Registros.h"

#include <new>

const AnimadorEncadenado::Eslabon AnimadorEncadenado::kCadena[kNumEslabones] = {
    {ANIM_QUIETO_DE_PIE, 30},
    {ANIM_ANDAR, 60},
    {ANIM_CORRER, 40},
    {ANIM_ANDAR, 30},
};

namespace {

bool s_cadenaSinMotor = false;

int32_t TicksCadena()
{
    int32_t total = 0;
    for (const AnimadorEncadenado::Eslabon& e : AnimadorEncadenado::kCadena) total += e.ticks;
    return total;
}

}  // namespace

void AnimadorEncadenado::SetFase(int32_t ticks)
{
    const int32_t total = TicksCadena();
    fase = ((ticks % total) + total) % total;
    faseDada = true;
}

bool AnimadorEncadenado::Lanza(int32_t desde)
{
    for (int32_t i = 0; i < kNumEslabones; ++i) {
        const int32_t e = (desde + i) % kNumEslabones;
        if (!TieneAnimacion(kCadena[e].animacion)) continue;
        eslabon = e;
        ticksEnEslabon = 0;
        LanzaAnimacion(kCadena[e].animacion, false, false, 0, false, -1.0f, 1);
        return true;
    }
    return false;
}

void AnimadorEncadenado::ActualizaEstado()
{
    if (eslabon < 0) {
        if (!faseDada) SetFase(int32_t(posicion.x + posicion.y));
        // The link the phase falls in, entered as many ticks as the phase leaves over.
        int32_t e = 0, resto = fase;
        while (resto >= kCadena[e].ticks) {
            resto -= kCadena[e].ticks;
            e = (e + 1) % kNumEslabones;
        }
        if (!Lanza(e)) return;
        if (eslabon == e) {
            ticksEnEslabon = resto;
            AvanzaFrames(float(resto));
        }
    } else if (++ticksEnEslabon >= kCadena[eslabon].ticks) {
        Lanza(eslabon + 1);
    }
    AvanzaFrames(1.0f);
}

Animador* CreaAnimadorPorNombre(const char* clase)
{
    if (!RegistroAnimador::BuscaEntrada(clase)) return nullptr;
    if (s_cadenaSinMotor) return new (std::nothrow) AnimadorEncadenado;
    return RegistroAnimador::CreaPorNombre(clase);
}

void PonCadenaSinMotor(bool activa) { s_cadenaSinMotor = activa; }

bool IsCadenaSinMotor() { return s_cadenaSinMotor; }
