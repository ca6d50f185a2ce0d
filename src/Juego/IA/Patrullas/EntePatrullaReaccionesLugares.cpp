// The patrol's reactions to places and characters, and its suspicion: the orders each step of the
// chains of points of interest, characters and suspicion sends (the tick of their states is in
// EntePatrullaReacciones.cpp), and the countdown of a suspicious squad, whose cones blink toward
// its end before the alarm.
#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"

namespace {

// The followed character is told the sergeant is coming to tell it off.
constexpr int32_t EVENTO_REPRIMENDA = 116;
// The sergeant's waits: after looking toward a sound, and at a sound of the second kind.
constexpr int32_t TICKS_TRAS_MIRAR = 4;
constexpr int32_t TICKS_ESPERA_LARGA = 50;
// The warning look of a suspicious squad's cones.
constexpr uint8_t CONO_AVISO[3] = {0, 0, 129};

}  // namespace

// ---- Points of interest -----------------------------------------------------------------------

void EntePatrulla::IniciaVisita()
{
    PreparaAlarma();
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo) + 1));
    ReferenciaObjetivo ref;
    GetReferenciaEstimulo(ref);
    ComporPatrullero* sargento = GetComporPatrullero(0);
    if (sargento == nullptr) return;
    PreguntaRecuerdo peticion;
    peticion.quien = sargento->GetDueno();
    ComporPatrullero::PideVisita(ref.GetBicho(), peticion);
    if ((peticion.estado & VISITA_ACEPTADA) != VISITA_ACEPTADA) return;
    const Vector3D& v = peticion.posicion.posicion;
    const OrdenSoldado orden(ORDEN_IR, PosMundo{v.x, v.y, v.z, peticion.posicion.poligono},
                             OrdenSoldado::VELOCIDAD_PROPIA, 1, 0);
    EnviaOrdenPatrullero(0, orden);
    Rodea(orden);
}

void EntePatrulla::IniciaBusquedaAqui()
{
    PreparaAlarma();
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo) + 1));
    EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_REGISTRAR));
}

void EntePatrulla::EsperaTrasMirar()
{
    EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TICKS_TRAS_MIRAR));
}

void EntePatrulla::AcudeAPunto()
{
    const OrdenSoldado orden(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0);
    EnviaOrdenPatrullero(0, orden);
    DispersaOrden(orden);
}

void EntePatrulla::BuscaEnPunto() { EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_REGISTRAR)); }

void EntePatrulla::EsperaLarga() { EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TICKS_ESPERA_LARGA)); }

void EntePatrulla::DetieneYBusca()
{
    EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_REGISTRAR));
}

// ---- Characters -------------------------------------------------------------------------------

void EntePatrulla::IniciaAcudirABicho()
{
    PreparaAlarma();
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo) + 1));
    DispersaOrden(OrdenSoldado(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    ReferenciaObjetivo ref;
    GetReferenciaEstimulo(ref);
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_SEGUIR, ref, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

void EntePatrulla::IniciaAcudirABichoB() { IniciaAcudirABicho(); }

void EntePatrulla::IniciaReprimenda()
{
    // The threshold stays as it was.
    PreparaAlarma();
    EnviaOrdenATodos(OrdenSoldado(ORDEN_PARAR));
    if (Bicho* fuente = estimuloActual.GetFuente()) fuente->RecibeEvento(EVENTO_REPRIMENDA, GetSargento());
    ReferenciaObjetivo ref;
    GetReferenciaEstimulo(ref);
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_SEGUIR, ref, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
}

void EntePatrulla::IniciaInvestigacion()
{
    EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
}

void EntePatrulla::IniciaBusquedaGeneral()
{
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_GRITAR_ALARMA));
    const OrdenSoldado busca(ORDEN_REGISTRAR);
    EnviaOrdenAPatrulleros(busca);
    EnviaOrdenPatrullero(0, busca);
}

// ---- Suspicion --------------------------------------------------------------------------------

void EntePatrulla::IniciaSospecha()
{
    // A running countdown is neither restarted nor lengthened.
    if (estado == PATRULLA_SOSPECHA) return;
    PreparaAlarma();
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo)));
    SetParamsCono(CONO_AVISO[0], CONO_AVISO[1], CONO_AVISO[2]);
    contadorEstado7 = 0;
}

void EntePatrulla::ActualizaSospecha()
{
    if (ProcesaEstimulos()) return;
    // The soldiers watch the characters the squad knows of, nearest to the sergeant first.
    OrdenaObjetivos();
    AsignaObjetivosBusqueda();
    // The cones blink between the warning look and the normal one toward the end.
    ++contadorEstado7;
    const int32_t resto = retardoVistaFacil - contadorEstado7;
    if (resto == 30 || resto == 18 || resto == 6)
        SetParamsCono(colorCono[0], colorCono[1], colorCono[2]);
    else if (resto == 24 || resto == 12)
        SetParamsCono(CONO_AVISO[0], CONO_AVISO[1], CONO_AVISO[2]);
    if (IsOrdenesTerminadas()) {
        // Calm again: no warning look outlives the suspicion.
        SetParamsCono(colorCono[0], colorCono[1], colorCono[2]);
        Reagrupa();
        return;
    }
    if (contadorEstado7 == retardoVistaFacil) IniciaAlarma(estimuloActual.tipo);
}
