// The invasion route (`estado` 5): the soldier crosses the map on his own, following the mission's
// invasion map order by order. He runs between nodes, goes through passages, and at a barbed-wire
// fence either cuts it or, while another soldier is cutting it, waits at one of its crossing
// points. Every movement that fails leads to a pause and then to the next order.
//
// A soldier hidden at the start of the route (kind 1) waits for `ApareceInvasor`; nothing in the
// game calls it yet, so such a soldier stays hidden until another start replaces the route.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/ServiciosOrdenesSoldado.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Vista.h"

namespace {

// The phases of the current order (`valorEstado5`).
enum FaseInvasion : int32_t {
    FASE_ANDA = 1,
    FASE_A_OBJETO = 2,
    FASE_ALAMBRADA = 3,
    FASE_ESPERA_ALAMBRADA = 4,
    FASE_PAUSA = 5,
    FASE_AGACHA = 6,
    FASE_LEVANTA = 7,
};

constexpr PalabraEstadoBicho PALABRA_FLAGS_DUENO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_COMPOR_DUENO = PALABRA_CRIATURA_2;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t DUENO_MARCA_INVASION = 0x10;
constexpr uint32_t DUENO_OCULTO = 0x4000000;
constexpr uint32_t ACCION_OCUPADO = 0x400;

constexpr float VELOCIDAD_CORRE = 5.5f;
constexpr float VELOCIDAD_AGACHADO = 3.0f;

constexpr const char* ANIM_CORTAR[2] = {"CORTAR_ALAMBRADA", "CORTAR_ALAMBRADA_EN_TIERRA"};
constexpr const char* MARCA_CORTE = "CORTA_ALAMBRADA";

ServiciosOrdenesSoldado& S() { return GetServiciosOrdenesSoldado(); }

void AvisaAlambrada(Bicho* alambrada, int32_t valor)
{
    if (alambrada != nullptr) S().AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_OCUPADA, &valor);
}

}  // namespace

// ---- The fields the route keeps in the soldier's argument records ----------------------------

uint8_t& ComporAlemanScript::SaltarOrden() { return args.invasionBytes[0]; }
uint8_t& ComporAlemanScript::YendoAAlambrada() { return args.invasionBytes[1]; }
int32_t& ComporAlemanScript::TicksPausa() { return args.invasionPalabras[0]; }
int32_t& ComporAlemanScript::TicksCorte() { return args.invasionPalabras[1]; }

// ---- Starting and ending ----------------------------------------------------------------------

bool ComporAlemanScript::IniciaInvasion(int32_t tipo)
{
    if (dueno == nullptr) return false;
    if (TerminaEstado(0) == 1) {
        args.tipoEstado5Pendiente = tipo;
        peticionPendiente = 5;
        AplazaHastaEnfundar(1);
        return true;
    }
    dueno->PonEstado(PALABRA_COMPOR_DUENO, DUENO_MARCA_INVASION);
    bloque.estado = SOLDADO_INVASION;
    ActivaPercepcionInvasion();
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_INVASION);
    flags |= SOLDADO_MAPA_INVASION;
    if (tipo == 1) {
        listasAntesDeFantasma = dueno->GetBitsListas();
        if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, uint16_t(listasAntesDeFantasma));
        PonEstadoVisible(0);
        dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_OCULTO);
        if (Vista* v = dueno->GetVista()) v->Activa(false);
        if (Oido* o = dueno->GetOido()) o->Activa(false);
        flags |= SOLDADO_FANTASMA;
        dueno->SetFantasma(1);
        dueno->SetVisible(0);
    }
    EntraTipoInvasion(tipo);
    if (tipo == 2) SiguienteOrdenInvasion(false);
    if (tipo == 3) SiguienteOrdenInvasion(true);
    return true;
}

void ComporAlemanScript::EntraTipoInvasion(int32_t tipo)
{
    EntraInvasion(tipo == 1 ? 1 : 2, 0);
    PonMascara(MascaraEstado5(bloque.tipoEstado5));
}

