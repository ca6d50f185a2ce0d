// How a patrolling soldier pursues the target of a target order: it keeps the target in sight,
// aims at it, fires at it, turns toward where it should be by now, runs to where it was last
// seen and sweeps its look round that place. Two cycles run it:
//   watching (orders 19 and 21): 23 watch, 24 aim, 25 turn toward the prediction, 26 go to the
//   last place, 27 search;
//   firing (order 22): 28 stalk, 29 aim to fire, 30 fire (again each time the shooter settles),
//   31 turn toward the prediction, 32 go to the last place, 33 search.
// Seeing the target again goes back to the first state of the cycle; losing a valid target ends
// the order (bit 1), and so does a finished search. Order 20 watches with the weapon drawn (21)
// and order 23 walks to a known target to take it prisoner (34).
//
// Each state holds some of the target's harassment counters (raised on entry, released when the
// state is left): 25-27 and 31-34 the third, 21-24 the third and second, 28-30 the third and
// first. They are raised on the harassed target, which leaving a state has just made the order's
// target character, so what a state raises is what leaving it lowers.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

constexpr PalabraEstadoBicho PALABRA_CATEGORIAS = PALABRA_CRIATURA;
constexpr uint32_t CATEGORIA_APUNTANDO = 1u << 10;

// What the watcher follows a pursued target with.
constexpr uint32_t SOLICITUD_PERSECUCION = 146;
// The sweep round the last place.
constexpr int32_t BARRIDOS_BUSQUEDA = 2;
// The head icons: searching, aiming.
constexpr int32_t ICONO_BUSCA = 2;
constexpr int32_t ICONO_APUNTA = 3;

// The run to the last place, and the walk to a known target.
constexpr float VELOCIDAD_CARRERA = 6.5f;
constexpr float VELOCIDAD_PASO = 3.5f;
constexpr int32_t CLASE_RUTA = 7;
constexpr uint32_t FLAGS_RUTA = 75;
// A known target is taken when it stands within this squared distance in a clear line for these
// movement capacities.
constexpr float ALCANCE_CAPTURA_2 = 1500.0f;
constexpr uint32_t CAPACIDADES_CAPTURA = 7;

// The states of each cycle.
constexpr int32_t VIGILA = 23, APUNTA = 24, ENCARA = 25, VA_AL_LUGAR = 26, BUSCA = 27;
constexpr int32_t ACECHA = 28, APUNTA_DISPARO = 29, DISPARA = 30, ENCARA_DISPARO = 31, VA_AL_LUGAR_DISPARO = 32,
                  BUSCA_DISPARO = 33;
constexpr int32_t ARMADO = 21, ESPERA = 22, CAPTURA = 34;

// The answers to event 81.
constexpr int32_t RESPUESTA_NADA = 0;
constexpr int32_t RESPUESTA_APUNTA_BICHO = 1;
constexpr int32_t RESPUESTA_APUNTA_PUNTO = 2;
constexpr int32_t RESPUESTA_DISPARA_BICHO = 3;
constexpr int32_t RESPUESTA_DISPARA_PUNTO = 4;
constexpr int32_t RESPUESTA_AGRESOR_BICHO = 5;
constexpr int32_t RESPUESTA_AGRESOR_PUNTO = 6;

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }
PosicionObjetivo AObjetivo(const PosMundo& p) { return {{p.x, p.y, p.z}, p.poligono}; }

// Where a target stands now: a point at the dummy's place, a character at its own; the cached
// place once it is gone.
PosMundo PosicionViva(const ReferenciaObjetivo& r)
{
    if (const Dummy* d = r.GetDummy()) {
        PosicionObjetivo p;
        if (d->GetPosicion(p.posicion, p.poligono)) return AMundo(p);
    } else if (const Bicho* b = r.GetBicho()) {
        return {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
    }
    return AMundo(r.GetPosPunto());
}

}  // namespace

// The entry actions of the pursuit, and the steps that chain them.
struct Persecucion {
    ComporPatrullero& s;

