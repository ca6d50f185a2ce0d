// Activities 2 and 3: the attack a script group orders on a target (or on a point ahead), and
// watching what distracts the soldier. The attack turns the vision cone to the target, then aims
// and fires once with the shooter; the distraction watches its source or the point the distraction
// asks for, for "TICKS_MIRANDO_DISTRAIDO" ticks after the last distraction event.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Script/EjecutorScript.h"
#include "data/ParGlobal.h"

namespace {

constexpr int32_t FASE_ATAQUE_GIRA = 20;
constexpr int32_t FASE_ATAQUE_DISPARA = 21;
constexpr int32_t FASE_DISTRACCION = 0;
constexpr int32_t DISTRACCION_ANDANDO = 1;
constexpr int32_t DISTRACCION_MIRANDO = 2;
constexpr int32_t PETICION_MIRAR = 1;
constexpr int32_t PETICION_ANDAR = 2;

constexpr uint32_t SOLICITUD_MIRAR_POSICION = 73;
constexpr uint32_t SOLICITUD_MIRAR_FUENTE = 290;
constexpr int32_t PLANTILLA_IMPACTO_ATAQUE = 10;
constexpr float DISTANCIA_SIN_OBJETIVO = 50.0f;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
// What the squad's characters carry while a soldier recognises them as enemies.
constexpr uint32_t MARCA_ENEMIGO = 0x2;
constexpr uint32_t SOLDADO_EN_ASIENTO = 0x2000000;

// The front kinds a distracted soldier still reacts to.
bool ReaccionaDistraido(int32_t t)
{
    switch (t) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 17:
    case 19:
    case 20:
    case 23: return true;
    default: return false;
    }
}

int32_t TicksMirandoDistraido()
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("TICKS_MIRANDO_DISTRAIDO"), 0) : 0;
}

}  // namespace

// ---- Shared pieces ----------------------------------------------------------------------------

void ComporAlemanScript::SalDelAsiento()
{
    if (!(flags & SOLDADO_EN_ASIENTO)) return;
    flags &= ~SOLDADO_EN_ASIENTO;
    // The command that seated him is over.
    if (IsScriptEnCurso()) {
        ejecutorScript->Avanza();
        ejecutorScript->GetInforme(&cursorScript);
    }
}

bool ComporAlemanScript::ReaccionaEstimuloDistraido(bool avisa)
{
    if (dueno == nullptr || !sentidos) return false;
    const int32_t fisico = dueno->GetEstadoFisico();
    if (fisico == 2 || fisico == 14 || fisico == 15) return false;
    Sentidos& s = *sentidos;
    if (!(s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) || s.cola.IsVacia()) return false;
    Estimulo frente;
    s.cola.CopiaFrente(frente);
    if (!ReaccionaDistraido(frente.tipo)) {
        s.frenteNuevo = s.quedanEstimulos = 0;
        return false;
    }
    return ReaccionaAEstimulo(avisa);
}

// ---- Activity 2: the attack -------------------------------------------------------------------

void ComporAlemanScript::IniciaAtaque(Bicho* objetivo, bool volverAlScript)
{
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 2;
        args.objetivoPendiente = objetivo;
        args.volverAlScriptTrasAtaque = volverAlScript ? 1 : 0;
        AplazaHastaEnfundar(1);
        return;
    }
    SalDelAsiento();
    EmpiezaActividad(2, FASE_ATAQUE_GIRA);
    if (objetivo != nullptr) {
        args.ataqueSinObjetivo = 0;
        args.act2.enlace.Enlaza(objetivo);
        args.act2.pos = {objetivo->GetPosicion(), objetivo->GetPoligono()};
    } else {
        // A point ahead of the soldier.
        args.ataqueSinObjetivo = 1;
        args.act2.enlace.Desenlaza();
        const double rumbo = double(dueno->GetAngulo()) * 2.0 * 3.14159265358979323846 / 4294967296.0;
        const Vector3D& p = dueno->GetPosicion();
        args.act2.pos = {{p.x + float(DISTANCIA_SIN_OBJETIVO * std::cos(rumbo)),
                          p.y + float(DISTANCIA_SIN_OBJETIVO * std::sin(rumbo)), p.z},
                         dueno->GetPoligono()};
    }
    args.volverAlScriptTrasAtaque = volverAlScript ? 1 : 0;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_ATAQUE_GIRA);
    if (IsEnMiEscenario(args.act2.pos)) {
        if (conoVision) conoVision->MiraAPosicion(args.act2.pos, SOLICITUD_MIRAR_POSICION);
    } else if (IsScriptEnCurso()) {
        // Out of his sight altogether: the script goes on at once, without turning.
        AvanzaScript();
        return;
    }
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 2) dueno->SetMotorEvitaBichos(0);
}

void ComporAlemanScript::FinAtaque()
{
    if (args.volverAlScriptTrasAtaque && IsScriptEnCurso())
        AvanzaScript();
    else
        VuelveANormal();
}

