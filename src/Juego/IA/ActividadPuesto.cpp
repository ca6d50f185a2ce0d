// Holding the post (`estado` 8): the role's own activity, or back to the home position and angle,
// the recorded patrol, or standing still; while standing at the post, a check every tick that
// nothing has moved the soldier.
#include <cstdlib>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"

namespace {

// 3 degrees as a binary angle.
constexpr uint32_t DESVIO_MAXIMO = 35791394u;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

// The absolute difference of two binary angles; half a turn counts as the largest positive one.
uint32_t Desvio(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    return d == INT32_MIN ? uint32_t(INT32_MAX) : uint32_t(std::abs(d));
}

// Whether a role activity is carried out by this soldier.
bool Disponible(int32_t actividad)
{
    const FilaActividad* f = GetFilaActividad(actividad);
    return f != nullptr && f->disponible;
}

}  // namespace

void ComporAlemanScript::EntraEnPuesto()
{
    if (alertado && ticksAlerta == 0) ticksAlerta = tiempoParaLaCalma;
    int32_t actividadRol = 0;
    if (rol == ROL_ARTILLERO) actividadRol = 28;
    if (rol == ROL_CONDUCTOR_ARMA_ESTATICA) actividadRol = 30;
    if (rol == ROL_DORMILON) actividadRol = 32;
    // A role whose activity is not carried out holds the post like any other soldier.
    if (actividadRol != 0 && Disponible(actividadRol) && IniciaActividad(actividadRol)) return;
    if (flags & SOLDADO_VUELVE_A_RUTA) {
        if (gestorMovimiento && gestorMovimiento->IsConPatrulla())
            IniciaPatrullaPuesto();
        else
            IniciaPuesto(false);
        return;
    }
    QuedaQuieto();
}

void ComporAlemanScript::IniciaPuesto(bool soloEncarar)
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 8;
        args.tipoEstado8Pendiente = 0;
        args.soloEncararPendiente = soloEncarar ? 1 : 0;
        AplazaHastaEnfundar(1);
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    EntraPuesto(0);
    if (alertado && ticksAlerta == 0) ticksAlerta = tiempoParaLaCalma;
    if (posPredef != nullptr) {
        if (gestorMovimiento) gestorMovimiento->IrAPuntoManejo(posPredef, 3.0f, 0, 0, 7, 75);
        return;
    }
    const PosicionObjetivo aqui{dueno->GetPosicion(), dueno->GetPoligono()};
    if (soloEncarar || MismaPosicion(aqui, posInicial)) {
        if (gestorMovimiento) gestorMovimiento->EncararAngulo(anguloInicial, 1);
        args.bytePuesto = 0;
        return;
    }
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    const PosMundo destino{posInicial.posicion.x, posInicial.posicion.y, posInicial.posicion.z, posInicial.poligono};
    if (gestorMovimiento) gestorMovimiento->IrAPosicion(destino, 3.0f, 0, 0, 1, 7, 75);
    args.bytePuesto = 1;
}

void ComporAlemanScript::QuedaEnPuesto()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 8;
        args.tipoEstado8Pendiente = 1;
        AplazaHastaEnfundar(1);
        return;
    }
    EntraPuesto(1);
    dueno->ActivaFlasheo();
}

void ComporAlemanScript::IniciaPatrullaPuesto()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 8;
        args.tipoEstado8Pendiente = 2;
        AplazaHastaEnfundar(1);
        return;
    }
    EntraPuesto(2);
    if (gestorMovimiento) {
        gestorMovimiento->ReiniciaRutaPorDefecto();
        gestorMovimiento->IniciaPatrulla();
    }
}

void ComporAlemanScript::QuedaQuieto()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 8;
        args.tipoEstado8Pendiente = 3;
        dueno->ActivaFlasheo();
        AplazaHastaEnfundar(1);
        return;
    }
    EntraPuesto(3);
    if (gestorMovimiento) gestorMovimiento->Cancela();
}

void ComporAlemanScript::ActualizaPuesto()
{
    if (ReaccionaAEstimulo(true)) return;
    PatrullaGrabada* patrulla = gestorMovimiento ? gestorMovimiento->GetPatrulla() : nullptr;
    if (patrulla != nullptr && gestorMovimiento->IsConPatrulla() && patrulla->GetEstado() == PATRULLA_TERMINADA) {
        if (!args.flasheoActivo) {
            dueno->ActivaFlasheo();
            args.flasheoActivo = 1;
        }
        return;
    }
    const int32_t estado = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.tipoEstado8) {
    case 0:
        if (args.bytePuesto) {
            if (estado == GM_CONSEGUIDO) {
                if (gestorMovimiento) gestorMovimiento->EncararAngulo(anguloInicial, 1);
                args.bytePuesto = 0;
            } else if (estado == GM_FALLIDO) {
                QuedaQuieto();
            }
        } else if (estado == GM_CONSEGUIDO) {
            QuedaEnPuesto();
        } else if (estado == GM_FALLIDO) {
            QuedaQuieto();
        }
        break;
    case 1: CompruebaPuesto(); break;
    default: break;
    }
}

void ComporAlemanScript::CompruebaPuesto()
{
    PosicionObjetivo puesto = posInicial;
    uint32_t angulo = anguloInicial;
    if (posPredef != nullptr) {
        const PosMundo& p = posPredef->GetPosicion();
        puesto = {{p.x, p.y, p.z}, p.poligono};
        angulo = posPredef->angulo;
        const EstadoLogico* logico = dueno->GetEstadoLogico();
        const int32_t postura = logico != nullptr ? logico->GetEstado() : EL_NORMAL;
        if (postura != posPredef->estado) {
            IniciaPuesto(false);
            return;
        }
    }
    const PosicionObjetivo aqui{dueno->GetPosicion(), dueno->GetPoligono()};
    if (!MismaPosicion(aqui, puesto)) {
        IniciaPuesto(false);
        return;
    }
    if (Desvio(dueno->GetAngulo(), angulo) >= DESVIO_MAXIMO) IniciaPuesto(true);
}