    Bicho* Dueno() const { return s.dueno; }
    const ReferenciaObjetivo& Objetivo() const { return s.orden.GetObjetivo(); }
    bool Vigilado() const { return s.conoVision && s.conoVision->IsObjetivoActual(Objetivo()); }
    bool Libre() const { return !s.conoVision || s.conoVision->IsLibre(); }
    void Termina() { s.flags |= PATRULLERO_ORDEN_TERMINADA; }
    void Cancela()
    {
        if (s.gestorMovimiento) s.gestorMovimiento->Cancela();
    }
    void Sigue()
    {
        if (s.conoVision) s.conoVision->SigueReferencia(Objetivo(), SOLICITUD_PERSECUCION);
    }
    void SinEsquivar() { Dueno()->SetMotorEvitaBichos(0); }
    void Desenfunda()
    {
        if (s.disparador) s.disparador->DesenfundaSiEnfundado();
    }
    void Apuntando() { Dueno()->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_APUNTANDO); }
    // The counters held: the third always, with the first or the second.
    void Sube(bool primero, bool segundo)
    {
        Bicho* b = s.acosado;
        if (b == nullptr) return;
        b->AnadeAcosador3(1);
        if (primero) b->AnadeAcosador1(1);
        if (segundo) b->AnadeAcosador2(1);
    }
    // The movement's end: a completion or a failure (which marks bit 2); false while it runs.
    bool MovimientoAcabado()
    {
        if (!s.gestorMovimiento) return true;
        const int32_t e = s.gestorMovimiento->GetEstado();
        if (e == GM_FALLIDO) s.flags |= PATRULLERO_ORDEN_FALLIDA;
        return e != GM_EN_CURSO && e != GM_SUSPENDIDO;
    }

    // ---- Entry actions: each leaves the current state first ----
    void Cambia(int32_t nuevo)
    {
        s.TerminaEstado();
        switch (nuevo) {
        case VIGILA: Vigila(); break;
        case APUNTA: Apunta(); break;
        case ENCARA:
        case ENCARA_DISPARO: EncaraPrevision(); break;
        case VA_AL_LUGAR:
        case VA_AL_LUGAR_DISPARO: VaAlUltimoLugar(); break;
        case BUSCA:
        case BUSCA_DISPARO: Busca(); break;
        case ACECHA: Acecha(); break;
        case APUNTA_DISPARO: ApuntaParaDisparar(); break;
        case DISPARA: Dispara(); break;
        default: break;
        }
        s.estado = nuevo;
    }
    void Vigila()
    {
        Cancela();
        SinEsquivar();
        Sube(false, true);
        Cancela();
        Sigue();
    }
    void Apunta()
    {
        SinEsquivar();
        Apuntando();
        Desenfunda();
        Cancela();
        Sigue();
        Sube(false, true);
    }
    void EncaraPrevision()
    {
        SinEsquivar();
        Sube(false, false);
        s.EncaraPosicion(AObjetivo(s.seguimiento.GetPosPrevista()));
    }
    void Busca()
    {
        Sube(false, false);
        s.indicador.Muestra(ICONO_BUSCA);
        if (s.conoVision) s.conoVision->IniciaBarridoAmplio(BARRIDOS_BUSQUEDA);
    }
    void Acecha()
    {
        Cancela();
        SinEsquivar();
        Cancela();
        Sigue();
        Sube(true, false);
    }
    void ApuntaParaDisparar()
    {
        SinEsquivar();
        Sube(true, false);
        Apuntando();
        Desenfunda();
        Cancela();
        Sigue();
    }
    void Dispara()
    {
        SinEsquivar();
        Sube(true, false);
        Apuntando();
        Cancela();
        Sigue();
        s.GritaAlarma(true);
        if (s.disparador) s.disparador->DisparaAObjetivo(Objetivo());
    }
    // Where the target was last: the prediction for a character, else the first of the
    // reference's places that lies on a floor.
    PosMundo UltimoLugar() const
    {
        const ReferenciaObjetivo& r = Objetivo();
        if (r.GetBicho() != nullptr && r.GetDummy() == nullptr) {
            const PosMundo prevista = s.seguimiento.GetPosPrevista();
            if (prevista.poligono != nullptr) return prevista;
        }
        for (const PosicionObjetivo* p : {&r.GetPosicion(), &r.GetPosicionAlt(), &r.GetPosPunto()})
            if (p->poligono != nullptr) return AMundo(*p);
        return AMundo(r.GetPosPunto());
    }
    void VaAlUltimoLugar()
    {
        Sube(false, false);
        GestorMovimiento* g = s.gestorMovimiento.get();
        if (g == nullptr) return;
        if (!g->IrAPosicion(UltimoLugar(), VELOCIDAD_CARRERA, 1, 0, 0, CLASE_RUTA, FLAGS_RUTA)) return;
        // No way there: to the soldier of the patrol best placed for this target (itself when
        // there is none).
        ComporPatrullero* elegido = s.patrulla != nullptr ? s.patrulla->GetEnlaceTarea(Objetivo()) : nullptr;
        const Bicho* b = elegido != nullptr && elegido->GetDueno() != nullptr ? elegido->GetDueno() : Dueno();
        const PosMundo destino{b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
        g->IrAPosicion(destino, VELOCIDAD_CARRERA, 1, 0, 0, CLASE_RUTA, FLAGS_RUTA);
    }
    // A failed run tells the mission where the target was last.
    void AvisaUltimoLugar()
    {
        if (!(s.flags & PATRULLERO_ORDEN_FALLIDA)) return;
        Intendencia* intendencia = GetIntendenciaEnCurso();
        Bicho* b = s.GetBichoObjetivo();
        if (intendencia == nullptr || b == nullptr) return;
        const PosMundo lugar = UltimoLugar();
        intendencia->NotificaEvento(b, &lugar);
    }

    // ---- The steps ----
    void Paso()
    {
        const bool valido = s.IsObjetivoValido();
        switch (s.estado) {
        case ARMADO: break;
        case ESPERA: {
            const int32_t cuenta = s.orden.GetValor();
            s.orden.SetValor(cuenta - 1);
            if (cuenta == 0) Cambia(VIGILA);
            break;
        }
        case VIGILA:
            if (Vigilado()) {
                s.indicador.Muestra(ICONO_APUNTA);
                Cambia(APUNTA);
            } else if (Libre()) {
                Cambia(ENCARA);
            }
            break;
        case APUNTA:
            if (!valido)
                Termina();
            else if (!Vigilado())
                Cambia(ENCARA);
            break;
        case ENCARA:
        case ENCARA_DISPARO: {
            const bool disparo = s.estado == ENCARA_DISPARO;
            if (Vigilado())
                Cambia(disparo ? ACECHA : VIGILA);
            else if (MovimientoAcabado())
                Cambia(disparo ? VA_AL_LUGAR_DISPARO : VA_AL_LUGAR);
            break;
        }
        case VA_AL_LUGAR:
        case VA_AL_LUGAR_DISPARO: {
            const bool disparo = s.estado == VA_AL_LUGAR_DISPARO;
            if (!valido) {
                Termina();
            } else if (Vigilado()) {
                Cambia(disparo ? ACECHA : VIGILA);
            } else if (MovimientoAcabado()) {
                AvisaUltimoLugar();
                Cambia(disparo ? BUSCA_DISPARO : BUSCA);
            }
            break;
        }
        case BUSCA:
        case BUSCA_DISPARO:
            if (!valido)
                Termina();
            else if (Vigilado())
                Cambia(s.estado == BUSCA_DISPARO ? ACECHA : VIGILA);
            else if (Libre())
                Termina();
            break;
        case ACECHA:
            if (!valido) {
                Termina();
            } else if (Vigilado()) {
                s.indicador.Muestra(ICONO_APUNTA);
                Cambia(APUNTA_DISPARO);
            } else if (Libre()) {
                Cambia(ENCARA_DISPARO);
            }
            break;
        case APUNTA_DISPARO:
            if (!valido)
                Termina();
            else if (Vigilado())
                Cambia(DISPARA);
            else if (Libre())
                Cambia(ENCARA_DISPARO);
            break;
        case DISPARA: {
            const int32_t e = s.disparador ? s.disparador->estado : DISPARADOR_NADA;
            if (e == DISPARADOR_NADA || e == DISPARADOR_REPOSO || e == DISPARADOR_APUNTADO_TERMINADO ||
                e == DISPARADOR_LISTO || e == DISPARADOR_OBJETIVO_PERDIDO) {
                if (s.disparador) s.disparador->AvanzaModoRafaga();
                Cambia(APUNTA_DISPARO);
            }
            break;
        }
        case CAPTURA: PasoCaptura(valido); break;
        default: break;
        }
    }
    void PasoCaptura(bool valido)
    {
        if (!valido) {
            Termina();
            return;
        }
        Bicho* b = s.GetBichoObjetivo();
        FlagsMovimiento flags;
        if (BichoAlAlcanceYVisible(Dueno(), b, PreparaFlagsMovimientoBicho(Dueno(), &flags, CAPACIDADES_CAPTURA),
                                   ALCANCE_CAPTURA_2)) {
            Cancela();
            if (s.patrulla != nullptr) s.patrulla->AvisaObjetivoVisto(b);
            Termina();
            return;
        }
        const int32_t e = s.gestorMovimiento ? s.gestorMovimiento->GetEstado() : GM_CONSEGUIDO;
        if (e == GM_CONSEGUIDO) Termina();
        if (e == GM_FALLIDO) s.flags |= PATRULLERO_ORDEN_FALLIDA;
    }
};

