// The squad's membership as its soldiers' bodies use it: a soldier that dies leaves the member
// array, a stunned or fallen one waits in the set-aside array and comes back in (at the head when
// nobody outranks him), a squad left without patrol soldiers stands inactive; what hit a soldier
// becomes a stimulus of the patrol.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Percepcion/DibujoConoVista.h"

namespace {

// A member's alert bit, which the cone display reads.
constexpr PalabraEstadoBicho PALABRA_ALERTA = PALABRA_ZONA;
constexpr uint32_t MIEMBRO_ALERTA = FLAG_BICHO_ALERTA;

}  // namespace

// Takes the character out of the member array (a patrol soldier waits among the set-aside ones);
// false when it is no member.
static bool SacaMiembro(EntePatrulla& p, Bicho* bicho)
{
    int32_t i = p.numMiembros - 1;
    while (i >= 0 && p.miembros[size_t(i)] != bicho) --i;
    if (bicho == nullptr || i < 0) return false;
    if (EntePatrulla::GetPatrullero(bicho) != nullptr && p.GetIndiceApartado(bicho) < 0 && p.numApartados < p.capacidad)
        p.apartados[size_t(p.numApartados++)] = bicho;
    for (int32_t k = i; k + 1 < p.numMiembros; ++k) p.miembros[size_t(k)] = p.miembros[size_t(k) + 1];
    p.miembros[size_t(--p.numMiembros)] = nullptr;
    return true;
}

static void VaciaEscuadra(EntePatrulla& p)
{
    if (p.CuentaPatrulleros() > 0) return;
    p.TerminaEstado();
    p.EnviaOrdenANoPatrulleros(OrdenSoldado(ORDEN_ALARMA));
    p.CambiaEstado(PATRULLA_INACTIVA);
}

void EntePatrulla::QuitaSoldado(Bicho* bicho)
{
    if (SacaMiembro(*this, bicho)) VaciaEscuadra(*this);
}

void EntePatrulla::ApartaSoldado(Bicho* bicho)
{
    if (!SacaMiembro(*this, bicho)) return;
    bicho->QuitaEstado(PALABRA_ALERTA, MIEMBRO_ALERTA);
    VaciaEscuadra(*this);
}

// The soldier at the head when nobody outranks him, else behind the last member. Ranks come from
// the uniforms of the squad's animation sets; one coming back wears a soldier's.
static void Repone(EntePatrulla& p, Bicho* bicho)
{
    auto rango = [](const char* animacion) {
        AtributosAnimacion a;
        return BuscaUniforme(animacion, a) ? a.rango : 0;
    };
    const int32_t suyo = rango(p.animSoldado);
    bool superado = false;
    for (int32_t i = 0; i < p.numMiembros && !superado; ++i) {
        const Bicho* m = p.miembros[size_t(i)];
        superado = EntePatrulla::GetPatrullero(m) != nullptr && rango(p.GetAnimacion(m)) > suyo;
    }
    if (superado)
        p.AnadeMiembro(bicho, false);
    else
        p.InsertaMiembro(bicho, 0);
}

void EntePatrulla::ReadmiteSoldado(Bicho* bicho)
{
    if (bicho == nullptr || IndiceDe(bicho) >= 0) return;
    Repone(*this, bicho);
    if (estado == PATRULLA_INACTIVA && alerta) bicho->PonEstado(PALABRA_ALERTA, MIEMBRO_ALERTA);
    TerminaEstado();
    OrdenReagrupar();
    CambiaEstado(PATRULLA_PATRULLANDO);
}

void EntePatrulla::ReadmiteSoldadoAlarma(Bicho* bicho)
{
    if (bicho == nullptr || IndiceDe(bicho) >= 0) return;
    Repone(*this, bicho);
    IniciaAlarma(estimuloActual.tipo);
}

void EntePatrulla::AvisaImpacto(const ReferenciaObjetivo* objetivo)
{
    if (objetivo != nullptr) cola.AnadeObjetivo(*objetivo);
}