void ComporAlemanScript::ApareceInvasor()
{
    if (dueno == nullptr) return;
    TerminaEstado(0);
    if (g_Mundo != nullptr) g_Mundo->AnadeBichoListas(dueno, uint16_t(listasAntesDeFantasma));
    PonEstadoVisible(2);
    dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_OCULTO);
    if (Vista* v = dueno->GetVista()) v->Activa(true);
    if (Oido* o = dueno->GetOido()) o->Activa(true);
    dueno->SetVisible(1);
    flags &= ~SOLDADO_FANTASMA;
    dueno->SetFantasma(0);
    dueno->PonEstado(PALABRA_COMPOR_DUENO, DUENO_MARCA_INVASION);
    bloque.estado = SOLDADO_INVASION;
    ActivaPercepcionInvasion();
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_INVASION);
    EntraTipoInvasion(2);
    SiguienteOrdenInvasion(true);
}

void ComporAlemanScript::EntraFaseInvasion(int32_t fase)
{
    TerminaFaseInvasion();
    bloque.valorEstado5 = fase;
    if (sentidos) sentidos->HabilitaTodos();
}

void ComporAlemanScript::TerminaFaseInvasion()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_OCUPADO);
    switch (bloque.valorEstado5) {
    case FASE_ALAMBRADA: AvisaAlambrada(args.alambradaActual, 0); break;
    case FASE_AGACHA:
        if (gestorMovimiento) {
            gestorMovimiento->Cancela();
            gestorMovimiento->FijaEstadoLogico(EL_AGACHADO, nullptr);
        }
        break;
    case FASE_LEVANTA:
        if (gestorMovimiento) {
            gestorMovimiento->Cancela();
            gestorMovimiento->FijaEstadoLogico(EL_NORMAL, nullptr);
        }
        break;
    default: break;
    }
}

// ---- Orders ------------------------------------------------------------------------------------

bool ComporAlemanScript::AndaInvasor(const PosicionObjetivo& destino)
{
    if (!gestorMovimiento) return true;
    const PosMundo p{destino.posicion.x, destino.posicion.y, destino.posicion.z, destino.poligono};
    if (ticksEstado5 == -1) return gestorMovimiento->IrAPosicion(p, VELOCIDAD_CORRE, 1, 0, 1, 7, 75);
    return gestorMovimiento->IrAPosicion(p, VELOCIDAD_AGACHADO, 0, 5, 1, 7, 75);
}

void ComporAlemanScript::PausaInvasion()
{
    EntraFaseInvasion(FASE_PAUSA);
    TicksPausa() = tiempoEsperaGmovFallado;
}

void ComporAlemanScript::AndaAOrdenInvasion()
{
    EntraFaseInvasion(FASE_ANDA);
    if (AndaInvasor({ordenInvasion.posicion, ordenInvasion.poligono})) PausaInvasion();
}

void ComporAlemanScript::SiguienteOrdenInvasion(bool avanzar)
{
    if (avanzar) recorridoMapa.Siguiente(ordenInvasion);
    switch (ordenInvasion.tipo) {
    case PASO_RECORRIDO_ANDAR: AndaAOrdenInvasion(); return;
    case PASO_RECORRIDO_TRANSFER:
        EntraFaseInvasion(FASE_A_OBJETO);
        if (gestorMovimiento && ordenInvasion.objeto != nullptr)
            gestorMovimiento->IrABicho(ordenInvasion.objeto, VELOCIDAD_CORRE, 1, 0, 1, 7, 75);
        return;
    case PASO_RECORRIDO_ALAMBRADA: {
        Bicho* alambrada = ordenInvasion.objeto;
        args.alambradaActual = alambrada;
        if (alambrada == nullptr) return;
        // A fence already cut is no obstacle: he walks on through it to the order's position, as
        // one waiting at it does once it is cut (left where he stands, the route would count him
        // beyond the fence without his crossing it).
        if (S().IsCortada(alambrada)) {
            AndaAOrdenInvasion();
            return;
        }
        if (!S().IsOcupada(alambrada)) {
            EmpiezaCorteInvasion();
            return;
        }
        EntraFaseInvasion(FASE_ESPERA_ALAMBRADA);
        PosicionNombrada* espera = S().BuscaUltimaEsperaLibre(alambrada);
        if (espera == nullptr) {
            SaltarOrden() = 1;
            return;
        }
        if (!gestorMovimiento || gestorMovimiento->IrAPuntoManejo(espera, VELOCIDAD_CORRE, 1, 0, 7, 75))
            PausaInvasion();
        return;
    }
    default: return;
    }
}