void ComporAlemanScript::ActualizaAtaque()
{
    if (bloque.faseActividad == FASE_ATAQUE_GIRA) {
        const int32_t clase = conoVision ? conoVision->GetTipoEstado() : 2;
        if (clase == 1) {
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
            PonFase(FASE_ATAQUE_DISPARA);
            if (!disparador) return;
            if (disparador->hayArmaEnMano)
                disparador->PreparaDisparoObjetivo(args.act2.pos.posicion, args.act2.pos.poligono);
            else if (ticksVistaReforzada != -1)
                disparador->Desenfunda();
            else
                disparador->PonEstadoListo();
        } else if (clase == 2) {
            FinAtaque();
        }
        return;
    }
    const int32_t e = disparador ? disparador->estado : DISPARADOR_APUNTADO_TERMINADO;
    switch (e) {
    case DISPARADOR_REPOSO:
    case DISPARADOR_OBJETIVO_PERDIDO:
        // The shot is fired: the target takes it.
        if (Bicho* objetivo = BichoDeEnlace(args.act2.enlace)) {
            EnviaImpacto(dueno, *objetivo, PLANTILLA_IMPACTO_ATAQUE);
        }
        if (disparador) disparador->estado = DISPARADOR_APUNTADO_TERMINADO;
        return;
    case DISPARADOR_APUNTADO_TERMINADO: FinAtaque(); return;
    case DISPARADOR_LISTO: disparador->PreparaDisparoObjetivo(args.act2.pos.posicion, args.act2.pos.poligono); return;
    default: return;
    }
}

void ComporAlemanScript::TerminaAtaque(int32_t flagsFin)
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (!disparador) return;
    if (bloque.faseActividad == FASE_ATAQUE_DISPARA && disparador->hayArmaEnMano && !(flagsFin & 0x1))
        disparador->TerminaDisparo();
    disparador->PonEstadoEnReposo();
}

// ---- Activity 3: the distraction --------------------------------------------------------------

void ComporAlemanScript::IniciaDistraccion(Bicho* fuente)
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 3;
        args.objetivoDistraccion.SetBicho(fuente);
        AplazaHastaEnfundar(1);
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    SalDelAsiento();
    EmpiezaActividad(3, FASE_DISTRACCION);
    args.faseDistraccion = DISTRACCION_MIRANDO;
    args.ticksDistraccion = 0;
    args.objetivoDistraccion.SetBicho(fuente);
    const PosicionObjetivo suya =
        fuente != nullptr ? PosicionObjetivo{fuente->GetPosicion(), fuente->GetPoligono()} : PosicionObjetivo{};
    if (fuente != nullptr && IsEnMiEscenario(suya)) {
        if (conoVision) conoVision->MiraAObjetivo(args.objetivoDistraccion, SOLICITUD_MIRAR_FUENTE);
    } else {
        VuelveANormal();
    }
}

void ComporAlemanScript::ActualizaDistraccion()
{
    Bicho* fuente = args.objetivoDistraccion.GetBicho();
    if (ReaccionaEstimuloDistraido(true)) {
        if (fuente != nullptr) fuente->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
        return;
    }
    if (args.peticionDistraccion == PETICION_MIRAR) {
        if (gestorMovimiento && gestorMovimiento->GetEstado() == GM_EN_CURSO) gestorMovimiento->Cancela();
        if (conoVision) {
            conoVision->Detiene();
            conoVision->MiraAPosicion(args.puntoDistraccion, SOLICITUD_MIRAR_POSICION);
        }
        args.ticksDistraccion = TicksMirandoDistraido();
        args.peticionDistraccion = 0;
        args.faseDistraccion = DISTRACCION_MIRANDO;
    } else if (args.peticionDistraccion == PETICION_ANDAR) {
        if (conoVision) conoVision->Detiene();
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        const PosicionObjetivo& p = args.puntoDistraccion;
        if (gestorMovimiento)
            gestorMovimiento->IrAPosicion({p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}, 3.0f, 0, 0, 1, 7, 75);
        args.peticionDistraccion = 0;
        args.faseDistraccion = DISTRACCION_ANDANDO;
    } else {
        if (fuente != nullptr && fuente->IsEstado(PALABRA_CRIATURA, MARCA_ENEMIGO)) {
            // The source is an enemy after all: the attack with the weapon takes over.
            fuente->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
            args.distraccionActiva = 0;
            const ReferenciaObjetivo objetivo = args.objetivoDistraccion;
            IniciaAtacar(objetivo);
            return;
        }
        if (args.faseDistraccion == DISTRACCION_ANDANDO) {
            if (!gestorMovimiento || gestorMovimiento->GetEstado() != GM_EN_CURSO) {
                args.ticksDistraccion = TicksMirandoDistraido();
                args.faseDistraccion = DISTRACCION_MIRANDO;
            }
        } else if (args.faseDistraccion == DISTRACCION_MIRANDO) {
            if (args.ticksDistraccion != 0) {
                --args.ticksDistraccion;
                args.distraccionActiva = 0;
            }
            if (args.ticksDistraccion == 0 && !args.distraccionActiva) {
                args.faseDistraccion = 0;
                args.peticionDistraccion = 0;
                VuelveANormal();
                return;
            }
        }
    }
    args.distraccionActiva = 0;
}

void ComporAlemanScript::TerminaDistraccion()
{
    if (Bicho* fuente = args.objetivoDistraccion.GetBicho()) fuente->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
}
