// The squad's membership: soldiers that die or are put out of action leave the member array (the
// stunned and fallen ones wait in the set-aside array), come back in by rank, prisoners walk with
// the squad until their arrest ends; a squad left without patrol soldiers stands inactive. Also
// the pairing some states register in the world's list, dropped when the state is left.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Percepcion/DibujoConoVista.h"

namespace {

// The event that tells a character the patrol holds it (its parameter: the patrol).
constexpr int32_t EVENTO_DETENIDO = 52;
// The pairing's colour and whether it is kept in the list.
constexpr int32_t COLOR_PAREJA = 7;

// The states whose reaction registered a pairing.
bool IsEstadoConPareja(int32_t estado)
{
    switch (estado) {
    case 11:
    case 12:
    case 13:
    case 28:
    case 29:
    case 30:
    case 31:
    case 34:
    case 35:
    case 36:
    case 37:
    case 39:
    case 40:
    case 81:
    case 82: return true;
    default: return false;
    }
}

ListaZonasMapa* Zonas()
{
    Intendencia* intendencia = GetIntendenciaEnCurso();
    return intendencia != nullptr ? intendencia->GetZonas() : nullptr;
}

// A prisoner has no rank in the squad.
int32_t Rango(const Bicho* b)
{
    const ComporPatrullero* p = EntePatrulla::GetPatrullero(b);
    return p != nullptr ? p->GetRango() : 0;
}

}  // namespace

// ---- Leaving ----------------------------------------------------------------------------------

bool EntePatrulla::SacaMiembro(Bicho* bicho)
{
    const int32_t i = bicho != nullptr ? IndiceDe(bicho) : -1;
    if (i < 0) return false;
    if (GetPatrullero(bicho) != nullptr && GetIndiceApartado(bicho) < 0 && AseguraCapacidad(numApartados + 1))
        apartados[size_t(numApartados++)] = bicho;
    for (int32_t k = i; k + 1 < numMiembros; ++k) miembros[size_t(k)] = miembros[size_t(k) + 1];
    miembros[size_t(--numMiembros)] = nullptr;
    return true;
}

void EntePatrulla::QuitaSoldado(Bicho* bicho)
{
    if (!SacaMiembro(bicho) || CuentaPatrulleros() > 0) return;
    TerminaEstado();
    EnviaOrdenANoPatrulleros(OrdenSoldado(ORDEN_ALARMA));
    if (zonaLlamada != -1)
        if (ListaZonasMapa* zonas = Zonas()) zonas->QuitaObjeto(zonaLlamada, this);
    CambiaEstado(PATRULLA_INACTIVA);
}

void EntePatrulla::ApartaSoldado(Bicho* bicho)
{
    if (!SacaMiembro(bicho)) return;
    bicho->QuitaEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA);
    if (CuentaPatrulleros() > 0) return;
    TerminaEstado();
    EnviaOrdenANoPatrulleros(OrdenSoldado(ORDEN_ALARMA));
    if (zonaLlamada != -1)
        if (ListaZonasMapa* zonas = Zonas()) zonas->QuitaObjeto(zonaLlamada, this);
    CambiaEstado(PATRULLA_INACTIVA);
}

void EntePatrulla::SueltaPrisionero(Bicho* bicho) { SacaMiembro(bicho); }

// ---- Coming back ------------------------------------------------------------------------------

void EntePatrulla::ReponeSoldado(Bicho* bicho)
{
    bool superado = false;
    for (int32_t i = 0; i < numMiembros && !superado; ++i) superado = Rango(miembros[size_t(i)]) > Rango(bicho);
    if (superado)
        AnadeMiembro(bicho, false);
    else
        InsertaMiembro(bicho, 0);
}

void EntePatrulla::ReadmiteSoldado(Bicho* bicho)
{
    if (bicho == nullptr || IndiceDe(bicho) >= 0) return;
    ReponeSoldado(bicho);
    if (estado == PATRULLA_INACTIVA) {
        if (zonaLlamada != -1)
            if (ListaZonasMapa* zonas = Zonas()) zonas->AnadeObjeto(zonaLlamada, this);
        if (alerta) bicho->PonEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA);
    }
    TerminaEstado();
    OrdenReagrupar();
    CambiaEstado(PATRULLA_PATRULLANDO);
}

void EntePatrulla::ReadmiteSoldadoAlarma(Bicho* bicho)
{
    if (bicho == nullptr || IndiceDe(bicho) >= 0) return;
    ReponeSoldado(bicho);
    if (estado == PATRULLA_INACTIVA && zonaLlamada != -1)
        if (ListaZonasMapa* zonas = Zonas()) zonas->AnadeObjeto(zonaLlamada, this);
    IniciaAlarma(estimuloActual.tipo);
}

// ---- Prisoners and what the soldiers report ---------------------------------------------------

void EntePatrulla::AvisaObjetivoVisto(Bicho* bicho)
{
    if (bicho == nullptr || IndiceDe(bicho) >= 0) return;
    bicho->RecibeEvento(EVENTO_DETENIDO, this);
    // The arrays grow when the squad already holds as many prisoners as soldiers.
    InsertaMiembro(bicho, numMiembros > 0 ? 1 : 0);
}

void EntePatrulla::AvisaImpacto(const ReferenciaObjetivo* objetivo)
{
    if (objetivo != nullptr) cola.AnadeObjetivo(*objetivo);
}

// ---- Leaving a state and the pairing ----------------------------------------------------------

void EntePatrulla::TerminaEstado()
{
    if (IsEstadoConPareja(estado)) QuitaPareja();
}

void EntePatrulla::QuitaPareja()
{
    if (vigilante != nullptr && vigilado != nullptr) GetRelacionesBichos().Quita(vigilante, vigilado);
    vigilante = vigilado = nullptr;
}

void EntePatrulla::SetPareja(Bicho* bicho, Bicho* objetivo)
{
    QuitaPareja();
    vigilante = bicho;
    vigilado = objetivo;
    if (bicho != nullptr && objetivo != nullptr) GetRelacionesBichos().Anade(bicho, objetivo, COLOR_PAREJA, true);
}