void ComporAlemanScript::EmpiezaCorteInvasion()
{
    EntraFaseInvasion(FASE_ALAMBRADA);
    PosicionObjetivo corte;
    const bool falla = !S().GetPosicionCorte(args.alambradaActual, corte) || AndaInvasor(corte);
    if (falla) {
        PausaInvasion();
        return;
    }
    YendoAAlambrada() = 1;
    AvisaAlambrada(args.alambradaActual, 1);
}

void ComporAlemanScript::AgachaInvasor()
{
    EntraFaseInvasion(FASE_AGACHA);
    if (!gestorMovimiento) return;
    gestorMovimiento->Cancela();
    gestorMovimiento->CambiaEstadoLogico(EL_AGACHADO, nullptr);
}

void ComporAlemanScript::LevantaInvasor()
{
    EntraFaseInvasion(FASE_LEVANTA);
    if (!gestorMovimiento) return;
    gestorMovimiento->Cancela();
    gestorMovimiento->CambiaEstadoLogico(EL_NORMAL, nullptr);
}

// ---- Each tick ---------------------------------------------------------------------------------

void ComporAlemanScript::ActualizaInvasion()
{
    if (SaltarOrden()) {
        SaltarOrden() = 0;
        SiguienteOrdenInvasion(true);
        return;
    }
    if (bloque.tipoEstado5 != 2) return;
    const int32_t fase = bloque.valorEstado5;
    // At a fence the soldier finishes there first.
    if (fase != FASE_ALAMBRADA && fase != FASE_ESPERA_ALAMBRADA && ReaccionaAEstimulo(true)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (fase) {
    case FASE_ANDA:
        if (movimiento == GM_CONSEGUIDO) {
            recorridoMapa.GuardaAnterior();
            SiguienteOrdenInvasion(true);
        } else if (movimiento == GM_FALLIDO) {
            PausaInvasion();
        }
        return;
    case FASE_A_OBJETO:
        if (movimiento == GM_CONSEGUIDO)
            AndaAOrdenInvasion();
        else if (movimiento == GM_FALLIDO)
            PausaInvasion();
        return;
    case FASE_ALAMBRADA: ActualizaCorte(); return;
    case FASE_ESPERA_ALAMBRADA:
        if (args.alambradaActual == nullptr || S().IsCortada(args.alambradaActual))
            AndaAOrdenInvasion();
        else if (!S().IsOcupada(args.alambradaActual))
            EmpiezaCorteInvasion();
        if (bloque.valorEstado5 == FASE_ESPERA_ALAMBRADA && gestorMovimiento &&
            gestorMovimiento->GetEstado() == GM_FALLIDO)
            PausaInvasion();
        return;
    case FASE_PAUSA:
        if (TicksPausa() <= 0) SiguienteOrdenInvasion(true);
        --TicksPausa();
        return;
    case FASE_AGACHA:
    case FASE_LEVANTA:
        if (movimiento != GM_EN_CURSO) SiguienteOrdenInvasion(true);
        return;
    default: return;
    }
}

void ComporAlemanScript::ActualizaCorte()
{
    const int32_t animacion =
        GetIndiceAnimacion(ANIM_CORTAR[PosturaDueno() == EL_AGACHADO || PosturaDueno() == EL_TUMBADO]);
    if (YendoAAlambrada()) {
        const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (movimiento == GM_CONSEGUIDO) {
            YendoAAlambrada() = 0;
            PideAnimacion(animacion);
            TicksCorte() = reproductor ? reproductor->GetNumFrames(animacion) : 0;
        } else if (movimiento == GM_FALLIDO) {
            PausaInvasion();
        }
        return;
    }
    if (reproductor && reproductor->IsEnMarca(animacion, MARCA_CORTE) && args.alambradaActual != nullptr)
        S().AvisaAlambrada(args.alambradaActual, EVENTO_ALAMBRADA_CORTADA, nullptr);
    if (TicksCorte()-- <= 1) {
        if (reproductor) reproductor->Para();
        animacionEspecial = -1;
        AndaAOrdenInvasion();
    }
}