void ComporPatrullero::EntraPersecucion()
{
    Persecucion p{*this};
    switch (orden.GetTipo()) {
    case 19:
        p.Vigila();
        estado = VIGILA;
        break;
    case 20:
        p.SinEsquivar();
        p.Desenfunda();
        p.Cancela();
        p.Sigue();
        p.Sube(false, true);
        estado = ARMADO;
        break;
    case ORDEN_PERSECUCION:
        p.Sube(false, true);
        p.Cancela();
        p.Sigue();
        estado = ESPERA;
        break;
    case ORDEN_ATACAR:
        p.Acecha();
        estado = ACECHA;
        break;
    case ORDEN_ATACAR_CONOCIDO:
        if (conoVision) conoVision->Detiene();
        p.Sube(false, false);
        if (gestorMovimiento)
            gestorMovimiento->AproximaABicho(GetBichoObjetivo(), VELOCIDAD_PASO, 0, 0, 2, CLASE_RUTA, FLAGS_RUTA);
        estado = CAPTURA;
        break;
    default: break;
    }
}

void ComporPatrullero::PasoPersecucion()
{
    if (dueno == nullptr) return;
    Persecucion{*this}.Paso();
}

void ComporPatrullero::SigueObjetivo()
{
    const ReferenciaObjetivo& r = orden.GetObjetivo();
    seguimiento.Actualiza(r.GetBicho(), PosicionViva(r), seguimiento.GetTick() + 1);
}

void ComporPatrullero::RespondeObjetivo(RespuestaPregunta* r) const
{
    if (r == nullptr) return;
    // A pending hit: who dealt it.
    if (flags & PATRULLERO_GOLPE_PENDIENTE) {
        *r = {};
        if (Dummy* d = agresor.GetDummy()) {
            r->codigo = RESPUESTA_AGRESOR_PUNTO;
            r->punto = d;
            r->posicion = agresor.GetPosPunto();
            r->posicionDueno = agresor.GetPosicion();
        } else if (Bicho* b = agresor.GetBicho()) {
            r->codigo = RESPUESTA_AGRESOR_BICHO;
            r->entidad = b;
            r->posicion = agresor.GetPosicion();
        } else {
            r->codigo = RESPUESTA_NADA;
        }
        return;
    }
    // The target aimed at (24) or fired at (29, 30), when it lies on a floor.
    const ReferenciaObjetivo& o = orden.GetObjetivo();
    const bool apunta = estado == APUNTA;
    const bool dispara = estado == APUNTA_DISPARO || estado == DISPARA;
    if (Dummy* d = o.GetDummy()) {
        if (d->dueno == nullptr || d->dueno->GetPoligono() == nullptr) return;
        *r = {};
        r->codigo = apunta ? RESPUESTA_APUNTA_PUNTO : dispara ? RESPUESTA_DISPARA_PUNTO : RESPUESTA_NADA;
        r->punto = d;
        r->posicion = o.GetPosPunto();
        r->posicionDueno = o.GetPosicion();
    } else if (Bicho* b = o.GetBicho(); b != nullptr && b->GetPoligono() != nullptr) {
        *r = {};
        r->codigo = apunta ? RESPUESTA_APUNTA_BICHO : dispara ? RESPUESTA_DISPARA_BICHO : RESPUESTA_NADA;
        r->entidad = b;
        r->posicion = {b->GetPosicion(), b->GetPoligono()};
    }
}
